#include "single_copy.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <cstdio>
#include <signal.h>
#include <unistd.h>

namespace {

// A folder that exists, is ours and that no one else may write into.
bool isPrivateFolder(const QString &path)
{
    const QFileInfo folder(path);
    return folder.isDir() && folder.ownerId() == uint(geteuid())
            && !(folder.permissions() & (QFile::WriteGroup | QFile::WriteOther));
}

void note(const QString &text)
{
    std::fprintf(stderr, "boltdesign: %s\n", qPrintable(text));
}

} // namespace

SingleCopyGuard::SingleCopyGuard(const QString &lockPath) : m_lock(lockPath)
{
    // A lock is stale only when its process is gone, never by its age: the first copy may run
    // for hours.
    m_lock.setStaleLockTime(0);
}

bool SingleCopyGuard::acquire()
{
    if (m_ignored || m_lock.isLocked() || m_lock.tryLock(0))
        return true;
    if (heldByALiveCopy())
        return false;
    // Whatever lies there was not written by a live copy: clear it away and take the lock.
    m_lock.removeStaleLockFile();
    if (m_lock.tryLock(0))
        return true;
    note(QStringLiteral("不能使用锁文件 %1，不再检查是否已有程序在运行。")
                 .arg(QDir::toNativeSeparators(QFileInfo(m_lock.fileName()).absoluteFilePath())));
    m_ignored = true;
    return true;
}

bool SingleCopyGuard::heldByALiveCopy() const
{
    qint64 pid = 0;
    QString host, application;
    if (m_lock.error() != QLockFile::LockFailedError
        || !m_lock.getLockInfo(&pid, &host, &application) || pid <= 0)
        return false;
    // QLockFile already took over the locks of dead processes; a lock of another program, or
    // of a process we cannot see, is no copy of ours.
    if (application != QCoreApplication::applicationName() && !application.isEmpty())
        return false;
    return ::kill(pid_t(pid), 0) == 0 || errno == EPERM;
}

namespace {

// A folder of our own under the user's home, closed to others.
QString ownFolder()
{
    QString own = QDir::homePath() + QStringLiteral("/.cache/boltdesign");
    QDir().mkpath(own);
    QFile::setPermissions(own, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return own;
}

} // namespace

QString SingleCopyGuard::defaultLockPath()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && isPrivateFolder(runtime))
        return runtime + QStringLiteral("/boltdesign.lock");
    return ownFolder() + QStringLiteral("/boltdesign.lock");
}

void SingleCopyGuard::ensureRuntimeFolder()
{
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(ownFolder()));
}
