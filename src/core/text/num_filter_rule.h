// SPDX-FileCopyrightText: 2026 The boltdesign developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QStringView>
#include <QtGlobal>

// The decision of the numeric entry filter: whether a field may take one character key.
// A refused key is not dropped; the field turns read-only before the key arrives, and stays
// so until its next character key. Only unsigned decimal numbers can be typed that way.
enum class FieldState { Editable, ReadOnly };

// `text` is the whole text of the field before the key; the caret and any selection do not
// matter. `code` is the character code of the key press (8 Backspace, 46 ".", 48 to 57 the
// digits, 127 DEL; control characters such as 3 for Ctrl+C are codes like any other).
FieldState numFilter(QStringView text, qint16 code);
