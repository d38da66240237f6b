// SPDX-FileCopyrightText: 2026 The boltdesign developers
// SPDX-License-Identifier: MIT

#pragma once

#include <optional>

// The analysis of a bolt group that clamps two parts under an external load F, split into a
// lateral component Fv in the joint face and an axial component Fh across it.
namespace group {

// The external load of the group from its components in the joint face and across it:
// FΣ = √(Fv² + Fh²).
double externalLoad(double lateralForce, double axialForce);

// Torque of Fv moved to the centroid of the group: T = Fv·Lt.
double torque(double lateralForce, double distance);

// The two loads of the most loaded bolt in the joint face: the direct share a = Fv/Z and the
// torque share b = T/Σri (Σri single precision), and their vector sum at the smallest angle
// αmin (degrees) between them, R = √(b² + a² + 2ba·cos αmin). Empty on a fault.
std::optional<double> directShare(double lateralForce, double boltCount);
std::optional<double> torqueShare(double torque, float sumri);
std::optional<double> resultant(double directShare, double torqueShare, double alphaMin);

// Residual preload F″ from the slip condition at the most loaded bolt. Friction of m faces
// with μs must carry R, the vector sum of the direct share a = Fv/Z and the torque share
// b = T/Σri at the smallest angle αmin between them: R = √(b² + a² + 2ba·cos αmin),
// F″ = K/(m·μs)·R. αmin is in degrees. Σri is the single-precision sum of the
// distances. Empty on a zero divisor, an overflow, an invalid operation or a negative root.
std::optional<double> residualPreload(double reliability, double faces, double friction,
                                      double boltCount, double torque, double lateralForce,
                                      double alphaMin, float sumri);

// Rough residual preload, a multiple of the external load by working condition: F″ = factor·F.
double roughResidualPreload(double factor, double externalLoad);

// Which residual preload is in use: the exact one while its field holds any text, else the
// rough one; none while neither does. The screens read the field of the way in use (the rough
// one also when it is empty, as 0), the solver its value.
enum class ResidualWay { None, Exact, Rough };
ResidualWay residualWay(bool exactHoldsText, bool roughHoldsText);

// The residual preload as "计算F′" and the joint-face checks take it: in single precision.
float residualAsTaken(double residual);

// Preload F′ = ((1 - Kc)·Fh)/Z + F″: the residual preload plus the part of the bolt's share of
// Fh that unloads the clamped parts. "计算F′" takes F″ in single precision.
std::optional<double> preload(float residual, double stiffness, double axialForce,
                              double boltCount);
// The same preload as it follows a new F″ at full precision, added in the other order.
std::optional<double> preloadFollowing(double residual, double stiffness, double axialForce,
                                       double boltCount);

// Tipping moment of a force about the tipping axis: Mv = Fv·Lfv, Mh = Fh·Lfh.
double tippingMoment(double force, double leverArm);
// Resulting moment: the sum when Mv and Mh turn the same way, the difference when they do not.
double momentSameSense(double mv, double mh);
double momentOppositeSense(double mv, double mh);

// Working load of the bolt farthest from the tipping axis: its share of Fh plus the tipping
// moment's pull at Lmax, F = Fh/Z + (Lmax·M)/ΣLi², ΣLi² in single precision. Empty on a fault.
std::optional<double> workingLoad(double boltCount, double moment, double lmax, double axialForce,
                                  float sumli2);

// Total tension of that bolt: the preload taken plus its part of the working load,
// Fo = F′ + Kc·F.
double totalTension(double preloadTaken, double stiffness, double workingLoad);

// The preload taken must reach the preload required, or the friction the joint needs is not
// there: F′取 ≥ F′.
bool preloadSuffices(double preloadTaken, double preloadRequired);

// What is left of the preload taken at the most loaded bolt under its working load,
// F′ - (1 - Kc)·F: the clamped parts are relieved by the share 1 - Kc of F. The joint stays
// tight while it is above zero.
double residualUnderLoad(double preloadTaken, double stiffness, double workingLoad);
bool staysTight(double residualUnderLoad);

} // namespace group
