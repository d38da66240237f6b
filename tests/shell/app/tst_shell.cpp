// SPDX-FileCopyrightText: 2026 The boltdesign developers
// SPDX-License-Identifier: MIT

#include "app/screens.h"
#include "app/single_copy.h"
#include "app/startup.h"
#include "group/formjin1.h"
#include "kit/widgets.h"
#include "kit/window_menu.h"
#include "loose/formsong.h"
#include "shear/formjian.h"
#include "support/screen_fixture.h"
#include "tight/formjin2.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <QElapsedTimer>

#include <cstddef>
#include <cstring>
#include <functional>

#ifdef Q_OS_WIN
#    include <atomic>
#    include <thread>

#    include <windows.h>
#else
#    include <poll.h>
#    include <sys/socket.h>
#    include <sys/un.h>
#    include <sys/wait.h>
#    include <unistd.h>
#endif

#include <memory>

// AddressSanitizer's runtime says how much of the heap is in use (its own header is not always
// installed with GCC).
#if defined(__SANITIZE_ADDRESS__)
#    define BOLTDESIGN_ASAN 1
#elif defined(__has_feature)
#    if __has_feature(address_sanitizer)
#        define BOLTDESIGN_ASAN 1
#    endif
#endif
#ifdef BOLTDESIGN_ASAN
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

using screens::Id;

class TestShell : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startShowsTheStartScreen();
    void secondCopyIsRefused();
    void crashedCopyDoesNotBlock();
    void foreignHolderDoesNotBlock_data();
    void foreignHolderDoesNotBlock();
    void oneCopyPerSession();
    void designHandedToTheRunningCopy();
#ifdef Q_OS_UNIX
    void floodOfStarts();
    void silentPeersFreezeNothing();
    void handOverWaitsForDialogs();
    void twoSessionsTwoCopies();
#endif
    void screensHaveTitleAndClientArea_data();
    void screensHaveTitleAndClientArea();
    void navigationControls_data();
    void navigationControls();
    void noScreenCanBeClosed();
    void looseAndShearRoundTrips_data();
    void looseAndShearRoundTrips();
    void tightScreenKeepsItsStateUntilReturn();
    void nextStepWaitsForFo();
    void focusOnKSetsTheTitleForGood();
    void takingAScreenDownRunsNoHandler();
    void endFromEveryScreen_data();
    void endFromEveryScreen();

private:
    QWidget *start();

    std::unique_ptr<ScreenFixture> fixture;
    QString name; // of this test's own copy, apart from the user's real one
    std::unique_ptr<SingleCopyGuard> guard;
};

void TestShell::init()
{
    fixture = std::make_unique<ScreenFixture>();
    static int tests = 0;
    name = QStringLiteral("boltdesign-test-%1-%2")
                   .arg(QCoreApplication::applicationPid())
                   .arg(++tests);
    guard = std::make_unique<SingleCopyGuard>(name);
}

void TestShell::cleanup()
{
    QVERIFY2(fixture->unexpectedModal.isEmpty(), qPrintable(fixture->unexpectedModal));
    fixture.reset();
    guard.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QWidget *TestShell::start()
{
    if (!startProgram(*guard))
        return nullptr;
    Formjin1 &jin1 = screens::formjin1();
    if (!QTest::qWaitForWindowExposed(&jin1))
        return nullptr;
    return &jin1;
}

void TestShell::startShowsTheStartScreen()
{
    QWidget *jin1 = start();
    QVERIFY(jin1);
    QCOMPARE(ui::visibleScreen(), jin1);
    QCOMPARE(jin1->windowTitle(), "螺栓设计");
    QVERIFY(screens::formjin1().Optjin->isChecked());
    QVERIFY(!screens::formjin1().Optjiao->isChecked());
    QVERIFY(!screens::formjin1().Command5->isEnabled());
    QVERIFY(fixture->dialogs.asked.isEmpty());
    QVERIFY(!screens::isLoaded(Id::Formjin2));
}

// Runs `work` in a child process (on Windows in a thread of its own, as a process cannot be
// forked there) and serves this process's events until it ends; the exit status of the child,
// or -1.
static int inChild(const std::function<int()> &work)
{
#ifdef Q_OS_WIN
    std::atomic<int> status {-1};
    std::atomic<bool> done {false};
    std::thread child([&] {
        status = work();
        done = true;
    });
    QElapsedTimer clock;
    clock.start();
    while (!done && clock.elapsed() < 20000)
        QTest::qWait(10);
    child.join();
    return status;
#else
    const pid_t child = fork();
    if (child == 0)
        _exit(work());
    int status = 0;
    QElapsedTimer clock;
    clock.start();
    while (waitpid(child, &status, WNOHANG) == 0 && clock.elapsed() < 20000)
        QTest::qWait(10);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
#endif
}

#ifdef Q_OS_UNIX
// The running copy's name as an address in the abstract namespace, and that address's size.
static sockaddr_un abstractAddress(const QString &name, socklen_t &size)
{
    sockaddr_un where {};
    where.sun_family = AF_UNIX;
    const QByteArray bytes = name.toUtf8();
    std::memcpy(where.sun_path + 1, bytes.constData(), size_t(bytes.size()));
    size = socklen_t(offsetof(sockaddr_un, sun_path) + 1 + bytes.size());
    return where;
}
#endif

void TestShell::secondCopyIsRefused()
{
    SingleCopyGuard running(name);
    QVERIFY(running.acquire());
    // The second start, in a process of its own, asks the running copy, which answers from
    // this process's event loop.
    QCOMPARE(inChild([this] {
                 if (startProgram(*guard))
                     return 1;
                 const auto &asked = fixture->dialogs.asked;
                 return asked.size() == 1 && asked.first().kind == ScriptedDialogs::Asked::Message
                                 && asked.first().text == "程序正在运行，不能重复加载！"
                                 && asked.first().title == "螺栓设计"
                                 && asked.first().icon == DialogService::Icon::Stop
                                 && !screens::isLoaded(Id::Formjin1)
                                 && ui::visibleScreenCount() == 0
                         ? 0
                         : 2;
             }),
             0);
    QVERIFY(running.acquire()); // the running copy still holds its name
}

void TestShell::crashedCopyDoesNotBlock()
{
    // A copy that dies without a word: its name goes with it.
    QCOMPARE(inChild([this] {
                 SingleCopyGuard crashed(name);
                 return crashed.acquire() ? 0 : 1;
             }),
             0);
    QVERIFY(start());
    QVERIFY(fixture->dialogs.asked.isEmpty());
}

void TestShell::foreignHolderDoesNotBlock_data()
{
    QTest::addColumn<bool>("otherUser"); // else a process of this user that does not answer
    QTest::addColumn<bool>("accepts"); // the holder takes connections and reads them
    QTest::newRow("another user's, its backlog full") << true << false;
    QTest::newRow("another user's, reading what comes") << true << true;
    QTest::newRow("a holder that does not answer") << false << false;
}

// The name taken by another user's process, or by one that does not listen: the program
// starts all the same.
void TestShell::foreignHolderDoesNotBlock()
{
    QFETCH(bool, otherUser);
    QFETCH(bool, accepts);
#ifdef Q_OS_WIN
    Q_UNUSED(accepts);
    if (otherUser)
        QSKIP("taking the name as another user needs a second account");
    // The name's mutex held by a process that opens no pipe (one that hangs as it starts).
    HANDLE held = CreateMutexW(nullptr, FALSE, (L"Local\\" + name.toStdWString()).c_str());
    QVERIFY(held);
    const bool started = start() != nullptr;
    CloseHandle(held);
    QVERIFY(started);
    QVERIFY(fixture->dialogs.asked.isEmpty());
#else
    if (otherUser && geteuid() != 0)
        QSKIP("taking the name as another user needs root");
    int ready[2], done[2];
    QVERIFY(pipe(ready) == 0 && pipe(done) == 0);
    const pid_t child = fork();
    if (child == 0) {
        if (otherUser && (setgid(65534) != 0 || setuid(65534) != 0))
            _exit(3);
        const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
        socklen_t size = 0;
        const sockaddr_un where = abstractAddress(name, size);
        if (::bind(socket, reinterpret_cast<const sockaddr *>(&where), size) != 0
            || (otherUser && ::listen(socket, 1) != 0))
            _exit(4);
        char c = 0;
        [[maybe_unused]] const ssize_t told = ::write(ready[1], "r", 1);
        if (accepts) {
            // A squatter that takes every start and listens for a path: it must hear nothing.
            const int peer = ::accept(socket, nullptr, nullptr);
            pollfd wait {peer, POLLIN, 0};
            if (peer >= 0 && ::poll(&wait, 1, 3000) == 1 && ::recv(peer, &c, 1, 0) == 1)
                _exit(5);
        }
        [[maybe_unused]] const ssize_t waited = ::read(done[0], &c, 1);
        _exit(0);
    }
    char c = 0;
    QCOMPARE(::read(ready[0], &c, 1), ssize_t(1));
    QElapsedTimer clock;
    clock.start();
    const bool started = startProgram(*guard, "/tmp/私人的.bolt")
            && QTest::qWaitForWindowExposed(&screens::formjin1());
    const qint64 took = clock.elapsed();
    [[maybe_unused]] const ssize_t told = ::write(done[1], "d", 1);
    int status = 0;
    waitpid(child, &status, 0);
    for (int end : {ready[0], ready[1], done[0], done[1]})
        ::close(end);
    QVERIFY(started);
    QVERIFY2(took < 3000, qPrintable(QString::number(took)));
    QCOMPARE(WEXITSTATUS(status), 0); // the squatter heard no path
    QVERIFY(fixture->dialogs.asked.isEmpty());
#endif
}

// One copy for each desktop session of a user: the name is the user's id and the login session,
// else the display; the runtime folder and the home say nothing of it.
void TestShell::oneCopyPerSession()
{
    const QStringList variables
            = {"XDG_RUNTIME_DIR", "HOME", "XDG_SESSION_ID", "WAYLAND_DISPLAY", "DISPLAY"};
    QMap<QString, QByteArray> saved;
    for (const QString &v : variables)
        saved.insert(v, qgetenv(qPrintable(v)));
    const auto nameWith = [](const QMap<QString, QByteArray> &set) {
        for (auto it = set.begin(); it != set.end(); ++it) {
            if (it.value().isNull())
                qunsetenv(qPrintable(it.key()));
            else
                qputenv(qPrintable(it.key()), it.value());
        }
        return SingleCopyGuard::defaultName();
    };
    const QString session7 = nameWith({{"XDG_SESSION_ID", "7"}, {"DISPLAY", ":0"}});
    const QString otherFolders = nameWith(
            {{"XDG_SESSION_ID", "7"}, {"XDG_RUNTIME_DIR", "/tmp"}, {"HOME", QByteArray()}});
    const QString session8 = nameWith({{"XDG_SESSION_ID", "8"}});
    const QString display = nameWith({{"XDG_SESSION_ID", QByteArray()},
                                      {"WAYLAND_DISPLAY", QByteArray()},
                                      {"DISPLAY", "localhost:10.0"}});
    const QString console = nameWith({{"DISPLAY", QByteArray()}});
    for (auto it = saved.begin(); it != saved.end(); ++it) {
        if (it.value().isNull())
            qunsetenv(qPrintable(it.key()));
        else
            qputenv(qPrintable(it.key()), it.value());
    }
#ifdef Q_OS_WIN
    // A Windows session is a namespace of its own: the name is the user's alone.
    QVERIFY2(session7.startsWith("boltdesign-S-1-5-"), qPrintable(session7));
    for (const QString &other : {otherFolders, session8, display, console})
        QCOMPARE(other, session7);
#else
    QCOMPARE(session7, QString("boltdesign-%1-7").arg(geteuid()));
    QCOMPARE(otherFolders, session7);
    QCOMPARE(session8, QString("boltdesign-%1-8").arg(geteuid()));
    QCOMPARE(display, QString("boltdesign-%1-localhost:10.0").arg(geteuid()));
    QCOMPARE(console, QString("boltdesign-%1-console").arg(geteuid()));
#endif
}

// A second start asked to open a design hands it to the copy that runs, and ends quietly.
void TestShell::designHandedToTheRunningCopy()
{
    QVERIFY(start());
    QString asked;
    connect(guard.get(), &SingleCopyGuard::designRequested, this,
            [&asked](const QString &path) { asked = path; });
    QCOMPARE(inChild([this] {
                 SingleCopyGuard second(name);
                 if (second.acquire())
                     return 1;
                 return second.handOver("/home/学生/作业 1.bolt") ? 0 : 2;
             }),
             0);
    QTRY_COMPARE(asked, "/home/学生/作业 1.bolt");
}

#ifdef Q_OS_UNIX
// A raw connection to the running copy's name, as anything on the machine may make one.
static int connectTo(const QString &name)
{
    const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    socklen_t size = 0;
    const sockaddr_un where = abstractAddress(name, size);
    if (::connect(socket, reinterpret_cast<const sockaddr *>(&where), size) != 0) {
        ::close(socket);
        return -1;
    }
    return socket;
}

// The memory this process holds, in KB: resident; under AddressSanitizer, where freed blocks stay
// resident in its quarantine (up to 256 MB) by design, the heap still in use.
static long residentKb()
{
#    ifdef BOLTDESIGN_ASAN
    return long(__sanitizer_get_current_allocated_bytes() / 1024);
#    else
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    }
    return 0;
#    endif
}

// Ten thousand starts in a row hand their file over: the running copy answers every one from
// its event loop, opens the file once (the same file waits only once in the queue), keeps its
// memory and stays responsive.
void TestShell::floodOfStarts()
{
    QVERIFY(start());
    int opened = 0;
    connect(guard.get(), &SingleCopyGuard::designRequested, this,
            [&](const QString &) { ++opened; });
    const long before = residentKb();
    QCOMPARE(inChild([this] {
                 SingleCopyGuard start(name);
                 for (int i = 0; i < 10000; ++i) {
                     if (!start.handOver("/tmp/同一个文件.bolt"))
                         return 1;
                 }
                 return 0;
             }),
             0);
    QTRY_VERIFY(opened >= 1);
    const long after = residentKb();
    QVERIFY2(after - before < 8 * 1024, qPrintable(QString("%1 KB more").arg(after - before)));
    // Still answering: one more start is told at once.
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(inChild([this] { return SingleCopyGuard(name).acquire() ? 1 : 0; }), 0);
    QVERIFY(clock.elapsed() < 2000);
}

// Connections that send nothing, or a byte now and then, hold neither the window nor a start:
// each is let go at its deadline, and nothing of theirs is opened.
void TestShell::silentPeersFreezeNothing()
{
    QVERIFY(start());
    QString asked;
    connect(guard.get(), &SingleCopyGuard::designRequested, this,
            [&asked](const QString &path) { asked = path; });
    QList<int> silent;
    for (int i = 0; i < 20; ++i)
        silent << connectTo(name);
    const int drip = connectTo(name);
    QVERIFY(drip >= 0);
    QElapsedTimer clock;
    clock.start();
    // The window's event loop turns as usual while they wait.
    for (int i = 0; i < 6; ++i) {
        QTest::qWait(500);
        [[maybe_unused]] const ssize_t sent = ::send(drip, "/", 1, MSG_NOSIGNAL);
    }
    QVERIFY2(clock.elapsed() < 4000, qPrintable(QString::number(clock.elapsed())));
    // A start meanwhile is served at once.
    QCOMPARE(inChild([this] { return SingleCopyGuard(name).handOver("/tmp/真的.bolt") ? 0 : 1; }),
             0);
    QTRY_COMPARE(asked, "/tmp/真的.bolt");
    // The dripping peer was cut off at its deadline: its bytes were never a request.
    char c = 0;
    QTRY_COMPARE(::recv(drip, &c, 1, MSG_DONTWAIT), ssize_t(0));
    for (const int socket : silent)
        ::close(socket);
    ::close(drip);
}

// While a dialog is open the files handed over wait; beyond the queue's room a start is told
// no, and says the program runs rather than that it handed its file over.
void TestShell::handOverWaitsForDialogs()
{
    QVERIFY(start());
    QStringList opened;
    connect(guard.get(), &SingleCopyGuard::designRequested, this,
            [&opened](const QString &path) { opened << path; });
    QDialog dialog(&screens::formjin1());
    dialog.setProperty("expectedModal", true);
    dialog.setModal(true);
    dialog.show();
    QTRY_VERIFY(QApplication::activeModalWidget() == &dialog);
    QCOMPARE(inChild([this] {
                 SingleCopyGuard start(name);
                 int taken = 0;
                 for (int i = 0; i < 20; ++i)
                     taken += start.handOver(QStringLiteral("/tmp/%1.bolt").arg(i)) ? 1 : 0;
                 return taken;
             }),
             16);
    QTest::qWait(300);
    QVERIFY(opened.isEmpty());
    dialog.close();
    QTRY_COMPARE(opened.size(), 16);
    QCOMPARE(opened.first(), "/tmp/0.bolt");
}

// Each desktop session of a user has a copy of its own.
void TestShell::twoSessionsTwoCopies()
{
    const QByteArray saved = qgetenv("XDG_SESSION_ID");
    qputenv("XDG_SESSION_ID", QByteArray::number(QCoreApplication::applicationPid()) + "-a");
    SingleCopyGuard first;
    qputenv("XDG_SESSION_ID", QByteArray::number(QCoreApplication::applicationPid()) + "-b");
    SingleCopyGuard second;
    qputenv("XDG_SESSION_ID", saved);
    QVERIFY(first.acquire());
    QVERIFY(second.acquire());
}
#endif

void TestShell::screensHaveTitleAndClientArea_data()
{
    QTest::addColumn<int>("screen");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("heightTwips");
    QTest::newRow("Formjin1") << int(Id::Formjin1) << "螺栓设计" << 8235;
    QTest::newRow("Formjin2") << int(Id::Formjin2) << "紧螺栓设计" << 8235;
    QTest::newRow("Formjian") << int(Id::Formjian) << "受剪螺栓设计" << 8235;
    QTest::newRow("Formsong") << int(Id::Formsong) << "松螺栓设计" << 4905;
}

static QWidget &screen(Id id)
{
    switch (id) {
    case Id::Formjin1:
        return screens::formjin1();
    case Id::Formjin2:
        return screens::formjin2();
    case Id::Formjian:
        return screens::formjian();
    case Id::Formsong:
        break;
    }
    return screens::formsong();
}

void TestShell::screensHaveTitleAndClientArea()
{
    QFETCH(int, screen);
    QFETCH(QString, title);
    QFETCH(int, heightTwips);
    QWidget &w = ::screen(Id(screen));
    QCOMPARE(w.windowTitle(), title);
    QCOMPARE(w.size(), kit::twips(0, 0, 11850, heightTwips).size());
    QCOMPARE(w.font().pointSizeF(), 10.5);
    QCOMPARE(w.font().families().first(), "AR PL UMing Boltdesign");
}

void TestShell::navigationControls_data()
{
    QTest::addColumn<int>("screen");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<bool>("enabled");
    const auto jin1 = int(Id::Formjin1);
    QTest::newRow("下一步") << jin1 << "Command5"
                            << "Frame3"
                            << "下一步" << kit::twips(1980, 7560, 1500, 315) << false;
    QTest::newRow("结束 jin1") << jin1 << "Command8"
                               << "Frame3"
                               << "结束" << kit::twips(3870, 7560, 1500, 315) << true;
    QTest::newRow("铰制孔螺栓") << jin1 << "Optjiao"
                                << "Frame1"
                                << "铰制孔螺栓" << kit::twips(390, 180, 1395, 435) << true;
    QTest::newRow("松螺栓") << jin1 << "Optsong"
                            << "Frame1"
                            << "松螺栓" << kit::twips(2040, 180, 975, 435) << true;
    QTest::newRow("紧螺栓") << jin1 << "Optjin"
                            << "Frame1"
                            << "紧螺栓" << kit::twips(3300, 180, 975, 435) << true;
    QTest::newRow("上一步") << int(Id::Formjin2) << "Command1"
                            << "Formjin2"
                            << "上一步" << kit::twips(8160, 7740, 800, 350) << true;
    QTest::newRow("结束 jin2") << int(Id::Formjin2) << "Command6"
                               << "Formjin2"
                               << "结束" << kit::twips(10740, 7740, 800, 350) << true;
    QTest::newRow("返回 jian") << int(Id::Formjian) << "Command1"
                               << "Formjian"
                               << "返回" << kit::twips(8760, 7800, 1000, 350) << true;
    QTest::newRow("结束 jian") << int(Id::Formjian) << "Command8"
                               << "Formjian"
                               << "结束" << kit::twips(10260, 7800, 1000, 350) << true;
    QTest::newRow("返回 song") << int(Id::Formsong) << "Command1"
                               << "Formsong"
                               << "返回" << kit::twips(2820, 4440, 1000, 350) << true;
    QTest::newRow("结束 song") << int(Id::Formsong) << "Command8"
                               << "Formsong"
                               << "结束" << kit::twips(4260, 4440, 1000, 350) << true;
}

void TestShell::navigationControls()
{
    QFETCH(int, screen);
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QString, caption);
    QFETCH(QRect, rect);
    QFETCH(bool, enabled);
    auto *control = ::screen(Id(screen)).findChild<QAbstractButton *>(name);
    QVERIFY(control);
    const QString parentName = control->parentWidget()->objectName().isEmpty()
            ? QString::fromLatin1(control->parentWidget()->metaObject()->className())
            : control->parentWidget()->objectName();
    QCOMPARE(parentName, parent);
    QCOMPARE(control->text(), caption);
    QCOMPARE(control->geometry(), rect);
    QCOMPARE(control->isEnabled(), enabled);
    QCOMPARE(control->font().bold(), qobject_cast<QPushButton *>(control) != nullptr);
}

void TestShell::noScreenCanBeClosed()
{
    QVERIFY(start());
    for (Id id : {Id::Formjin1, Id::Formjin2, Id::Formjian, Id::Formsong}) {
        QWidget &w = screen(id);
        QVERIFY(!w.windowFlags().testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!WindowMenu::of(&w)->offersClose());
        QVERIFY(!WindowMenu::of(&w)->items().contains("-"));
        w.show();
        QVERIFY(!w.close());
        QVERIFY(w.isVisible());
        w.hide();
    }
    screens::formjin1().show();
    // Alt+F4 reaches a window as a close request, which it refuses in the same way.
    QCloseEvent request;
    QApplication::sendEvent(&screens::formjin1(), &request);
    QVERIFY(!request.isAccepted());
    QVERIFY(!fixture->programEnded);
}

void TestShell::looseAndShearRoundTrips_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<int>("screen");
    QTest::newRow("松螺栓") << "Optsong" << int(Id::Formsong);
    QTest::newRow("铰制孔螺栓") << "Optjiao" << int(Id::Formjian);
}

void TestShell::looseAndShearRoundTrips()
{
    QFETCH(QString, option);
    QFETCH(int, screen);
    QVERIFY(start());
    Formjin1 &jin1 = screens::formjin1();
    for (int visit = 0; visit < 2; ++visit) {
        ui::click(jin1.findChild<QRadioButton *>(option));
        QVERIFY(screens::isLoaded(Id(screen)));
        QWidget &design = ::screen(Id(screen));
        QCOMPARE(ui::visibleScreen(), &design);
        QVERIFY(!jin1.isVisible());
        // Whatever is typed on a design screen is gone at the next visit.
        auto *firstField = design.findChild<QLineEdit *>("Textf");
        if (firstField) {
            QCOMPARE(firstField->text(), "");
            ui::type(firstField, "123");
        }
        ui::click(design.findChild<QAbstractButton *>("Command1"));
        QCOMPARE(ui::visibleScreen(), &jin1);
        QVERIFY(jin1.Optjin->isChecked());
        QVERIFY(!screens::isLoaded(Id(screen)));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

void TestShell::tightScreenKeepsItsStateUntilReturn()
{
    QVERIFY(start());
    Formjin1 &jin1 = screens::formjin1();
    jin1.Command5->setEnabled(true);
    ui::click(jin1.Command5);
    Formjin2 &jin2 = screens::formjin2();
    QCOMPARE(ui::visibleScreen(), &jin2);
    QCOMPARE(jin2.SSTab1->currentIndex(), 3);
    jin2.SSTab1->setCurrentIndex(1);

    // 上一步 only hides the screen: it comes back as it was left.
    ui::click(jin2.Command1);
    QCOMPARE(ui::visibleScreen(), &jin1);
    QVERIFY(screens::isLoaded(Id::Formjin2));
    ui::click(jin1.Command5);
    QCOMPARE(ui::visibleScreen(), &screens::formjin2());
    QCOMPARE(screens::formjin2().SSTab1->currentIndex(), 1);

    // 返回 from a design screen unloads it: the next 下一步 loads it afresh.
    ui::click(screens::formjin2().Command1);
    ui::click(jin1.Optsong);
    ui::click(screens::formsong().Command1);
    QVERIFY(!screens::isLoaded(Id::Formjin2));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ui::click(jin1.Command5);
    QCOMPARE(ui::visibleScreen(), &screens::formjin2());
    QCOMPARE(screens::formjin2().SSTab1->currentIndex(), 3);
}

void TestShell::nextStepWaitsForFo()
{
    QVERIFY(start());
    ui::click(screens::formjin1().Command5);
    QVERIFY(!screens::isLoaded(Id::Formjin2));
    QCOMPARE(ui::visibleScreen(), &screens::formjin1());
}

void TestShell::focusOnKSetsTheTitleForGood()
{
    QVERIFY(start());
    Formjin1 &jin1 = screens::formjin1();
    QVERIFY(QTest::qWaitForWindowActive(&jin1));
    jin1.Optjin->setFocus(Qt::TabFocusReason);
    QCOMPARE(jin1.windowTitle(), "螺栓设计");
    QTest::keyClick(jin1.Optjin, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), jin1.Textk);
    QCOMPARE(jin1.windowTitle(), "紧螺栓的设计");

    ui::click(jin1.Optsong);
    ui::click(screens::formsong().Command1);
    QCOMPARE(jin1.windowTitle(), "紧螺栓的设计");
}

void TestShell::takingAScreenDownRunsNoHandler()
{
    QVERIFY(start());
    // A list whose text part completes a typed letter to an item reports that item as a
    // choice while it is destroyed.
    Formjin1 &jin1 = screens::formjin1();
    QVERIFY(QTest::qWaitForWindowActive(&jin1));
    ui::choose(jin1.Cmb, 2);
    jin1.Cmb->lineEdit()->setFocus();
    QTest::keyClicks(jin1.Cmb->lineEdit(), "F");
    jin1.Cmb->lineEdit()->setText("F不变化");
    QTest::keyClick(jin1.Cmb->lineEdit(), Qt::Key_Return);
    QCOMPARE(jin1.Label42->text(), "1.5-1.8F");
    screens::unloadAll(); // with the focus still in the list's text part
    QVERIFY(!screens::isLoaded(Id::Formjin1));
}

void TestShell::endFromEveryScreen_data()
{
    QTest::addColumn<QString>("option"); // how to reach the screen from the start
    QTest::addColumn<QString>("endButton");
    QTest::newRow("Formjin1") << ""
                              << "Command8";
    QTest::newRow("Formjin2") << "Command5"
                              << "Command6";
    QTest::newRow("Formjian") << "Optjiao"
                              << "Command8";
    QTest::newRow("Formsong") << "Optsong"
                              << "Command8";
}

void TestShell::endFromEveryScreen()
{
    QFETCH(QString, option);
    QFETCH(QString, endButton);
    QVERIFY(start());
    Formjin1 &jin1 = screens::formjin1();
    jin1.Command5->setEnabled(true);
    if (!option.isEmpty())
        ui::click(jin1.findChild<QAbstractButton *>(option));
    QWidget *shown = ui::visibleScreen();
    QVERIFY(shown);
    ui::click(shown->findChild<QAbstractButton *>(endButton));
    QVERIFY(fixture->programEnded);
    QCOMPARE(ui::visibleScreenCount(), 0);
}

QTEST_MAIN(TestShell)
#include "tst_shell.moc"
