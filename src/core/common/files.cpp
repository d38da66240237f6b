// SPDX-FileCopyrightText: 2026 The boltdesign developers
// SPDX-License-Identifier: MIT

#include "files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>

#ifdef Q_OS_UNIX
#    include <sys/stat.h>
#    include <unistd.h>
#endif

namespace {

// What became of the file that stood at the path before: the user must know whether the work
// of yesterday is still there.
enum class OldFile { None, Kept, Restored, Damaged };

QString oldFileWords(const QString &path, OldFile old)
{
    switch (old) {
    case OldFile::None:
        return {};
    case OldFile::Kept:
        return QStringLiteral("原来的文件没有改动。");
    case OldFile::Restored:
        return QStringLiteral("原来的文件已恢复原样。");
    case OldFile::Damaged:
        return QStringLiteral("原来的文件 %1 已损坏，请用备份恢复。")
                .arg(QDir::toNativeSeparators(path));
    }
    return {};
}

// The usual causes in the user's words; anything else in the system's.
QString reasonFor(const QString &path, const QFileDevice &file, int error, OldFile old)
{
    const QFileInfo target(path);
    const QFileInfo folder(target.absolutePath());
    if (target.isDir())
        return QStringLiteral("这个名字是一个文件夹，请换一个文件名。");
    if (!folder.isDir())
        return QStringLiteral("文件夹不存在，请选择一个已有的文件夹。");
#ifdef EDQUOT
    const bool quota = error == EDQUOT;
#else
    const bool quota = false;
#endif
    if (error == ENOSPC || quota || file.error() == QFileDevice::ResourceError)
        return QStringLiteral("磁盘已满，请腾出空间或换一个磁盘后再保存。")
                + oldFileWords(path, old);
    if (error == EFBIG)
        return QStringLiteral("文件超过了这个磁盘或系统允许的大小。") + oldFileWords(path, old);
    if (error == EROFS)
        return QStringLiteral("这个磁盘是只读的，请换一个位置保存。");
    if (target.exists() && !target.isWritable())
        return QStringLiteral("文件是只读的，请换一个文件名，或先取消它的只读属性。");
#ifdef Q_OS_WIN
    // Windows replaces a writable file only when no other program holds it open.
    if (target.isFile() && file.error() == QFileDevice::RenameError)
        return QStringLiteral("文件正被另一个程序打开（例如 WPS、Excel 或 PDF 阅读器），"
                              "Windows 不能替换它。请先关闭那个程序再保存，或换一个文件名。")
                + oldFileWords(path, old);
#endif
    if (error == EACCES || error == EPERM || !folder.isWritable())
        return QStringLiteral("没有在这个文件夹中写文件的权限，请换一个位置保存。");
    const QString words = oldFileWords(path, old);
    return words.isEmpty() ? file.errorString() : file.errorString() + "\n" + words;
}

// Whether a name still leads to the file that is open.
bool stillThere(const QString &path, const QFile &file)
{
#ifdef Q_OS_UNIX
    struct stat opened
    {
    }, named {};
    return ::fstat(file.handle(), &opened) == 0
            && ::stat(QFile::encodeName(path).constData(), &named) == 0
            && opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
#else
    // Windows keeps a file that is open from being moved or deleted.
    Q_UNUSED(path);
    Q_UNUSED(file);
    return true;
#endif
}

// The folder allows no temporary file, the file itself is writable: it is rewritten in place.
// Its old bytes are kept in memory and written back if the new ones do not go in whole.
std::optional<QString> writeInPlace(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // Unbuffered: bytes a failed write leaves behind must not follow the old ones.
    if (!file.open(QIODevice::ReadWrite | QIODevice::Unbuffered))
        return reasonFor(path, file, errno, OldFile::Kept);
    if (files::testing::afterInPlaceOpen)
        files::testing::afterInPlaceOpen();
    const QByteArray oldBytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return reasonFor(path, file, errno, OldFile::Kept);
    const auto replace = [&file](const QByteArray &content) {
        errno = 0;
        return file.seek(0) && file.write(content) == content.size() && file.flush()
                && file.resize(content.size()) && file.error() == QFileDevice::NoError;
    };
    if (replace(bytes)) {
        // Written where it was meant only if the name still leads to the file that was opened:
        // another program may have moved, deleted or replaced it meanwhile.
        if (stillThere(path, file))
            return std::nullopt;
        return QStringLiteral("文件在保存时被移走、删除或替换了：新的内容写进了原来打开的那个文件，"
                              "它已不在 %1。请检查这个位置后再保存一次。")
                .arg(QDir::toNativeSeparators(path));
    }
    const int error = errno;
    const QString reason
            = QStringLiteral("这个文件夹不能放临时文件，文件只能在原处改写，但没有写完。");
    file.unsetError();
    const OldFile old = replace(oldBytes) ? OldFile::Restored : OldFile::Damaged;
    QString why = reasonFor(path, file, error, old);
    if (!why.contains(oldFileWords(path, old)))
        why += "\n" + oldFileWords(path, old);
    return reason + why;
}

// The owner and the mode of a file, taken before it is replaced: the new one keeps them, as an
// editor leaves them.
struct Keeping
{
    bool exists;
    QFile::Permissions permissions;
    uint owner, group;

    explicit Keeping(const QFileInfo &file)
        : exists(file.isFile()), permissions(file.permissions()), owner(file.ownerId()),
          group(file.groupId())
    { }

    void restore(const QString &path) const
    {
        if (!exists)
            return;
        QFile::setPermissions(path, permissions);
#ifdef Q_OS_UNIX
        const QFileInfo after(path);
        if (after.ownerId() != owner || after.groupId() != group) {
            [[maybe_unused]] const int changed
                    = ::chown(QFile::encodeName(path).constData(), owner, group);
        }
#endif
    }
};

} // namespace

namespace files {

namespace testing {
std::function<void()> afterInPlaceOpen;
} // namespace testing

std::optional<QString> writeAtomically(const QString &path, const QByteArray &bytes)
{
    const QFileInfo before(path);
    // A device, a pipe or a socket is no file to replace: writing there would replace the node
    // itself, or send the bytes where they vanish. The system's own folders of such nodes are
    // refused by name, as their links lead anywhere (/dev/stdout).
    const bool systemNode = before.absoluteFilePath().startsWith(QLatin1String("/dev/"))
            || before.absoluteFilePath().startsWith(QLatin1String("/proc/"));
    if (systemNode && !before.exists())
        return QStringLiteral(
                       "这个名字在系统的设备文件夹（%1）中，那里不放文件，请换一个位置保存。")
                .arg(before.absoluteFilePath().section(u'/', 0, 1) + u'/');
    if ((before.exists() || systemNode) && !before.isDir() && (!before.isFile() || systemNode))
        return QStringLiteral(
                "这个名字不是一个普通文件（而是设备、管道或套接字），请换一个文件名。");
    const Keeping keeping(before);
    QSaveFile file(path);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly)) {
        const int error = errno;
        if (before.isFile() && before.isWritable())
            return writeInPlace(path, bytes);
        return reasonFor(path, file, error, before.exists() ? OldFile::Kept : OldFile::None);
    }
    // QSaveFile only buffers the writes: the flush is where a full disk shows, and it must show
    // before the commit renames the temporary file over the old one.
    const bool written = file.write(bytes) == bytes.size() && file.flush()
            && file.error() == QFileDevice::NoError;
    const int error = errno;
    if (written && file.commit()) {
        keeping.restore(path);
        return std::nullopt;
    }
    const QString reason = reasonFor(path, file, written ? errno : error,
                                     before.exists() ? OldFile::Kept : OldFile::None);
    file.cancelWriting();
    return reason;
}

QString cannotSaveMessage(const QString &path, const QString &reason)
{
    return QStringLiteral("文件不能保存：%1\n%2").arg(QDir::toNativeSeparators(path), reason);
}

bool sameFile(const QString &a, const QString &b)
{
    const QFileInfo first(a), second(b);
    if (!first.exists() || !second.exists())
        return false;
#ifdef Q_OS_UNIX
    struct stat one
    {
    }, two {};
    if (::stat(QFile::encodeName(a).constData(), &one) == 0
        && ::stat(QFile::encodeName(b).constData(), &two) == 0)
        return one.st_dev == two.st_dev && one.st_ino == two.st_ino;
#endif
    return first.canonicalFilePath() == second.canonicalFilePath();
}

QString unreadable(const QString &path, const QFile &file, const QString &kind)
{
#ifdef Q_OS_UNIX
    // Why the name leads to no file, as the system says it.
    struct stat status
    {
    };
    if (::stat(QFile::encodeName(path).constData(), &status) != 0) {
        switch (errno) {
        case EACCES:
            return QStringLiteral("没有进入文件所在文件夹的权限。");
        case ELOOP:
            return QStringLiteral("文件名中的链接指向自身，形成了循环。");
        case ENAMETOOLONG:
            return QStringLiteral("文件名太长。");
        case ENOTDIR:
            return QStringLiteral("路径中有一部分不是文件夹。");
        default:
            break;
        }
    }
#endif
    const QFileInfo info(path);
    if (!info.exists())
        return QStringLiteral("文件不存在。");
    if (info.isDir())
        return QStringLiteral("这是一个文件夹，不是%1。").arg(kind);
    if (!info.isFile())
        return QStringLiteral("这不是一个普通文件（而是设备、管道或套接字），不是%1。").arg(kind);
    if (!info.isReadable())
        return QStringLiteral("没有读取这个文件的权限。");
    return file.errorString();
}

std::variant<QByteArray, QString> readRegular(const QString &path, qint64 limit,
                                              const QString &kind)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return unreadable(path, file, kind);
    const QByteArray bytes = file.read(limit + 1);
    if (file.error() != QFileDevice::NoError)
        return file.errorString();
    if (bytes.size() > limit)
        return QStringLiteral("文件太大（超过 %1 字节），不是%2。").arg(limit).arg(kind);
    return bytes;
}

} // namespace files
