// SPDX-FileCopyrightText: 2026 The boltdesign developers
// SPDX-License-Identifier: MIT

#pragma once

#include <optional>

// Sizing of a loose bolt: fitted without preload, it carries only its share of an axial
// working tension, so its minor diameter follows from the tensile stress alone. Its allowable
// stress is calc::allowableStress.
namespace loose {

// Smallest admissible diameter d = √(4F / (Z·π·[σ])), the lower bound for the minor diameter
// of the thread to choose. Empty where Z·[σ] is 0 or the quotient is negative.
std::optional<double> minimumDiameter(double force, double boltCount, double allowableStress);

} // namespace loose
