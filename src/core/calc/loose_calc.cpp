// SPDX-FileCopyrightText: 2026 The boltdesign developers
// SPDX-License-Identifier: MIT

#include "loose_calc.h"

#include "common/calc.h"

#include <cmath>

namespace loose {

std::optional<double> minimumDiameter(double force, double boltCount, double allowableStress)
{
    // The tension 4F is spread over the cross-sections of Z bolts, each πd²/4, at [σ].
    const double crossSections = (boltCount * calc::kPi) * allowableStress;
    if (crossSections == 0.0)
        return std::nullopt;
    const double quotient = (4.0 * force) / crossSections;
    if (!(quotient >= 0.0))
        return std::nullopt;
    return calc::finite(std::sqrt(quotient));
}

} // namespace loose
