// SPDX-FileCopyrightText: 2026 The boltdesign developers
// SPDX-License-Identifier: MIT

#pragma once

#include "kit/screen.h"

#include <QStringList>

class QComboBox;
class QFrame;
class QScrollBar;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

// 松螺栓设计: sizing of a loose bolt. The user types the working tension F, the bolt count Z,
// the yield point σs and the safety factor S; the screen gives the allowable stress [σ] and
// the smallest diameter d, and the user picks a thread size at least that large.
class Formsong : public Screen
{
    Q_OBJECT

public:
    Formsong();

    QGroupBox *Frame1, *Frame3, *Frame6;
    QLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6;
    QLabel *Label13, *Label14, *Label16;
    QLabel *Label7, *Label8, *Label9, *Label10, *Label11;
    QLineEdit *Textf; // F, working tension of the group, N
    QLineEdit *Textz; // Z, number of bolts
    QLineEdit *Textdj; // property class
    QLineEdit *Textqf; // σs, yield point, MPa
    QLineEdit *Texts; // S, safety factor
    QLineEdit *Textxyl; // [σ] = σs/S, computed, MPa
    QLineEdit *Textd; // d required, computed, mm
    QLineEdit *Textxj1; // d1 of the size chosen, mm
    QComboBox *Cmb2, *Cmb3;
    QTabWidget *SSTab1;
    QFrame *Frame10, *Frame12;
    QLabel *Pics2, *Pi;
    QScrollBar *HSl2, *HS, *VS;
    QPushButton *Command7, *Command1, *Command8;

    void Form_Load();
    void Texts_Change();
    void Textxyl_Change();
    void Command1_Click();
    void Command8_Click();
    void Command7_Click();
    void HSl2_Change(int value);
    void HS_Change(int value);
    void VS_Change(int value);
};
