// SPDX-FileCopyrightText: 2026 The boltdesign developers
// SPDX-License-Identifier: MIT

#include "single_copy.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QRegularExpression>
#include <QTimer>

#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// How long a start waits for the running copy, and how long the running copy waits for what a
// start sends: long enough for a busy program, short enough that no one waits for a stranger.
constexpr int kDeadlineMs = 2000;
// What a start may send: one path, far below this.
constexpr qsizetype kMaxRequest = 65536;
// Starts served at once; the rest are turned away at once.
constexpr int kMaxPeers = 16;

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

// Waits until the socket can do `events`, at most until the deadline.
bool ready(int socket, short events, const QElapsedTimer &clock)
{
    for (;;) {
        const qint64 left = kDeadlineMs - clock.elapsed();
        if (left <= 0)
            return false;
        pollfd wait {socket, events, 0};
        const int n = ::poll(&wait, 1, int(left));
        if (n > 0)
            return (wait.revents & events) != 0;
        if (n == 0 || errno != EINTR)
            return false;
    }
}

// What the holder of the name answered a request: "1" it took it, nothing it did not.
enum class Holder { None, Stranger, Silent, Answered };

// Sends a request (a path, or an empty line to ask whether a copy runs) to the holder of the
// name, without ever blocking longer than the deadline: a holder whose backlog is full, who
// accepts and says nothing, or who is another user, is no copy of this user's.
Holder ask(const QString &name, const QByteArray &request)
{
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (socket < 0)
        return Holder::None;
    sockaddr_un where;
    const socklen_t size = address(name, &where);
    QElapsedTimer clock;
    clock.start();
    Holder holder = Holder::Silent;
    // A full backlog answers EAGAIN on a local socket: tried again until the deadline.
    int connected = -1;
    while ((connected = ::connect(socket, reinterpret_cast<sockaddr *>(&where), size)) != 0
           && (errno == EAGAIN || errno == EINTR) && clock.elapsed() < kDeadlineMs)
        ::usleep(20000);
    if (connected != 0 && errno != EINPROGRESS) {
        holder = errno == ECONNREFUSED || errno == ENOENT ? Holder::None : Holder::Silent;
        ::close(socket);
        return holder;
    }
    if (connected != 0 && !ready(socket, POLLOUT, clock)) {
        ::close(socket);
        return Holder::Silent;
    }
    if (!sameUser(socket)) {
        ::close(socket);
        return Holder::Stranger;
    }
    qsizetype sent = 0;
    while (sent < request.size() && ready(socket, POLLOUT, clock)) {
        const ssize_t n = ::send(socket, request.constData() + sent, size_t(request.size() - sent),
                                 MSG_NOSIGNAL);
        if (n <= 0)
            break;
        sent += n;
    }
    char answer = 0;
    if (sent == request.size() && ready(socket, POLLIN, clock) && ::recv(socket, &answer, 1, 0) == 1
        && answer == '1')
        holder = Holder::Answered;
    ::close(socket);
    return holder;
}

} // namespace

SingleCopyGuard::SingleCopyGuard(const QString &name) : m_name(name) { }

SingleCopyGuard::~SingleCopyGuard() = default;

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

QString SingleCopyGuard::defaultName()
{
    // One copy for each desktop session of a user: the login session where the system names it,
    // else the display. A file opened in one session never shows in another.
    QString session = qEnvironmentVariable("XDG_SESSION_ID");
    if (session.isEmpty())
        session = qEnvironmentVariable("WAYLAND_DISPLAY");
    if (session.isEmpty())
        session = qEnvironmentVariable("DISPLAY");
    static const QRegularExpression unsafe(QStringLiteral("[^A-Za-z0-9._:-]"));
    session.replace(unsafe, QStringLiteral("_"));
    return QStringLiteral("boltdesign-%1-%2")
            .arg(::geteuid())
            .arg(session.isEmpty() ? QStringLiteral("console") : session.left(64));
}

bool SingleCopyGuard::acquire()
{
    if (m_server)
        return true;
    auto server = std::make_unique<QLocalServer>();
    server->setSocketOptions(QLocalServer::AbstractNamespaceOption);
    server->setMaxPendingConnections(kMaxPeers);
    if (server->listen(m_name)) {
        m_server = std::move(server);
        connect(m_server.get(), &QLocalServer::newConnection, this, &SingleCopyGuard::answer);
        return true;
    }
    if (server->serverError() != QAbstractSocket::AddressInUseError) {
        note(QStringLiteral("不能检查是否已有程序在运行：%1").arg(server->errorString()));
        return true;
    }
    // Taken: by a copy of this user, which answers, or by someone or something else, which keeps
    // no one out.
    switch (ask(m_name, "\n")) {
    case Holder::Answered:
        return false;
    case Holder::Stranger:
        note(QStringLiteral("另一个用户的进程占用了本程序的名字 "
                            "%1；本程序照常启动，但不能把设计文件交给已在运行的程序。")
                     .arg(m_name));
        return true;
    case Holder::Silent:
        note(QStringLiteral("占用本程序名字 %1 的进程没有应答；本程序照常启动。").arg(m_name));
        return true;
    case Holder::None:
        return true;
    }
    return true;
}

bool SingleCopyGuard::handOver(const QString &designPath)
{
    return ask(m_name, QFile::encodeName(designPath) + '\n') == Holder::Answered;
}

// A start connects: it asks for a design file, or only whether a copy runs. Each is served by
// the event loop as its bytes come, with a deadline and a limit: no start can hold the window.
void SingleCopyGuard::answer()
{
    while (QLocalSocket *peer = m_server->nextPendingConnection()) {
        peer->setParent(this);
        if (m_peers >= kMaxPeers || !sameUser(int(peer->socketDescriptor()))) {
            peer->abort();
            peer->deleteLater();
            continue;
        }
        ++m_peers;
        auto *deadline = new QTimer(peer);
        deadline->setSingleShot(true);
        connect(deadline, &QTimer::timeout, peer, &QLocalSocket::abort);
        connect(peer, &QLocalSocket::disconnected, this, [this, peer] {
            --m_peers;
            peer->deleteLater();
        });
        connect(peer, &QLocalSocket::readyRead, this, [this, peer] {
            if (peer->bytesAvailable() + peer->property("length").toLongLong() > kMaxRequest) {
                peer->abort();
                return;
            }
            QByteArray request = peer->property("request").toByteArray() + peer->readAll();
            peer->setProperty("request", request);
            peer->setProperty("length", request.size());
            if (!request.endsWith('\n'))
                return;
            request.chop(1);
            // Confirmed only what will be opened: a path while the queue has room, once the
            // confirmation is on its way.
            const QString path = QFile::decodeName(request);
            const bool ping = request.isEmpty();
            if ((!ping && !hasRoomFor(path)) || peer->write("1", 1) != 1 || !peer->flush()) {
                peer->abort();
                return;
            }
            peer->disconnectFromServer();
            if (!ping)
                enqueue(path);
        });
        deadline->start(kDeadlineMs);
    }
}
