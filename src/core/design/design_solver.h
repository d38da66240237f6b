// SPDX-FileCopyrightText: 2026 The boltdesign developers
// SPDX-License-Identifier: MIT

#pragma once

#include "calc/group_calc.h"
#include "common/calc.h"
#include "design/design_record.h"

#include <QString>
#include <QStringList>

#include <optional>

// Every quantity and every check of a design, computed from what the user typed and chose,
// with the calc functions and the precision of the screens. A result field on a screen that
// shows something else than the inputs now give (an input changed afterwards, the way back,
// a hand-edited file) is stale; the sheet says so and uses what the inputs give.
namespace design {

// A result of the procedure: the text its field shows and what the inputs give.
struct Result
{
    QString field; // the control that shows it
    QString symbol; // F′, d1
    QString shown; // its text there
    std::optional<double> value; // what the inputs give
    QString text; // that value as the screen writes it
    // The user chose the value in use: typed into a result field, or taken from a range.
    bool chosen = false;
    std::optional<calc::Range> range; // the range the screen offered for a choice
    // The inputs the formula lacks, by symbol: the screen takes an empty field as 0, the sheet
    // computes nothing from it.
    QStringList missing;

    int maxDecimals = 0; // the screen writes it "0.##" (2) or in the default form (0)

    bool reached() const { return !shown.isEmpty(); }
    // The value the next steps use: the user's where it is chosen, else the inputs'.
    std::optional<double> use() const;
    // The field shows another value than the inputs give, at the precision the screen writes:
    // a text with a sixteenth digit, or a trailing zero, is the same value.
    bool stale() const;
    bool outsideRange() const;
};

enum class Status { Passed, Failed, Unfinished };

// A check: its two sides and its verdict, or the inputs it still lacks.
struct Check
{
    Status status = Status::Unfinished;
    std::optional<double> left, right;
    QStringList missing; // by symbol; empty with Unfinished when the numbers give no value
    QString why; // an unfinished check's own reason, where it lacks no input
};

// A value the user chose where the course gives the range to choose from (a hint beside the
// field, a range the screen computes): the check that it lies there. One of several ranges may
// hold (μs), and a range may be a single value (a gasket's Kc).
struct RangeCheck
{
    struct Span
    {
        calc::Range range; // as the check admits it: the exact ends, or the shown ones if wider
        QString lower, upper; // the ends as the screen shows them
    };
    QString name; // 可靠性系数
    QString symbol; // K
    QString unit; // MPa, or empty
    QString value; // as the user typed it
    QList<Span> spans;
    QString note; // why a value outside matters beyond the range itself, or empty
    Status status = Status::Passed;
    // The spans as a range text: "0.09～0.15、0.3".
    QString rangeText() const;
};

struct GroupSolution
{
    Result torque, exactResidual, roughResidual, preload, mv, mh, moment, workingLoad, totalTension;
    // The exact way's shares of the most loaded bolt and their sum.
    std::optional<double> directShare, torqueShare, resultant;
    group::ResidualWay way = group::ResidualWay::None;
    // The residual preload in use: the exact one, else the rough one.
    const Result &residual() const
    {
        return way == group::ResidualWay::Rough ? roughResidual : exactResidual;
    }
    Check preloadTaken; // F′取 ≥ F′
    // F″取 ≥ F″ where the user typed the residual preload in use.
    std::optional<Check> residualTaken;
    std::optional<double> residualUnderLoad;
    Check staysTight; // F′取 - (1 - Kc)·F > 0
    // The distances confirmed against Z, where their numbers differ.
    std::optional<Check> riCount, liCount;
    QList<RangeCheck> ranges; // K, μs, k, Kc
};

struct TightSolution
{
    Result allowable, minimumMinor, modulus, area, allowableBearing;
    std::optional<double> nominalDiameter, tighteningTorque;
    std::optional<double> tensileStress, preloadLimit;
    bool alloySteel = false; // the class's bolts are of alloy steel: a lower preload limit
    double preloadLimitFactor = 0.7;
    std::optional<float> pressure;
    std::optional<double> maximumStress, minimumStress;
    std::optional<float> amplitude, allowableAmplitude;
    Check size, tension, preload, compressedEdge, separatingEdge;
    std::optional<Check> fatigue; // under a varying load only
    QList<RangeCheck> ranges; // [σp]
};

struct ReamedSolution
{
    std::optional<double> directShare, torqueShare;
    Result workingLoad, allowableShear, allowableBearing, minimumDiameter;
    std::optional<double> capacity, shearStress, bearingStress;
    Check size, shear, bearing;
    std::optional<Check> workingLoadTaken; // Fs取 ≥ Fs where the user typed Fs
    std::optional<Check> riCount;
    QList<RangeCheck> ranges; // [τ], [σp]
};

struct LooseSolution
{
    Result allowable, minimumDiameter;
    Check size;
    QList<RangeCheck> ranges; // S
};

struct Solution
{
    GroupSolution group;
    std::optional<TightSolution> tight;
    std::optional<ReamedSolution> reamed;
    std::optional<LooseSolution> loose;
};

Solution solve(const Record &record);

} // namespace design
