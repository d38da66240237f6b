// SPDX-FileCopyrightText: 2026 The boltdesign developers
// SPDX-License-Identifier: MIT

#include "answer_key.h"

#include "design/design_solver.h"
#include "input/numeric_text.h"
#include "tables/choices.h"
#include "tables/reference_tables.h"
#include "tight/tight_calc.h"

#include <cmath>

namespace design {

namespace {

// Text of a field as a number. An empty or non-numeric field reads as 0, so callers that must tell
// absence apart test the text itself.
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
    // A result without a value clears the field, so a quantity the inputs no longer give never
    // keeps an old number.
    field = r.value ? r.text : QString();
}

// Up to a whole number of steps: the values a designer sets.
double roundUp(double value, double step)
{
    // The 1e-9 keeps a value already on a step from rising a step through division noise: 3700
    // with step 100 gives ceil(37 − 1e-9)·100 = 3700, while 3701 gives ceil(37.01)·100 = 3800.
    return std::ceil(value / step - 1e-9) * step;
}

// A value within a table's range, as a teacher sets it: the middle, to the nearest half.
double middle(const tables::Range &range)
{
    // Rounding the sum of the ends to a whole number and halving it puts the midpoint on the
    // nearest half: ends 1.2 and 1.5 sum to 2.7, floor(3.2) = 3, giving 1.5.
    return std::floor((range.low() + range.high()) + 0.5) / 2;
}

// The smallest first-series thread whose minor diameter reaches `minimum`.
const tables::Thread *smallestThread(double minimum)
{
    // Takes the first match in the table's order and skips second-series rows. nullptr means no
    // listed row reaches the minimum.
    for (const tables::Thread &t : tables::threads()) {
        if (!t.secondSeries && v(t.minorDiameter()) >= minimum)
            return &t;
    }
    return nullptr;
}

// A choice the key makes, said once: a later choice of the same thing replaces it.
void choose(AnswerKey &key, const QString &what, const QString &text)
{
    // Matching is by prefix, so `what` must be how `text` begins. A replaced entry keeps its place
    // in the list; a new one goes to the end.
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
    // An unknown class records a problem, worded one way for an empty class and another for a
    // class the table lacks. It returns false so the caller stops solving that kind of bolt.
    // tensile may be null when only σs is wanted.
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

// Declared ahead because solveGroup ends by calling it, and solveTight calls it again after
// raising the residual preload.
void followPreload(AnswerKey &key);

void solveGroup(AnswerKey &key)
{
    // Each solve(key.record) below re-solves the whole record, so a field filled just before is
    // what the next result is computed from. The order of the fills follows the order of
    // dependence.
    GroupRecord &g = key.record.group;
    // The exact way where the task gives the lateral load's shares, else the rough one.
    const bool exact = !g.lateralForce.isEmpty() && !g.ri.distances.empty();
    fill(g.torque, solve(key.record).group.torque);
    if (exact) {
        fill(g.exactResidual, solve(key.record).group.exactResidual);
    } else if (g.roughCase >= 0 && g.roughCase < int(tables::workingConditions().size())) {
        // A factor the task already gives is kept; only an empty one is chosen and explained.
        if (g.roughFactor.isEmpty()) {
            // The middle of the condition's range of multiples of FΣ.
            const calc::Range k = tables::workingConditions()[g.roughCase].factor;
            // For example, a range of 1.2 to 1.5 gives a factor of 1.35.
            g.roughFactor = w((k.lower + k.upper) / 2);
            choose(key, QStringLiteral("残余预紧力系数"),
                   QStringLiteral(
                           "残余预紧力系数 k = %1（F″ = k·FΣ，工况为%2，可在 %3～%4 中选取）")
                           .arg(g.roughFactor, tables::workingConditions()[g.roughCase].described,
                                w(k.lower), w(k.upper)));
        }
        // Solved only after the factor is written, since the rough residual reads the factor from
        // the record.
        fill(g.roughResidual, solve(key.record).group.roughResidual);
    } else {
        // With a problem recorded, solveTask skips the tight-bolt part. followPreload still runs
        // and leaves the preload empty.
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
    // Without a preload, F′取 stays as the task gave it, and the total tension below reads it from
    // the record.
    const std::optional<double> preload = solve(key.record).group.preload.value;
    if (preload) {
        // The preload taken: the preload required, up to the next 100 N.
        g.preloadTaken = w(roundUp(*preload, 100));
        choose(key, QStringLiteral("取用的预紧力"),
               QStringLiteral("取用的预紧力 F′取 = %1 N（不小于 F′ = %2 N，取整到 100 N；"
                              "可取更大的值，但不超过预紧力的上限 F′max）")
                       .arg(g.preloadTaken, numeric::writeReadable(*preload)));
    }
    // One solve serves both tipping moments, which need only the task's loads and lever arms.
    const GroupSolution s = solve(key.record).group;
    fill(g.mv, s.mv);
    fill(g.mh, s.mh);
    fill(g.moment, solve(key.record).group.moment);
    fill(g.workingLoad, solve(key.record).group.workingLoad);
    // The total tension reads F′取 from the record, so it must come after that field is written
    // above.
    fill(g.totalTension, solve(key.record).group.totalTension);
    // Every input the total tension still lacks becomes a problem, and any problem keeps solveTask
    // from the tight-bolt part.
    for (const QString &lack : solve(key.record).group.totalTension.missing)
        key.problems << QStringLiteral("任务缺少 %1").arg(lack);
}

// The estimate of the nominal diameter gives S; S gives d1; d1 gives the size; until the size
// found lies in the column of S the estimate gave.
void sizeTightBolt(AnswerKey &key)
{
    // Requires key.record.tight to be set; solveTask creates it before solveTight runs.
    TightRecord &t = *key.record.tight;
    const bool high = tables::highClass(t.propertyClass);
    // An empty estimate starts at 16 mm. On the call that follows a raised residual preload, the d
    // of the last size found is the start.
    double estimate = t.nominalEstimate.isEmpty() ? 16 : v(t.nominalEstimate);
    const tables::Thread *found = nullptr;
    tables::Range range {0, 0};
    // At most six rounds. If the column still changes after them, the last size found is kept.
    for (int guess = 0; guess < 6; ++guess) {
        const std::optional<int> column = tables::safetySizeColumn(estimate);
        if (!column) {
            // A diameter outside the table's columns stops sizing and leaves the size as it was.
            key.problems << QStringLiteral("表二中没有 d = %1 mm 的安全系数").arg(w(estimate));
            return;
        }
        // The design checks a varying load's amplitude by itself: S is the static load's.
        range = tables::safetyFactor(high, false, *column);
        t.nominalEstimate = w(estimate);
        // S is written before solving because [σ] and d1(计算) read it from the record.
        t.safety = w(middle(range));
        fill(t.allowable, solve(key.record).tight->allowable);
        fill(t.minimumMinor, solve(key.record).tight->minimumMinor);
        const std::optional<double> minimum = solve(key.record).tight->minimumMinor.value;
        // Without d1(计算), because an input upstream is absent, sizing stops without recording a
        // problem of its own.
        if (!minimum)
            return;
        found = smallestThread(*minimum);
        if (!found) {
            key.problems << QStringLiteral("螺栓小径至少为 %1 mm，表四中没有能承受此载荷的标准尺寸")
                                    .arg(numeric::writeReadable(*minimum));
            return;
        }
        // Sizing settles when the found thread's d falls in the same column as the estimate.
        // Otherwise that d becomes the next estimate.
        if (tables::safetySizeColumn(found->d) == column)
            break;
        estimate = found->d;
    }
    // found is never null here, since each round either returns or sets it.
    t.nominalEstimate = w(found->d);
    choose(key, QStringLiteral("初估"),
           QStringLiteral("初估 d = %1 mm，按表二取 S = %2（表中为 %3）")
                   .arg(t.nominalEstimate, t.safety, range.text()));
    t.size = found->size();
    t.minorDiameter = found->minorDiameter();
    choose(key, QStringLiteral("选用"),
           QStringLiteral("选用表四第一系列中小径不小于 d1(计算) 的最小尺寸 %1").arg(t.size));
}

// A joint face the procedure accepts, where the task gives none: a rectangle whose length
// keeps the separating edge closed and whose width keeps the compressed edge whole.
void chooseFace(AnswerKey &key)
{
    TightRecord &t = *key.record.tight;
    const GroupRecord &g = key.record.group;
    // A face the task gives is kept as it is.
    if (t.face != TightRecord::Face::None)
        return;
    const Solution s = solve(key.record);
    const std::optional<double> residual = s.group.residual().use();
    const std::optional<double> moment = s.group.moment.value;
    const double z = v(g.boltCount);
    // A missing residual or moment, or a bolt count or residual that is not positive, leaves the
    // face unchosen.
    if (!residual || !moment || !(z > 0) || !(*residual > 0))
        return;
    const std::optional<double> closing = tight::leastClosedFaceLength(*moment, z, *residual);
    if (!closing)
        return;
    const double least = *closing;
    // For example, lmax = 100 mm and a least length of 180 mm give max(200, 225) = 225, raised to
    // 230 mm. The width is then 115 raised to 120 mm.
    const double length = roundUp(std::max(2 * v(g.lmax), 1.25 * least), 10);
    t.face = TightRecord::Face::Rectangle;
    t.length = w(length);
    t.width = w(roundUp(length / 2, 10));
    // Appended rather than chosen, because the early return above keeps this from running twice
    // for one face.
    key.choices << QStringLiteral(
                           "结合面取矩形 L × B = %1 mm × %2 mm（受拉边不开缝要求 L > 6M/(Z·F″) = "
                           "%3 mm）")
                           .arg(t.length, t.width, numeric::writeReadable(least));
}

// εσ, Kσ and Sa of the size chosen, under a varying load: the table's value, or the middle of
// its neighbours' where it lists no such size or strength.
void readFatigueFactors(AnswerKey &key)
{
    TightRecord &t = *key.record.tight;
    // Under a static load the fatigue fields stay empty, and the solver makes no fatigue check.
    if (!key.record.group.variableLoad)
        return;
    // A missing range leaves the field empty, which the fatigue check lists as missing. A range
    // gives its midpoint to two decimals: 0.75 and 0.81 give 0.78.
    const auto read = [](const std::optional<tables::Range> &range) {
        return range ? w(std::round((range->low() + range->high()) / 2 * 100) / 100) : QString();
    };
    // A size whose nominal diameter cannot be read asks the table for 0. Rereading on each call
    // lets εσ follow every size change in solveTight's loop.
    t.sizeFactor = read(tables::sizeFactor(tables::nominalDiameter(t.size).value_or(0)));
    t.notchFactor = read(tables::notchFactor(v(t.tensileStrength)));
    t.amplitudeSafety = w(middle(tables::amplitudeSafetyFactor()));
    choose(key, QStringLiteral("Sa"),
           QStringLiteral("Sa = %1（表二中不控制预紧力时为 %2）")
                   .arg(t.amplitudeSafety, tables::amplitudeSafetyFactor().text()));
}

void solveTight(AnswerKey &key)
{
    TightRecord &t = *key.record.tight;
    if (!readStrengths(key, t.propertyClass, t.yieldPoint, &t.tensileStrength))
        return;
    sizeTightBolt(key);
    // An empty size means sizing stopped on a problem or a missing input, so nothing after it can
    // be chosen.
    if (t.size.isEmpty())
        return;
    // Chosen after sizing and before the modulus and area are filled, since those read the face's
    // length and width.
    chooseFace(key);
    fill(t.modulus, solve(key.record).tight->modulus);
    fill(t.area, solve(key.record).tight->area);
    const Result bearing = solve(key.record).tight->allowableBearing;
    // A bearing stress the user picks from a range is set to its lower end and explained. A fixed
    // one is filled as computed.
    if (bearing.range) {
        t.allowableBearing = w(bearing.range->lower);
        key.choices << QStringLiteral("[σp] = %1 MPa（可在 %2～%3 MPa 中选取，取下限）")
                               .arg(t.allowableBearing, w(bearing.range->lower),
                                    w(bearing.range->upper));
    } else {
        fill(t.allowableBearing, bearing);
    }
    // An opening joint face asks for a larger residual preload: F″ > M·A/(W·Z), the preload
    // and everything after it follow.
    const Solution s = solve(key.record);
    const std::optional<double> closing
            = s.tight->modulus.value && s.tight->area.value && s.group.moment.value
            ? tight::leastClosedResidualPreload(*s.group.moment.value, *s.tight->area.value,
                                                *s.tight->modulus.value,
                                                v(key.record.group.boltCount))
            : std::nullopt;
    // F″ is raised only when the separating edge fails and the least closing value exists.
    if (s.tight->separatingEdge.status == Status::Failed && closing) {
        GroupRecord &g = key.record.group;
        const double least = *closing;
        // The residual of the way in use is raised: the exact one when its field has text,
        // otherwise the rough one.
        QString &residual = g.exactResidual.isEmpty() ? g.roughResidual : g.exactResidual;
        // The +1 makes the result strictly larger: a least value of 5300 N gives 5400 N, not 5300
        // N.
        residual = w(roundUp(least + 1, 100));
        // Marks the residual as entered, so the solver takes the written value rather than the
        // formula's.
        g.residualEntered = true;
        key.choices << QStringLiteral(
                               "结合面受拉边会开缝，F″ 增大为 %1 N（须大于 M·A/(W·Z) = %2 N）")
                               .arg(residual, numeric::writeReadable(least));
        // The preload, F′取 and total tension follow the new F″, and the bolt is then sized again
        // for the new load.
        followPreload(key);
        sizeTightBolt(key);
    }
    // A bolt that cannot take its preload or its stress amplitude is made larger, size by size.
    for (;;) {
        // The factors are reread each round because εσ depends on the size just taken.
        readFatigueFactors(key);
        const TightSolution s = *solve(key.record).tight;
        const bool fails = s.preload.status == Status::Failed
                || (s.fatigue && s.fatigue->status == Status::Failed);
        if (!fails)
            break;
        // The tiny margin skips the current size, so each round takes a strictly larger thread.
        // The loop ends when one passes or the table runs out.
        const tables::Thread *larger = smallestThread(v(t.minorDiameter) + 1e-6);
        if (!larger) {
            key.problems << QStringLiteral("%1 的预紧力或疲劳强度不够，表四中没有更大的标准尺寸")
                                    .arg(t.size);
            break;
        }
        t.size = larger->size();
        t.minorDiameter = larger->minorDiameter();
        choose(key, QStringLiteral("选用"),
               QStringLiteral("选用表四第一系列中满足全部校核的最小尺寸 %1").arg(t.size));
    }
}

} // namespace

AnswerKey solveTask(const Record &task)
{
    AnswerKey key;
    // The key starts from the task's inputs only, because taskOf clears every derived field.
    key.record = taskOf(task);
    key.record.titleBlock = task.titleBlock;
    // A reamed record is answered alone and returned, and so is a loose one. Only other records go
    // through the group and tight parts.
    if (key.record.reamed) {
        ReamedRecord &r = *key.record.reamed;
        if (!readStrengths(key, r.propertyClass, r.yieldPoint, &r.tensileStrength))
            return key;
        fill(r.workingLoad, solve(key.record).reamed->workingLoad);
        const ReamedSolution s = solve(key.record).reamed.value();
        // Both allowables follow one rule: a range is resolved to its lower end and explained, and
        // a fixed value is filled in.
        for (const auto &[field, result] : {std::pair {&r.allowableShear, s.allowableShear},
                                            std::pair {&r.allowableBearing, s.allowableBearing}}) {
            if (result.range) {
                *field = w(result.range->lower);
                key.choices << QStringLiteral("%1 = %2 MPa（可在 %3～%4 MPa 中选取，取下限）")
                                       .arg(result.symbol, *field, w(result.range->lower),
                                            w(result.range->upper));
            } else {
                fill(*field, result);
            }
        }
        fill(r.minimumDiameter, solve(key.record).reamed->minimumDiameter);
        const std::optional<double> least = solve(key.record).reamed->minimumDiameter.value;
        // Takes the first entry in table order whose item text starts with a blank and whose shank
        // diameter reaches the minimum.
        for (const tables::ShankSize &size : tables::shankSizes()) {
            if (least && QString::fromLatin1(size.item).startsWith(u' ')
                && v(QString::fromLatin1(size.shankDiameter)) >= *least) {
                r.size = QString::fromLatin1(size.item);
                r.shankDiameter = QString::fromLatin1(size.shankDiameter);
                break;
            }
        }
        // Without a minimum, nothing is chosen and no problem is recorded. A minimum that no entry
        // meets is a problem.
        if (least && r.size.isEmpty())
            key.problems << QStringLiteral("光杆直径至少为 %1 mm，型号表中没有能承受此载荷的尺寸")
                                    .arg(numeric::writeReadable(*least));
        return key;
    }
    if (key.record.loose) {
        LooseRecord &l = *key.record.loose;
        if (!readStrengths(key, l.propertyClass, l.yieldPoint, nullptr))
            return key;
        // A safety factor the task gives is kept; an empty one becomes 1.5, explained in the
        // choices.
        if (l.safety.isEmpty()) {
            l.safety = QStringLiteral("1.5");
            key.choices << QStringLiteral("松螺栓的安全系数 S = 1.5（一般取 1.2～1.7）");
        }
        fill(l.allowable, solve(key.record).loose->allowable);
        fill(l.minimumDiameter, solve(key.record).loose->minimumDiameter);
        const std::optional<double> least = solve(key.record).loose->minimumDiameter.value;
        if (const tables::Thread *t = least ? smallestThread(*least) : nullptr) {
            l.size = t->size();
            l.minorDiameter = t->minorDiameter();
        } else if (least) {
            key.problems << QStringLiteral("螺栓直径至少为 %1 mm，表四中没有能承受此载荷的标准尺寸")
                                    .arg(numeric::writeReadable(*least));
        }
        return key;
    }
    solveGroup(key);
    // Created empty when the task has none, since solveTight dereferences it.
    if (!key.record.tight)
        key.record.tight = TightRecord();
    // Any problem from the group part, missing inputs included, stops the work before the tight
    // bolt.
    if (key.problems.isEmpty())
        solveTight(key);
    return key;
}

Record taskOf(const Record &design)
{
    // Reduces a design to the task it answers: inputs are kept, and each value the key derives is
    // cleared so that solveTask recomputes it.
    Record task;
    task.shown = design.shown;
    task.titleBlock = design.titleBlock;
    GroupRecord &g = task.group;
    g = design.group;
    g.torque = g.exactResidual = g.roughResidual = g.preload = g.mv = g.mh = g.moment
            = g.workingLoad = g.totalTension = g.preloadTaken = QString();
    // Cleared so that a residual preload carried over from the design is not taken as
    // user-entered.
    g.residualEntered = false;
    if (design.tight) {
        // For the tight bolt, only the grade, property class, face shape and face dimensions carry
        // over. Size, strengths, factors and results start empty.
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
        // Reamed and loose records are copied whole, and then their derived fields are emptied.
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
