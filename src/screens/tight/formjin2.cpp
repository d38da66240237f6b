// SPDX-FileCopyrightText: 2026 The boltdesign developers
// SPDX-License-Identifier: MIT

#include "formjin2.h"

#include "calc/group_calc.h"
#include "calc/tight_calc.h"
#include "common/calc.h"
#include "design/design_keys.h"
#include "entry/fields.h"
#include "entry/num_filter.h"
#include "figures/picture_panel.h"
#include "group/formjin1.h"
#include "kit/dialogs.h"
#include "kit/events.h"
#include "kit/widgets.h"
#include "kit/window_menu.h"
#include "tables/choices.h"
#include "text/numeric_text.h"
#include "text/range_hint.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QShowEvent>
#include <QTabWidget>

using namespace figures;
using namespace kit;

// Builds the second tight-bolt screen around the Formjin1 it is given, and reads and writes that
// screen's fields throughout. Editing S writes [σ] into Textxy. Textxy's textChanged then sizes
// the least minor diameter from jin1's Fo, and showEvent repeats that step whenever the program
// shows the screen again. Leaving σb enables the fatigue frame according to jin1's load case and
// sets [σp], either fixed or as a range. The face-shape radios open the dimension fields, and
// edits of those fields write W and A for the edge checks of Command3 and Command4. A failed
// separating-edge check asks for a larger F″, writes it into jin1 and moves back there. Command5
// checks fatigue from jin1's values, d1 and three table factors.
Formjin2::Formjin2(Formjin1 &jin1) : Screen("紧螺栓设计", 11850, 8235), jin1(jin1)
{
    setObjectName("Formjin2");
    Frame1 = frame(this, "Frame1", "四 选择螺栓", twips(120, 120, 7935, 3675), Caption::Bold);
    Frame4 = frame(this, "Frame4", "五 校核", twips(120, 3840, 7935, 4215), Caption::Bold);
    // The four tab titles match the pictures placed on tabs 0 to 3 below.
    SSTab1 = tabStrip(this, "SSTab1", twips(8160, 180, 3600, 7395),
                      {"表一", "表二", "表三", "表四"}, 3);
    Command1 = button(this, "Command1", "上一步", twips(8160, 7740, 800, 350));
    Command2 = button(this, "Command2", "保存主要参数", twips(9060, 7740, 1500, 350));
    Command6 = button(this, "Command6", "结束", twips(10740, 7740, 800, 350));

    // 四 选择螺栓
    Frame2 = frame(Frame1, "Frame2", "★选择螺栓产品和性能等级", twips(180, 240, 7575, 1635),
                   Caption::Regular);
    Label15 = label(Frame1, "Label15", "初估螺栓公称直径d", twips(300, 2100, 1785, 210));
    Textd = input(Frame1, "Textd", twips(2880, 1980, 800, 350));
    Label32 = label(Frame1, "Label32", "mm", twips(3720, 2100, 210, 210));
    Label2 = label(Frame1, "Label2", "根据表二选择安全系数S", twips(4020, 2100, 2205, 210));
    Texts = input(Frame1, "Texts", twips(6600, 1980, 800, 350));
    Label3 = label(Frame1, "Label3", "静强度计算许用应力[σ]为", twips(300, 2475, 2520, 210));
    // ReadOnly rather than Disabled: [σ] and the least d1 are written by the chain that S starts.
    Textxy = output(Frame1, "Textxy", twips(2880, 2400, 800, 350), Output::ReadOnly);
    Label4 = label(Frame1, "Label4", "螺栓小径d1为", twips(4020, 2475, 1260, 210));
    textxj = output(Frame1, "textxj", twips(6600, 2400, 800, 350), Output::ReadOnly);
    Label5 = label(Frame1, "Label5", "mm", twips(7440, 2475, 210, 210));
    Frame3 = frame(Frame1, "Frame3", "★确定螺栓直径和型号", twips(180, 2820, 7575, 735),
                   Caption::Regular);

    // ★选择螺栓产品和性能等级
    Label13 = label(Frame2, "Label13", "选择产品等级", twips(300, 300, 1260, 210));
    Cmb2 = list(Frame2, "Cmb2", twips(1620, 240, 855, 330), tables::grades());
    // Empty until a product grade is picked; Cmb2_Click writes its description here.
    Label1 = wrappingLabel(Frame2, "Label1", QString(), twips(2580, 240, 4785, 510));
    Frame7 = frame(Frame2, "Frame7", "根据表一选择以下参数", twips(120, 780, 7335, 735),
                   Caption::Regular);

    // 根据表一选择以下参数
    Label14 = label(Frame7, "Label14", "螺栓性能等级", twips(120, 310, 1260, 210));
    Textdj = input(Frame7, "Textdj", twips(1440, 240, 850, 350));
    Label16 = wrappingLabel(Frame7, "Label16", "确定屈服点σsmin(MPa)", twips(2460, 198, 1155, 435));
    Textqf = input(Frame7, "Textqf", twips(3660, 240, 850, 350));
    Label10 = wrappingLabel(Frame7, "Label10", "确定抗拉强度σbmin(MPa)",
                            twips(4860, 180, 1335, 435));
    Textqd = input(Frame7, "Textqd", twips(6240, 240, 850, 350));

    // ★确定螺栓直径和型号
    Label6 = label(Frame3, "Label6", "根据表四确定螺栓型号为", twips(240, 315, 2310, 210));
    // No handler is connected to Cmb3. The d1 of the chosen size is typed into Textxj1 by hand,
    // and Command5 reads it from there.
    Cmb3 = list(Frame3, "Cmb3", twips(2640, 250, 800, 330), tables::threadSizes());
    Label7 = label(Frame3, "Label7", "螺栓小径d1为", twips(5100, 360, 1260, 210));
    Textxj1 = input(Frame3, "Textxj1", twips(6420, 240, 800, 350));
    Label8 = label(Frame3, "Label8", "mm", twips(7260, 300, 210, 210));

    // 五 校核
    Frame5 = frame(Frame4, "Frame5", "★校核工作能力", twips(120, 240, 7695, 2355),
                   Caption::Regular);
    Frame8 = frame(Frame4, "Frame8", "★校核疲劳强度", twips(120, 2700, 7695, 1395),
                   Caption::Regular);

    // ★校核工作能力
    Frame6 = frame(Frame5, "Frame6", "结合面的抗弯截面模量W", twips(120, 240, 7455, 1035),
                   Caption::Regular);
    Label23 = label(Frame5, "Label23", "确定螺栓许用挤压应力σ[p]", twips(150, 1440, 2625, 210));
    Textyyjy = input(Frame5, "Textyyjy", twips(2790, 1380, 800, 350));
    Label24 = label(Frame5, "Label24", QString(), twips(3690, 1440, 105, 210));
    Label25 = label(Frame5, "Label25", "结合面面积A", twips(5220, 1450, 1155, 210));
    // A is written only by the face handlers, and facePressure spreads the preload over it.
    Textmianji = output(Frame5, "Textmianji", twips(6420, 1380, 800, 350), Output::Disabled);
    setBackground(Textmianji, resultBackground());
    Label26 = label(Frame5, "Label26", "mm2", twips(7260, 1450, 315, 210));
    Command3 = button(Frame5, "Command3", "校核承压侧", twips(240, 1860, 1250, 350));
    Command4 = button(Frame5, "Command4", "校核受拉侧", twips(1620, 1860, 1250, 350));
    // Both edge checks write their verdict here, so it shows the result of the last check run.
    Label9 = label(Frame5, "Label9", QString(), twips(2940, 1920, 105, 210));

    // 结合面的抗弯截面模量W
    Optju = option(Frame6, "Optju", "矩形", twips(180, 248, 735, 195));
    Optyuan = option(Frame6, "Optyuan", "圆形", twips(180, 638, 735, 255));
    // The shape radios use the same regular caption font as the sub-frame titles.
    for (QRadioButton *shape : {Optju, Optyuan})
        shape->setFont(captionFont(Caption::Regular));
    Label17 = label(Frame6, "Label17", "矩形长L", twips(1140, 240, 735, 210));
    Textjul = input(Frame6, "Textjul", twips(1980, 180, 800, 350));
    Label19 = label(Frame6, "Label19", "mm", twips(2903, 240, 210, 210));
    Label18 = label(Frame6, "Label18", "矩形宽B", twips(3227, 240, 735, 210));
    Textjub = input(Frame6, "Textjub", twips(4076, 180, 800, 350));
    Label20 = label(Frame6, "Label20", "mm", twips(4980, 240, 210, 210));
    Label21 = label(Frame6, "Label21", "圆直径D", twips(5314, 240, 735, 210));
    Textyuan = input(Frame6, "Textyuan", twips(6150, 180, 800, 350));
    Label22 = label(Frame6, "Label22", "mm", twips(7080, 240, 210, 210));
    Label12 = label(Frame6, "Label12", "则结合面的抗弯截面模量W为", twips(1080, 660, 2625, 210));
    // W is written together with A by the face handlers and is read by both edge checks.
    Textmlw = output(Frame6, "Textmlw", twips(4080, 600, 800, 350), Output::Disabled);
    Label27 = label(Frame6, "Label27", "mm3", twips(4920, 660, 315, 210));

    // ★校核疲劳强度
    // The three two-line labels are 405 high, not 345: two lines of the Song faces at hand
    // need a few pixels more than two lines of 宋体.
    Label28 = wrappingLabel(Frame8, "Label28", "根据表三选螺栓尺寸系数εσ",
                            twips(180, 243, 1440, 405));
    Textccxs = input(Frame8, "Textccxs", twips(1620, 240, 800, 350));
    Label29 = wrappingLabel(Frame8, "Label29", "根据表三选螺纹疲劳缺口系数Kσ",
                            twips(2520, 240, 1590, 405));
    Textqkxs = input(Frame8, "Textqkxs", twips(4260, 240, 800, 350));
    Label30 = wrappingLabel(Frame8, "Label30", "根据表二选应力幅安全系数Sa",
                            twips(5160, 243, 1440, 405));
    Textaqxs = input(Frame8, "Textaqxs", twips(6660, 240, 800, 350));
    for (QLabel *twoLines : {Label28, Label29, Label30})
        twoLines->setFont(captionFont(Caption::Regular));
    Command5 = button(Frame8, "Command5", "校核疲劳强度", twips(180, 840, 1500, 350));
    // Empty until Command5 writes its verdict.
    Label31 = label(Frame8, "Label31", QString(), twips(1800, 900, 105, 210));

    // 表一 property classes, 表二 safety factors, 表三 fatigue factors, 表四 thread table.
    Frame9 = viewingFrame(SSTab1, "Frame9", twips(120, 480, 3375, 4875));
    Pic1 = pictureBox(Frame9, "Pic1", twips(60, 180, 8385, 4485), Table::PropertyClasses);
    // Each picture is larger than its frame, so the bar on its tab shifts it sideways.
    HSl1 = scrollBar(SSTab1, "HSl1", Qt::Horizontal, twips(120, 5100, 3375, 350), {4950, 60, 600});
    Frame10 = viewingFrame(SSTab1, "Frame10", twips(120, 480, 3375, 3795));
    Pic2 = pictureBox(Frame10, "Pic2", twips(60, 180, 8355, 3585), Table::SafetyFactors);
    HSl2 = scrollBar(SSTab1, "HSl2", Qt::Horizontal, twips(180, 4200, 3315, 350), {4950, 100, 800});
    Frame11 = viewingFrame(SSTab1, "Frame11", twips(120, 480, 3375, 2415));
    Pic3 = pictureBox(Frame11, "Pic3", twips(60, 180, 7845, 1995), Table::FatigueFactors);
    HSl3 = scrollBar(SSTab1, "HSl3", Qt::Horizontal, twips(120, 2640, 3375, 350), {4450, 100, 600});
    Frame12 = viewingFrame(SSTab1, "Frame12", twips(120, 540, 3075, 6495));
    Pic4 = pictureBox(Frame12, "Pic4", twips(60, 180, 6735, 7575), Table::ThreadTable);
    HSl4 = scrollBar(SSTab1, "HSl4", Qt::Horizontal, twips(120, 7020, 3375, 250), {3550, 100, 400});
    // Only the thread table on tab 3 also scrolls vertically.
    VSl1 = scrollBar(SSTab1, "VSl1", Qt::Vertical, twips(3240, 660, 250, 6375), {1000, 15, 50});
    placeOnTab(SSTab1, 0, {Frame9, HSl1});
    placeOnTab(SSTab1, 1, {Frame10, HSl2});
    placeOnTab(SSTab1, 2, {Frame11, HSl3});
    placeOnTab(SSTab1, 3, {Frame12, HSl4, VSl1});

    tabOrder({Cmb2,     Textdj,   Textqf,   Textqd,   Textd,    Texts,    Cmb3,     Textxj1,
              Optju,    Optyuan,  Textjul,  Textjub,  Textyuan, Textyyjy, Command3, Command4,
              Textccxs, Textqkxs, Textaqxs, Command5, Command1, Command2, Command6, SSTab1,
              HSl1,     HSl2,     HSl3,     HSl4,     VSl1});
    // Textmianji gets the filter although it is disabled; the other computed fields don't.
    filterNumericKeys({Textdj, Textqf, Textqd, Textd, Texts, Textxj1, Textjul, Textjub, Textyuan,
                       Textyyjy, Textmianji, Textccxs, Textqkxs, Textaqxs});
    // What each control is for, for a screen reader and as its tooltip.
    describe(this,
             {
                     {"Cmb2", "螺栓的产品等级"},
                     {"Textdj", "螺栓的性能等级", "按表一选取，如 8.8"},
                     {"Textqf", "屈服点 σs，单位 MPa", "按表一查取"},
                     {"Textqd", "抗拉强度 σb，单位 MPa", "按表一查取"},
                     {"Textd", "初估螺栓公称直径 d，单位 mm"},
                     {"Texts", "安全系数 S", "按表二查取：不控制预紧力时随直径与性能等级而定"},
                     {"Textxy", "静强度计算的许用应力 [σ]，单位 MPa（计算结果）", "[σ] = σs/S"},
                     {"textxj", "螺栓小径的最小值 d1（计算），单位 mm（计算结果）",
                      "d1 = √(5.2·Fo/(π·[σ]))"},
                     {"Cmb3", "螺栓型号", "按表四选取小径不小于计算值的型号"},
                     {"Textxj1", "所选螺栓的小径 d1，单位 mm", "按表四查取"},
                     {"Optju", "结合面形状：矩形"},
                     {"Optyuan", "结合面形状：圆形"},
                     {"Textjul", "矩形结合面的长 L，单位 mm"},
                     {"Textjub", "矩形结合面的宽 B，单位 mm"},
                     {"Textyuan", "圆形结合面的直径 D，单位 mm"},
                     {"Textmlw", "结合面的抗弯截面模量 W，单位 mm³（计算结果）",
                      "矩形 W = B·L²/6，圆形 W = π·D³/32"},
                     {"Textyyjy", "许用挤压应力 [σp]，单位 MPa",
                      "按螺栓材料确定；给出范围时在范围内选取"},
                     {"Textmianji", "结合面面积 A，单位 mm²（计算结果）",
                      "矩形 A = L·B，圆形 A = π·D²/4"},
                     {"Textccxs", "螺栓的尺寸系数 εσ", "按表三查取：螺栓直径越大，疲劳强度越低"},
                     {"Textqkxs", "螺纹的疲劳缺口系数 Kσ",
                      "按表三查取：螺纹牙根应力集中对疲劳强度的影响"},
                     {"Textaqxs", "应力幅安全系数 Sa", "按表二查取：不控制预紧力时为 2.5～4"},
             });
    describeWith(Textyyjy, Label24);
    moves(HSl1, Pic1);
    moves(HSl2, Pic2);
    moves(HSl3, Pic3);
    moves(HSl4, Pic4);
    moves(VSl1, Pic4);

    connect(Command1, &QPushButton::clicked, this, &Formjin2::Command1_Click);
    connect(Command6, &QPushButton::clicked, this, &Formjin2::Command6_Click);
    // activated comes only from a pick the user makes, not from an index set in code.
    connect(Cmb2, &QComboBox::activated, this, &Formjin2::Cmb2_Click);
    connect(Command2, &QPushButton::clicked, this, &Formjin2::Command2_Click);
    connect(Texts, &QLineEdit::textChanged, this, &Formjin2::Texts_Change);
    // Fired by the write from Texts_Change, and also called directly from Form_Activate.
    connect(Textxy, &QLineEdit::textChanged, this, &Formjin2::Textxy_Change);
    // Runs on leaving σb, which comes after σs in the tab order, so both have usually been typed
    // by then.
    onLostFocus(Textqd, [this] { Textqd_LostFocus(); });
    // toggled fires on checking and on unchecking, so each handler returns early when its own
    // radio is unchecked.
    connect(Optju, &QRadioButton::toggled, this, &Formjin2::Optju_Click);
    connect(Optyuan, &QRadioButton::toggled, this, &Formjin2::Optyuan_Click);
    // Any edit of L, clearing included, opens B.
    connect(Textjul, &QLineEdit::textChanged, this, &Formjin2::Textjul_Change);
    connect(Textjub, &QLineEdit::textChanged, this, &Formjin2::Textjub_Change);
    connect(Textyuan, &QLineEdit::textChanged, this, &Formjin2::Textyuan_Change);
    connect(Command3, &QPushButton::clicked, this, &Formjin2::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &Formjin2::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &Formjin2::Command5_Click);
    connect(HSl1, &QScrollBar::valueChanged, this, &Formjin2::HSl1_Change);
    connect(HSl2, &QScrollBar::valueChanged, this, &Formjin2::HSl2_Change);
    connect(HSl3, &QScrollBar::valueChanged, this, &Formjin2::HSl3_Change);
    connect(HSl4, &QScrollBar::valueChanged, this, &Formjin2::HSl4_Change);
    connect(VSl1, &QScrollBar::valueChanged, this, &Formjin2::VSl1_Change);

    Form_Load();
}

void Formjin2::Form_Load()
{
    trimWindowMenu(this);
    // Focus starts on the product grade, the first control in the tab order; the load data come
    // from jin1.
    Cmb2->setFocus();
}

void Formjin2::showEvent(QShowEvent *event)
{
    Screen::showEvent(event);
    // Shows driven by the window system, such as restoring a minimized window, are spontaneous and
    // skipped. A show() called by the program, as when moving between screens, runs Form_Activate.
    if (!event->spontaneous())
        Form_Activate();
}

// Coming forward again after the way back, Fo may have changed: d1 is sized for the Fo that
// stands now, or the bolt would be chosen for a tension it no longer carries.
void Formjin2::Form_Activate()
{
    // An empty [σ] means S was never set, so there is no chain to rerun yet.
    if (!Textxy->text().isEmpty())
        Textxy_Change();
}

// Back to the analysis: this screen is only hidden and keeps everything typed in it.
void Formjin2::Command1_Click()
{
    // The key names the screen to move to; the listener does the move.
    emit moveRequested(design::keys::kFormjin1);
}

void Formjin2::Command6_Click()
{
    emit endRequested();
}

void Formjin2::Cmb2_Click()
{
    // Entry i describes item i of tables::grades(), so the two lists must keep the same order.
    static const char *const grades[] = {
            "A精度和性能等级最高,用于要求配合精确,有冲击振动等重要场合",
            "B级居中,多用于受载较大经常装拆或调整的联接",
            "C级的精度和性能等级较低,多用于不重要的联接",
    };
    const int item = Cmb2->currentIndex();
    // The bound check leaves Label1 unchanged when nothing is selected or when the item lies
    // beyond the three texts.
    if (item >= 0 && item < int(std::size(grades)))
        Label1->setText(QString::fromUtf8(grades[item]));
}

void Formjin2::Command2_Click()
{
    emit reportRequested();
}

// ---- Allowable stress and bolt size ----------------------------------------------------

// Only a change of S starts the chain: σs and Fo are taken as they stand at that moment.
void Formjin2::Texts_Change()
{
    // Going by the tooltip's [σ] = σs/S, σs = 640 MPa and S = 3 give about 213 MPa. The write then
    // goes on to Textxy_Change.
    fields::write(Textxy, calc::allowableStress(fields::value(Textqf), fields::value(Texts)));
}

void Formjin2::Textxy_Change()
{
    const double fo = fields::value(jin1.Textfo);
    // Fo is read from jin1 on every call. Going by the tooltip's d1 = √(5.2·Fo/(π·[σ])), Fo =
    // 20000 N and [σ] = 240 MPa give √(104000/754.0) ≈ 11.74 mm.
    fields::write(textxj, tight::minimumMinorDiameter(fo, fields::value(Textxy)));
}

// ---- Joint-face checks -----------------------------------------------------------------

void Formjin2::Textqd_LostFocus()
{
    const bool variableLoad = jin1.Chk->isChecked();
    const bool castIron = jin1.Chkzhu->isChecked();
    // Frame8 holds the fatigue check, so that check can be reached only under variable load; under
    // static load the frame is disabled.
    Frame8->setEnabled(variableLoad);

    // The cast-iron and load-case flags come from jin1's check boxes, not from this screen.
    const auto rule = tight::bearingStress(castIron, variableLoad, fields::value(Textqf),
                                           fields::value(Textqd));
    if (const double *fixed = std::get_if<double>(&rule)) {
        // A steel joint under static load: [σp] is fixed by σs, the user takes it as it is.
        if (!fields::write(Textyyjy, *fixed))
            return;
        setOpen(Textyyjy, false);
        setLabelText(Label24, QString());
        return;
    }
    // Otherwise the user types [σp] from the range shown. The field is emptied and opened in
    // every such case, so that a steel value locked earlier never stands under another range.
    const QString hint = rangeHint(std::get<calc::Range>(rule));
    // With no hint, the field and its label are left as they were.
    if (hint.isEmpty())
        return;
    setLabelText(Label24, hint);
    Textyyjy->clear();
    setOpen(Textyyjy, true);
}

void Formjin2::Optju_Click()
{
    // Rectangle: only L opens at first, and B opens once L is edited.
    if (!Optju->isChecked())
        return;
    setOpen(Textjul, true);
    setOpen(Textjub, false);
    setOpen(Textyuan, false);
}

void Formjin2::Optyuan_Click()
{
    if (!Optyuan->isChecked())
        return;
    // Circle: only D is typed, and L and B are locked.
    setOpen(Textjul, false);
    setOpen(Textjub, false);
    setOpen(Textyuan, true);
}

// With L typed, the width B can follow.
void Formjin2::Textjul_Change()
{
    setOpen(Textjub, true);
}

void Formjin2::Textjub_Change()
{
    // W and A are recomputed only on edits of B, so after L changes, B has to be edited again.
    // Going by the tooltips, L = 400 mm and B = 200 mm give W = 200·400²/6 ≈ 5333333 mm³ and A =
    // 80000 mm².
    const tight::FaceSection face
            = tight::rectangleFace(fields::value(Textjul), fields::value(Textjub));
    fields::write(Textmlw, face.modulus);
    fields::write(Textmianji, face.area);
}

void Formjin2::Textyuan_Change()
{
    // Going by the tooltips, D = 200 mm gives W = π·200³/32 ≈ 785398 mm³ and A = π·200²/4 ≈ 31416
    // mm².
    const tight::FaceSection face = tight::circleFace(fields::value(Textyuan));
    fields::write(Textmlw, face.modulus);
    fields::write(Textmianji, face.area);
}

// The residual preload of all Z bolts spread over the face, single precision.
std::optional<float> Formjin2::facePressure() const
{
    const float residual = group::residualAsTaken(fields::value(jin1.residualPreloadField()));
    // Z and the residual preload come from jin1, and A from this screen. When tight::facePressure
    // returns no value, both edge checks stop without a verdict.
    return tight::facePressure(fields::value(jin1.Textz), residual, fields::value(Textmianji));
}

void Formjin2::Command3_Click()
{
    const std::optional<float> pressure = facePressure();
    // No verdict is written, so Label9 keeps whatever it showed before.
    if (!pressure)
        return;
    // The moment is read from jin1's Textzhuanju field.
    const double moment = fields::value(jin1.Textzhuanju);
    const std::optional<double> maximum
            = tight::maximumBearingStress(moment, fields::value(Textmlw), *pressure);
    // Again, no verdict is written when no maximum is returned.
    if (!maximum)
        return;
    if (tight::compressedEdgeHolds(*maximum, fields::value(Textyyjy))) {
        setLabelText(Label9, "符合要求,底座受压边不会被压坏");
        return;
    }
    setLabelText(Label9, "不符合要求,底座受压边会被压坏");
    // An open field means [σp] was chosen from a range, so it is cleared for the user to pick a
    // larger value.
    if (Textyyjy->isEnabled()) {
        Textyyjy->clear();
        Textyyjy->setFocus();
        return;
    }
    // [σp] is fixed by the material and stays: only a larger face helps.
    (Optyuan->isChecked() ? Textyuan : Textjul)->setFocus();
}

void Formjin2::Command4_Click()
{
    const std::optional<float> pressure = facePressure();
    if (!pressure)
        return;
    // The pressure comes first and the moment second here, the reverse of the order used for
    // maximumBearingStress.
    const std::optional<double> minimum = tight::minimumBearingStress(
            *pressure, fields::value(jin1.Textzhuanju), fields::value(Textmlw));
    if (!minimum)
        return;
    // If the separating edge stays closed, the joint holds and nothing on jin1 changes.
    if (tight::separatingEdgeClosed(*minimum)) {
        setLabelText(Label9, "符合要求,底座受拉边不会开缝");
        return;
    }
    // The joint opens: the group needs a larger residual preload, and with it a new F′.
    QLineEdit *residualField = jin1.residualPreloadField();
    // The current F″ is shown in the prompt in single precision, the same precision facePressure
    // works in.
    const QString current
            = numeric::writeSingle(group::residualAsTaken(fields::value(residualField)));
    // When input returns no value, value_or writes an empty string into jin1's residual field.
    const std::optional<QString> larger = dialogs().input(
            this, "不符合要求,底座受拉边会开缝\r\n请增大F″(" + current + ")的取值", "提示",
            QPoint(480, 1800));
    fields::setText(residualField, larger.value_or(QString()));
    jin1.residualEntered = true;
    // The move comes before the message, so the message opens over jin1, its parent.
    emit moveRequested(design::keys::kFormjin1);
    dialogs().message(&jin1, "请重新选取F′值", "提示", DialogService::Icon::Exclamation);
    // F′ is cleared and focused on jin1 so the user chooses it again under the larger F″.
    jin1.Textfp1->clear();
    jin1.Textfp1->setFocus();
}

// ---- Fatigue check ---------------------------------------------------------------------

void Formjin2::Command5_Click()
{
    // The stress amplitude uses jin1's Textkc and Textgzf with d1 from Textxj1. The allowable
    // amplitude uses the three table factors and σb.
    const std::optional<float> amplitude = tight::stressAmplitude(
            fields::value(jin1.Textkc), fields::value(jin1.Textgzf), fields::value(Textxj1));
    const std::optional<float> allowable
            = tight::allowableAmplitude(fields::value(Textccxs), fields::value(Textqd),
                                        fields::value(Textqkxs), fields::value(Textaqxs));
    // If either value is missing, no verdict is written and Label31 keeps its text.
    if (!amplitude || !allowable)
        return;
    if (tight::enduresFatigue(*amplitude, *allowable)) {
        setLabelText(Label31, "疲劳强度符合要求");
        return;
    }
    setLabelText(Label31, "疲劳强度不符合要求");
    // On failure d1 is focused and cleared, so the user picks a larger size.
    Textxj1->setFocus();
    Textxj1->clear();
}

// ---- Reference tables ------------------------------------------------------------------

void Formjin2::HSl1_Change(int value)
{
    // The scroll value becomes Pic1's left offset inside Frame9.
    scrollLeft(Pic1, value);
}

void Formjin2::HSl2_Change(int value)
{
    // Same as HSl1_Change, for the safety-factor table.
    scrollLeft(Pic2, value);
}

void Formjin2::HSl3_Change(int value)
{
    // Same as HSl1_Change, for the fatigue-factor table.
    scrollLeft(Pic3, value);
}

void Formjin2::HSl4_Change(int value)
{
    // Same as HSl1_Change, for the thread table.
    scrollLeft(Pic4, value);
}

void Formjin2::VSl1_Change(int value)
{
    // The vertical bar sets the thread table's top offset.
    scrollTop(Pic4, value);
}
