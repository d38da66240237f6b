// SPDX-FileCopyrightText: 2026 The boltdesign developers
// SPDX-License-Identifier: MIT

#include "group_calc.h"

#include "common/calc.h"

#include <cmath>

namespace group {

namespace {

// A quotient, empty on a zero divisor or an overflow (0/0 is a fault too).
std::optional<double> divide(double dividend, double divisor)
{
    // A zero divisor is caught here, so 0/0 also gives empty. calc::finite turns an overflow such
    // as 1e308/1e-10 into empty.
    if (divisor == 0.0)
        return std::nullopt;
    return calc::finite(dividend / divisor);
}

} // namespace

ResidualWay residualWay(bool exactHoldsText, bool roughHoldsText)
{
    // The exact way wins even when the rough field also holds text: (true, true) gives Exact, and
    // (false, false) gives None.
    if (exactHoldsText)
        return ResidualWay::Exact;
    return roughHoldsText ? ResidualWay::Rough : ResidualWay::None;
}

float residualAsTaken(double residual)
{
    // The narrowing changes the value: 0.1 becomes 0.100000001490116…, and values beyond float
    // range become infinity, which preload then refuses.
    return float(residual);
}

double externalLoad(double lateralForce, double axialForce)
{
    // For example, Fv 3000 and Fh 4000 give 5000. Nothing here checks for overflow.
    return std::sqrt(lateralForce * lateralForce + axialForce * axialForce);
}

double torque(double lateralForce, double distance)
{
    return lateralForce * distance;
}

std::optional<double> directShare(double lateralForce, double boltCount)
{
    return divide(lateralForce, boltCount);
}

std::optional<double> torqueShare(double torque, float sumri)
{
    return divide(torque, double(sumri));
}

std::optional<double> resultant(double directShare, double torqueShare, double alphaMin)
{
    // For example, a = b = 1 gives 4 at αmin 0 and 0 at αmin 180. Infinite or NaN sums are
    // refused, and so is any negative value rounding leaves.
    const double underRoot = std::pow(torqueShare, 2) + std::pow(directShare, 2)
            + 2.0 * torqueShare * directShare * std::cos(calc::radians(alphaMin));
    if (!std::isfinite(underRoot) || underRoot < 0.0)
        return std::nullopt;
    return std::sqrt(underRoot);
}

std::optional<double> residualPreload(double reliability, double faces, double friction,
                                      double boltCount, double torque, double lateralForce,
                                      double alphaMin, float sumri)
{
    const std::optional<double> a = directShare(lateralForce, boltCount);
    const std::optional<double> b = torqueShare(torque, sumri);
    if (!a || !b)
        return std::nullopt;
    const std::optional<double> r = resultant(*a, *b, alphaMin);
    // A zero m or μs gives empty. For example, K 1.2, m 1 and μs 0.2 give 6, so R 1000 gives F″
    // 6000.
    const std::optional<double> perFriction = divide(reliability, faces * friction);
    if (!r || !perFriction)
        return std::nullopt;
    return calc::finite(*perFriction * *r);
}

double roughResidualPreload(double factor, double externalLoad)
{
    return factor * externalLoad;
}

std::optional<double> preload(float residual, double stiffness, double axialForce, double boltCount)
{
    // An infinite residual is refused before the sum. For example, Kc 0.2, Fh 1000 and Z 4 give a
    // share of 200, and with F″ 6000 the result is 6200.
    if (!std::isfinite(residual))
        return std::nullopt;
    const std::optional<double> share = divide((1.0 - stiffness) * axialForce, boltCount);
    if (!share)
        return std::nullopt;
    return calc::finite(*share + double(residual));
}

std::optional<double> preloadFollowing(double residual, double stiffness, double axialForce,
                                       double boltCount)
{
    const std::optional<double> share = divide((1.0 - stiffness) * axialForce, boltCount);
    if (!share)
        return std::nullopt;
    return calc::finite(residual + *share);
}

double tippingMoment(double force, double leverArm)
{
    return force * leverArm;
}

double momentSameSense(double mv, double mh)
{
    return mv + mh;
}

double momentOppositeSense(double mv, double mh)
{
    // For example, Mv 300 and Mh 500 give 200, whichever moment is the larger.
    return std::fabs(mv - mh);
}

std::optional<double> workingLoad(double boltCount, double moment, double lmax, double axialForce,
                                  float sumli2)
{
    // Zero is checked here directly because this division does not go through divide. For example,
    // Z 4, Fh 800, M 1000, Lmax 100 and ΣLi² 50000 give 200 + 2 = 202.
    if (boltCount == 0.0 || sumli2 == 0.0f)
        return std::nullopt;
    return calc::finite(axialForce / boltCount + (lmax * moment) / double(sumli2));
}

double totalTension(double preloadTaken, double stiffness, double workingLoad)
{
    // For example, F′ 6200, Kc 0.2 and F 202 give 6240.4.
    return preloadTaken + stiffness * workingLoad;
}

bool preloadSuffices(double preloadTaken, double preloadRequired)
{
    return calc::takenSuffices(preloadTaken, preloadRequired);
}

double residualUnderLoad(double preloadTaken, double stiffness, double workingLoad)
{
    // For example, 6200 − 0.8·202 gives 6038.4, which stays tight.
    return preloadTaken - (1 - stiffness) * workingLoad;
}

bool staysTight(double residualUnderLoad)
{
    // A NaN already fails the > 0 test; isfinite also refuses +infinity.
    return std::isfinite(residualUnderLoad) && residualUnderLoad > 0;
}

} // namespace group
