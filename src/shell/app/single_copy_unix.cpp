// SPDX-FileCopyrightText: 2026 The boltdesign developers
// SPDX-License-Identifier: MIT

#include "single_copy.h"

#include <QDir>
#include <QFile>
#include <QSocketNotifier>

#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstring>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

void note(const QString &text)
{
    std::fprintf(stderr, "boltdesign: %s\n", qPrintable(text));
}

// The address of a name in the abstract namespace: a leading NUL, then the name's bytes.
socklen_t address(const QString &name, sockaddr_un *where)
{
    std::memset(where, 0, sizeof *where);
    where->sun_family = AF_UNIX;
    const QByteArray bytes = name.toUtf8().left(int(sizeof where->sun_path) - 1);
    std::memcpy(where->sun_path + 1, bytes.constData(), size_t(bytes.size()));
    return socklen_t(offsetof(sockaddr_un, sun_path) + 1 + size_t(bytes.size()));
}

// Whether the process at the other end of a connected socket runs as this user.
bool sameUser(int socket)
{
    ucred credentials {};
    socklen_t size = sizeof credentials;
    return ::getsockopt(socket, SOL_SOCKET, SO_PEERCRED, &credentials, &size) == 0
            && credentials.uid == ::geteuid();
}

// A connection to the copy that holds the name, or -1 when none of this user's holds it.
int connectToHolder(const QString &name)
{
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0)
        return -1;
    sockaddr_un where;
    const socklen_t size = address(name, &where);
    if (::connect(socket, reinterpret_cast<sockaddr *>(&where), size) != 0 || !sameUser(socket)) {
        ::close(socket);
        return -1;
    }
    return socket;
}

// Waits up to `ms` for the socket to have something to read.
bool readable(int socket, int ms)
{
    pollfd wait {socket, POLLIN, 0};
    return ::poll(&wait, 1, ms) == 1;
}

} // namespace

SingleCopyGuard::SingleCopyGuard(const QString &name) : m_name(name) { }

SingleCopyGuard::~SingleCopyGuard()
{
    delete m_notifier;
    if (m_socket >= 0)
        ::close(m_socket);
}

QString SingleCopyGuard::defaultName()
{
    return QStringLiteral("boltdesign-%1").arg(::geteuid());
}

bool SingleCopyGuard::acquire()
{
    if (m_socket >= 0)
        return true;
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (socket < 0) {
        note(QStringLiteral("不能检查是否已有程序在运行：%1")
                     .arg(QString::fromLocal8Bit(std::strerror(errno))));
        return true;
    }
    sockaddr_un where;
    const socklen_t size = address(m_name, &where);
    if (::bind(socket, reinterpret_cast<sockaddr *>(&where), size) == 0
        && ::listen(socket, 8) == 0) {
        m_socket = socket;
        m_notifier = new QSocketNotifier(qintptr(socket), QSocketNotifier::Read);
        connect(m_notifier, &QSocketNotifier::activated, this, &SingleCopyGuard::answer);
        return true;
    }
    const int error = errno;
    ::close(socket);
    if (error == EADDRINUSE) {
        // Taken: by a copy of this user, which answers, or by someone else, who keeps no one out.
        const int holder = connectToHolder(m_name);
        if (holder >= 0) {
            ::close(holder);
            return false;
        }
        return true;
    }
    note(QStringLiteral("不能检查是否已有程序在运行：%1")
                 .arg(QString::fromLocal8Bit(std::strerror(error))));
    return true;
}

bool SingleCopyGuard::handOver(const QString &designPath)
{
    const int holder = connectToHolder(m_name);
    if (holder < 0)
        return false;
    const QByteArray request = QFile::encodeName(designPath) + '\n';
    bool taken = ::send(holder, request.constData(), size_t(request.size()), MSG_NOSIGNAL)
            == request.size();
    char answer = 0;
    taken = taken && readable(holder, 5000) && ::recv(holder, &answer, 1, 0) == 1 && answer == '1';
    ::close(holder);
    return taken;
}

// A second start connects: it asks for a design file, or only whether a copy runs.
void SingleCopyGuard::answer()
{
    const int peer = ::accept4(m_socket, nullptr, nullptr, SOCK_CLOEXEC);
    if (peer < 0)
        return;
    QByteArray request;
    char buffer[4096];
    // The request is one line; a peer that sends nothing soon, or is another user, is let go.
    while (sameUser(peer) && !request.endsWith('\n') && request.size() < 65536
           && readable(peer, 1000)) {
        const ssize_t n = ::recv(peer, buffer, sizeof buffer, 0);
        if (n <= 0)
            break;
        request.append(buffer, n);
    }
    if (request.endsWith('\n') && request.size() > 1) {
        request.chop(1);
        [[maybe_unused]] const ssize_t sent = ::send(peer, "1", 1, MSG_NOSIGNAL);
        ::close(peer);
        emit designRequested(QFile::decodeName(request));
        return;
    }
    ::close(peer);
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

void SingleCopyGuard::ensureRuntimeFolder()
{
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(ownFolder()));
}
