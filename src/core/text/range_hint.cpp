// SPDX-FileCopyrightText: 2026 The boltdesign developers
// SPDX-License-Identifier: MIT

#include "range_hint.h"

#include "numeric_text.h"

QString rangeHint(const QString &lower, const QString &upper)
{
    // An end with no text gives no hint at all, never one with a blank end.
    if (lower.isEmpty() || upper.isEmpty())
        return {};
    return "(" + lower + "～" + upper + ")";
}

QString rangeHint(const calc::Range &range)
{
    // An end that is not finite writes as empty, so the whole hint is empty.
    return rangeHint(numeric::write(range.lower), numeric::write(range.upper));
}
