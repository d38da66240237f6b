// SPDX-FileCopyrightText: 2026 The boltdesign developers
// SPDX-License-Identifier: MIT

#include "common/files.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <QFileInfo>

#include <csignal>

#ifdef Q_OS_UNIX
#    include <sys/resource.h>
#    include <sys/wait.h>
#    include <unistd.h>
#endif

// What the user is told when a file cannot be written, and that an old file then survives.
class TestFiles : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void writesAndReplaces();
    void refusals();
#ifdef Q_OS_UNIX
    void fullDiskKeepsTheOldFile();
    void permissions_data();
    void permissions();
    void inPlaceFileReplacedMeanwhile();
    void nodesAreNoFiles();
    void ownerAndModeKept();
#else
    void fileOpenElsewhereIsKept();
#endif

private:
    QString path(const QString &name) const
    {
        return dir->filePath(name);
    }
    static QByteArray read(const QString &file);
    static void put(const QString &file, const QByteArray &bytes);
    QString openBox() const;
    std::unique_ptr<QTemporaryDir> dir;
};

void TestFiles::init()
{
    dir = std::make_unique<QTemporaryDir>();
}

QByteArray TestFiles::read(const QString &file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
}

void TestFiles::put(const QString &file, const QByteArray &bytes)
{
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size());
}

// A folder "box" that another user can reach (the saves below run as nobody when the suite
// runs as root): its path, or nothing where it cannot be made.
QString TestFiles::openBox() const
{
    const QString box = path("box");
    const bool made = QDir().mkpath(box)
            && QFile::setPermissions(dir->path(),
                                     QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                             | QFile::ReadOther | QFile::ExeOther);
    return made ? box : QString();
}

void TestFiles::writesAndReplaces()
{
    QVERIFY(!files::writeAtomically(path("cs.txt"), "first\r\n"));
    QVERIFY(!files::writeAtomically(path("cs.txt"), "second\r\n"));
    QCOMPARE(read(path("cs.txt")), "second\r\n");
    QCOMPARE(QDir(dir->path()).entryList(QDir::Files), QStringList({"cs.txt"}));
}

void TestFiles::refusals()
{
    QCOMPARE(files::writeAtomically(path("no such folder/cs.txt"), "x").value_or("(written)"),
             "文件夹不存在，请选择一个已有的文件夹。");
    QVERIFY(QDir(dir->path()).mkdir("taken.txt"));
    QCOMPARE(files::writeAtomically(path("taken.txt"), "x").value_or("(written)"),
             "这个名字是一个文件夹，请换一个文件名。");
#ifdef Q_OS_UNIX
    // A name in the system's folder of devices, by any path, that leads to no device: the real
    // cause is the folder.
    QCOMPARE(
            files::writeAtomically("/tmp/../dev/boltdesign-no-such.pdf", "x").value_or("(written)"),
            "这个名字在系统的设备文件夹（/dev/）中，那里不放文件，请换一个位置保存。");
    QVERIFY(!QFile::exists("/dev/boltdesign-no-such.pdf"));
#endif
    QCOMPARE(files::cannotSaveMessage("/home/a/cs.txt", "磁盘已满"),
             "文件不能保存：" + QDir::toNativeSeparators("/home/a/cs.txt") + "\n磁盘已满");
}

#ifdef Q_OS_UNIX

// A small file system, filled up: the new report does not fit, the old one stays whole.
void TestFiles::fullDiskKeepsTheOldFile()
{
    const QString small = path("small");
    QVERIFY(QDir().mkpath(small));
    if (QProcess::execute("mount", {"-t", "tmpfs", "-o", "size=16k", "tmpfs", small}) != 0)
        QSKIP("mounting a small file system needs root");
    const QString report = small + "/cs.txt";
    put(report, "earlier report\r\n");
    {
        QFile filler(small + "/filler");
        QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(1024, 'x');
        while (filler.write(block) == block.size()) { }
    }
    const std::optional<QString> failure = files::writeAtomically(report, QByteArray(300, 'y'));
    const QByteArray after = read(report);
    // A new name says nothing of an old file, as there was none.
    const std::optional<QString> newFailure
            = files::writeAtomically(small + "/new.txt", QByteArray(300, 'y'));
    const QStringList left = QDir(small).entryList(QDir::Files);
    QProcess::execute("umount", {small});
    QCOMPARE(failure.value_or("(written)"),
             "磁盘已满，请腾出空间或换一个磁盘后再保存。原来的文件没有改动。");
    QCOMPARE(newFailure.value_or("(written)"), "磁盘已满，请腾出空间或换一个磁盘后再保存。");
    QCOMPARE(after, "earlier report\r\n");
    QCOMPARE(left, QStringList({"cs.txt", "filler"})); // no temporary file left behind
}

void TestFiles::permissions_data()
{
    QTest::addColumn<QFile::Permissions>("folder");
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QFile::Permissions>("file");
    QTest::addColumn<QString>("failure");
    QTest::addColumn<QByteArray>("content");
    // The old file's bytes, the new ones, and the largest file the writer may make (0: any).
    QTest::addColumn<QByteArray>("old");
    QTest::addColumn<QByteArray>("written");
    QTest::addColumn<int>("limit");
    const QByteArray earlier("earlier\r\n"), fresh("new\r\n");
    const QFile::Permissions all = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
            | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    const QFile::Permissions closed
            = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther;
    const QFile::Permissions writable
            = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther | QFile::WriteOther;
    const QFile::Permissions readOnly = QFile::ReadOwner | QFile::ReadOther;
    QTest::newRow("read-only file")
            << all << true << readOnly << "文件是只读的，请换一个文件名，或先取消它的只读属性。"
            << earlier << earlier << fresh << 0;
    QTest::newRow("closed folder")
            << closed << false << writable << "没有在这个文件夹中写文件的权限，请换一个位置保存。"
            << QByteArray("(missing)") << earlier << fresh << 0;
    // No temporary file can go beside it: the writable file is replaced in place.
    QTest::newRow("writable file in a closed folder")
            << closed << true << writable << "" << fresh << earlier << fresh << 0;
    // In place, the new bytes do not go in whole: the old ones are written back.
    const QString inPlace = "这个文件夹不能放临时文件，文件只能在原处改写，但没有写完。"
                            "文件超过了这个磁盘或系统允许的大小。";
    QTest::newRow("in place, the new bytes do not fit")
            << closed << true << writable << inPlace + "原来的文件已恢复原样。" << earlier
            << earlier << QByteArray(8192, 'n') << 4096;
    // Nor do the old ones: the user is told the file is damaged, and which.
    QTest::newRow("in place, nor do the old ones")
            << closed << true << writable << inPlace + "原来的文件 <target> 已损坏，请用备份恢复。"
            << QByteArray(6000, 'o') << QByteArray(6000, 'o') << QByteArray(8192, 'n') << 4096;
}

// Run as an ordinary user: root may write anywhere. The write happens in a child process,
// which drops root's rights first when the test runs as root.
void TestFiles::permissions()
{
    QFETCH(QFile::Permissions, folder);
    QFETCH(bool, exists);
    QFETCH(QFile::Permissions, file);
    QFETCH(QString, failure);
    QFETCH(QByteArray, content);
    QFETCH(QByteArray, old);
    QFETCH(QByteArray, written);
    QFETCH(int, limit);
    const QString box = openBox();
    QVERIFY(!box.isEmpty());
    const QString target = box + "/cs.txt";
    if (exists) {
        put(target, old);
        QVERIFY(QFile::setPermissions(target, file));
    }
    QVERIFY(QFile::setPermissions(box, folder));

    int pipeEnds[2];
    QVERIFY(pipe(pipeEnds) == 0);
    const pid_t child = fork();
    if (child == 0) {
        ::close(pipeEnds[0]);
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
            _exit(3);
        if (limit > 0) {
            // A write past the limit fails with EFBIG, as on a disk that fills up.
            signal(SIGXFSZ, SIG_IGN);
            const rlimit fileSize {rlim_t(limit), rlim_t(limit)};
            if (setrlimit(RLIMIT_FSIZE, &fileSize) != 0)
                _exit(5);
        }
        const QByteArray said = files::writeAtomically(target, written).value_or("").toUtf8();
        const bool sent = ::write(pipeEnds[1], said.data(), size_t(said.size())) == said.size();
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
    QFile::setPermissions(box, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    failure.replace("<target>", target);
    QVERIFY2(QString::fromUtf8(said) == failure, qPrintable(QString::fromUtf8(said)));
    QCOMPARE(read(target), content);
}

// Rewritten in place while another program moves the file away and puts another in its name:
// the save is not called a success, and the user is told where the bytes went.
void TestFiles::inPlaceFileReplacedMeanwhile()
{
    const QString box = openBox();
    QVERIFY(!box.isEmpty());
    const QString target = box + "/cs.txt";
    put(target, "earlier\r\n");
    QVERIFY(QFile::setPermissions(
            target, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther | QFile::WriteOther));
    QVERIFY(QFile::setPermissions(
            box, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther));
    int said[2], go[2], done[2];
    QVERIFY(pipe(said) == 0 && pipe(go) == 0 && pipe(done) == 0);
    const pid_t child = fork();
    if (child == 0) {
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
            _exit(3);
        // Once the file is open, the other program (this test, as the folder's owner) acts.
        files::testing::afterInPlaceOpen = [&] {
            char c = 0;
            [[maybe_unused]] const ssize_t told = ::write(go[1], "g", 1);
            [[maybe_unused]] const ssize_t waited = ::read(done[0], &c, 1);
        };
        const QByteArray text = files::writeAtomically(target, "new\r\n").value_or("").toUtf8();
        _exit(::write(said[1], text.data(), size_t(text.size())) == text.size() ? 0 : 4);
    }
    ::close(said[1]);
    char c = 0;
    QCOMPARE(::read(go[0], &c, 1), ssize_t(1));
    QFile::setPermissions(box, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QVERIFY(QFile::rename(target, box + "/moved.txt"));
    put(target, "another program's\r\n");
    QCOMPARE(::write(done[1], "d", 1), ssize_t(1));
    QByteArray text;
    char buffer[512];
    for (ssize_t n; (n = ::read(said[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, n);
    int status = 0;
    waitpid(child, &status, 0);
    for (int end : {said[0], go[0], go[1], done[0], done[1]})
        ::close(end);
    QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    QCOMPARE(QString::fromUtf8(text),
             "文件在保存时被移走、删除或替换了：新的内容写进了原来打开的那个文件，它已不在 "
                     + QDir::toNativeSeparators(target) + "。请检查这个位置后再保存一次。");
    QCOMPARE(read(target), "another program's\r\n");
    QCOMPARE(read(box + "/moved.txt"), "new\r\n");
}

// A device or a pipe is not replaced by a file, nor written into.
void TestFiles::nodesAreNoFiles()
{
    const QString fifo = path("fifo");
    QCOMPARE(QProcess::execute("mkfifo", {fifo}), 0);
    const QString refusal = "这个名字不是一个普通文件（而是设备、管道或套接字），请换一个文件名。";
    QCOMPARE(files::writeAtomically(fifo, "x").value_or("(written)"), refusal);
    QCOMPARE(files::writeAtomically("/dev/null", "x").value_or("(written)"), refusal);
    QCOMPARE(files::writeAtomically("/dev/stdout", "x").value_or("(written)"), refusal);
    QVERIFY(!QFileInfo("/dev/null").isFile());
    QVERIFY(!QFileInfo(fifo).isFile());
}

// A replaced file keeps its mode and, where the writer may give it, its owner.
void TestFiles::ownerAndModeKept()
{
    const QString file = path("cs.txt");
    put(file, "earlier\r\n");
    const QFile::Permissions mode = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup;
    QVERIFY(QFile::setPermissions(file, mode));
    const bool root = geteuid() == 0;
    if (root)
        QCOMPARE(::chown(QFile::encodeName(file).constData(), 65534, 65534), 0);
    QVERIFY(!files::writeAtomically(file, "new\r\n"));
    QCOMPARE(read(file), "new\r\n");
    const QFileInfo after(file);
    QCOMPARE(after.permissions() & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser), mode);
    if (root)
        QCOMPARE(after.ownerId(), 65534u);
}

#else

// Windows replaces a file only when no other program holds it open (a report open in Notepad
// closes it after reading, one open in Excel keeps it): the user is told why, and the old file
// stays.
void TestFiles::fileOpenElsewhereIsKept()
{
    const QString report = path("cs.txt");
    put(report, "earlier report\r\n");
    QFile elsewhere(report);
    QVERIFY(elsewhere.open(QIODevice::ReadOnly));
    const std::optional<QString> failure = files::writeAtomically(report, "new\r\n");
    elsewhere.close();
    QCOMPARE(failure.value_or("(written)"),
             "文件正被另一个程序打开（例如 WPS、Excel 或 PDF 阅读器），Windows 不能替换它。"
             "请先关闭那个程序再保存，或换一个文件名。原来的文件没有改动。");
    QCOMPARE(read(report), "earlier report\r\n");
    QCOMPARE(QDir(dir->path()).entryList(QDir::Files), QStringList({"cs.txt"}));
    QVERIFY(!files::writeAtomically(report, "new\r\n"));
    QCOMPARE(read(report), "new\r\n");
}

#endif

QTEST_APPLESS_MAIN(TestFiles)
#include "tst_files.moc"
