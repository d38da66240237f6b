/*
 * Tests writeFileAtomically and cannotSaveMessage. An empty optional means the write succeeded,
 * and the test then checks that the old file was replaced with nothing left beside it. A failure
 * comes back as a message for the user, and the test checks it word for word. Every test function
 * gets a fresh temporary directory from init. The full-disk case mounts a 16 KiB tmpfs and skips
 * unless run as root. The permission cases write from a forked child, so a root run can drop its
 * rights first, and the child's message comes back through a pipe.
 */
#include "report/file_output.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <sys/wait.h>
#include <unistd.h>

// What the user is told when a file cannot be written, and that an old file then survives.
class TestFileOutput : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls this before each test function, so every test starts in an empty directory of
    // its own.
    void init();
    void writesAndReplaces();
    void refusals();
    void fullDiskKeepsTheOldFile();
    void permissions_data();
    void permissions();

private:
    // Builds a path inside the current test's directory; the file need not exist.
    QString path(const QString &name) const { return dir->filePath(name); }
    static QByteArray read(const QString &file);
    static void put(const QString &file, const QByteArray &bytes);
    // Held by pointer so init can replace it. The QTemporaryDir being replaced is destroyed, and
    // by default that removes its directory with everything in it.
    std::unique_ptr<QTemporaryDir> dir;
};

void TestFileOutput::init()
{
    dir = std::make_unique<QTemporaryDir>();
}

QByteArray TestFileOutput::read(const QString &file)
{
    QFile f(file);
    // An unopenable file reads as "(missing)", so a comparison can tell an absent file from an
    // empty one.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
}

void TestFileOutput::put(const QString &file, const QByteArray &bytes)
{
    QFile f(file);
    // A failed QVERIFY here records the failure and returns from put only; the calling test
    // carries on.
    QVERIFY(f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size());
}

void TestFileOutput::writesAndReplaces()
{
    // Both calls must return an empty optional; the second one must replace the first content, not
    // append to it.
    QVERIFY(!writeFileAtomically(path("cs.txt"), "first\r\n"));
    QVERIFY(!writeFileAtomically(path("cs.txt"), "second\r\n"));
    QCOMPARE(read(path("cs.txt")), "second\r\n");
    // Only cs.txt may remain, which shows that neither write left a temporary file in the folder.
    QCOMPARE(QDir(dir->path()).entryList(QDir::Files), QStringList({"cs.txt"}));
}

void TestFileOutput::refusals()
{
    // value_or turns an unexpected success into "(written)", which matches no message, so the
    // comparison fails visibly.
    QCOMPARE(writeFileAtomically(path("no such folder/cs.txt"), "x").value_or("(written)"),
             "文件夹不存在，请选择一个已有的文件夹。");
    // A directory that already holds the target's name.
    QVERIFY(QDir(dir->path()).mkdir("taken.txt"));
    QCOMPARE(writeFileAtomically(path("taken.txt"), "x").value_or("(written)"),
             "这个名字是一个文件夹，请换一个文件名。");
    // The message is the fixed prefix with the path, then a newline, then the reason as given.
    QCOMPARE(cannotSaveMessage("/home/a/cs.txt", "磁盘已满"),
             "文件不能保存：/home/a/cs.txt\n磁盘已满");
}

// A small file system, filled up: the new report does not fit, the old one stays whole.
void TestFileOutput::fullDiskKeepsTheOldFile()
{
    const QString small = path("small");
    QVERIFY(QDir().mkpath(small));
    // Any nonzero result skips the test, whether mount refused or could not be started at all.
    if (QProcess::execute("mount", {"-t", "tmpfs", "-o", "size=16k", "tmpfs", small}) != 0)
        QSKIP("mounting a small file system needs root");
    const QString report = small + "/cs.txt";
    // The old report goes in before the filler, so its blocks are already taken when the disk
    // fills.
    put(report, "earlier report\r\n");
    {
        QFile filler(small + "/filler");
        // Unbuffered, each write reaches the file system at once, so running out of space shows at
        // that write rather than when the file is closed.
        QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(1024, 'x');
        // Stops at the first write that does not take the whole block, which leaves less room than
        // one more block.
        while (filler.write(block) == block.size()) { }
    }
    const std::optional<QString> failure = writeFileAtomically(report, QByteArray(300, 'y'));
    // Everything is read before unmounting. After umount the path shows the empty folder that lies
    // under the mount.
    const QByteArray after = read(report);
    const QStringList left = QDir(small).entryList(QDir::Files);
    // Unmounted before the comparisons, because a failing QCOMPARE returns from the test and would
    // leave the tmpfs mounted.
    QProcess::execute("umount", {small});
    QCOMPARE(failure.value_or("(written)"),
             "磁盘已满，请腾出空间或换一个磁盘后再保存。原来的文件没有改动。");
    QCOMPARE(after, "earlier report\r\n");
    QCOMPARE(left, QStringList({"cs.txt", "filler"})); // no temporary file left behind
}

void TestFileOutput::permissions_data()
{
    QTest::addColumn<QFile::Permissions>("folder");
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QFile::Permissions>("file");
    QTest::addColumn<QString>("failure");
    QTest::addColumn<QByteArray>("content");
    // Group bits are left out of every set; owner and others get the same rights.
    const QFile::Permissions all = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
            | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    // Readable and searchable, but with no write bit nothing can be created, renamed or removed
    // inside.
    const QFile::Permissions closed
            = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther;
    const QFile::Permissions writable
            = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther | QFile::WriteOther;
    const QFile::Permissions readOnly = QFile::ReadOwner | QFile::ReadOther;
    QTest::newRow("read-only file")
            << all << true << readOnly << "文件是只读的，请换一个文件名，或先取消它的只读属性。"
            << QByteArray("earlier\r\n");
    // No file exists and none can be created, so read reports "(missing)".
    QTest::newRow("closed folder")
            << closed << false << writable << "没有在这个文件夹中写文件的权限，请换一个位置保存。"
            << QByteArray("(missing)");
    // No temporary file can go beside it: the writable file is replaced in place.
    QTest::newRow("writable file in a closed folder")
            << closed << true << writable << "" << QByteArray("new\r\n");
}

// Run as an ordinary user: root may write anywhere. The write happens in a child process,
// which drops root's rights first when the test runs as root.
void TestFileOutput::permissions()
{
    QFETCH(QFile::Permissions, folder);
    QFETCH(bool, exists);
    QFETCH(QFile::Permissions, file);
    QFETCH(QString, failure);
    QFETCH(QByteArray, content);
    const QString box = path("box");
    const QString target = box + "/cs.txt";
    QVERIFY(QDir().mkpath(box));
    // QTemporaryDir creates its directory for the owner only. The other-execute bit lets the
    // child, running under another user, reach box.
    QVERIFY(QFile::setPermissions(dir->path(),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                          | QFile::ReadOther | QFile::ExeOther));
    if (exists) {
        put(target, "earlier\r\n");
        QVERIFY(QFile::setPermissions(target, file));
    }
    // The folder is closed last, because put must be able to create the file inside it first.
    QVERIFY(QFile::setPermissions(box, folder));

    int pipeEnds[2];
    QVERIFY(pipe(pipeEnds) == 0);
    const pid_t child = fork();
    if (child == 0) {
        ::close(pipeEnds[0]);
        // The group is changed before the user, because once the user id is no longer root setgid
        // would be refused. Exit code 3 marks that failure.
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
            _exit(3);
        // A success sends no bytes at all, so the parent reads "" and that matches an empty
        // failure column.
        const QByteArray said = writeFileAtomically(target, "new\r\n").value_or("").toUtf8();
        const bool sent = ::write(pipeEnds[1], said.data(), size_t(said.size())) == said.size();
        // _exit leaves at once, without running the test framework's teardown or exit handlers a
        // second time in the child.
        _exit(sent ? 0 : 4);
    }
    ::close(pipeEnds[1]);
    QByteArray said;
    char buffer[512];
    for (ssize_t n; (n = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        said.append(buffer, n);
    ::close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    // Owner rights are restored before any check, so a failing check still lets the temporary
    // directory be removed.
    QFile::setPermissions(box, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // Exit codes 3 and 4 mean the child failed before its answer was fully sent.
    QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    QCOMPARE(QString::fromUtf8(said), failure);
    QCOMPARE(read(target), content);
}

// No QApplication is created; these tests use no widgets.
QTEST_APPLESS_MAIN(TestFileOutput)
#include "tst_file_output.moc"
