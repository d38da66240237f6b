// SPDX-FileCopyrightText: 2026 The boltdesign developers
// SPDX-License-Identifier: MIT

#pragma once

#include "entry/series_entry.h"
#include "kit/screen.h"
#include "text/distance_series.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// 螺栓设计, the start screen: the analysis of a bolt group under an external load. Frame
// "二" finds the residual preload F″ that friction needs, frame "三" the preload F′, the
// working load F of the most loaded bolt and its total tension Fo. Frame "一" chooses the bolt
// type and leads to the design screens.
class Formjin1 : public Screen
{
    Q_OBJECT

public:
    Formjin1();

    // 一 选择螺栓类型
    QGroupBox *Frame1;
    QRadioButton *Optjiao, *Optsong, *Optjin;

    // 二 计算残余预紧力
    QGroupBox *Frame5, *Frame2, *Frame7, *Frame9, *Frame6;
    QLabel *Label1, *Label3, *Label2, *Label4, *Label40;
    QLineEdit *Textk; // K, reliability factor (1.1 to 1.3)
    QLineEdit *Textm; // m, number of joint faces
    QLineEdit *Textmc; // μs, friction coefficient of the faces
    QLineEdit *Textz; // Z, number of bolts
    QLabel *Label6, *Label44;
    QLineEdit *Textri; // ri, the next distance of a bolt to the centroid, mm
    QPushButton *Command6, *Command9;
    QLabel *Label49;
    QCheckBox *Chkzhu, *Chkgan, *Chk;
    QLabel *Label37, *Label31, *Label39, *Label30, *Label35, *Label28, *Label36, *Label26;
    QLabel *Label32, *Label24;
    QLineEdit *Textf; // F, external load, N
    QLineEdit *Textfv; // Fv, its component in the joint face, N
    QLineEdit *Textlt; // Lt, centroid to the line of Fv, mm
    QLineEdit *Textt; // T = Fv·Lt, computed, N·mm
    QLineEdit *Textamin; // αmin, smallest angle between the friction forces, °
    QPushButton *Command1;
    QLabel *Label5, *Label7;
    QLineEdit *
            Textfpp; // F″ by the exact way, computed (or typed after the separating side opened), N
    QComboBox *Cmb;
    QLabel *Label41, *Label42, *Label43, *Label46;
    QLineEdit *Textclfpp; // k, the multiple of F chosen on the rough way
    QLineEdit *Textfpp1; // F″ = k·F by the rough way, computed, N

    // 三 计算螺栓的总拉力Fo
    QGroupBox *Frame3, *Frame4, *Frame8;
    QLabel *Label8, *Label38, *Label29, *Label9, *Label10, *Label48, *Label47;
    QLineEdit *Textkc; // Kc, relative stiffness (fixed by a soft gasket)
    QLineEdit *Textfh; // Fh, the external load across the joint face, N
    QLineEdit *Textfp; // F′ = F″ + (1 - Kc)·Fh/Z, computed, N
    QLineEdit *Textfp1; // F′ taken by the user, N
    QComboBox *Combo1;
    QPushButton *Command2;
    QLabel *Label12, *Label45;
    QLineEdit *Textli; // Li, the next distance of a bolt to the tipping axis, mm
    QPushButton *Command7, *Command10;
    QLabel *Label13, *Label15, *Label17, *Label18, *Label33, *Label27, *Label34, *Label25;
    QLabel *Label20, *Label21, *Label22, *Label23, *Label11, *Label14;
    QLineEdit *Textlmax; // Lmax, farthest bolt to the tipping axis, mm
    QLineEdit *Textlfv; // Lfv, lever arm of Fv, mm
    QLineEdit *Textlfh; // Lfh, lever arm of Fh, mm
    QLineEdit *Textmv; // Mv = Fv·Lfv, computed, N·mm
    QLineEdit *Textmh; // Mh = Fh·Lfh, computed, N·mm
    QLineEdit *Textzhuanju; // M, resulting moment, computed, N·mm
    QLineEdit *Textgzf; // F, working load of the most loaded bolt, computed, N
    QRadioButton *Opty, *Optn;
    QPushButton *Command3, *Command4;
    QLabel *Label16, *Label19;
    QLineEdit *Textfo; // Fo = F′取 + Kc·F, total tension, computed, N
    QPushButton *Command5, *Command8;

    // The two distance series: countri and sumri = Σri, countli and sumli2 = ΣLi².
    DistanceSeries ri, li;
    // The residual preload in use was typed by the user when the separating edge opened, not
    // computed: the sheet shows it as chosen. A new F″ of either way computed clears it.
    bool residualEntered = false;

    void Form_Load();
    void Optjiao_Click();
    void Optsong_Click();
    void Command5_Click();
    void Command8_Click();
    void Textk_GotFocus();

    void Command6_Click();
    void Command9_Click();
    void Command7_Click();
    void Command10_Click();

    void Textlt_Change();
    void Command1_Click();
    void Cmb_Click();
    void Textclfpp_Change();

    void Combo1_Click();
    void Command2_Click();
    void Textfpp_Change();
    void Textfpp1_Change();

    void Textlfv_Change();
    void Textlfh_Change();
    void Opty_Click();
    void Optn_Click();
    void Command3_Click();
    void Command4_Click();
    void Textfp1_Change();

    // The residual preload in use: the exact one when it has been computed, else the rough one.
    QLineEdit *residualPreloadField() const;

    QList<std::pair<QString, DistanceSeries *>> distanceSeries() override
    {
        return {{"ri", &ri}, {"li", &li}};
    }

private:
    void followResidualPreload(QLineEdit *changed);
    SeriesEntry riEntry() const;
    SeriesEntry liEntry() const;
};
