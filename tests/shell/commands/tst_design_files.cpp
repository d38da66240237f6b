// SPDX-FileCopyrightText: 2026 The boltdesign developers
// SPDX-License-Identifier: MIT

#include "app/screens.h"
#include "commands/design_commands.h"
#include "commands/snapshot.h"
#include "design/design_file.h"
#include "design/design_keys.h"
#include "group/formjin1.h"
#include "kit/screen.h"
#include "loose/formsong.h"
#include "output/sheet_output.h"
#include "shear/formjian.h"
#include "support/roads.h"
#include "support/screen_fixture.h"
#include "text/distance_series.h"
#include "tight/formjin2.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

// Design files on the screens: a design saved at any point of a road and opened again gives
// the same controls, and every later action gives the texts of the session that saved it.
class TestDesignFiles : public ScreenTestCase
{
    Q_OBJECT

private slots:
    void roundTrip_data();
    void roundTrip();
    void badFilesChangeNothing_data();
    void badFilesChangeNothing();
    void hostileTextsShownAsTheyAre_data();
    void hostileTextsShownAsTheyAre();
    void saveWithCtrlS();
    void largestDesignReadsBack();
    void titleBlockKeptAndRemembered();
    void oldFilesKeepTheDesignNotTheForm();
    void backgroundMenu();
    void unsavedChangesAskFirst();

private:
    static void groupRoad(int untilDistance);
    static void tightScreen();
    static QWidget *shown();
    static QByteArray state() { return design::write(design::take()); }
    static QString firstDifference(const QByteArray &a, const QByteArray &b);
    void openWithCtrlO(const QString &path);
    QTemporaryDir dir;
};

using Step = std::function<void()>;
Q_DECLARE_METATYPE(Step)

QWidget *TestDesignFiles::shown()
{
    QWidget *screen = ui::visibleScreen();
    if (screen) [[maybe_unused]]
        const bool active = QTest::qWaitForWindowActive(screen);
    return screen;
}

// The analysis of the typical road, the ri series stopping after `untilDistance` bolts (4
// for the whole road to Fo).
void TestDesignFiles::groupRoad(int untilDistance)
{
    // Distances whose single-precision sum differs from the exact one.
    const QStringList ri = {"100.1", "100.3", "100.3", "99.9"};
    if (untilDistance == 4) {
        roads::groupAnalysis(ri, "25500");
        return;
    }
    Formjin1 &jin1 = screens::formjin1();
    ui::type(jin1.Textk, "1.2");
    ui::type(jin1.Textm, "1");
    ui::type(jin1.Textmc, "0.15");
    ui::type(jin1.Textz, "4");
    ui::confirm(jin1.Textri, jin1.Command6, ri.mid(0, untilDistance));
}

void TestDesignFiles::tightScreen()
{
    Formjin2 &jin2 = screens::formjin2();
    shown();
    ui::choose(jin2.Cmb2, 1);
    ui::type(jin2.Textdj, "8.8");
    ui::type(jin2.Textqf, "640");
    ui::type(jin2.Textqd, "800"); // the focus stays: leaving σb comes later
}

void TestDesignFiles::roundTrip_data()
{
    QTest::addColumn<Step>("before");
    QTest::addColumn<Step>("after");
    QTest::newRow("in the middle of the ri series") << Step([] { groupRoad(2); }) << Step([] {
        Formjin1 &jin1 = screens::formjin1();
        ui::confirm(jin1.Textri, jin1.Command6, {"100.3", "99.9"});
        ui::type(jin1.Textf, "5000");
        ui::type(jin1.Textfv, "4000");
        ui::type(jin1.Textlt, "200");
        ui::type(jin1.Textamin, "30");
        ui::click(jin1.Command1);
    });
    QTest::newRow("on the tight-bolt screen, σb not yet left") << Step([] {
        groupRoad(4);
        tightScreen();
    }) << Step([] {
        Formjin2 &jin2 = screens::formjin2();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); // leaves σb
        ui::type(jin2.Texts, "3");
        ui::choose(jin2.Cmb3, 15);
        ui::type(jin2.Textxj1, "23.752");
        ui::click(jin2.Optju);
        ui::type(jin2.Textjul, "400");
        ui::type(jin2.Textjub, "200");
        ui::type(jin2.Textyyjy, "380");
        ui::click(jin2.Command3);
        ui::click(jin2.Command4);
    });
    QTest::newRow("after the way back, the tight-bolt screen kept") << Step([] {
        groupRoad(4);
        tightScreen();
        Formjin2 &jin2 = screens::formjin2();
        ui::type(jin2.Texts, "3");
        ui::click(jin2.Optju);
        ui::type(jin2.Textjul, "40");
        ui::type(jin2.Textjub, "500");
        ui::click(jin2.Command4); // opens: back with a larger F″
    }) << Step([] {
        Formjin1 &jin1 = screens::formjin1();
        ui::type(jin1.Textfp1, "61500");
        ui::click(jin1.Command5);
        Formjin2 &jin2 = screens::formjin2();
        shown();
        ui::click(jin2.Command4);
        ui::type(jin2.Textccxs, "0.71");
        ui::type(jin2.Textqkxs, "4.8");
        ui::type(jin2.Textaqxs, "2.5");
        ui::type(jin2.Textxj1, "23.752");
        ui::click(jin2.Command5);
    });
    QTest::newRow("reamed-hole screen, in the middle of its series") << Step([] {
        ui::click(screens::formjin1().Optjiao);
        Formjian &jian = screens::formjian();
        shown();
        ui::type(jian.Textf, "10000");
        ui::type(jian.Textz, "4");
        ui::type(jian.Textm, "1");
        ui::confirm(jian.Textri, jian.Command6, {"100.1", "100.3"});
    }) << Step([] {
        Formjian &jian = screens::formjian();
        ui::confirm(jian.Textri, jian.Command6, {"100.3", "99.9"});
        ui::type(jian.Textrmax, "100.3");
        ui::type(jian.Textl, "200");
        ui::type(jian.Textamin, "30");
        ui::type(jian.Texthmin, "20");
        ui::type(jian.Textqd, "800");
        ui::type(jian.Textqf, "640");
        QTest::keyClick(jian.Textqf, Qt::Key_Tab);
        ui::click(jian.Command3);
        ui::click(jian.Command4);
        ui::choose(jian.Cmb3, 7);
        ui::click(jian.Command5);
    });
    QTest::newRow("loose-bolt screen") << Step([] {
        ui::click(screens::formjin1().Optsong);
        Formsong &song = screens::formsong();
        shown();
        ui::type(song.Textf, "10000");
        ui::type(song.Textz, "4");
        ui::choose(song.Cmb2, 2);
    }) << Step([] {
        Formsong &song = screens::formsong();
        ui::type(song.Textdj, "4.6");
        ui::type(song.Textqf, "240");
        ui::type(song.Texts, "1.5");
        ui::choose(song.Cmb3, 5);
        ui::type(song.Textxj1, "4.917");
    });
}

QString TestDesignFiles::firstDifference(const QByteArray &a, const QByteArray &b)
{
    const QList<QByteArray> left = a.split('\n'), right = b.split('\n');
    for (qsizetype i = 0; i < std::min(left.size(), right.size()); ++i) {
        if (left.at(i) != right.at(i))
            return QString("line %1: %2 | %3").arg(i + 1).arg(left.at(i), right.at(i));
    }
    return left.size() == right.size() ? QString() : QStringLiteral("lengths differ");
}

void TestDesignFiles::openWithCtrlO(const QString &path)
{
    fixture->dialogs.fileAnswers.enqueue(path);
    QTest::keyClick(shown(), Qt::Key_O, Qt::ControlModifier);
}

void TestDesignFiles::roundTrip()
{
    QFETCH(Step, before);
    QFETCH(Step, after);
    fixture->dialogs.inputAnswers.enqueue(QString("60000")); // the way back's larger F″

    // The session that saves the design and goes on.
    screens::show(screens::formjin1());
    shown();
    before();
    const QString path = dir.filePath("design.bolt");
    fixture->dialogs.fileAnswers.enqueue(path);
    QTest::keyClick(shown(), Qt::Key_S, Qt::ControlModifier);
    const QByteArray saved = state();
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), saved);
    after();
    const QByteArray uninterrupted = state();

    // The next day: a new session opens the file and does the same.
    fixture->reset();
    screens::show(screens::formjin1());
    openWithCtrlO(path);
    QVERIFY2(firstDifference(state(), saved).isEmpty(),
             qPrintable(firstDifference(state(), saved)));
    shown(); // the screen of the file is active, as it is for the user
    after();
    QVERIFY2(firstDifference(state(), uninterrupted).isEmpty(),
             qPrintable(firstDifference(state(), uninterrupted)));
}

// A change to the controls of Formjin2 in a good file.
using Spoil = std::function<void(QJsonObject &controls)>;
Q_DECLARE_METATYPE(Spoil)

void TestDesignFiles::badFilesChangeNothing_data()
{
    QTest::addColumn<Spoil>("spoil");
    QTest::addColumn<int>("cut"); // bytes cut off the end of the file
    QTest::addColumn<bool>("written");
    QTest::addColumn<QString>("reason");
    QTest::newRow("unknown control")
            << Spoil([](QJsonObject &controls) { controls["Textq"] = controls["Textd"]; }) << 0
            << true << "界面Formjin2中没有控件Textq";
    QTest::newRow("a property the control cannot have") << Spoil([](QJsonObject &controls) {
        QJsonObject button = controls["Command1"].toObject();
        button["text"] = "x";
        controls["Command1"] = button;
    }) << 0 << true << "控件Command1不能有text";
    QTest::newRow("a list item that is not there") << Spoil([](QJsonObject &controls) {
        QJsonObject list = controls["Cmb2"].toObject();
        list["index"] = 7;
        controls["Cmb2"] = list;
    }) << 0 << true << "控件Cmb2不能有index";
    QTest::newRow("cut short") << Spoil() << 10 << true << "文件不是完整的螺栓设计文件";
    QTest::newRow("missing file") << Spoil() << 0 << false << "文件不存在。";
}

void TestDesignFiles::badFilesChangeNothing()
{
    QFETCH(Spoil, spoil);
    QFETCH(int, cut);
    QFETCH(bool, written);
    QFETCH(QString, reason);
    // A design with the tight-bolt screen loaded, then a file made from it and spoiled.
    screens::show(screens::formjin1());
    shown();
    groupRoad(4);
    tightScreen();
    QJsonObject root = QJsonDocument::fromJson(state()).object();
    QJsonObject all = root["screens"].toObject();
    QJsonObject jin2 = all["Formjin2"].toObject();
    QJsonObject controls = jin2["controls"].toObject();
    if (spoil)
        spoil(controls);
    jin2["controls"] = controls;
    all["Formjin2"] = jin2;
    root["screens"] = all;
    const QString path = dir.filePath(written ? "bad.bolt" : "missing.bolt");
    if (written) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QJsonDocument(root).toJson().chopped(cut));
    }
    // The session goes on elsewhere: the reamed-hole screen shown, the tight one kept.
    ui::click(screens::formjin2().Command1);
    ui::click(screens::formjin1().Optjiao);
    ui::type(screens::formjian().Textf, "777");
    const QByteArray before = state();

    openWithCtrlO(path);
    QCOMPARE(fixture->dialogs.asked.last().kind, ScriptedDialogs::Asked::Message);
    const QString message = fixture->dialogs.asked.last().text;
    QVERIFY2(message.startsWith("不能打开设计文件：" + path + "\n"), qPrintable(message));
    QVERIFY2(message.contains(reason), qPrintable(message));
    QCOMPARE(fixture->dialogs.asked.last().icon, DialogService::Icon::Stop);
    QVERIFY2(firstDifference(state(), before).isEmpty(),
             qPrintable(firstDifference(state(), before)));
    QCOMPARE(ui::visibleScreen(), &screens::formjian());
}

void TestDesignFiles::hostileTextsShownAsTheyAre_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("an image that never ends") << "<img src=\"/dev/zero\">";
    QTest::newRow("an image that blocks") << "<img src=\"" + dir.filePath("fifo") + "\">";
    QString nested;
    for (int i = 0; i < 20; ++i)
        nested = "<table><tr><td>" + nested + "</td></tr></table>";
    QTest::newRow("tables nested 20 deep") << nested;
    QTest::newRow("a resource")
            << "<img "
               "src=\":/qt-project.org/styles/commonstyle/images/standardbutton-open-32.png\">";
}

// A label's text from a design file is shown as plain text: nothing in it is read, loaded or
// laid out as markup, so the file opens at once.
void TestDesignFiles::hostileTextsShownAsTheyAre()
{
    QFETCH(QString, text);
#ifdef Q_OS_UNIX
    if (!QFileInfo::exists(dir.filePath("fifo")))
        QCOMPARE(QProcess::execute("mkfifo", {dir.filePath("fifo")}), 0);
#endif
    screens::show(screens::formjin1());
    shown();
    QJsonObject root = QJsonDocument::fromJson(state()).object();
    QJsonObject all = root["screens"].toObject();
    QJsonObject jin1 = all["Formjin1"].toObject();
    QJsonObject controls = jin1["controls"].toObject();
    controls["Label42"] = QJsonObject {{"text", text}}; // a hint that sizes itself
    jin1["controls"] = controls;
    all["Formjin1"] = jin1;
    // The grade's description on the tight-bolt screen wraps.
    all["Formjin2"]
            = QJsonObject {{"title", "紧螺栓设计"},
                           {"controls", QJsonObject {{"Label1", QJsonObject {{"text", text}}}}}};
    root["screens"] = all;
    const QString path = dir.filePath("hostile.bolt");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QJsonDocument(root).toJson());
    file.close();

    QElapsedTimer clock;
    clock.start();
    openWithCtrlO(path);
    Formjin1 &jin1Screen = screens::formjin1();
    jin1Screen.grab(); // laid out and painted
    screens::formjin2().grab();
    QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
    for (QLabel *label : {jin1Screen.Label42, screens::formjin2().Label1}) {
        QCOMPARE(label->text(), text);
        QCOMPARE(label->textFormat(), Qt::PlainText);
    }
}

// A file of the first version held every caption and the colours of the fields: opened, it
// gives its design, while the captions and colours are the program's own. A caption written
// differently in the file (as an older version of the program wrote it) is not taken.
void TestDesignFiles::oldFilesKeepTheDesignNotTheForm()
{
    screens::show(screens::formjin1());
    shown();
    groupRoad(4);
    tightScreen();
    QTest::keyClick(screens::formjin2().Textqd, Qt::Key_Tab); // [σp] opened with its range
    const QByteArray current = state();
    QVERIFY(!current.contains("\"background\""));
    QVERIFY(!current.contains("\"Label3\"")); // a caption: not in the design
    QVERIFY(current.contains("\"Label24\"")); // the range hint: kept

    QJsonObject root = QJsonDocument::fromJson(current).object();
    root["version"] = 1;
    QJsonObject all = root["screens"].toObject();
    QJsonObject jin1 = all["Formjin1"].toObject();
    QJsonObject controls = jin1["controls"].toObject();
    controls["Label3"] = QJsonObject {{"text", "结合面数(旧的标题)"}};
    QJsonObject textk = controls["Textk"].toObject();
    textk["background"] = "#000000";
    controls["Textk"] = textk;
    jin1["controls"] = controls;
    all["Formjin1"] = jin1;
    QJsonObject tight = all["Formjin2"].toObject();
    QJsonObject tightControls = tight["controls"].toObject();
    QJsonObject bearing = tightControls["Textyyjy"].toObject();
    bearing["background"] = "#123456";
    tightControls["Textyyjy"] = bearing;
    tight["controls"] = tightControls;
    all["Formjin2"] = tight;
    root["screens"] = all;
    const QString path = dir.filePath("first-version.bolt");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QJsonDocument(root).toJson());
    file.close();

    fixture->reset();
    screens::show(screens::formjin1());
    openWithCtrlO(path);
    QVERIFY2(firstDifference(state(), current).isEmpty(),
             qPrintable(firstDifference(state(), current)));
    QCOMPARE(screens::formjin1().Label3->text(), "结合面数m");
    QCOMPARE(ui::background(screens::formjin1().Textk), QColor(Qt::white));
    QCOMPARE(ui::background(screens::formjin2().Textyyjy), QColor(Qt::white)); // open
}

// "设计信息…" (Ctrl+I): the title block goes into the design file and onto the sheet, an empty
// entry as a blank to fill by hand; the student, number and class are remembered for the next
// design.
void TestDesignFiles::titleBlockKeptAndRemembered()
{
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationName("boltdesign-tests");
    QSettings().clear();
    screens::show(screens::formjin1());
    QWidget *screen = shown();
    QCOMPARE(design::titleBlock().topic, "螺栓联接设计");
    const QStringList entered = {"螺栓组联接设计", "张三", "2026001", "机械1班", "李老师", ""};
    fixture->dialogs.formAnswers.enqueue(entered);
    QTest::keyClick(screen, Qt::Key_I, Qt::ControlModifier);
    QCOMPARE(fixture->dialogs.asked.last().kind, ScriptedDialogs::Asked::Form);
    QCOMPARE(fixture->dialogs.asked.last().text, "设计信息");
    QCOMPARE(design::titleBlock().values(), entered);

    const QString path = dir.filePath("titled.bolt");
    fixture->dialogs.fileAnswers.enqueue(path);
    QTest::keyClick(screen, Qt::Key_S, Qt::ControlModifier);
    const QString html
            = QString::fromUtf8(sheet::render(design::sheetOfScreens(), sheet::Format::Html));
    QVERIFY(html.contains("姓名：<u>张三</u>"));
    QVERIFY(html.contains("日期：<u>" + QString(12, QChar(0xA0)) + "</u>"));

    // The next design starts with the student's entries, and the saved one keeps its own.
    fixture->reset();
    design::titleBlock() = design::newTitleBlock();
    QCOMPARE(design::titleBlock().values(),
             QStringList({"螺栓联接设计", "张三", "2026001", "机械1班", "", ""}));
    screens::show(screens::formjin1());
    openWithCtrlO(path);
    QCOMPARE(design::titleBlock().values(), entered);
    QSettings().clear();
}

// Every screen loaded, every field full to its limit with characters JSON must escape, every
// distance series at its largest count: what the program writes it reads.
void TestDesignFiles::largestDesignReadsBack()
{
    const QString full(32767, QChar(1));
    for (screens::Id id : {screens::Id::Formjin1, screens::Id::Formjin2, screens::Id::Formjian,
                           screens::Id::Formsong}) {
        auto &screen = static_cast<Screen &>(screens::load(id));
        for (QLineEdit *field : screen.findChildren<QLineEdit *>())
            field->setText(full);
        for (QComboBox *list : screen.findChildren<QComboBox *>()) {
            if (list->isEditable())
                list->setEditText(full);
        }
        for (const auto &[name, series] : screen.distanceSeries()) {
            series->count = 32767;
            series->distances.assign(32767, 0.30000000000000004);
            series->sum = seriesSum(series->distances,
                                    *design::keys::seriesSum(screen.objectName(), name));
        }
    }
    const QByteArray bytes = state();
    QVERIFY2(bytes.size() <= design::kMaxFileSize, qPrintable(QString::number(bytes.size())));
    qInfo("the largest design: %lld bytes", qlonglong(bytes.size()));
    const auto read = design::read(bytes);
    QVERIFY(std::holds_alternative<design::State>(read));
    QCOMPARE(design::write(std::get<design::State>(read)), bytes);
}

void TestDesignFiles::saveWithCtrlS()
{
    QTemporaryDir dir;
    screens::show(screens::formjin1());
    ui::type(screens::formjin1().Textk, "1.2");
    QTest::keyClick(shown(), Qt::Key_S, Qt::ControlModifier); // cancelled
    QCOMPARE(fixture->dialogs.asked.size(), 1);
    const auto &asked = fixture->dialogs.asked.first();
    QCOMPARE(asked.kind, ScriptedDialogs::Asked::SaveFile);
    QCOMPARE(asked.text, "螺栓设计.bolt");
    QCOMPARE(asked.defaultSuffix, "bolt");
    QCOMPARE(asked.types.size(), 1);
    QCOMPARE(asked.types.first().description, "螺栓设计文件 (*.bolt)");
    QCOMPARE(asked.types.first().pattern, "*.bolt");
    QVERIFY(QDir(dir.path()).isEmpty());
    // A folder that is not there: refused in Chinese.
    fixture->dialogs.fileAnswers.enqueue(dir.filePath("gone/a.bolt"));
    QTest::keyClick(shown(), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(fixture->dialogs.asked.last().text,
             "文件不能保存：" + QDir::toNativeSeparators(dir.filePath("gone/a.bolt"))
                     + "\n文件夹不存在，请选择一个已有的文件夹。");
}

// Opening a design over one with changes not yet saved asks first: 取消 keeps the screens as
// they are, 不保存 opens, 保存 saves then opens; with no change it does not ask.
void TestDesignFiles::unsavedChangesAskFirst()
{
    Formjin1 &jin1 = screens::formjin1();
    screens::show(jin1);
    shown();
    ui::type(jin1.Textk, "1.3");
    const QString other = dir.filePath("other.bolt");
    QFile file(other);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(state());
    file.close();
    design::markDesignSaved();
    const auto asks = [&] {
        for (const auto &asked : fixture->dialogs.asked)
            if (asked.kind == ScriptedDialogs::Asked::Choice)
                return true;
        return false;
    };
    openWithCtrlO(other);
    QVERIFY(!asks()); // nothing changed since it was saved

    ui::type(jin1.Textk, "1.1");
    fixture->dialogs.asked.clear();
    // Cancelled: no file is asked for at all.
    fixture->dialogs.choiceAnswers.enqueue(2);
    QTest::keyClick(shown(), Qt::Key_O, Qt::ControlModifier);
    QVERIFY(asks());
    QCOMPARE(fixture->dialogs.asked.last().kind, ScriptedDialogs::Asked::Choice);
    QCOMPARE(jin1.Textk->text(), "1.1");

    fixture->dialogs.choiceAnswers.enqueue(1);
    openWithCtrlO(other);
    QCOMPARE(jin1.Textk->text(), "1.3");

    ui::type(jin1.Textk, "1.2");
    const QString kept = dir.filePath("kept.bolt");
    // Asked before the file is chosen: first where the work is saved, then what is opened.
    fixture->dialogs.choiceAnswers.enqueue(0);
    fixture->dialogs.fileAnswers.enqueue(kept);
    fixture->dialogs.fileAnswers.enqueue(other);
    QTest::keyClick(shown(), Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(jin1.Textk->text(), "1.3");
    QVERIFY(QFile::exists(kept));
}

// The free background of a screen offers the commands with their shortcuts.
void TestDesignFiles::backgroundMenu()
{
    Formjin1 &jin1 = screens::formjin1();
    screens::show(jin1);
    shown();
    QStringList entries;
    QTimer::singleShot(50, this, [&entries] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        for (QAction *action : menu->actions())
            entries << action->text() + "  " + action->shortcut().toString();
        menu->close();
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), jin1.mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(&jin1, &event);
    QCOMPARE(entries,
             QStringList({"打开设计文件…  Ctrl+O", "保存设计文件…  Ctrl+S", "导出计算书…  Ctrl+P",
                          "设计信息…  Ctrl+I", "生成分组题目…  ", "批改作业…  "}));

    // Over a button the right click stays the button's: no menu.
    bool opened = false;
    QTimer::singleShot(50, this, [&opened] {
        if (QWidget *popup = QApplication::activePopupWidget()) {
            opened = true;
            popup->close();
        }
    });
    const QPoint onButton = jin1.Command1->mapTo(&jin1, jin1.Command1->rect().center());
    QContextMenuEvent overButton(QContextMenuEvent::Mouse, onButton, jin1.mapToGlobal(onButton));
    QApplication::sendEvent(&jin1, &overButton);
    QTest::qWait(100);
    QVERIFY(!opened);
}

QTEST_MAIN(TestDesignFiles)
#include "tst_design_files.moc"
