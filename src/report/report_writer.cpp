#include "report_writer.h"

#include "app/dialogs.h"
#include "report/report_lines.h"

#include <QSaveFile>

namespace {

const QString kTitle = QStringLiteral("螺栓设计");

void refuse(QWidget *screen, const QString &why)
{
    dialogs().message(screen, why, kTitle, DialogService::Icon::Stop);
}

} // namespace

void saveReport(QWidget *screen, const QStringList &lines)
{
    const std::optional<QString> path = dialogs().saveFileName(
            screen, "cs.txt", {{"text(*.txt)", "*.txt"}, {"allfils(*.*)", "*.*"}}, "txt");
    if (!path || path->isEmpty())
        return;

    // Encode first: a report that GBK cannot hold is not written at all.
    const report::Encoded encoded = report::encodeGbk(lines);
    if (encoded.unencodableLine > 0) {
        refuse(screen,
               QString("第%1行含有GBK编码无法保存的字符，文件没有保存：\n%2")
                       .arg(encoded.unencodableLine)
                       .arg(lines.at(encoded.unencodableLine - 1)));
        return;
    }

    // Written beside the target and renamed over it, so that an existing file is either
    // replaced whole or left as it was.
    QSaveFile file(*path);
    if (!file.open(QIODevice::WriteOnly) || file.write(encoded.bytes) != encoded.bytes.size()
        || !file.commit()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        refuse(screen, QString("文件不能保存：%1\n%2").arg(*path, reason));
    }
}
