// SPDX-FileCopyrightText: 2026 The boltdesign developers
// SPDX-License-Identifier: MIT

#pragma once

#include "design/design_file.h"

#include <QString>

#include <optional>
#include <vector>

// The design as data: what the user typed and chose on each screen, and the texts the result
// fields show. Everything beyond the screens (the sheet, the command line) works from this
// record; design::solve computes from it.
namespace design {

struct Distances
{
    float sum = 0.0f; // single precision, as the formulas read it
    std::vector<double> distances;
};

// The start screen: the bolt-group analysis.
struct GroupRecord
{
    QString k, faces, friction, boltCount; // K, m, μs, Z
    Distances ri;
    bool castIron = false, steel = false, variableLoad = false;
    QString externalLoad, lateralForce, lateralDistance, alphaMin; // F, Fv, Lt, αmin
    int roughCase = -1; // the working condition of the rough way, -1 when none is chosen
    QString roughFactor; // the multiple of F the user chose
    int gasket = -1;
    QString gasketText; // what the list shows, its prompt while none is chosen
    QString stiffness, axialForce, preloadTaken; // Kc, Fh, F′取
    Distances li;
    QString lmax, lfv, lfh;
    enum class Sense { None, Same, Opposite } sense = Sense::None;
    // The residual preload in use was typed by the user when the separating edge opened.
    bool residualEntered = false;

    // Results as the fields show them.
    QString torque, exactResidual, roughResidual, preload, mv, mh, moment, workingLoad,
            totalTension;
};

// The tight-bolt screen.
struct TightRecord
{
    QString grade, propertyClass, yieldPoint, tensileStrength, nominalEstimate, safety;
    QString size, minorDiameter; // the chosen thread and its d1
    enum class Face { None, Rectangle, Circle } face = Face::None;
    QString length, width, diameter;
    QString allowableBearing; // [σp] as the field holds it
    QString sizeFactor, notchFactor, amplitudeSafety; // εσ, Kσ, Sa

    // Results as the fields show them.
    QString allowable, minimumMinor, modulus, area;
};

// The reamed-hole bolt screen.
struct ReamedRecord
{
    QString force, boltCount, faces; // F, Z, m
    bool variableLoad = false, castIron = false, steel = false;
    Distances ri;
    QString rmax, distance, alphaMin, minimumHeight;
    enum class HeightMaterial { None, CastIron, Steel } heightMaterial = HeightMaterial::None;
    QString grade, propertyClass, yieldPoint, tensileStrength;
    QString allowableShear, allowableBearing; // [τ], [σp] as the fields hold them
    QString size, shankDiameter; // the size as the list shows it: " M20", "(M14)"

    // Fs is a result the user may also type; d is a result.
    QString workingLoad, minimumDiameter;
};

// The loose-bolt screen.
struct LooseRecord
{
    QString force, boltCount, grade, propertyClass, yieldPoint, safety, size, minorDiameter;

    // Results as the fields show them.
    QString allowable, minimumDiameter;
};

struct Record
{
    QString shown; // the screen on view
    TitleBlock titleBlock;
    GroupRecord group;
    std::optional<TightRecord> tight;
    std::optional<ReamedRecord> reamed;
    std::optional<LooseRecord> loose;
};

// The record of a state of the screens, as taken from them or read from a design file.
Record record(const State &state);

} // namespace design
