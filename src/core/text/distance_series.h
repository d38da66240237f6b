// SPDX-FileCopyrightText: 2026 The boltdesign developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QtGlobal>

#include <optional>
#include <vector>

// A series of bolt distances entered one bolt after the other: the count and the running sum
// the formulas read, the sum in single precision as they expect, and the confirmed distances
// themselves, which a design file and the calculation sheet list.
struct DistanceSeries
{
    qint16 count = 0;
    float sum = 0.0f;
    std::vector<double> distances;
};

// What a confirmed distance adds: itself (Σri, for the friction of the torque) or its square
// (ΣLi² for the tipping moment, Σri² for the shear of the torque).
enum class SeriesSum { Distances, Squares };

enum class Confirmation {
    Ignored, // not sound: nothing changed
    Open, // counted; more bolts to come
    Complete, // counted; the last bolt of the group
};

// The single-precision sum after one more distance, as the screen adds it: the distance
// rounded to single precision, or its square, added in double and rounded back.
float addDistance(float sum, double distance, SeriesSum kind);
// The sum of a whole series confirmed in its order.
float seriesSum(const std::vector<double> &distances, SeriesSum kind);

// The bolt count as the series takes it: Z rounded to the nearest integer, halves to the even
// neighbour; empty unless it lies between 1 and 32767.
std::optional<qint16> seriesBoltCount(double z);

// Adds one distance to the series for a group of Z bolts. A confirmation is sound only while
// the rounded Z lies between 1 and 32767 and is above the count already confirmed, and for
// a distance whose contribution keeps the sum within the single range; otherwise it is
// ignored.
Confirmation confirmDistance(DistanceSeries &series, double z, double distance, SeriesSum kind);
