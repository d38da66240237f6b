/*
 * Computes each derived value and check of a design record from its text fields and leaves the
 * record unchanged, so calling solve again after a field changes gives updated results. solve
 * always runs the group calculation first, then hands that solution to the tight-bolt part, which
 * takes the moment, residual preload, working load and total tension from it. Reamed and loose
 * records are solved from their own fields. Each derived quantity is a Result holding the field's
 * shown text, the formulas' value and its written form. A value picked from a range is marked
 * chosen, and use() then reads the shown text instead.
 */
#include "design_solver.h"

#include "group/group_calc.h"
#include "input/numeric_text.h"
#include "loose/loose_calc.h"
#include "shear/shear_calc.h"
#include "tables/choices.h"
#include "tight/tight_calc.h"

#include <functional>
#include <variant>

namespace design {

std::optional<double> Result::use() const
{
    // A chosen value is the number shown in its field, and none unless reached() holds. Otherwise
    // use() gives the formulas' value.
    if (chosen)
        return reached() ? std::optional<double>(numeric::read(shown)) : std::nullopt;
    return value;
}

bool Result::outsideRange() const
{
    // Only a chosen value can fall outside its range: with a range of 358.4 to 409.6, a shown 420
    // is outside. A computed value never counts.
    const std::optional<double> v = use();
    return chosen && range && v && (*v < range->lower || *v > range->upper);
}

namespace {

double v(const QString &text)
{
    return numeric::read(text);
}

Result result(const char *field, const QString &shown, std::optional<double> value,
              int maxDecimals = 0)
{
    // Without a value the text stays empty. maxDecimals 0 writes the default form; any other count
    // uses the formatted form, so 1234.5678 with 2 writes as 1234.57.
    Result r;
    r.field = QString::fromLatin1(field);
    r.shown = shown;
    r.value = value;
    if (value)
        r.text = maxDecimals ? numeric::writeFormatted(*value, maxDecimals) : numeric::write(*value);
    return r;
}

// A value the user chooses from a range the screen shows beside it.
Result choice(const char *field, const QString &shown, calc::Range range)
{
    // No computed value: through use(), the field's shown text becomes the value.
    Result r = result(field, shown, std::nullopt);
    r.chosen = true;
    r.range = range;
    return r;
}

// The allowable bearing stress by the rule of the material the bolt bears on: fixed, or the
// user's choice from a range.
Result bearing(const char *field, const QString &shown,
               const std::variant<double, calc::Range> &rule)
{
    // The rule is either a fixed stress or a range; in the range case the value is left to the
    // user.
    if (const double *fixed = std::get_if<double>(&rule))
        return result(field, shown, *fixed);
    return choice(field, shown, std::get<calc::Range>(rule));
}

template<typename T>
std::optional<double> widened(const std::optional<T> &value)
{
    // Lets a float result be compared as a double in check.
    return value ? std::optional<double>(double(*value)) : std::nullopt;
}

// An input a check needs. symbol is UTF-8 text and is listed as missing when present is false.
struct Need
{
    const char *symbol;
    bool present;
};

// A check is decided once every input it needs is there and its numbers give both sides.
Check check(std::initializer_list<Need> needs, std::optional<double> left,
            std::optional<double> right, const std::function<bool(double, double)> &holds)
{
    Check c;
    // Every absent input is listed in the order given, so one check can report several.
    for (const Need &need : needs) {
        if (!need.present)
            c.missing << QString::fromUtf8(need.symbol);
    }
    c.left = left;
    c.right = right;
    // With any input absent or either side missing, the status is not set here and keeps its
    // default.
    if (c.missing.isEmpty() && left && right)
        c.status = holds(*left, *right) ? Status::Passed : Status::Failed;
    return c;
}

template<typename A, typename B>
std::optional<double> both(const std::optional<A> &a, const std::optional<B> &b,
                           const std::function<std::optional<double>(double, double)> &f)
{
    // Either input absent gives no result, and f may itself return none.
    if (!a || !b)
        return std::nullopt;
    return f(double(*a), double(*b));
}

GroupSolution solveGroup(const GroupRecord &g)
{
    GroupSolution s;
    // Empty fields read as 0, so the formulas run on zeros. The checks judge presence from the
    // texts instead.
    const double z = v(g.boltCount), fv = v(g.lateralForce), fh = v(g.axialForce);
    const double kc = v(g.stiffness), alpha = v(g.alphaMin);

    s.torque = result("Textt", g.torque, group::torque(fv, v(g.lateralDistance)));
    const double t = *s.torque.value;
    s.directShare = group::directShare(fv, z);
    s.torqueShare = group::torqueShare(t, g.ri.sum);
    // The resultant is formed only when both shares exist.
    if (s.directShare && s.torqueShare)
        s.resultant = group::resultant(*s.directShare, *s.torqueShare, alpha);
    s.exactResidual = result("Textfpp", g.exactResidual,
                             group::residualPreload(v(g.k), v(g.faces), v(g.friction), z, t, fv,
                                                    alpha, g.ri.sum));
    s.roughResidual = result("Textfpp1", g.roughResidual,
                             group::roughResidualPreload(v(g.roughFactor), v(g.externalLoad)));
    // The exact way wins whenever its field has text, even when the rough field has text too.
    s.way = g.exactResidual.isEmpty()
            ? (g.roughResidual.isEmpty() ? GroupSolution::Way::None : GroupSolution::Way::Rough)
            : GroupSolution::Way::Exact;
    // When the residual was entered, the one in use is marked chosen, so use() reads what its
    // field shows.
    if (g.residualEntered && s.way != GroupSolution::Way::None)
        (s.way == GroupSolution::Way::Rough ? s.roughResidual : s.exactResidual).chosen = true;

    // "计算F′" takes F″ in single precision; once Fo exists F′ follows a new F″ in double
    // precision: either is what the inputs give.
    const std::optional<double> residual
            = s.way == GroupSolution::Way::None ? std::nullopt : s.residual().use();
    s.preload = result("Textfp", g.preload,
                       residual ? group::preload(float(*residual), kc, fh, z) : std::nullopt);
    if (const std::optional<double> following
        = residual ? group::preloadFollowing(*residual, kc, fh, z) : std::nullopt;
        following && s.preload.shown == numeric::write(*following)) {
        s.preload.value = following;
        s.preload.text = s.preload.shown;
    }

    s.mv = result("Textmv", g.mv, group::tippingMoment(fv, v(g.lfv)));
    s.mh = result("Textmh", g.mh, group::tippingMoment(fh, v(g.lfh)));
    std::optional<double> moment;
    // With no sense given, the moment stays empty, and so does the working load that needs it.
    if (g.sense == GroupRecord::Sense::Same)
        moment = group::momentSameSense(*s.mv.value, *s.mh.value);
    else if (g.sense == GroupRecord::Sense::Opposite)
        moment = group::momentOppositeSense(*s.mv.value, *s.mh.value);
    s.moment = result("Textzhuanju", g.moment, moment);
    s.workingLoad = result("Textgzf", g.workingLoad,
                           moment ? group::workingLoad(z, *moment, v(g.lmax), fh, g.li.sum)
                                  : std::nullopt);
    // An empty F′取 reads as 0; the checks below list it as missing rather than decide on 0.
    const double taken = v(g.preloadTaken);
    const std::optional<double> f = s.workingLoad.value;
    s.totalTension = result("Textfo", g.totalTension,
                            f ? std::optional<double>(group::totalTension(taken, kc, *f))
                              : std::nullopt);

    s.preloadTaken = check({{"F′取", !g.preloadTaken.isEmpty()}, {"F′", s.preload.reached()}},
                           taken, s.preload.value, group::preloadSuffices);
    if (f)
        s.residualUnderLoad = calc::finite(group::residualUnderLoad(taken, kc, *f));
    // The 0.0 only fills check's second side, and the decision uses the left side alone.
    s.staysTight = check({{"F′取", !g.preloadTaken.isEmpty()},
                          {"Kc", !g.stiffness.isEmpty()},
                          {"F", s.workingLoad.reached()}},
                         s.residualUnderLoad, 0.0,
                         [](double left, double) { return group::staysTight(left); });
    return s;
}

TightSolution solveTight(const TightRecord &t, const GroupRecord &g, const GroupSolution &gs)
{
    TightSolution s;
    const double yieldPoint = v(t.yieldPoint), tensile = v(t.tensileStrength);
    const double d1 = v(t.minorDiameter), taken = v(g.preloadTaken);
    // Presence of d1 is taken from the text, since an empty field reads as 0.
    const bool hasD1 = !t.minorDiameter.isEmpty();

    s.allowable = result("Textxy", t.allowable, calc::allowableStress(yieldPoint, v(t.safety)));
    s.minimumMinor = result("textxj", t.minimumMinor,
                            both(gs.totalTension.value, s.allowable.value,
                                 tight::minimumMinorDiameter));
    s.size = check({{"d1(所选)", hasD1}, {"d1(计算)", s.minimumMinor.reached()}}, d1,
                   s.minimumMinor.value, calc::sizeSuffices);
    if (hasD1 && gs.totalTension.value)
        s.tensileStress = tight::tensileStress(*gs.totalTension.value, d1);
    s.tension = check({{"d1(所选)", hasD1}, {"Fo", gs.totalTension.reached()},
                       {"[σ]", s.allowable.reached()}},
                      s.tensileStress, s.allowable.value, tight::carriesTension);
    if (hasD1 && !t.yieldPoint.isEmpty())
        s.preloadLimit = calc::finite(tight::preloadLimit(yieldPoint, d1));
    s.preload = check({{"F′取", !g.preloadTaken.isEmpty()}, {"σs", !t.yieldPoint.isEmpty()},
                       {"d1(所选)", hasD1}},
                      taken, s.preloadLimit, tight::withinPreloadLimit);
    s.nominalDiameter = tables::nominalDiameter(t.size);
    // The tightening torque needs a size whose nominal diameter can be read, and an F′取.
    if (s.nominalDiameter && !g.preloadTaken.isEmpty())
        s.tighteningTorque = tight::tighteningTorque(taken, *s.nominalDiameter);

    // The joint face.
    std::optional<double> modulus, area;
    // With no face, modulus and area stay empty, so no face pressure or face stress is formed.
    if (t.face == TightRecord::Face::Rectangle) {
        modulus = tight::rectangleModulus(v(t.length), v(t.width));
        area = tight::rectangleArea(v(t.length), v(t.width));
    } else if (t.face == TightRecord::Face::Circle) {
        modulus = tight::circleModulus(v(t.diameter));
        area = tight::circleArea(v(t.diameter));
    }
    s.modulus = result("Textmlw", t.modulus, modulus);
    s.area = result("Textmianji", t.area, area);
    s.allowableBearing = bearing("Textyyjy", t.allowableBearing,
                                 tight::bearingStress(g.castIron, g.variableLoad, yieldPoint,
                                                      tensile));
    const std::optional<double> residual = gs.residual().use();
    if (residual && area && gs.way != GroupSolution::Way::None)
        s.pressure = tight::facePressure(v(g.boltCount), float(*residual), *area);
    const std::optional<double> moment = gs.moment.value;
    if (s.pressure && moment && modulus) {
        s.maximumStress = tight::maximumBearingStress(*moment, *modulus, *s.pressure);
        s.minimumStress = tight::minimumBearingStress(*s.pressure, *moment, *modulus);
    }
    const bool face = s.area.reached() && s.modulus.reached();
    const bool residualReached = gs.residual().reached();
    // The largest face stress is compared with the bearing stress in use, which is the user's pick
    // when the rule gives a range.
    s.compressedEdge = check({{"结合面尺寸", face}, {"M", gs.moment.reached()},
                              {"F″", residualReached}, {"[σp]", s.allowableBearing.reached()}},
                             s.maximumStress, s.allowableBearing.use(),
                             tight::compressedEdgeHolds);
    // As with staying tight, the 0.0 only fills the right side, and the smallest face stress alone
    // decides.
    s.separatingEdge = check({{"结合面尺寸", face}, {"M", gs.moment.reached()},
                              {"F″", residualReached}},
                             s.minimumStress, 0.0,
                             [](double left, double) { return tight::separatingEdgeClosed(left); });

    // Fatigue, only under a varying load.
    if (g.variableLoad) {
        // The amplitude needs the chosen d1 and a working load. The allowable amplitude is formed
        // even from zeros, and the check's needs decide whether it counts.
        if (hasD1 && gs.workingLoad.value)
            s.amplitude = tight::stressAmplitude(v(g.stiffness), *gs.workingLoad.value, d1);
        s.allowableAmplitude = tight::allowableAmplitude(v(t.sizeFactor), tensile,
                                                         v(t.notchFactor), v(t.amplitudeSafety));
        s.fatigue = check({{"εσ", !t.sizeFactor.isEmpty()}, {"Kσ", !t.notchFactor.isEmpty()},
                           {"Sa", !t.amplitudeSafety.isEmpty()}, {"σb", !t.tensileStrength.isEmpty()},
                           {"d1(所选)", hasD1}, {"F", gs.workingLoad.reached()}},
                          widened(s.amplitude), widened(s.allowableAmplitude),
                          [](double a, double allowed) {
                              // Both sides are compared in single precision.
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
    const bool hasDs = !r.shankDiameter.isEmpty();

    s.directShare = shear::directShare(force, z);
    s.torqueShare = shear::torqueShare(force, v(r.distance), v(r.rmax), r.ri.sum);
    // Fs is a field the user may type into: a value other than the formula's is the user's.
    s.workingLoad = result("Textfs", r.workingLoad,
                           shear::workingLoad(force, z, v(r.distance), v(r.rmax), v(r.alphaMin),
                                              r.ri.sum),
                           2);
    // Fs is chosen only when its field shows a value whose text differs from the formula's. A
    // formula text of 1234.57 and a typed 1300 make use() return 1300.
    s.workingLoad.chosen = s.workingLoad.reached() && s.workingLoad.shown != s.workingLoad.text;
    // Under a varying load, the allowable shear is a range left to the user; otherwise it is a
    // fixed value.
    s.allowableShear = r.variableLoad
            ? choice("Textxyq", r.allowableShear, shear::variableAllowableShear(yieldPoint))
            : result("Textxyq", r.allowableShear, shear::allowableShear(yieldPoint));
    s.allowableBearing = bearing(
            "Textxyj", r.allowableBearing,
            tight::bearingStress(r.heightMaterial == ReamedRecord::HeightMaterial::CastIron,
                                 r.variableLoad, yieldPoint, v(r.tensileStrength)));
    const std::optional<double> fs = s.workingLoad.use();
    const std::optional<double> tau = s.allowableShear.use();
    // Needs Fs and [τ] as in use, and writes the diameter to at most four decimals.
    s.minimumDiameter = result("Textd", r.minimumDiameter,
                               fs && tau ? shear::shearDiameter(*fs, faces, *tau) : std::nullopt,
                               4);
    s.size = check({{"ds", hasDs}, {"d(计算)", s.minimumDiameter.reached()}}, ds,
                   s.minimumDiameter.value, calc::sizeSuffices);
    // The shear and bearing stresses need both Fs and a shank diameter.
    if (fs && hasDs) {
        s.shearStress = shear::shearStress(*fs, faces, ds);
        s.bearingStress = shear::bearingStressOn(*fs, ds, hmin);
    }
    s.shear = check({{"Fs", s.workingLoad.reached()}, {"ds", hasDs}, {"[τ]", s.allowableShear.reached()}},
                    s.shearStress, tau, shear::carriesShear);
    const std::optional<double> allowableBearing = s.allowableBearing.use();
    if (allowableBearing && hasDs)
        s.capacity = shear::bearingCapacity(ds, hmin, *allowableBearing);
    // The verdict is the screen's, hmin·ds·[σp] ≥ Fs; the sheet writes it in stress form.
    s.bearing = check({{"Fs", s.workingLoad.reached()}, {"ds", hasDs},
                       {"hmin", !r.minimumHeight.isEmpty()},
                       {"[σp]", s.allowableBearing.reached()}},
                      s.bearingStress, allowableBearing, [&](double, double allowed) {
                          // Called only when both sides exist, and the left side exists only when
                          // fs does, so fs has a value here.
                          return shear::bearsLoad(ds, hmin, allowed, *fs);
                      });
    return s;
}

LooseSolution solveLoose(const LooseRecord &l)
{
    LooseSolution s;
    // The same allowable-stress rule as the tight bolt, from σs and S.
    s.allowable = result("Textxyl", l.allowable, calc::allowableStress(v(l.yieldPoint), v(l.safety)));
    s.minimumDiameter = result("Textd", l.minimumDiameter,
                               s.allowable.value ? loose::minimumDiameter(v(l.force), v(l.boltCount),
                                                                          *s.allowable.value)
                                                 : std::nullopt);
    s.size = check({{"d1(所选)", !l.minorDiameter.isEmpty()},
                    {"d(计算)", s.minimumDiameter.reached()}},
                   v(l.minorDiameter), s.minimumDiameter.value, calc::sizeSuffices);
    return s;
}

} // namespace

Solution solve(const Record &record)
{
    Solution s;
    // The group is solved for every record, reamed and loose ones included.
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
