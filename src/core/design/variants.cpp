// SPDX-FileCopyrightText: 2026 The boltdesign developers
// SPDX-License-Identifier: MIT

#include "variants.h"

#include "calc/group_calc.h"
#include "design/answer_key.h"
#include "design/design_keys.h"
#include "design/design_record.h"
#include "design/design_solver.h"
#include "design/schema.h"
#include "text/distance_series.h"
#include "text/numeric_text.h"

#include <QHash>
#include <QJsonArray>
#include <QRandomGenerator>
#include <QSet>

#include <cmath>

namespace design {

namespace {

// The symbol of the bolt layout in a teacher's ranges.
constexpr QStringView kLayout = u"布置";

// A value of the template that a variant varies, by the symbol the field holds.
struct Varied
{
    // The name of the screen that holds the control; screenOf matches it against
    // ScreenState::name.
    QLatin1StringView screen;
    const schema::Control *control;
    double step; // 100 N, 5 mm
};

// Each entry is drawn on its own in draw. An entry whose screen or control is absent, or whose
// template text reads as zero or less, keeps the template's value. The Fv and Fh drawn here are
// overwritten by followComponents when the teacher gave a range for FΣ.
const Varied kVaried[] = {
        {schema::jin1::kScreen, &schema::jin1::Textf, 100},
        {schema::jin1::kScreen, &schema::jin1::Textfv, 100},
        {schema::jin1::kScreen, &schema::jin1::Textfh, 100},
        {schema::jin1::kScreen, &schema::jin1::Textlt, 5},
        {schema::jin1::kScreen, &schema::jin1::Textlfv, 5},
        {schema::jin1::kScreen, &schema::jin1::Textlfh, 5},
        {schema::jian::kScreen, &schema::jian::Textf, 100},
        {schema::jian::kScreen, &schema::jian::Textl, 5},
        {schema::jian::kScreen, &schema::jian::Texthmin, 5},
        {schema::song::kScreen, &schema::song::Textf, 100},
        {schema::jin2::kScreen, &schema::jin2::Textjul, 5},
        {schema::jin2::kScreen, &schema::jin2::Textjub, 5},
        {schema::jin2::kScreen, &schema::jin2::Textyuan, 5},
};

// The bolt layout, scaled by one factor: the distances, and the largest of them.
struct Layout
{
    QLatin1StringView screen;
    // The name of the SeriesState on that screen whose distances are rebuilt.
    const char *series;
    // Passed to confirmDistance for every rebuilt distance, so the series' count and sum are
    // accumulated the same way the screen accumulates them.
    SeriesSum sum;
    const schema::Control *largest; // Lmax, rmax, or nullptr
};

// All layouts of one variant are scaled by the same factor, drawn once in draw, so the distances
// keep their proportions to one another.
const Layout kLayouts[] = {
        {schema::jin1::kScreen, "ri", SeriesSum::Distances, nullptr},
        {schema::jin1::kScreen, "li", SeriesSum::Squares, &schema::jin1::Textlmax},
        {schema::jian::kScreen, "ri", SeriesSum::Squares, &schema::jian::Textrmax},
};

// Rounds to the nearest multiple of step, but never below one step, so a drawn value cannot round
// to zero. For example, 1234 with step 100 gives 1200, and 30 with step 100 gives round(0.3) = 0,
// which is raised to 100.
double rounded(double value, double step)
{
    return std::max(step, std::round(value / step) * step);
}

// Linear search by control name. It returns a pointer into screen.controls, which stays valid only
// while that list is not appended to or removed from, or nullptr when the name is absent.
QJsonObject *control(ScreenState &screen, const schema::Control &c)
{
    for (auto &[controlName, properties] : screen.controls) {
        if (controlName == QLatin1String(c.name))
            return &properties;
    }
    return nullptr;
}

// Linear search by screen name. The returned pointer refers into state.screens and is nullptr when
// no screen has that name.
ScreenState *screenOf(State &state, QLatin1StringView name)
{
    for (ScreenState &screen : state.screens) {
        if (screen.name == name)
            return &screen;
    }
    return nullptr;
}

// The range of a symbol's values: the teacher's, or ±20 % of the template's.
std::pair<double, double> range(const QJsonObject &ranges, const QString &symbol, double value)
{
    // A teacher's entry counts only when it is exactly two numbers; anything else falls back to
    // ±20 %. For example, a template load of 5000 gives [4000, 6000], and the layout's factor of
    // 1.0 gives [0.8, 1.2].
    const QJsonArray given = ranges.value(symbol).toArray();
    if (given.size() == 2 && given.at(0).isDouble() && given.at(1).isDouble())
        return {given.at(0).toDouble(), given.at(1).toDouble()};
    return {value * 0.8, value * 1.2};
}

// Empty when the screen is null or lacks the control; loadsOf takes an empty text to mean the load
// is not given.
QString text(ScreenState *screen, const schema::Control &c)
{
    const QJsonObject *field = screen ? control(*screen, c) : nullptr;
    return field ? field->value(keys::kText).toString() : QString();
}

// The external load of the group and its two components, where the design gives them all.
struct Loads
{
    double total, lateral, axial;
};

// nullopt unless all three of FΣ, Fv and Fh have non-empty text; a null screen gives nullopt as
// well.
std::optional<Loads> loadsOf(ScreenState *jin1)
{
    const QString total = text(jin1, schema::jin1::Textf),
                  lateral = text(jin1, schema::jin1::Textfv),
                  axial = text(jin1, schema::jin1::Textfh);
    if (total.isEmpty() || lateral.isEmpty() || axial.isEmpty())
        return std::nullopt;
    return Loads {numeric::read(total), numeric::read(lateral), numeric::read(axial)};
}

// FΣ follows from its components, FΣ = √(Fv² + Fh²), to the newton. Where the teacher gave a
// range for FΣ, the drawn FΣ sets the size and the template's components the direction.
void followComponents(State &state, const State &task, bool totalDrawn)
{
    ScreenState *jin1 = screenOf(state, keys::kFormjin1);
    const std::optional<Loads> drawn = loadsOf(jin1);
    // screenOf and loadsOf take non-const arguments; the task is only read here, through text.
    const std::optional<Loads> given
            = loadsOf(screenOf(const_cast<State &>(task), keys::kFormjin1));
    // Nothing changes when either the variant or the template lacks any of the three loads.
    if (!drawn || !given)
        return;
    double lateral = drawn->lateral, axial = drawn->axial;
    const double templateTotal = group::externalLoad(given->lateral, given->axial);
    // The components are rescaled so their ratio stays the template's. For example, with a
    // template Fv = 3000 and Fh = 4000 (resultant 5000) and a drawn FΣ = 6000, the scale is 1.2,
    // giving Fv = 3600 and Fh = 4800. A component that is zero in the template stays zero, rather
    // than being raised to 100 by rounded.
    if (totalDrawn && templateTotal > 0) {
        const double scale = drawn->total / templateTotal;
        lateral = given->lateral > 0 ? rounded(given->lateral * scale, 100) : 0;
        axial = given->axial > 0 ? rounded(given->axial * scale, 100) : 0;
        control(*jin1, schema::jin1::Textfv)->insert(keys::kText, numeric::write(lateral));
        control(*jin1, schema::jin1::Textfh)->insert(keys::kText, numeric::write(axial));
    }
    // FΣ is always rewritten as the resultant of the final components, to the newton: 3600 and
    // 4800 give 6000. Without a range for FΣ, this replaces the FΣ that draw drew.
    control(*jin1, schema::jin1::Textf)
            ->insert(keys::kText, numeric::write(std::round(group::externalLoad(lateral, axial))));
}

// One variant: every varied value drawn anew.
State draw(const State &task, QRandomGenerator &random, const QJsonObject &ranges)
{
    State state = task;
    // generateDouble lies in [0, 1), so a draw lies in [low, high) before rounding.
    const auto uniform = [&](std::pair<double, double> r) {
        return r.first + (r.second - r.first) * random.generateDouble();
    };
    for (const Varied &v : kVaried) {
        ScreenState *screen = screenOf(state, v.screen);
        QJsonObject *field = screen ? control(*screen, *v.control) : nullptr;
        const double value = field ? numeric::read(field->value(keys::kText).toString()) : 0;
        // The negated test also skips a text that reads as NaN.
        if (!(value > 0))
            continue;
        // The range is looked up by the symbol the control holds, so controls on different screens
        // that hold the same symbol share one teacher's range.
        const double drawn = uniform(range(ranges, QString::fromUtf8(v.control->holds), value));
        field->insert(keys::kText, numeric::write(rounded(drawn, v.step)));
    }
    // Runs after every load is drawn, so the components it reads are this variant's. Only the
    // presence of the "FΣ" key decides whether FΣ sets the size.
    followComponents(state, task, ranges.contains(QStringLiteral("FΣ")));
    const double scale = uniform(range(ranges, kLayout.toString(), 1.0));
    for (const Layout &l : kLayouts) {
        ScreenState *screen = screenOf(state, l.screen);
        if (!screen)
            continue;
        for (SeriesState &series : screen->series) {
            if (series.name != QLatin1String(l.series) || series.distances.empty())
                continue;
            // Rebuilding through confirmDistance keeps count and sum consistent with the scaled
            // distances. z is the number of distances before rebuilding. For example, 60 scaled by
            // 1.13 gives 67.8, which rounds to 70.
            DistanceSeries rebuilt;
            const double z = double(series.distances.size());
            for (const double d : series.distances)
                confirmDistance(rebuilt, z, rounded(d * scale, 5), l.sum);
            series.count = rebuilt.count;
            series.sum = rebuilt.sum;
            series.distances = rebuilt.distances;
            // Lmax or rmax follows the same factor and rounding, but only when the screen already
            // shows a value for it.
            if (QJsonObject *largest = l.largest ? control(*screen, *l.largest) : nullptr;
                largest && !largest->value(keys::kText).toString().isEmpty())
                largest->insert(
                        keys::kText,
                        numeric::write(rounded(
                                numeric::read(largest->value(keys::kText).toString()) * scale, 5)));
        }
    }
    return state;
}

} // namespace

State taskState(const State &design)
{
    // Everything not copied below, such as results, readings and choices, is left default in the
    // task.
    State task;
    if (design.titleBlock) {
        // The topic, the teacher and the date of the template; the student fills in the rest.
        TitleBlock block;
        block.topic = design.titleBlock->topic;
        block.teacher = design.titleBlock->teacher;
        block.date = design.titleBlock->date;
        task.titleBlock = block;
    }
    // The default screen; a jian or song screen overrides it, and if both are present the later
    // one in design.screens wins.
    task.shown = keys::kFormjin1;
    for (const ScreenState &screen : design.screens) {
        ScreenState kept;
        kept.name = screen.name;
        kept.title = screen.title;
        kept.series = screen.series;
        // Only the controls the schema flags as given are kept; the series are kept whole.
        for (const auto &[name, properties] : screen.controls) {
            if (schema::is(screen.name, name, schema::Flag::Given))
                kept.controls.append({name, properties});
        }
        // A task starts on the screen of its bolt type, where the student begins.
        if (screen.name == keys::kFormjian || screen.name == keys::kFormsong)
            task.shown = screen.name;
        task.screens.append(kept);
    }
    return task;
}

namespace {

// What tells two variants apart: their varied values.
QString fingerprint(const State &state)
{
    // Every control's text and every distance, in screen and list order. Two states give the same
    // print only when these agree in the same order.
    QString print;
    for (const ScreenState &screen : state.screens) {
        for (const auto &[name, properties] : screen.controls)
            print += name + "=" + properties.value(keys::kText).toString() + ";";
        for (const SeriesState &series : screen.series)
            for (const double d : series.distances)
                print += numeric::write(d) + ",";
    }
    return print;
}

} // namespace

// Each symbol appears once, in kVaried order, with the layout symbol last; variants checks a
// teacher's range keys against this list.
QStringList variedSymbols()
{
    QStringList symbols;
    for (const Varied &v : kVaried) {
        if (!symbols.contains(QString::fromUtf8(v.control->holds)))
            symbols << QString::fromUtf8(v.control->holds);
    }
    return symbols << kLayout.toString();
}

std::variant<ClassSet, QString> variants(const State &task, int count, quint32 seed,
                                         const QJsonObject &ranges, const Progress &progress)
{
    // Checked first, so that 200 × count below stays bounded.
    if (count < 1 || count > kMaxVariants)
        return QStringLiteral("题目数应在 1～%1 之间").arg(kMaxVariants);
    // Every key must be a varied symbol with [low, high] where 0 < low ≤ high; the first bad key
    // refuses the whole run.
    for (auto it = ranges.begin(); it != ranges.end(); ++it) {
        const QJsonArray r = it.value().toArray();
        if (!variedSymbols().contains(it.key()) || r.size() != 2 || !r.at(0).isDouble()
            || !r.at(1).isDouble() || !(r.at(0).toDouble() > 0)
            || !(r.at(1).toDouble() >= r.at(0).toDouble()))
            return QStringLiteral("范围“%1”应为 %2 之一，取值为 [下限, 上限]，0 < 下限 ≤ 上限")
                    .arg(it.key(), variedSymbols().join(QStringLiteral("、")));
    }
    ClassSet set;
    // The template is reduced to its given data even when a full design is passed, so every
    // variant and fingerprint is built from given data alone.
    State base = taskState(task);
    // Loads that cannot be: FΣ is the resultant of its components.
    if (const std::optional<Loads> loads = loadsOf(screenOf(base, keys::kFormjin1))) {
        const double resultant = group::externalLoad(loads->lateral, loads->axial);
        // A tolerance of 1 % of the resultant. With Fv = 3000 and Fh = 4000 (resultant 5000), an
        // FΣ of 5040 passes, while 5100 is off by 100 > 50, so it is noted and FΣ is rewritten
        // from the template's own components.
        if (std::fabs(loads->total - resultant) > 0.01 * resultant) {
            set.notes << QStringLiteral("模板的外载荷 FΣ = %1 N 与其分力不符（√(Fv² + Fh²) = "
                                        "%2 N），各题的 FΣ 都按分力计算")
                                 .arg(numeric::write(loads->total),
                                      numeric::write(std::round(resultant)));
            followComponents(base, base, false);
        }
    }
    // The template must be a valid task with a complete key before any draw, so a bad template is
    // refused at once rather than after 200 × count failed draws.
    const Record template_ = record(base);
    if (const QStringList problems = taskDataProblems(template_); !problems.isEmpty())
        return QStringLiteral("模板的数据有误：%1").arg(problems.join(QStringLiteral("；")));
    if (const AnswerKey key = solveTask(template_); !key.problems.isEmpty())
        return QStringLiteral("模板本身的参考答案未能完成：%1")
                .arg(key.problems.join(QStringLiteral("；")));
    // A fixed seed gives the same sequence of draws, and so the same variants for the same task,
    // count and ranges.
    QRandomGenerator random(seed);
    QSet<QString> seen;
    QHash<QString, int> reasons; // why the draws that are no task failed
    // Drawn until each variant is new and solvable; a template whose variants are not, after
    // many draws, is said so with the most frequent reason.
    const int draws = 200 * count;
    for (int attempt = 0; attempt < draws && set.variants.size() < count; ++attempt) {
        // Called before each draw with the number found so far; returning false abandons every
        // variant drawn.
        if (progress && !progress(int(set.variants.size()), count))
            return QStringLiteral("已停止，没有写出任何文件");
        State state = draw(base, random, ranges);
        const QString print = fingerprint(state);
        // Duplicates are skipped without solving and are not counted in reasons.
        if (seen.contains(print))
            continue;
        const AnswerKey key = solveTask(record(state));
        if (!key.problems.isEmpty()) {
            // Only the first problem of a failed key is counted for each draw.
            ++reasons[key.problems.constFirst()];
            continue;
        }
        // Only solvable variants enter seen, so an unsolvable print drawn again is solved again.
        seen.insert(print);
        set.variants << state;
    }
    // When no draw failed to solve, the default reason stands: the shortfall came from duplicates
    // alone.
    if (set.variants.size() < count) {
        QString why = QStringLiteral("变化范围太窄，得不到更多互不相同的题目");
        int most = 0;
        for (auto it = reasons.begin(); it != reasons.end(); ++it) {
            if (it.value() > most || (it.value() == most && it.key() < why)) {
                most = it.value();
                why = QStringLiteral("其余 %1 次抽取的参考答案未能完成，最多的原因是：%2")
                              .arg(reasons.size() > 1 ? draws : most)
                              .arg(it.key());
            }
        }
        return QStringLiteral("只能生成 %1 道互不相同且可解的题目（要求 %2 道）。%3。请缩小载荷"
                              "的变化范围（--ranges），或修改模板")
                .arg(set.variants.size())
                .arg(count)
                .arg(why);
    }
    return set;
}

} // namespace design
