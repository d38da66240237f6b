// SPDX-FileCopyrightText: 2026 The boltdesign developers
// SPDX-License-Identifier: MIT

#include "distance_series.h"

#include <cmath>

std::optional<qint16> seriesBoltCount(double z)
{
    // nearbyint rounds in the default mode, to nearest with halves to even: 2.5 gives 2.
    const double rounded = std::nearbyint(z);
    // The negated test also rejects NaN. 0.4 rounds to 0 and gives none, while 32767.4 rounds to
    // 32767 and is kept.
    if (!(rounded >= 1.0 && rounded <= 32767.0))
        return std::nullopt;
    return qint16(rounded);
}

float addDistance(float sum, double distance, SeriesSum kind)
{
    const float x = float(distance);
    // The distance is rounded to float before squaring, so the square is that of the float value.
    const double contribution = kind == SeriesSum::Distances ? double(x) : double(x) * double(x);
    return float(double(sum) + contribution);
}

float seriesSum(const std::vector<double> &distances, SeriesSum kind)
{
    float sum = 0.0f;
    // Replaying addDistance in order matches a running sum built from the same distances, since
    // float rounding depends on order.
    for (const double d : distances)
        sum = addDistance(sum, d, kind);
    return sum;
}

Confirmation confirmDistance(DistanceSeries &series, double z, double distance, SeriesSum kind)
{
    const std::optional<qint16> boltCount = seriesBoltCount(z);
    // Once the count reaches the rounded Z, later confirmations are ignored: Z 3 gives Open, Open,
    // Complete, then Ignored.
    if (!boltCount || *boltCount <= series.count)
        return Confirmation::Ignored;
    const float sum = addDistance(series.sum, distance, kind);
    // A double beyond float range turns infinite here and is refused before anything changes.
    if (!std::isfinite(float(distance)) || !std::isfinite(sum))
        return Confirmation::Ignored;
    series.sum = sum;
    ++series.count;
    series.distances.push_back(distance);
    return series.count == *boltCount ? Confirmation::Complete : Confirmation::Open;
}
