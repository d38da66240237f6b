#include "single_copy.h"

#include <QDir>
#include <QStandardPaths>

SingleCopyGuard::SingleCopyGuard(const QString &lockPath) : m_lock(lockPath)
{
    // A lock is stale only when its process is gone, never by its age: the first copy may run
    // for hours.
    m_lock.setStaleLockTime(0);
}

bool SingleCopyGuard::acquire()
{
    return m_lock.isLocked() || m_lock.tryLock(0);
}

QString SingleCopyGuard::defaultLockPath()
{
    // The runtime folder belongs to the user alone, so nobody else can plant the lock.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return folder + QStringLiteral("/boltdesign.lock");
}
