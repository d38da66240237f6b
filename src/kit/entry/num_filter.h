// SPDX-FileCopyrightText: 2026 The boltdesign developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QtGlobal>

#include <initializer_list>
#include <optional>

class QKeyEvent;
class QLineEdit;

// Sets the field editable or read-only for one character key, before the field applies it
// (see num_filter_rule.h). The state lasts until the field's next character key.
void NumFilter(QLineEdit *field, qint16 code);

// Gives every one of these fields its key-press handler: each character key goes to
// NumFilter before the field sees it.
void filterNumericKeys(std::initializer_list<QLineEdit *> fields);

// The character code a key press types, or nothing for keys that type no character (Delete,
// the arrows, Home, End, Tab, function keys, Alt combinations): those never reach the filter.
// Ctrl with a letter gives its control code (Ctrl+C 3, Ctrl+V 22, Ctrl+X 24, Ctrl+Z 26).
std::optional<qint16> characterCode(const QKeyEvent &event);
