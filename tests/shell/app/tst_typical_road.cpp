// SPDX-FileCopyrightText: 2026 The boltdesign developers
// SPDX-License-Identifier: MIT

#include "app/screens.h"
#include "app/single_copy.h"
#include "app/startup.h"
#include "group/formjin1.h"
#include "loose/formsong.h"
#include "shear/formjian.h"
#include "support/core_support.h"
#include "support/screen_fixture.h"
#include "tight/formjin2.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

// The road a student takes through the whole program, by keyboard and mouse: the group
// analysis, the tight bolt with its checks and the way back for a larger F″, the report; then
// the loose bolt and the reamed-hole bolt with theirs.
class TestTypicalRoad : public QObject
{
    Q_OBJECT

private slots:
    void wholeRoad();

private:
    static QStringList report(const QString &file);
};

// Reads a saved report as GBK text split into lines; an unreadable or absent file gives the single
// line "(missing)", so the comparison fails showing that line rather than an empty list.
QStringList TestTypicalRoad::report(const QString &file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? gbkLines(f.readAll()) : QStringList({"(missing)"});
}

void TestTypicalRoad::wholeRoad()
{
    // The fixture stands in for the dialogs, answering each from its queues and recording every
    // one asked, and it notes whether the program ended.
    ScreenFixture fixture;
    QTemporaryDir dir;
    // A name of the test's own, apart from the user's copy of the program.
    SingleCopyGuard guard(
            QStringLiteral("boltdesign-test-%1").arg(QCoreApplication::applicationPid()));
    // The program is started under the guard's own name, so a copy the user has running does not
    // stop the test.
    QVERIFY(startProgram(guard));
    Formjin1 &jin1 = screens::formjin1();
    QVERIFY(QTest::qWaitForWindowActive(&jin1));

    // ---- 螺栓设计: the group analysis --------------------------------------------------
    ui::click(jin1.Textk);
    QCOMPARE(jin1.windowTitle(), "紧螺栓的设计");
    ui::type(jin1.Textk, "1.2");
    ui::type(jin1.Textm, "1");
    ui::type(jin1.Textmc, "0.15");
    ui::type(jin1.Textz, "4");
    // The four distances are entered one by one through Command6; after the last one the focus
    // moves on to Chkzhu.
    ui::confirm(jin1.Textri, jin1.Command6, {"100", "100", "100", "100"});
    QCOMPARE(QApplication::focusWidget(), jin1.Chkzhu);
    ui::click(jin1.Chkgan);
    ui::click(jin1.Chk);
    ui::type(jin1.Textf, "5000");
    ui::type(jin1.Textfv, "4000");
    ui::type(jin1.Textlt, "200");
    ui::type(jin1.Textamin, "0");
    ui::click(jin1.Command1);
    QCOMPARE(jin1.Textfpp->text(), "24000");
    // After Command1, Frame6 is disabled and F″ shows 24000.
    QVERIFY(!jin1.Frame6->isEnabled());

    ui::choose(jin1.Combo1, 0);
    ui::type(jin1.Textkc, "0.25");
    ui::type(jin1.Textfh, "8000");
    ui::click(jin1.Command2);
    QCOMPARE(jin1.Textfp->text(), "25500");
    ui::type(jin1.Textfp1, "25500");
    ui::confirm(jin1.Textli, jin1.Command7, {"200", "200", "50", "50"});
    QCOMPARE(QApplication::focusWidget(), jin1.Textlmax);
    ui::type(jin1.Textlmax, "200");
    ui::type(jin1.Textlfv, "100");
    ui::type(jin1.Textlfh, "50");
    ui::click(jin1.Opty);
    QCOMPARE(jin1.Textzhuanju->text(), "800000");
    ui::click(jin1.Command3);
    QCOMPARE(jin1.Textgzf->text(), "3882.35294117647");
    // Command5 stays disabled until Command4 has given Fo.
    QVERIFY(!jin1.Command5->isEnabled());
    ui::click(jin1.Command4);
    QCOMPARE(jin1.Textfo->text(), "26470.5882352941");
    // Long results are read from their first digit.
    for (QLineEdit *result : {jin1.Textfpp, jin1.Textfp, jin1.Textgzf, jin1.Textfo})
        QVERIFY2(ui::showsBeginning(result), qPrintable(result->objectName()));
    ui::click(jin1.Command5);

    // ---- 紧螺栓设计 ---------------------------------------------------------------------
    Formjin2 &jin2 = screens::formjin2();
    QCOMPARE(ui::visibleScreen(), &jin2);
    QVERIFY(QTest::qWaitForWindowActive(&jin2));
    ui::choose(jin2.Cmb2, 1);
    ui::type(jin2.Textdj, "8.8");
    ui::type(jin2.Textqf, "640");
    ui::type(jin2.Textqd, "800");
    ui::type(jin2.Textd, "16");
    QCOMPARE(jin2.Label24->text(), "(358.4～409.6)"); // steel under variable load
    QVERIFY(jin2.Frame8->isEnabled());
    ui::type(jin2.Texts, "3");
    // 640 / 3 = 213.333…, the yield strength typed above divided by S.
    QCOMPARE(jin2.Textxy->text(), "213.333333333333");
    QCOMPARE(jin2.textxj->text(), "14.3310884271929");
    // Index 15 is the size the saved report calls M27, and its d1 of 23.752 is typed next.
    ui::choose(jin2.Cmb3, 15);
    ui::type(jin2.Textxj1, "23.752");

    ui::click(jin2.Optju);
    ui::type(jin2.Textjul, "40");
    ui::type(jin2.Textjub, "500");
    // With 40 and 500 typed: 500 × 40² / 6 = 133333.33… and 40 × 500 = 20000.
    QCOMPARE(jin2.Textmlw->text(), "133333.333333333");
    QCOMPARE(jin2.Textmianji->text(), "20000");
    ui::type(jin2.Textyyjy, "380");
    ui::click(jin2.Command3);
    QCOMPARE(jin2.Label9->text(), "符合要求,底座受压边不会被压坏");

    // The joint opens: back to the analysis with a larger F″, F′ taken again.
    fixture.dialogs.inputAnswers.enqueue(QString("60000"));
    ui::click(jin2.Command4);
    // Exactly two dialogs: the message naming the old F″ of 24000, then the input that takes the
    // new one.
    QCOMPARE(fixture.dialogs.asked.size(), 2);
    QCOMPARE(fixture.dialogs.asked.at(0).text,
             "不符合要求,底座受拉边会开缝\r\n请增大F″(24000)的取值");
    QCOMPARE(ui::visibleScreen(), &jin1);
    QCOMPARE(jin1.Textfpp->text(), "60000");
    // Fp keeps the same 1500 above F″ as in the first pass (25500 − 24000).
    QCOMPARE(jin1.Textfp->text(), "61500");
    // The confirmed F′ is cleared on the way back, so it must be entered again.
    QCOMPARE(jin1.Textfp1->text(), "");
    // QTRY because the focus may reach Textfp1 only after the event loop has run.
    QTRY_COMPARE(QApplication::focusWidget(), jin1.Textfp1);
    // Typed without leaving the field: Fo below is already recomputed from the keystrokes alone.
    QTest::keyClicks(jin1.Textfp1, "61500");
    QCOMPARE(jin1.Textfo->text(), "62470.5882352941");
    ui::click(jin1.Command5);
    QCOMPARE(ui::visibleScreen(), &jin2);
    QVERIFY(QTest::qWaitForWindowActive(&jin2));
    // The tight-bolt screen was kept while the analysis was shown, so its entries are still there.
    QCOMPARE(jin2.Textjul->text(), "40");
    ui::click(jin2.Command4);
    QCOMPARE(jin2.Label9->text(), "符合要求,底座受拉边不会开缝");

    // Fatigue with M27 (d1 23.752): εσ 0.71, Kσ 4.8, Sa 2.5.
    ui::type(jin2.Textccxs, "0.71");
    ui::type(jin2.Textqkxs, "4.8");
    ui::type(jin2.Textaqxs, "2.5");
    ui::click(jin2.Command5);
    QCOMPARE(jin2.Label31->text(), "疲劳强度符合要求");

    // Queued path answers the save dialog that Command2 opens.
    fixture.dialogs.fileAnswers.enqueue(dir.filePath("tight.txt"));
    ui::click(jin2.Command2);
    QCOMPARE(report(dir.filePath("tight.txt")),
             QStringList({"结合面数m为1", "螺栓个数为4", "螺栓类型为紧螺栓", "螺栓型号为M27",
                          "产品等级为B", "螺栓性能等级为8.8", "外载荷为5000N", "横向分力为4000N",
                          "轴向分力为8000N", "残余预紧力为60000N", "预紧力为61500N",
                          "工作载荷为 3882.35294117647N", "螺栓的总拉力Fo为为62470.5882352941N",
                          "垫片材料为不用垫片", "联接件材料为钢"}));

    // ---- 上一步, 松螺栓设计 -------------------------------------------------------------
    ui::click(jin2.Command1);
    QCOMPARE(ui::visibleScreen(), &jin1);
    QVERIFY(QTest::qWaitForWindowActive(&jin1));
    ui::click(jin1.Optsong);
    Formsong &song = screens::formsong();
    QCOMPARE(ui::visibleScreen(), &song);
    QVERIFY(QTest::qWaitForWindowActive(&song));
    ui::type(song.Textf, "10000");
    ui::type(song.Textz, "4");
    ui::choose(song.Cmb2, 2);
    ui::type(song.Textdj, "4.6");
    ui::type(song.Textqf, "240");
    ui::type(song.Texts, "1.5");
    QCOMPARE(song.Textd->text(), "4.46031032842427");
    QVERIFY(ui::showsBeginning(song.Textd));
    ui::choose(song.Cmb3, 5);
    ui::type(song.Textxj1, "4.917");
    fixture.dialogs.fileAnswers.enqueue(dir.filePath("loose.txt"));
    ui::click(song.Command7);
    // The loose-bolt report is compared with the fixed example lines from the test support.
    QCOMPARE(report(dir.filePath("loose.txt")), looseExampleLines());
    ui::click(song.Command1);
    QCOMPARE(ui::visibleScreen(), &jin1);
    QVERIFY(QTest::qWaitForWindowActive(&jin1));
    // Leaving the loose-bolt screen, the tight-bolt screen is no longer loaded, though it was kept
    // on the way back earlier.
    QVERIFY(!screens::isLoaded(screens::Id::Formjin2));

    // ---- 受剪螺栓设计 -------------------------------------------------------------------
    ui::click(jin1.Optjiao);
    Formjian &jian = screens::formjian();
    QCOMPARE(ui::visibleScreen(), &jian);
    QVERIFY(QTest::qWaitForWindowActive(&jian));
    ui::type(jian.Textf, "10000");
    ui::type(jian.Textz, "4");
    ui::type(jian.Textm, "1");
    ui::click(jian.Chkgan);
    ui::confirm(jian.Textri, jian.Command6, {"100", "100", "100", "100"});
    QCOMPARE(QApplication::focusWidget(), jian.Textrmax);
    ui::type(jian.Textrmax, "100");
    ui::type(jian.Textl, "200");
    ui::type(jian.Textamin, "0");
    ui::type(jian.Texthmin, "20");
    ui::click(jian.Opt2);
    ui::choose(jian.Cmb2, 0);
    ui::type(jian.Textdj, "8.8");
    ui::type(jian.Textqd, "800");
    ui::type(jian.Textqf, "640");
    QTest::keyClick(jian.Textqf, Qt::Key_Tab);
    // 640 / 2.5 = 256; the hole-wall value below is 640 / 1.25 = 512 and is not editable.
    QCOMPARE(jian.Textxyq->text(), "256");
    // Steel hole walls under static load: [σp] is fixed by σs.
    QCOMPARE(jian.Textxyj->text(), "512");
    QVERIFY(!jian.Textxyj->isEnabled());
    ui::click(jian.Command3);
    QCOMPARE(jian.Textfs->text(), "7500.");
    ui::click(jian.Command4);
    QCOMPARE(jian.Textd->text(), "6.1075");
    QVERIFY(ui::showsBeginning(jian.Textd));
    ui::choose(jian.Cmb3, 7);
    // Choosing index 7 fills the shank diameter 21, which the report gives as ds, with the size
    // M20.
    QCOMPARE(jian.Textzj->text(), "21");
    ui::click(jian.Command5);
    QCOMPARE(jian.Label25->text(), "螺栓的抗挤压能力符合要求");
    fixture.dialogs.fileAnswers.enqueue(dir.filePath("reamed.txt"));
    ui::click(jian.Command7);
    QCOMPARE(report(dir.filePath("reamed.txt")),
             QStringList({"结合面数m1", "螺栓个数为4", "螺栓类型为铰制孔螺栓", "螺栓型号为 M20",
                          "产品等级为A", "螺栓性能等级为8.8", "外载荷为10000N",
                          "螺栓的工作载荷Fs为7500.N", "螺栓直径ds为21mm", "联接件材料为钢"}));
    ui::click(jian.Command1);

    // ---- Back on the start screen: everything of the analysis is still there ---------------
    QCOMPARE(ui::visibleScreen(), &jin1);
    // The tight-bolt option is checked again, although the loose-bolt and reamed-hole options were
    // clicked on this screen.
    QVERIFY(jin1.Optjin->isChecked());
    QCOMPARE(jin1.windowTitle(), "紧螺栓的设计");
    QCOMPARE(jin1.Textk->text(), "1.2");
    QCOMPARE(jin1.Textfpp->text(), "60000");
    QCOMPARE(jin1.Textfp1->text(), "61500");
    QCOMPARE(jin1.Textfo->text(), "62470.5882352941");
    QCOMPARE(jin1.Label6->text(), "输入完毕");
    QVERIFY(jin1.Command5->isEnabled());
    QVERIFY(!fixture.programEnded);
    // Five dialogs in all: the opening message, the F″ input, and one save dialog for each of the
    // three reports.
    QCOMPARE(fixture.dialogs.asked.size(), 5);
    // Any modal window that the fixture did not script is recorded here and fails the test with
    // its description.
    QVERIFY2(fixture.unexpectedModal.isEmpty(), qPrintable(fixture.unexpectedModal));

    // Command8 ends the program, and no screen is left visible afterwards.
    ui::click(jin1.Command8);
    QVERIFY(fixture.programEnded);
    QCOMPARE(ui::visibleScreenCount(), 0);
}

QTEST_MAIN(TestTypicalRoad)
#include "tst_typical_road.moc"
