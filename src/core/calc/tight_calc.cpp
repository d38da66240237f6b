// SPDX-FileCopyrightText: 2026 The boltdesign developers
// SPDX-License-Identifier: MIT

#include "tight_calc.h"

#include "common/calc.h"

#include <cmath>

namespace tight {

namespace {

// A value held in single precision, empty when it leaves the single range.
std::optional<float> single(double value)
{
    // The value is narrowed to float, and a non-finite result, such as NaN, is rejected as empty.
    const float f = float(value);
    if (!std::isfinite(f))
        return std::nullopt;
    return f;
}

} // namespace

std::optional<double> minimumMinorDiameter(double totalTension, double allowableStress)
{
    const double section = allowableStress * calc::kPi;
    if (section == 0.0)
        return std::nullopt;
    // The factor 5.2 is 4 × 1.3, combining the quarter of the circle area with the torsion
    // allowance. For example, Fo = 10000 and [σ] = 160 give 103.45, so d1 ≈ 10.17. The test !(q ≥
    // 0) also rejects NaN.
    const double quotient = (totalTension * 5.2) / section;
    if (!(quotient >= 0.0))
        return std::nullopt;
    return calc::finite(std::sqrt(quotient));
}

double yieldBearingStress(double yieldPoint)
{
    // A yield point of 240 gives 192.
    return yieldPoint / 1.25;
}

calc::Range yieldVariableBearingRange(double yieldPoint)
{
    // A yield point of 240 gives 134.4 to 153.6.
    return {yieldPoint * 0.7 / 1.25, yieldPoint * 0.8 / 1.25};
}

calc::Range tensileBearingRange(double tensileStrength)
{
    // A tensile strength of 200 gives 80 to 100.
    return {tensileStrength / 2.5, tensileStrength / 2};
}

calc::Range tensileVariableBearingRange(double tensileStrength)
{
    // The lower end is 0.7 of σb/2.5 and the upper end 0.8 of σb/2; 200 gives 56 to 80.
    return {tensileStrength * 0.7 / 2.5, tensileStrength * 0.8 / 2};
}

std::variant<double, calc::Range> bearingStress(bool castIron, bool variableLoad, double yieldPoint,
                                                double tensileStrength)
{
    // The material is decided before the load, and only the strength its rule names is read; the
    // other argument is ignored.
    if (castIron)
        return variableLoad ? tensileVariableBearingRange(tensileStrength)
                            : tensileBearingRange(tensileStrength);
    if (variableLoad)
        return yieldVariableBearingRange(yieldPoint);
    return yieldBearingStress(yieldPoint);
}

std::optional<double> tensileStress(double totalTension, double minorDiameter)
{
    const double section = calc::kPi * std::pow(minorDiameter, 2) / 4;
    if (section == 0.0)
        return std::nullopt;
    return calc::finite(1.3 * totalTension / section);
}

bool carriesTension(double tensileStress, double allowableStress)
{
    return calc::allFinite({tensileStress, allowableStress}) && tensileStress <= allowableStress;
}

double preloadLimitFactor(bool alloySteel)
{
    // Each factor is the upper end of its class's range: 0.6 for alloy steel and 0.7 otherwise.
    return alloySteel ? 0.6 : 0.7;
}

double preloadLimit(double factor, double yieldPoint, double minorDiameter)
{
    // For example, factor 0.7, σs = 640 and d1 = 10 give 0.7 × 640 × 78.54 ≈ 35186.
    return factor * yieldPoint * calc::kPi * std::pow(minorDiameter, 2) / 4;
}

bool withinPreloadLimit(double preloadTaken, double limit)
{
    return calc::allFinite({preloadTaken, limit}) && preloadTaken <= limit;
}

double rectangleModulus(double length, double width)
{
    // A face with L = 200 and B = 100 gives W ≈ 666667.
    return std::pow(length, 2) * width / 6;
}

double rectangleArea(double length, double width)
{
    return length * width;
}

double circleModulus(double diameter)
{
    return std::pow(diameter, 3) * calc::kPi / 32;
}

double circleArea(double diameter)
{
    return std::pow(diameter, 2) * calc::kPi / 4;
}

FaceSection rectangleFace(double length, double width)
{
    return {rectangleModulus(length, width), rectangleArea(length, width)};
}

FaceSection circleFace(double diameter)
{
    return {circleModulus(diameter), circleArea(diameter)};
}

std::optional<float> facePressure(double boltCount, float residualPreload, double area)
{
    // A non-finite residual preload is rejected before the product, and Z·F″/A is computed in
    // double before it is narrowed back to float.
    if (area == 0.0 || !std::isfinite(residualPreload))
        return std::nullopt;
    return single(boltCount * double(residualPreload) / area);
}

std::optional<double> maximumBearingStress(double moment, double modulus, float pressure)
{
    if (modulus == 0.0)
        return std::nullopt;
    // For example, M = 1e6 on W = 666667 adds 1.5 to p = 2, giving a maximum of 3.5; the minimum
    // is then 0.5.
    return calc::finite(moment / modulus + double(pressure));
}

std::optional<double> minimumBearingStress(float pressure, double moment, double modulus)
{
    if (modulus == 0.0)
        return std::nullopt;
    return calc::finite(double(pressure) - moment / modulus);
}

bool compressedEdgeHolds(double maximumStress, double allowable)
{
    return calc::allFinite({maximumStress, allowable}) && allowable >= maximumStress;
}

bool separatingEdgeClosed(double minimumStress)
{
    // The test is strict, so a stress of exactly 0 counts as an opened joint, and NaN also fails.
    return std::isfinite(minimumStress) && minimumStress > 0;
}

std::optional<double> leastClosedFaceLength(double moment, double boltCount, double residual)
{
    if (boltCount * residual == 0.0)
        return std::nullopt;
    // This comes from Z·F″/(L·B) > M·6/(B·L²); for example, M = 1e6, Z = 4 and F″ = 10000 give L >
    // 150.
    return calc::finite(6 * moment / (boltCount * residual));
}

std::optional<double> leastClosedResidualPreload(double moment, double area, double modulus,
                                                 double boltCount)
{
    if (modulus * boltCount == 0.0)
        return std::nullopt;
    // For example, M = 1e6, A = 20000, W = 666667 and Z = 4 give F″ > 7500.
    return calc::finite(moment * area / (modulus * boltCount));
}

double tighteningTorque(double preload, double nominalDiameter)
{
    // A preload of 10000 on d = 12 gives 24000.
    return 0.2 * preload * nominalDiameter;
}

std::optional<float> stressAmplitude(double stiffness, double workingLoad, double minorDiameter)
{
    // The section is π·d1² without the quarter, which accounts for the 2 of the formula; a d1 of 0
    // gives an empty result.
    const double section = std::pow(minorDiameter, 2) * calc::kPi;
    if (section == 0.0)
        return std::nullopt;
    return single(2 * stiffness * workingLoad / section);
}

std::optional<float> allowableAmplitude(double sizeFactor, double tensileStrength,
                                        double notchFactor, double safetyFactor)
{
    const double divisor = safetyFactor * notchFactor;
    if (divisor == 0.0)
        return std::nullopt;
    // For example, εσ = 1, σb = 400, Sa = 2.5 and Kσ = 4 give 12.8.
    return single(sizeFactor * 0.32 * tensileStrength / divisor);
}

bool enduresFatigue(float amplitude, float allowable)
{
    // Both floats are widened to double for the finiteness test, so a NaN or infinite value on
    // either side fails the check.
    return calc::allFinite({amplitude, allowable}) && amplitude <= allowable;
}

} // namespace tight
