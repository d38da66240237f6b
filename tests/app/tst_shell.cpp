/*
 * Tests the program shell: start-up under a single-copy lock, the four screens' titles, sizes and
 * fonts, where their navigation buttons sit and whether they start enabled, the refusal to close,
 * and moving between the start screen and the design screens. init gives every test a fresh
 * ScreenFixture, which records the dialogs asked, any unexpected modal and whether the program
 * ended. It also gives each test a SingleCopyGuard whose lock file lies in a new temporary folder.
 * Tests that need the running program call start(), which runs startProgram with that guard and
 * waits for the start screen to appear. cleanup fails any test that raised an unscripted modal,
 * then releases the lock before its folder is removed.
 */
#include "app/screens.h"
#include "app/single_copy.h"
#include "app/startup.h"
#include "app/widgets.h"
#include "app/window_menu.h"
#include "group/formjin1.h"
#include "loose/formsong.h"
#include "shear/formjian.h"
#include "support/screen_fixture.h"
#include "tight/formjin2.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <sys/wait.h>
#include <unistd.h>

#include <memory>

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
    void unjudgeableLockDoesNotBlock_data();
    void unjudgeableLockDoesNotBlock();
    void lockFolderIsPrivate();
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

    // cleanup resets these in the order fixture, guard, lockDir, not in the reverse of their
    // declaration order.
    std::unique_ptr<ScreenFixture> fixture;
    std::unique_ptr<QTemporaryDir> lockDir;
    std::unique_ptr<SingleCopyGuard> guard;
};

void TestShell::init()
{
    fixture = std::make_unique<ScreenFixture>();
    lockDir = std::make_unique<QTemporaryDir>();
    // The lock lies in a folder made for this test alone, so tests never meet each other's lock or
    // the lock of a copy of the program the user may be running.
    guard = std::make_unique<SingleCopyGuard>(lockDir->filePath("boltdesign.lock"));
}

void TestShell::cleanup()
{
    // Checked here rather than in each test, so any test that pops up a dialog the fixture did not
    // script fails with that dialog's text.
    QVERIFY2(fixture->unexpectedModal.isEmpty(), qPrintable(fixture->unexpectedModal));
    fixture.reset();
    // The guard goes before the temporary folder, so its lock file is released while the folder
    // still exists.
    guard.reset();
    lockDir.reset();
    // Screens unloaded during the test may be deleted later; flushing deferred deletes here
    // destroys them before the next test builds its fixture.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QWidget *TestShell::start()
{
    // Null on a refused start or when the window never appears, so QVERIFY(start()) fails the
    // calling test in either case.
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
    // The start screen opens with 紧螺栓 chosen and 下一步 disabled, and the tight screen is not loaded
    // until 下一步 is used.
    QVERIFY(screens::formjin1().Optjin->isChecked());
    QVERIFY(!screens::formjin1().Optjiao->isChecked());
    QVERIFY(!screens::formjin1().Command5->isEnabled());
    QVERIFY(fixture->dialogs.asked.isEmpty());
    QVERIFY(!screens::isLoaded(Id::Formjin2));
}

void TestShell::secondCopyIsRefused()
{
    // This guard takes the lock first, on the same path the fixture's guard uses, as a copy that
    // is already running would.
    SingleCopyGuard running(lockDir->filePath("boltdesign.lock"));
    QVERIFY(running.acquire());

    QVERIFY(!startProgram(*guard));
    // A refused start produces exactly one message, with the stop icon and the program's title,
    // and loads or shows no screen.
    QCOMPARE(fixture->dialogs.asked.size(), 1);
    const auto &asked = fixture->dialogs.asked.first();
    QCOMPARE(asked.kind, ScriptedDialogs::Asked::Message);
    QCOMPARE(asked.text, "程序正在运行，不能重复加载！");
    QCOMPARE(asked.title, "螺栓设计");
    QCOMPARE(asked.icon, DialogService::Icon::Stop);
    QVERIFY(!screens::isLoaded(Id::Formjin1));
    QCOMPARE(ui::visibleScreenCount(), 0);
    QVERIFY(running.acquire()); // the running copy still holds its lock
}

void TestShell::crashedCopyDoesNotBlock()
{
    // A copy that dies without releasing its lock.
    const QString path = lockDir->filePath("boltdesign.lock");
    // The child takes the lock and leaves through _exit, which runs no destructors, so the guard
    // never releases the lock and the lock file stays behind.
    const pid_t child = fork();
    if (child == 0) {
        SingleCopyGuard crashed(path);
        _exit(crashed.acquire() ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // Exit code 0 proves the child really held the lock; a start with no dialog then shows that a
    // lock left by a dead process does not block.
    QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    QVERIFY(QFile::exists(path));

    QVERIFY(start());
    QVERIFY(fixture->dialogs.asked.isEmpty());
}

void TestShell::unjudgeableLockDoesNotBlock_data()
{
    QTest::addColumn<QByteArray>("content"); // of the lock file found at start
    QTest::addColumn<bool>("folderMissing");
    QTest::newRow("empty") << QByteArray() << false;
    QTest::newRow("garbled") << QByteArray("\xff\xfe garbage\n\n") << false;
    // The parent process is alive, but the rest of the text is not this program's lock format, so
    // it must not count as a running copy.
    QTest::newRow("another program's live process") << QByteArray::number(qint64(getppid()))
                    + "\nsomething-else\n\n" << false;
    // The folder cannot take a lock at all (full, or gone): the program starts unguarded.
    QTest::newRow("no room for a lock") << QByteArray() << true;
}

void TestShell::unjudgeableLockDoesNotBlock()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, folderMissing);
    // The gone subfolder is never created, so no lock file can be made at this path.
    const QString path = folderMissing ? lockDir->filePath("gone/boltdesign.lock")
                                       : lockDir->filePath("boltdesign.lock");
    if (!folderMissing) {
        // The lock file is written before the guard is built, as if it had been found on disk at
        // start.
        QFile lock(path);
        QVERIFY(lock.open(QIODevice::WriteOnly));
        lock.write(content);
    }
    SingleCopyGuard atStart(path);
    // Every row must start with no dialog and show the start screen.
    QVERIFY(startProgram(atStart));
    QVERIFY(fixture->dialogs.asked.isEmpty());
    QVERIFY(screens::formjin1().isVisible());
}

void TestShell::lockFolderIsPrivate()
{
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    // Saved so that both variables can be restored at the end of the test.
    const QByteArray oldHome = qgetenv("HOME");
    QTemporaryDir home, privateRuntime; // made for the owner alone
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_RUNTIME_DIR", privateRuntime.path().toUtf8());
    // A private runtime folder is used as it is, with the lock directly inside it.
    QCOMPARE(SingleCopyGuard::defaultLockPath(), privateRuntime.path() + "/boltdesign.lock");
    // A runtime folder that others may write, or none: a closed folder under the home.
    for (const char *shared : {"/tmp", ""}) {
        // Both /tmp and an empty value lead to the fallback under the home folder.
        qputenv("XDG_RUNTIME_DIR", shared);
        const QString path = SingleCopyGuard::defaultLockPath();
        QCOMPARE(path, home.path() + "/.cache/boltdesign/boltdesign.lock");
        const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup
                | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
        // The folder holding the lock must have no group or other permission bits at all.
        QVERIFY(!(QFileInfo(QFileInfo(path).path()).permissions() & others));
    }
    qputenv("XDG_RUNTIME_DIR", runtime);
    qputenv("HOME", oldHome);
}

void TestShell::screensHaveTitleAndClientArea_data()
{
    QTest::addColumn<int>("screen");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("heightTwips");
    // Every screen is 11850 twips wide; only the loose-bolt screen is shorter, 4905 twips against
    // 8235.
    QTest::newRow("Formjin1") << int(Id::Formjin1) << "螺栓设计" << 8235;
    QTest::newRow("Formjin2") << int(Id::Formjin2) << "紧螺栓设计" << 8235;
    QTest::newRow("Formjian") << int(Id::Formjian) << "受剪螺栓设计" << 8235;
    QTest::newRow("Formsong") << int(Id::Formsong) << "松螺栓设计" << 4905;
}

// Maps a screen id to its accessor; the Formsong case breaks out of the switch, so every path ends
// in a return without a default label.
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
    // Only the size of the converted twip rectangle is compared, so its origin is given as 0,0.
    QCOMPARE(w.size(), form::twips(0, 0, 11850, heightTwips).size());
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
    // Each row names a button by its object name, its parent, its caption, its geometry in twips
    // within the parent, and whether it starts enabled.
    QTest::newRow("下一步") << jin1 << "Command5"
                            << "Frame3"
                            << "下一步" << form::twips(1980, 7560, 1500, 315) << false;
    QTest::newRow("结束 jin1") << jin1 << "Command8"
                               << "Frame3"
                               << "结束" << form::twips(3870, 7560, 1500, 315) << true;
    QTest::newRow("铰制孔螺栓") << jin1 << "Optjiao"
                                << "Frame1"
                                << "铰制孔螺栓" << form::twips(390, 180, 1395, 435) << true;
    QTest::newRow("松螺栓") << jin1 << "Optsong"
                            << "Frame1"
                            << "松螺栓" << form::twips(2040, 180, 975, 435) << true;
    QTest::newRow("紧螺栓") << jin1 << "Optjin"
                            << "Frame1"
                            << "紧螺栓" << form::twips(3300, 180, 975, 435) << true;
    // On the design screens the buttons sit directly on the screen, so the parent is named by the
    // screen's class.
    QTest::newRow("上一步") << int(Id::Formjin2) << "Command1"
                            << "Formjin2"
                            << "上一步" << form::twips(8160, 7740, 800, 350) << true;
    QTest::newRow("结束 jin2") << int(Id::Formjin2) << "Command6"
                               << "Formjin2"
                               << "结束" << form::twips(10740, 7740, 800, 350) << true;
    QTest::newRow("返回 jian") << int(Id::Formjian) << "Command1"
                               << "Formjian"
                               << "返回" << form::twips(8760, 7800, 1000, 350) << true;
    QTest::newRow("结束 jian") << int(Id::Formjian) << "Command8"
                               << "Formjian"
                               << "结束" << form::twips(10260, 7800, 1000, 350) << true;
    QTest::newRow("返回 song") << int(Id::Formsong) << "Command1"
                               << "Formsong"
                               << "返回" << form::twips(2820, 4440, 1000, 350) << true;
    QTest::newRow("结束 song") << int(Id::Formsong) << "Command8"
                               << "Formsong"
                               << "结束" << form::twips(4260, 4440, 1000, 350) << true;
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
    // Frames carry an object name; a screen widget without one is named by its class, so both
    // kinds of parent can be checked through one column.
    const QString parentName = control->parentWidget()->objectName().isEmpty()
            ? QString::fromLatin1(control->parentWidget()->metaObject()->className())
            : control->parentWidget()->objectName();
    QCOMPARE(parentName, parent);
    QCOMPARE(control->text(), caption);
    QCOMPARE(control->geometry(), rect);
    QCOMPARE(control->isEnabled(), enabled);
    // Push buttons are bold and radio buttons are not.
    QCOMPARE(control->font().bold(), qobject_cast<QPushButton *>(control) != nullptr);
}

void TestShell::noScreenCanBeClosed()
{
    QVERIFY(start());
    for (Id id : {Id::Formjin1, Id::Formjin2, Id::Formjian, Id::Formsong}) {
        QWidget &w = screen(id);
        // A screen offers no close button, no close item and no separator in its window menu, and
        // close() returns false and leaves the screen visible.
        QVERIFY(!w.windowFlags().testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!WindowMenu::of(&w)->offersClose());
        QVERIFY(!WindowMenu::of(&w)->items().contains("-"));
        w.show();
        QVERIFY(!w.close());
        QVERIFY(w.isVisible());
        // Hidden again so that the next screen is tested on its own.
        w.hide();
    }
    screens::formjin1().show();
    // Alt+F4 reaches a window as a close request, which it refuses in the same way.
    QCloseEvent request;
    QApplication::sendEvent(&screens::formjin1(), &request);
    // The refused close must not end the program either.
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
    // Two visits show that the design screen comes back fresh each time, not in the state it was
    // left in.
    for (int visit = 0; visit < 2; ++visit) {
        ui::click(jin1.findChild<QRadioButton *>(option));
        QVERIFY(screens::isLoaded(Id(screen)));
        QWidget &design = ::screen(Id(screen));
        QCOMPARE(ui::visibleScreen(), &design);
        QVERIFY(!jin1.isVisible());
        // Whatever is typed on a design screen is gone at the next visit.
        auto *firstField = design.findChild<QLineEdit *>("Textf");
        // Only screens with a Textf field take part in this check: on the first visit the field is
        // empty and gets 123, and on the second visit it must be empty again.
        if (firstField) {
            QCOMPARE(firstField->text(), "");
            ui::type(firstField, "123");
        }
        ui::click(design.findChild<QAbstractButton *>("Command1"));
        QCOMPARE(ui::visibleScreen(), &jin1);
        // Returning selects 紧螺栓 again on the start screen and unloads the design screen.
        QVERIFY(jin1.Optjin->isChecked());
        QVERIFY(!screens::isLoaded(Id(screen)));
        // Without this flush the unloaded screen could still exist when the second visit loads it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

void TestShell::tightScreenKeepsItsStateUntilReturn()
{
    QVERIFY(start());
    Formjin1 &jin1 = screens::formjin1();
    // Enabled by hand so that 下一步 can be clicked without first producing Fo.
    jin1.Command5->setEnabled(true);
    ui::click(jin1.Command5);
    Formjin2 &jin2 = screens::formjin2();
    QCOMPARE(ui::visibleScreen(), &jin2);
    // The tight screen opens on tab 3; tab 1 is chosen so that the next visit can tell whether the
    // screen was kept.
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
    // Visiting the loose-bolt screen and returning from it also unloads the tight screen, as
    // isLoaded then shows.
    ui::click(jin1.Optsong);
    ui::click(screens::formsong().Command1);
    QVERIFY(!screens::isLoaded(Id::Formjin2));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ui::click(jin1.Command5);
    QCOMPARE(ui::visibleScreen(), &screens::formjin2());
    // Loaded afresh, the tight screen is back on tab 3.
    QCOMPARE(screens::formjin2().SSTab1->currentIndex(), 3);
}

void TestShell::nextStepWaitsForFo()
{
    QVERIFY(start());
    // 下一步 is still disabled here, so the click neither loads the tight screen nor leaves the start
    // screen.
    ui::click(screens::formjin1().Command5);
    QVERIFY(!screens::isLoaded(Id::Formjin2));
    QCOMPARE(ui::visibleScreen(), &screens::formjin1());
}

void TestShell::focusOnKSetsTheTitleForGood()
{
    QVERIFY(start());
    Formjin1 &jin1 = screens::formjin1();
    // Key focus can only be tested once the window is active.
    QVERIFY(QTest::qWaitForWindowActive(&jin1));
    jin1.Optjin->setFocus(Qt::TabFocusReason);
    QCOMPARE(jin1.windowTitle(), "螺栓设计");
    // Moving focus on to Textk sets the title to 紧螺栓的设计.
    QTest::keyClick(jin1.Optjin, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), jin1.Textk);
    QCOMPARE(jin1.windowTitle(), "紧螺栓的设计");

    ui::click(jin1.Optsong);
    ui::click(screens::formsong().Command1);
    // The changed title survives a round trip through the loose-bolt screen.
    QCOMPARE(jin1.windowTitle(), "紧螺栓的设计");
}

void TestShell::takingAScreenDownRunsNoHandler()
{
    QVERIFY(start());
    // A list whose text part completes a typed letter to an item reports that item as a
    // choice while it is destroyed.
    Formjin1 &jin1 = screens::formjin1();
    QVERIFY(QTest::qWaitForWindowActive(&jin1));
    // Item 2 is chosen, F is typed, and Return is pressed with the text part set to F不变化; after
    // that Label42 shows 1.5-1.8F.
    ui::choose(jin1.Cmb, 2);
    jin1.Cmb->lineEdit()->setFocus();
    QTest::keyClicks(jin1.Cmb->lineEdit(), "F");
    jin1.Cmb->lineEdit()->setText("F不变化");
    QTest::keyClick(jin1.Cmb->lineEdit(), Qt::Key_Return);
    QCOMPARE(jin1.Label42->text(), "1.5-1.8F");
    // unloadAll runs while focus is still in the text part, where destroying the list reports a
    // choice; the test requires the start screen to end up unloaded, and cleanup requires that no
    // unexpected modal appeared.
    screens::unloadAll(); // with the focus still in the list's text part
    QVERIFY(!screens::isLoaded(Id::Formjin1));
}

void TestShell::endFromEveryScreen_data()
{
    QTest::addColumn<QString>("option"); // how to reach the screen from the start
    QTest::addColumn<QString>("endButton");
    // An empty option ends from the start screen itself; in the other rows the named button on the
    // start screen is clicked first to reach the screen.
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
    // Enabled so that the Formjin2 row can reach the tight screen through 下一步.
    jin1.Command5->setEnabled(true);
    if (!option.isEmpty())
        ui::click(jin1.findChild<QAbstractButton *>(option));
    QWidget *shown = ui::visibleScreen();
    QVERIFY(shown);
    ui::click(shown->findChild<QAbstractButton *>(endButton));
    // Ending from any screen marks the program as ended and leaves no screen visible.
    QVERIFY(fixture->programEnded);
    QCOMPARE(ui::visibleScreenCount(), 0);
}

QTEST_MAIN(TestShell)
#include "tst_shell.moc"
