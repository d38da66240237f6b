// SPDX-FileCopyrightText: 2026 The boltdesign developers
// SPDX-License-Identifier: MIT

#include "report_writer.h"

#include "commands/snapshot.h"
#include "common/files.h"
#include "design/design_record.h"
#include "kit/dialogs.h"
#include "report/report_lines.h"

namespace {

// The title of the program's messages.
QString title()
{
    return QStringLiteral("螺栓设计");
}

void refuse(QWidget *screen, const QString &why)
{
    dialogs().message(screen, why, title(), DialogService::Icon::Stop);
}

} // namespace

void saveReport(QWidget *screen, design::BoltDesign design)
{
    const QStringList lines = design::reportLines(design::record(design::take()), design);
    const std::optional<QString> path = dialogs().saveFileName(
            screen, "cs.txt", {{"text(*.txt)", "*.txt"}, {"allfils(*.*)", "*.*"}}, "txt");
    if (!path || path->isEmpty())
        return;

    // Encode first: a report that GBK cannot hold is not written at all.
    const report::Encoded encoded = report::encodeGbk(lines);
    if (encoded.unencodableLine > 0) {
        // A pasted line can be very long: the message quotes its beginning, so it fits the screen.
        const QString &line = lines.at(encoded.unencodableLine - 1);
        QString quoted = line.left(40);
        if (quoted.size() < line.size()) {
            if (quoted.back().isHighSurrogate())
                quoted.chop(1);
            quoted += "…";
        }
        refuse(screen,
               QString("第%1行含有GBK编码无法保存的字符，文件没有保存：\n%2")
                       .arg(encoded.unencodableLine)
                       .arg(quoted));
        return;
    }
    if (const std::optional<QString> failure = files::writeAtomically(*path, encoded.bytes))
        refuse(screen, files::cannotSaveMessage(*path, *failure));
}
