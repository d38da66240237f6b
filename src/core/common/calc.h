// SPDX-FileCopyrightText: 2026 The boltdesign developers
// SPDX-License-Identifier: MIT

#pragma once

#include <cmath>
#include <initializer_list>
#include <optional>

namespace calc {

// The procedure works with this rounded value of π throughout; the last digits of every
// area, modulus and diameter depend on it.
constexpr double kPi = 3.1415926;

// Angles are typed in degrees, as their fields are labelled; the cosine takes radians.
inline double radians(double degrees)
{
    return degrees * kPi / 180;
}

// A formula result that is usable as a field value: empty where the arithmetic overflowed,
// divided by zero or took the root of a negative number.
inline std::optional<double> finite(double value)
{
    if (std::isfinite(value))
        return value;
    return std::nullopt;
}

// The admissible range of a stress that the user chooses from, its ends as the hint shows them.
struct Range
{
    double lower;
    double upper;
};

// Allowable stress of a bolt from a strength and its safety factor, [σ] = σs / S. Empty for
// S = 0 or a quotient beyond the double range.
inline std::optional<double> allowableStress(double strength, double safetyFactor)
{
    if (safetyFactor == 0.0)
        return std::nullopt;
    return finite(strength / safetyFactor);
}

// A check decides on finite numbers only: a side that overflowed or has no value (NaN) never
// passes, whichever way its inequality points.
inline bool allFinite(std::initializer_list<double> values)
{
    for (const double v : values) {
        if (!std::isfinite(v))
            return false;
    }
    return true;
}

// A chosen size against the smallest one the formula allows: equal passes.
inline bool sizeSuffices(double chosen, double required)
{
    return allFinite({chosen, required}) && chosen >= required;
}

// A value the user takes in place of a formula's result (a working load, a residual preload)
// must reach what the formula requires; equal passes.
inline bool takenSuffices(double taken, double required)
{
    return allFinite({taken, required}) && taken >= required;
}

// A value chosen from a range the course gives, its ends included.
inline bool within(double value, Range range)
{
    return allFinite({value, range.lower, range.upper}) && value >= range.lower
            && value <= range.upper;
}

} // namespace calc
