#pragma once

#include <QLockFile>
#include <QString>

// Knows whether another copy of the program is running for this user. The running copy holds
// a lock file in the user's runtime folder; a copy that crashed leaves a lock whose process
// is gone, and the next start takes it over.
class SingleCopyGuard
{
public:
    explicit SingleCopyGuard(const QString &lockPath = defaultLockPath());

    // True when this is the only running copy; it then holds the lock until it ends.
    bool acquire();

    static QString defaultLockPath();

private:
    QLockFile m_lock;
};
