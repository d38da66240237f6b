// SPDX-FileCopyrightText: 2026 The boltdesign developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>
#include <QString>

class QSocketNotifier;

// Knows whether another copy of the program is running for this user, and carries a design
// file asked for in a second start over to it. The running copy listens on a local socket in
// the system's abstract namespace, named by the user's id alone: no environment variable or
// folder decides who is the same user, and the name vanishes with the process that holds it,
// however it ends. The holder's credentials are checked, so a process of another user that
// takes the name never keeps anyone out.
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

    // "boltdesign-<user id>".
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
    int m_socket = -1;
    QSocketNotifier *m_notifier = nullptr;
};
