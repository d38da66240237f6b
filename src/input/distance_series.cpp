// SPDX-FileCopyrightText: 2026 The boltdesign developers
// SPDX-License-Identifier: MIT

#include "distance_series.h"

#include <cmath>

// Z must round to 1 through 32767, the qint16 range; 0, a negative count or NaN gives nothing.
std::optional<qint16> seriesBoltCount(double z)
{
    // nearbyint rounds in the default mode, to nearest with halves to even: 2.5 gives 2.
    const double rounded = std::nearbyint(z);
    if (!(rounded >= 1.0 && rounded <= 32767.0))
        return std::nullopt;
    return qint16(rounded);
}

Confirmation confirmDistance(DistanceSeries &series, double z, double distance, SeriesSum kind)
{
    const std::optional<qint16> boltCount = seriesBoltCount(z);
    // A distance past Z, or one with no valid Z, is ignored; lowering Z below the count closes the
    // series to new entries.
    if (!boltCount || *boltCount <= series.count)
        return Confirmation::Ignored;
    const float x = float(distance);
    // The sum is kept in float: a distance of 120 adds 120, or 14400 for a sum of squares.
    const double contribution = kind == SeriesSum::Distances ? double(x) : double(x) * double(x);
    const float sum = float(double(series.sum) + contribution);
    if (!std::isfinite(x) || !std::isfinite(sum))
        return Confirmation::Ignored;
    series.sum = sum;
    ++series.count;
    series.distances.push_back(distance);
    // Complete exactly when the count reaches Z.
    return series.count == *boltCount ? Confirmation::Complete : Confirmation::Open;
}
