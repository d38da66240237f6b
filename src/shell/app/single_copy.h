// SPDX-FileCopyrightText: 2026 The boltdesign developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

class QLocalServer;
class QTimer;
class QWinEventNotifier;

// Knows whether another copy of the program is running for this user in this desktop session,
// and carries a design file asked for in a second start over to it. The running copy listens on
// a local socket in the system's abstract namespace (on Windows a named pipe), named by the
// user's id and the session (on Windows the user's security id, in the session's own namespace):
// the name vanishes with the process that holds it, however it ends. Everything a start sends is
// read by the event loop as it comes, with a deadline and a limit; the files handed over wait in
// a short queue and are opened one at a time, never while a dialog is open. A start asks the
// holder without ever blocking: a holder of another user, or one that does not answer in time,
// keeps no one out and never receives a path.
class SingleCopyGuard : public QObject
{
    Q_OBJECT

public:
    explicit SingleCopyGuard(const QString &name = defaultName());
    ~SingleCopyGuard() override;

    // False only when a live copy of this program runs for this user. When the name cannot be
    // used at all, the program starts unguarded, with a note on standard error.
    bool acquire();

    // Hands a design file to the copy that runs; true when that copy confirmed it will open it.
    bool handOver(const QString &designPath);

    // "boltdesign-<user id>-<session>": the login session's id (XDG_SESSION_ID), else the
    // display, else "console"; on Windows "boltdesign-<security id>", as "S-1-5-21-…".
    static QString defaultName();

    // Without XDG_RUNTIME_DIR the program takes a runtime folder of its own, private to the
    // user, and names it there, so that Qt does not fall back to a shared folder.
    static void ensureRuntimeFolder();

signals:
    // A design file a second start handed over is to be opened now: no dialog is open, and no
    // other one is being opened.
    void designRequested(const QString &path);

private:
    void answer();
    // Whether the queue has room for a file (or holds it already), and the file put in it.
    bool hasRoomFor(const QString &path) const;
    void enqueue(const QString &path);
    void openNext();

    QString m_name;
    QStringList m_pending; // handed over, not yet opened
    QTimer *m_next = nullptr;
    bool m_opening = false;
#ifdef Q_OS_WIN
    bool listen(bool first);
    struct Waiting;

    void *m_claim = nullptr; // the mutex that holds the name (HANDLE)
    void *m_pipe = nullptr; // the instance of the pipe that waits for the next start (HANDLE)
    void *m_connected = nullptr; // set when a start connects to it (HANDLE of an event)
    QWinEventNotifier *m_notifier = nullptr;
    Waiting *m_waiting = nullptr;
#else
    std::unique_ptr<QLocalServer> m_server;
    int m_peers = 0; // starts being served
#endif
};
