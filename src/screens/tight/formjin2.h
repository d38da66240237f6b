// SPDX-FileCopyrightText: 2026 The boltdesign developers
// SPDX-License-Identifier: MIT

#pragma once

#include "kit/screen.h"

#include <QStringList>

class Formjin1;
class QComboBox;
class QFrame;
class QScrollBar;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

// 紧螺栓设计: one preloaded bolt of the group analysed on the start screen. Frame "四" sizes
// it for the total tension Fo; frame "五" checks the joint face on its compressed and its
// separating side and, under variable load, the bolt's fatigue. Values of the group analysis
// are read from the start screen it is handed, at the moment each calculation runs; when the
// separating side opens, it writes the larger residual preload back there.
class Formjin2 : public Screen
{
    Q_OBJECT

public:
    explicit Formjin2(Formjin1 &jin1);

    // 四 选择螺栓
    QGroupBox *Frame1, *Frame2, *Frame7, *Frame3;
    QLabel *Label13, *Label1, *Label14, *Label16, *Label10;
    QComboBox *Cmb2, *Cmb3;
    QLineEdit *Textdj; // property class (8.8)
    QLineEdit *Textqf; // σs, yield point, MPa
    QLineEdit *Textqd; // σb, tensile strength, MPa
    QLabel *Label15, *Label32, *Label2, *Label3, *Label4, *Label5;
    QLineEdit *Textd; // d, nominal diameter first estimated, mm
    QLineEdit *Texts; // S, safety factor (table 2)
    QLineEdit *Textxy; // [σ] = σs/S, computed, MPa
    QLineEdit *textxj; // d1 required, computed, mm
    QLabel *Label6, *Label7, *Label8;
    QLineEdit *Textxj1; // d1 of the size chosen, mm

    // 五 校核
    QGroupBox *Frame4, *Frame5, *Frame6, *Frame8;
    QRadioButton *Optju, *Optyuan;
    QLabel *Label17, *Label19, *Label18, *Label20, *Label21, *Label22, *Label12, *Label27;
    QLineEdit *Textjul; // L, length of a rectangular face, mm
    QLineEdit *Textjub; // B, its width, mm
    QLineEdit *Textyuan; // D, diameter of a circular face, mm
    QLineEdit *Textmlw; // W, section modulus of the face, computed, mm³
    QLabel *Label23, *Label24, *Label25, *Label26, *Label9;
    QLineEdit *Textyyjy; // [σp], fixed by σs or chosen from the range beside it, MPa
    QLineEdit *Textmianji; // A, area of the face, computed, mm²
    QPushButton *Command3, *Command4;
    QLabel *Label28, *Label29, *Label30, *Label31;
    QLineEdit *Textccxs; // εσ, size factor (table 3)
    QLineEdit *Textqkxs; // Kσ, fatigue notch factor (table 3)
    QLineEdit *Textaqxs; // Sa, safety factor of the stress amplitude (table 2)
    QPushButton *Command5;

    QTabWidget *SSTab1;
    QFrame *Frame9, *Frame10, *Frame11, *Frame12;
    QLabel *Pic1, *Pic2, *Pic3, *Pic4;
    QScrollBar *HSl1, *HSl2, *HSl3, *HSl4, *VSl1;
    QPushButton *Command1, *Command2, *Command6;

    void Form_Load();
    void Form_Activate();
    void Command1_Click();
    void Command6_Click();
    void Cmb2_Click();
    void Command2_Click();

    void Texts_Change();
    void Textxy_Change();

    void Textqd_LostFocus();
    void Optju_Click();
    void Optyuan_Click();
    void Textjul_Change();
    void Textjub_Change();
    void Textyuan_Change();
    void Command3_Click();
    void Command4_Click();

    void Command5_Click();

    void HSl1_Change(int value);
    void HSl2_Change(int value);
    void HSl3_Change(int value);
    void HSl4_Change(int value);
    void VSl1_Change(int value);

protected:
    void showEvent(QShowEvent *event) override;

private:
    std::optional<float> facePressure() const;

    Formjin1 &jin1;
};
