// SPDX-FileCopyrightText: 2026 The boltdesign developers
// SPDX-License-Identifier: MIT

#include "variants.h"

#include "design/answer_key.h"
#include "design/design_keys.h"
#include "design/design_record.h"
#include "design/design_solver.h"
#include "input/distance_series.h"
#include "input/numeric_text.h"

#include <QJsonArray>
#include <QRandomGenerator>
#include <QSet>

#include <cmath>

namespace design {

namespace {

// The key under which a teacher may give the range of the layout scale; variedSymbols lists it
// last, and with no range given, draw scales the layout by a factor drawn from 0.8 up to 1.2.
const QString kLayout = QStringLiteral("布置");

// A value of the template that a variant varies.
struct Varied
{
    // The screen whose control is varied; a variant skips the entry when its state has no such
    // screen.
    QLatin1StringView screen;
    const char *control;
    // The key into the teacher's ranges; entries that share a symbol, such as F and L, share one
    // range.
    const char *symbol;
    // The grid a drawn value is rounded to, never below one step.
    double step; // 100 N, 5 mm
};

// Each entry whose control holds a positive number in the template gets a fresh value in every
// variant; empty or non-positive fields keep their text.
const Varied kVaried[] = {
        {keys::kFormjin1, "Textf", "FΣ", 100},    {keys::kFormjin1, "Textfv", "Fv", 100},
        {keys::kFormjin1, "Textfh", "Fh", 100},   {keys::kFormjin1, "Textlt", "Lt", 5},
        {keys::kFormjin1, "Textlfv", "Lfv", 5},   {keys::kFormjin1, "Textlfh", "Lfh", 5},
        {keys::kFormjian, "Textf", "F", 100},     {keys::kFormjian, "Textl", "L", 5},
        {keys::kFormjian, "Texthmin", "hmin", 5}, {keys::kFormsong, "Textf", "F", 100},
        {keys::kFormjin2, "Textjul", "L", 5},     {keys::kFormjin2, "Textjub", "B", 5},
        {keys::kFormjin2, "Textyuan", "D", 5},
};

// The bolt layout, scaled by one factor: the distances, and the largest of them.
struct Layout
{
    QLatin1StringView screen;
    const char *series;
    SeriesSum sum;
    // Rescaled by the same factor as the series, so it stays the largest distance.
    const char *largest; // Lmax, rmax: a control, or nullptr
};

// All three series are scaled by the one factor drawn per variant, so the layout keeps its shape.
const Layout kLayouts[] = {
        {keys::kFormjin1, "ri", SeriesSum::Distances, nullptr},
        {keys::kFormjin1, "li", SeriesSum::Squares, "Textlmax"},
        {keys::kFormjian, "ri", SeriesSum::Squares, "Textrmax"},
};

// Rounds to the nearest multiple of step, halves away from zero, and never below one step:
// rounded(1250, 100) gives 1300, rounded(20, 100) gives 0 and then 100.
double rounded(double value, double step)
{
    return std::max(step, std::round(value / step) * step);
}

// Returns a pointer into the screen's own control list, so an insert through it edits that state
// in place; nullptr when no control has that name.
QJsonObject *control(ScreenState &screen, const char *name)
{
    for (auto &[controlName, properties] : screen.controls) {
        if (controlName == QLatin1String(name))
            return &properties;
    }
    return nullptr;
}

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
    // A teacher's range counts only as exactly two numbers; else a template value of 5000 gives
    // 4000 up to 6000.
    const QJsonArray given = ranges.value(symbol).toArray();
    if (given.size() == 2 && given.at(0).isDouble() && given.at(1).isDouble())
        return {given.at(0).toDouble(), given.at(1).toDouble()};
    return {value * 0.8, value * 1.2};
}

// One variant: every varied value drawn anew.
State draw(const State &task, QRandomGenerator &random, const QJsonObject &ranges)
{
    // A copy, so the task passed in is never changed.
    State state = task;
    // generateDouble lies in [0, 1), so a draw lies from the low end up to, not including, the
    // high end; equal ends give that one value.
    const auto uniform = [&](std::pair<double, double> r) {
        return r.first + (r.second - r.first) * random.generateDouble();
    };
    for (const Varied &v : kVaried) {
        ScreenState *screen = screenOf(state, v.screen);
        QJsonObject *field = screen ? control(*screen, v.control) : nullptr;
        const double value = field ? numeric::read(field->value(keys::kText).toString()) : 0;
        // Also skips a missing screen or control and a NaN value, since the comparison is then
        // false.
        if (!(value > 0))
            continue;
        const double drawn = uniform(range(ranges, QString::fromUtf8(v.symbol), value));
        // For example 5000 with no range: a draw of 4567.8 is written as 4600.
        field->insert(keys::kText, numeric::write(rounded(drawn, v.step)));
    }
    // Drawn once per variant, after the varied values, so the sequence of draws depends on how
    // many fields were varied.
    const double scale = uniform(range(ranges, kLayout, 1.0));
    for (const Layout &l : kLayouts) {
        ScreenState *screen = screenOf(state, l.screen);
        if (!screen)
            continue;
        for (SeriesState &series : screen->series) {
            if (series.name != QLatin1String(l.series) || series.distances.empty())
                continue;
            DistanceSeries rebuilt;
            // The old count is passed as Z so confirmDistance takes every rescaled distance in
            // turn and recomputes count and sum in the series' own kind; a distance of 120 at
            // scale 1.07 gives 128.4, stored as 130.
            const double z = double(series.distances.size());
            for (const double d : series.distances)
                confirmDistance(rebuilt, z, rounded(d * scale, 5), l.sum);
            series.count = rebuilt.count;
            series.sum = rebuilt.sum;
            series.distances = rebuilt.distances;
            // An empty largest field stays empty; a filled one is scaled and rounded to 5 like the
            // distances.
            if (QJsonObject *largest = l.largest ? control(*screen, l.largest) : nullptr;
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

// Keeps of the title block only topic, teacher and date, and of each screen its name, title,
// series and just the controls keys::givenControls names for it; every other control of the design
// is left out of the task.
State taskState(const State &design)
{
    State task;
    if (design.titleBlock) {
        // The topic, the teacher and the date of the template; the student fills in the rest.
        TitleBlock block;
        block.topic = design.titleBlock->topic;
        block.teacher = design.titleBlock->teacher;
        block.date = design.titleBlock->date;
        task.titleBlock = block;
    }
    task.shown = keys::kFormjin1;
    for (const ScreenState &screen : design.screens) {
        ScreenState kept;
        kept.name = screen.name;
        kept.title = screen.title;
        kept.series = screen.series;
        const QStringList given = keys::givenControls(screen.name);
        for (const auto &[name, properties] : screen.controls) {
            if (given.contains(name))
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

// A variant the key solves with every check holding.
bool solvable(const State &state)
{
    const AnswerKey key = solveTask(record(state));
    if (!key.problems.isEmpty())
        return false;
    const Solution s = solve(key.record);
    std::vector<const Check *> checks = {&s.group.preloadTaken, &s.group.staysTight};
    if (s.tight) {
        checks.insert(checks.end(),
                      {&s.tight->size, &s.tight->tension, &s.tight->preload,
                       &s.tight->compressedEdge, &s.tight->separatingEdge});
        if (s.tight->fatigue)
            checks.push_back(&*s.tight->fatigue);
    }
    // A reamed or loose solution replaces the list, so the group and tight checks are then not
    // required; with both present, the loose list is the one used.
    if (s.reamed)
        checks = {&s.reamed->size, &s.reamed->shear, &s.reamed->bearing};
    if (s.loose)
        checks = {&s.loose->size};
    for (const Check *c : checks) {
        if (c->status != Status::Passed)
            return false;
    }
    return true;
}

} // namespace

// Unique symbols in kVaried order followed by kLayout: FΣ, Fv, Fh, Lt, Lfv, Lfh, F, L, hmin, B, D,
// 布置.
QStringList variedSymbols()
{
    QStringList symbols;
    for (const Varied &v : kVaried) {
        if (!symbols.contains(QString::fromUtf8(v.symbol)))
            symbols << QString::fromUtf8(v.symbol);
    }
    return symbols << kLayout;
}

std::variant<QList<State>, QString> variants(const State &task, int count, quint32 seed,
                                             const QJsonObject &ranges)
{
    if (count < 1 || count > 999)
        return QStringLiteral("题目数应在 1～999 之间");
    // The first range whose key is not a varied symbol, or that is not two numbers with 0 < low ≤
    // high, ends the call with an error listing every allowed symbol.
    for (auto it = ranges.begin(); it != ranges.end(); ++it) {
        const QJsonArray r = it.value().toArray();
        if (!variedSymbols().contains(it.key()) || r.size() != 2 || !r.at(0).isDouble()
            || !r.at(1).isDouble() || !(r.at(0).toDouble() > 0)
            || !(r.at(1).toDouble() >= r.at(0).toDouble()))
            return QStringLiteral("范围“%1”应为 %2 之一，取值为 [下限, 上限]，0 < 下限 ≤ 上限")
                    .arg(it.key(), variedSymbols().join(QStringLiteral("、")));
    }
    // Variants are drawn from the task state, so fingerprints and solving see only the given
    // controls.
    const State base = taskState(task);
    // The same task, count, seed and ranges always give the same list.
    QRandomGenerator random(seed);
    QList<State> found;
    QSet<QString> seen;
    // Drawn until each variant is new and solvable; a template whose variants are not, after
    // many draws, is said so.
    const int draws = 200 * count;
    for (int attempt = 0; attempt < draws && found.size() < count; ++attempt) {
        State state = draw(base, random, ranges);
        const QString print = fingerprint(state);
        // Only accepted prints enter seen, so an unsolvable draw that recurs is solved again.
        if (seen.contains(print) || !solvable(state))
            continue;
        seen.insert(print);
        found << state;
    }
    if (found.size() < count)
        return QStringLiteral("只能生成 %1 道互不相同且可解的题目（要求 %2 "
                              "道）：请检查模板的数据或放宽范围")
                .arg(found.size())
                .arg(count);
    return found;
}

} // namespace design
