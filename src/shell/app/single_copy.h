// SPDX-FileCopyrightText: 2026 The boltdesign developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>
#include <QString>

class QSocketNotifier;
class QWinEventNotifier;

// Knows whether another copy of the program is running for this user, and carries a design
// file asked for in a second start over to it. The running copy listens on a local socket in
// the system's abstract namespace (on Windows a named pipe), named by the user's id alone (on
// Windows the user's security id): no environment variable or folder decides who is the same
// user, and the name vanishes with the process that holds it, however it ends. The holder's
// credentials are checked, so a process of another user that takes the name never keeps anyone
// out.
class SingleCopyGuard : public QObject
{
    Q_OBJECT

public:
    explicit SingleCopyGuard(const QString &name = defaultName());
    ~SingleCopyGuard() override;

    // False only when a live copy of this program runs for this user. When the name cannot be
    // used at all, the program starts unguarded, with a note on standard error.
    bool acquire();

    // Hands a design file to the copy that runs; true when that copy took it.
    bool handOver(const QString &designPath);

    // "boltdesign-<user id>"; on Windows "boltdesign-<security id>", as "S-1-5-21-…".
    static QString defaultName();

    // Without XDG_RUNTIME_DIR the program takes a runtime folder of its own, private to the
    // user, and names it there, so that Qt does not fall back to a shared folder.
    static void ensureRuntimeFolder();

signals:
    // A second start asked for this design file.
    void designRequested(const QString &path);

private:
    void answer();

    QString m_name;
#ifdef Q_OS_WIN
    bool listen(bool first);
    struct Waiting;

    void *m_claim = nullptr; // the mutex that holds the name (HANDLE)
    void *m_pipe = nullptr; // the instance of the pipe that waits for the next start (HANDLE)
    void *m_connected = nullptr; // set when a start connects to it (HANDLE of an event)
    QWinEventNotifier *m_notifier = nullptr;
    Waiting *m_waiting = nullptr;
#else
    int m_socket = -1;
    QSocketNotifier *m_notifier = nullptr;
#endif
};
