// SPDX-FileCopyrightText: 2026 The boltdesign developers
// SPDX-License-Identifier: MIT

#pragma once

#include "common/calc.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// The items of the screens' lists, shared by the screens that offer them and the sheet that
// names what was chosen.
namespace tables {

// The bolt types of the start screen, and the materials of the joined parts and of the hole
// walls, as the screens caption them and the reports and the sheet name them.
QString reamedBolt();
QString looseBolt();
QString tightBolt();
QString castIron();
QString steel();

// Product grades of bolts.
QStringList grades();

// Metric coarse threads of the thread table, M3 to M60.
QStringList threadSizes();

// Reamed-hole bolts: the list item as the table prints it (a size in brackets is a second
// choice) and the shank diameter ds that goes with it.
struct ShankSize
{
    const char *item;
    const char *shankDiameter;
};
const std::vector<ShankSize> &shankSizes();

// Working conditions of the rough way to the residual preload, each with the multiple k of the
// external load FΣ of the group it calls for, F″ = k·FΣ.
struct WorkingCondition
{
    QString name; // as the list shows it: "F有变化"
    QString residualRange; // the screen's hint: "0.6-1.0F"
    QString described; // what it means, with one symbol per quantity: "外载荷FΣ有变化"
    calc::Range factor; // k: 0.6～1.0; the foundation bolt's "F" is k = 1
};
const std::vector<WorkingCondition> &workingConditions();

// Gasket materials: soft gaskets fix the relative stiffness Kc, with none or a metal one the
// user chooses it in 0.2 to 0.3.
struct Gasket
{
    QString name;
    const char *stiffnessText; // Kc as the field shows it, or nullptr where the user chooses
};
const std::vector<Gasket> &gaskets();

// The item at `index` of a list, or empty for none.
QString item(const QStringList &items, int index);

// The nominal diameter d of a thread from its size as a list shows it: "M27", " M6", "(M14)".
std::optional<double> nominalDiameter(const QString &size);

} // namespace tables
