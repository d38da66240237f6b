// SPDX-FileCopyrightText: 2026 The boltdesign developers
// SPDX-License-Identifier: MIT

#pragma once

#include "common/calc.h"

#include <optional>
#include <variant>

// A preloaded bolt of the group: its size for the total tension Fo, the bearing stresses of the
// joint face under the residual preload of all bolts and the tipping moment, and its fatigue
// under a varying working load. Its allowable stress is calc::allowableStress.
namespace tight {

// Smallest admissible minor diameter d1 = √(5.2·Fo / (π·[σ])): 1.3 times Fo, for the torsion
// of tightening, over the cross-section πd1²/4. Empty where [σ] is 0 or the quotient is
// negative.
std::optional<double> minimumMinorDiameter(double totalTension, double allowableStress);

// Tensile stress of the chosen bolt, σca = 1.3·Fo/(π·d1²/4): the total tension raised by 1.3
// for the torsion of tightening, over the core section. Empty where d1 is 0.
std::optional<double> tensileStress(double totalTension, double minorDiameter);
bool carriesTension(double tensileStress, double allowableStress);

// Largest preload the bolt should be tightened to, a share of its yield load σs·π·d1²/4:
// carbon-steel bolts (property classes up to 9.8) are preloaded to 0.6 to 0.7 of it,
// alloy-steel bolts (10.9, 12.9), whose yield point lies closer to their tensile strength, to
// 0.5 to 0.6. The check holds each to the upper end.
double preloadLimitFactor(bool alloySteel);
double preloadLimit(double factor, double yieldPoint, double minorDiameter);
bool withinPreloadLimit(double preloadTaken, double limit);

// Allowable bearing stress [σp], by the yield-point rule: σs/1.25 under static load, reduced
// by 0.7 to 0.8 under variable load.
double yieldBearingStress(double yieldPoint);
calc::Range yieldVariableBearingRange(double yieldPoint);
// By the tensile-strength rule: σb/2.5 to σb/2, reduced by 0.7 and 0.8 under variable load.
calc::Range tensileBearingRange(double tensileStrength);
calc::Range tensileVariableBearingRange(double tensileStrength);
// The rule for the material the bolt bears on: steel (or none chosen) by its yield point, cast
// iron, which has none, by its tensile strength. Only steel under static load gives one value;
// every other case a range the user chooses from.
std::variant<double, calc::Range> bearingStress(bool castIron, bool variableLoad, double yieldPoint,
                                                double tensileStrength);

// The joint face tips across its length L: its section modulus (mm³) and area are
// W = B·L²/6 and A = L·B for a B × L rectangle, W = π·D³/32 and A = π·D²/4 for a circle.
double rectangleModulus(double length, double width);
double rectangleArea(double length, double width);
double circleModulus(double diameter);
double circleArea(double diameter);
// The face of either shape: its modulus and its area together.
struct FaceSection
{
    double modulus, area;
};
FaceSection rectangleFace(double length, double width);
FaceSection circleFace(double diameter);

// Mean bearing pressure of the face under the residual preload of all Z bolts,
// p = Z·F″/A in single precision. Empty where A is 0 or p leaves the single range.
std::optional<float> facePressure(double boltCount, float residualPreload, double area);
// Largest bearing stress, at the compressed edge: σp,max = M/W + p.
std::optional<double> maximumBearingStress(double moment, double modulus, float pressure);
// Smallest bearing stress, at the separating edge: σp,min = p - M/W. The joint opens at 0.
std::optional<double> minimumBearingStress(float pressure, double moment, double modulus);

// The compressed edge is not crushed while σp,max ≤ [σp]; the separating edge stays closed
// while σp,min > 0. Every check of this file decides on finite numbers only.
bool compressedEdgeHolds(double maximumStress, double allowable);
bool separatingEdgeClosed(double minimumStress);

// What keeps the separating edge closed, σp,min = Z·F″/A − M/W > 0: a rectangular face L × B
// longer than 6M/(Z·F″) (B cancels), or a residual preload above M·A/(W·Z). Empty where the
// divisor is 0.
std::optional<double> leastClosedFaceLength(double moment, double boltCount, double residual);
std::optional<double> leastClosedResidualPreload(double moment, double area, double modulus,
                                                 double boltCount);

// Tightening torque T ≈ 0.2·F′·d for the preload F′ on a thread of nominal diameter d: 0.2 is
// the usual torque coefficient of steel threads without lubrication.
double tighteningTorque(double preload, double nominalDiameter);

// Stress amplitude σa = 2·Kc·F/(π·d1²) of the bolt under the varying working load F, and the
// allowable amplitude [σa] = εσ·0.32·σb/(Sa·Kσ), both single precision as they are compared.
std::optional<float> stressAmplitude(double stiffness, double workingLoad, double minorDiameter);
std::optional<float> allowableAmplitude(double sizeFactor, double tensileStrength,
                                        double notchFactor, double safetyFactor);
// The bolt endures the varying load while σa ≤ [σa].
bool enduresFatigue(float amplitude, float allowable);

} // namespace tight
