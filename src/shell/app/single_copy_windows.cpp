// SPDX-FileCopyrightText: 2026 The boltdesign developers
// SPDX-License-Identifier: MIT

#include "single_copy.h"

#include <QWinEventNotifier>

#include <cstdio>
#include <memory>

#include <windows.h>

#include <sddl.h>

namespace {

void note(const QString &text)
{
    std::fprintf(stderr, "boltdesign: %s\n", qPrintable(text));
}

QString systemError(DWORD error)
{
    wchar_t *text = nullptr;
    const DWORD length
            = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM
                                     | FORMAT_MESSAGE_IGNORE_INSERTS,
                             nullptr, error, 0, reinterpret_cast<wchar_t *>(&text), 0, nullptr);
    const QString words = length ? QString::fromWCharArray(text, int(length)).trimmed()
                                 : QStringLiteral("错误 %1").arg(error);
    LocalFree(text);
    return words;
}

// The security id of the user a process runs as ("S-1-5-21-…"), or empty when unknown.
QString userOf(HANDLE process)
{
    HANDLE token = nullptr;
    if (!OpenProcessToken(process, TOKEN_QUERY, &token))
        return {};
    DWORD size = 0;
    GetTokenInformation(token, TokenUser, nullptr, 0, &size);
    const std::unique_ptr<char[]> buffer(new char[size ? size : 1]);
    wchar_t *text = nullptr;
    QString sid;
    if (size && GetTokenInformation(token, TokenUser, buffer.get(), size, &size)
        && ConvertSidToStringSidW(reinterpret_cast<TOKEN_USER *>(buffer.get())->User.Sid, &text)) {
        sid = QString::fromWCharArray(text);
        LocalFree(text);
    }
    CloseHandle(token);
    return sid;
}

const QString &thisUser()
{
    static const QString user = userOf(GetCurrentProcess());
    return user;
}

// Whether the process with this id runs as this user.
bool isThisUser(ULONG processId)
{
    HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, processId);
    if (!process)
        return false;
    const QString user = userOf(process);
    CloseHandle(process);
    return !user.isEmpty() && user == thisUser();
}

// Who may use the pipe and the mutex: this user alone. Null when it cannot be made.
PSECURITY_DESCRIPTOR onlyThisUser()
{
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    const std::wstring rule = QStringLiteral("D:P(A;;GA;;;%1)").arg(thisUser()).toStdWString();
    if (thisUser().isEmpty()
        || !ConvertStringSecurityDescriptorToSecurityDescriptorW(rule.c_str(), SDDL_REVISION_1,
                                                                 &descriptor, nullptr))
        return nullptr;
    return descriptor;
}

std::wstring pipePath(const QString &name)
{
    return (QStringLiteral("\\\\.\\pipe\\") + name).toStdWString();
}

// Reads or writes on a pipe opened for overlapped use, waiting up to `ms`; the bytes moved.
DWORD transfer(HANDLE pipe, bool write, char *data, DWORD size, DWORD ms)
{
    OVERLAPPED pending {};
    pending.hEvent = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    if (!pending.hEvent)
        return 0;
    DWORD moved = 0;
    const BOOL done = write ? WriteFile(pipe, data, size, nullptr, &pending)
                            : ReadFile(pipe, data, size, nullptr, &pending);
    if (done || GetLastError() == ERROR_IO_PENDING) {
        if (WaitForSingleObject(pending.hEvent, ms) != WAIT_OBJECT_0)
            CancelIo(pipe);
        if (!GetOverlappedResult(pipe, &pending, &moved, TRUE))
            moved = 0;
    }
    CloseHandle(pending.hEvent);
    return moved;
}

// A connection to the copy that holds the name, or null when none of this user's holds it.
HANDLE connectToHolder(const QString &name)
{
    const std::wstring path = pipePath(name);
    for (int attempt = 0; attempt < 2; ++attempt) {
        HANDLE pipe = CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                  OPEN_EXISTING, FILE_FLAG_OVERLAPPED, nullptr);
        if (pipe != INVALID_HANDLE_VALUE) {
            ULONG server = 0;
            if (GetNamedPipeServerProcessId(pipe, &server) && isThisUser(server))
                return pipe;
            CloseHandle(pipe);
            return nullptr;
        }
        // Every instance is serving another start: wait for the next one.
        if (GetLastError() != ERROR_PIPE_BUSY || !WaitNamedPipeW(path.c_str(), 2000))
            return nullptr;
    }
    return nullptr;
}

} // namespace

// The wait for a start to connect, which lives as long as the instance of the pipe it is for.
struct SingleCopyGuard::Waiting
{
    OVERLAPPED overlapped;
};

SingleCopyGuard::SingleCopyGuard(const QString &name) : m_name(name) { }

SingleCopyGuard::~SingleCopyGuard()
{
    delete m_notifier;
    if (m_pipe) {
        CancelIo(m_pipe);
        CloseHandle(m_pipe);
    }
    if (m_connected)
        CloseHandle(m_connected);
    if (m_claim)
        CloseHandle(m_claim);
    delete m_waiting;
}

QString SingleCopyGuard::defaultName()
{
    return QStringLiteral("boltdesign-%1").arg(thisUser());
}

// Opens the next instance of the pipe and waits for a start to connect to it. Only this user
// may open the pipe, and only from this machine; the first instance is refused where another
// process already has the name (Windows honours that; Wine does not, hence the mutex).
bool SingleCopyGuard::listen(bool first)
{
    PSECURITY_DESCRIPTOR descriptor = onlyThisUser();
    if (!descriptor)
        return false;
    SECURITY_ATTRIBUTES security {sizeof(SECURITY_ATTRIBUTES), descriptor, FALSE};
    HANDLE pipe = CreateNamedPipeW(
            pipePath(m_name).c_str(),
            PIPE_ACCESS_DUPLEX | FILE_FLAG_OVERLAPPED | (first ? FILE_FLAG_FIRST_PIPE_INSTANCE : 0),
            PIPE_TYPE_BYTE | PIPE_READMODE_BYTE | PIPE_WAIT | PIPE_REJECT_REMOTE_CLIENTS,
            PIPE_UNLIMITED_INSTANCES, 4096, 4096, 0, &security);
    const DWORD error = GetLastError();
    LocalFree(descriptor);
    if (pipe == INVALID_HANDLE_VALUE) {
        SetLastError(error);
        return false;
    }
    if (!m_connected) {
        m_connected = CreateEventW(nullptr, TRUE, FALSE, nullptr);
        m_notifier = new QWinEventNotifier(m_connected);
        connect(m_notifier, &QWinEventNotifier::activated, this, &SingleCopyGuard::answer);
    }
    ResetEvent(m_connected);
    m_pipe = pipe;
    if (!m_waiting)
        m_waiting = new Waiting;
    m_waiting->overlapped = OVERLAPPED {};
    m_waiting->overlapped.hEvent = m_connected;
    if (!ConnectNamedPipe(pipe, &m_waiting->overlapped) && GetLastError() == ERROR_PIPE_CONNECTED)
        SetEvent(m_connected);
    return true;
}

bool SingleCopyGuard::acquire()
{
    if (m_claim)
        return true;
    // The name is claimed by a mutex, which only one process can create and which vanishes
    // with the last process that holds it, however it ends.
    SECURITY_ATTRIBUTES security {sizeof(SECURITY_ATTRIBUTES), nullptr, FALSE};
    PSECURITY_DESCRIPTOR descriptor = onlyThisUser();
    security.lpSecurityDescriptor = descriptor;
    m_claim = CreateMutexW(descriptor ? &security : nullptr, FALSE,
                           (QStringLiteral("Local\\") + m_name).toStdWString().c_str());
    const DWORD claimed = GetLastError();
    LocalFree(descriptor);
    if (!m_claim || claimed == ERROR_ALREADY_EXISTS) {
        if (m_claim) {
            CloseHandle(m_claim);
            m_claim = nullptr;
        }
        // Taken: by a copy of this user, which answers, or by someone else, who keeps no one out.
        if (HANDLE holder = connectToHolder(m_name)) {
            CloseHandle(holder);
            return false;
        }
        if (claimed != ERROR_ALREADY_EXISTS && claimed != ERROR_ACCESS_DENIED)
            note(QStringLiteral("不能检查是否已有程序在运行：%1").arg(systemError(claimed)));
        return true;
    }
    if (!listen(true))
        note(QStringLiteral("不能接收第二次启动：%1").arg(systemError(GetLastError())));
    return true;
}

bool SingleCopyGuard::handOver(const QString &designPath)
{
    HANDLE holder = connectToHolder(m_name);
    if (!holder)
        return false;
    QByteArray request = designPath.toUtf8() + '\n';
    char answer = 0;
    const bool taken = transfer(holder, true, request.data(), DWORD(request.size()), 5000)
                    == DWORD(request.size())
            && transfer(holder, false, &answer, 1, 5000) == 1 && answer == '1';
    CloseHandle(holder);
    return taken;
}

// A second start connects: it asks for a design file, or only whether a copy runs.
void SingleCopyGuard::answer()
{
    HANDLE peer = m_pipe;
    m_pipe = nullptr;
    // The next instance is open before this one closes, so the name is never free.
    if (!listen(false))
        note(QStringLiteral("不能再接收第二次启动：%1").arg(systemError(GetLastError())));
    ULONG client = 0;
    QByteArray request;
    char buffer[4096];
    // The request is one line; a peer that sends nothing soon, or is another user, is let go.
    if (GetNamedPipeClientProcessId(peer, &client) && isThisUser(client)) {
        while (!request.endsWith('\n') && request.size() < 65536) {
            const DWORD n = transfer(peer, false, buffer, sizeof buffer, 1000);
            if (n == 0)
                break;
            request.append(buffer, int(n));
        }
    }
    if (request.endsWith('\n') && request.size() > 1
        && hasRoomFor(QString::fromUtf8(request.chopped(1)))) {
        request.chop(1);
        char yes = '1';
        const bool confirmed = transfer(peer, true, &yes, 1, 1000) == 1;
        // Closed, not disconnected: the answer stays for the start to read.
        CloseHandle(peer);
        if (confirmed)
            enqueue(QString::fromUtf8(request));
        return;
    }
    DisconnectNamedPipe(peer);
    CloseHandle(peer);
}

// The runtime folder is a Unix idea: Qt's Windows code keeps its own files per user.
void SingleCopyGuard::ensureRuntimeFolder() { }
