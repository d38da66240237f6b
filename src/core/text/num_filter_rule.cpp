// SPDX-FileCopyrightText: 2026 The boltdesign developers
// SPDX-License-Identifier: MIT

#include "num_filter_rule.h"

FieldState numFilter(QStringView text, qint16 code)
{
    constexpr qint16 backspace = 8;
    constexpr qint16 point = 46;
    constexpr qint16 del = 127;

    // One decimal point, and not as the first character.
    if (code == point) {
        if (text.contains(u'.') || text.isEmpty())
            return FieldState::ReadOnly;
        return FieldState::Editable;
    }
    if (code >= u'0' && code <= u'9')
        return FieldState::Editable;
    if (code == backspace || code == del)
        return FieldState::Editable;
    return FieldState::ReadOnly;
}
