// SPDX-FileCopyrightText: 2026 The boltdesign developers
// SPDX-License-Identifier: MIT

#include "formjin1.h"

#include "calc/group_calc.h"
#include "design/design_keys.h"
#include "entry/fields.h"
#include "entry/num_filter.h"
#include "kit/events.h"
#include "kit/widgets.h"
#include "kit/window_menu.h"
#include "tables/choices.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>

using namespace kit;

// Fixes the client area at 11850 by 8235 twips through Screen. The constructor must build every
// frame before its children, because each control takes its frame as parent: Frame2, Frame6 and
// Frame9 sit inside Frame5 or Frame2, Frame7 in Frame2, Frame4 in Frame3 and Frame8 in Frame4. It
// then sets the tab order, the key filters and the descriptions, and connects the slots, all
// before Form_Load runs.
Formjin1::Formjin1() : Screen("螺栓设计", 11850, 8235)
{
    setObjectName("Formjin1");
    // The three top frames split the window: Frame1 and Frame5 share the left column (120 to 795
    // and 840 to 8115 twips down), Frame3 takes the right column from 6000 twips across.
    Frame1 = frame(this, "Frame1", "一 选择螺栓类型", twips(120, 120, 5715, 675), Caption::Bold);
    Frame5 = frame(this, "Frame5", "二 计算残余预紧力", twips(120, 840, 5715, 7275), Caption::Bold);
    Frame3 = frame(this, "Frame3", "三 计算螺栓的总拉力Fo", twips(6000, 120, 5715, 7995),
                   Caption::Bold);

    // 一 选择螺栓类型
    Optjiao = option(Frame1, "Optjiao", tables::reamedBolt(), twips(390, 180, 1395, 435));
    // The three bolt-type options share Frame1 as parent, so Qt's auto-exclusive radio buttons let
    // only one of them be checked at a time.
    Optsong = option(Frame1, "Optsong", tables::looseBolt(), twips(2040, 180, 975, 435));
    Optjin = option(Frame1, "Optjin", tables::tightBolt(), twips(3300, 180, 975, 435));

    // 二 计算残余预紧力
    Frame2 = frame(Frame5, "Frame2", "输入已知参数", twips(120, 180, 5475, 5295), Caption::Regular);
    Command1 = button(Frame5, "Command1", "计算F″", twips(420, 5655, 1000, 315));
    Label5 = label(Frame5, "Label5", "残余预紧力F″为", twips(1800, 5700, 1575, 210));
    Textfpp = output(Frame5, "Textfpp", twips(3480, 5640, 1095, 350), Output::ReadOnly);
    Label7 = label(Frame5, "Label7", "N", twips(4740, 5700, 105, 210));
    Frame6 = frame(Frame5, "Frame6", "粗略计算时", twips(120, 6060, 5475, 1095), Caption::Bold);

    // 输入已知参数
    Label1 = label(Frame2, "Label1", "可靠性系数K(1.1-1.3)", twips(180, 300, 2100, 210));
    Textk = input(Frame2, "Textk", twips(2280, 180, 800, 350));
    Label3 = label(Frame2, "Label3", "结合面数m", twips(3240, 240, 945, 210));
    Textm = input(Frame2, "Textm", twips(4380, 180, 800, 350));
    Label2 = label(Frame2, "Label2", "结合面摩擦系数μs", twips(180, 720, 1785, 210));
    Textmc = input(Frame2, "Textmc", twips(2280, 600, 800, 350));
    Label4 = label(Frame2, "Label4", "螺栓个数Z", twips(3300, 720, 945, 210));
    Textz = input(Frame2, "Textz", twips(4380, 600, 800, 350));
    Label40 = wrappingLabel(
            Frame2, "Label40",
            "(对于钢或铸铁,干燥的结合面,μs=0.10～0.15,沾有油污的结合面,μs=0.09～0.10；"
            "对于未加工的钢结构表面μs=0.3)",
            twips(120, 1080, 5235, 435));
    Label40->setFont(captionFont(Caption::Regular));
    Frame7 = frame(Frame2, "Frame7", "各螺栓到螺栓组中心的距离ri", twips(120, 1560, 5235, 855),
                   Caption::Regular);
    Label49 = label(Frame2, "Label49", "联接件材料：", twips(240, 2535, 1260, 210));
    Chkzhu = checkBox(Frame2, "Chkzhu", tables::castIron(), twips(1920, 2520, 735, 255));
    Chkgan = checkBox(Frame2, "Chkgan", tables::steel(), twips(3480, 2520, 555, 255));
    Frame9 = frame(Frame2, "Frame9", QString(), twips(180, 2750, 5175, 100), Caption::Regular);
    // Chk sits in Frame2 among the load inputs, but the tab order reaches it only after Command5,
    // just before Command8.
    Chk = checkBox(Frame2, "Chk", "变载荷", twips(4260, 3000, 975, 315));
    Label37 = label(Frame2, "Label37", "外载荷F", twips(300, 3015, 735, 210));
    Textf = input(Frame2, "Textf", twips(3060, 2940, 800, 350));
    Label31 = label(Frame2, "Label31", "N", twips(4020, 3060, 105, 210));
    Label39 = wrappingLabel(Frame2, "Label39", "外载荷F分解后形成的横向力Fv(垂直于结合面内)",
                            twips(270, 3333, 2535, 435));
    Textfv = input(Frame2, "Textfv", twips(3060, 3375, 800, 350));
    Label30 = label(Frame2, "Label30", "N", twips(4020, 3480, 105, 210));
    Label35 = wrappingLabel(Frame2, "Label35", "螺栓组形心到横向力Fv作用线的垂直距离Lt",
                            twips(240, 3765, 2475, 450));
    Textlt = input(Frame2, "Textlt", twips(3060, 3825, 800, 350));
    Label28 = label(Frame2, "Label28", "mm", twips(4020, 3885, 210, 210));
    Label36 = wrappingLabel(Frame2, "Label36", "横向力Fv平移到形心后形成的旋转力矩T",
                            twips(240, 4200, 2370, 465));
    Textt = output(Frame2, "Textt", twips(3060, 4260, 800, 350), Output::ReadOnly);
    Label26 = label(Frame2, "Label26", "N·mm", twips(3960, 4335, 525, 210));
    Label32 = wrappingLabel(Frame2, "Label32",
                            "单独Fv与单独T分别作用在结合面处摩擦力作用线方向之间的最小夹角αmin",
                            twips(240, 4740, 3660, 465));
    Textamin = input(Frame2, "Textamin", twips(3780, 4800, 800, 350));
    Label24 = label(Frame2, "Label24", "°", twips(4620, 4920, 210, 210));

    // 各螺栓到螺栓组中心的距离ri
    Label6 = label(Frame7, "Label6", "r1为", twips(120, 420, 420, 210));
    Textri = input(Frame7, "Textri", twips(720, 360, 800, 350));
    Label44 = label(Frame7, "Label44", "mm", twips(1620, 420, 210, 210));
    Command6 = button(Frame7, "Command6", "确认赋值", twips(2400, 360, 1000, 350));
    Command9 = button(Frame7, "Command9", "重新输入", twips(3780, 360, 1000, 350));

    // 粗略计算时
    QStringList conditions;
    // Cmb lists the working conditions in table order, so a combo index is also an index into
    // tables::workingConditions(); Cmb_Click depends on that.
    for (const tables::WorkingCondition &condition : tables::workingConditions())
        conditions << condition.name;
    // Cmb, Textclfpp and Textfpp1 all live in Frame6, so disabling Frame6 at the end of
    // Command1_Click shuts the whole rough way at once.
    Cmb = list(Frame6, "Cmb", twips(360, 180, 2055, 330), conditions, "工况");
    Label41 = label(Frame6, "Label41", "选择F″", twips(2700, 240, 735, 210));
    Textclfpp = input(Frame6, "Textclfpp", twips(3420, 180, 800, 350));
    // Label42 starts empty; Cmb_Click fills it with the residual range of the chosen working
    // condition.
    Label42 = label(Frame6, "Label42", QString(), twips(4260, 240, 105, 210));
    Label43 = label(Frame6, "Label43", "则相应的残余预紧力F″为", twips(420, 670, 2415, 210));
    Textfpp1 = output(Frame6, "Textfpp1", twips(3420, 600, 800, 350), Output::ReadOnly);
    Label46 = label(Frame6, "Label46", "N", twips(4380, 660, 105, 210));

    // 三 计算螺栓的总拉力Fo
    Label8 = label(Frame3, "Label8", "选择相对刚度系数Kc", twips(180, 310, 1890, 210));
    Textkc = input(Frame3, "Textkc", twips(3120, 240, 800, 350));
    QStringList gaskets;
    // As with Cmb, Combo1's items follow tables::gaskets() one to one, which Combo1_Click uses to
    // index the table.
    for (const tables::Gasket &gasket : tables::gaskets())
        gaskets << gasket.name;
    Combo1 = list(Frame3, "Combo1", twips(4020, 250, 1515, 330), gaskets, "选垫片材料");
    Label38 = wrappingLabel(Frame3, "Label38", "外载荷F分解后形成的轴向力Fh(垂直于结合面内)",
                            twips(180, 630, 2535, 450));
    Textfh = input(Frame3, "Textfh", twips(3120, 675, 800, 350));
    Label29 = label(Frame3, "Label29", "N", twips(4020, 780, 105, 210));
    Command2 = button(Frame3, "Command2", "计算F′", twips(300, 1155, 1000, 315));
    Label9 = label(Frame3, "Label9", "预紧力F′为", twips(1500, 1215, 1155, 210));
    Textfp = output(Frame3, "Textfp", twips(3120, 1140, 800, 350), Output::ReadOnly);
    Label10 = label(Frame3, "Label10", "N", twips(4020, 1260, 105, 210));
    Label48 = label(Frame3, "Label48", "取F′为", twips(1920, 1690, 735, 210));
    Textfp1 = input(Frame3, "Textfp1", twips(3120, 1620, 800, 350));
    Label47 = label(Frame3, "Label47", "N", twips(4020, 1740, 105, 210));
    Frame4 = frame(Frame3, "Frame4", "计算工作载荷F", twips(120, 2100, 5475, 4755),
                   Caption::Regular);
    Command4 = button(Frame3, "Command4", "计算Fo", twips(300, 7140, 1000, 315));
    Label16 = label(Frame3, "Label16", "螺栓的总拉力Fo为", twips(1980, 7200, 1680, 210));
    Textfo = output(Frame3, "Textfo", twips(3900, 7140, 800, 350), Output::ReadOnly);
    Label19 = label(Frame3, "Label19", "N", twips(4860, 7200, 105, 210));
    Command5 = button(Frame3, "Command5", "下一步", twips(1980, 7560, 1500, 315));
    // The move to the next screen stays closed until Command4_Click has written a total tension
    // Fo. Nothing in this file disables Command5 again after that.
    Command5->setEnabled(false);
    Command8 = button(Frame3, "Command8", "结束", twips(3870, 7560, 1500, 315));

    // 计算工作载荷F
    Frame8 = frame(Frame4, "Frame8", "各螺栓到翻转轴的距离Li", twips(120, 180, 5235, 915),
                   Caption::Regular);
    Label13 = wrappingLabel(Frame4, "Label13", "螺栓组中距翻转轴线最远的螺栓中心到翻转轴的距离Lmax",
                            twips(240, 1275, 2775, 435));
    Textlmax = input(Frame4, "Textlmax", twips(3780, 1320, 800, 350));
    Label15 = label(Frame4, "Label15", "mm", twips(4740, 1380, 210, 210));
    Label17 = label(Frame4, "Label17", "横向力Fv对翻转轴的倾翻力臂Lfv",
                    twips(240, 1810, 3045, 210));
    Textlfv = input(Frame4, "Textlfv", twips(3780, 1740, 800, 350));
    Label18 = label(Frame4, "Label18", "mm", twips(4740, 1770, 210, 210));
    Label33 = label(Frame4, "Label33", "轴向力Fh对翻转轴的倾翻力臂Lfh",
                    twips(240, 2235, 3045, 210));
    Textlfh = input(Frame4, "Textlfh", twips(3780, 2160, 800, 350));
    Label27 = label(Frame4, "Label27", "mm", twips(4740, 2250, 210, 210));
    Label34 = label(Frame4, "Label34", "横向力Fv对翻转轴形成的倾翻力矩Mv",
                    twips(240, 2655, 3360, 210));
    Textmv = output(Frame4, "Textmv", twips(3780, 2580, 800, 350), Output::ReadOnly);
    Label25 = label(Frame4, "Label25", "N·mm", twips(4620, 2700, 525, 210));
    Label20 = label(Frame4, "Label20", "轴向力Fh对翻转轴形成的倾翻力矩Mh",
                    twips(240, 3075, 3360, 210));
    Textmh = output(Frame4, "Textmh", twips(3780, 3000, 800, 350), Output::ReadOnly);
    Label21 = label(Frame4, "Label21", "N·mm", twips(4620, 3060, 525, 210));
    Opty = option(Frame4, "Opty", "Mv和Mh旋向相同", twips(360, 3420, 1875, 315));
    Optn = option(Frame4, "Optn", "Mv和Mh旋向不同", twips(2640, 3420, 1875, 315));
    Label22 = label(Frame4, "Label22", "横向力Fv和轴向力Fh形成的合力矩为",
                    twips(240, 3900, 3360, 210));
    Textzhuanju = output(Frame4, "Textzhuanju", twips(3780, 3780, 800, 350), Output::ReadOnly);
    Label23 = label(Frame4, "Label23", "N·mm", twips(4680, 3900, 525, 210));
    Command3 = button(Frame4, "Command3", "计算F", twips(180, 4218, 1000, 315));
    Label11 = label(Frame4, "Label11", "工作载荷F为", twips(2220, 4270, 1155, 210));
    Textgzf = output(Frame4, "Textgzf", twips(3780, 4200, 800, 350), Output::ReadOnly);
    Label14 = label(Frame4, "Label14", "N", twips(4680, 4260, 105, 210));

    // 各螺栓到翻转轴的距离Li
    Label12 = label(Frame8, "Label12", "L1为", twips(180, 360, 420, 210));
    Textli = input(Frame8, "Textli", twips(720, 300, 800, 350));
    Label45 = label(Frame8, "Label45", "mm", twips(1560, 360, 210, 210));
    Command7 = button(Frame8, "Command7", "确认赋值", twips(2220, 300, 1000, 350));
    Command10 = button(Frame8, "Command10", "重新输入", twips(3660, 300, 1000, 350));

    // The tab order follows the order of the calculation rather than the layout: the distance
    // series ri comes before the material boxes, the rough way before Frame3, and the Li series
    // before Lmax and the lever arms.
    tabOrder({Optjiao,  Optsong,  Optjin,    Textk,    Textm,   Textmc,  Textz,    Textri,
              Command6, Command9, Chkzhu,    Chkgan,   Textf,   Textfv,  Textlt,   Textamin,
              Command1, Cmb,      Textclfpp, Combo1,   Textkc,  Textfh,  Command2, Textfp1,
              Textli,   Command7, Command10, Textlmax, Textlfv, Textlfh, Opty,     Optn,
              Command3, Command4, Command5,  Chk,      Command8});
    // Only fields the user types into get the numeric key filter. The computed, read-only fields
    // (Textt, Textfpp, Textfpp1, Textfp, Textmv, Textmh, Textzhuanju, Textgzf, Textfo) are left
    // out.
    filterNumericKeys({Textk, Textm, Textmc, Textz, Textri, Textf, Textfv, Textlt, Textamin,
                       Textclfpp, Textkc, Textfh, Textfp1, Textli, Textlmax, Textlfv, Textlfh});
    // What each control is for, for a screen reader and as its tooltip.
    describe(
            this,
            {
                    {"Optjiao", "螺栓类型：铰制孔螺栓"},
                    {"Optsong", "螺栓类型：松螺栓"},
                    {"Optjin", "螺栓类型：紧螺栓"},
                    {"Textk", "可靠性系数 K", "一般取 1.1～1.3"},
                    {"Textm", "结合面数 m"},
                    {"Textmc", "结合面摩擦系数 μs"},
                    {"Textz", "螺栓个数 Z"},
                    {"Textri", "螺栓到螺栓组中心的距离 ri，单位 mm",
                     "逐个输入各螺栓的距离，每个按“确认赋值”"},
                    {"Chkzhu", "联接件材料：铸铁"},
                    {"Chkgan", "联接件材料：钢"},
                    {"Chk", "载荷性质：变载荷"},
                    {"Textf", "外载荷 FΣ，单位 N"},
                    {"Textfv", "外载荷的横向分力 Fv，单位 N"},
                    {"Textlt", "螺栓组形心到横向载荷作用线的距离 Lt，单位 mm"},
                    {"Textt", "旋转力矩 T，单位 N·mm（计算结果）", "T = Fv·Lt"},
                    {"Textamin", "Fv与T引起的摩擦力之间的最小夹角 αmin，单位 度"},
                    {"Textfpp", "残余预紧力 F″（精确计算），单位 N（计算结果）", "F″ = K·R/(m·μs)"},
                    {"Cmb", "粗略计算残余预紧力的工况"},
                    {"Textclfpp", "残余预紧力系数 k", "F″ = k·FΣ，k 按所选工况的范围取值"},
                    {"Textfpp1", "残余预紧力 F″（粗略计算），单位 N（计算结果）", "F″ = k·FΣ"},
                    {"Combo1", "垫片材料"},
                    {"Textkc", "相对刚度系数 Kc",
                     "Kc = Cb/(Cb + "
                     "Cm)，螺栓刚度在螺栓与被联接件刚度之和中所占的比例；不用垫片或用金属垫片时取 "
                     "0.2～0.3"},
                    {"Textfh", "外载荷的轴向分力 Fh，单位 N"},
                    {"Textfp", "预紧力 F′，单位 N（计算结果）", "F′ = F″ + (1 − Kc)·Fh/Z"},
                    {"Textfp1", "取用的预紧力 F′取，单位 N", "不小于预紧力 F′"},
                    {"Textli", "螺栓到翻转轴的距离 Li，单位 mm",
                     "逐个输入各螺栓的距离，每个按“确认赋值”"},
                    {"Textlmax", "距翻转轴最远的螺栓到翻转轴的距离 Lmax，单位 mm"},
                    {"Textlfv", "横向力 Fv 对翻转轴的力臂 Lfv，单位 mm"},
                    {"Textlfh", "轴向力 Fh 对翻转轴的力臂 Lfh，单位 mm"},
                    {"Textmv", "横向力形成的倾翻力矩 Mv，单位 N·mm（计算结果）", "Mv = Fv·Lfv"},
                    {"Textmh", "轴向力形成的倾翻力矩 Mh，单位 N·mm（计算结果）", "Mh = Fh·Lfh"},
                    {"Textzhuanju", "合力矩 M，单位 N·mm（计算结果）",
                     "旋向相同时 M = Mv + Mh，旋向不同时 M = |Mv − Mh|"},
                    {"Textgzf", "最大受载螺栓的工作载荷 F，单位 N（计算结果）",
                     "F = Fh/Z + Lmax·M/ΣLi²"},
                    {"Opty", "Mv与Mh旋向相同"},
                    {"Optn", "Mv与Mh旋向不同"},
                    {"Textfo", "螺栓的总拉力 Fo，单位 N（计算结果）", "Fo = F′取 + Kc·F"},
            });
    // The notes and ranges shown beside a field are part of what it is for.
    describeWith(Textmc, Label40);
    // Label42 changes with the chosen working condition, so Textclfpp's description carries the
    // range for the condition selected at the moment.
    describeWith(Textclfpp, Label42);
    // Combo1_Click rewrites Label8 to show or drop the 0.2～0.3 range, and Textkc's description
    // follows it.
    describeWith(Textkc, Label8);
    Frame9->setAccessibleName("分隔线");

    // These connections come before Form_Load at the end of the constructor, so Form_Load's check
    // of Optjin already passes through them. Optjin has no slot of its own, and Optjiao and
    // Optsong were unchecked, so that first check requests no move.
    connect(Optjiao, &QRadioButton::toggled, this, &Formjin1::Optjiao_Click);
    connect(Optsong, &QRadioButton::toggled, this, &Formjin1::Optsong_Click);
    connect(Command5, &QPushButton::clicked, this, &Formjin1::Command5_Click);
    connect(Command8, &QPushButton::clicked, this, &Formjin1::Command8_Click);
    // Focus on Textk is the only thing that switches the window title, from 螺栓设计 to 紧螺栓的设计.
    onGotFocus(Textk, [this] { Textk_GotFocus(); });
    connect(Command6, &QPushButton::clicked, this, &Formjin1::Command6_Click);
    connect(Command9, &QPushButton::clicked, this, &Formjin1::Command9_Click);
    connect(Command7, &QPushButton::clicked, this, &Formjin1::Command7_Click);
    connect(Command10, &QPushButton::clicked, this, &Formjin1::Command10_Click);
    // T is recomputed only when Lt changes. Editing Fv afterwards leaves T as it was until Lt is
    // edited again.
    connect(Textlt, &QLineEdit::textChanged, this, &Formjin1::Textlt_Change);
    connect(Command1, &QPushButton::clicked, this, &Formjin1::Command1_Click);
    // QComboBox::activated fires only on a choice made by the user, not on setCurrentIndex, so
    // setting the combo from code does not close the exact way.
    connect(Cmb, &QComboBox::activated, this, &Formjin1::Cmb_Click);
    connect(Textclfpp, &QLineEdit::textChanged, this, &Formjin1::Textclfpp_Change);
    connect(Combo1, &QComboBox::activated, this, &Formjin1::Combo1_Click);
    connect(Command2, &QPushButton::clicked, this, &Formjin1::Command2_Click);
    // textChanged, unlike textEdited, also fires when the text is set from code. A newly computed
    // F″ therefore reaches followResidualPreload just as a typed one does.
    connect(Textfpp, &QLineEdit::textChanged, this, &Formjin1::Textfpp_Change);
    connect(Textfpp1, &QLineEdit::textChanged, this, &Formjin1::Textfpp1_Change);
    connect(Textlfv, &QLineEdit::textChanged, this, &Formjin1::Textlfv_Change);
    connect(Textlfh, &QLineEdit::textChanged, this, &Formjin1::Textlfh_Change);
    connect(Opty, &QRadioButton::toggled, this, &Formjin1::Opty_Click);
    connect(Optn, &QRadioButton::toggled, this, &Formjin1::Optn_Click);
    connect(Command3, &QPushButton::clicked, this, &Formjin1::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &Formjin1::Command4_Click);
    connect(Textfp1, &QLineEdit::textChanged, this, &Formjin1::Textfp1_Change);

    // Form_Load runs last, once every control exists and is connected.
    Form_Load();
}

void Formjin1::Form_Load()
{
    // The start screen shows no icon of its own.
    QPixmap blank(16, 16);
    // A transparent 16×16 pixmap gives the window an icon that shows nothing.
    blank.fill(Qt::transparent);
    setWindowIcon(QIcon(blank));
    // The tight-bolt type is the default, so the screen opens on the type it computes.
    Optjin->setChecked(true);
    trimWindowMenu(this);
    Optjin->setFocus();
}

// ---- The bolt type and the moves -------------------------------------------------------

void Formjin1::Optjiao_Click()
{
    // toggled fires for the button that is switched off as well as for the one switched on;
    // without this check, leaving Optjiao would request the move a second time.
    if (!Optjiao->isChecked())
        return;
    // Moving is left to whoever listens to moveRequested; this screen only names the target key.
    emit moveRequested(design::keys::kFormjian);
}

void Formjin1::Optsong_Click()
{
    if (!Optsong->isChecked())
        return;
    emit moveRequested(design::keys::kFormsong);
}

void Formjin1::Command5_Click()
{
    // Command5 is enabled only after Fo has been written, so this move always comes after a
    // successful Command4_Click.
    emit moveRequested(design::keys::kFormjin2);
}

void Formjin1::Command8_Click()
{
    emit endRequested();
}

void Formjin1::Textk_GotFocus()
{
    // The title stays changed afterwards; nothing in this file restores it.
    setWindowTitle("紧螺栓的设计");
}

// ---- The distance series ---------------------------------------------------------------

SeriesEntry Formjin1::riEntry() const
{
    // The ri series sums plain distances (Σri), and the li series sums squares (ΣLi²), which
    // Command3_Click passes as li.sum. Both series use Textz. Chkzhu and Textlmax are the controls
    // that come after each series' buttons in the tab order.
    return {u'r', SeriesSum::Distances, Label6, Textri, Label44, Command6, Chkzhu, Textz};
}

SeriesEntry Formjin1::liEntry() const
{
    return {u'L', SeriesSum::Squares, Label12, Textli, Label45, Command7, Textlmax, Textz};
}

void Formjin1::Command6_Click()
{
    // Confirm and restart share a single SeriesEntry description, so both buttons work on the same
    // label, field and series ri.
    confirmSeriesEntry(riEntry(), ri);
}

void Formjin1::Command9_Click()
{
    // Restarting works on the same ri that Command1_Click reads as ri.sum, so F″ computed
    // afterwards uses only the distances entered since the restart.
    restartSeriesEntry(riEntry(), ri);
}

void Formjin1::Command7_Click()
{
    // Each confirmation adds to li, whose sum of squares becomes ΣLi² in the working load.
    confirmSeriesEntry(liEntry(), li);
}

void Formjin1::Command10_Click()
{
    // Restarting clears what Command3_Click will read as li.sum.
    restartSeriesEntry(liEntry(), li);
}

// ---- Residual preload F″ ---------------------------------------------------------------

void Formjin1::Textlt_Change()
{
    // Example: Fv = 2000 N and Lt = 150 mm give T = 300000 N·mm, by the formula T = Fv·Lt shown in
    // the field's description.
    const double lt = fields::value(Textlt);
    fields::write(Textt, group::torque(fields::value(Textfv), lt));
}

void Formjin1::Command1_Click()
{
    // The exact F″ uses all the Frame2 inputs, the computed T and the ri sum. An empty or
    // unparsable field goes in as whatever fields::value returns for it.
    const std::optional<double> residual = group::residualPreload(
            fields::value(Textk), fields::value(Textm), fields::value(Textmc), fields::value(Textz),
            fields::value(Textt), fields::value(Textfv), fields::value(Textamin), ri.sum);
    // When fields::write reports that nothing was written, the rough way stays open and the
    // residualEntered flag is kept.
    if (!fields::write(Textfpp, residual))
        return;
    // A computed F″ replaces any F″ the user typed, so the flag that marks the typed value is
    // cleared.
    residualEntered = false;
    // The exact way has been taken: the rough one is closed for good.
    Frame6->setEnabled(false);
}

// Choosing a working condition shuts Command1 whether or not an F″ follows, so taking the rough
// way is final as soon as a condition is picked.
void Formjin1::Cmb_Click()
{
    // The rough way has been taken: the exact one is closed for good.
    Command1->setEnabled(false);
    // currentIndex is −1 when nothing is selected. The range check then leaves Label42 as it was
    // instead of indexing outside the table.
    const int item = Cmb->currentIndex();
    if (item >= 0 && item < int(tables::workingConditions().size()))
        setLabelText(Label42, tables::workingConditions()[item].residualRange);
}

void Formjin1::Textclfpp_Change()
{
    // The rough F″ = k·F takes F from Textf as it stands when k is edited. A later change to Textf
    // has no effect until k is edited again. Example: k = 1.5 and F = 4000 N give 6000 N.
    const double f = fields::value(Textf);
    fields::write(Textfpp1, group::roughResidualPreload(fields::value(Textclfpp), f));
    // Each edit of k computes a new F″, which clears the typed-value flag just as Command1_Click
    // does.
    residualEntered = false;
}

// ---- Preload F′ and relative stiffness Kc ----------------------------------------------

void Formjin1::Combo1_Click()
{
    // −1 means no gasket is selected; the check keeps the table index valid.
    const int item = Combo1->currentIndex();
    if (item < 0 || item >= int(tables::gaskets().size()))
        return;
    // Soft gaskets fix the relative stiffness; with none or a metal one the user chooses it.
    if (const char *kc = tables::gaskets()[item].stiffnessText) {
        fields::setText(Textkc, QString::fromLatin1(kc));
        // Textkc stays locked until a gasket without a fixed Kc is chosen.
        Textkc->setEnabled(false);
        setLabelText(Label8, "选择相对刚度系数Kc");
    } else {
        setLabelText(Label8, "选择相对刚度系数Kc(0.2～0.3)");
        Textkc->setEnabled(true);
    }
}

QLineEdit *Formjin1::residualPreloadField() const
{
    // Whether each way has produced a value is passed as the emptiness of its field, and
    // group::residualWay decides between them. Only the Exact answer selects Textfpp; any other
    // answer falls back to the rough field Textfpp1.
    return group::residualWay(!Textfpp->text().isEmpty(), !Textfpp1->text().isEmpty())
                    == group::ResidualWay::Exact
            ? Textfpp
            : Textfpp1;
}

void Formjin1::Command2_Click()
{
    // The F″ in use passes through residualAsTaken and is narrowed to float before F′ = F″ + (1 −
    // Kc)·Fh/Z.
    const float residual = group::residualAsTaken(fields::value(residualPreloadField()));
    fields::write(Textfp,
                  group::preload(residual, fields::value(Textkc), fields::value(Textfh),
                                 fields::value(Textz)));
}

// Once Fo exists, F′ follows every new F″ from the field that changed.
void Formjin1::followResidualPreload(QLineEdit *changed)
{
    // Before the first Fo exists, a new F″ leaves F′ alone, and the user presses Command2 to
    // compute it.
    if (Textfo->text().isEmpty())
        return;
    const double kc = fields::value(Textkc);
    const double fh = fields::value(Textfh);
    const double z = fields::value(Textz);
    // This updates only the computed F′ in Textfp. Fo itself follows Textfp1, the F′ the user
    // takes, in Textfp1_Change.
    fields::write(Textfp, group::preloadFollowing(fields::value(changed), kc, fh, z));
}

void Formjin1::Textfpp_Change()
{
    // Reached both when the user types into Textfpp and when Command1_Click writes it.
    followResidualPreload(Textfpp);
}

void Formjin1::Textfpp1_Change()
{
    // Textclfpp_Change writes Textfpp1 on each edit of k, so after Fo exists every new k moves F′
    // as well.
    followResidualPreload(Textfpp1);
}

// ---- Working load F and total tension Fo -----------------------------------------------

void Formjin1::Textlfv_Change()
{
    const double lfv = fields::value(Textlfv);
    // Mv = Fv·Lfv is recomputed only on edits of Lfv, and Fv is read as it stands at that moment.
    // Example: 2000 N × 80 mm = 160000 N·mm.
    fields::write(Textmv, group::tippingMoment(fields::value(Textfv), lfv));
}

void Formjin1::Textlfh_Change()
{
    const double lfh = fields::value(Textlfh);
    // Works like Textlfv_Change, with Fh and Lfh giving Mh.
    fields::write(Textmh, group::tippingMoment(fields::value(Textfh), lfh));
}

void Formjin1::Opty_Click()
{
    // As with the bolt-type options, toggled also reaches the button being switched off; only the
    // checked one recomputes M.
    if (!Opty->isChecked())
        return;
    const double mh = fields::value(Textmh);
    // M = Mv + Mh for the same sense of rotation. Example: 160000 + 90000 = 250000 N·mm. M takes
    // the moments present at the moment of the click and is not redone when they change.
    fields::write(Textzhuanju, group::momentSameSense(fields::value(Textmv), mh));
}

void Formjin1::Optn_Click()
{
    if (!Optn->isChecked())
        return;
    const double mh = fields::value(Textmh);
    // For opposite senses M = |Mv − Mh|, so 160000 and 90000 give 70000 N·mm.
    fields::write(Textzhuanju, group::momentOppositeSense(fields::value(Textmv), mh));
}

void Formjin1::Command3_Click()
{
    // F = Fh/Z + Lmax·M/ΣLi² for the most loaded bolt. Example: Fh = 1000 N, Z = 4, Lmax = 100 mm,
    // M = 250000 N·mm and ΣLi² = 50000 mm² give 250 + 500 = 750 N.
    fields::write(Textgzf,
                  group::workingLoad(fields::value(Textz), fields::value(Textzhuanju),
                                     fields::value(Textlmax), fields::value(Textfh), li.sum));
}

void Formjin1::Command4_Click()
{
    const double f = fields::value(Textgzf);
    const double kc = fields::value(Textkc);
    // Fo = F′取 + Kc·F uses the F′ the user takes, not the computed one. Example: 5000 N + 0.25 ×
    // 750 N = 5187.5 N. Only a successful write opens Command5.
    if (fields::write(Textfo, group::totalTension(fields::value(Textfp1), kc, f)))
        Command5->setEnabled(true);
}

void Formjin1::Textfp1_Change()
{
    // Until Fo has been computed once, editing the F′ that is taken changes nothing. After that,
    // Fo follows it with the F and Kc currently shown.
    if (Textfo->text().isEmpty())
        return;
    const double f = fields::value(Textgzf);
    const double kc = fields::value(Textkc);
    fields::write(Textfo, group::totalTension(fields::value(Textfp1), kc, f));
}
