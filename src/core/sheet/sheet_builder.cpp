// SPDX-FileCopyrightText: 2026 The boltdesign developers
// SPDX-License-Identifier: MIT

#include "sheet_builder.h"

#include "common/calendar.h"
#include "design/design_solver.h"
#include "design/table_readings.h"
#include "tables/choices.h"
#include "text/distance_series.h"
#include "text/numeric_text.h"

#include <QDate>

#include <cmath>

namespace sheet {

namespace {

using Kind = Line::Kind;
using design::Check;
using design::Result;
using design::Status;

// π as the formulas take it, as the sheet prints it.
QString pi()
{
    // Printed only inside the substituted-numbers text of the formulas that use π. It takes no
    // part in any arithmetic here, so changing it changes what the sheet reads, not what it
    // computes.
    return QStringLiteral("3.1415926");
}

// A value the sheet derives, printed by the sheet's one rule for results, with the real minus
// sign; nothing beyond the double range.
QString shown(const std::optional<double> &value)
{
    // An empty optional yields an empty string. datum() and derived() drop a line whose value is
    // empty, so an uncomputed value leaves its step off the sheet instead of printing a blank.
    if (!value)
        return {};
    QString text = numeric::writeReadable(*value);
    // Only a leading hyphen is swapped for U+2212. For example, a value formatted as "-12.5"
    // prints as "−12.5"; hyphens anywhere else in the text are left alone.
    if (text.startsWith(u'-'))
        text.replace(0, 1, QChar(0x2212));
    return text;
}

// Float results, such as the joint-face pressure and the stress amplitudes, are widened to double
// so that they pass through the same formatting as every other derived value.
QString shownSingle(const std::optional<float> &value)
{
    return value ? shown(double(*value)) : QString();
}

// A result as the sheet prints it wherever it stands, so that a value used again further down
// reads as it was printed where it was found.
QString p(const design::Result &r)
{
    // Always the computed value, formatted by shown(). Whatever the user typed into the field is
    // ignored here; n() is the variant that honours a typed choice.
    return shown(r.value);
}

// A result as the next steps take it: the user's choice, else what the inputs give.
QString n(const Result &r)
{
    // When the user chose a value, their own text is substituted verbatim. For example, if F″ is
    // computed as 4200 but 5000 was typed and chosen, later formulas print 5000. Otherwise the
    // formatted computed value is used.
    return r.chosen ? r.shown : p(r);
}

// The relation with the sign that is true of its numbers: a failed "≥" is a "<".
QString relation(const QString &sign, bool holds)
{
    // A passed check keeps its sign. A failed "≥" prints "<" and a failed "≤" prints ">". Every
    // other sign falls through to "≤", so a failed "F″实 > 0" with −300 reads "−300 ≤ 0".
    if (holds)
        return sign;
    if (sign == u"≥")
        return QStringLiteral("<");
    if (sign == u"≤")
        return QStringLiteral(">");
    return QStringLiteral("≤");
}

// Fills only the seven text fields. status, category and verdict keep Line's defaults, and callers
// set them afterwards where a line needs them.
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

// What a result's inputs give, or why they give nothing.
QString computed(const Result &r)
{
    // Missing inputs take precedence over everything else: their names are joined with 、 after a
    // "missing" prefix. Only when nothing is missing does the result's text stand, or, if there is
    // no value, a note that the substituted numbers give no result.
    if (!r.missing.isEmpty())
        return QStringLiteral("未完成：缺少 ") + r.missing.join(QStringLiteral("、"));
    return r.value ? r.text : QStringLiteral("代入的数值算不出结果");
}

// A stale field's two values by the sheet's rounding, with the unit; where that rounding would
// make them read alike, as the screen writes them.
StaleField staleField(const QString &name, const Result &r, const QString &unit)
{
    // The unit is prefixed with a space, or is empty, so it can be appended directly after a
    // number.
    const QString u = unit.isEmpty() ? QString() : " " + unit;
    // With no computed value, the field's own text is shown on the left, with the unit only if it
    // parses as a number. The right side then gives the reason there is nothing computed.
    if (!r.value)
        return {name, numeric::isNumber(r.shown) ? r.shown.trimmed() + u : r.shown, computed(r)};
    // Field text that is not a number is shown raw and compared with the formatted computed value.
    if (!numeric::isNumber(r.shown))
        return {name, r.shown, p(r) + u};
    // Both sides are first put through shown(). If that rounding makes them read alike, the typed
    // text and the result's own text are used instead, so that the listed difference stays
    // visible.
    QString before = shown(numeric::read(r.shown)), after = p(r);
    if (before == after) {
        before = r.shown.trimmed();
        after = r.text;
    }
    return {name, before + u, after + u};
}

// The parts of a course's calculation sheet, in their order; the conclusion comes last.
enum class Part { Known, Analysis, Sizing, Checks };
// Must equal the number of Part values: parts[] and build's titles[] are both indexed by
// int(Part).
constexpr int kParts = 4;

// Collects the sheet's lines into four part lists, and into() chooses which one receives later
// appends, so the order of calls is the order on the sheet. Each check(), range() and reading()
// also adds a row to summary; unfinished checks are recorded by name, and stale fields are
// gathered for the document.
class Builder
{
public:
    // One list per Part, indexed by int(part); build() concatenates them in index order.
    QList<Line> parts[kParts];
    QList<Line> summary; // a row for every check, for the conclusion
    QList<StaleField> stale;
    // Entries of the form "name（why）", one for each check that ended in Unfinished.
    QStringList unfinished;
    // The part that receives appended lines; it starts at Known until into() changes it.
    Part part = Part::Known;

    void into(Part next) { part = next; }
    void append(const Line &l) { parts[int(part)].append(l); }
    void text(const QString &text) { append(line(Kind::Text, text)); }

    void datum(const QString &name, const QString &symbol, const QString &value,
               const QString &unit = {})
    {
        // A blank input produces no line at all, so data the user never entered stays off the
        // sheet.
        if (!value.isEmpty())
            append(line(Kind::Datum, name, symbol, {}, {}, value, unit));
    }

    // A step is on the sheet once the user has reached it: its field holds a value. Its
    // result is what the inputs give; a field that shows another value is listed as stale.
    void quantity(const QString &name, const QString &symbol, const QString &formula,
                  const QString &numbers, const Result &r, const QString &unit)
    {
        // A step the user has not reached yet is skipped entirely, and it is not listed as stale
        // either.
        if (!r.reached())
            return;
        // A stale field is recorded for the document, but its line is still printed with the
        // computed result.
        if (r.stale())
            stale.append(staleField(name + " " + symbol, r, unit));
        // The formatted value is shown only when nothing is missing and a value exists; otherwise
        // the line shows the reason text from computed().
        QString result = r.missing.isEmpty() && r.value ? p(r) : computed(r);
        // A chosen value that differs from the formula's text is printed first, with the formula's
        // value in parentheses when one exists. Without a computed value, it is merely marked as
        // chosen.
        if (r.chosen && r.shown != r.text)
            result = r.value ? QStringLiteral("%1（取用值；按公式为 %2）").arg(r.shown, p(r))
                             : QStringLiteral("%1（取用值）").arg(r.shown);
        // Numbers with a blank in them are no equation: only the formula stands then.
        const bool complete = r.missing.isEmpty() || r.chosen;
        // The unit is dropped together with the numbers, because in that case the result is a
        // reason text rather than a number.
        append(line(Kind::Quantity, name, symbol, formula, complete ? numbers : QString(), result,
                    complete ? unit : QString()));
    }

    // A quantity the screens compute without showing it.
    void derived(const QString &name, const QString &symbol, const QString &formula,
                 const QString &numbers, const QString &result, const QString &unit)
    {
        // An empty result, such as shown() of an absent optional, omits the line. Callers rely on
        // this to leave out intermediate steps that were not computed.
        if (!result.isEmpty())
            append(line(Kind::Quantity, name, symbol, formula, numbers, result, unit));
    }

    // A value the user chose from the range the screen showed, flagged when outside it.
    void choice(const QString &name, const QString &symbol, const Result &r, int upperDecimals = 0)
    {
        // Not reached means no line. The MPa unit is fixed here because both callers pass
        // allowable stresses.
        if (!r.reached())
            return;
        // The unit stands with the value, before the range it was chosen from.
        QString value = r.shown + " MPa";
        // The upper bound uses upperDecimals fixed decimals when one is given (the reamed [τ]
        // passes 3); the lower bound is always written plainly.
        if (r.range) {
            const QString upper = upperDecimals
                    ? numeric::writeFormatted(r.range->upper, upperDecimals)
                    : numeric::write(r.range->upper);
            value += QStringLiteral("（在 %1～%2 中选取）")
                             .arg(numeric::write(r.range->lower), upper);
            // Going outside the range only adds a remark to the datum. The pass or fail comes from
            // the range checks passed to ranges().
            if (r.outsideRange())
                value += QStringLiteral("，超出了所给的范围");
        }
        append(line(Kind::Datum, name, symbol, {}, {}, value));
    }

    // Every check of the road is on the sheet: decided with its relation in numbers, or
    // unfinished with what it still lacks.
    void check(const QString &name, const QString &left, const QString &sign, const QString &right,
               const Check &c, const QString &leftNumber, const QString &rightNumber,
               const QString &failing, Line::Category category = Line::Category::Check)
    {
        // The check line and its summary row share the name and the formula "left sign right"; the
        // numbers and verdict are filled in by status below.
        Line l = line(Kind::Check, name, {}, left + " " + sign + " " + right);
        l.category = category;
        Line row = line(Kind::Summary, name, {}, l.formula);
        row.category = category;
        // A decided check is taken to carry both c.left and c.right, which are dereferenced for
        // the utilisation. The relation printed is the one true of the numbers, not the required
        // sign.
        switch (c.status) {
        case Status::Passed:
        case Status::Failed: {
            const bool holds = c.status == Status::Passed;
            l.numbers = leftNumber + " " + relation(sign, holds) + " " + rightNumber;
            l.status = holds ? Line::Status::Passed : Line::Status::Failed;
            l.verdict = holds ? QStringLiteral("满足") : QStringLiteral("不满足：") + failing;
            row.numbers = l.numbers;
            row.result = utilisation(sign, *c.left, *c.right);
            row.verdict = holds ? QStringLiteral("满足") : QStringLiteral("不满足");
            break;
        }
        case Status::Unfinished: {
            // The check's own reason comes first. Otherwise, with nothing missing, the numbers
            // gave no result; with inputs missing, those names are listed after "missing".
            const QString why = !c.why.isEmpty() ? c.why
                    : c.missing.isEmpty()
                    ? QStringLiteral("代入的数值算不出结果")
                    : QStringLiteral("缺少 ") + c.missing.join(QStringLiteral("、"));
            l.status = Line::Status::Unfinished;
            l.verdict = QStringLiteral("未完成：") + why;
            row.verdict = QStringLiteral("未完成");
            // Each unfinished check is also kept for Sheet::unfinished, with its reason in
            // full-width parentheses.
            unfinished << name + "（" + why + "）";
            break;
        }
        }
        // The row takes its status only after the switch, so the conclusion counts it exactly as
        // the check line shows.
        row.status = l.status;
        append(l);
        summary.append(row);
    }

    // A value the user chose from the ranges the course gives: within one of them, or not, with
    // the relation that is true of its number.
    void range(const design::RangeCheck &c)
    {
        // A span whose lower and upper texts are equal is a single allowed value and prints "x =
        // value"; any other span prints "lower ≤ x ≤ upper" using the span's text bounds.
        const auto form = [&](const design::RangeCheck::Span &span, const QString &x) {
            return span.lower == span.upper ? x + " = " + span.lower
                                            : span.lower + " ≤ " + x + " ≤ " + span.upper;
        };
        QStringList formulas;
        for (const design::RangeCheck::Span &span : c.spans)
            formulas << form(span, c.symbol);
        const bool holds = c.status == Status::Passed;
        // The value's text is parsed once and compared against the spans' numeric ranges, while
        // the printing uses their texts.
        const double x = numeric::read(c.value);
        QString numbers;
        if (holds) {
            // A passed value is printed inside the span containing it; if several spans contain
            // it, the last one wins.
            for (const design::RangeCheck::Span &span : c.spans) {
                if (calc::within(x, span.range))
                    numbers = form(span, c.value);
            }
        } else if (c.spans.size() == 1 && c.spans[0].lower == c.spans[0].upper) {
            numbers = c.symbol + " = " + c.value;
        } else if (x < c.spans.first().range.lower) {
            numbers = c.value + " < " + c.spans.first().lower;
        } else if (x > c.spans.last().range.upper) {
            numbers = c.value + " > " + c.spans.last().upper;
        } else {
            for (qsizetype i = 1; i < c.spans.size(); ++i) {
                if (x > c.spans[i - 1].range.upper && x < c.spans[i].range.lower)
                    numbers = c.spans[i - 1].upper + " < " + c.value + " < " + c.spans[i].lower;
            }
        }
        // The advice reads "take X" for a single value and "choose within X" for ranges, with any
        // note appended in parentheses.
        const bool single = c.spans.size() == 1 && c.spans[0].lower == c.spans[0].upper;
        QString advice = single ? QStringLiteral("应取 %1").arg(c.rangeText())
                                : QStringLiteral("应在%1中选取").arg(c.rangeText());
        if (!c.note.isEmpty())
            advice += QStringLiteral("（%1）").arg(c.note);
        Line l = line(Kind::Check, c.name + c.symbol + QStringLiteral("的取值"), {},
                      formulas.join(QStringLiteral(" 或 ")), numbers);
        l.category = Line::Category::Range;
        l.status = holds ? Line::Status::Passed : Line::Status::Failed;
        l.verdict = holds ? QStringLiteral("满足") : QStringLiteral("不满足：") + advice;
        // The summary row copies the check line but shows "—" as its result, because a range has
        // no utilisation.
        Line row = l;
        row.kind = Kind::Summary;
        row.result = QStringLiteral("—");
        row.verdict = holds ? QStringLiteral("满足") : QStringLiteral("不满足");
        append(l);
        summary.append(row);
    }

    void ranges(const QList<design::RangeCheck> &checks)
    {
        for (const design::RangeCheck &c : checks)
            range(c);
    }

    // A check that stands only where its case arises.
    void check(const QString &name, const QString &left, const QString &sign, const QString &right,
               const std::optional<Check> &c, const QString &leftNumber, const QString &rightNumber,
               const QString &failing, Line::Category category = Line::Category::Check)
    {
        // An absent check adds neither a line nor a summary row, so a case that does not arise
        // never counts in the conclusion.
        if (c)
            check(name, left, sign, right, *c, leftNumber, rightNumber, failing, category);
    }

    // The distances confirmed against the bolt count, where their numbers differ.
    void count(const std::optional<Check> &c, const QString &symbol)
    {
        // Passed with empty number texts and in category Count. Its summary percentage is always
        // "—", since utilisation() handles only ≤ and ≥.
        check(QStringLiteral("已确认的距离%1与螺栓个数Z相符").arg(symbol),
              QStringLiteral("%1的个数").arg(symbol), "=", "Z", c, {}, {}, {},
              Line::Category::Count);
    }

    // A value read off a table, compared with the table: in the checks and the conclusion, a
    // value the table does not give is 与表不符.
    void reading(const design::Reading &r)
    {
        // The formula shows the value as read, and the numbers show the table's entry, or say that
        // the table has no such entry when nothing is expected. The pass or fail is taken directly
        // from agrees.
        const QString unit = r.unit.isEmpty() ? QString() : " " + r.unit;
        Line l = line(
                Kind::Check, QStringLiteral("%1%2与%3相符").arg(r.name, r.symbol, r.table), {},
                r.symbol + " = " + r.read + unit,
                r.expected.isEmpty()
                        ? QStringLiteral("%1中没有%2").arg(r.table, r.entry)
                        : QStringLiteral("%1（%2）：%3%4").arg(r.table, r.entry, r.expected, unit));
        l.status = r.agrees ? Line::Status::Passed : Line::Status::Failed;
        l.category = Line::Category::Reading;
        l.verdict = r.agrees ? QStringLiteral("与表相符")
                             : QStringLiteral("与表不符：应按%1重新查取%2").arg(r.table, r.symbol);
        Line row = l;
        row.kind = Kind::Summary;
        row.result = QStringLiteral("—");
        row.verdict = r.agrees ? QStringLiteral("与表相符") : QStringLiteral("与表不符");
        append(l);
        summary.append(row);
    }

    // How much of a limit a check uses: the value over its limit, or the size required over
    // the size chosen; nothing for a sign condition (> 0).
    static QString utilisation(const QString &sign, double left, double right)
    {
        // For ≤ the ratio is value over limit, e.g. σca 120 against [σ] 160 gives 75.0 %. For ≥ it
        // is required over chosen, e.g. a computed d1 of 10.1 against a selected 13.835 gives 73.0
        // %. Zero divisors, other signs and non-finite ratios all give "—".
        double used = 0;
        if (sign == u"≤" && right != 0)
            used = left / right;
        else if (sign == u"≥" && left != 0)
            used = right / left;
        else
            return QStringLiteral("—");
        return std::isfinite(used) ? numeric::writeFixed(used * 100, 1) + " %"
                                   : QStringLiteral("—");
    }

    // The distances one by one and their sum, as the formulas take it. A long series is listed
    // by its first distances and its count: the sum is what the formulas use.
    void distances(const design::Distances &series, const QString &letter, const QString &what,
                   bool squares)
    {
        // Up to eight distances are listed in full; a longer series lists only the first five. For
        // example, with 10 bolts, five data lines appear, then a note, and the terms end in
        // "…（共10项）". The sum always comes from series.sum, not from the listed terms.
        constexpr std::size_t kListed = 8;
        const std::size_t count = series.distances.size();
        const std::size_t listed = count > kListed ? 5 : count;
        QStringList terms;
        for (std::size_t i = 0; i < listed; ++i) {
            const QString value = numeric::write(series.distances[i]);
            datum(QStringLiteral("螺栓%1%2").arg(i + 1).arg(what), letter + QString::number(i + 1),
                  value, "mm");
            terms << (squares ? value + "²" : value);
        }
        // An empty series prints nothing, not even a sum line.
        if (terms.isEmpty())
            return;
        if (listed < count) {
            text(QStringLiteral("共%1个螺栓，以上只列出前%2个距离。").arg(count).arg(listed));
            terms << QStringLiteral("…（共%1项）").arg(count);
        }
        const QString sum = squares ? "Σ" + letter + "i²" : "Σ" + letter + "i";
        derived(squares ? QStringLiteral("距离的平方和") : QStringLiteral("距离之和"), sum,
                squares ? letter + "1² + " + letter + "2² + …" : letter + "1 + " + letter + "2 + …",
                terms.join(" + "), numeric::writeReadable(double(series.sum)),
                squares ? "mm²" : "mm");
    }
};

// Both names are joined with 、 when both materials apply. With neither, the result is empty and
// datum() leaves the line out.
QString materials(bool castIron, bool steel)
{
    QStringList chosen;
    if (castIron)
        chosen << tables::castIron();
    if (steel)
        chosen << tables::steel();
    return chosen.join("、");
}

// Fills the known data, the force analysis of the group, and its checks; it also sets
// sheet.diagram once Fo can be drawn. Every substituted number is either the field's raw text or a
// result printed by p(), so it reads as it did in the earlier step.
void group(Builder &b, Sheet &sheet, const design::GroupRecord &g, const design::GroupSolution &s)
{
    b.into(Part::Known);
    b.text(QStringLiteral(
            "设计任务：螺栓组联接承受外载荷，按已知数据分析螺栓组的受力，设计其中受载最大的紧螺栓，"
            "确定螺栓的尺寸并校核。"));
    b.datum(QStringLiteral("可靠性系数"), "K", g.k);
    b.datum(QStringLiteral("结合面数"), "m", g.faces);
    b.datum(QStringLiteral("结合面摩擦系数"), "μs", g.friction);
    b.datum(QStringLiteral("螺栓个数"), "Z", g.boltCount);
    b.datum(QStringLiteral("联接件材料"), "", materials(g.castIron, g.steel));
    b.datum(QStringLiteral("载荷性质"), "", g.variableLoad ? QStringLiteral("变载荷") : QString());
    // FΣ: the load on the whole group, apart from F, the working load of one bolt.
    b.datum(QStringLiteral("外载荷"), "FΣ", g.externalLoad, "N");
    b.datum(QStringLiteral("外载荷的横向分力"), "Fv", g.lateralForce, "N");
    b.datum(QStringLiteral("螺栓组形心到横向载荷作用线的距离"), "Lt", g.lateralDistance, "mm");
    b.datum(QStringLiteral("Fv与T引起的摩擦力之间的最小夹角"), "αmin", g.alphaMin, "°");
    // The gasket index is bounds-checked against the table; a negative or out-of-range index
    // prints no gasket line.
    if (g.gasket >= 0 && g.gasket < int(tables::gaskets().size()))
        b.datum(QStringLiteral("垫片材料"), "", tables::gaskets()[g.gasket].name);
    b.datum(QStringLiteral("相对刚度系数"), "Kc", g.stiffness);
    b.datum(QStringLiteral("外载荷的轴向分力"), "Fh", g.axialForce, "N");
    b.datum(QStringLiteral("距翻转轴最远的螺栓到翻转轴的距离"), "Lmax", g.lmax, "mm");
    b.datum(QStringLiteral("横向力Fv对翻转轴的力臂"), "Lfv", g.lfv, "mm");
    b.datum(QStringLiteral("轴向力Fh对翻转轴的力臂"), "Lfh", g.lfh, "mm");
    // ri are listed plainly with sum Σri for b = T/Σri, while Li are listed as squares for ΣLi² in
    // the working-load formula.
    b.distances(g.ri, "r", QStringLiteral("到螺栓组中心的距离"), false);
    b.distances(g.li, "L", QStringLiteral("到翻转轴的距离"), true);

    b.into(Part::Analysis);
    b.quantity(QStringLiteral("横向力平移到形心后形成的旋转力矩"), "T", "Fv·Lt",
               g.lateralForce + " × " + g.lateralDistance, s.torque, "N·mm");
    const Result &residual = s.residual();
    // The exact way prints the shares a and b and their resultant R before F″; the rough way
    // prints the table's k instead. With neither way, no F″ step appears, though the steps that
    // use F″ still follow.
    if (s.way == group::ResidualWay::Exact) {
        b.text(QStringLiteral("残余预紧力F″按精确方法计算："));
        const QString as = shown(s.directShare), bs = shown(s.torqueShare);
        b.derived(QStringLiteral("横向力在每个螺栓上的分力"), "a", "Fv/Z",
                  g.lateralForce + " / " + g.boltCount, as, "N");
        b.derived(QStringLiteral("旋转力矩在最远螺栓上的分力"), "b", "T/Σri",
                  p(s.torque) + " / " + numeric::writeReadable(double(g.ri.sum)), bs, "N");
        b.derived(QStringLiteral("最大受载螺栓所受的合力"), "R", "√(b² + a² + 2·b·a·cos αmin)",
                  "√(" + bs + "² + " + as + "² + 2 × " + bs + " × " + as + " × cos " + g.alphaMin
                          + "°)",
                  shown(s.resultant), "N");
        b.quantity(QStringLiteral("残余预紧力"), "F″", "K·R/(m·μs)",
                   g.k + " × " + shown(s.resultant) + " / (" + g.faces + " × " + g.friction + ")",
                   residual, "N");
    } else if (s.way == group::ResidualWay::Rough) {
        // The working-condition index is bounds-checked; k is printed as one value when its bounds
        // are equal, otherwise as a range to choose from.
        if (g.roughCase >= 0 && g.roughCase < int(tables::workingConditions().size())) {
            const tables::WorkingCondition &condition = tables::workingConditions()[g.roughCase];
            const calc::Range k = condition.factor;
            b.text(QStringLiteral("残余预紧力F″按粗略方法计算：工况为%1，F″ = k·FΣ，%2。")
                           .arg(condition.described,
                                k.lower == k.upper
                                        ? QStringLiteral("k取%1").arg(numeric::write(k.lower))
                                        : QStringLiteral("k在%1～%2中选取")
                                                  .arg(numeric::write(k.lower),
                                                       numeric::write(k.upper))));
        }
        b.quantity(QStringLiteral("残余预紧力"), "F″", "k·FΣ",
                   g.roughFactor + " × " + g.externalLoad, residual, "N");
    }
    // The "increased" wording is used only when the typed F″ parses above the computed value. For
    // example, computed 4200 and typed 5000 gives the increased wording; typed 4200, or no
    // computed value, gives the plain one.
    if (residual.chosen) {
        // The user typed it when the separating edge opened: called increased only where it is.
        const bool raised = residual.value && numeric::read(residual.shown) > *residual.value;
        b.text(raised ? QStringLiteral("结合面受拉边会开缝，F″按设计者增大后的取用值 %1 N 计算。")
                                .arg(residual.shown)
                      : QStringLiteral("结合面受拉边会开缝，F″按设计者取用值 %1 N 计算。")
                                .arg(residual.shown));
    }
    // n() substitutes the user's chosen F″ when there is one, so F′ follows the value actually
    // used.
    b.quantity(QStringLiteral("预紧力"), "F′", "F″ + (1 − Kc)·Fh/Z",
               n(residual) + " + (1 − " + g.stiffness + ") × " + g.axialForce + " / " + g.boltCount,
               s.preload, "N");
    b.datum(QStringLiteral("取用的预紧力"), "F′取", g.preloadTaken, "N");
    b.quantity(QStringLiteral("横向力Fv对翻转轴形成的倾翻力矩"), "Mv", "Fv·Lfv",
               g.lateralForce + " × " + g.lfv, s.mv, "N·mm");
    b.quantity(QStringLiteral("轴向力Fh对翻转轴形成的倾翻力矩"), "Mh", "Fh·Lfh",
               g.axialForce + " × " + g.lfh, s.mh, "N·mm");
    if (g.sense != design::GroupRecord::Sense::None) {
        const bool same = g.sense == design::GroupRecord::Sense::Same;
        b.text(same ? QStringLiteral("Mv与Mh旋向相同。") : QStringLiteral("Mv与Mh旋向不同。"));
        b.quantity(QStringLiteral("横向力和轴向力形成的合力矩"), "M",
                   same ? "Mv + Mh" : "|Mv − Mh|",
                   same ? p(s.mv) + " + " + p(s.mh) : "|" + p(s.mv) + " − " + p(s.mh) + "|",
                   s.moment, "N·mm");
    }
    b.quantity(QStringLiteral("最大受载螺栓的工作载荷"), "F", "Fh/Z + Lmax·M/ΣLi²",
               g.axialForce + " / " + g.boltCount + " + " + g.lmax + " × " + p(s.moment) + " / "
                       + numeric::writeReadable(double(g.li.sum)),
               s.workingLoad, "N");
    // Fo is built from the taken preload F′取, not from the computed F′ above.
    b.quantity(QStringLiteral("螺栓的总拉力"), "Fo", "F′取 + Kc·F",
               g.preloadTaken + " + " + g.stiffness + " × " + p(s.workingLoad), s.totalTension,
               "N");
    // The joint diagram right after the step that finds Fo, with the values as printed.
    if (s.totalTension.reached() && !g.preloadTaken.isEmpty() && !g.stiffness.isEmpty()
        && s.workingLoad.value && s.totalTension.value && s.residualUnderLoad) {
        sheet.diagram = DiagramValues {numeric::read(g.preloadTaken), numeric::read(g.stiffness),
                                       *s.workingLoad.value};
        // The diagram line carries only its title; the numbers it is drawn from live in
        // sheet.diagram.
        b.append(line(Kind::Diagram, diagramTitle()));
        // Its legend, in the sheet's text: the values as the steps above print them.
        b.text(QStringLiteral("图中：F′取 = %1 N（预紧力），F = %2 N（工作载荷），Kc = %3；")
                       .arg(g.preloadTaken, p(s.workingLoad), g.stiffness));
        b.text(QStringLiteral("Fo = F′取 + Kc·F = %1 N（螺栓的总拉力）；F″实 = F′取 − (1 − Kc)·F = "
                              "%2 N（受载后的残余预紧力）；")
                       .arg(p(s.totalTension), shown(s.residualUnderLoad)));
        b.text(QStringLiteral("λb、λm为预紧时螺栓的伸长与被联接件的压缩，Δλ为受载后螺栓的再伸长；"
                              "Kc = Cb/(Cb + Cm)，Cb、Cm为螺栓与被联接件的刚度。"));
    }

    // Within the checks, the order is bolt-count agreement, then ranges, then the taken F″ and F′,
    // then the loaded residual, after any table readings that build() put first.
    b.into(Part::Checks);
    b.count(s.riCount, "ri");
    b.count(s.liCount, "Li");
    b.ranges(s.ranges);
    // The left number is the user's typed F″, the right the formula's value, so a chosen F″ below
    // the requirement fails here.
    b.check(QStringLiteral("取用的残余预紧力不小于按公式算得的残余预紧力"), "F″取", "≥", "F″",
            s.residualTaken, residual.shown, p(residual),
            QStringLiteral("F″取小于结合面不滑移所需的残余预紧力，应增大F″取"),
            Line::Category::Taken);
    b.check(QStringLiteral("取用的预紧力不小于所需的预紧力"), "F′取", "≥", "F′", s.preloadTaken,
            g.preloadTaken, p(s.preload),
            QStringLiteral("预紧力不足，结合面的摩擦力承受不了横向载荷，应增大F′取"),
            Line::Category::Taken);
    // When staysTight is unfinished, the result is passed as empty and the line is dropped,
    // leaving only the unfinished check below.
    b.derived(QStringLiteral("最大受载螺栓受载后的残余预紧力"), "F″实", "F′取 − (1 − Kc)·F",
              g.preloadTaken + " − (1 − " + g.stiffness + ") × " + p(s.workingLoad),
              s.staysTight.status == Status::Unfinished ? QString() : shown(s.residualUnderLoad),
              "N");
    b.check(QStringLiteral("受载后螺栓处仍保持预紧"), "F″实", ">", "0", s.staysTight,
            shown(s.residualUnderLoad), "0", QStringLiteral("工作载荷下结合面会松开，应增大F′取"));
}

// Sizes the tight bolt from the group's Fo and checks strength, preload limit, joint face and
// fatigue. It prints Fo, M and F through p() of the group results, so they match the analysis
// part.
void tightBolt(Builder &b, const design::GroupRecord &g, const design::GroupSolution &gs,
               const design::TightRecord &t, const design::TightSolution &s)
{
    b.into(Part::Sizing);
    b.datum(QStringLiteral("产品等级"), "", t.grade);
    // Each value read off a reference table names the table, as the screen does.
    b.datum(QStringLiteral("性能等级（由表一查得）"), "", t.propertyClass);
    b.datum(QStringLiteral("屈服点（由表一查得）"), "σs", t.yieldPoint, "MPa");
    b.datum(QStringLiteral("抗拉强度（由表一查得）"), "σb", t.tensileStrength, "MPa");
    b.datum(QStringLiteral("初估螺栓公称直径"), "d", t.nominalEstimate, "mm");
    b.datum(QStringLiteral("安全系数（由表二查得）"), "S", t.safety);
    b.quantity(QStringLiteral("静强度计算的许用应力"), "[σ]", "σs/S",
               t.yieldPoint + " / " + t.safety, s.allowable, "MPa");
    b.quantity(QStringLiteral("螺栓小径的最小值"), "d1", "√(5.2·Fo/(π·[σ]))",
               "√(5.2 × " + p(gs.totalTension) + " / (" + pi() + " × " + p(s.allowable) + "))",
               s.minimumMinor, "mm");
    b.datum(QStringLiteral("螺栓型号（由表四确定）"), "", t.size);
    b.datum(QStringLiteral("所选螺栓的小径（由表四查得）"), "d1", t.minorDiameter, "mm");
    // The tightening torque appears only when both the nominal diameter and the torque were
    // computed.
    if (s.nominalDiameter && s.tighteningTorque) {
        // Tt: the tightening torque, apart from T, the torque of Fv about the centroid.
        b.derived(QStringLiteral("拧紧力矩"), "Tt", "0.2·F′取·d",
                  "0.2 × " + g.preloadTaken + " × " + numeric::write(*s.nominalDiameter),
                  shown(s.tighteningTorque), "N·mm");
        b.text(QStringLiteral("其中0.2是钢制螺纹不加润滑时常用的拧紧力矩系数，d为螺栓公称直径。"));
    }

    b.into(Part::Checks);
    // The left number is the typed minor diameter of the chosen size; the right is the computed
    // minimum d1.
    b.check(QStringLiteral("所选螺栓的尺寸"), "d1(所选)", "≥", "d1(计算)", s.size, t.minorDiameter,
            p(s.minimumMinor), QStringLiteral("所选螺栓太小，应选更大的型号"));
    b.derived(QStringLiteral("所选螺栓的计算应力"), "σca", "1.3·Fo/(π·d1²/4)",
              "1.3 × " + p(gs.totalTension) + " / (" + pi() + " × " + t.minorDiameter + "² / 4)",
              shown(s.tensileStress), "MPa");
    b.check(QStringLiteral("所选螺栓的拉伸强度"), "σca", "≤", "[σ]", s.tension,
            shown(s.tensileStress), p(s.allowable),
            QStringLiteral("螺栓的拉伸强度不够，应选更大的型号"));
    // The factor is printed from the solution, while the sentence below names the customary band
    // by s.alloySteel.
    const QString factor = numeric::write(s.preloadLimitFactor);
    b.derived(QStringLiteral("预紧力的上限"), "F′max", factor + "·σs·π·d1²/4",
              factor + " × " + t.yieldPoint + " × " + pi() + " × " + t.minorDiameter + "² / 4",
              shown(s.preloadLimit), "N");
    b.check(QStringLiteral("预紧力不超过上限"), "F′取", "≤", "F′max", s.preload, g.preloadTaken,
            shown(s.preloadLimit),
            QStringLiteral("预紧力过大，螺栓拧紧时可能屈服，应减小F′取或选更大的型号"));
    b.text(s.alloySteel ? QStringLiteral(
                                  "%1级螺栓为合金钢，预紧力一般取其屈服载荷σs·π·d1²/4的0.5～0.6倍，"
                                  "这里按0.6校核。")
                                  .arg(t.propertyClass.trimmed())
                        : QStringLiteral("碳素钢螺栓（性能等级不高于9.8级）的预紧力一般取其屈服载荷"
                                         "σs·π·d1²/4的0.6～0.7倍，这里按0.7校核。"));

    // The joint face.
    if (t.face == design::TightRecord::Face::Rectangle) {
        b.datum(QStringLiteral("矩形结合面的长"), "L", t.length, "mm");
        b.datum(QStringLiteral("矩形结合面的宽"), "B", t.width, "mm");
        b.quantity(QStringLiteral("结合面的抗弯截面模量"), "W", "B·L²/6",
                   t.width + " × " + t.length + "² / 6", s.modulus, "mm³");
        b.quantity(QStringLiteral("结合面面积"), "A", "L·B", t.length + " × " + t.width, s.area,
                   "mm²");
    } else if (t.face == design::TightRecord::Face::Circle) {
        b.datum(QStringLiteral("圆形结合面的直径"), "D", t.diameter, "mm");
        b.quantity(QStringLiteral("结合面的抗弯截面模量"), "W", "π·D³/32",
                   pi() + " × " + t.diameter + "³ / 32", s.modulus, "mm³");
        b.quantity(QStringLiteral("结合面面积"), "A", "π·D²/4", pi() + " × " + t.diameter + "² / 4",
                   s.area, "mm²");
    }
    // A chosen [σp] is shown with its range and the related range checks, which land in the Checks
    // part and the summary. Otherwise [σp] is the σs/1.25 step.
    if (s.allowableBearing.chosen) {
        b.choice(QStringLiteral("许用挤压应力"), "[σp]", s.allowableBearing);
        b.ranges(s.ranges);
        // Cast iron names σb as the basis; any other material names σs.
        b.text(QStringLiteral("[σp]按螺栓材料的%"
                              "1确定；结合面材料（底座）较弱时，应按其自身的许用挤压应力校核。")
                       .arg(g.castIron ? QStringLiteral("抗拉强度σb")
                                       : QStringLiteral("屈服点σs")));
    } else {
        b.quantity(QStringLiteral("许用挤压应力"), "[σp]", "σs/1.25", t.yieldPoint + " / 1.25",
                   s.allowableBearing, "MPa");
        b.text(QStringLiteral("[σp]"
                              "按螺栓材料的屈服点σs确定；结合面材料（底座）较弱时，应按其自身的许用"
                              "挤压应力校核。"));
    }

    // p is formatted once and reused in the numbers of p, σp,max and σp,min, so all three print it
    // alike.
    const QString ps = shownSingle(s.pressure);
    // n() puts a chosen F″ into the pressure, matching the value carried through the analysis.
    b.derived(QStringLiteral("残余预紧力在结合面上产生的挤压应力"), "p", "Z·F″/A",
              g.boltCount + " × " + n(gs.residual()) + " / " + p(s.area), ps, "MPa");
    if (s.pressure)
        b.text(QStringLiteral(
                "结合面的挤压应力按全部螺栓的残余预紧力F″计算（单精度）；按预紧力F′取计算时，"
                "受压边的应力更大，受拉边更不易开缝。"));
    b.derived(QStringLiteral("结合面受压边的最大挤压应力"), "σp,max", "M/W + p",
              p(gs.moment) + " / " + p(s.modulus) + " + " + ps, shown(s.maximumStress), "MPa");
    b.check(QStringLiteral("结合面受压边不被压坏"), "σp,max", "≤", "[σp]", s.compressedEdge,
            shown(s.maximumStress), n(s.allowableBearing),
            QStringLiteral("底座受压边会被压坏，应加大结合面"));
    b.derived(QStringLiteral("结合面受拉边的最小挤压应力"), "σp,min", "p − M/W",
              ps + " − " + p(gs.moment) + " / " + p(s.modulus), shown(s.minimumStress), "MPa");
    b.check(QStringLiteral("结合面受拉边不开缝"), "σp,min", ">", "0", s.separatingEdge,
            shown(s.minimumStress), "0", QStringLiteral("底座受拉边会开缝，应增大残余预紧力F″"));

    // Fatigue, under variable load.
    if (s.fatigue) {
        b.datum(QStringLiteral("螺栓尺寸系数（由表三查得）"), "εσ", t.sizeFactor);
        b.datum(QStringLiteral("螺纹疲劳缺口系数（由表三查得）"), "Kσ", t.notchFactor);
        b.datum(QStringLiteral("应力幅安全系数（由表二查得）"), "Sa", t.amplitudeSafety);
        b.derived(QStringLiteral("螺栓的应力幅"), "σa", "2·Kc·F/(π·d1²)",
                  "2 × " + g.stiffness + " × " + p(gs.workingLoad) + " / (" + pi() + " × "
                          + t.minorDiameter + "²)",
                  shownSingle(s.amplitude), "MPa");
        b.derived(QStringLiteral("许用应力幅"), "[σa]", "εσ·0.32·σb/(Sa·Kσ)",
                  t.sizeFactor + " × 0.32 × " + t.tensileStrength + " / (" + t.amplitudeSafety
                          + " × " + t.notchFactor + ")",
                  shownSingle(s.allowableAmplitude), "MPa");
        b.check(QStringLiteral("疲劳强度"), "σa", "≤", "[σa]", *s.fatigue, shownSingle(s.amplitude),
                shownSingle(s.allowableAmplitude), QStringLiteral("疲劳强度不够，应选更大的型号"));
    } else {
        b.text(QStringLiteral("载荷不变化，不需校核疲劳强度。"));
    }
}

// Builds the known data, sizing and checks for reamed-hole bolts; no analysis part is filled, so
// build() numbers the parts without it. ri are listed as squares because the shear share uses
// Σri².
void reamedBolt(Builder &b, const design::ReamedRecord &r, const design::ReamedSolution &s)
{
    b.into(Part::Known);
    b.text(QStringLiteral("设计任务：螺栓组承受横向载荷，用铰制孔螺栓联接，按已知数据确定螺栓的尺寸"
                          "并校核其抗剪和抗挤压能力。"));
    b.datum(QStringLiteral("横向载荷"), "F", r.force, "N");
    b.datum(QStringLiteral("螺栓个数"), "Z", r.boltCount);
    b.datum(QStringLiteral("螺栓受剪面数"), "m", r.faces);
    b.datum(QStringLiteral("载荷性质"), "", r.variableLoad ? QStringLiteral("变载荷") : QString());
    b.datum(QStringLiteral("联接件材料"), "", materials(r.castIron, r.steel));
    b.distances(r.ri, "r", QStringLiteral("到螺栓组中心的距离"), true);
    b.datum(QStringLiteral("最远螺栓到螺栓组中心的距离"), "rmax", r.rmax, "mm");
    b.datum(QStringLiteral("螺栓组形心到横向载荷作用线的距离"), "L", r.distance, "mm");
    b.datum(QStringLiteral("F与T引起的剪力之间的最小夹角"), "αmin", r.alphaMin, "°");
    b.datum(QStringLiteral("受挤压的最小高度"), "hmin", r.minimumHeight, "mm");
    using Height = design::ReamedRecord::HeightMaterial;
    // A height material that is neither cast iron nor steel maps to an empty string, and the line
    // is skipped.
    b.datum(QStringLiteral("hmin对应的材料"), "",
            r.heightMaterial == Height::CastIron        ? tables::castIron()
                    : r.heightMaterial == Height::Steel ? tables::steel()
                                                        : QString());

    b.into(Part::Sizing);
    b.datum(QStringLiteral("产品等级"), "", r.grade);
    b.datum(QStringLiteral("性能等级"), "", r.propertyClass);
    b.datum(QStringLiteral("屈服点"), "σs", r.yieldPoint, "MPa");
    b.datum(QStringLiteral("抗拉强度"), "σb", r.tensileStrength, "MPa");

    // The share steps Fs1 and Fs2 appear only once Fs is reached, and they feed its printed
    // numbers.
    if (s.workingLoad.reached()) {
        const QString fs1 = shown(s.directShare), fs2 = shown(s.torqueShare);
        b.derived(QStringLiteral("横向载荷在每个螺栓上的分力"), "Fs1", "F/Z",
                  r.force + " / " + r.boltCount, fs1, "N");
        b.derived(QStringLiteral("旋转力矩在最远螺栓上的分力"), "Fs2", "L·F·rmax/Σri²",
                  r.distance + " × " + r.force + " × " + r.rmax + " / "
                          + numeric::writeReadable(double(r.ri.sum)),
                  fs2, "N");
        b.quantity(QStringLiteral("最大受载螺栓的工作载荷"), "Fs",
                   "√(Fs1² + Fs2² + 2·Fs1·Fs2·cos αmin)",
                   "√(" + fs1 + "² + " + fs2 + "² + 2 × " + fs1 + " × " + fs2 + " × cos "
                           + r.alphaMin + "°)",
                   s.workingLoad, "N");
    }
    // A chosen [τ] prints its range bound to three decimals; otherwise [τ] is the σs/2.5 step.
    if (s.allowableShear.chosen)
        b.choice(QStringLiteral("许用切应力"), "[τ]", s.allowableShear, 3);
    else
        b.quantity(QStringLiteral("许用切应力"), "[τ]", "σs/2.5", r.yieldPoint + " / 2.5",
                   s.allowableShear, "MPa");
    if (s.allowableBearing.chosen)
        b.choice(QStringLiteral("许用挤压应力"), "[σp]", s.allowableBearing);
    else
        b.quantity(QStringLiteral("许用挤压应力"), "[σp]", "σs/1.25", r.yieldPoint + " / 1.25",
                   s.allowableBearing, "MPa");
    // n() substitutes a chosen Fs or [τ], so d follows the values actually used.
    b.quantity(QStringLiteral("螺栓抗剪面直径的最小值"), "d", "√(4·Fs/(π·m·[τ]))",
               "√(4 × " + n(s.workingLoad) + " / (" + pi() + " × " + r.faces + " × "
                       + n(s.allowableShear) + "))",
               s.minimumDiameter, "mm");
    b.datum(QStringLiteral("螺栓型号"), "", r.size.trimmed());
    b.datum(QStringLiteral("螺栓光杆直径"), "ds", r.shankDiameter, "mm");

    b.into(Part::Checks);
    b.count(s.riCount, "ri");
    // The typed Fs is checked against the computed Fs, in category Taken.
    b.check(QStringLiteral("取用的工作载荷不小于按公式算得的工作载荷"), "Fs取", "≥", "Fs",
            s.workingLoadTaken, s.workingLoad.shown, p(s.workingLoad),
            QStringLiteral("Fs取小于按已知数据算得的工作载荷，应按公式重新计算Fs"),
            Line::Category::Taken);
    b.ranges(s.ranges);
    b.check(QStringLiteral("所选螺栓的尺寸"), "ds", "≥", "d(计算)", s.size, r.shankDiameter,
            p(s.minimumDiameter), QStringLiteral("所选螺栓太小，应选更大的型号"));
    b.derived(QStringLiteral("螺栓光杆的切应力"), "τ", "Fs/(m·π·ds²/4)",
              n(s.workingLoad) + " / (" + r.faces + " × " + pi() + " × " + r.shankDiameter
                      + "² / 4)",
              shown(s.shearStress), "MPa");
    b.check(QStringLiteral("螺栓的抗剪强度"), "τ", "≤", "[τ]", s.shear, shown(s.shearStress),
            n(s.allowableShear), QStringLiteral("抗剪强度不够，应选更大的型号"));
    b.derived(QStringLiteral("螺栓光杆与孔壁的挤压应力"), "σp", "Fs/(ds·hmin)",
              n(s.workingLoad) + " / (" + r.shankDiameter + " × " + r.minimumHeight + ")",
              shown(s.bearingStress), "MPa");
    b.check(QStringLiteral("螺栓的抗挤压能力"), "σp", "≤", "[σp]", s.bearing,
            shown(s.bearingStress), n(s.allowableBearing),
            QStringLiteral("抗挤压能力不够，应选更大的型号"));
}

// Builds the known data, sizing and a single size check for the loose bolt; with no analysis part,
// the parts print as 一、二、三 and the conclusion as 四.
void looseBolt(Builder &b, const design::LooseRecord &l, const design::LooseSolution &s)
{
    b.into(Part::Known);
    b.text(QStringLiteral(
            "设计任务：松螺栓联接承受轴向工作拉力，按已知数据确定螺栓的尺寸并校核。"));
    b.datum(QStringLiteral("工作拉力"), "F", l.force, "N");
    b.datum(QStringLiteral("螺栓个数"), "Z", l.boltCount);

    b.into(Part::Sizing);
    b.datum(QStringLiteral("产品等级"), "", l.grade);
    b.datum(QStringLiteral("性能等级"), "", l.propertyClass);
    b.datum(QStringLiteral("屈服点"), "σs", l.yieldPoint, "MPa");
    b.datum(QStringLiteral("安全系数"), "S", l.safety);
    b.quantity(QStringLiteral("螺栓的许用拉应力"), "[σ]", "σs/S", l.yieldPoint + " / " + l.safety,
               s.allowable, "MPa");
    b.quantity(QStringLiteral("螺栓小径的最小值"), "d1", "√(4·F/(Z·π·[σ]))",
               "√(4 × " + l.force + " / (" + l.boltCount + " × " + pi() + " × " + p(s.allowable)
                       + "))",
               s.minimumDiameter, "mm");
    b.datum(QStringLiteral("螺栓型号"), "", l.size);
    b.datum(QStringLiteral("所选螺栓的小径"), "d1", l.minorDiameter, "mm");

    b.into(Part::Checks);
    b.ranges(s.ranges);
    b.check(QStringLiteral("所选螺栓的尺寸"), "d1(所选)", "≥", "d1(计算)", s.size, l.minorDiameter,
            p(s.minimumDiameter), QStringLiteral("所选螺栓太小，应选更大的型号"));
}

// The sentence that closes the sheet: the bolt chosen, its tightening torque, and whether the
// design passes, fails, or is not finished.
QString conclusion(const design::Record &record, const design::Solution &solution,
                   const QList<Line> &checks)
{
    // The bolt sentence comes from the first record present, checked in the order tight, reamed,
    // loose; with none of them, it is empty.
    QString bolt;
    // Each empty field prints a placeholder, so the sentence always has all five slots filled.
    const auto named = [](const QString &size, const QString &propertyClass, const QString &grade,
                          const QString &count, const QString &kind) {
        return QStringLiteral("选用%1 %2，性能等级 %3，产品等级 %4，共 %5 个。")
                .arg(kind, size.isEmpty() ? QStringLiteral("（未选）") : size.trimmed(),
                     propertyClass.isEmpty() ? QStringLiteral("（未定）") : propertyClass,
                     grade.isEmpty() ? QStringLiteral("（未定）") : grade,
                     count.isEmpty() ? QStringLiteral("（未定）") : count);
    };
    if (record.tight) {
        bolt = named(record.tight->size, record.tight->propertyClass, record.tight->grade,
                     record.group.boltCount, QStringLiteral("紧螺栓"));
        // The torque is given in N·mm and again divided by 1000 in N·m, e.g. 25 000 N·mm (25 N·m).
        // solution.tight is taken to exist whenever record.tight does.
        if (const std::optional<double> torque = solution.tight->tighteningTorque)
            bolt += QStringLiteral("拧紧力矩 Tt = %1 N·mm（%2 N·m）。")
                            .arg(shown(torque), shown(*torque / 1000));
    } else if (record.reamed) {
        bolt = named(record.reamed->size, record.reamed->propertyClass, record.reamed->grade,
                     record.reamed->boltCount, QStringLiteral("铰制孔螺栓"));
    } else if (record.loose) {
        bolt = named(record.loose->size, record.loose->propertyClass, record.loose->grade,
                     record.loose->boltCount, QStringLiteral("松螺栓"));
    }
    // Any failed row decides the verdict, and unfinished rows are named only when nothing failed.
    // For example, one failure and two unfinished rows yield the "not qualified" verdict naming
    // only the failure.
    QStringList failed, open;
    for (const Line &check : checks) {
        if (check.status == Line::Status::Failed)
            failed << check.name;
        else if (check.status == Line::Status::Unfinished)
            open << check.name;
    }
    QString verdict;
    if (!failed.isEmpty())
        verdict = QStringLiteral("有 %1 项校核不满足（%2），设计不合格，应按各项结论修改。")
                          .arg(failed.size())
                          .arg(failed.join(QStringLiteral("、")));
    else if (!open.isEmpty())
        verdict = QStringLiteral("设计尚未完成：%1 还没有完成。")
                          .arg(open.join(QStringLiteral("、")));
    else
        verdict = QStringLiteral("全部校核满足，设计合格。");
    return bolt + verdict;
}

// Where part 二 begins: the end of the known data.
qsizetype secondPart(const QList<Line> &lines)
{
    // Returns the index of the second Section line, or the list's size when there are fewer than
    // two. For example, sections at 0 and 14 give 14.
    for (qsizetype i = 0, sections = 0; i < lines.size(); ++i) {
        if (lines[i].kind == Kind::Section && ++sections == 2)
            return i;
    }
    return lines.size();
}

} // namespace

// Solves the record once, lets the bolt-specific builders fill the parts, then joins the non-empty
// parts under numbered sections. The summary rows and the closing sentence follow under 结论, and
// the title block, date and running head are filled in.
Sheet build(const design::Record &record)
{
    Sheet sheet;
    Builder b;
    const design::Solution solution = design::solve(record);
    // The values read off the tables are checked first.
    b.into(Part::Checks);
    for (const design::Reading &r : design::readings(record))
        b.reading(r);
    // The group analysis belongs to the tight bolt: the other bolt types take their loads
    // from their own screens.
    const bool tight = !record.reamed && !record.loose;
    if (tight)
        group(b, sheet, record.group, solution.group);
    if (record.tight)
        tightBolt(b, record.group, solution.group, *record.tight, *solution.tight);
    if (record.reamed)
        reamedBolt(b, *record.reamed, *solution.reamed);
    if (record.loose)
        looseBolt(b, *record.loose, *solution.loose);
    // The parts with a line, numbered without a gap, and the conclusion last.
    static const char *const titles[kParts]
            = {"设计任务与已知数据", "螺栓组受力分析", "螺栓的强度计算与尺寸选择", "校核"};
    // Five numerals cover at most four parts plus the conclusion.
    static const char *const numerals[] = {"一", "二", "三", "四", "五"};
    QList<Line> lines;
    int number = 0;
    // Empty parts are skipped and number advances only for printed ones, so section numbers have
    // no gap.
    for (int part = 0; part < kParts; ++part) {
        if (b.parts[part].isEmpty())
            continue;
        lines << line(Kind::Section,
                      QString::fromUtf8(numerals[number++]) + "、"
                              + QString::fromUtf8(titles[part]));
        lines << b.parts[part];
    }
    // number already points past the last printed part here, so the conclusion takes the next
    // numeral.
    lines << line(Kind::Section, QString::fromUtf8(numerals[number]) + QStringLiteral("、结论"));
    lines << b.summary;
    lines << line(Kind::Text, conclusion(record, solution, b.summary));
    sheet.document.title = QStringLiteral("螺栓联接设计计算书");
    // An empty date in the title block is replaced by today's date in Chinese year-month-day form.
    sheet.document.date = record.titleBlock.date.isEmpty()
            ? calendar::today().toString(QStringLiteral("yyyy年M月d日"))
            : record.titleBlock.date;
    const QStringList labels = design::TitleBlock::labels();
    const QStringList values = record.titleBlock.values();
    // Labels and values are paired by index; values must be at least as long as labels.
    for (qsizetype i = 0; i < labels.size(); ++i)
        sheet.document.titleBlock.append({labels.at(i), values.at(i)});
    // Every page names the sheet, its topic and its student.
    sheet.document.runningHead
            = QStringLiteral("%1　设计题目：%2　姓名：%3")
                      .arg(sheet.document.title, record.titleBlock.topic,
                           record.titleBlock.student.isEmpty() ? QStringLiteral("__________")
                                                               : record.titleBlock.student);
    sheet.document.stale = b.stale;
    sheet.document.lines = lines;
    sheet.unfinished = b.unfinished;
    return sheet;
}

// Builds the normal sheet from the key's record, then marks it as the reference answer, inserts
// the key's choices as a section of their own, and appends any problems after the conclusion.
Sheet buildKey(const design::AnswerKey &key)
{
    Sheet sheet = build(key.record);
    Document &d = sheet.document;
    // The running head is rewritten before the title changes, because replace() searches for the
    // old title text.
    d.runningHead.replace(d.title, d.title + QStringLiteral("（参考答案）"));
    d.title += QStringLiteral("（参考答案）");
    // The choices in a part of their own after the known data, before part 二: what the key
    // chose where the task leaves a choice, and what it changed.
    QList<Line> notes;
    // The choices section appears only when there are choices, and each choice is numbered from 1.
    if (!key.choices.isEmpty())
        notes << line(Kind::Section, QStringLiteral("参考答案的取值"));
    for (qsizetype i = 0; i < key.choices.size(); ++i)
        notes << line(Kind::Text, QStringLiteral("%1. %2").arg(i + 1).arg(key.choices.at(i)));
    // Inserting at the second section's index places the notes after the known data, just before
    // part 二, which leaves part 二's own numbering unchanged.
    const qsizetype second = secondPart(d.lines);
    for (qsizetype i = 0; i < notes.size(); ++i)
        d.lines.insert(second + i, notes[i]);
    if (!key.problems.isEmpty())
        d.lines << line(Kind::Text,
                        QStringLiteral("参考答案未能完成：")
                                + key.problems.join(QStringLiteral("；")) + "。");
    return sheet;
}

// Builds the sheet from the task-only record with an empty title block, keeps only the title and
// known data, and replaces the rest with fixed requirements. Diagram, unfinished list and stale
// fields are cleared because a task has no answers to show.
Sheet buildTask(const design::Record &task, const QString &number)
{
    design::Record blank = design::taskOf(task);
    blank.titleBlock = design::TitleBlock();
    // The title block is emptied first, so the date falls back to today's date.
    Sheet sheet = build(blank);
    sheet.diagram.reset();
    sheet.unfinished.clear();
    Document &d = sheet.document;
    d.title = QStringLiteral("螺栓联接设计任务书（题号 %1）").arg(number);
    d.runningHead = QStringLiteral("%1　姓名：__________").arg(d.title);
    d.stale.clear();
    // Everything from the second section onwards is removed, leaving section 一 and the known data;
    // the requirements section is therefore always numbered 二.
    d.lines.resize(secondPart(d.lines));
    d.lines << line(Kind::Section, QStringLiteral("二、设计要求"));
    const auto bolt = [](const QString &propertyClass, const QString &grade) {
        return QStringLiteral("螺栓的性能等级为 %1 级，产品等级 %2")
                .arg(propertyClass.isEmpty() ? QStringLiteral("（自定）") : propertyClass,
                     grade.isEmpty() ? QStringLiteral("（自定）") : grade);
    };
    if (blank.tight) {
        const design::TightRecord &t = *blank.tight;
        d.lines << line(
                Kind::Text,
                QStringLiteral("1. 分析螺栓组的受力，求残余预紧力F″、预紧力F′、最大受载螺栓的"
                               "工作载荷F和螺栓的总拉力Fo。"));
        d.lines << line(Kind::Text,
                        QStringLiteral("2. %1，确定螺栓的公称直径和型号。")
                                .arg(bolt(t.propertyClass, t.grade)));
        // Without a rectangle or circle face, the task says the face size is left for the student
        // to decide.
        QString face = QStringLiteral("结合面的尺寸自定");
        if (t.face == design::TightRecord::Face::Rectangle)
            face = QStringLiteral("结合面为 %1 mm × %2 mm 的矩形").arg(t.length, t.width);
        else if (t.face == design::TightRecord::Face::Circle)
            face = QStringLiteral("结合面为直径 %1 mm 的圆形").arg(t.diameter);
        // The fatigue clause is added only when the group's load is variable.
        d.lines << line(Kind::Text,
                        QStringLiteral("3. %1，校核结合面受压边不被压坏、受拉边不开缝%2。")
                                .arg(face,
                                     blank.group.variableLoad
                                             ? QStringLiteral("，并校核螺栓的疲劳强度")
                                             : QString()));
    } else if (blank.reamed) {
        d.lines << line(Kind::Text,
                        QStringLiteral("用铰制孔螺栓联接，%1，确定螺栓的尺寸，并校核其抗剪和抗挤压"
                                       "能力。")
                                .arg(bolt(blank.reamed->propertyClass, blank.reamed->grade)));
    } else if (blank.loose) {
        d.lines << line(Kind::Text,
                        QStringLiteral("松螺栓联接，%1，确定螺栓的尺寸。")
                                .arg(bolt(blank.loose->propertyClass, blank.loose->grade)));
    }
    d.lines << line(Kind::Text, QStringLiteral("写出设计计算说明书，并保存主要参数。"));
    return sheet;
}

} // namespace sheet
