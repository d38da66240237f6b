// SPDX-FileCopyrightText: 2026 The boltdesign developers
// SPDX-License-Identifier: MIT

#include "app/screens.h"
#include "group/formjin1.h"
#include "loose/formsong.h"
#include "shear/formjian.h"
#include "support/core_support.h"
#include "support/screen_fixture.h"
#include "tight/formjin2.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// Each test slot drives the real screens through ScreenFixture, answers the save dialog from a
// queue, and then checks the report file's bytes, its lines or the dialogs that were asked.
class TestReportFiles : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs init before each test slot and cleanup after it, so every test starts with a
    // new fixture and an empty temporary folder.
    void init();
    void cleanup();

    void looseReportExample();
    void savingTwiceKeepsTheSecond();
    void cancelWritesNothing();
    void unwritableFileIsExplained();
    void unencodableTextWritesNothing();
    void tightReport();
    void reamedReport();

private:
    Formsong &looseExample();
    QString path(const QString &name) const { return dir->filePath(name); }
    static QByteArray read(const QString &file);
    static QStringList readLines(const QString &file);
    // Holds the scripted dialogs: the answers queued for them and the record of each dialog asked.
    std::unique_ptr<ScreenFixture> fixture;
    std::unique_ptr<QTemporaryDir> dir;
};

void TestReportFiles::init()
{
    fixture = std::make_unique<ScreenFixture>();
    dir = std::make_unique<QTemporaryDir>();
}

void TestReportFiles::cleanup()
{
    // A modal dialog that no queued answer expected fails the test, and its text is shown as the
    // reason.
    QVERIFY2(fixture->unexpectedModal.isEmpty(), qPrintable(fixture->unexpectedModal));
    fixture.reset();
    // Resetting the QTemporaryDir deletes the folder and every report written into it.
    dir.reset();
    // Runs the deleteLater requests still pending now, so widgets from this test are not left over
    // for the next one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QByteArray TestReportFiles::read(const QString &file)
{
    QFile f(file);
    // An unreadable or absent file yields a visible marker instead of empty bytes, so a comparison
    // failure shows that nothing was written.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
}

QStringList TestReportFiles::readLines(const QString &file)
{
    return gbkLines(read(file));
}

// F 10000, Z 4, size M6, grade C, class 4.6, d1 4.917 on the loose-bolt screen.
Formsong &TestReportFiles::looseExample()
{
    ui::click(screens::formjin1().Optsong);
    Formsong &song = screens::formsong();
    ui::type(song.Textf, "10000");
    ui::type(song.Textz, "4");
    // The combo entries are chosen by index, so reordering a list changes the size or grade this
    // example uses.
    ui::choose(song.Cmb3, 5);
    ui::choose(song.Cmb2, 2);
    ui::type(song.Textdj, "4.6");
    ui::type(song.Textxj1, "4.917");
    return song;
}

void TestReportFiles::looseReportExample()
{
    screens::show(screens::formjin1());
    screens::formjin1().Optjin->setChecked(true);
    Formsong &song = looseExample();
    // One queued path answers one save dialog; with none queued, the dialog counts as cancelled.
    fixture->dialogs.fileAnswers.enqueue(path("cs.txt"));
    ui::click(song.Command7);

    // Only the save dialog is asked; no message follows a successful write.
    QCOMPARE(fixture->dialogs.asked.size(), 1);
    const auto &asked = fixture->dialogs.asked.first();
    QCOMPARE(asked.kind, ScriptedDialogs::Asked::SaveFile);
    QCOMPARE(asked.text, "cs.txt");
    QCOMPARE(asked.defaultSuffix, "txt");
    QCOMPARE(asked.types.size(), 2);
    QCOMPARE(asked.types.at(0).description, "text(*.txt)");
    QCOMPARE(asked.types.at(0).pattern, "*.txt");
    QCOMPARE(asked.types.at(1).description, "allfils(*.*)");
    QCOMPARE(asked.types.at(1).pattern, "*.*");

    // The whole file is compared byte for byte, written as hex so that a mismatch prints readably;
    // this also pins the encoding and line endings.
    QCOMPARE(read(path("cs.txt")).toHex(),
             QByteArray("b9a4d7f7c0adc1a6ceaa31303030304e0d0ac2ddcba8b8f6cafdceaa340d0ac2ddcba8c0e0"
                        "d0cdceaacbc9c2ddcba80d0ac2ddcba8d0cdbac5ceaa4d360d0ab2fac6b7b5c8bcb6ceaa43"
                        "0d0ac2ddcba8d0d4c4dcb5c8bcb6ceaa342e360d0ac2ddcba8d0a1beb66431ceaa342e3931"
                        "376d6d0d0a"));
}

void TestReportFiles::savingTwiceKeepsTheSecond()
{
    screens::show(screens::formjin1());
    Formsong &song = looseExample();
    fixture->dialogs.fileAnswers.enqueue(path("report.txt"));
    ui::click(song.Command7);
    // With F cleared, the second save writes an empty force value. The file then holds 7 lines
    // starting "工作拉力为N", which shows it was replaced rather than appended to.
    song.Textf->clear();
    fixture->dialogs.fileAnswers.enqueue(path("report.txt"));
    ui::click(song.Command7);
    QCOMPARE(fixture->dialogs.asked.at(1).text, "cs.txt"); // proposed again
    const QStringList lines = readLines(path("report.txt"));
    QCOMPARE(lines.size(), 7);
    QCOMPARE(lines.first(), "工作拉力为N");
}

void TestReportFiles::cancelWritesNothing()
{
    screens::show(screens::formjin1());
    Formsong &song = looseExample();
    ui::click(song.Command7); // no answer queued: Cancel
    QCOMPARE(fixture->dialogs.asked.size(), 1);
    // Nothing is created in the folder when the dialog is cancelled.
    QVERIFY(QDir(dir->path()).isEmpty());
    QCOMPARE(song.Textf->text(), "10000");
}

void TestReportFiles::unwritableFileIsExplained()
{
    screens::show(screens::formjin1());
    Formsong &song = looseExample();
    const QString missing = path("no such folder/cs.txt");
    fixture->dialogs.fileAnswers.enqueue(missing);
    ui::click(song.Command7);
    // The first dialog asked is the save dialog and the second is the error message.
    QCOMPARE(fixture->dialogs.asked.size(), 2);
    const auto &message = fixture->dialogs.asked.at(1);
    QCOMPARE(message.kind, ScriptedDialogs::Asked::Message);
    QCOMPARE(message.text,
             "文件不能保存：" + QDir::toNativeSeparators(missing)
                     + "\n文件夹不存在，请选择一个已有的文件夹。");
    QCOMPARE(message.icon, DialogService::Icon::Stop);
    QVERIFY(!QFile::exists(missing));

    // A folder in the place of the file.
    QVERIFY(QDir(dir->path()).mkdir("taken.txt"));
    fixture->dialogs.fileAnswers.enqueue(path("taken.txt"));
    ui::click(song.Command7);
    QCOMPARE(fixture->dialogs.asked.last().text,
             "文件不能保存：" + QDir::toNativeSeparators(path("taken.txt"))
                     + "\n这个名字是一个文件夹，请换一个文件名。");
    // A failed save leaves the screen's inputs as they were.
    QCOMPARE(song.Textf->text(), "10000");
    QCOMPARE(song.Textxj1->text(), "4.917");
}

void TestReportFiles::unencodableTextWritesNothing()
{
    screens::show(screens::formjin1());
    Formsong &song = looseExample();
    QFile existing(path("cs.txt"));
    QVERIFY(existing.open(QIODevice::WriteOnly));
    existing.write("earlier report\r\n");
    existing.close();

    song.Textdj->setText("4.6😀"); // pasted
    fixture->dialogs.fileAnswers.enqueue(path("cs.txt"));
    ui::click(song.Command7);
    // The earlier file keeps its bytes: text that cannot be encoded stops the save before the file
    // is touched.
    QCOMPARE(read(path("cs.txt")), QByteArray("earlier report\r\n"));
    const auto &message = fixture->dialogs.asked.last();
    QCOMPARE(message.kind, ScriptedDialogs::Asked::Message);
    QVERIFY2(message.text.contains("第6行") && message.text.contains("螺栓性能等级为4.6😀"),
             qPrintable(message.text));

    // A long paste is quoted by its first 40 characters, so the message fits the screen.
    song.Textdj->setText("😀" + QString(40000, u'8'));
    fixture->dialogs.fileAnswers.enqueue(path("cs.txt"));
    ui::click(song.Command7);
    // The quote is the line's label, then the emoji and 31 eights, then an ellipsis. Counting the
    // emoji as two UTF-16 units, 7 + 2 + 31 gives the 40 quoted characters.
    QCOMPARE(fixture->dialogs.asked.last().text,
             "第6行含有GBK编码无法保存的字符，文件没有保存：\n螺栓性能等级为😀" + QString(31, u'8')
                     + "…");
    QCOMPARE(read(path("cs.txt")), QByteArray("earlier report\r\n"));
}

void TestReportFiles::tightReport()
{
    Formjin1 &jin1 = screens::formjin1();
    screens::show(jin1);
    // The start screen's fields are set directly and Command5 is enabled by hand, so the
    // tight-bolt screen opens on these values without the start screen computing them.
    jin1.Textm->setText("1");
    jin1.Textz->setText("4");
    jin1.Textf->setText("5000");
    jin1.Textfv->setText("4000");
    jin1.Textfh->setText("8000");
    jin1.Textfpp->setText("14328.0547971779");
    jin1.Textfpp1->setText("5000"); // the exact F″ is still the one reported
    jin1.Textfp1->setText("25500");
    jin1.Textgzf->setText("3882.35294117647");
    jin1.Textfo->setText("26470.5882352941");
    jin1.Chkgan->setChecked(true);
    jin1.Optsong->setChecked(false);
    jin1.Command5->setEnabled(true);
    ui::click(jin1.Command5);
    Formjin2 &jin2 = screens::formjin2();
    ui::choose(jin2.Cmb2, 1);
    ui::choose(jin2.Cmb3, 10);
    ui::type(jin2.Textdj, "8.8");
    fixture->dialogs.fileAnswers.enqueue(path("tight.txt"));
    ui::click(jin2.Command2);
    // The whole file must equal the shared tight-bolt example lines for the steel material.
    QCOMPARE(readLines(path("tight.txt")), tightExampleLines("钢"));
}

void TestReportFiles::reamedReport()
{
    screens::show(screens::formjin1());
    // Optjiao opens the reamed-hole screen, which formjian returns.
    ui::click(screens::formjin1().Optjiao);
    Formjian &jian = screens::formjian();
    ui::type(jian.Textf, "10000");
    ui::type(jian.Textz, "4");
    ui::type(jian.Textm, "2");
    ui::click(jian.Chkzhu);
    ui::choose(jian.Cmb3, 4);
    // The trailing dot is kept, and the expected line "7500.N" shows that the report copies the
    // field's text as typed.
    ui::type(jian.Textfs, "7500.");
    fixture->dialogs.fileAnswers.enqueue(path("reamed.txt"));
    ui::click(jian.Command7);
    // The grade lines end empty because this road never fills them in.
    const QStringList expected = {"结合面数m2",           "螺栓个数为4",
                                  "螺栓类型为铰制孔螺栓", "螺栓型号为(M14)",
                                  "产品等级为",           "螺栓性能等级为",
                                  "外载荷为10000N",       "螺栓的工作载荷Fs为7500.N",
                                  "螺栓直径ds为15mm",     "联接件材料为铸铁"};
    QCOMPARE(readLines(path("reamed.txt")), expected);
}

// The generated moc file must be included because the Q_OBJECT class is declared in this source
// file.
QTEST_MAIN(TestReportFiles)
#include "tst_report_files.moc"
