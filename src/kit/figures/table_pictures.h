// SPDX-FileCopyrightText: 2026 The boltdesign developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QPixmap>

namespace tables {
struct Reference;
}

// The four reference tables drawn from their data (tables/reference_tables) in the program's
// Song face, at the pixel size their panels expect: legible at one picture pixel per screen
// pixel, and sharp at any device pixel ratio, drawn at it.
namespace figures {

enum class Table { PropertyClasses, ThreadTable, SafetyFactors, FatigueFactors };

// The table's picture for a screen of the given device pixel ratio; its size in logical pixels
// is the same at every ratio.
QPixmap drawTable(Table table, qreal devicePixelRatio);

// The table a picture shows, as the sheet cites it.
tables::Reference reference(Table table);

} // namespace figures
