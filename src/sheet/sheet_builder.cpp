/*
 * Assembles the bolt design calculation sheet from values already on the design screens. build()
 * always walks the start screen's group analysis, then adds one section for each loaded tight,
 * reamed or loose bolt screen. One Builder appends Line records in order. Results are mostly
 * copied as the text the screens show; some intermediate values are recomputed with the group,
 * tight and shear helpers so that their numbers can be printed. Data and steps with an empty value
 * are dropped, headings left with nothing under them are filtered out at the end, and the tight
 * section also fills the sheet's preload diagram values.
 */
#include "sheet_builder.h"

#include "app/screens.h"
#include "group/formjin1.h"
#include "group/group_calc.h"
#include "input/calc_support.h"
#include "input/distance_series.h"
#include "input/fields.h"
#include "input/numeric_text.h"
#include "loose/formsong.h"
#include "shear/formjian.h"
#include "shear/shear_calc.h"
#include "tight/formjin2.h"
#include "tight/tight_calc.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace sheet {

namespace {

using Kind = Line::Kind;

// π as it appears in printed formulas; it is only text and no calculation here reads it.
const QString kPi = QStringLiteral("3.1415926");

// An absent result becomes an empty string, which quantity() treats as a step not yet worked, so
// that line is left off the sheet.
QString shown(const std::optional<double> &value)
{
    return value ? numeric::write(*value) : QString();
}

// Same as shown() for single-precision results, written through writeSingle.
QString shownSingle(const std::optional<float> &value)
{
    return value ? numeric::writeSingle(*value) : QString();
}

// The thread's nominal diameter from the size the list shows: "M27", " M6", "(M14)".
std::optional<double> nominalDiameter(const QString &size)
{
    // Spaces and parentheses go first, so "(M14)" becomes "M14" and the text after the M reads as
    // 14. A name without a leading M, or a reading not above zero, gives no diameter.
    QString digits = size.trimmed();
    digits.remove(u'(').remove(u')');
    if (!digits.startsWith(u'M'))
        return std::nullopt;
    const double d = numeric::read(QStringView(digits).mid(1));
    return d > 0 ? std::optional<double>(d) : std::nullopt;
}

// Fills a Line's text fields in one call; passed and verdict keep their defaults, and only check()
// sets them.
Line line(Kind kind, const QString &name, const QString &symbol = {}, const QString &formula = {},
          const QString &numbers = {}, const QString &result = {}, const QString &unit = {})
{
    Line l;
    l.kind = kind;
    l.name = name;
    l.symbol = symbol;
    l.formula = formula;
    l.numbers = numbers;
    l.result = result;
    l.unit = unit;
    return l;
}

// Collects sheet lines in the order they are added and never removes any; build() drops empty
// headings afterwards.
class Builder
{
public:
    QList<Line> lines;

    void section(const QString &title) { lines.append(line(Kind::Section, title)); }
    void text(const QString &text) { lines.append(line(Kind::Text, text)); }

    // An empty value adds nothing, so a field the user never filled simply does not appear on the
    // sheet.
    void datum(const QString &name, const QString &symbol, const QString &value,
               const QString &unit = {})
    {
        if (!value.isEmpty())
            lines.append(line(Kind::Datum, name, symbol, {}, {}, value, unit));
    }
    // Prints the field's text exactly as the screen shows it.
    void datum(const QString &name, const QString &symbol, const QLineEdit *field,
               const QString &unit = {})
    {
        datum(name, symbol, field->text(), unit);
    }

    // A step is on the sheet once its result is there.
    void quantity(const QString &name, const QString &symbol, const QString &formula,
                  const QString &numbers, const QString &result, const QString &unit)
    {
        if (!result.isEmpty())
            lines.append(line(Kind::Quantity, name, symbol, formula, numbers, result, unit));
    }

    // The verdict is 满足 or 不满足. A failure appends the failing text after a full-width colon, and
    // any screen message is added in full-width parentheses whether or not the check passed. For
    // example, a failure with "X" and screen words "Y" reads 不满足：X（Y）.
    void check(const QString &name, const QString &condition, const QString &numbers, bool passed,
               const QString &failing, const QString &screenWords = {})
    {
        QString verdict = passed ? QStringLiteral("满足") : QStringLiteral("不满足");
        if (!passed && !failing.isEmpty())
            verdict += "：" + failing;
        if (!screenWords.isEmpty())
            verdict += "（" + screenWords + "）";
        Line check = line(Kind::Check, name, {}, condition, numbers);
        check.passed = passed;
        check.verdict = verdict;
        lines.append(check);
    }

    // Prints one datum per bolt, numbered from 1 (r1, r2, …), then a sum line. With squares,
    // distances 30 and 40 give the terms "30² + 40²". The printed sum is series.sum as stored, not
    // recomputed here, and an empty series adds no sum line.
    void distances(const DistanceSeries &series, const QString &letter, const QString &what,
                   bool squares)
    {
        QStringList terms;
        for (std::size_t i = 0; i < series.distances.size(); ++i) {
            const QString value = numeric::write(series.distances[i]);
            datum(QStringLiteral("螺栓%1%2").arg(i + 1).arg(what), letter + QString::number(i + 1),
                  value, "mm");
            terms << (squares ? value + "²" : value);
        }
        if (terms.isEmpty())
            return;
        const QString sum = squares ? "Σ" + letter + "i²" : "Σ" + letter + "i";
        quantity(squares ? QStringLiteral("距离的平方和") : QStringLiteral("距离之和"), sum,
                 squares ? letter + "1² + " + letter + "2² + …"
                         : letter + "1 + " + letter + "2 + …",
                 terms.join(" + "), numeric::writeSingle(series.sum), squares ? "mm²" : "mm");
    }
};

// t() gives a field's text as displayed and v() its number; the sheet prints with t() and computes
// with v().
QString t(const QLineEdit *field)
{
    return field->text();
}

double v(const QLineEdit *field)
{
    return fields::value(field);
}

// Joins the captions of the checked boxes with 、, cast iron before steel. With nothing checked the
// result is empty, so datum() drops the line.
QString materials(const QCheckBox *castIron, const QCheckBox *steel)
{
    QStringList chosen;
    for (const QCheckBox *box : {castIron, steel}) {
        if (box->isChecked())
            chosen << box->text();
    }
    return chosen.join("、");
}

// Section 一 lists the start screen's inputs and section 二 its force analysis. Each step shows its
// formula, then the same formula with the fields' texts put in, then the result the screen
// computed.
void group(Builder &b, Formjin1 &jin1)
{
    b.section(QStringLiteral("一、已知数据"));
    b.datum(QStringLiteral("可靠性系数"), "K", jin1.Textk);
    b.datum(QStringLiteral("结合面数"), "m", jin1.Textm);
    b.datum(QStringLiteral("结合面摩擦系数"), "μs", jin1.Textmc);
    b.datum(QStringLiteral("螺栓个数"), "Z", jin1.Textz);
    b.datum(QStringLiteral("联接件材料"), "", materials(jin1.Chkzhu, jin1.Chkgan));
    b.datum(QStringLiteral("载荷性质"), "", jin1.Chk->isChecked() ? jin1.Chk->text() : QString());
    b.datum(QStringLiteral("外载荷"), "F", jin1.Textf, "N");
    b.datum(QStringLiteral("外载荷的横向分力"), "Fv", jin1.Textfv, "N");
    b.datum(QStringLiteral("螺栓组形心到横向载荷作用线的距离"), "Lt", jin1.Textlt, "mm");
    b.datum(QStringLiteral("F与T引起的摩擦力之间的最小夹角"), "αmin", jin1.Textamin, "°");
    b.datum(QStringLiteral("垫片材料"), "",
            jin1.Combo1->currentIndex() >= 0 ? jin1.Combo1->currentText() : QString());
    b.datum(QStringLiteral("相对刚度系数"), "Kc", jin1.Textkc);
    b.datum(QStringLiteral("外载荷的轴向分力"), "Fh", jin1.Textfh, "N");
    b.datum(QStringLiteral("距翻转轴最远的螺栓到翻转轴的距离"), "Lmax", jin1.Textlmax, "mm");
    b.datum(QStringLiteral("横向力Fv对翻转轴的力臂"), "Lfv", jin1.Textlfv, "mm");
    b.datum(QStringLiteral("轴向力Fh对翻转轴的力臂"), "Lfh", jin1.Textlfh, "mm");
    b.distances(jin1.ri, "r", QStringLiteral("到螺栓组中心的距离"), false);
    b.distances(jin1.li, "L", QStringLiteral("到翻转轴的距离"), true);

    b.section(QStringLiteral("二、螺栓组受力分析"));
    b.quantity(QStringLiteral("横向力平移到形心后形成的旋转力矩"), "T", "Fv·Lt",
               t(jin1.Textfv) + " × " + t(jin1.Textlt), t(jin1.Textt), "N·mm");
    // A filled exact F″ field selects the exact method; otherwise the rough F″ field is tried. In
    // the exact branch a and b are recomputed from Fv, Z, T and Σri so that their values can be
    // printed.
    if (!t(jin1.Textfpp).isEmpty()) {
        b.text(QStringLiteral("残余预紧力F″按精确方法计算："));
        const auto a = group::directShare(v(jin1.Textfv), v(jin1.Textz));
        const auto bShare = group::torqueShare(v(jin1.Textt), jin1.ri.sum);
        b.quantity(QStringLiteral("横向力在每个螺栓上的分力"), "a", "Fv/Z",
                   t(jin1.Textfv) + " / " + t(jin1.Textz), shown(a), "N");
        b.quantity(QStringLiteral("旋转力矩在最远螺栓上的分力"), "b", "T/Σri",
                   t(jin1.Textt) + " / " + numeric::writeSingle(jin1.ri.sum), shown(bShare), "N");
        // R and the F″ step need both shares; if either is missing, only the a and b steps that
        // have values appear.
        if (a && bShare) {
            const auto r = group::resultant(*a, *bShare, v(jin1.Textamin));
            const QString as = shown(a), bs = shown(bShare);
            b.quantity(QStringLiteral("最大受载螺栓所受的合力"), "R", "√(b² + a² + 2·b·a·cos αmin)",
                       "√(" + bs + "² + " + as + "² + 2 × " + bs + " × " + as + " × cos "
                               + t(jin1.Textamin) + "°)",
                       shown(r), "N");
            b.quantity(QStringLiteral("残余预紧力"), "F″", "K·R/(m·μs)",
                       t(jin1.Textk) + " × " + shown(r) + " / (" + t(jin1.Textm) + " × "
                               + t(jin1.Textmc) + ")",
                       t(jin1.Textfpp), "N");
        }
    } else if (!t(jin1.Textfpp1).isEmpty()) {
        b.text(QStringLiteral("残余预紧力F″按粗略方法计算，工况：%1（F″取%2）。")
                       .arg(jin1.Cmb->currentText(), jin1.Label42->text()));
        b.quantity(QStringLiteral("残余预紧力"), "F″", "k·F",
                   t(jin1.Textclfpp) + " × " + t(jin1.Textf), t(jin1.Textfpp1), "N");
    }
    // The F′ formula prints the text of whichever field residualPreloadField() returns as F″.
    const QLineEdit *residual = jin1.residualPreloadField();
    b.quantity(QStringLiteral("预紧力"), "F′", "F″ + (1 - Kc)·Fh/Z",
               t(residual) + " + (1 - " + t(jin1.Textkc) + ") × " + t(jin1.Textfh) + " / "
                       + t(jin1.Textz),
               t(jin1.Textfp), "N");
    b.datum(QStringLiteral("取用的预紧力"), "F′", jin1.Textfp1, "N");
    b.quantity(QStringLiteral("横向力Fv对翻转轴形成的倾翻力矩"), "Mv", "Fv·Lfv",
               t(jin1.Textfv) + " × " + t(jin1.Textlfv), t(jin1.Textmv), "N·mm");
    b.quantity(QStringLiteral("轴向力Fh对翻转轴形成的倾翻力矩"), "Mh", "Fh·Lfh",
               t(jin1.Textfh) + " × " + t(jin1.Textlfh), t(jin1.Textmh), "N·mm");
    // The combined moment appears only once a direction is chosen. The same direction adds Mv and
    // Mh; the opposite direction takes |Mv − Mh|, so 3000 and 5000 give 2000.
    if (jin1.Opty->isChecked() || jin1.Optn->isChecked()) {
        const bool same = jin1.Opty->isChecked();
        b.text(QStringLiteral("力矩的旋向：%1。")
                       .arg(same ? jin1.Opty->text() : jin1.Optn->text()));
        b.quantity(QStringLiteral("横向力和轴向力形成的合力矩"), "M",
                   same ? "Mv + Mh" : "|Mv - Mh|",
                   same ? t(jin1.Textmv) + " + " + t(jin1.Textmh)
                        : "|" + t(jin1.Textmv) + " - " + t(jin1.Textmh) + "|",
                   t(jin1.Textzhuanju), "N·mm");
    }
    b.quantity(QStringLiteral("最大受载螺栓的工作载荷"), "F", "Fh/Z + Lmax·M/ΣLi²",
               t(jin1.Textfh) + " / " + t(jin1.Textz) + " + " + t(jin1.Textlmax) + " × "
                       + t(jin1.Textzhuanju) + " / " + numeric::writeSingle(jin1.li.sum),
               t(jin1.Textgzf), "N");
    b.quantity(QStringLiteral("螺栓的总拉力"), "Fo", "F′ + Kc·F",
               t(jin1.Textfp1) + " + " + t(jin1.Textkc) + " × " + t(jin1.Textgzf), t(jin1.Textfo),
               "N");
}

// The chosen size against the one found: a size too small is said plainly.
void sizeCheck(Builder &b, const QString &chosenSymbol, const QLineEdit *chosen,
               const QString &minimum)
{
    // Nothing is printed unless both sizes are known. The comparison is numeric, so a chosen 14.93
    // against a required 13.2 passes, and equal sizes pass too.
    if (t(chosen).isEmpty() || minimum.isEmpty())
        return;
    b.check(QStringLiteral("所选螺栓的尺寸"), chosenSymbol + "(所选) ≥ " + chosenSymbol + "(计算)",
            t(chosen) + " ≥ " + minimum, numeric::read(t(chosen)) >= numeric::read(minimum),
            QStringLiteral("所选螺栓太小，应选更大的型号"));
}

// Section 三 for the preloaded bolt: strength data, the required minor diameter, the size chosen,
// tightening torque, the joint face checks, fatigue, and the values for the preload diagram.
void tightBolt(Builder &b, Sheet &sheet, Formjin1 &jin1, Formjin2 &jin2)
{
    b.section(QStringLiteral("三、紧螺栓的设计"));
    b.datum(QStringLiteral("产品等级"), "",
            jin2.Cmb2->currentIndex() >= 0 ? jin2.Cmb2->currentText() : QString());
    b.datum(QStringLiteral("性能等级"), "", jin2.Textdj);
    b.datum(QStringLiteral("屈服点"), "σs", jin2.Textqf, "MPa");
    b.datum(QStringLiteral("抗拉强度"), "σb", jin2.Textqd, "MPa");
    b.datum(QStringLiteral("初估螺栓公称直径"), "d", jin2.Textd, "mm");
    b.datum(QStringLiteral("安全系数"), "S", jin2.Texts);
    b.quantity(QStringLiteral("静强度计算的许用应力"), "[σ]", "σs/S",
               t(jin2.Textqf) + " / " + t(jin2.Texts), t(jin2.Textxy), "MPa");
    b.quantity(QStringLiteral("螺栓小径的最小值"), "d1", "√(5.2·Fo/(π·[σ]))",
               "√(5.2 × " + t(jin1.Textfo) + " / (" + kPi + " × " + t(jin2.Textxy) + "))",
               t(jin2.textxj), "mm");
    b.datum(QStringLiteral("螺栓型号"), "",
            jin2.Cmb3->currentIndex() >= 0 ? jin2.Cmb3->currentText() : QString());
    b.datum(QStringLiteral("所选螺栓的小径"), "d1", jin2.Textxj1, "mm");
    sizeCheck(b, "d1", jin2.Textxj1, t(jin2.textxj));
    // The torque step needs a listed size whose name gives a diameter, a current selection and the
    // chosen F′. For example, "M16" prints d = 16.
    if (const auto d = nominalDiameter(jin2.Cmb3->currentText());
        d && jin2.Cmb3->currentIndex() >= 0 && !t(jin1.Textfp1).isEmpty()) {
        b.quantity(QStringLiteral("拧紧力矩"), "T", "0.2·F′·d",
                   "0.2 × " + t(jin1.Textfp1) + " × " + numeric::write(*d),
                   numeric::write(tight::tighteningTorque(v(jin1.Textfp1), *d)), "N·mm");
        b.text(QStringLiteral("其中0.2是钢制螺纹不加润滑时常用的拧紧力矩系数，d为螺栓公称直径。"));
    }

    // The joint face.
    if (jin2.Optju->isChecked()) {
        b.datum(QStringLiteral("矩形结合面的长"), "L", jin2.Textjul, "mm");
        b.datum(QStringLiteral("矩形结合面的宽"), "B", jin2.Textjub, "mm");
        b.quantity(QStringLiteral("结合面的抗弯截面模量"), "W", "B·L²/6",
                   t(jin2.Textjub) + " × " + t(jin2.Textjul) + "² / 6", t(jin2.Textmlw), "mm³");
        b.quantity(QStringLiteral("结合面面积"), "A", "L·B",
                   t(jin2.Textjul) + " × " + t(jin2.Textjub), t(jin2.Textmianji), "mm²");
    } else if (jin2.Optyuan->isChecked()) {
        b.datum(QStringLiteral("圆形结合面的直径"), "D", jin2.Textyuan, "mm");
        b.quantity(QStringLiteral("结合面的抗弯截面模量"), "W", "π·D³/32",
                   kPi + " × " + t(jin2.Textyuan) + "³ / 32", t(jin2.Textmlw), "mm³");
        b.quantity(QStringLiteral("结合面面积"), "A", "π·D²/4",
                   kPi + " × " + t(jin2.Textyuan) + "² / 4", t(jin2.Textmianji), "mm²");
    }
    // A disabled [σp] field is printed as derived from σs/1.25. An enabled or empty one is printed
    // as a datum, naming the range in Label24 from which it was chosen.
    if (!jin2.Textyyjy->isEnabled() && !t(jin2.Textyyjy).isEmpty())
        b.quantity(QStringLiteral("许用挤压应力"), "[σp]", "σs/1.25", t(jin2.Textqf) + " / 1.25",
                   t(jin2.Textyyjy), "MPa");
    else
        b.datum(QStringLiteral("许用挤压应力，在%1中选取").arg(jin2.Label24->text()), "[σp]",
                jin2.Textyyjy, "MPa");

    // F″ is narrowed to float before p is computed, so the F″ printed in the p formula is the same
    // value that was used.
    const float residual = float(v(jin1.residualPreloadField()));
    const auto p = tight::facePressure(v(jin1.Textz), residual, v(jin2.Textmianji));
    // The face steps need p plus the A and W texts; the compression check additionally needs [σp].
    if (p && !t(jin2.Textmianji).isEmpty() && !t(jin2.Textmlw).isEmpty()) {
        const QString ps = numeric::writeSingle(*p);
        b.quantity(QStringLiteral("残余预紧力在结合面上产生的挤压应力"), "p", "Z·F″/A",
                   t(jin1.Textz) + " × " + numeric::writeSingle(residual) + " / "
                           + t(jin2.Textmianji),
                   ps, "MPa");
        const QString m = t(jin1.Textzhuanju), w = t(jin2.Textmlw);
        const auto maximum = tight::maximumBearingStress(v(jin1.Textzhuanju), v(jin2.Textmlw), *p);
        const auto minimum = tight::minimumBearingStress(*p, v(jin1.Textzhuanju), v(jin2.Textmlw));
        // The screen's face message is attached to a check only when it names that check's side
        // (受压边 or 受拉边), so each check carries its own message alone.
        const QString verdict = jin2.Label9->text();
        b.quantity(QStringLiteral("结合面受压边的最大挤压应力"), "σp,max", "M/W + p",
                   m + " / " + w + " + " + ps, shown(maximum), "MPa");
        // Passes when [σp] ≥ σp,max, equality included.
        if (maximum && !t(jin2.Textyyjy).isEmpty())
            b.check(QStringLiteral("结合面受压边不被压坏"), "σp,max ≤ [σp]",
                    shown(maximum) + " ≤ " + t(jin2.Textyyjy), v(jin2.Textyyjy) >= *maximum,
                    QStringLiteral("底座受压边会被压坏"),
                    verdict.contains(QStringLiteral("受压边")) ? verdict : QString());
        b.quantity(QStringLiteral("结合面受拉边的最小挤压应力"), "σp,min", "p - M/W",
                   ps + " - " + m + " / " + w, shown(minimum), "MPa");
        // Strictly positive is required, so a σp,min of exactly 0 fails as opening.
        if (minimum)
            b.check(QStringLiteral("结合面受拉边不开缝"), "σp,min > 0", shown(minimum) + " > 0",
                    *minimum > 0, QStringLiteral("底座受拉边会开缝"),
                    verdict.contains(QStringLiteral("受拉边")) ? verdict : QString());
    }

    // Fatigue, under variable load.
    if (jin2.Frame8->isEnabled() && !t(jin2.Textccxs).isEmpty() && !t(jin2.Textqkxs).isEmpty()
        && !t(jin2.Textaqxs).isEmpty() && !t(jin2.Textxj1).isEmpty()) {
        // Reached only while Frame8 is enabled and εσ, Kσ, Sa and d1 are all filled.
        b.datum(QStringLiteral("螺栓尺寸系数"), "εσ", jin2.Textccxs);
        b.datum(QStringLiteral("螺纹疲劳缺口系数"), "Kσ", jin2.Textqkxs);
        b.datum(QStringLiteral("应力幅安全系数"), "Sa", jin2.Textaqxs);
        const auto amplitude
                = tight::stressAmplitude(v(jin1.Textkc), v(jin1.Textgzf), v(jin2.Textxj1));
        const auto allowed = tight::allowableAmplitude(v(jin2.Textccxs), v(jin2.Textqd),
                                                       v(jin2.Textqkxs), v(jin2.Textaqxs));
        b.quantity(QStringLiteral("螺栓的应力幅"), "σa", "2·Kc·F/(π·d1²)",
                   "2 × " + t(jin1.Textkc) + " × " + t(jin1.Textgzf) + " / (" + kPi + " × "
                           + t(jin2.Textxj1) + "²)",
                   shownSingle(amplitude), "MPa");
        b.quantity(QStringLiteral("许用应力幅"), "[σa]", "εσ·0.32·σb/(Sa·Kσ)",
                   t(jin2.Textccxs) + " × 0.32 × " + t(jin2.Textqd) + " / (" + t(jin2.Textaqxs)
                           + " × " + t(jin2.Textqkxs) + ")",
                   shownSingle(allowed), "MPa");
        // The check needs both values, and equal amplitudes pass.
        if (amplitude && allowed)
            b.check(QStringLiteral("疲劳强度"), "σa ≤ [σa]",
                    shownSingle(amplitude) + " ≤ " + shownSingle(allowed), *amplitude <= *allowed,
                    QStringLiteral("疲劳强度不够"), jin2.Label31->text());
    }

    // The diagram is set only when F′, Kc and F are all present. The total tension text is copied
    // as well, even if it is still empty.
    if (!t(jin1.Textfp1).isEmpty() && !t(jin1.Textkc).isEmpty() && !t(jin1.Textgzf).isEmpty()) {
        sheet.diagram = DiagramValues {v(jin1.Textfp1), v(jin1.Textkc), v(jin1.Textgzf)};
        sheet.preloadText = t(jin1.Textfp1);
        sheet.stiffnessText = t(jin1.Textkc);
        sheet.workingLoadText = t(jin1.Textgzf);
        sheet.totalTensionText = t(jin1.Textfo);
    }
}

// Section 三 for the reamed-hole bolt, with the same number as the tight bolt section; each appears
// only for its loaded screen.
void reamedBolt(Builder &b, Formjian &jian)
{
    b.section(QStringLiteral("三、铰制孔螺栓的设计"));
    b.datum(QStringLiteral("横向载荷"), "F", jian.Textf, "N");
    b.datum(QStringLiteral("螺栓个数"), "Z", jian.Textz);
    b.datum(QStringLiteral("螺栓受剪面数"), "m", jian.Textm);
    b.datum(QStringLiteral("载荷性质"), "", jian.Chk2->isChecked() ? jian.Chk2->text() : QString());
    b.datum(QStringLiteral("联接件材料"), "", materials(jian.Chkzhu, jian.Chkgan));
    b.distances(jian.ri, "r", QStringLiteral("到螺栓组中心的距离"), true);
    b.datum(QStringLiteral("最远螺栓到螺栓组中心的距离"), "rmax", jian.Textrmax, "mm");
    b.datum(QStringLiteral("螺栓组形心到横向载荷作用线的距离"), "L", jian.Textl, "mm");
    b.datum(QStringLiteral("F与T引起的剪力之间的最小夹角"), "αmin", jian.Textamin, "°");
    b.datum(QStringLiteral("受挤压的最小高度"), "hmin", jian.Texthmin, "mm");
    b.datum(QStringLiteral("hmin对应的材料"), "",
            jian.Opt1->isChecked()           ? jian.Opt1->text()
                    : jian.Opt2->isChecked() ? jian.Opt2->text()
                                             : QString());
    b.datum(QStringLiteral("产品等级"), "",
            jian.Cmb2->currentIndex() >= 0 ? jian.Cmb2->currentText() : QString());
    b.datum(QStringLiteral("性能等级"), "", jian.Textdj);
    b.datum(QStringLiteral("屈服点"), "σs", jian.Textqf, "MPa");
    b.datum(QStringLiteral("抗拉强度"), "σb", jian.Textqd, "MPa");

    // Fs1 and Fs2 are recomputed for printing only once the screen holds Fs, and the Fs shown is
    // the screen's own text.
    if (!t(jian.Textfs).isEmpty()) {
        const auto fs1 = shear::directShare(v(jian.Textf), v(jian.Textz));
        const auto fs2
                = shear::torqueShare(v(jian.Textf), v(jian.Textl), v(jian.Textrmax), jian.ri.sum);
        b.quantity(QStringLiteral("横向载荷在每个螺栓上的分力"), "Fs1", "F/Z",
                   t(jian.Textf) + " / " + t(jian.Textz), shown(fs1), "N");
        b.quantity(QStringLiteral("旋转力矩在最远螺栓上的分力"), "Fs2", "L·F·rmax/Σri²",
                   t(jian.Textl) + " × " + t(jian.Textf) + " × " + t(jian.Textrmax) + " / "
                           + numeric::writeSingle(jian.ri.sum),
                   shown(fs2), "N");
        b.quantity(QStringLiteral("最大受载螺栓的工作载荷"), "Fs",
                   "√(Fs1² + Fs2² + 2·Fs1·Fs2·cos αmin)",
                   "√(" + shown(fs1) + "² + " + shown(fs2) + "² + 2 × " + shown(fs1) + " × "
                           + shown(fs2) + " × cos " + t(jian.Textamin) + "°)",
                   t(jian.Textfs), "N");
    }
    // The same rule as for [σp]: a disabled field is shown as σs/2.5, otherwise as a datum naming
    // the range in Label17.
    if (!jian.Textxyq->isEnabled() && !t(jian.Textxyq).isEmpty())
        b.quantity(QStringLiteral("许用切应力"), "[τ]", "σs/2.5", t(jian.Textqf) + " / 2.5",
                   t(jian.Textxyq), "MPa");
    else
        b.datum(QStringLiteral("许用切应力，在%1中选取").arg(jian.Label17->text()), "[τ]",
                jian.Textxyq, "MPa");
    if (!jian.Textxyj->isEnabled() && !t(jian.Textxyj).isEmpty())
        b.quantity(QStringLiteral("许用挤压应力"), "[σp]", "σs/1.25", t(jian.Textqf) + " / 1.25",
                   t(jian.Textxyj), "MPa");
    else
        b.datum(QStringLiteral("许用挤压应力，在%1中选取").arg(jian.Label18->text()), "[σp]",
                jian.Textxyj, "MPa");
    b.quantity(QStringLiteral("螺栓抗剪面直径的最小值"), "d", "√(4·Fs/(π·m·[τ]))",
               "√(4 × " + t(jian.Textfs) + " / (" + kPi + " × " + t(jian.Textm) + " × "
                       + t(jian.Textxyq) + "))",
               t(jian.Textd), "mm");
    b.datum(QStringLiteral("螺栓型号"), "",
            jian.Cmb3->currentIndex() >= 0 ? jian.Cmb3->currentText().trimmed() : QString());
    b.datum(QStringLiteral("螺栓光杆直径"), "ds", jian.Textzj, "mm");
    sizeCheck(b, "ds", jian.Textzj, t(jian.Textd));
    // The printed capacity comes from bearingCapacity, while pass or fail comes from
    // shear::bearsLoad, not from a comparison made here.
    if (!t(jian.Textzj).isEmpty() && !t(jian.Textfs).isEmpty()) {
        const double capacity
                = shear::bearingCapacity(v(jian.Textzj), v(jian.Texthmin), v(jian.Textxyj));
        b.check(QStringLiteral("螺栓的抗挤压能力"), "hmin·ds·[σp] ≥ Fs",
                t(jian.Texthmin) + " × " + t(jian.Textzj) + " × " + t(jian.Textxyj) + " = "
                        + numeric::write(capacity) + " ≥ " + t(jian.Textfs),
                shear::bearsLoad(v(jian.Textzj), v(jian.Texthmin), v(jian.Textxyj), v(jian.Textfs)),
                QStringLiteral("应选更大的型号"), jian.Label25->text());
    }
}

// Section 三 for the loose bolt: allowed stress, required diameter, and the chosen size checked
// against it.
void looseBolt(Builder &b, Formsong &song)
{
    b.section(QStringLiteral("三、松螺栓的设计"));
    b.datum(QStringLiteral("工作拉力"), "F", song.Textf, "N");
    b.datum(QStringLiteral("螺栓个数"), "Z", song.Textz);
    b.datum(QStringLiteral("产品等级"), "",
            song.Cmb2->currentIndex() >= 0 ? song.Cmb2->currentText() : QString());
    b.datum(QStringLiteral("性能等级"), "", song.Textdj);
    b.datum(QStringLiteral("屈服点"), "σs", song.Textqf, "MPa");
    b.datum(QStringLiteral("安全系数"), "S", song.Texts);
    b.quantity(QStringLiteral("螺栓的许用拉应力"), "[σ]", "σs/S",
               t(song.Textqf) + " / " + t(song.Texts), t(song.Textxyl), "MPa");
    b.quantity(QStringLiteral("螺栓直径的最小值"), "d", "√(4·F/(Z·π·[σ]))",
               "√(4 × " + t(song.Textf) + " / (" + t(song.Textz) + " × " + kPi + " × "
                       + t(song.Textxyl) + "))",
               t(song.Textd), "mm");
    b.datum(QStringLiteral("螺栓型号"), "",
            song.Cmb3->currentIndex() >= 0 ? song.Cmb3->currentText() : QString());
    b.datum(QStringLiteral("所选螺栓的小径"), "d1", song.Textxj1, "mm");
    sizeCheck(b, "d1", song.Textxj1, t(song.Textd));
}

} // namespace

// The group sections are always built from the start screen; the design sections follow in tight,
// reamed, loose order, each only if its screen is loaded.
Sheet build()
{
    Sheet sheet;
    Builder b;
    Formjin1 &jin1 = screens::formjin1();
    group(b, jin1);
    if (screens::isLoaded(screens::Id::Formjin2))
        tightBolt(b, sheet, jin1, screens::formjin2());
    if (screens::isLoaded(screens::Id::Formjian))
        reamedBolt(b, screens::formjian());
    if (screens::isLoaded(screens::Id::Formsong))
        looseBolt(b, screens::formsong());
    // Sections left without a line are left out.
    QList<Line> lines;
    // A heading is dropped when it is the last line or another heading follows it. For example,
    // [Section A, Section B, Datum] keeps B and drops A.
    for (qsizetype i = 0; i < b.lines.size(); ++i) {
        const bool emptySection = b.lines[i].kind == Line::Kind::Section
                && (i + 1 == b.lines.size() || b.lines[i + 1].kind == Line::Kind::Section);
        if (!emptySection)
            lines << b.lines[i];
    }
    sheet.document.title = QStringLiteral("螺栓联接设计计算书");
    // Year, month and day in Chinese form, with month and day written without leading zeros.
    sheet.document.date = QDate::currentDate().toString(QStringLiteral("yyyy年M月d日"));
    sheet.document.lines = lines;
    return sheet;
}

} // namespace sheet
