// SPDX-FileCopyrightText: 2026 The boltdesign developers
// SPDX-License-Identifier: MIT

#pragma once

#include "design/design_record.h"

#include <QStringList>

#include <optional>

// The parameter report of a design: the main parameters of one bolt design screen, with the
// texts its fields and those of the start screen show.
namespace design {

enum class BoltDesign { Tight, Reamed, Loose };

// The bolt design of a design screen by its name ("Formjian"); none for the start screen.
std::optional<BoltDesign> designOfScreen(const QString &screen);

// The design screen a report is of: the one on view, else the one design screen the design
// holds; none when it holds none.
std::optional<BoltDesign> reportedDesign(const Record &record);

// The report's lines; empty when the design does not hold that screen.
QStringList reportLines(const Record &record, BoltDesign design);

} // namespace design
