// SPDX-FileCopyrightText: 2026 The boltdesign developers
// SPDX-License-Identifier: MIT

#pragma once

#include "kit/screen.h"

#include "entry/series_entry.h"
#include "text/distance_series.h"
#include <QStringList>

class QCheckBox;
class QComboBox;
class QFrame;
class QScrollBar;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// 受剪螺栓设计: a reamed-hole bolt of a group that carries a lateral load F in shear. The
// user enters the load, the bolt distances and the bearing heights (frame "一"), the material
// with its allowable stresses (frame "二"), gets the working load Fs of the most loaded bolt
// and the shear diameter d, chooses a size (frame "续二") and checks it against crushing of
// the hole wall (frame "三"). No value of the start screen enters its calculations.
class Formjian : public Screen
{
    Q_OBJECT

public:
    Formjian();

    // 一 请输入已知参数
    QGroupBox *Frame1, *Frame2, *Frame3;
    QLabel *Label1, *Label9, *Label2, *Label4, *Label49, *Label35, *Label28, *Label32, *Label24;
    QLineEdit *Textf; // F, lateral load of the group, N
    QLineEdit *Textz; // Z, number of bolts
    QLineEdit *Textm; // m, number of shear planes
    QLineEdit *Textl; // L, centroid to the line of F, mm
    QLineEdit *Textamin; // αmin, smallest angle between the shear forces, °
    QCheckBox *Chk2, *Chkzhu, *Chkgan;
    QLabel *Label6, *Label44, *Label3, *Label29;
    QLineEdit *Textri; // ri, the next distance of a bolt to the centroid, mm
    QLineEdit *Textrmax; // rmax, farthest bolt to the centroid, mm
    QPushButton *Command6, *Command9;
    QLabel *Label26, *Label27, *Label5;
    QLineEdit *Texthmin; // hmin, smallest height the shank bears on, mm
    QRadioButton *Opt1, *Opt2;

    // 二 选择螺栓
    QGroupBox *Frame5, *Frame6;
    QLabel *Label13, *Label14, *Label16, *Label11, *Label12, *Label17, *Label15, *Label18;
    QComboBox *Cmb2;
    QLineEdit *Textdj; // property class
    QLineEdit *Textqf; // σs, yield point, MPa
    QLineEdit *Textqd; // σb, tensile strength, MPa
    QLineEdit *Textxyq; // [τ], fixed by σs or chosen from its range, MPa
    QLineEdit *Textxyj; // [σp], fixed by σs or chosen from its range, MPa

    // 续二 选择螺栓
    QGroupBox *Frame7, *Frame4, *Frame8, *Frame9;
    QPushButton *Command3, *Command4;
    QLabel *Label8, *Label10, *Label19, *Label20, *Label23, *Label22, *Label21;
    QLineEdit *Textfs; // Fs, working load of the most loaded bolt, computed or typed, N
    QLineEdit *Textd; // d required of the shank, computed, mm
    QLineEdit *Textzj; // ds, shank diameter of the size chosen, mm
    QComboBox *Cmb3;

    // 三 校核螺栓的抗挤压能力
    QGroupBox *Frame10, *Frame11;
    QFrame *Frame12;
    QLabel *Picj;
    QScrollBar *HSlj, *VSlj;
    QPushButton *Command5;
    QLabel *Label25;

    QPushButton *Command7, *Command1, *Command8;

    // The distance series: countri and sumri2 = Σri².
    DistanceSeries ri;

    QList<std::pair<QString, DistanceSeries *>> distanceSeries() override { return {{"ri", &ri}}; }

    void Form_Load();
    void Command1_Click();
    void Command8_Click();
    void Command6_Click();
    void Command9_Click();
    void Command3_Click();
    void Command4_Click();
    void Textqf_LostFocus();
    void Textxyq_Change();
    void Cmb3_Click();
    void Command5_Click();
    void Command7_Click();
    void HSlj_Change(int value);
    void VSlj_Change(int value);

private:
    SeriesEntry riEntry() const;
};
