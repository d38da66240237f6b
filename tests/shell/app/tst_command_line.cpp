// SPDX-FileCopyrightText: 2026 The boltdesign developers
// SPDX-License-Identifier: MIT

#include "app/screens.h"
#include "commands/snapshot.h"
#include "design/answer_key.h"
#include "design/design_file.h"
#include "design/design_record.h"
#include "design/design_report.h"
#include "group/formjin1.h"
#include "loose/formsong.h"
#include "report/report_lines.h"
#include "sheet/sheet_builder.h"
#include "support/core_support.h"
#include "support/roads.h"
#include "support/screen_fixture.h"
#include "tables/choices.h"
#include "tables/reference_tables.h"
#include "text/numeric_text.h"
#include "tight/formjin2.h"

#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QMap>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

#include <unistd.h>

// The program run from the command line, as a user's shell runs it: no display, and possibly
// with a copy of the program already open.
class TestCommandLine : public ScreenTestCase
{
    Q_OBJECT

private slots:
    void helpAndVersion();
    void usageErrors_data();
    void usageErrors();
    void reportEqualsTheScreens();
    void sheetOfADesignFile_data();
    void sheetOfADesignFile();
    void sheetSaysWhatIsNotTrue();
    void answerKeyOfADesign();
    void classVariants();
    void variantsRefuse_data();
    void variantsRefuse();
    void variantsReplace();
    void gradeAClass();
    void escapeCodesShowAsText();
#ifdef Q_OS_UNIX
    void fileSizeLimit_data();
    void fileSizeLimit();
    void variantsOnAFullDisk();
#endif
    void readmeCommands();
    void reportFromTheStartScreen();
    void markupInADesignIsText();
    void outputsCheckedFirst();
    void badOrUnsuitableFiles_data();
    void badOrUnsuitableFiles();

private:
    struct Run
    {
        int exitCode;
        QByteArray out, err;
    };
    Run run(const QStringList &arguments, const QString &runtime = {}, const QString &platform = {},
            int timeout = 30000);
    QString saveDesign(const QString &name);
    QString saveLooseDesign(QByteArray *report);
    QTemporaryDir dir;
};

// The program with no display at all: no platform chosen, no X or Wayland server named.
TestCommandLine::Run TestCommandLine::run(const QStringList &arguments, const QString &runtime,
                                          const QString &platform, int timeout)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        env.remove(name);
    if (!platform.isEmpty())
        env.insert("QT_QPA_PLATFORM", platform);
    if (!runtime.isEmpty())
        env.insert("XDG_RUNTIME_DIR", runtime);
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(BOLTDESIGN_BINARY, arguments);
    if (!process.waitForFinished(timeout))
        return {-1, {}, "timed out"};
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2,
            process.readAllStandardOutput(), process.readAllStandardError()};
}

void TestCommandLine::helpAndVersion()
{
    // In Chinese under any locale, its descriptions in one column of the terminal.
    for (const char *locale : {"C", "zh_CN.UTF-8"}) {
        qputenv("LC_ALL", locale);
        const Run help = run({"--help"});
        const Run bogus = run({"--bogus"});
        qunsetenv("LC_ALL");
        QCOMPARE(help.exitCode, 0);
        QVERIFY2(help.out.startsWith("用法：boltdesign [选项] [设计文件]"), help.out.constData());
        static const QRegularExpression english("\\b(Usage|Options|Arguments|Displays|Unknown|"
                                                "option|help|version)\\b(?![-])");
        const QString out = QString::fromUtf8(help.out);
        for (const QString &line : out.split('\n')) {
            // Option names are English by nature; their descriptions and the headings are not.
            const QString prose = line.section(QRegularExpression("  +"), -1);
            QVERIFY2(!prose.contains(english) || prose.startsWith("-"), qPrintable(line));
        }
        const qsizetype report = out.indexOf("不打开窗口，把设计文件中");
        const qsizetype output = out.indexOf("--report、--sheet、--answer 写入的文件");
        QVERIFY(report > 0 && output > 0);
        // "--report <设计文件>" has two Chinese characters more than "-o, --output <文件>": each
        // takes two columns, so its description starts two characters earlier in its line.
        QCOMPARE(report - out.lastIndexOf('\n', report) + 2,
                 output - out.lastIndexOf('\n', output));
        QCOMPARE(bogus.exitCode, 2);
        QCOMPARE(QString::fromUtf8(bogus.err), "boltdesign: 未知选项“bogus”。\n");
    }
    // Without a display, one line in Chinese rather than Qt's abort.
    const Run windowless = run({});
    QCOMPARE(windowless.exitCode, 1);
    QVERIFY2(windowless.err.startsWith("boltdesign: 没有可用的图形显示"),
             windowless.err.constData());
    // Whatever platform is named, the same line: the X11 platform without a display too.
    const Run x11 = run({}, {}, "xcb");
    QCOMPARE(x11.exitCode, 1);
    QCOMPARE(x11.err, windowless.err);
    // --help-all: the help with Qt's own options, in Chinese.
    const Run all = run({"--help-all"});
    QCOMPARE(all.exitCode, 0);
    QVERIFY(QString::fromUtf8(all.out).contains(
            "Qt 的选项（每个 Qt 程序都接受，打开窗口时由 Qt 读取）："));
    QVERIFY(QString::fromUtf8(all.out).contains("-platform <平台>"));
    const Run version = run({"--version"});
    QCOMPARE(version.exitCode, 0);
    QCOMPARE(version.out, "boltdesign " BOLTDESIGN_VERSION "\n");
    // Qt's own options, which every Qt program takes, are Qt's: not refused, not the design.
    for (const QStringList &qt :
         {QStringList {"-platform", "offscreen"}, QStringList {"-style=fusion", "-reverse"},
          QStringList {"--style", "fusion", "-qwindowtitle", "x"}}) {
        const Run withQt = run(qt + QStringList {"--version"});
        QCOMPARE(withQt.exitCode, 0);
        QCOMPARE(withQt.out, version.out);
    }
}

void TestCommandLine::usageErrors_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("unknown option") << QStringList({"--bogus"});
    QTest::newRow("report without output") << QStringList({"--report", "a.bolt"});
    QTest::newRow("sheet without output") << QStringList({"--sheet", "a.bolt"});
    QTest::newRow("report and sheet at once")
            << QStringList({"--report", "a.bolt", "--sheet", "a.bolt", "-o", "x"});
    QTest::newRow("report without file") << QStringList({"--report"});
    QTest::newRow("report and another file")
            << QStringList({"--report", "a.bolt", "-o", "r.txt", "b.bolt"});
    QTest::newRow("two designs") << QStringList({"a.bolt", "b.bolt"});
    // The sheet's form follows its name: a name of another kind would hide a PDF.
    QTest::newRow("sheet named neither PDF nor HTML")
            << QStringList({"--sheet", "a.bolt", "-o", "A.txt"});
}

void TestCommandLine::usageErrors()
{
    QFETCH(QStringList, arguments);
    const Run result = run(arguments);
    QCOMPARE(result.exitCode, 2);
    QVERIFY(result.out.isEmpty());
    QCOMPARE(result.err.count('\n'), 1);
    QVERIFY(result.err.startsWith("boltdesign: "));
}

// A loose-bolt design saved from the screens; the report its screen writes.
QString TestCommandLine::saveLooseDesign(QByteArray *report)
{
    roads::looseBolt();
    *report = report::encodeGbk(design::reportLines(design::record(design::take()),
                                                    design::BoltDesign::Loose))
                      .bytes;
    const QString path = dir.filePath("loose.bolt");
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(design::write(design::take()));
    return path;
}

void TestCommandLine::reportEqualsTheScreens()
{
    QByteArray expected;
    const QString design = saveLooseDesign(&expected);
    QVERIFY(expected.startsWith("\xb9\xa4\xd7\xf7\xc0\xad\xc1\xa6\xce\xaa"
                                "10000N\r\n")); // 工作拉力为

    // A copy of the program is open for this user: the command line still runs.
    QTemporaryDir runtime;
    QProcess open;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("XDG_RUNTIME_DIR", runtime.path());
    open.setProcessEnvironment(env);
    open.start(BOLTDESIGN_BINARY, QStringList());
    // The running copy holds its name among the system's local sockets.
    const auto copyRuns = [] {
        QFile sockets("/proc/net/unix");
        return sockets.open(QIODevice::ReadOnly)
                && sockets.readAll().contains("@boltdesign-" + QByteArray::number(geteuid()) + "-");
    };
    QTRY_VERIFY_WITH_TIMEOUT(copyRuns(), 10000);

    const QString out = dir.filePath("cs.txt");
    const Run result = run({"--report", design, "-o", out}, runtime.path());
    // A second start with a design, as a file manager makes it, hands the design over and
    // ends at once, with no window of its own.
    const Run second = run({design}, {}, "offscreen");
    open.kill();
    open.waitForFinished();
    QCOMPARE(second.exitCode, 0);
    QVERIFY2(second.err.isEmpty(), second.err.constData());
    QCOMPARE(result.exitCode, 0);
    QVERIFY2(result.err.isEmpty(), result.err.constData());
    QFile written(out);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(written.readAll(), expected);
}

void TestCommandLine::sheetOfADesignFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("starts");
    QTest::newRow("PDF") << "sheet.pdf" << QByteArray("%PDF-");
    QTest::newRow("HTML") << "sheet.html" << QByteArray("<!DOCTYPE html>");
}

// As a teacher turns a student's design file into a sheet, with no display.
void TestCommandLine::sheetOfADesignFile()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, starts);
    QByteArray report;
    const QString design = saveLooseDesign(&report);
    const QString out = dir.filePath(name);
    const Run result = run({"--sheet", design, "-o", out});
    QCOMPARE(result.exitCode, 0);
    QVERIFY2(result.err.isEmpty(), result.err.constData());
    QFile written(out);
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QByteArray bytes = written.readAll();
    QVERIFY(bytes.startsWith(starts));
    if (name.endsWith(".html"))
        QVERIFY(QString::fromUtf8(bytes).contains("d<sub>1</sub> = 4.4603 mm"));
    // The sheet carries its design: a teacher gets the student's report from it.
    const Run fromSheet = run({"--report", out, "-o", "-"});
    QCOMPARE(fromSheet.exitCode, 0);
    QCOMPARE(fromSheet.out, report);
    // A sheet made from the sheet carries the same design.
    const QString again = dir.filePath("again." + QFileInfo(name).suffix());
    QCOMPARE(run({"--sheet", out, "-o", again}).exitCode, 0);
    const auto designOf = [](const QString &path) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return QByteArray();
        const auto state = design::read(file.readAll());
        return std::holds_alternative<design::State>(state)
                ? design::write(std::get<design::State>(state))
                : QByteArray();
    };
    QVERIFY(!designOf(design).isEmpty());
    QCOMPARE(designOf(again), designOf(design));
    // A bad file is refused as for the report.
    QCOMPARE(run({"--sheet", dir.filePath("nothing.bolt"), "-o", out}).exitCode, 1);
}

QString TestCommandLine::saveDesign(const QString &name)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(design::write(design::take()));
    return path;
}

// A sheet is written as it stands; what is not yet true of it is said on standard error: the
// checks not yet decided, and result fields that show an old value.
void TestCommandLine::sheetSaysWhatIsNotTrue()
{
    roads::groupAnalysis({"100", "100", "100", "100"}, "25000");
    Formjin2 &jin2 = screens::formjin2();
    ui::type(jin2.Textqf, "640");
    ui::type(jin2.Texts, "3");
    ui::click(jin2.Command1);
    ui::type(screens::formjin1().Textfp1, "40000"); // Fo follows, d1 on the hidden screen not
    const QString design = saveDesign("stale.bolt");
    const QString out = dir.filePath("stale.html");
    const Run result = run({"--sheet", design, "-o", out});
    QCOMPARE(result.exitCode, 0);
    QVERIFY(QFile::exists(out));
    const QString err = QString::fromUtf8(result.err);
    QVERIFY2(err.contains("boltdesign: 屏幕上未按当前输入重新计算：螺栓小径的最小值 d1 显示 "
                          + numeric::writeReadable(numeric::read(jin2.textxj->text()))
                          + " mm，按当前输入为 17.8293 mm\n"),
             qPrintable(err));
    QVERIFY(err.contains("boltdesign: 未完成：所选螺栓的尺寸（缺少 d1(所选)）\n"));
    QVERIFY2(err.contains("boltdesign: 未完成：结合面受压边不被压坏（缺少 A、W、[σp]）\n"),
             qPrintable(err));
}

// The teacher's key of a student's design: its task solved, whatever the student chose; a task
// no standard size can carry is written as far as it goes and said so.
void TestCommandLine::answerKeyOfADesign()
{
    roads::groupAnalysis({"100", "100", "100", "100"}, "25000");
    Formjin2 &jin2 = screens::formjin2();
    ui::type(jin2.Textdj, "8.8");
    ui::type(jin2.Textqf, "600"); // a wrong reading: the key reads the table itself
    const QString design = saveDesign("task.bolt");
    const QString out = dir.filePath("key.html");
    const Run result = run({"--answer", design, "-o", out});
    QCOMPARE(result.exitCode, 0);
    QVERIFY2(result.err.isEmpty(), result.err.constData());
    QFile key(out);
    QVERIFY(key.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(key.readAll());
    QVERIFY(html.contains("螺栓联接设计计算书（参考答案）"));
    QVERIFY(html.contains("σ<sub>s</sub> = 640 MPa"));
    // The key's choices stand in a part of their own, not among the task's data.
    QVERIFY(html.contains("<h2>参考答案的取值</h2>"));
    QVERIFY(html.contains("取用的预紧力 F′取"));
    QVERIFY(html.contains("全部校核满足，设计合格。"));
    QCOMPARE(run({"--answer", design, "-o", dir.filePath("key.txt")}).exitCode, 2);

    ui::click(jin2.Command1);
    ui::type(screens::formjin1().Textfv, "90000000");
    const Run heavy = run({"--answer", saveDesign("heavy.bolt"), "-o", dir.filePath("heavy.pdf")});
    QCOMPARE(heavy.exitCode, 1);
    QVERIFY2(QString::fromUtf8(heavy.err).contains("参考答案未能完成："), heavy.err.constData());
    QVERIFY(QFile::exists(dir.filePath("heavy.pdf")));
}

// Thirty variants of a task: the same seed gives the same folder byte for byte, every variant
// is its own and its key passes every check, and the table of keys opens in a spreadsheet.
void TestCommandLine::classVariants()
{
    roads::groupAnalysis({"100", "100", "100", "100"}, "25000");
    ui::type(screens::formjin2().Textdj, "8.8");
    const QString task = saveDesign("template.bolt");
    // No SOURCE_DATE_EPOCH: the same template and seed give the same bytes all the same.
    qunsetenv("SOURCE_DATE_EPOCH");
    QElapsedTimer clock;
    clock.start();
    const QStringList folders = {dir.filePath("a"), dir.filePath("b")};
    for (const QString &folder : folders) {
        const Run result = run({"--variants", "30", "--from", task, "--seed", "7", "-o", folder},
                               {}, {}, 600000);
        QCOMPARE(result.exitCode, 0);
        QVERIFY2(result.err.isEmpty(), result.err.constData());
    }
    qInfo("two runs of --variants 30: %lld ms", qlonglong(clock.elapsed()));
    const QStringList names = QDir(folders[0]).entryList(QDir::Files, QDir::Name);
    QCOMPARE(names.size(), 30 * 3 + 1);
    QCOMPARE(QDir(folders[1]).entryList(QDir::Files, QDir::Name), names);
    const auto bytes = [](const QString &path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    QSet<QByteArray> tasks;
    for (const QString &name : names) {
        const QByteArray mine = bytes(QDir(folders[0]).filePath(name));
        QVERIFY(!mine.isEmpty());
        QVERIFY2(mine == bytes(QDir(folders[1]).filePath(name)), qPrintable(name));
        if (!name.endsWith(".bolt"))
            continue;
        tasks.insert(mine);
        const auto state = design::read(mine);
        QVERIFY(std::holds_alternative<design::State>(state));
        // A task holds its data and nothing of a solution: every result, every reading off a
        // table and every choice is empty, and FΣ is the resultant of its components.
        const design::Record record = design::record(std::get<design::State>(state));
        const design::GroupRecord &g = record.group;
        for (const QString &field : {g.torque,
                                     g.exactResidual,
                                     g.preload,
                                     g.preloadTaken,
                                     g.mv,
                                     g.mh,
                                     g.moment,
                                     g.workingLoad,
                                     g.totalTension,
                                     record.tight->yieldPoint,
                                     record.tight->tensileStrength,
                                     record.tight->nominalEstimate,
                                     record.tight->safety,
                                     record.tight->size,
                                     record.tight->minorDiameter,
                                     record.tight->allowableBearing,
                                     record.tight->sizeFactor,
                                     record.tight->notchFactor,
                                     record.tight->amplitudeSafety,
                                     record.tight->allowable,
                                     record.tight->minimumMinor,
                                     record.tight->modulus,
                                     record.tight->area})
            QVERIFY2(field.isEmpty(), qPrintable(name + ": " + field));
        QCOMPARE(record.tight->propertyClass, "8.8");
        QCOMPARE(record.shown, "Formjin1");
        const double fv = g.lateralForce.toDouble(), fh = g.axialForce.toDouble();
        QCOMPARE(g.externalLoad, QString::number(std::round(std::sqrt(fv * fv + fh * fh))));
        const design::AnswerKey key = design::solveTask(record);
        QVERIFY2(key.problems.isEmpty(), qPrintable(name));
        const sheet::Sheet s = sheet::buildKey(key);
        QVERIFY2(s.document.lines.last().name.endsWith("全部校核满足，设计合格。"),
                 qPrintable(name));
    }
    QCOMPARE(tasks.size(), 30);
    QVERIFY(names.contains("01-任务书.pdf") && names.contains("30-参考答案.pdf"));
    const QByteArray csv = bytes(QDir(folders[0]).filePath("答案汇总.csv"));
    QVERIFY(csv.startsWith("\xEF\xBB\xBF题号,"));
    const QStringList rows = QString::fromUtf8(csv.mid(3)).split("\r\n", Qt::SkipEmptyParts);
    QCOMPARE(rows.size(), 31);
    for (const char *column : {"F″/N", "F′/N", "F/N", "Fo/N", "[σ]/MPa", "d1/mm", "螺栓型号",
                               "F′取/N", "S", "[σp]取值/MPa", "Sa", "结合面/mm"})
        QVERIFY2(rows[0].split(',').contains(QString::fromUtf8(column)), qPrintable(rows[0]));
    QVERIFY(rows[1].startsWith("01,"));
    // A template no variant of which the key can solve is refused, and nothing is written.
    QCOMPARE(run({"--variants", "0", "--from", task, "-o", dir.filePath("c")}).exitCode, 2);
}

// The bytes of every file under a folder, by name: what a refusal must leave as it was.
static QMap<QString, QByteArray> contents(const QString &folder)
{
    QMap<QString, QByteArray> all;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (file.open(QIODevice::ReadOnly))
            all.insert(QDir(folder).relativeFilePath(file.fileName()), file.readAll());
    }
    return all;
}

// A class set never overwrites what it did not make unless told, and the files it reads are
// regular files of sane size: each refusal with its exit code, its reason, and nothing changed.
void TestCommandLine::variantsRefuse_data()
{
    QTest::addColumn<QStringList>("arguments"); // OUT: the folder of an earlier set
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");
    QTest::newRow("a folder with an earlier set")
            << QStringList({"--variants", "2", "--from", "TEMPLATE", "-o", "OUT"}) << 2
            << "文件夹 OUT "
               "中已有分组题目的文件，不会覆盖：01-任务书.pdf、01-参考答案.pdf、01.bolt、"
               "02-任务书.pdf、02-参考答案.pdf、02.bolt、03-任务书.pdf、03-参考答案.pdf、03.bolt、"
               "答案汇总.csv。请换一个文件夹，或加 --replace 替换它们。";
    QTest::newRow("its own template inside")
            << QStringList({"--variants", "2", "--from", "OUT/01.bolt", "-o", "OUT"}) << 2
            << "（包括模板 --from 本身）";
    QTest::newRow("a file for a folder")
            << QStringList({"--variants", "2", "--from", "TEMPLATE", "-o", "OUT/01.bolt"}) << 2
            << "-o OUT/01.bolt 不是文件夹。";
    QTest::newRow("ranges from a device")
            << QStringList({"--variants", "2", "--from", "TEMPLATE", "--ranges", "/dev/zero", "-o",
                            "NEW"})
            << 1
            << "不能读取范围文件 "
               "/dev/zero：这不是一个普通文件（而是设备、管道或套接字），不是范围文件。";
    QTest::newRow("ranges from a folder") << QStringList(
            {"--variants", "2", "--from", "TEMPLATE", "--ranges", "OUT", "-o", "NEW"})
                                          << 1 << "这是一个文件夹，不是范围文件。";
    QTest::newRow("ranges from a missing file") << QStringList(
            {"--variants", "2", "--from", "TEMPLATE", "--ranges", "OUT/无.json", "-o", "NEW"})
                                                << 1
                                                << "不能读取范围文件 OUT/无.json：文件不存在。";
    QTest::newRow("ranges too large") << QStringList(
            {"--variants", "2", "--from", "TEMPLATE", "--ranges", "OUT/01-任务书.pdf", "-o", "NEW"})
                                      << 1 << "文件太大（超过 65536 字节），不是范围文件。";
    QTest::newRow("ranges not JSON") << QStringList(
            {"--variants", "2", "--from", "TEMPLATE", "--ranges", "OUT/答案汇总.csv", "-o", "NEW"})
                                     << 1 << "不是 JSON 对象";
    QTest::newRow("a task that is no task")
            << QStringList({"--answer", "BAD", "-o", "NEW.html"}) << 1
            << "中的任务数据有误：螺栓个数 Z 应为 1～32767 的整数（现为 2.5）";
}

void TestCommandLine::variantsRefuse()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    roads::groupAnalysis({"100", "100", "100", "100"}, "25000");
    ui::type(screens::formjin2().Textdj, "8.8");
    const QString task = saveDesign("template.bolt");
    ui::click(screens::formjin2().Command1);
    ui::type(screens::formjin1().Textz, "2.5");
    const QString bad = saveDesign("bad.bolt");
    const QString out = dir.filePath("out");
    if (!QFileInfo::exists(out))
        QCOMPARE(run({"--variants", "3", "--from", task, "--seed", "7", "-o", out}, {}, {}, 120000)
                         .exitCode,
                 0);
    const QMap<QString, QByteArray> before = contents(dir.path());
    for (QString &argument : arguments)
        argument.replace("TEMPLATE", task)
                .replace("OUT", out)
                .replace("NEW", dir.filePath("new"))
                .replace("BAD", bad);
    const Run result = run(arguments);
    QCOMPARE(result.exitCode, exitCode);
    QVERIFY2(QString::fromUtf8(result.err).contains(message.replace("OUT", out)),
             result.err.constData());
    QCOMPARE(contents(dir.path()), before);
}

// With --replace the older set goes whole, what the teacher put beside it stays.
void TestCommandLine::variantsReplace()
{
    roads::groupAnalysis({"100", "100", "100", "100"}, "25000");
    ui::type(screens::formjin2().Textdj, "8.8");
    const QString task = saveDesign("template.bolt");
    const QString out = dir.filePath("replaced");
    QCOMPARE(run({"--variants", "3", "--from", task, "-o", out}, {}, {}, 120000).exitCode, 0);
    QFile mine(QDir(out).filePath("名单.csv"));
    QVERIFY(mine.open(QIODevice::WriteOnly) && mine.write("学号,姓名\r\n") > 0);
    mine.close();
    const Run result
            = run({"--variants", "1", "--from", task, "--replace", "-o", out}, {}, {}, 120000);
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(QDir(out).entryList(QDir::Files | QDir::Hidden, QDir::Name),
             QStringList(
                     {"01-任务书.pdf", "01-参考答案.pdf", "01.bolt", "名单.csv", "答案汇总.csv"}));
    QCOMPARE(QDir(out).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
}

// A class marked: twelve students from twelve variants and their keys, four of them right,
// the others each with what a teacher meets, marked once with the standard rubric and once
// with a rubric file; the folders of hand-ins and tasks are left as they were.
void TestCommandLine::gradeAClass()
{
    const QString tasks = dir.filePath("tasks"), folder = dir.filePath("hand-ins"),
                  scratch = dir.filePath("scratch");
    QVERIFY(QDir().mkpath(folder) && QDir().mkpath(scratch));
    QCOMPARE(run({"--variants", "12", "--from", BOLTDESIGN_SOURCE_DIR "/examples/紧螺栓.bolt",
                  "--seed", "5", "-o", tasks},
                 {}, {}, 300000)
                     .exitCode,
             0);
    const auto number = [](int i) {
        return QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
    };
    QList<design::AnswerKey> keys;
    for (int i = 1; i <= 12; ++i) {
        QFile task(QDir(tasks).filePath(number(i) + ".bolt"));
        QVERIFY(task.open(QIODevice::ReadOnly));
        keys << design::solveTask(
                design::record(std::get<design::State>(design::read(task.readAll()))));
        QVERIFY2(keys.last().problems.isEmpty(), qPrintable(keys.last().problems.join("; ")));
    }
    // Student i hands in the key of task `task`, changed as given, as a design file or a sheet.
    const auto handIn = [&](int student, int task,
                            const std::function<void(design::Record &)> &change,
                            const QString &form) {
        design::Record r = keys[task - 1].record;
        r.titleBlock.student = QStringLiteral("学生") + number(student);
        r.titleBlock.number = "20260" + number(student);
        r.titleBlock.className = QStringLiteral("机械1班");
        change(r);
        const QByteArray bytes = design::write(stateOf(r));
        const QString name = QStringLiteral("学生%1.bolt").arg(number(student));
        QFile file(form == "bolt" ? QDir(folder).filePath(name) : QDir(scratch).filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
        file.close();
        if (form != "bolt")
            QCOMPARE(run({"--sheet", file.fileName(), "-o",
                          QDir(folder).filePath(QStringLiteral("第%1组/学生%2.%3")
                                                        .arg(student % 2 + 1)
                                                        .arg(number(student), form))})
                             .exitCode,
                     0);
    };
    QVERIFY(QDir(folder).mkpath("第1组") && QDir(folder).mkpath("第2组"));
    const auto same = [](design::Record &) {
    };
    handIn(1, 1, same, "bolt");
    handIn(2, 2, same, "bolt");
    handIn(3, 3, same, "pdf");
    handIn(4, 4, same, "html");
    // The preload taken raised afterwards: Fo and d1(计算) on the screens are old.
    handIn(
            5, 5,
            [](design::Record &r) {
                r.group.preloadTaken = numeric::write(numeric::read(r.group.preloadTaken) + 500);
            },
            "pdf");
    handIn(
            6, 6, [](design::Record &r) { r.tight->notchFactor = "4"; }, "bolt");
    // One size below the key's, read right off the tables.
    handIn(
            7, 7,
            [](design::Record &r) {
                const double d = *tables::nominalDiameter(r.tight->size);
                const tables::Thread *smaller = nullptr;
                for (const tables::Thread &t : tables::threads())
                    if (!t.secondSeries && t.d < d)
                        smaller = &t;
                r.tight->size = smaller->size();
                r.tight->minorDiameter = smaller->minorDiameter();
                r.tight->sizeFactor = tables::sizeFactor(smaller->d)->text();
            },
            "bolt");
    handIn(
            8, 8, [](design::Record &r) { r.tight->minorDiameter.clear(); }, "pdf");
    handIn(9, 9, same, "bolt");
    handIn(10, 9, same, "pdf"); // a copy of 学生09's
    handIn(11, 12, same, "bolt"); // the task of 学生12
    QFile damaged(QDir(folder).filePath(QStringLiteral("学生12.pdf")));
    QVERIFY(damaged.open(QIODevice::WriteOnly) && damaged.write("%PDF-1.4\n%damaged") > 0);
    damaged.close();
    QFile roster(dir.filePath("名单.csv"));
    QVERIFY(roster.open(QIODevice::WriteOnly));
    roster.write("\xEF\xBB\xBF学号,姓名,题号\r\n");
    for (int i = 1; i <= 12; ++i)
        roster.write(QStringLiteral("20260%1,学生%1,%1\r\n").arg(number(i)).toUtf8());
    roster.close();
    QFile rubric(dir.filePath("评分.json"));
    QVERIFY(rubric.open(QIODevice::WriteOnly)
            && rubric.write("{\"满分\": 50, \"未重算\": 10}") > 0);
    rubric.close();

    const QMap<QString, QByteArray> before = contents(folder), tasksBefore = contents(tasks);
    // The result inside the folder of hand-ins is not taken for a hand-in.
    const QString result = QDir(folder).filePath("成绩.csv");
    QElapsedTimer clock;
    clock.start();
    const Run marked = run(
            {"--grade", folder, "--tasks", tasks, "--roster", roster.fileName(), "-o", result});
    QCOMPARE(marked.exitCode, 0);
    qInfo("12 hand-ins marked in %lld ms", qlonglong(clock.elapsed()));
    QFile csv(result);
    QVERIFY(csv.open(QIODevice::ReadOnly));
    const QByteArray bytes = csv.readAll();
    QVERIFY(bytes.startsWith("\xEF\xBB\xBF学号,姓名,班级,文件,题号,完成,不满足,与表不符,未重算,"
                             "所选螺栓,答案,分数,问题\r\n"));
    QMap<QString, QStringList> rows; // by the file's name
    for (const QString &line :
         QString::fromUtf8(bytes.mid(3)).split("\r\n", Qt::SkipEmptyParts).mid(1)) {
        // The problems, last, may hold commas inside quotes; the columns before them do not.
        const QStringList cells = line.section(u',', 0, 11).split(u',');
        rows.insert(cells[3].section(u'/', -1), cells + QStringList(line.section(u',', 12)));
    }
    QCOMPARE(rows.size(), 12);
    const auto row = [&](const char *file) {
        return rows.value(QString::fromUtf8(file));
    };
    for (const char *file : {"学生01.bolt", "学生02.bolt", "学生03.pdf", "学生04.html"}) {
        QCOMPARE(row(file).at(11), "100");
        QCOMPARE(row(file).at(12), "");
        QCOMPARE(row(file).at(0), "20260" + QString::fromUtf8(file).mid(2, 2));
    }
    QCOMPARE(row("学生03.pdf").at(4), "03");
    QCOMPARE(row("学生03.pdf").at(2), "机械1班");
    // Stale: Fo and d1(计算) no longer follow the raised preload.
    QCOMPARE(row("学生05.pdf").at(8), "2");
    QCOMPARE(row("学生05.pdf").at(11), "94");
    QVERIFY2(row("学生05.pdf").at(12).contains("螺栓的总拉力 Fo：屏幕上为"),
             qPrintable(row("学生05.pdf").join("|")));
    QCOMPARE(row("学生06.bolt").at(7), "1");
    QCOMPARE(row("学生06.bolt").at(11), "95");
    QVERIFY2(row("学生06.bolt").at(12).contains("Kσ = 4"),
             qPrintable(row("学生06.bolt").join("|")));
    QVERIFY(row("学生07.bolt").at(12).contains("小于参考答案"));
    QVERIFY(row("学生07.bolt").at(6).toInt() >= 1);
    QCOMPARE(row("学生07.bolt").at(11).toInt(), 100 - 10 * row("学生07.bolt").at(6).toInt() - 10);
    QCOMPARE(row("学生08.pdf").at(5), "14/18"); // d1 not read: its reading is no check
    QCOMPARE(row("学生08.pdf").at(11), "80");
    QVERIFY(row("学生09.bolt").at(12).contains("雷同组 A"));
    QVERIFY(row("学生10.pdf").at(12).contains("雷同组 A"));
    QVERIFY2(row("学生10.pdf")
                     .at(12)
                     .contains("名单上的题号为 10，作业做的是题 09（题 09 是 学生09 的题目）"),
             qPrintable(row("学生10.pdf").join("|")));
    QVERIFY(row("学生11.bolt")
                    .at(12)
                    .contains("名单上的题号为 11，作业做的是题 12（题 12 是 学生12 的题目）"));
    QVERIFY2(row("学生12.pdf").at(12).contains("这份计算书中没有设计"),
             qPrintable(row("学生12.pdf").join("|")));
    QCOMPARE(row("学生12.pdf").at(11), "");

    // With a rubric of the teacher's own: 50 points, 10 for each stale result.
    const auto grade = [&](const QString &output) {
        return run({"--grade", folder, "--tasks", tasks, "--roster", roster.fileName(), "--rubric",
                    rubric.fileName(), "-o", output})
                .exitCode;
    };
    const QString html = dir.filePath("成绩.html");
    QCOMPARE(grade(html), 0);
    QFile page(html);
    QVERIFY(page.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(page.readAll());
    QVERIFY(text.contains("评分标准：满分 50 分；校核不满足 每项扣 10 分"));
    QVERIFY(text.contains("未重算 每项扣 10 分"));
    QVERIFY(text.contains("<td>学生05.pdf</td>") || text.contains("第2组/学生05.pdf"));
    QVERIFY2(text.contains("<td class=\"score\">30</td>"), "学生05: 50 − 2 × 10");
    // The earlier result in the folder is the teacher's, no hand-in.
    QVERIFY(!text.contains("成绩.csv"));
    // The same inputs give the same bytes.
    const QString again = dir.filePath("again.html");
    QCOMPARE(grade(again), 0);
    QFile second(again);
    QVERIFY(second.open(QIODevice::ReadOnly));
    QCOMPARE(second.readAll(), text.toUtf8());
    // The README's picture of a result page is made of this one (tools/grading_picture.sh).
    if (const QString keep = qEnvironmentVariable("BOLTDESIGN_GRADING_PAGE"); !keep.isEmpty()) {
        QFile::remove(keep);
        QVERIFY(QFile::copy(html, keep));
    }

    QMap<QString, QByteArray> after = contents(folder);
    after.remove(QStringLiteral("成绩.csv"));
    QCOMPARE(after, before);
    QCOMPARE(contents(tasks), tasksBefore);
}

// What a design file holds reaches the terminal as text: an escape sequence in a field (which
// would set the terminal's title and clear its screen) or in a key of the file is shown, not
// obeyed.
void TestCommandLine::escapeCodesShowAsText()
{
    QFile sample(BOLTDESIGN_SOURCE_DIR "/examples/紧螺栓.bolt");
    QVERIFY(sample.open(QIODevice::ReadOnly));
    QJsonObject root = QJsonDocument::fromJson(sample.readAll()).object();
    QJsonObject screensObject = root["screens"].toObject();
    QJsonObject jin1 = screensObject["Formjin1"].toObject();
    QJsonObject controls = jin1["controls"].toObject();
    QJsonObject fo = controls["Textfo"].toObject();
    fo["text"] = QString::fromUtf8("\x1b]0;TITLE\x07\x1b[2J");
    controls["Textfo"] = fo;
    jin1["controls"] = controls;
    screensObject["Formjin1"] = jin1;
    root["screens"] = screensObject;
    const auto save = [&](const QString &name, const QJsonObject &o) {
        QFile file(dir.filePath(name));
        if (file.open(QIODevice::WriteOnly))
            file.write(QJsonDocument(o).toJson());
        return file.fileName();
    };
    const Run stale = run({"--sheet", save("stale.bolt", root), "-o", dir.filePath("s.html")});
    QCOMPARE(stale.exitCode, 0);
    QVERIFY(!stale.err.contains('\x1b') && !stale.err.contains('\x07'));
    QVERIFY2(QString::fromUtf8(stale.err).contains("显示 ␛]0;TITLE␇␛[2J"), stale.err.constData());

    root["\x1b[2J"] = 1;
    const Run unknown = run({"--sheet", save("unknown.bolt", root), "-o", dir.filePath("u.html")});
    QCOMPARE(unknown.exitCode, 1);
    QVERIFY(!unknown.err.contains('\x1b'));
    QVERIFY2(QString::fromUtf8(unknown.err).contains("␛[2J"), unknown.err.constData());
}

#ifdef Q_OS_UNIX
void TestCommandLine::fileSizeLimit_data()
{
    QTest::addColumn<bool>("closedFolder"); // no new file beside it: rewritten in place
    QTest::addColumn<QString>("words");
    QTest::newRow("beside the old file") << false << "原来的文件没有改动。";
    QTest::newRow("in place") << true << "原来的文件已恢复原样。";
}

// A limit on the size of files (ulimit -f) meets the sheet half-way: the program is not killed
// by the limit's signal, says why, and the old file is as it was. Run as an ordinary user, who
// cannot write in the closed folder; the program is given no help with the signal.
void TestCommandLine::fileSizeLimit()
{
    QFETCH(bool, closedFolder);
    QFETCH(QString, words);
    // Everything readable by the ordinary user: a folder of its own under /tmp.
    const QString box = QDir::tempPath() + QStringLiteral("/boltdesign-limit-%1").arg(getpid());
    QDir(box).removeRecursively();
    QVERIFY(QDir().mkpath(box));
    const QString design = box + "/t.bolt", sheet = box + "/x.pdf";
    QVERIFY(QFile::copy(BOLTDESIGN_SOURCE_DIR "/examples/紧螺栓.bolt", design));
    QFile old(sheet);
    QVERIFY(old.open(QIODevice::WriteOnly) && old.write(QByteArray(71609, 'o')) == 71609);
    old.close();
    const auto all = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther | QFile::WriteOther;
    QVERIFY(QFile::setPermissions(sheet, all) && QFile::setPermissions(design, all));
    QVERIFY(QFile::setPermissions(
            box,
            QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther
                    | QFile::ExeOther | (closedFolder ? QFile::Permissions() : QFile::WriteOther)));
    QStringList command;
    if (geteuid() == 0)
        command << "setpriv"
                << "--reuid=65534"
                << "--regid=65534"
                << "--clear-groups";
    command << "bash"
            << "-c"
            << QStringLiteral("ulimit -f 100; exec '%1' --sheet '%2' -o '%3'")
                       .arg(BOLTDESIGN_BINARY, design, sheet);
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", box);
    process.setProcessEnvironment(env);
    process.start(command.takeFirst(), command);
    QVERIFY(process.waitForFinished(60000));
    const QString err = QString::fromUtf8(process.readAllStandardError());
    QVERIFY2(process.exitStatus() == QProcess::NormalExit, "killed by a signal");
    QCOMPARE(process.exitCode(), 1);
    QVERIFY2(err.contains("文件超过了这个磁盘或系统允许的大小。" + words), qPrintable(err));
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray(71609, 'o'));
    QVERIFY(QDir(box).entryList(QDir::Files).size() == 2); // no temporary file left
    QDir(box).removeRecursively();
}

// A disk that fills up while the set is written: nothing of the set is left, and the user is
// told so.
void TestCommandLine::variantsOnAFullDisk()
{
    roads::groupAnalysis({"100", "100", "100", "100"}, "25000");
    ui::type(screens::formjin2().Textdj, "8.8");
    const QString task = saveDesign("template.bolt");
    const QString small = dir.filePath("small");
    QVERIFY(QDir().mkpath(small));
    if (QProcess::execute("mount", {"-t", "tmpfs", "-o", "size=160k", "tmpfs", small}) != 0)
        QSKIP("mounting a small file system needs root");
    const Run result = run({"--variants", "3", "--from", task, "-o", small}, {}, {}, 120000);
    const QStringList left
            = QDir(small).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    QProcess::execute("umount", {small});
    QCOMPARE(result.exitCode, 1);
    QVERIFY2(QString::fromUtf8(result.err).contains("磁盘已满")
                     && QString::fromUtf8(result.err).contains("没有写出任何题目"),
             result.err.constData());
    QCOMPARE(left, QStringList());
}
#endif

// Every command the README shows, run as printed on the sample designs, with `boltdesign` the
// program built: a newcomer's first commands work.
void TestCommandLine::readmeCommands()
{
    QFile readme(BOLTDESIGN_SOURCE_DIR "/README.md");
    QVERIFY(readme.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(readme.readAll());
    // The program's commands, in the code blocks and in the text. The gate's own commands
    // (scripts/test.sh, package.sh, windows.sh, the long fuzzing runs) are what scripts/test.sh
    // runs; they are not run from inside it.
    QStringList commands;
    static const QRegularExpression block(
            R"(^ {4,}((?:scripts/run\.sh|for f in)\b.*?)(?:\s+# .*)?$)",
            QRegularExpression::MultilineOption);
    static const QRegularExpression span(R"(`(scripts/run\.sh [^`]*)`)");
    for (const QRegularExpressionMatch &m : block.globalMatch(text))
        commands << m.captured(1).trimmed();
    for (const QRegularExpressionMatch &m : span.globalMatch(text))
        commands << m.captured(1);
    QVERIFY(commands.size() >= 10);

    // A clone as a newcomer has it: the repository's files, committed, with scripts/run.sh
    // standing for the program it would build (the gate runs the real one's build).
    const QDir work(dir.filePath("readme"));
    QVERIFY(QDir().mkpath(work.path()));
    QProcess files;
    files.setWorkingDirectory(BOLTDESIGN_SOURCE_DIR);
    files.start("git", {"ls-files", "-z"});
    QVERIFY(files.waitForFinished(30000));
    for (const QByteArray &name : files.readAllStandardOutput().split('\0')) {
        if (name.isEmpty()
            || !QFileInfo::exists(BOLTDESIGN_SOURCE_DIR "/" + QString::fromUtf8(name)))
            continue;
        const QString target = work.filePath(QString::fromUtf8(name));
        QVERIFY(QDir().mkpath(QFileInfo(target).path()));
        QVERIFY(QFile::copy(BOLTDESIGN_SOURCE_DIR "/" + QString::fromUtf8(name), target));
    }
    QFile stub(work.filePath("scripts/run.sh"));
    QVERIFY(stub.remove() && stub.open(QIODevice::WriteOnly));
    // As the real one, it leaves the folder build/ (its build) behind.
    stub.write("#!/bin/sh\nmkdir -p \"$(dirname \"$0\")/../build\"\nexec '" BOLTDESIGN_BINARY
               "' \"$@\"\n");
    stub.close();
    stub.setPermissions(stub.permissions() | QFileDevice::ExeOwner);
    const auto git = [&](const QStringList &arguments) {
        QProcess process;
        process.setWorkingDirectory(work.path());
        process.start("git",
                      QStringList({"-c", "user.name=t", "-c", "user.email=t@example.org"})
                              + arguments);
        process.waitForFinished(60000);
        return process.readAllStandardOutput();
    };
    git({"init", "-q"});
    git({"add", "-A"});
    git({"commit", "-q", "-m", "clone"});
    QCOMPARE(git({"status", "--porcelain"}), QByteArray());

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    for (const QString &command : commands) {
        // The one that opens a window runs until it is stopped.
        const bool window = !command.contains(" --") && !command.startsWith("for ");
        QProcess shell;
        shell.setProcessEnvironment(env);
        shell.setWorkingDirectory(work.path());
        shell.start("bash", {"-c", window ? "timeout 3 " + command : command});
        QVERIFY2(shell.waitForFinished(300000), qPrintable(command));
        const int code = shell.exitCode();
        QVERIFY2(window ? (code == 124 || code == 0) : code == 0,
                 qPrintable(command + ": " + QString::number(code) + " "
                            + QString::fromUtf8(shell.readAllStandardError())));
    }
    for (const char *written :
         {"build/cs.txt", "build/计算书.pdf", "build/答案.html", "build/分组题目/答案汇总.csv",
          "build/紧螺栓.pdf", "build/松螺栓.pdf"})
        QVERIFY2(QFileInfo(work.filePath(QString::fromUtf8(written))).size() > 0, written);
    // Nothing written outside build/: the clone is as it was.
    QCOMPARE(git({"status", "--porcelain"}), QByteArray());
}

// Saved on the start screen with the tight-bolt screen loaded: the report is that screen's.
void TestCommandLine::reportFromTheStartScreen()
{
    roads::groupAnalysis({"100", "100", "100", "100"}, "25000");
    ui::type(screens::formjin2().Textdj, "8.8");
    ui::click(screens::formjin2().Command1);
    const QString design = saveDesign("start.bolt");
    const QString out = dir.filePath("tight.txt");
    const Run result = run({"--report", design, "-o", out});
    QCOMPARE(result.exitCode, 0);
    QFile written(out);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(written.readAll(),
             report::encodeGbk(
                     design::reportLines(design::record(design::take()), design::BoltDesign::Tight))
                     .bytes);
}

// Labels of a design file that would be markup (an endless image, deeply nested tables) are
// text: the report is written at once.
void TestCommandLine::markupInADesignIsText()
{
    QByteArray unused;
    saveLooseDesign(&unused);
    QJsonObject root = QJsonDocument::fromJson(design::write(design::take())).object();
    QJsonObject screens = root["screens"].toObject();
    // The rough way's hint is a label the program writes, so a design file keeps its text.
    QJsonObject jin1 = screens["Formjin1"].toObject();
    QJsonObject controls = jin1["controls"].toObject();
    QString nested;
    for (int i = 0; i < 20; ++i)
        nested = "<table><tr><td>" + nested + "</td></tr></table>";
    controls["Label42"] = QJsonObject {{"text", "<img src=\"/dev/zero\">" + nested}};
    jin1["controls"] = controls;
    screens["Formjin1"] = jin1;
    root["screens"] = screens;
    const QString path = dir.filePath("markup.bolt");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QJsonDocument(root).toJson());
    file.close();
    QElapsedTimer clock;
    clock.start();
    const Run result = run({"--report", path, "-o", dir.filePath("markup.txt")});
    QCOMPARE(result.exitCode, 0);
    QVERIFY(clock.elapsed() < 10000);
}

// Where the output goes is checked before anything is written: not over the design itself,
// not into a pipe or a device; "-" is standard output. A platform that needs a display is not
// asked for.
void TestCommandLine::outputsCheckedFirst()
{
    QByteArray report;
    const QString design = saveLooseDesign(&report);
    QFile file(design);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray saved = file.readAll();
    file.close();
    QVERIFY(QFile::link(design, dir.filePath("link.bolt")));
    QCOMPARE(QProcess::execute("ln", {design, dir.filePath("hard.bolt")}), 0);
    for (const QString &same : {design, dir.filePath("link.bolt"), dir.filePath("hard.bolt"),
                                dir.path() + "/./loose.bolt"}) {
        const Run result = run({"--report", design, "-o", same});
        QCOMPARE(result.exitCode, 2);
        QVERIFY2(QString::fromUtf8(result.err).contains("就是设计文件本身"),
                 result.err.constData());
    }
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), saved);
    file.close();

    const QString fifo = dir.filePath("fifo");
    QCOMPARE(QProcess::execute("mkfifo", {fifo}), 0);
    const Run toFifo = run({"--report", design, "-o", fifo});
    QCOMPARE(toFifo.exitCode, 1);
    QVERIFY(QString::fromUtf8(toFifo.err).contains("不是一个普通文件"));
    QVERIFY(!QFileInfo(fifo).isFile());

    const Run toStdout = run({"--report", design, "-o", "-"}, {}, "xcb");
    QCOMPARE(toStdout.exitCode, 0);
    QCOMPARE(toStdout.out, report);
    QVERIFY2(toStdout.err.isEmpty(), toStdout.err.constData());
}

void TestCommandLine::badOrUnsuitableFiles_data()
{
    QTest::addColumn<QByteArray>("content"); // empty: no file at all
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing") << QByteArray() << "文件不存在";
    QTest::newRow("not a design") << QByteArray("K = 1.2\n") << "不是完整的螺栓设计文件";
    // Saved on the start screen: no design screen, no report.
    QTest::newRow("no design screen") << QByteArray("start") << "中没有螺栓设计界面";
    // Names that lead to no design file, each with its own reason.
    QTest::newRow("a pipe") << QByteArray("fifo") << "不是一个普通文件";
    QTest::newRow("a link to a device") << QByteArray("zero") << "不是一个普通文件";
    QTest::newRow("a link loop") << QByteArray("loop") << "形成了循环";
    QTest::newRow("a name too long") << QByteArray("long") << "文件名太长";
}

void TestCommandLine::badOrUnsuitableFiles()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, reason);
    QString design = dir.filePath("bad.bolt");
    QFile::remove(design);
    if (content == "fifo") {
        QCOMPARE(QProcess::execute("mkfifo", {design}), 0);
        content.clear();
    } else if (content == "zero") {
        QVERIFY(QFile::link("/dev/zero", design));
        content.clear();
    } else if (content == "loop") {
        QVERIFY(QFile::link(design, design));
        content.clear();
    } else if (content == "long") {
        design = dir.filePath(QString(300, u'a') + ".bolt");
        content.clear();
    }
    if (content == "start") {
        screens::show(screens::formjin1());
        ui::type(screens::formjin1().Textk, "1.2");
        content = design::write(design::take());
    }
    if (!content.isEmpty()) {
        QFile file(design);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    const QString out = dir.filePath("never.txt");
    const Run result = run({"--report", design, "-o", out});
    QCOMPARE(result.exitCode, 1);
    QCOMPARE(result.err.count('\n'), 1);
    QVERIFY2(QString::fromUtf8(result.err).contains(reason), result.err.constData());
    QVERIFY(!QFile::exists(out));
}

QTEST_MAIN(TestCommandLine)
#include "tst_command_line.moc"
