// SPDX-FileCopyrightText: 2026 The boltdesign developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>
#include <variant>

class QFile;

namespace files {

// Writes the bytes of a file the user asked for: the report, a design file, a sheet. An
// existing file is replaced as a whole or left as it was, even on a full disk: the bytes go to
// a temporary file beside it, are flushed and checked, and only then renamed over it; it keeps
// its owner and mode. Where the folder allows no temporary file but the file itself is
// writable, it is rewritten in place, and its old bytes are written back if the new ones do not
// go in whole (a crash in the middle of that write can still leave it damaged). Devices, pipes
// and sockets are refused. Returns nothing on success, else the reason in Chinese for the user,
// saying what became of the old file.
std::optional<QString> writeAtomically(const QString &path, const QByteArray &bytes);

namespace testing {
// Called once a file to be rewritten in place is open, before it is written: a test moves or
// replaces the file there, as another program could.
extern std::function<void()> afterInPlaceOpen;
} // namespace testing

// "文件不能保存：<path>\n<reason>", the refusal every writer shows.
QString cannotSaveMessage(const QString &path, const QString &reason);

// Whether two names lead to the same existing file, through any path, link or hard link.
bool sameFile(const QString &a, const QString &b);

// Why a file the user named cannot be read, in the user's words: it does not exist, a part of
// its path is no folder, it is a folder (`kind` says what it should be: "设计文件"), a device,
// a pipe or a socket, or unreadable; else what `file` says.
QString unreadable(const QString &path, const QFile &file, const QString &kind);

// The bytes of a regular file the user named, of at most `limit` bytes, or why not in Chinese:
// as unreadable says, or too large. A pipe or a device is never opened, so it cannot block or
// run on for ever.
std::variant<QByteArray, QString> readRegular(const QString &path, qint64 limit,
                                              const QString &kind);

} // namespace files
