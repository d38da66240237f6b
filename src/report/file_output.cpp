#include "file_output.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>

namespace {

// The usual causes in the user's words; anything else in the system's.
QString reasonFor(const QString &path, const QFileDevice &file, int error)
{
    const QFileInfo target(path);
    const QFileInfo folder(target.absolutePath());
    if (target.isDir())
        return QStringLiteral("这个名字是一个文件夹，请换一个文件名。");
    if (!folder.isDir())
        return QStringLiteral("文件夹不存在，请选择一个已有的文件夹。");
    if (error == ENOSPC || error == EDQUOT || file.error() == QFileDevice::ResourceError)
        return QStringLiteral("磁盘已满，请腾出空间或换一个磁盘后再保存。原来的文件没有改动。");
    if (error == EROFS)
        return QStringLiteral("这个磁盘是只读的，请换一个位置保存。");
    if (target.exists() && !target.isWritable())
        return QStringLiteral("文件是只读的，请换一个文件名，或先取消它的只读属性。");
    if (error == EACCES || error == EPERM || !folder.isWritable())
        return QStringLiteral("没有在这个文件夹中写文件的权限，请换一个位置保存。");
    return file.errorString();
}

} // namespace

std::optional<QString> writeFileAtomically(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    file.setDirectWriteFallback(true);
    errno = 0;
    // QSaveFile only buffers the writes: the flush is where a full disk shows, and it must show
    // before the commit renames the temporary file over the old one.
    const bool written = file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size()
            && file.flush() && file.error() == QFileDevice::NoError;
    const int error = errno;
    if (written && file.commit())
        return std::nullopt;
    const QString reason = reasonFor(path, file, written ? errno : error);
    file.cancelWriting();
    return reason;
}

QString cannotSaveMessage(const QString &path, const QString &reason)
{
    return QStringLiteral("文件不能保存：%1\n%2").arg(QDir::toNativeSeparators(path), reason);
}
