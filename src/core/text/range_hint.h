// SPDX-FileCopyrightText: 2026 The boltdesign developers
// SPDX-License-Identifier: MIT

#pragma once

#include "common/calc.h"

#include <QString>

// The hint beside a field whose value the user chooses within a range: "(358.4～409.6)".
// Empty when an end has no text (a value beyond what a field can show): no hint is shown then.
QString rangeHint(const QString &lower, const QString &upper);
// The same with both ends in the default form of a number.
QString rangeHint(const calc::Range &range);
