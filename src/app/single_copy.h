#pragma once

#include <QLockFile>
#include <QString>

// Knows whether another copy of the program is running for this user. The running copy holds
// a lock file in a folder only the user can write; a copy that crashed leaves a lock whose
// process is gone, and the next start takes it over.
class SingleCopyGuard
{
public:
    explicit SingleCopyGuard(const QString &lockPath = defaultLockPath());

    // False only when a live copy of this program holds the lock. A lock that cannot be judged
    // (empty, garbled, unreadable, owned by someone else, or no room for it) is taken over, or
    // else ignored with a note on standard error: it never keeps the user out.
    bool acquire();

    // In the user's runtime folder when it is private to the user, otherwise in a folder of
    // the program's own under the user's home; never in a folder others can write.
    static QString defaultLockPath();

    // Without XDG_RUNTIME_DIR the program takes a runtime folder of its own, private to the
    // user, and names it there, so that neither Qt nor the lock falls back to a shared folder.
    static void ensureRuntimeFolder();

private:
    bool heldByALiveCopy() const;

    QLockFile m_lock;
    bool m_ignored = false;
};
