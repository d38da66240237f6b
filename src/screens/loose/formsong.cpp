// SPDX-FileCopyrightText: 2026 The boltdesign developers
// SPDX-License-Identifier: MIT

#include "formsong.h"

#include "calc/loose_calc.h"
#include "common/calc.h"
#include "entry/fields.h"
#include "entry/num_filter.h"
#include "figures/picture_panel.h"
#include "kit/widgets.h"
#include "kit/window_menu.h"
#include "tables/choices.h"

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>

using namespace figures;
using namespace kit;

// Builds the loose-bolt screen, wires its controls, lays out two scrolled reference pictures on a
// tab strip, and then runs Form_Load once. The calculation is a two-step chain driven by text
// changes. Editing S writes [σ] into the disabled Textxyl, and that write raises Textxyl's
// textChanged, which then writes the least diameter into the disabled Textd. F, Z and σs have no
// handlers of their own, so after they change the chain starts again only when S is edited. The
// size and d1 are read off 图二 and typed in by hand. The three buttons only emit signals for their
// listener to act on.
Formsong::Formsong() : Screen("松螺栓设计", 11850, 4905)
{
    setObjectName("Formsong");
    Frame1 = frame(this, "Frame1", "一 输入已知参数", twips(120, 120, 5775, 2955), Caption::Bold);
    Frame3 = frame(this, "Frame3", "二 确定螺栓直径和型号", twips(120, 3120, 5775, 1155),
                   Caption::Bold);
    SSTab1 = tabStrip(this, "SSTab1", twips(5940, 120, 5805, 4635), {"图一", "图二"}, 0);
    Command7 = button(this, "Command7", "保存主要参数", twips(240, 4440, 1500, 350));
    Command1 = button(this, "Command1", "返回", twips(2820, 4440, 1000, 350));
    Command8 = button(this, "Command8", "结束", twips(4260, 4440, 1000, 350));

    // 一 输入已知参数
    Label1 = label(Frame1, "Label1", "工作拉力F", twips(540, 360, 945, 210));
    Textf = input(Frame1, "Textf", twips(1740, 300, 800, 350));
    Label2 = label(Frame1, "Label2", "N", twips(2640, 420, 105, 210));
    Label3 = label(Frame1, "Label3", "螺栓个数Z", twips(3240, 420, 945, 210));
    Textz = input(Frame1, "Textz", twips(4560, 300, 800, 350));
    Frame6 = frame(Frame1, "Frame6", "★选择螺栓产品和性能等级", twips(120, 780, 5475, 1155),
                   Caption::Regular);
    Label4 = label(Frame1, "Label4", "选择螺栓联接的安全系数S", twips(240, 2115, 2415, 210));
    Texts = input(Frame1, "Texts", twips(3600, 2040, 800, 350));
    Label5 = label(Frame1, "Label5", "(1.2～1.7)", twips(4500, 2100, 1050, 210));
    Label6 = label(Frame1, "Label6", "螺栓的许用拉应力[σ]为", twips(300, 2535, 2310, 210));
    // Disabled, so the user cannot type [σ]. Only Texts_Change fills it, and that fill is what
    // sets off Textxyl_Change.
    Textxyl = output(Frame1, "Textxyl", twips(3600, 2460, 800, 350), Output::Disabled);

    // ★选择螺栓产品和性能等级
    Label13 = label(Frame6, "Label13", "选择产品等级", twips(300, 300, 1260, 210));
    Cmb2 = list(Frame6, "Cmb2", twips(1620, 240, 855, 330), tables::grades());
    Label14 = label(Frame6, "Label14", "螺栓性能等级", twips(2640, 315, 1260, 210));
    Textdj = input(Frame6, "Textdj", twips(3960, 240, 800, 350));
    Label16 = label(Frame6, "Label16", "根据图一确定屈服点σsmin(MPa)", twips(300, 735, 3045, 210));
    Textqf = input(Frame6, "Textqf", twips(3960, 660, 800, 350));

    // 二 确定螺栓直径和型号
    Label10 = label(Frame3, "Label10", "螺栓直径的范围为d≥", twips(180, 315, 1995, 210));
    // Filled only by Textxyl_Change. The user compares it with the d1 of the size picked below.
    Textd = output(Frame3, "Textd", twips(4200, 240, 800, 350), Output::Disabled);
    Label11 = label(Frame3, "Label11", "mm", twips(5100, 300, 210, 210));
    Label9 = label(Frame3, "Label9", "确定螺栓型号为", twips(120, 720, 1470, 210));
    // No handler is connected to Cmb3. Picking a size fills nothing, so d1 is read off 图二 and
    // typed into Textxj1 by hand.
    Cmb3 = list(Frame3, "Cmb3", twips(1860, 660, 800, 330), tables::threadSizes());
    Label7 = label(Frame3, "Label7", "螺栓小径d1为", twips(2820, 720, 1260, 210));
    Textxj1 = input(Frame3, "Textxj1", twips(4200, 660, 800, 350));
    Label8 = label(Frame3, "Label8", "mm", twips(5100, 720, 210, 210));

    // 图一: property classes; 图二: thread table.
    Frame10 = viewingFrame(SSTab1, "Frame10", twips(180, 420, 5415, 3795));
    // The picture is wider than Frame10 (8385 against 5415), so only part of it shows and HSl2
    // shifts it sideways.
    Pics2 = pictureBox(Frame10, "Pics2", twips(0, 0, 8385, 4485), Table::PropertyClasses);
    HSl2 = scrollBar(SSTab1, "HSl2", Qt::Horizontal, twips(180, 4200, 5415, 345), {2900, 100, 250});
    Frame12 = viewingFrame(SSTab1, "Frame12", twips(120, 420, 5295, 3855));
    // Pi is larger than Frame12 both ways (6735 by 7575 against 5295 by 3855), which is why this
    // tab has both HS and VS.
    Pi = pictureBox(Frame12, "Pi", twips(60, 180, 6735, 7575), Table::ThreadTable);
    HS = scrollBar(SSTab1, "HS", Qt::Horizontal, twips(120, 4320, 5355, 250), {1450, 100, 100});
    VS = scrollBar(SSTab1, "VS", Qt::Vertical, twips(5460, 600, 250, 3735), {3550, 100, 300});
    placeOnTab(SSTab1, 0, {Frame10, HSl2});
    placeOnTab(SSTab1, 1, {Frame12, HS, VS});

    // The two computed fields, Textxyl and Textd, are left out of the focus chain.
    tabOrder({Textf, Textz, Cmb2, Textdj, Textqf, Texts, Cmb3, Textxj1, Command7, Command8, SSTab1,
              HSl2, HS, VS, Command1});
    // Only the fields the user types into get the numeric key filter. The computed outputs and the
    // combo boxes don't.
    filterNumericKeys({Textf, Textz, Textdj, Textqf, Texts, Textxj1});
    // What each control is for, for a screen reader and as its tooltip.
    describe(this,
             {
                     {"Textf", "工作拉力 F，单位 N"},
                     {"Textz", "螺栓个数 Z"},
                     {"Cmb2", "螺栓的产品等级"},
                     {"Textdj", "螺栓的性能等级", "按表一选取，如 4.6"},
                     {"Textqf", "屈服点 σs，单位 MPa", "按表一查取"},
                     {"Texts", "安全系数 S"},
                     {"Textxyl", "许用拉应力 [σ]，单位 MPa（计算结果）", "[σ] = σs/S"},
                     {"Textd", "螺栓直径的最小值 d，单位 mm（计算结果）", "d = √(4·F/(Z·π·[σ]))"},
                     {"Cmb3", "螺栓型号", "按表四选取小径不小于计算值的型号"},
                     {"Textxj1", "所选螺栓的小径 d1，单位 mm", "按表四查取"},
             });
    describeWith(Texts, Label5);
    moves(HSl2, Pics2);
    moves(HS, Pi);
    moves(VS, Pi);

    // Textf, Textz and Textqf get no change handler. Editing them after S leaves [σ] and d stale
    // until S is edited again.
    connect(Texts, &QLineEdit::textChanged, this, &Formsong::Texts_Change);
    // Fired by the write in Texts_Change, so it runs once for each change of S.
    connect(Textxyl, &QLineEdit::textChanged, this, &Formsong::Textxyl_Change);
    connect(Command1, &QPushButton::clicked, this, &Formsong::Command1_Click);
    connect(Command8, &QPushButton::clicked, this, &Formsong::Command8_Click);
    connect(Command7, &QPushButton::clicked, this, &Formsong::Command7_Click);
    connect(HSl2, &QScrollBar::valueChanged, this, &Formsong::HSl2_Change);
    connect(HS, &QScrollBar::valueChanged, this, &Formsong::HS_Change);
    connect(VS, &QScrollBar::valueChanged, this, &Formsong::VS_Change);

    // Called last, once every control exists and every handler is connected.
    Form_Load();
}

void Formsong::Form_Load()
{
    trimWindowMenu(this);
    // Focus starts on F, the first entry of the tab order.
    Textf->setFocus();
}

// Only a change of S starts the chain: F, Z and σs are taken as they stand at that moment.
void Formsong::Texts_Change()
{
    // Going by the tooltip's [σ] = σs/S, σs = 240 MPa and S = 1.5 give 160 MPa. This write then
    // sets off Textxyl_Change.
    fields::write(Textxyl, calc::allowableStress(fields::value(Textqf), fields::value(Texts)));
}

void Formsong::Textxyl_Change()
{
    const double f = fields::value(Textf);
    const double z = fields::value(Textz);
    const double allowable = fields::value(Textxyl);
    // All three values are read at this moment. Going by the tooltip's d = √(4·F/(Z·π·[σ])), F =
    // 10000 N, Z = 4 and [σ] = 160 MPa give √(40000/2010.6) ≈ 4.46 mm, the least the chosen size
    // must meet.
    fields::write(Textd, loose::minimumDiameter(f, z, allowable));
}

void Formsong::Command1_Click()
{
    // The screen does not move anywhere itself; whoever listens to returnRequested decides where
    // to go.
    emit returnRequested();
}

void Formsong::Command8_Click()
{
    // Ending is left to the listener of endRequested.
    emit endRequested();
}

void Formsong::Command7_Click()
{
    // Saving the main parameters is left to the listener of reportRequested.
    emit reportRequested();
}

void Formsong::HSl2_Change(int value)
{
    // The scroll value becomes Pics2's left offset inside Frame10.
    scrollLeft(Pics2, value);
}

void Formsong::HS_Change(int value)
{
    // Same as HSl2_Change, for the thread table Pi.
    scrollLeft(Pi, value);
}

void Formsong::VS_Change(int value)
{
    // The vertical bar sets Pi's top offset, so the long thread table can be read row by row.
    scrollTop(Pi, value);
}
