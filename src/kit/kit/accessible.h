// SPDX-FileCopyrightText: 2026 The boltdesign developers
// SPDX-License-Identifier: MIT

#pragma once

class QLabel;

// What a screen reader reads of the program's fields, lists and labels, where the toolkit's
// own accessible interfaces fall short of it:
// - a field reports its text as one run of attributes, so that a reader that builds the line
//   from the runs reads every character of a value (380, not 38);
// - a field that takes the focus says so before its caret and selection move, so that a
//   reader presents the field it enters instead of a caret that moved somewhere;
// - a list is named by its own name and reads its chosen item as its value and its text; the
//   text part of a list, where typing changes nothing, is not offered as a place to edit;
// - a label is named by the text it shows, an empty one by nothing (not by its frame).
namespace kit {

// Installs the interfaces once; every widget made by the kit calls it.
void installAccessibility();

// Marks a label of a screen: named by the text it shows.
void markAsLabel(QLabel *label);
// Marks a label as the place where a window says what happens (a notification to a screen
// reader): it is named by its text and has the notification role.
void markAsNotice(QLabel *label);
bool isNotice(const QLabel *label);

} // namespace kit
