#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Writes the bytes of a file the user asked for: the report, a design file, a sheet. An
// existing file is replaced as a whole or left as it was, even on a full disk: the bytes go to
// a temporary file beside it, are flushed and checked, and only then renamed over it. Where
// the folder allows no temporary file but the file itself is writable, it is replaced in place.
// Returns nothing on success, else the reason in Chinese for the user.
std::optional<QString> writeFileAtomically(const QString &path, const QByteArray &bytes);

// "文件不能保存：<path>\n<reason>", the refusal every writer shows.
QString cannotSaveMessage(const QString &path, const QString &reason);
