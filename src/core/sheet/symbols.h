// SPDX-FileCopyrightText: 2026 The boltdesign developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QList>
#include <QString>

// The symbols of the sheet as a course writes them by hand: the subscript of σp,max, Fv, d1, r3
// lowered below the line. A symbol is known by its whole name, standing apart from other
// letters and digits, so that a word or a number is never taken for one.
namespace sheet {

struct Run
{
    QString text;
    bool lowered = false; // a subscript
};

// The text in runs, each symbol's subscript a lowered run of its own.
QList<Run> subscripted(const QString &text);

// The text as HTML: escaped, the subscripts in <sub>.
QString markup(const QString &text);

} // namespace sheet
