// SPDX-FileCopyrightText: 2026 The boltdesign developers
// SPDX-License-Identifier: MIT

#include "formjian.h"

#include "calc/shear_calc.h"
#include "calc/tight_calc.h"
#include "entry/fields.h"
#include "entry/num_filter.h"
#include "figures/picture_panel.h"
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

using namespace figures;
using namespace kit;

// Builds the shear-bolt screen, wires its controls and runs Form_Load once. The bolt distances are
// entered one at a time with Command6 and Command9, which both act on the ri series through
// riEntry. The series sum feeds Command3, which turns F, Z, L, rmax and αmin into the working load
// Fs. Command4 then sizes the shank diameter d from Fs, m and [τ]. Leaving the σs field sets [τ],
// either fixed or as a range according to Chk2. Every text change of [τ] derives [σp] from Opt1,
// Chk2, σs and σb, so σb should be typed before [τ] changes. Picking a size in Cmb3 fills ds, and
// Command5 checks ds, hmin, [σp] and Fs against crushing of the hole wall.
Formjian::Formjian() : Screen("受剪螺栓设计", 11850, 8235)
{
    setObjectName("Formjian");
    Frame1 = frame(this, "Frame1", "一 请输入已知参数", twips(120, 120, 5715, 4965), Caption::Bold);
    Frame5 = frame(this, "Frame5", "二 选择螺栓", twips(120, 5100, 5715, 2895), Caption::Bold);
    Frame7 = frame(this, "Frame7", "续二 选择螺栓", twips(6000, 120, 5715, 2895), Caption::Bold);
    Frame10 = frame(this, "Frame10", "三 校核螺栓的抗挤压能力", twips(6000, 3060, 5715, 795),
                    Caption::Bold);
    // Frame11 has no caption; its accessible name is borrowed from Picj further down.
    Frame11 = frame(this, "Frame11", QString(), twips(6000, 3900, 5415, 3435), Caption::Regular);
    // These scroll bars sit on the form itself, beside Frame11, and both move Picj.
    HSlj = scrollBar(this, "HSlj", Qt::Horizontal, twips(6060, 7320, 5415, 350), {3200, 50, 250});
    VSlj = scrollBar(this, "VSlj", Qt::Vertical, twips(11400, 4020, 350, 3315), {1300, 50, 180});
    Command7 = button(this, "Command7", "保存主要参数", twips(6240, 7800, 1500, 350));
    Command1 = button(this, "Command1", "返回", twips(8760, 7800, 1000, 350));
    Command8 = button(this, "Command8", "结束", twips(10260, 7800, 1000, 350));

    // 一 请输入已知参数
    Label1 = label(Frame1, "Label1", "横向载荷F", twips(180, 430, 945, 210));
    Textf = input(Frame1, "Textf", twips(1200, 360, 800, 350));
    Label9 = label(Frame1, "Label9", "N", twips(2100, 430, 105, 210));
    Label2 = label(Frame1, "Label2", "螺栓个数Z", twips(2460, 430, 945, 210));
    Textz = input(Frame1, "Textz", twips(3450, 360, 500, 350));
    Label4 = label(Frame1, "Label4", "结合面数m", twips(4020, 435, 945, 210));
    Textm = input(Frame1, "Textm", twips(5040, 360, 500, 350));
    // Chk2 picks the load case. Static load gives a fixed [τ] and [σp]; variable load gives ranges
    // for the user to choose from.
    Chk2 = checkBox(Frame1, "Chk2", "变载荷", twips(180, 840, 975, 315));
    Label49 = label(Frame1, "Label49", "联接件材料：", twips(1560, 892, 1260, 210));
    Chkzhu = checkBox(Frame1, "Chkzhu", tables::castIron(), twips(3120, 870, 735, 255));
    Chkgan = checkBox(Frame1, "Chkgan", tables::steel(), twips(4380, 870, 555, 255));
    Frame2 = frame(Frame1, "Frame2", "各螺栓到螺栓组中心的距离ri", twips(120, 1260, 5475, 1275),
                   Caption::Regular);
    Label35 = wrappingLabel(Frame1, "Label35", "螺栓组形心到横向载荷F作用线的垂直距离L",
                            twips(240, 2655, 2475, 450));
    Textl = input(Frame1, "Textl", twips(4260, 2730, 800, 350));
    Label28 = label(Frame1, "Label28", "mm", twips(5100, 2820, 210, 210));
    Label32 = wrappingLabel(Frame1, "Label32",
                            "单独F与单独T分别作用在结合面处摩擦力作用线方向之间的最小夹角αmin",
                            twips(240, 3120, 3660, 465));
    Textamin = input(Frame1, "Textamin", twips(4260, 3165, 800, 350));
    Label24 = label(Frame1, "Label24", "°", twips(5100, 3300, 210, 210));
    Frame3 = frame(Frame1, "Frame3", "受挤压高度hi", twips(120, 3660, 5475, 1155),
                   Caption::Regular);

    // 各螺栓到螺栓组中心的距离ri
    Label6 = label(Frame2, "Label6", "r1为", twips(120, 360, 420, 210));
    Textri = input(Frame2, "Textri", twips(720, 330, 800, 350));
    Label44 = label(Frame2, "Label44", "mm", twips(1620, 360, 210, 210));
    // Command6 and Command9 both build the same SeriesEntry through riEntry and act on the one ri
    // series.
    Command6 = button(Frame2, "Command6", "确认赋值", twips(2400, 300, 1000, 350));
    Command9 = button(Frame2, "Command9", "重新输入", twips(3780, 300, 1000, 350));
    Label3 = label(Frame2, "Label3", "各螺栓到螺栓组中心的距离最大值rmax",
                   twips(120, 840, 3570, 210));
    Textrmax = input(Frame2, "Textrmax", twips(4140, 770, 800, 350));
    Label29 = label(Frame2, "Label29", "mm", twips(4980, 840, 210, 210));

    // 受挤压高度hi
    Label26 = label(Frame3, "Label26", "受挤压高度hi中最小值hmin为", twips(210, 310, 2730, 210));
    Texthmin = input(Frame3, "Texthmin", twips(4140, 240, 800, 350));
    Label27 = label(Frame3, "Label27", "mm", twips(5010, 315, 210, 210));
    Label5 = label(Frame3, "Label5", "hmin对应的材料：", twips(240, 720, 1680, 210));
    // Whether Opt1 is checked is passed to bearingStress as the cast-iron case when [σp] is
    // derived.
    Opt1 = option(Frame3, "Opt1", tables::castIron(), twips(2040, 698, 735, 255));
    Opt2 = option(Frame3, "Opt2", tables::steel(), twips(3120, 668, 555, 315));

    // 二 选择螺栓
    Frame6 = frame(Frame5, "Frame6", "★选择螺栓产品和性能等级", twips(120, 240, 5475, 1575),
                   Caption::Regular);
    Label12 = label(Frame5, "Label12", "确定螺栓的许用切应力[τ]", twips(180, 1990, 2520, 210));
    // The user types [τ] only under variable load. Under static load Textqf_LostFocus writes it
    // and locks it.
    Textxyq = input(Frame5, "Textxyq", twips(3240, 1920, 800, 350));
    // Empty until a range hint is shown for [τ]. Label18 plays the same part for [σp].
    Label17 = label(Frame5, "Label17", QString(), twips(4080, 1980, 105, 210));
    Label15 = label(Frame5, "Label15", "确定螺栓的许用挤压应力[σp]", twips(180, 2410, 2835, 210));
    Textxyj = input(Frame5, "Textxyj", twips(3240, 2340, 800, 350));
    Label18 = label(Frame5, "Label18", QString(), twips(4080, 2400, 105, 210));

    // ★选择螺栓产品和性能等级
    Label13 = label(Frame6, "Label13", "选择产品等级", twips(300, 300, 1260, 210));
    Cmb2 = list(Frame6, "Cmb2", twips(1620, 240, 855, 330), tables::grades());
    Label14 = label(Frame6, "Label14", "螺栓性能等级", twips(2640, 315, 1260, 210));
    Textdj = input(Frame6, "Textdj", twips(3960, 240, 800, 350));
    Label16 = label(Frame6, "Label16", "根据右表确定屈服点σsmin(MPa)", twips(120, 735, 3045, 210));
    Textqf = input(Frame6, "Textqf", twips(3960, 660, 800, 350));
    Label11 = label(Frame6, "Label11", "根据右表确定抗拉强度σbmin(MPa)",
                    twips(120, 1155, 3255, 210));
    Textqd = input(Frame6, "Textqd", twips(3960, 1080, 800, 350));

    // 续二 选择螺栓
    Frame4 = frame(Frame7, "Frame4", "★计算螺栓的工作载荷Fs", twips(120, 300, 5475, 735),
                   Caption::Regular);
    Command3 = button(Frame4, "Command3", "计算Fs", twips(120, 240, 800, 350));
    Label8 = label(Frame4, "Label8", "螺栓的工作载荷Fs为", twips(1440, 315, 1890, 210));
    Textfs = input(Frame4, "Textfs", twips(3480, 240, 800, 350));
    Label10 = label(Frame4, "Label10", "N", twips(4380, 315, 105, 210));
    Frame8 = frame(Frame7, "Frame8", "★计算螺栓抗剪面直径d", twips(120, 1140, 5475, 735),
                   Caption::Regular);
    Command4 = button(Frame8, "Command4", "计算d", twips(120, 240, 800, 350));
    Label19 = label(Frame8, "Label19", "螺栓抗剪面直径d为", twips(1440, 315, 1785, 210));
    Textd = input(Frame8, "Textd", twips(3480, 240, 800, 350));
    Label20 = label(Frame8, "Label20", "mm", twips(4380, 315, 210, 210));
    // Fs and d are results, but the user may overwrite them: the later steps take what they hold.
    for (QLineEdit *result : {Textfs, Textd})
        setBackground(result, resultBackground());
    Frame9 = frame(Frame7, "Frame9", "★确定螺栓直径和型号", twips(120, 1980, 5475, 735),
                   Caption::Regular);
    Label23 = label(Frame9, "Label23", "确定螺栓型号", twips(180, 310, 1260, 210));
    // Cmb3 is filled in the order of tables::shankSizes(), so item i of the combo is entry i of
    // that table. Cmb3_Click relies on this.
    QStringList sizes;
    for (const tables::ShankSize &size : tables::shankSizes())
        sizes << QString::fromLatin1(size.item);
    Cmb3 = list(Frame9, "Cmb3", twips(1500, 250, 855, 330), sizes);
    Label22 = label(Frame9, "Label22", "螺栓直径ds为", twips(3060, 315, 1260, 210));
    // Disabled, read-only and painted in the window colour: ds is set only by Cmb3_Click.
    Textzj = output(Frame9, "Textzj", twips(4380, 240, 700, 350), Output::Disabled);
    Textzj->setReadOnly(true);
    setBackground(Textzj, palette().color(QPalette::Window));
    Label21 = label(Frame9, "Label21", "mm", twips(5100, 300, 210, 210));

    // 三 校核螺栓的抗挤压能力
    Command5 = button(Frame10, "Command5", "校核", twips(300, 300, 800, 350));
    // Empty until Command5 writes its verdict here.
    Label25 = label(Frame10, "Label25", QString(), twips(1320, 360, 105, 210));

    // The property classes, from which σs and σb are read.
    Frame12 = viewingFrame(Frame11, "Frame12", twips(120, 180, 5115, 3195));
    // σs and σb for the fields above are read off this table.
    Picj = pictureBox(Frame12, "Picj", twips(0, 120, 8385, 4485), Table::PropertyClasses);

    // Textzj is not in the focus chain, and Textfs and Textd come only after the buttons.
    tabOrder({Textf,    Textz,    Textm,    Chk2,     Chkzhu,   Chkgan,   Textri,   Command6,
              Command9, Textrmax, Textl,    Textamin, Texthmin, Opt1,     Opt2,     Cmb2,
              Textdj,   Textqf,   Textqd,   Textxyq,  Textxyj,  Command3, Command4, Cmb3,
              Command5, Command7, Command8, Textfs,   Textd,    HSlj,     VSlj,     Command1});
    filterNumericKeys({Textf, Textz, Textm, Textri, Textrmax, Textl, Textamin, Texthmin, Textdj,
                       Textqf, Textqd, Textxyq, Textxyj});
    // What each control is for, for a screen reader and as its tooltip.
    describe(this,
             {
                     {"Textf", "横向载荷 F，单位 N"},
                     {"Textz", "螺栓个数 Z"},
                     {"Textm", "螺栓受剪面数 m"},
                     {"Chk2", "载荷性质：变载荷"},
                     {"Chkzhu", "联接件材料：铸铁"},
                     {"Chkgan", "联接件材料：钢"},
                     {"Textri", "螺栓到螺栓组中心的距离 ri，单位 mm",
                      "逐个输入各螺栓的距离，每个按“确认赋值”"},
                     {"Textrmax", "最远螺栓到螺栓组中心的距离 rmax，单位 mm"},
                     {"Textl", "螺栓组形心到横向载荷作用线的距离 L，单位 mm"},
                     {"Textamin", "F与T引起的剪力之间的最小夹角 αmin，单位 度"},
                     {"Texthmin", "受挤压的最小高度 hmin，单位 mm"},
                     {"Opt1", "hmin 处的材料：铸铁"},
                     {"Opt2", "hmin 处的材料：钢"},
                     {"Cmb2", "螺栓的产品等级"},
                     {"Textdj", "螺栓的性能等级", "按表一选取，如 8.8"},
                     {"Textqf", "屈服点 σs，单位 MPa", "按表一查取"},
                     {"Textqd", "抗拉强度 σb，单位 MPa", "按表一查取"},
                     {"Textxyq", "许用切应力 [τ]，单位 MPa",
                      "按螺栓材料确定；给出范围时在范围内选取"},
                     {"Textxyj", "许用挤压应力 [σp]，单位 MPa",
                      "按较弱材料确定；给出范围时在范围内选取"},
                     {"Textfs", "最大受载螺栓的工作载荷 Fs，单位 N",
                      "Fs = √(Fs1² + Fs2² + 2·Fs1·Fs2·cos αmin)"},
                     {"Textd", "螺栓抗剪面直径的最小值 d，单位 mm（计算结果）",
                      "d = √(4·Fs/(π·m·[τ]))"},
                     {"Cmb3", "螺栓型号"},
                     {"Textzj", "螺栓光杆直径 ds，单位 mm"},
             });
    // Ties each range-hint label to the field whose range it shows.
    describeWith(Textxyq, Label17);
    describeWith(Textxyj, Label18);
    // Frame11 has no caption of its own, so it takes the table's accessible name.
    Frame11->setAccessibleName(Picj->accessibleName());
    moves(HSlj, Picj);
    moves(VSlj, Picj);

    connect(Command1, &QPushButton::clicked, this, &Formjian::Command1_Click);
    connect(Command8, &QPushButton::clicked, this, &Formjian::Command8_Click);
    connect(Command6, &QPushButton::clicked, this, &Formjian::Command6_Click);
    connect(Command9, &QPushButton::clicked, this, &Formjian::Command9_Click);
    connect(Command3, &QPushButton::clicked, this, &Formjian::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &Formjian::Command4_Click);
    // [τ] is derived when focus leaves σs, not on every keystroke, so a half-typed σs never sets
    // it.
    onLostFocus(Textqf, [this] { Textqf_LostFocus(); });
    connect(Textxyq, &QLineEdit::textChanged, this, &Formjian::Textxyq_Change);
    // activated is emitted only for a choice the user makes, not when the index is changed from
    // code.
    connect(Cmb3, &QComboBox::activated, this, &Formjian::Cmb3_Click);
    connect(Command5, &QPushButton::clicked, this, &Formjian::Command5_Click);
    connect(Command7, &QPushButton::clicked, this, &Formjian::Command7_Click);
    connect(HSlj, &QScrollBar::valueChanged, this, &Formjian::HSlj_Change);
    connect(VSlj, &QScrollBar::valueChanged, this, &Formjian::VSlj_Change);

    Form_Load();
}

void Formjian::Form_Load()
{
    trimWindowMenu(this);
    Textf->setFocus();
}

void Formjian::Command1_Click()
{
    emit returnRequested();
}

void Formjian::Command8_Click()
{
    emit endRequested();
}

// ---- The distances ri and the shear load -----------------------------------------------

SeriesEntry Formjian::riEntry() const
{
    // The aggregate is rebuilt on every call, so both buttons act on the current widgets. Squares
    // matches the header's sumri2 = Σri².
    return {u'r', SeriesSum::Squares, Label6, Textri, Label44, Command6, Textrmax, Textz};
}

void Formjian::Command6_Click()
{
    // Hands the entry widgets and the ri series to confirmSeriesEntry. The tooltip of Textri asks
    // for one confirmation per bolt.
    confirmSeriesEntry(riEntry(), ri);
}

void Formjian::Command9_Click()
{
    // Command9 (重新输入) passes the same entry and series to restartSeriesEntry, so both buttons work
    // on one ri.
    restartSeriesEntry(riEntry(), ri);
}

void Formjian::Command3_Click()
{
    // ri.sum is the Σri² built up by Command6, so the distances have to be confirmed before this
    // click. The result lands in Textfs, where the user may still change it.
    fields::writeFormatted(Textfs,
                           shear::workingLoad(fields::value(Textf), fields::value(Textz),
                                              fields::value(Textl), fields::value(Textrmax),
                                              fields::value(Textamin), ri.sum),
                           2);
}

void Formjian::Command4_Click()
{
    // Fs is read from its field, so a value the user typed over the computed one is the one used.
    // Going by the tooltip's d = √(4·Fs/(π·m·[τ])), Fs = 5000 N, m = 1 and [τ] = 96 MPa give
    // √(20000/301.6) ≈ 8.14 mm.
    fields::writeFormatted(Textd,
                           shear::shearDiameter(fields::value(Textfs), fields::value(Textm),
                                                fields::value(Textxyq)),
                           4);
}

// ---- Allowable stresses and size -------------------------------------------------------

void Formjian::Textqf_LostFocus()
{
    const double yieldPoint = fields::value(Textqf);
    // An unchecked Chk2 means static load.
    if (!Chk2->isChecked()) {
        // Static load: [τ] is fixed by σs. Its write derives [σp] before the field is locked.
        if (!fields::write(Textxyq, shear::allowableShear(yieldPoint)))
            return;
        setOpen(Textxyq, false);
        setLabelText(Label17, QString());
        return;
    }
    // Under variable load [τ] is only bounded: the range comes from σs and is shown to the user as
    // a hint.
    const calc::Range range = shear::variableAllowableShear(yieldPoint);
    const QString hint
            = rangeHint(numeric::write(range.lower), numeric::writeFormatted(range.upper, 3));
    // An empty hint leaves the field and the label as they were.
    if (hint.isEmpty())
        return;
    setLabelText(Label17, hint);
    // Clearing [τ] raises its textChanged too, so Textxyq_Change derives [σp] again for the
    // variable case before the user types.
    Textxyq->clear();
    setOpen(Textxyq, true);
}

// A change of [τ] is only the moment to derive [σp]: its value is not used. The hole walls
// bear by the material of the thinnest part, as on the tight-bolt screen.
void Formjian::Textxyq_Change()
{
    // A checked Opt1 is the cast-iron case for the hole wall. bearingStress returns either a
    // single value or a range.
    const auto rule = tight::bearingStress(Opt1->isChecked(), Chk2->isChecked(),
                                           fields::value(Textqf), fields::value(Textqd));
    if (const double *fixed = std::get_if<double>(&rule)) {
        // The field is locked only when the write succeeded.
        if (fields::write(Textxyj, *fixed))
            setOpen(Textxyj, false);
        return;
    }
    const QString hint = rangeHint(std::get<calc::Range>(rule));
    // With no hint to show, the label and the field stay as they were.
    if (hint.isEmpty())
        return;
    setLabelText(Label18, hint);
    // A static value locked earlier is no choice from this range: the user types one. A value
    // the user typed stays.
    if (!Textxyj->isEnabled()) {
        Textxyj->clear();
        setOpen(Textxyj, true);
    }
}

void Formjian::Cmb3_Click()
{
    // currentIndex is -1 when nothing is selected, and the upper bound guards against a combo
    // longer than the table.
    const int item = Cmb3->currentIndex();
    if (item >= 0 && item < int(tables::shankSizes().size()))
        fields::setText(Textzj, QString::fromLatin1(tables::shankSizes()[item].shankDiameter));
}

// ---- Bearing check ---------------------------------------------------------------------

void Formjian::Command5_Click()
{
    // Every input is read from its field at click time: ds from the chosen size, [σp] as derived
    // or typed, and Fs as computed or overwritten.
    if (shear::bearsLoad(fields::value(Textzj), fields::value(Texthmin), fields::value(Textxyj),
                         fields::value(Textfs))) {
        setLabelText(Label25, "螺栓的抗挤压能力符合要求");
        return;
    }
    setLabelText(Label25, "螺栓的抗挤压能力不符合要求,重新选型号");
    // Focus goes back to the size list, since choosing another size is the step offered.
    Cmb3->setFocus();
}

void Formjian::Command7_Click()
{
    // Saving is left to the listener of reportRequested.
    emit reportRequested();
}

void Formjian::HSlj_Change(int value)
{
    // The scroll value becomes Picj's left offset inside Frame12.
    scrollLeft(Picj, value);
}

void Formjian::VSlj_Change(int value)
{
    // The vertical bar sets Picj's top offset.
    scrollTop(Picj, value);
}
