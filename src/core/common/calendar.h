// SPDX-FileCopyrightText: 2026 The boltdesign developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QDate>
#include <QDateTime>
#include <QtGlobal>

#include <optional>

// The time the program writes into sheets. SOURCE_DATE_EPOCH, the reproducible-builds
// convention, fixes it, so that the same input gives the same bytes on any day.
namespace calendar {

inline std::optional<QDateTime> fixed()
{
    bool ok = false;
    const qint64 seconds = qEnvironmentVariable("SOURCE_DATE_EPOCH").toLongLong(&ok);
    if (!ok || seconds < 0)
        return std::nullopt;
    return QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC);
}

inline QDate today()
{
    const std::optional<QDateTime> time = fixed();
    return time ? time->date() : QDate::currentDate();
}

} // namespace calendar
