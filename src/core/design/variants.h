// SPDX-FileCopyrightText: 2026 The boltdesign developers
// SPDX-License-Identifier: MIT

#pragma once

#include "design/design_file.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <functional>
#include <variant>

// Class variants of a task: the loads and lengths of a template task varied within ±20 % (or
// within the ranges a teacher gives per symbol), rounded to values a teacher sets (loads to
// 100 N, lengths to 5 mm), distinct from one another and each solvable by the answer key. The
// same seed gives the same variants.
namespace design {

// The symbols a range may be given for, and what they vary: FΣ, Fv, Fh, F (the external loads),
// Lt, Lfv, Lfh, L, hmin (lengths), B, D (the joint face), and "布置" (the bolt layout: ri, Li,
// Lmax, rmax scaled together).
QStringList variedSymbols();

// The task of a design: its given data alone (the controls the schema flags as given), no result,
// no reading off a table, no choice; shown on the screen where its bolt type starts.
State taskState(const State &design);

// A class set: its variants, and what was mended in the template on the way (a FΣ that is not
// the resultant of Fv and Fh).
struct ClassSet
{
    QList<State> variants;
    QStringList notes;
};

// The most variants one set may hold, wherever a count is asked for.
inline constexpr int kMaxVariants = 999;

// Told the variants found so far and the number asked for, before every draw; false stops
// the run, and nothing is returned.
using Progress = std::function<bool(int found, int count)>;

// `count` variants of the task, or why there are none: a template whose data are no task or
// whose own key cannot be completed is refused with the reason, as is one whose variants are
// not enough, with the reason most draws failed. `ranges` maps a symbol to [low, high] for
// its values (for 布置, for its scale factor). FΣ is the resultant of Fv and Fh in every
// variant.
std::variant<ClassSet, QString> variants(const State &task, int count, quint32 seed,
                                         const QJsonObject &ranges = {},
                                         const Progress &progress = {});

} // namespace design
