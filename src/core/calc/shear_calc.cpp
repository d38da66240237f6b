// SPDX-FileCopyrightText: 2026 The boltdesign developers
// SPDX-License-Identifier: MIT

#include "shear_calc.h"

#include "common/calc.h"

#include <cmath>

namespace shear {

// A bolt count of exactly 0 gives an empty result instead of an infinite share; any other count,
// negative included, is divided by as it is.
std::optional<double> directShare(double force, double boltCount)
{
    if (boltCount == 0.0)
        return std::nullopt;
    return calc::finite(force / boltCount);
}

// The sum of squared radii arrives in single precision and is widened only for the division, so
// the product L·F·rmax stays in double. For example, L = 200, F = 1000, rmax = 100 and Σri² =
// 40000 give 500.
std::optional<double> torqueShare(double force, double distance, double rmax, float sumri2)
{
    if (sumri2 == 0.0f)
        return std::nullopt;
    return calc::finite(distance * force * rmax / double(sumri2));
}

std::optional<double> workingLoad(double force, double boltCount, double distance, double rmax,
                                  double alphaMin, float sumri2)
{
    const std::optional<double> direct = directShare(force, boltCount);
    const std::optional<double> torque = torqueShare(force, distance, rmax, sumri2);
    // If either share is empty, the whole working load is empty, so no check runs on half a
    // result.
    if (!direct || !torque)
        return std::nullopt;
    // This adds the two shares as vectors by the law of cosines. With Fs1 = 250 and Fs2 = 500,
    // αmin = 0 gives 750, and αmin = 90° gives √312500 ≈ 559 (the cosine is only near 0 because π
    // is rounded).
    const double underRoot = std::pow(*direct, 2) + std::pow(*torque, 2)
            + 2 * *direct * *torque * std::cos(calc::radians(alphaMin));
    // Squaring very large shares can overflow to infinity, and a NaN input carries through, so
    // both cases are rejected before the root.
    if (!std::isfinite(underRoot) || underRoot < 0.0)
        return std::nullopt;
    return calc::finite(std::sqrt(underRoot));
}

std::optional<double> shearDiameter(double workingLoad, double planes, double allowableShear)
{
    const double section = calc::kPi * planes * allowableShear;
    if (section == 0.0)
        return std::nullopt;
    const double quotient = 4 * workingLoad / section;
    // The quotient is already known to be finite and non-negative here, so its root needs no
    // further finiteness check. For example, Fs = 750, m = 1 and [τ] = 96 give a quotient of 9.95
    // and d ≈ 3.15.
    if (!std::isfinite(quotient) || quotient < 0.0)
        return std::nullopt;
    return std::sqrt(quotient);
}

double allowableShear(double yieldPoint)
{
    // A yield point of 240 gives [τ] = 96.
    return yieldPoint / 2.5;
}

calc::Range variableAllowableShear(double yieldPoint)
{
    // The lower end comes first, because σs/5 is below σs/3.5 for a positive σs; 240 gives 48 to
    // 68.6.
    return {yieldPoint / 5, yieldPoint / 3.5};
}

double bearingCapacity(double shankDiameter, double minimumHeight, double allowableBearing)
{
    // This is a plain product with no divisor, so it cannot fail on zero; bearsLoad compares it
    // with Fs directly.
    return minimumHeight * shankDiameter * allowableBearing;
}

bool bearsLoad(double shankDiameter, double minimumHeight, double allowableBearing,
               double workingLoad)
{
    const double capacity = bearingCapacity(shankDiameter, minimumHeight, allowableBearing);
    return calc::allFinite({capacity, workingLoad}) && capacity >= workingLoad;
}

std::optional<double> shearStress(double workingLoad, double planes, double shankDiameter)
{
    // The section is m·π·ds²/4, so a zero ds or zero m gives 0 and an empty result.
    const double section = planes * calc::kPi * std::pow(shankDiameter, 2) / 4;
    if (section == 0.0)
        return std::nullopt;
    return calc::finite(workingLoad / section);
}

bool carriesShear(double shearStress, double allowableShear)
{
    return calc::allFinite({shearStress, allowableShear}) && shearStress <= allowableShear;
}

std::optional<double> bearingStressOn(double workingLoad, double shankDiameter,
                                      double minimumHeight)
{
    const double area = shankDiameter * minimumHeight;
    if (area == 0.0)
        return std::nullopt;
    return calc::finite(workingLoad / area);
}

} // namespace shear
