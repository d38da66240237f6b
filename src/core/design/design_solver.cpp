// SPDX-FileCopyrightText: 2026 The boltdesign developers
// SPDX-License-Identifier: MIT

#include "design_solver.h"

#include "calc/group_calc.h"
#include "calc/loose_calc.h"
#include "calc/shear_calc.h"
#include "calc/tight_calc.h"
#include "design/schema.h"
#include "tables/choices.h"
#include "tables/reference_tables.h"
#include "text/distance_series.h"
#include "text/numeric_text.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <variant>

namespace design {

// A chosen value is what the field shows, read as a number once reached() holds. Otherwise it is
// the computed value, which result() leaves empty whenever an input is missing.
std::optional<double> Result::use() const
{
    if (chosen)
        return reached() ? std::optional<double>(numeric::read(shown)) : std::nullopt;
    return value;
}

// Only a reached, unchosen field whose text differs from the formula's can be stale. A field with
// no computed value or with non-numeric text is stale. Otherwise the shown number is written again
// in the formula's format, so text that differs only in spelling, not in value, does not count.
bool Result::stale() const
{
    if (!reached() || chosen || shown == text)
        return false;
    if (!value || !numeric::isNumber(shown))
        return true;
    const double number = numeric::read(shown);
    return (maxDecimals ? numeric::writeFormatted(number, maxDecimals) : numeric::write(number))
            != text;
}

// A span whose ends are equal prints once, so the spans 0.09–0.15 and 0.3–0.3 read
// "0.09～0.15、0.3".
QString RangeCheck::rangeText() const
{
    QStringList texts;
    for (const Span &span : spans)
        texts << (span.lower == span.upper ? span.lower
                                           : span.lower + QStringLiteral("～") + span.upper);
    return texts.join(QStringLiteral("、"));
}

// Only chosen values that have a range and a readable number are tested. Both bounds are
// inclusive, so a value equal to the upper end lies inside.
bool Result::outsideRange() const
{
    const std::optional<double> v = use();
    return chosen && range && v && (*v < range->lower || *v > range->upper);
}

namespace {

using namespace schema;

double v(const QString &text)
{
    return numeric::read(text);
}

// What a step lacks: inputs the user has not typed, and results the user has not reached or
// that lack inputs themselves.
class Lacks
{
public:
    // Only an empty text counts as missing here; a text of spaces passes, unlike in inRange, which
    // trims first.
    Lacks &input(const QString &text, const char *symbol)
    {
        if (text.isEmpty())
            add(QString::fromUtf8(symbol));
        return *this;
    }
    Lacks &condition(bool present, const char *symbol)
    {
        if (!present)
            add(QString::fromUtf8(symbol));
        return *this;
    }
    // A result the step computes from: what its own inputs lack.
    Lacks &from(const Result &r)
    {
        // A value the user chose stands for itself, whatever its formula lacks.
        if (r.chosen)
            return *this;
        for (const QString &symbol : r.missing)
            add(symbol);
        return *this;
    }
    // What the formula of a result lacks, also where the user took a value of their own.
    Lacks &formula(const Result &r)
    {
        // Unlike from(), this ignores chosen, so takenValue can still tell whether the formula it
        // is compared with had all its inputs.
        for (const QString &symbol : r.missing)
            add(symbol);
        return *this;
    }
    // A result a check needs: reached by the user, and with all its inputs.
    Lacks &reached(const Result &r)
    {
        // An unreached result is reported by its own symbol rather than by its inputs. A reached
        // one passes on to from(), so a chosen value still lacks nothing.
        if (!r.reached()) {
            add(r.symbol);
            return *this;
        }
        return from(r);
    }
    // Symbols are listed in the order first added, and each appears once.
    QStringList list;

private:
    void add(const QString &symbol)
    {
        if (!list.contains(symbol))
            list << symbol;
    }
};

// The value is kept only when nothing lacks and it is finite, so the raw number computed from
// blank fields is dropped here. The text is written to maxDecimals places when that is nonzero,
// and in the plain form otherwise.
Result result(const schema::Control &field, const char *symbol, const QString &shown,
              const Lacks &lacks, std::optional<double> value, int maxDecimals = 0)
{
    Result r;
    r.field = QString::fromLatin1(field.name);
    r.symbol = QString::fromUtf8(symbol);
    r.shown = shown;
    r.missing = lacks.list;
    r.maxDecimals = maxDecimals;
    // As on the screens, a value beyond the double range is no result.
    if (r.missing.isEmpty() && value && std::isfinite(*value))
        r.value = value;
    if (r.value)
        r.text = maxDecimals ? numeric::writeFormatted(*r.value, maxDecimals)
                             : numeric::write(*r.value);
    return r;
}

// A value the user chooses from a range the screen shows beside it.
Result choice(const schema::Control &field, const char *symbol, const QString &shown,
              calc::Range range)
{
    // The result has no lacks and no value, so use() falls back to the shown text.
    Result r = result(field, symbol, shown, {}, std::nullopt);
    r.chosen = true;
    r.range = range;
    return r;
}

// The allowable bearing stress by the rule of the material the bolt bears on: fixed by σs, or
// the user's choice from a range.
Result bearing(const schema::Control &field, const QString &shown, const QString &yieldPoint,
               const std::variant<double, calc::Range> &rule)
{
    // A fixed rule depends on σs, so the blank-σs case is tracked. A range rule needs nothing
    // typed beyond the choice itself.
    if (const double *fixed = std::get_if<double>(&rule))
        return result(field, "[σp]", shown, Lacks().input(yieldPoint, "σs"), *fixed);
    return choice(field, "[σp]", shown, std::get<calc::Range>(rule));
}

// Lets the float stresses of the fatigue check feed check(), which takes doubles.
template<typename T> std::optional<double> widened(const std::optional<T> &value)
{
    return value ? std::optional<double>(double(*value)) : std::nullopt;
}

// A span of a range, its ends as the screen writes them; the check admits the shown ends where
// they round outwards.
RangeCheck::Span span(calc::Range exact, const QString &lower, const QString &upper)
{
    // The tested range takes the wider of each exact end and its shown text read back. If a shown
    // lower end rounds below the exact one, a value equal to the shown end still passes.
    return {{std::min(exact.lower, numeric::read(lower)),
             std::max(exact.upper, numeric::read(upper))},
            lower,
            upper};
}

RangeCheck::Span span(calc::Range exact)
{
    return span(exact, numeric::write(exact.lower), numeric::write(exact.upper));
}

// A value chosen from the ranges the course gives, once the user has typed it.
void inRange(QList<RangeCheck> &checks, const char *name, const char *symbol, const char *unit,
             const QString &value, const QList<RangeCheck::Span> &spans, const QString &note = {})
{
    // A field that is blank or holds only spaces adds no check at all.
    if (value.trimmed().isEmpty())
        return;
    RangeCheck c;
    c.name = QString::fromUtf8(name);
    c.symbol = QString::fromUtf8(symbol);
    c.unit = QString::fromUtf8(unit);
    c.value = value.trimmed();
    c.spans = spans;
    c.note = note;
    const double x = numeric::read(value);
    // The value passes if it lies within any span. For example, μs = 0.3 fails the span 0.09–0.15
    // but passes the span 0.3–0.3.
    c.status = std::any_of(spans.begin(), spans.end(),
                           [x](const RangeCheck::Span &s) { return calc::within(x, s.range); })
            ? Status::Passed
            : Status::Failed;
    checks.append(c);
}

// A stress the user chose from the range the screen showed beside its field.
void chosenStress(QList<RangeCheck> &checks, const char *name, const Result &r,
                  int upperDecimals = 0)
{
    // Stresses the rule fixes by σs have no range, so only chosen ones are checked.
    if (!r.chosen || !r.range)
        return;
    const QString upper = upperDecimals ? numeric::writeFormatted(r.range->upper, upperDecimals)
                                        : numeric::write(r.range->upper);
    inRange(checks, name, r.symbol.toUtf8().constData(), "MPa", r.shown,
            {span(*r.range, numeric::write(r.range->lower), upper)});
}

// A value the user typed where a formula has one: it must reach the formula's.
std::optional<Check> takenValue(const Result &r)
{
    // The check applies only where the user typed a value of their own into a reached field. It is
    // decided only when the formula lacks nothing and gave a value.
    if (!r.chosen || !r.reached())
        return std::nullopt;
    Check c;
    c.missing = Lacks().formula(r).list;
    c.left = numeric::read(r.shown);
    c.right = r.value;
    if (c.missing.isEmpty() && c.right)
        c.status = calc::takenSuffices(*c.left, *c.right) ? Status::Passed : Status::Failed;
    return c;
}

// The distances confirmed on a screen are those of its Z bolts: another number of them leaves
// the sums of the formulas short or long.
std::optional<Check> seriesCount(const Distances &series, const QString &boltCount,
                                 const char *symbol)
{
    // No check arises when no distances are confirmed, when Z is blank, or when the counts agree.
    // A mismatch check carries only its why text; its status is left as a default Check has it.
    if (series.distances.empty() || boltCount.trimmed().isEmpty())
        return std::nullopt;
    const double z = v(boltCount);
    if (z == double(series.distances.size()))
        return std::nullopt;
    Check c;
    c.why = QStringLiteral("已确认 %1 个距离%2，而螺栓个数 Z = %3")
                    .arg(series.distances.size())
                    .arg(QString::fromUtf8(symbol), boltCount.trimmed());
    return c;
}

// A check is decided once it lacks nothing and its numbers give both sides.
Check check(const Lacks &lacks, std::optional<double> left, std::optional<double> right,
            const std::function<bool(double, double)> &holds)
{
    // With anything lacking, or either side absent, the status stays undecided rather than failed.
    Check c;
    c.missing = lacks.list;
    c.left = left;
    c.right = right;
    if (c.missing.isEmpty() && left && right)
        c.status = holds(*left, *right) ? Status::Passed : Status::Failed;
    return c;
}

GroupSolution solveGroup(const GroupRecord &g)
{
    GroupSolution s;
    // These numbers are read even from blank fields. Every result built from them lists the blank
    // fields as lacks, so result() discards what they give.
    const double z = v(g.boltCount), fv = v(g.lateralForce), fh = v(g.axialForce);
    const double kc = v(g.stiffness), alpha = v(g.alphaMin);

    s.torque = result(jin1::Textt, "T", g.torque,
                      Lacks().input(g.lateralForce, "Fv").input(g.lateralDistance, "Lt"),
                      group::torque(fv, v(g.lateralDistance)));
    // Zero stands in for a missing torque only in the arithmetic. exactResidual takes the torque's
    // lacks, so its value is dropped.
    const double t = s.torque.value.value_or(0);
    // The shares of the exact way, where their inputs are there.
    if (!g.lateralForce.isEmpty() && !g.boltCount.isEmpty())
        s.directShare = group::directShare(fv, z);
    if (s.torque.value && !g.ri.distances.empty())
        s.torqueShare = group::torqueShare(t, g.ri.sum);
    if (s.directShare && s.torqueShare && !g.alphaMin.isEmpty())
        s.resultant = group::resultant(*s.directShare, *s.torqueShare, alpha);
    s.exactResidual = result(
            jin1::Textfpp, "F″", g.exactResidual,
            Lacks().input(g.k, "K")
                    .input(g.faces, "m")
                    .input(g.friction, "μs")
                    .input(g.boltCount, "Z")
                    .condition(!g.ri.distances.empty(), "ri")
                    .from(s.torque)
                    .input(g.alphaMin, "αmin"),
            group::residualPreload(v(g.k), v(g.faces), v(g.friction), z, t, fv, alpha, g.ri.sum));
    s.roughResidual = result(jin1::Textfpp1, "F″", g.roughResidual,
                             Lacks().input(g.roughFactor, "k").input(g.externalLoad, "F"),
                             group::roughResidualPreload(v(g.roughFactor), v(g.externalLoad)));
    // Which residual formula is in use depends on which field holds text. With residualEntered,
    // that one is marked as the user's, so use() reads its field rather than the formula.
    s.way = group::residualWay(!g.exactResidual.isEmpty(), !g.roughResidual.isEmpty());
    if (g.residualEntered && s.way != group::ResidualWay::None)
        (s.way == group::ResidualWay::Rough ? s.roughResidual : s.exactResidual).chosen = true;

    // "计算F′" takes F″ in single precision; once Fo exists F′ follows a new F″ in double
    // precision: either is what the inputs give.
    const Result &residual = s.residual();
    const std::optional<double> inUse
            = s.way == group::ResidualWay::None ? std::nullopt : residual.use();
    Lacks preloadLacks;
    preloadLacks.condition(s.way != group::ResidualWay::None, "F″");
    // A chosen residual stands for itself, so its formula's lacks are not passed on to F′.
    if (!residual.chosen)
        preloadLacks.from(residual);
    preloadLacks.input(g.stiffness, "Kc").input(g.axialForce, "Fh").input(g.boltCount, "Z");
    const double residualValue = inUse.value_or(0.0);
    s.preload = result(jin1::Textfp, "F′", g.preload, preloadLacks,
                       inUse.has_value()
                               ? group::preload(group::residualAsTaken(residualValue), kc, fh, z)
                               : std::nullopt);
    // When the field shows exactly the double-precision F′ that follows F″, that value and text
    // are taken. Without this, a field written by that later route would read as stale against the
    // single-precision formula.
    if (const std::optional<double> following
        = inUse.has_value() ? group::preloadFollowing(residualValue, kc, fh, z) : std::nullopt;
        following && s.preload.value && s.preload.shown == numeric::write(*following)) {
        s.preload.value = following;
        s.preload.text = s.preload.shown;
    }

    s.mv = result(jin1::Textmv, "Mv", g.mv, Lacks().input(g.lateralForce, "Fv").input(g.lfv, "Lfv"),
                  group::tippingMoment(fv, v(g.lfv)));
    s.mh = result(jin1::Textmh, "Mh", g.mh, Lacks().input(g.axialForce, "Fh").input(g.lfh, "Lfh"),
                  group::tippingMoment(fh, v(g.lfh)));
    std::optional<double> moment;
    if (s.mv.value && s.mh.value) {
        if (g.sense == GroupRecord::Sense::Same)
            moment = group::momentSameSense(*s.mv.value, *s.mh.value);
        else if (g.sense == GroupRecord::Sense::Opposite)
            moment = group::momentOppositeSense(*s.mv.value, *s.mh.value);
    }
    // With the sense still None, moment stays empty and the lacks name the rotation sense.
    s.moment = result(jin1::Textzhuanju, "M", g.moment,
                      Lacks().from(s.mv).from(s.mh).condition(g.sense != GroupRecord::Sense::None,
                                                              "Mv与Mh的旋向"),
                      moment);
    s.workingLoad = result(jin1::Textgzf, "F", g.workingLoad,
                           Lacks().input(g.axialForce, "Fh")
                                   .input(g.boltCount, "Z")
                                   .input(g.lmax, "Lmax")
                                   .from(s.moment)
                                   .condition(!g.li.distances.empty(), "Li"),
                           s.moment.value
                                   ? group::workingLoad(z, *s.moment.value, v(g.lmax), fh, g.li.sum)
                                   : std::nullopt);
    const double taken = v(g.preloadTaken);
    // Fo is computed only from a reached working load, and from the F′ the user took.
    const std::optional<double> f = s.workingLoad.value;
    s.totalTension = result(
            jin1::Textfo, "Fo", g.totalTension,
            Lacks().input(g.preloadTaken, "F′取").input(g.stiffness, "Kc").from(s.workingLoad),
            f ? std::optional<double>(group::totalTension(taken, kc, *f)) : std::nullopt);

    s.residualTaken = takenValue(residual);
    s.preloadTaken = check(Lacks().input(g.preloadTaken, "F′取").reached(s.preload), taken,
                           s.preload.value, group::preloadSuffices);
    // The residual under load stays empty when F is missing or the result is not finite, and
    // staysTight then stays undecided.
    if (f)
        s.residualUnderLoad = calc::finite(group::residualUnderLoad(taken, kc, *f));
    s.staysTight = check(
            Lacks().input(g.preloadTaken, "F′取").input(g.stiffness, "Kc").reached(s.workingLoad),
            s.residualUnderLoad, 0.0, [](double left, double) { return group::staysTight(left); });

    s.riCount = seriesCount(g.ri, g.boltCount, "ri");
    s.liCount = seriesCount(g.li, g.boltCount, "Li");
    // The factors the user chose from the ranges the screen states beside them.
    if (s.way == group::ResidualWay::Exact) {
        inRange(s.ranges, "可靠性系数", "K", "", g.k, {span({1.1, 1.3})});
        inRange(s.ranges, "结合面摩擦系数", "μs", "", g.friction,
                {span({0.09, 0.15}), span({0.3, 0.3})});
    } else if (s.way == group::ResidualWay::Rough && g.roughCase >= 0
               && g.roughCase < int(tables::workingConditions().size())) {
        inRange(s.ranges, "残余预紧力系数", "k", "", g.roughFactor,
                {span(tables::workingConditions()[g.roughCase].factor)});
    }
    // A gasket with a stiffness text fixes Kc to that one value; other gaskets allow 0.2–0.3.
    if (g.gasket >= 0 && g.gasket < int(tables::gaskets().size())) {
        const char *fixed = tables::gaskets()[g.gasket].stiffnessText;
        inRange(s.ranges, "相对刚度系数", "Kc", "", g.stiffness,
                {fixed ? span({v(QString::fromLatin1(fixed)), v(QString::fromLatin1(fixed))})
                       : span({0.2, 0.3})});
    }
    return s;
}

TightSolution solveTight(const TightRecord &t, const GroupRecord &g, const GroupSolution &gs)
{
    TightSolution s;
    const double yieldPoint = v(t.yieldPoint), tensile = v(t.tensileStrength);
    const double d1 = v(t.minorDiameter), taken = v(g.preloadTaken);
    const std::optional<double> fo = gs.totalTension.value;

    s.allowable = result(jin2::Textxy, "[σ]", t.allowable,
                         Lacks().input(t.yieldPoint, "σs").input(t.safety, "S"),
                         calc::allowableStress(yieldPoint, v(t.safety)));
    // d1(计算) takes the lacks of Fo and [σ], but from() lets either stand when the user chose it.
    s.minimumMinor
            = result(jin2::textxj, "d1(计算)", t.minimumMinor,
                     Lacks().from(gs.totalTension).from(s.allowable),
                     fo && s.allowable.value ? tight::minimumMinorDiameter(*fo, *s.allowable.value)
                                             : std::nullopt);
    // Each check builds its own Lacks from this, so adding to one check's lacks never touches
    // another's.
    const auto chosenD1 = [&] {
        return Lacks().input(t.minorDiameter, "d1(所选)");
    };
    s.size = check(chosenD1().reached(s.minimumMinor), d1, s.minimumMinor.value,
                   calc::sizeSuffices);
    const bool hasD1 = !t.minorDiameter.isEmpty();
    // The tensile stress needs both Fo and a typed d1; otherwise tension stays undecided.
    if (fo && hasD1)
        s.tensileStress = tight::tensileStress(*fo, d1);
    s.tension = check(chosenD1().reached(gs.totalTension).reached(s.allowable), s.tensileStress,
                      s.allowable.value, tight::carriesTension);
    s.alloySteel = tables::alloySteelClass(t.propertyClass);
    s.preloadLimitFactor = tight::preloadLimitFactor(s.alloySteel);
    // The limit factor depends on whether the property class is an alloy steel; the limit itself
    // also needs d1 and σs typed.
    if (hasD1 && !t.yieldPoint.isEmpty())
        s.preloadLimit = calc::finite(tight::preloadLimit(s.preloadLimitFactor, yieldPoint, d1));
    s.preload = check(chosenD1().input(g.preloadTaken, "F′取").input(t.yieldPoint, "σs"), taken,
                      s.preloadLimit, tight::withinPreloadLimit);
    s.nominalDiameter = tables::nominalDiameter(t.size);
    // The tightening torque is computed only when the size maps to a nominal diameter in the
    // tables.
    if (s.nominalDiameter && !g.preloadTaken.isEmpty())
        s.tighteningTorque = tight::tighteningTorque(taken, *s.nominalDiameter);

    // The joint face.
    std::optional<double> modulus, area;
    Lacks faceLacks;
    // With no shape picked, both W and A lack the shape. Each shape then adds only the dimensions
    // its formula reads.
    faceLacks.condition(t.face != TightRecord::Face::None, "结合面形状");
    std::optional<tight::FaceSection> face;
    if (t.face == TightRecord::Face::Rectangle) {
        face = tight::rectangleFace(v(t.length), v(t.width));
        faceLacks.input(t.length, "L").input(t.width, "B");
    } else if (t.face == TightRecord::Face::Circle) {
        face = tight::circleFace(v(t.diameter));
        faceLacks.input(t.diameter, "D");
    }
    if (face) {
        modulus = face->modulus;
        area = face->area;
    }
    s.modulus = result(jin2::Textmlw, "W", t.modulus, faceLacks, modulus);
    s.area = result(jin2::Textmianji, "A", t.area, faceLacks, area);
    s.allowableBearing
            = bearing(jin2::Textyyjy, t.allowableBearing, t.yieldPoint,
                      tight::bearingStress(g.castIron, g.variableLoad, yieldPoint, tensile));
    // The face pressure uses the same residual, and the same single-precision rounding of it, as
    // F′ in solveGroup.
    const Result &residual = gs.residual();
    const std::optional<double> inUse
            = gs.way == group::ResidualWay::None ? std::nullopt : residual.use();
    if (inUse && s.area.value && !g.boltCount.isEmpty())
        s.pressure = tight::facePressure(v(g.boltCount), group::residualAsTaken(*inUse),
                                         *s.area.value);
    const std::optional<double> moment = gs.moment.value;
    // Both edge stresses need pressure, moment and modulus; the edge checks stay undecided without
    // them.
    if (s.pressure && moment && s.modulus.value) {
        s.maximumStress = tight::maximumBearingStress(*moment, *s.modulus.value, *s.pressure);
        s.minimumStress = tight::minimumBearingStress(*s.pressure, *moment, *s.modulus.value);
    }
    const auto faceLoads = [&] {
        Lacks lacks;
        lacks.reached(s.area).reached(s.modulus).reached(gs.moment).reached(residual);
        return lacks;
    };
    // The range check is recorded whether or not the edge check can yet be decided.
    chosenStress(s.ranges, "许用挤压应力", s.allowableBearing);
    // The allowable side is use(), so a [σp] the user chose from a range is compared as typed.
    s.compressedEdge = check(faceLoads().reached(s.allowableBearing), s.maximumStress,
                             s.allowableBearing.use(), tight::compressedEdgeHolds);
    // The right side 0.0 only satisfies check(); the verdict looks at the minimum stress alone.
    s.separatingEdge = check(faceLoads(), s.minimumStress, 0.0,
                             [](double left, double) { return tight::separatingEdgeClosed(left); });

    // Fatigue, only under a varying load.
    if (g.variableLoad) {
        if (gs.workingLoad.value && hasD1 && !g.stiffness.isEmpty())
            s.amplitude = tight::stressAmplitude(v(g.stiffness), *gs.workingLoad.value, d1);
        if (!t.sizeFactor.isEmpty() && !t.tensileStrength.isEmpty() && !t.notchFactor.isEmpty()
            && !t.amplitudeSafety.isEmpty())
            s.allowableAmplitude = tight::allowableAmplitude(
                    v(t.sizeFactor), tensile, v(t.notchFactor), v(t.amplitudeSafety));
        s.fatigue = check(chosenD1()
                                  .input(t.sizeFactor, "εσ")
                                  .input(t.notchFactor, "Kσ")
                                  .input(t.amplitudeSafety, "Sa")
                                  .input(t.tensileStrength, "σb")
                                  .input(g.stiffness, "Kc")
                                  .reached(gs.workingLoad),
                          widened(s.amplitude), widened(s.allowableAmplitude),
                          [](double a, double allowed) {
                              // The comparison is made in single precision.
                              return tight::enduresFatigue(float(a), float(allowed));
                          });
    }
    return s;
}

ReamedSolution solveReamed(const ReamedRecord &r)
{
    ReamedSolution s;
    const double force = v(r.force), z = v(r.boltCount), faces = v(r.faces);
    const double yieldPoint = v(r.yieldPoint), ds = v(r.shankDiameter), hmin = v(r.minimumHeight);

    // Both shares are computed only from typed inputs, the torque share also needing the ri
    // distances.
    if (!r.force.isEmpty() && !r.boltCount.isEmpty())
        s.directShare = shear::directShare(force, z);
    if (!r.force.isEmpty() && !r.distance.isEmpty() && !r.rmax.isEmpty() && !r.ri.distances.empty())
        s.torqueShare = shear::torqueShare(force, v(r.distance), v(r.rmax), r.ri.sum);
    // Fs is a field the user may type into: a value other than the formula's is the user's.
    s.workingLoad = result(
            jian::Textfs, "Fs", r.workingLoad,
            Lacks().input(r.force, "F")
                    .input(r.boltCount, "Z")
                    .input(r.distance, "L")
                    .input(r.rmax, "rmax")
                    .input(r.alphaMin, "αmin")
                    .condition(!r.ri.distances.empty(), "ri"),
            shear::workingLoad(force, z, v(r.distance), v(r.rmax), v(r.alphaMin), r.ri.sum), 2);
    // Fs counts as the user's when it is reached, and its text neither matches the formula's nor
    // rounds to it. For example, a shown number that writes to the same two-decimal text as the
    // value still counts as the formula's.
    s.workingLoad.chosen = s.workingLoad.reached() && s.workingLoad.shown != s.workingLoad.text
            && !(s.workingLoad.value && numeric::isNumber(s.workingLoad.shown)
                 && numeric::writeFormatted(v(s.workingLoad.shown), 2) == s.workingLoad.text);
    s.workingLoadTaken = takenValue(s.workingLoad);
    s.riCount = seriesCount(r.ri, r.boltCount, "ri");
    // Under a varying load, [τ] is the user's choice from a range given by σs; otherwise σs fixes
    // it.
    s.allowableShear = r.variableLoad
            ? choice(jian::Textxyq, "[τ]", r.allowableShear,
                     shear::variableAllowableShear(yieldPoint))
            : result(jian::Textxyq, "[τ]", r.allowableShear, Lacks().input(r.yieldPoint, "σs"),
                     shear::allowableShear(yieldPoint));
    s.allowableBearing = bearing(
            jian::Textxyj, r.allowableBearing, r.yieldPoint,
            tight::bearingStress(r.heightMaterial == ReamedRecord::HeightMaterial::CastIron,
                                 r.variableLoad, yieldPoint, v(r.tensileStrength)));
    // The upper end of [τ]'s range is written to three places, as the screen shows it.
    chosenStress(s.ranges, "许用切应力", s.allowableShear, 3);
    chosenStress(s.ranges, "许用挤压应力", s.allowableBearing);
    const std::optional<double> fs = s.workingLoad.use();
    const std::optional<double> tau = s.allowableShear.use();
    Lacks diameterLacks;
    diameterLacks.input(r.faces, "m");
    // A chosen Fs or [τ] stands for itself, so only an unchosen one passes its lacks on to d.
    if (!s.workingLoad.chosen)
        diameterLacks.from(s.workingLoad);
    if (!s.allowableShear.chosen)
        diameterLacks.from(s.allowableShear);
    s.minimumDiameter
            = result(jian::Textd, "d(计算)", r.minimumDiameter, diameterLacks,
                     fs && tau ? shear::shearDiameter(*fs, faces, *tau) : std::nullopt, 4);
    const auto chosenDs = [&] {
        return Lacks().input(r.shankDiameter, "ds");
    };
    s.size = check(chosenDs().reached(s.minimumDiameter), ds, s.minimumDiameter.value,
                   calc::sizeSuffices);
    const bool hasDs = !r.shankDiameter.isEmpty();
    // Each stress needs Fs in use, a typed ds, and the field its formula divides by.
    if (fs && hasDs && !r.faces.isEmpty())
        s.shearStress = shear::shearStress(*fs, faces, ds);
    if (fs && hasDs && !r.minimumHeight.isEmpty())
        s.bearingStress = shear::bearingStressOn(*fs, ds, hmin);
    s.shear = check(chosenDs().input(r.faces, "m").reached(s.workingLoad).reached(s.allowableShear),
                    s.shearStress, tau, shear::carriesShear);
    const std::optional<double> allowableBearing = s.allowableBearing.use();
    if (allowableBearing && hasDs)
        s.capacity = shear::bearingCapacity(ds, hmin, *allowableBearing);
    // The verdict is the screen's, hmin·ds·[σp] ≥ Fs; the sheet writes it in stress form.
    s.bearing = check(chosenDs()
                              .input(r.minimumHeight, "hmin")
                              .reached(s.workingLoad)
                              .reached(s.allowableBearing),
                      s.bearingStress, allowableBearing, [&](double, double allowed) {
                          // This runs only when the bearing stress exists, which requires Fs, so
                          // *fs holds a value here. The bearing stress on the left serves only to
                          // display the check.
                          return shear::bearsLoad(ds, hmin, allowed, *fs);
                      });
    return s;
}

LooseSolution solveLoose(const LooseRecord &l)
{
    LooseSolution s;
    s.allowable = result(song::Textxyl, "[σ]", l.allowable,
                         Lacks().input(l.yieldPoint, "σs").input(l.safety, "S"),
                         calc::allowableStress(v(l.yieldPoint), v(l.safety)));
    s.minimumDiameter
            = result(song::Textd, "d1(计算)", l.minimumDiameter,
                     Lacks().input(l.force, "F").input(l.boltCount, "Z").from(s.allowable),
                     s.allowable.value ? loose::minimumDiameter(v(l.force), v(l.boltCount),
                                                                *s.allowable.value)
                                       : std::nullopt);
    // d1 is read even when blank, but the check's lacks then name d1(所选), so it stays undecided.
    s.size = check(Lacks().input(l.minorDiameter, "d1(所选)").reached(s.minimumDiameter),
                   v(l.minorDiameter), s.minimumDiameter.value, calc::sizeSuffices);
    // Below 1 the allowable stress would exceed the yield point itself.
    QString note;
    // The note appears only when S below 1 makes [σ] exceed σs; it rides along with the range
    // check of S.
    if (s.allowable.value && !l.yieldPoint.isEmpty() && *s.allowable.value > v(l.yieldPoint))
        note = QStringLiteral("[σ] = σs/S = %1 MPa 高于屈服点 σs = %2 MPa")
                       .arg(numeric::writeReadable(*s.allowable.value), l.yieldPoint.trimmed());
    inRange(s.ranges, "安全系数", "S", "", l.safety, {span({1.2, 1.7})}, note);
    return s;
}

} // namespace

// The group is always solved first, because the tight design reads its moment, working load,
// residual and Fo. Each design is solved only if the record holds it.
Solution solve(const Record &record)
{
    Solution s;
    s.group = solveGroup(record.group);
    if (record.tight)
        s.tight = solveTight(*record.tight, record.group, s.group);
    if (record.reamed)
        s.reamed = solveReamed(*record.reamed);
    if (record.loose)
        s.loose = solveLoose(*record.loose);
    return s;
}

} // namespace design
