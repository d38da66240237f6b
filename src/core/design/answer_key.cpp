// SPDX-FileCopyrightText: 2026 The boltdesign developers
// SPDX-License-Identifier: MIT

#include "answer_key.h"

#include "calc/tight_calc.h"
#include "design/design_solver.h"
#include "design/table_readings.h"
#include "tables/choices.h"
#include "tables/reference_tables.h"
#include "text/numeric_text.h"

#include <algorithm>
#include <cmath>

namespace design {

namespace {

double v(const QString &text)
{
    return numeric::read(text);
}

QString w(double value)
{
    return numeric::write(value);
}

// A result field filled in as its screen writes it.
void fill(QString &field, const Result &r)
{
    field = r.value ? r.text : QString();
}

// Up to a whole number of steps: the values a designer sets.
double roundUp(double value, double step)
{
    return std::ceil(value / step - 1e-9) * step;
}

// A value within a table's range, as a teacher sets it: the middle, to the nearest half.
double middle(const tables::Range &range)
{
    return std::floor((range.low() + range.high()) + 0.5) / 2;
}

// The smallest first-series thread whose minor diameter reaches `minimum`.
const tables::Thread *smallestThread(double minimum)
{
    for (const tables::Thread &t : tables::threads()) {
        if (!t.secondSeries && v(t.minorDiameter()) >= minimum)
            return &t;
    }
    return nullptr;
}

// A choice the key makes, said once: a later choice of the same thing replaces it.
void choose(AnswerKey &key, const QString &what, const QString &text)
{
    for (QString &choice : key.choices) {
        if (choice.startsWith(what)) {
            choice = text;
            return;
        }
    }
    key.choices << text;
}

// σs and σb of the property class the task fixes.
bool readStrengths(AnswerKey &key, const QString &propertyClass, QString &yield, QString *tensile)
{
    const tables::PropertyClass *c = tables::propertyClass(propertyClass);
    if (!c) {
        key.problems << (propertyClass.trimmed().isEmpty()
                                 ? QStringLiteral("任务没有给定螺栓的性能等级")
                                 : QStringLiteral("表一中没有%1级").arg(propertyClass.trimmed()));
        return false;
    }
    yield = w(c->yield);
    if (tensile)
        *tensile = w(c->tensile);
    return true;
}

void followPreload(AnswerKey &key);

void solveGroup(AnswerKey &key)
{
    GroupRecord &g = key.record.group;
    // The exact way where the task gives the lateral load's shares, else the rough one.
    const bool exact = !g.lateralForce.isEmpty() && !g.ri.distances.empty();
    fill(g.torque, solve(key.record).group.torque);
    if (exact) {
        fill(g.exactResidual, solve(key.record).group.exactResidual);
    } else if (g.roughCase >= 0 && g.roughCase < int(tables::workingConditions().size())) {
        if (g.roughFactor.isEmpty()) {
            // The middle of the condition's range of multiples of FΣ.
            const calc::Range k = tables::workingConditions()[g.roughCase].factor;
            g.roughFactor = w((k.lower + k.upper) / 2);
            choose(key, QStringLiteral("残余预紧力系数"),
                   QStringLiteral(
                           "残余预紧力系数 k = %1（F″ = k·FΣ，工况为%2，可在 %3～%4 中选取）")
                           .arg(g.roughFactor, tables::workingConditions()[g.roughCase].described,
                                w(k.lower), w(k.upper)));
        }
        fill(g.roughResidual, solve(key.record).group.roughResidual);
    } else {
        key.problems << QStringLiteral("任务没有给定横向载荷，也没有给定粗略计算的工况");
    }
    followPreload(key);
}

// The preload from the residual preload, the preload taken, and the working load and the
// total tension after them.
void followPreload(AnswerKey &key)
{
    GroupRecord &g = key.record.group;
    fill(g.preload, solve(key.record).group.preload);
    const std::optional<double> preload = solve(key.record).group.preload.value;
    if (preload) {
        // The preload taken: the preload required, up to the next 100 N.
        g.preloadTaken = w(roundUp(*preload, 100));
        choose(key, QStringLiteral("取用的预紧力"),
               QStringLiteral("取用的预紧力 F′取 = %1 N（不小于 F′ = %2 N，取整到 100 N；"
                              "可取更大的值，但不超过预紧力的上限 F′max）")
                       .arg(g.preloadTaken, numeric::writeReadable(*preload)));
    }
    const GroupSolution s = solve(key.record).group;
    fill(g.mv, s.mv);
    fill(g.mh, s.mh);
    fill(g.moment, solve(key.record).group.moment);
    fill(g.workingLoad, solve(key.record).group.workingLoad);
    fill(g.totalTension, solve(key.record).group.totalTension);
    // What keeps the key from the total tension, named by the first quantity it fails at.
    const GroupSolution after = solve(key.record).group;
    if (!preload) {
        key.problems << (after.preload.missing.isEmpty()
                                 ? QStringLiteral(
                                         "按任务数据算不出预紧力 F′（代入的数值算不出结果）")
                                 : QStringLiteral("算不出预紧力 F′：任务缺少 %1")
                                           .arg(after.preload.missing.join(QStringLiteral("、"))));
    } else if (!after.totalTension.value) {
        key.problems << (after.totalTension.missing.isEmpty()
                                 ? QStringLiteral("按任务数据算不出螺栓的总拉力 Fo")
                                 : QStringLiteral("算不出螺栓的总拉力 Fo：任务缺少 %1")
                                           .arg(after.totalTension.missing.join(
                                                   QStringLiteral("、"))));
    }
}

// A quantity the task gives: its name, symbol and unit, and the values that make sense for it.
struct Given
{
    const QString *text;
    const char *name;
    const char *symbol;
    const char *unit;
    double low, high;
    bool lowIncluded = true;
    bool whole = false;
};

QString given(const Given &g)
{
    return QString::fromUtf8(g.name) + " " + QString::fromUtf8(g.symbol);
}

// Why a given value cannot be a task's, or empty. Nothing given is left to the solver, which
// names it as missing.
QString problemOf(const Given &g)
{
    const QString text = g.text->trimmed();
    if (text.isEmpty())
        return {};
    if (!numeric::isNumber(text))
        return QStringLiteral("%1 不是一个数：“%2”").arg(given(g), text);
    const double x = v(text);
    const QString unit = *g.unit ? QStringLiteral(" ") + QString::fromUtf8(g.unit) : QString();
    const QString limits = g.lowIncluded
            ? QStringLiteral("%1～%2%3").arg(w(g.low), w(g.high), unit)
            : QStringLiteral("应大于 %1 且不大于 %2%3").arg(w(g.low), w(g.high), unit);
    if (g.whole && (!std::isfinite(x) || x != std::floor(x) || x < g.low || x > g.high))
        return QStringLiteral("%1 应为 %2～%3 的整数（现为 %4）")
                .arg(given(g), w(g.low), w(g.high), text);
    if (!std::isfinite(x) || x < g.low || (!g.lowIncluded && x == g.low) || x > g.high)
        return QStringLiteral("%1 = %2%3 超出合理范围（%4）").arg(given(g), text, unit, limits);
    return {};
}

// Why a solved key is no answer: the checks that do not hold, or nothing.
std::optional<QString> unmet(const Record &record)
{
    const QStringList failing = failingChecks(record);
    if (failing.isEmpty())
        return std::nullopt;
    return QStringLiteral("不能满足：%1").arg(failing.join(QStringLiteral("、")));
}

// The smallest first-series size of 表四 that carries Fo with S read off 表二 for its own
// nominal diameter: the estimate the course starts from and the size it ends at are the same,
// so that no estimate leads to a size in another column of S. Empty, with the reason, where no
// size from M6 to M60 carries the load.
std::optional<QString> sizeTightBolt(AnswerKey &key)
{
    TightRecord &t = *key.record.tight;
    const bool high = tables::highClass(t.propertyClass);
    std::optional<double> least;
    for (const tables::Thread &thread : tables::threads()) {
        const std::optional<double> safety = tables::staticSafetyAt(high, thread.d);
        if (thread.secondSeries || !safety)
            continue;
        t.nominalEstimate = w(thread.d);
        t.safety = w(*safety);
        fill(t.allowable, solve(key.record).tight->allowable);
        fill(t.minimumMinor, solve(key.record).tight->minimumMinor);
        least = solve(key.record).tight->minimumMinor.value;
        if (!least)
            return QStringLiteral("算不出螺栓小径的最小值（缺少 Fo 或 [σ]）");
        if (v(thread.minorDiameter()) < *least)
            continue;
        const QList<int> columns = tables::safetySizeColumnsOf(thread.d);
        QStringList ranges;
        for (const int c : columns)
            ranges << QStringLiteral("%1 列为 %2")
                              .arg(tables::safetySizeColumns().at(c),
                                   tables::safetyFactor(high, false, c).text());
        choose(key, QStringLiteral("初估"),
               QStringLiteral("初估 d = %1 mm，按表二取 S = %2（%3；S 随 d 在列中由大到小，按 d "
                              "插值并取到 0.1%4）")
                       .arg(t.nominalEstimate, t.safety, ranges.join(QStringLiteral("，")),
                            columns.size() > 1 ? QStringLiteral("，d 在两列的分界上，两列在此相同")
                                               : QString()));
        t.size = thread.size();
        t.minorDiameter = thread.minorDiameter();
        choose(key, QStringLiteral("选用"),
               QStringLiteral("选用表四第一系列中小径不小于 d1(计算) 的最小尺寸 %1").arg(t.size));
        return std::nullopt;
    }
    return QStringLiteral("%1级螺栓的小径至少为 %2 mm，表四中没有能承受此载荷的标准尺寸")
            .arg(t.propertyClass.trimmed(), least ? numeric::writeReadable(*least) : QString());
}

// The least residual preload that keeps the separating edge closed with a margin: the bearing
// stress left there is at least a fifth of the mean pressure, F″ ≥ 1.25·M·A/(W·Z).
constexpr double kMargin = 1.25;

// A joint face the procedure accepts, where the task gives none: a rectangle whose length
// keeps the separating edge closed with the margin and whose width keeps the compressed edge
// whole.
void chooseFace(AnswerKey &key)
{
    TightRecord &t = *key.record.tight;
    const GroupRecord &g = key.record.group;
    if (t.face != TightRecord::Face::None)
        return;
    const Solution s = solve(key.record);
    const std::optional<double> residual = s.group.residual().use();
    const std::optional<double> moment = s.group.moment.value;
    const double z = v(g.boltCount);
    if (!residual || !moment || !(z > 0) || !(*residual > 0))
        return;
    const std::optional<double> closing = tight::leastClosedFaceLength(*moment, z, *residual);
    if (!closing)
        return;
    const double least = *closing;
    const double length = roundUp(std::max(2 * v(g.lmax), kMargin * least), 10);
    t.face = TightRecord::Face::Rectangle;
    t.length = w(length);
    t.width = w(roundUp(length / 2, 10));
    key.choices << QStringLiteral(
                           "结合面取矩形 L × B = %1 mm × %2 mm（受拉边不开缝要求 L > 6M/(Z·F″) = "
                           "%3 mm，取其 1.25 倍以上留出余量）")
                           .arg(t.length, t.width, numeric::writeReadable(least));
}

// A face the task gives that the compressed edge would crush is made larger in proportion,
// to whole 10 mm, as a designer enlarges a base.
void enlargeFace(AnswerKey &key)
{
    TightRecord &t = *key.record.tight;
    const QString before = t.face == TightRecord::Face::Circle
            ? QStringLiteral("直径 %1 mm").arg(t.diameter)
            : QStringLiteral("%1 mm × %2 mm").arg(t.length, t.width);
    bool enlarged = false;
    for (int step = 0; step < 40; ++step) {
        const Solution s = solve(key.record);
        if (s.tight->compressedEdge.status != Status::Failed)
            break;
        if (t.face == TightRecord::Face::Circle) {
            t.diameter = w(roundUp(v(t.diameter) * 1.1 + 1e-9, 10));
        } else {
            t.length = w(roundUp(v(t.length) * 1.1 + 1e-9, 10));
            t.width = w(roundUp(v(t.width) * 1.1 + 1e-9, 10));
        }
        fill(t.modulus, solve(key.record).tight->modulus);
        fill(t.area, solve(key.record).tight->area);
        enlarged = true;
    }
    if (enlarged)
        key.choices
                << QStringLiteral("结合面受压边会被压坏：结合面由 %1 按比例加大为 %2")
                           .arg(before,
                                t.face == TightRecord::Face::Circle
                                        ? QStringLiteral("直径 %1 mm").arg(t.diameter)
                                        : QStringLiteral("%1 mm × %2 mm").arg(t.length, t.width));
}

// εσ, Kσ and Sa of the size chosen, under a varying load: the table's value, or the middle of
// its neighbours' where it lists no such size or strength. Empty, with the reason, where the
// table has no value.
std::optional<QString> readFatigueFactors(AnswerKey &key)
{
    TightRecord &t = *key.record.tight;
    if (!key.record.group.variableLoad)
        return std::nullopt;
    const auto read = [](const std::optional<tables::Range> &range) {
        return range ? w(std::round((range->low() + range->high()) / 2 * 100) / 100) : QString();
    };
    const double d = tables::nominalDiameter(t.size).value_or(0);
    t.sizeFactor = read(tables::sizeFactor(d));
    t.notchFactor = read(tables::notchFactor(v(t.tensileStrength)));
    t.amplitudeSafety = w(middle(tables::amplitudeSafetyFactor()));
    choose(key, QStringLiteral("Sa"),
           QStringLiteral("Sa = %1（表二中不控制预紧力时为 %2）")
                   .arg(t.amplitudeSafety, tables::amplitudeSafetyFactor().text()));
    const tables::Factor last = tables::sizeFactors().back();
    if (t.sizeFactor.isEmpty())
        return QStringLiteral("%1 的尺寸系数εσ在表三中查不到（表三只列到 d = %2 mm）")
                .arg(t.size, w(last.key));
    if (t.notchFactor.isEmpty())
        return QStringLiteral("%1级（σb = %2 MPa）的疲劳缺口系数Kσ在表三中查不到（表三只列 σb = "
                              "%3～%4 MPa）")
                .arg(t.propertyClass.trimmed(), t.tensileStrength,
                     w(tables::notchFactors().front().key), w(tables::notchFactors().back().key));
    return std::nullopt;
}

// The tight bolt of the key in the property class the record holds: its size, the face, [σp],
// the residual preload the face needs, and a size that takes its preload and its stress
// amplitude. Empty when every check holds, else why not.
std::optional<QString> solveTightInClass(AnswerKey &key)
{
    TightRecord &t = *key.record.tight;
    if (!readStrengths(key, t.propertyClass, t.yieldPoint, &t.tensileStrength))
        return key.problems.takeLast();
    if (std::optional<QString> why = sizeTightBolt(key))
        return why;
    chooseFace(key);
    fill(t.modulus, solve(key.record).tight->modulus);
    fill(t.area, solve(key.record).tight->area);
    const Result bearing = solve(key.record).tight->allowableBearing;
    if (bearing.range) {
        t.allowableBearing = w(bearing.range->lower);
        choose(key, QStringLiteral("[σp]"),
               QStringLiteral("[σp] = %1 MPa（可在 %2～%3 MPa 中选取，取下限）")
                       .arg(t.allowableBearing, w(bearing.range->lower), w(bearing.range->upper)));
    } else {
        fill(t.allowableBearing, bearing);
    }
    enlargeFace(key);
    // An opening joint face asks for a larger residual preload, with a margin: F″ ≥
    // 1.25·M·A/(W·Z); the preload, the size and everything after them follow.
    const Solution s = solve(key.record);
    const std::optional<double> closing
            = s.tight->modulus.value && s.tight->area.value && s.group.moment.value
            ? tight::leastClosedResidualPreload(*s.group.moment.value, *s.tight->area.value,
                                                *s.tight->modulus.value,
                                                v(key.record.group.boltCount))
            : std::nullopt;
    const std::optional<double> residual = s.group.residual().use();
    const double least = closing.value_or(0.0);
    if (closing.has_value() && residual.has_value() && residual.value_or(0.0) < kMargin * least) {
        GroupRecord &g = key.record.group;
        QString &field = g.exactResidual.isEmpty() ? g.roughResidual : g.exactResidual;
        field = w(roundUp(kMargin * least, 100));
        g.residualEntered = true;
        choose(key, QStringLiteral("结合面受拉边"),
               QStringLiteral("结合面受拉边会开缝或余量不足，F″ 增大为 %1 N（须大于 M·A/(W·Z) = "
                              "%2 N，取其 1.25 倍以上留出余量）")
                       .arg(field, numeric::writeReadable(least)));
        followPreload(key);
        if (std::optional<QString> why = sizeTightBolt(key))
            return why;
    }
    // A bolt that cannot take its preload or its stress amplitude is made larger, size by size.
    for (;;) {
        if (std::optional<QString> why = readFatigueFactors(key))
            return why;
        const TightSolution s = *solve(key.record).tight;
        const bool fails = s.preload.status == Status::Failed
                || (s.fatigue && s.fatigue->status == Status::Failed);
        if (!fails)
            break;
        const tables::Thread *larger = smallestThread(v(t.minorDiameter) + 1e-6);
        if (!larger)
            return QStringLiteral("%1 的预紧力或疲劳强度不够，表四中没有更大的标准尺寸")
                    .arg(t.size);
        t.size = larger->size();
        t.minorDiameter = larger->minorDiameter();
        choose(key, QStringLiteral("选用"),
               QStringLiteral("选用表四第一系列中满足全部校核的最小尺寸 %1").arg(t.size));
    }
    return unmet(key.record);
}

// The classes of 表一 to try after the task's own: the stronger ones first, then, where a
// table ends before a strength (Kσ stops at σb 1000), the weaker ones from the strongest down.
QStringList otherClasses(const QString &given)
{
    QStringList higher, lower;
    const tables::PropertyClass *c = tables::propertyClass(given);
    for (const tables::PropertyClass &other : tables::propertyClasses()) {
        if (c && other.name == c->name)
            continue;
        (c && other.tensile < c->tensile ? lower : higher) << other.name;
    }
    std::reverse(lower.begin(), lower.end());
    return higher + lower;
}

using InClass = std::optional<QString> (*)(AnswerKey &);
using ClassOf = QString &(*)(Record &);

// The design in the task's class, or else changed the way the course would: another class of
// 表一 that carries the load, said with why; where none does, what would have to change.
void solveInSomeClass(AnswerKey &key, ClassOf classOf, InClass solveIn, const QString &otherwise)
{
    const QString given = classOf(key.record).trimmed();
    AnswerKey first = key;
    const std::optional<QString> why = solveIn(first);
    if (!why || !tables::propertyClass(given)) {
        key = first;
        if (why)
            key.problems << *why;
        return;
    }
    for (const QString &name : otherClasses(given)) {
        AnswerKey trial = key;
        classOf(trial.record) = name;
        if (solveIn(trial))
            continue;
        key = trial;
        key.choices.prepend(QStringLiteral("任务给定的%1级不能完成设计（%2），改用%3级")
                                    .arg(given, *why, name));
        return;
    }
    key = first;
    key.problems << *why << QStringLiteral("表一中其他性能等级也不能完成设计：") + otherwise;
}

// A reamed-hole bolt: [τ] and [σp] at the lower ends of their ranges, and the smallest
// first-choice size of the list whose shank carries the shear and bears on the hole walls.
std::optional<QString> solveReamedInClass(AnswerKey &key)
{
    ReamedRecord &r = *key.record.reamed;
    if (!readStrengths(key, r.propertyClass, r.yieldPoint, &r.tensileStrength))
        return key.problems.takeLast();
    fill(r.workingLoad, solve(key.record).reamed->workingLoad);
    const ReamedSolution s = solve(key.record).reamed.value();
    for (const auto &[field, result] : {std::pair {&r.allowableShear, s.allowableShear},
                                        std::pair {&r.allowableBearing, s.allowableBearing}}) {
        if (result.range) {
            *field = w(result.range->lower);
            choose(key, result.symbol,
                   QStringLiteral("%1 = %2 MPa（可在 %3～%4 MPa 中选取，取下限）")
                           .arg(result.symbol, *field, w(result.range->lower),
                                w(result.range->upper)));
        } else {
            fill(*field, result);
        }
    }
    fill(r.minimumDiameter, solve(key.record).reamed->minimumDiameter);
    const std::optional<double> least = solve(key.record).reamed->minimumDiameter.value;
    if (!least)
        return QStringLiteral("算不出光杆直径的最小值（缺少 Fs 或 [τ]）");
    for (const tables::ShankSize &size : tables::shankSizes()) {
        if (!QString::fromLatin1(size.item).startsWith(u' ')
            || v(QString::fromLatin1(size.shankDiameter)) < *least)
            continue;
        r.size = QString::fromLatin1(size.item);
        r.shankDiameter = QString::fromLatin1(size.shankDiameter);
        const ReamedSolution chosen = solve(key.record).reamed.value();
        if (chosen.shear.status == Status::Passed && chosen.bearing.status == Status::Passed)
            return unmet(key.record);
    }
    r.size.clear();
    r.shankDiameter.clear();
    return QStringLiteral("%1级螺栓的光杆直径至少为 %2 mm，型号表中没有能承受此载荷（剪切和挤压）"
                          "的尺寸")
            .arg(r.propertyClass.trimmed(), numeric::writeReadable(*least));
}

// A loose bolt: S in the middle of 1.2～1.7 where the task gives none, and the smallest
// first-series thread whose minor diameter reaches d.
std::optional<QString> solveLooseInClass(AnswerKey &key)
{
    LooseRecord &l = *key.record.loose;
    if (!readStrengths(key, l.propertyClass, l.yieldPoint, nullptr))
        return key.problems.takeLast();
    if (l.safety.isEmpty()) {
        l.safety = QStringLiteral("1.5");
        choose(key, QStringLiteral("松螺栓的安全系数"),
               QStringLiteral("松螺栓的安全系数 S = 1.5（一般取 1.2～1.7）"));
    }
    fill(l.allowable, solve(key.record).loose->allowable);
    fill(l.minimumDiameter, solve(key.record).loose->minimumDiameter);
    const std::optional<double> least = solve(key.record).loose->minimumDiameter.value;
    if (!least)
        return QStringLiteral("算不出螺栓小径的最小值（缺少 F、Z 或 [σ]）");
    if (const tables::Thread *t = smallestThread(*least)) {
        l.size = t->size();
        l.minorDiameter = t->minorDiameter();
        return unmet(key.record);
    }
    return QStringLiteral("%1级螺栓的小径至少为 %2 mm，表四中没有能承受此载荷的标准尺寸")
            .arg(l.propertyClass.trimmed(), numeric::writeReadable(*least));
}

} // namespace

QStringList failingChecks(const Record &record)
{
    const Solution s = solve(record);
    QStringList failing;
    const auto note = [&](const Check &c, const char *what) {
        if (c.status != Status::Passed)
            failing << QString::fromUtf8(what);
    };
    const auto optional = [&](const std::optional<Check> &c, const char *what) {
        if (c)
            note(*c, what);
    };
    const auto ranges = [&](const QList<RangeCheck> &checks) {
        for (const RangeCheck &r : checks) {
            if (r.status != Status::Passed)
                failing << r.symbol + QStringLiteral("的取值");
        }
    };
    if (s.reamed) {
        optional(s.reamed->riCount, "ri的个数 = Z");
        optional(s.reamed->workingLoadTaken, "Fs取 ≥ Fs");
        note(s.reamed->size, "ds ≥ d(计算)");
        note(s.reamed->shear, "τ ≤ [τ]");
        note(s.reamed->bearing, "σp ≤ [σp]");
        ranges(s.reamed->ranges);
    } else if (s.loose) {
        note(s.loose->size, "d1(所选) ≥ d1(计算)");
        ranges(s.loose->ranges);
    } else {
        optional(s.group.riCount, "ri的个数 = Z");
        optional(s.group.liCount, "Li的个数 = Z");
        optional(s.group.residualTaken, "F″取 ≥ F″");
        note(s.group.preloadTaken, "F′取 ≥ F′");
        note(s.group.staysTight, "F″实 > 0");
        ranges(s.group.ranges);
        if (s.tight) {
            const TightSolution &t = *s.tight;
            note(t.size, "d1(所选) ≥ d1(计算)");
            note(t.tension, "σca ≤ [σ]");
            note(t.preload, "F′取 ≤ F′max");
            note(t.compressedEdge, "σp,max ≤ [σp]");
            note(t.separatingEdge, "σp,min > 0");
            if (t.fatigue)
                note(*t.fatigue, "σa ≤ [σa]");
            ranges(t.ranges);
        }
    }
    for (const Reading &r : readings(record)) {
        if (!r.agrees)
            failing << r.symbol + QStringLiteral("与") + r.table;
    }
    return failing;
}

QStringList taskDataProblems(const Record &task)
{
    // Loads to 10⁹ N and lengths to 10⁶ mm: far beyond any bolt of the tables, well within
    // the arithmetic.
    constexpr double load = 1e9, length = 1e6;
    const auto distances = [&](const Distances &series, const char *name) {
        QStringList problems;
        for (const double d : series.distances) {
            if (!std::isfinite(d) || d < 0 || d > length) {
                problems << QStringLiteral("%1中有一个距离 %2 mm 超出合理范围（0～%3 mm）")
                                    .arg(QString::fromUtf8(name), w(d), w(length));
                break;
            }
        }
        return problems;
    };
    QStringList problems;
    const auto each = [&problems](std::initializer_list<Given> data) {
        for (const Given &g : data) {
            if (const QString problem = problemOf(g); !problem.isEmpty())
                problems << problem;
        }
    };
    if (task.reamed) {
        const ReamedRecord &r = *task.reamed;
        each({{&r.force, "横向载荷", "F", "N", 0, load},
              {&r.boltCount, "螺栓个数", "Z", "", 1, 32767, true, true},
              {&r.faces, "螺栓受剪面数", "m", "", 1, 100, true, true},
              {&r.rmax, "最远螺栓到螺栓组中心的距离", "rmax", "mm", 0, length},
              {&r.distance, "螺栓组形心到横向载荷作用线的距离", "L", "mm", 0, length},
              {&r.alphaMin, "最小夹角", "αmin", "°", 0, 360},
              {&r.minimumHeight, "受挤压的最小高度", "hmin", "mm", 0, length, false}});
        problems << distances(r.ri, "距离ri");
    } else if (task.loose) {
        const LooseRecord &l = *task.loose;
        each({{&l.force, "工作拉力", "F", "N", 0, load},
              {&l.boltCount, "螺栓个数", "Z", "", 1, 32767, true, true},
              {&l.safety, "安全系数", "S", "", 0, 100, false}});
    } else {
        const GroupRecord &g = task.group;
        each({{&g.k, "可靠性系数", "K", "", 0, 10, false},
              {&g.faces, "结合面数", "m", "", 1, 100, true, true},
              {&g.friction, "结合面摩擦系数", "μs", "", 0, 1, false},
              {&g.boltCount, "螺栓个数", "Z", "", 1, 32767, true, true},
              {&g.externalLoad, "外载荷", "FΣ", "N", 0, load},
              {&g.lateralForce, "外载荷的横向分力", "Fv", "N", 0, load},
              {&g.lateralDistance, "螺栓组形心到横向载荷作用线的距离", "Lt", "mm", 0, length},
              {&g.alphaMin, "最小夹角", "αmin", "°", 0, 360},
              {&g.roughFactor, "残余预紧力系数", "k", "", 0, 10, false},
              {&g.stiffness, "相对刚度系数", "Kc", "", 0, 1, false},
              {&g.axialForce, "外载荷的轴向分力", "Fh", "N", 0, load},
              {&g.lmax, "距翻转轴最远的螺栓到翻转轴的距离", "Lmax", "mm", 0, length},
              {&g.lfv, "横向力的力臂", "Lfv", "mm", 0, length},
              {&g.lfh, "轴向力的力臂", "Lfh", "mm", 0, length}});
        if (task.tight) {
            const TightRecord &t = *task.tight;
            each({{&t.length, "矩形结合面的长", "L", "mm", 0, length, false},
                  {&t.width, "矩形结合面的宽", "B", "mm", 0, length, false},
                  {&t.diameter, "圆形结合面的直径", "D", "mm", 0, length, false}});
        }
        problems << distances(g.ri, "距离ri") << distances(g.li, "距离Li");
    }
    return problems;
}

AnswerKey solveTask(const Record &task)
{
    AnswerKey key;
    key.record = taskOf(task);
    key.record.titleBlock = task.titleBlock;
    key.problems = taskDataProblems(key.record);
    if (!key.problems.isEmpty())
        return key;
    if (key.record.reamed) {
        solveInSomeClass(
                key, [](Record &r) -> QString & { return r.reamed->propertyClass; },
                solveReamedInClass, QStringLiteral("须增加螺栓个数或受剪面数m，或减小载荷"));
        return key;
    }
    if (key.record.loose) {
        solveInSomeClass(
                key, [](Record &r) -> QString & { return r.loose->propertyClass; },
                solveLooseInClass, QStringLiteral("须增加螺栓个数或减小载荷"));
        return key;
    }
    solveGroup(key);
    if (!key.record.tight)
        key.record.tight = TightRecord();
    if (key.problems.isEmpty())
        solveInSomeClass(
                key, [](Record &r) -> QString & { return r.tight->propertyClass; },
                solveTightInClass,
                QStringLiteral("须增加螺栓个数、改用刚度较大的垫片（减小Kc）或减小载荷"));
    return key;
}

Record taskOf(const Record &design)
{
    Record task;
    task.shown = design.shown;
    task.titleBlock = design.titleBlock;
    GroupRecord &g = task.group;
    g = design.group;
    g.torque = g.exactResidual = g.roughResidual = g.preload = g.mv = g.mh = g.moment
            = g.workingLoad = g.totalTension = g.preloadTaken = QString();
    g.residualEntered = false;
    if (design.tight) {
        TightRecord t;
        t.grade = design.tight->grade;
        t.propertyClass = design.tight->propertyClass;
        t.face = design.tight->face;
        t.length = design.tight->length;
        t.width = design.tight->width;
        t.diameter = design.tight->diameter;
        task.tight = t;
    }
    if (design.reamed) {
        ReamedRecord r = *design.reamed;
        r.yieldPoint = r.tensileStrength = r.allowableShear = r.allowableBearing = r.size
                = r.shankDiameter = r.workingLoad = r.minimumDiameter = QString();
        task.reamed = r;
    }
    if (design.loose) {
        LooseRecord l = *design.loose;
        l.yieldPoint = l.size = l.minorDiameter = l.allowable = l.minimumDiameter = QString();
        task.loose = l;
    }
    return task;
}

} // namespace design
