// SPDX-FileCopyrightText: 2026 The boltdesign developers
// SPDX-License-Identifier: MIT

#pragma once

#include "design/design_record.h"

#include <QList>
#include <QString>

// The values a design read off the reference tables, each compared with the table: a σs that
// is not its property class's, a d1 that is not its size's, an S outside the table's range for
// the size and the load are flagged, never silently accepted.
namespace design {

struct Reading
{
    QString name; // 屈服点
    QString symbol; // σs
    QString unit; // MPa
    QString table; // 表一
    QString entry; // where in the table: "8.8级", "M20", "8.8级及以上，静载荷，M16～M30"
    QString read; // the value as the design holds it
    QString expected; // the table's value or range; empty where the table has no such entry
    bool agrees = false;
};

// The readings of every value the design took from a table and holds; a value not yet read is
// not listed.
QList<Reading> readings(const Record &record);

} // namespace design
