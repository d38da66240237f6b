// SPDX-FileCopyrightText: 2026 The boltdesign developers
// SPDX-License-Identifier: MIT

#pragma once

#include "common/calc.h"

#include <optional>

// A reamed-hole bolt of a group of Z bolts under a lateral load F at the distance L from the
// centroid: the shank carries its load in shear and bears on the hole walls. The allowable
// bearing stress follows the rules of tight_calc.h.
namespace shear {

// Working load of the most loaded bolt: the direct share Fs1 = F/Z and the torque share of the
// farthest bolt Fs2 = L·F·rmax/Σri², at the smallest angle αmin between them (degrees):
// Fs = √(Fs1² + Fs2² + 2·Fs1·Fs2·cos αmin). Σri² is single precision. Empty on a fault.
std::optional<double> workingLoad(double force, double boltCount, double distance, double rmax,
                                  double alphaMin, float sumri2);
// Its two shares on their own: Fs1 = F/Z and Fs2 = L·F·rmax/Σri².
std::optional<double> directShare(double force, double boltCount);
std::optional<double> torqueShare(double force, double distance, double rmax, float sumri2);

// Diameter at which the shank, cut in m planes, carries Fs at [τ]: d = √(4·Fs/(π·m·[τ])).
// Empty on a fault.
std::optional<double> shearDiameter(double workingLoad, double planes, double allowableShear);

// Allowable shear stress [τ]: σs/2.5 under static load, σs/5 to σs/3.5 under variable load.
double allowableShear(double yieldPoint);
calc::Range variableAllowableShear(double yieldPoint);

// What the shank of diameter ds can bear on the smallest height hmin at [σp]: hmin·ds·[σp].
double bearingCapacity(double shankDiameter, double minimumHeight, double allowableBearing);
// Whether the shank of diameter ds bears Fs on the smallest height hmin at [σp]:
// hmin·ds·[σp] ≥ Fs, the bearing condition without a division; equality passes.
bool bearsLoad(double shankDiameter, double minimumHeight, double allowableBearing,
               double workingLoad);

// The same two conditions in stress form, as a hand calculation writes them: the shear stress
// of the shank τ = Fs/(m·π·ds²/4) ≤ [τ], and the bearing stress σp = Fs/(ds·hmin) ≤ [σp].
// Empty where the section or the bearing area is 0.
std::optional<double> shearStress(double workingLoad, double planes, double shankDiameter);
bool carriesShear(double shearStress, double allowableShear);
std::optional<double> bearingStressOn(double workingLoad, double shankDiameter,
                                      double minimumHeight);

} // namespace shear
