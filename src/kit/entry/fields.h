// SPDX-FileCopyrightText: 2026 The boltdesign developers
// SPDX-License-Identifier: MIT

#pragma once

#include <optional>

class QLineEdit;
class QString;

// The fields are the data of the screens: a handler reads its inputs from their text and
// writes its results back as text. A write goes through QLineEdit::setText, so the field's
// change handler runs at once, nested inside the write, when the text really changes.
namespace fields {

// Puts a text the program writes into a field and shows the field from its first character,
// as a form's text box does: a long result is read from its leading digits, not its last.
void setText(QLineEdit *field, const QString &text);

// The number a field holds, read by the numeric-text rules (0 for empty or other text).
double value(const QLineEdit *field);

// Writes a result in the default form. An empty or non-finite result, or one whose text would
// not read back, is not written: the field keeps its text and false is returned.
bool write(QLineEdit *field, std::optional<double> result);
// Writes a single-precision result (up to 7 significant digits).
bool writeSingle(QLineEdit *field, std::optional<double> result);
// Writes a result in the format "0.##", "0.###" or "0.####" (maxDecimals 2, 3 or 4).
bool writeFormatted(QLineEdit *field, std::optional<double> result, int maxDecimals);

} // namespace fields
