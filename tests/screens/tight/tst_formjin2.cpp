// SPDX-FileCopyrightText: 2026 The boltdesign developers
// SPDX-License-Identifier: MIT

#include "app/screens.h"
#include "group/formjin1.h"
#include "kit/widgets.h"
#include "support/screen_fixture.h"
#include "tight/formjin2.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <memory>

// Most slots drive the tight-bolt screen with the start screen's fields set by open(). Dialogs are
// scripted through fixture->dialogs: answers are queued in inputAnswers and every prompt is
// recorded in asked.
class TestFormjin2 : public ScreenTestCase
{
    Q_OBJECT

private slots:
    void initialState();
    void tabOrder();
    void gradeDescriptions();
    void allowableStressFollowsEveryKey();
    void allowableStressChain_data();
    void allowableStressChain();
    void bearingStressRule_data();
    void bearingStressRule();
    void castIronReopensALockedField();
    void faceShapes();
    void writtenFieldsShowTheirBeginning();
    void fieldsAreReadable();
    void compressedSide();
    void compressedSideWithFixedBearingStress();
    void clickingATabFinishesSigmaB();
    void leavingSigmaBComesBeforeTheCheck();
    void separatingSidePasses();
    void separatingSideFailsBackToTheAnalysis();
    void separatingSideCancelled();
    void fatigueCheck();
    void fatigueFrameFollowsTheLoad();

private:
    // Fills the start screen as a finished analysis would (Z = 4, F″ = 5000, Kc = 0.25, M =
    // 1000000, Fo = 10000), then presses "下一步". Command5 is enabled by hand, because a disabled
    // button ignores the click.
    Formjin2 &open();
    void enterRectangle(Formjin2 &jin2, const QString &l, const QString &b);
};

// The start screen as a finished analysis leaves it, then "下一步".
Formjin2 &TestFormjin2::open()
{
    Formjin1 &jin1 = screens::formjin1();
    screens::show(jin1);
    jin1.Textz->setText("4");
    jin1.Textfpp->setText("5000");
    jin1.Textfh->setText("8000");
    jin1.Textkc->setText("0.25");
    jin1.Textzhuanju->setText("1000000");
    jin1.Textgzf->setText("3882.35294117647");
    jin1.Textfp1->setText("25500");
    jin1.Textfo->setText("10000");
    jin1.Command5->setEnabled(true);
    ui::click(jin1.Command5);
    Formjin2 &jin2 = screens::formjin2();
    [[maybe_unused]] const bool active = QTest::qWaitForWindowActive(&jin2);
    return jin2;
}

// Selects the rectangular face, then types L and B in that order. Typing L first matters, since B
// stays disabled until L is entered.
void TestFormjin2::enterRectangle(Formjin2 &jin2, const QString &l, const QString &b)
{
    ui::click(jin2.Optju);
    ui::type(jin2.Textjul, l);
    ui::type(jin2.Textjub, b);
}

// Focus starts on the grade combo with nothing chosen. Textxy and textxj are read-only but enabled
// and show the locked background. Textmlw and Textmianji are disabled and show the result
// background. The tab widget opens on its fourth page.
void TestFormjin2::initialState()
{
    Formjin2 &jin2 = open();
    QCOMPARE(ui::visibleScreen(), &jin2);
    QCOMPARE(QApplication::focusWidget(), jin2.Cmb2);
    QCOMPARE(jin2.Cmb2->currentIndex(), -1);
    QCOMPARE(jin2.Cmb3->currentIndex(), -1);
    QCOMPARE(jin2.Cmb3->count(), 26);
    for (QLabel *label : {jin2.Label1, jin2.Label9, jin2.Label24, jin2.Label31})
        QCOMPARE(label->text(), "");
    for (QLineEdit *field : jin2.findChildren<QLineEdit *>())
        QVERIFY2(field->text().isEmpty(), qPrintable(field->objectName()));
    QVERIFY(jin2.Frame8->isEnabled());
    QVERIFY(!jin2.Optju->isChecked() && !jin2.Optyuan->isChecked());
    for (QLineEdit *readOnly : {jin2.Textxy, jin2.textxj}) {
        QVERIFY(readOnly->isReadOnly() && readOnly->isEnabled());
        QCOMPARE(readOnly->palette().color(QPalette::Base), kit::lockedBackground());
    }
    QVERIFY(!jin2.Textmlw->isEnabled() && !jin2.Textmianji->isEnabled());
    QCOMPARE(jin2.Textmianji->palette().color(QPalette::Base), kit::resultBackground());
    QCOMPARE(jin2.SSTab1->currentIndex(), 3);
    QCOMPARE(jin2.SSTab1->tabText(3), "表四");
    QVERIFY(jin2.Label1->wordWrap() && jin2.Label28->wordWrap());
    QCOMPARE(jin2.Label28->font().pointSizeF(), 9.0);
    QCOMPARE(jin2.Optju->font().pointSizeF(), 9.0);
    QVERIFY(jin2.Frame1->font().bold() && !jin2.Frame5->font().bold());

    // Letters are refused; the outputs take no typing.
    ui::type(jin2.Texts, "a");
    QCOMPARE(jin2.Texts->text(), "");
    jin2.Textxy->setFocus();
    QTest::keyClicks(jin2.Textxy, "12");
    QCOMPARE(jin2.Textxy->text(), "");
}

// Checking Chk on the start screen switches to variable load, which keeps Textyyjy out of the list
// only because σb is left under variable load.
void TestFormjin2::tabOrder()
{
    Formjin2 &jin2 = open();
    // Under variable load leaving σb keeps [σp] open. The shape options are one stop, and only
    // the scroll bars of the tab in front are stops.
    screens::formjin1().Chk->setChecked(true);
    const QList<QWidget *> expected
            = {jin2.Textdj,   jin2.Textqf,   jin2.Textqd,   jin2.Textd,    jin2.Texts,
               jin2.Cmb3,     jin2.Textxj1,  jin2.Optju,    jin2.Textjul,  jin2.Textjub,
               jin2.Textyuan, jin2.Textyyjy, jin2.Command3, jin2.Command4, jin2.Textccxs,
               jin2.Textqkxs, jin2.Textaqxs, jin2.Command5, jin2.Command1, jin2.Command2,
               jin2.Command6, jin2.SSTab1,   jin2.HSl4,     jin2.VSl1,     jin2.Cmb2};
    for (QWidget *next : expected) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget *focus = QApplication::focusWidget();
        // Focus on a tab widget rests on its internal QTabBar, so the comparison maps it to the
        // parent QTabWidget.
        if (qobject_cast<QTabBar *>(focus))
            focus = focus->parentWidget();
        QCOMPARE(focus, next);
    }
}

// Choosing the same grade twice in a row must leave its description unchanged.
void TestFormjin2::gradeDescriptions()
{
    Formjin2 &jin2 = open();
    ui::choose(jin2.Cmb2, 1);
    QCOMPARE(jin2.Label1->text(), "B级居中,多用于受载较大经常装拆或调整的联接");
    ui::choose(jin2.Cmb2, 0);
    const QString a = "A精度和性能等级最高,用于要求配合精确,有冲击振动等重要场合";
    QCOMPARE(jin2.Label1->text(), a);
    ui::choose(jin2.Cmb2, 0);
    QCOMPARE(jin2.Label1->text(), a);
    ui::choose(jin2.Cmb2, 2);
    QCOMPARE(jin2.Label1->text(), "C级的精度和性能等级较低,多用于不重要的联接");
}

// [σ] = σs/S and d1 = √(4·1.3·Fo/(π·[σ])). With Fo = 10000 and S = 2: [σ] = 320 and d1 =
// √(52000/(π·320)) = 7.19203.
void TestFormjin2::allowableStressFollowsEveryKey()
{
    Formjin2 &jin2 = open();
    ui::type(jin2.Textqf, "640");
    ui::type(jin2.Texts, "2");
    QCOMPARE(jin2.Textxy->text(), "320");
    QCOMPARE(jin2.textxj->text(), "7.19203430103093");
    jin2.textxj->setText("marker"); // d1 is recomputed only when [σ]'s text changes
    // "2." parses to the same 2, so [σ] text stays "320" and the marker in textxj survives.
    QTest::keyClick(jin2.Texts, Qt::Key_Period);
    QCOMPARE(jin2.Textxy->text(), "320");
    QCOMPARE(jin2.textxj->text(), "marker");
    // "2.5" gives [σ] = 640/2.5 = 256 and d1 = √(52000/(π·256)) = 8.04094.
    QTest::keyClick(jin2.Texts, Qt::Key_5);
    QCOMPARE(jin2.Textxy->text(), "256");
    QCOMPARE(jin2.textxj->text(), "8.04093879680767");

    // Deleting S leaves both; a new Fo waits for the next S.
    jin2.Texts->selectAll();
    QTest::keyClick(jin2.Texts, Qt::Key_Backspace);
    screens::formjin1().Textfo->setText("20000");
    QCOMPARE(jin2.Textxy->text(), "256");
    QCOMPARE(jin2.textxj->text(), "8.04093879680767");
}

// S = 3 gives 213.333333333333, cut to 15 significant digits, and d1 is computed from that text.
// With σs empty, [σ] is 0 and d1 is left blank. With Fo empty, d1 is 0. With a negative Fo, d1 is
// left blank.
void TestFormjin2::allowableStressChain_data()
{
    QTest::addColumn<QString>("fo");
    QTest::addColumn<QString>("yieldPoint");
    QTest::addColumn<QString>("s");
    QTest::addColumn<QString>("allowable");
    QTest::addColumn<QString>("d1");
    // d1 is taken from [σ] as its field shows it.
    QTest::newRow("15 digits") << "10000"
                               << "640"
                               << "3"
                               << "213.333333333333"
                               << "8.80840712506003";
    QTest::newRow("S below table 2") << "10000"
                                     << "640"
                                     << "1.5"
                                     << "426.666666666667"
                                     << "6.22848440958184";
    QTest::newRow("no σs: no d1") << "10000"
                                  << ""
                                  << "2"
                                  << "0"
                                  << "";
    QTest::newRow("no Fo") << ""
                           << "640"
                           << "2"
                           << "320"
                           << "0";
    QTest::newRow("negative Fo: no d1") << "-10000"
                                        << "640"
                                        << "2"
                                        << "320"
                                        << "";
}

void TestFormjin2::allowableStressChain()
{
    QFETCH(QString, fo);
    QFETCH(QString, yieldPoint);
    QFETCH(QString, s);
    QFETCH(QString, allowable);
    QFETCH(QString, d1);
    Formjin2 &jin2 = open();
    screens::formjin1().Textfo->setText(fo);
    ui::type(jin2.Textqf, yieldPoint);
    ui::type(jin2.Texts, s);
    QCOMPARE(jin2.Textxy->text(), allowable);
    QCOMPARE(jin2.textxj->text(), d1);
}

// With σs = 640 and σb = 200, steel under static load locks 640/1.25 = 512. Cast iron gives
// 200/2.5 = 80 to 200/2 = 100, or 0.7·80 = 56 to 0.8·100 = 80 under variable load. Steel under
// variable load gives 358.4 to 409.6.
void TestFormjin2::bearingStressRule_data()
{
    QTest::addColumn<bool>("castIron");
    QTest::addColumn<bool>("variableLoad");
    QTest::addColumn<QString>("bearing");
    QTest::addColumn<bool>("locked");
    QTest::addColumn<QString>("range");
    QTest::newRow("steel, static") << false << false << "512" << true << "";
    QTest::newRow("steel, variable") << false << true << "" << false << "(358.4～409.6)";
    QTest::newRow("cast iron, static") << true << false << "" << false << "(80～100)";
    QTest::newRow("cast iron, variable") << true << true << "" << false << "(56～80)";
}

void TestFormjin2::bearingStressRule()
{
    QFETCH(bool, castIron);
    QFETCH(bool, variableLoad);
    QFETCH(QString, bearing);
    QFETCH(bool, locked);
    QFETCH(QString, range);
    Formjin2 &jin2 = open();
    screens::formjin1().Chkzhu->setChecked(castIron);
    screens::formjin1().Chk->setChecked(variableLoad);
    screens::formjin1().Chkgan->setChecked(true); // never consulted
    ui::type(jin2.Textqf, "640");
    ui::type(jin2.Textqd, "200");
    // The bearing rule and Frame8 are applied only when focus leaves σb.
    QTest::keyClick(jin2.Textqd, Qt::Key_Tab);
    QCOMPARE(jin2.Textyyjy->text(), bearing);
    QCOMPARE(jin2.Textyyjy->isEnabled(), !locked);
    QCOMPARE(jin2.Textyyjy->palette().color(QPalette::Base) == kit::lockedBackground(), locked);
    QCOMPARE(jin2.Label24->text(), range);
    QCOMPARE(jin2.Label24->size(), jin2.Label24->sizeHint());
    // Frame8, the fatigue inputs, is enabled exactly when the start screen's Chk marks variable
    // load.
    QCOMPARE(jin2.Frame8->isEnabled(), variableLoad);
}

// Switching the material on the start screen takes effect only after σb is left again. Each switch
// must both clear or fill Textyyjy and toggle its lock.
void TestFormjin2::castIronReopensALockedField()
{
    Formjin2 &jin2 = open();
    ui::type(jin2.Textqf, "640");
    ui::type(jin2.Textqd, "200");
    QTest::keyClick(jin2.Textqd, Qt::Key_Tab);
    QCOMPARE(jin2.Textyyjy->text(), "512");
    screens::formjin1().Chkzhu->setChecked(true);
    jin2.Textqd->setFocus();
    QTest::keyClick(jin2.Textqd, Qt::Key_Tab);
    QCOMPARE(jin2.Label24->text(), "(80～100)");
    QCOMPARE(jin2.Textyyjy->text(), "");
    QVERIFY(jin2.Textyyjy->isEnabled());
    // Back to steel under static load: locked again, the range gone.
    screens::formjin1().Chkzhu->setChecked(false);
    jin2.Textqd->setFocus();
    QTest::keyClick(jin2.Textqd, Qt::Key_Tab);
    QCOMPARE(jin2.Label24->text(), "");
    QVERIFY(!jin2.Textyyjy->isEnabled());
}

void TestFormjin2::faceShapes()
{
    Formjin2 &jin2 = open();
    // With no shape chosen, every size field is open. B = 200 with L empty gives W = 0 and area 0.
    ui::type(jin2.Textjub, "200"); // before any shape, all three are open; L is empty
    QCOMPARE(jin2.Textmlw->text(), "0");
    QCOMPARE(jin2.Textmianji->text(), "0");

    ui::click(jin2.Optyuan);
    QVERIFY(!jin2.Textjul->isEnabled() && !jin2.Textjub->isEnabled());
    QVERIFY(jin2.Textyuan->isEnabled());
    // For D = 300, the area is πD²/4 = 70685.83 and the section modulus is πD³/32 = 2650718.76.
    ui::type(jin2.Textyuan, "300");
    QCOMPARE(jin2.Textmlw->text(), "2650718.75625");
    QCOMPARE(jin2.Textmianji->text(), "70685.8335");

    ui::click(jin2.Optju);
    QVERIFY(jin2.Textjul->isEnabled());
    QVERIFY(!jin2.Textjub->isEnabled() && !jin2.Textyuan->isEnabled());
    QCOMPARE(jin2.Textjub->palette().color(QPalette::Base), kit::lockedBackground());
    QCOMPARE(jin2.Textjub->text(), "200"); // nothing is emptied
    QCOMPARE(jin2.Textmlw->text(), "2650718.75625");
    // Typing L reopens B and restores the application's normal base colour. The old circle results
    // stay until B itself is typed.
    ui::type(jin2.Textjul, "400");
    QVERIFY(jin2.Textjub->isEnabled());
    QCOMPARE(jin2.Textjub->palette().color(QPalette::Base),
             QApplication::palette().color(QPalette::Base));
    QCOMPARE(jin2.Textmlw->text(), "2650718.75625"); // L alone recomputes nothing
    ui::type(jin2.Textjub, "200");
    // Rectangle: W = B·L²/6 = 200·400²/6 = 5333333.33 and area = L·B = 400·200 = 80000.
    QCOMPARE(jin2.Textmlw->text(), "5333333.33333333");
    QCOMPARE(jin2.Textmianji->text(), "80000");
}

// Computed text must be scrolled to its first character; a long value would otherwise show only
// its tail.
void TestFormjin2::writtenFieldsShowTheirBeginning()
{
    Formjin2 &jin2 = open();
    Formjin1 &jin1 = screens::formjin1();
    // With M = 2000000 the separating check fails, σp,min = 0.25 − 0.375 < 0, so Command4 opens
    // the input box and uses the queued answer.
    jin1.Textzhuanju->setText("2000000");
    ui::type(jin2.Textqf, "640");
    ui::type(jin2.Texts, "3");
    enterRectangle(jin2, "400", "200");
    for (QLineEdit *written : {jin2.Textxy, jin2.textxj, jin2.Textmlw})
        QVERIFY2(ui::showsBeginning(written), qPrintable(written->objectName()));
    // What the user types keeps the caret where the typing left it.
    QCOMPARE(jin2.Textjub->cursorPosition(), 3);

    // The F″ typed into the input box lands on the start screen shown from its first digit,
    // and so does the F′ that follows it.
    jin1.Textfo->setText("26470.5882352941");
    fixture->dialogs.inputAnswers.enqueue(QString("12345.6789012345"));
    ui::click(jin2.Command4);
    QCOMPARE(jin1.Textfpp->text(), "12345.6789012345");
    for (QLineEdit *written : {jin1.Textfpp, jin1.Textfp})
        QVERIFY2(ui::showsBeginning(written), qPrintable(written->objectName()));
}

// Every field reads well: dark text on its background, open or locked; the background alone
// tells a locked field from an open one.
void TestFormjin2::fieldsAreReadable()
{
    Formjin2 &jin2 = open();
    ui::type(jin2.Textqf, "640");
    ui::type(jin2.Texts, "3");
    enterRectangle(jin2, "400", "200");
    QLineEdit *const open = jin2.Textjul;
    QLineEdit *const readOnly = jin2.textxj;
    QLineEdit *const locked = jin2.Textmlw;
    QVERIFY(!locked->isEnabled() && readOnly->isReadOnly() && open->isEnabled());
    for (QLineEdit *field : {open, readOnly, locked})
        QVERIFY2(ui::textContrast(field) >= 4.5, qPrintable(field->objectName()));
    QVERIFY(ui::background(locked) != ui::background(open));
}

// Pass case: σp,max = 0.25 + 1000000/5333333.33 = 0.4375, well under 512.
void TestFormjin2::compressedSide()
{
    Formjin2 &jin2 = open();
    enterRectangle(jin2, "400", "200");
    ui::type(jin2.Textyyjy, "512");
    ui::click(jin2.Command3);
    QCOMPARE(jin2.Label9->text(), "符合要求,底座受压边不会被压坏");
    QCOMPARE(jin2.Label9->size(), jin2.Label9->sizeHint());

    // Without moment σp,max is p = 0.25: equality passes.
    screens::formjin1().Textzhuanju->setText("0");
    ui::type(jin2.Textyyjy, "0.25");
    ui::click(jin2.Command3);
    QCOMPARE(jin2.Label9->text(), "符合要求,底座受压边不会被压坏");
    // A fail clears Textyyjy and puts focus there, since here the bearing stress is the user's
    // choice.
    ui::type(jin2.Textyyjy, "0.24");
    ui::click(jin2.Command3);
    QCOMPARE(jin2.Label9->text(), "不符合要求,底座受压边会被压坏");
    QCOMPARE(jin2.Textyyjy->text(), "");
    QCOMPARE(QApplication::focusWidget(), jin2.Textyyjy);

    // No face: the check has no value and changes nothing.
    jin2.Label9->clear();
    ui::type(jin2.Textjub, "0");
    ui::click(jin2.Command3);
    QCOMPARE(jin2.Label9->text(), "");
}

// σs = 0.2 with steel under static load locks [σp] = 0.2/1.25 = 0.16, below p = 0.25.
void TestFormjin2::compressedSideWithFixedBearingStress()
{
    Formjin2 &jin2 = open();
    enterRectangle(jin2, "400", "200");
    screens::formjin1().Textzhuanju->setText("0");
    ui::type(jin2.Textqf, "0.2"); // [σp] = 0.16 < p = 0.25
    ui::type(jin2.Textqd, "800");
    QTest::keyClick(jin2.Textqd, Qt::Key_Tab);
    QCOMPARE(jin2.Textyyjy->text(), "0.16");
    ui::click(jin2.Command3);
    QCOMPARE(jin2.Label9->text(), "不符合要求,底座受压边会被压坏");
    // [σp] is fixed by the material and kept: the user enters a larger face, which passes.
    QCOMPARE(jin2.Textyyjy->text(), "0.16");
    QVERIFY(!jin2.Textyyjy->isEnabled());
    // The bearing stress is locked, so a fail moves focus to L instead of clearing the field.
    QCOMPARE(QApplication::focusWidget(), jin2.Textjul);
    ui::type(jin2.Textjul, "800");
    ui::type(jin2.Textjub, "200"); // p = 4·5000/160000 = 0.125
    ui::click(jin2.Command3);
    QCOMPARE(jin2.Label9->text(), "符合要求,底座受压边不会被压坏");
}

// Clicking a tab takes focus away from σb, and that alone must run the bearing rule: 640/1.25 =
// 512.
void TestFormjin2::clickingATabFinishesSigmaB()
{
    Formjin2 &jin2 = open();
    ui::type(jin2.Textqf, "640");
    ui::type(jin2.Textqd, "800");
    QTabBar *tabs = jin2.SSTab1->tabBar();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(0).center());
    QCOMPARE(jin2.SSTab1->currentIndex(), 0);
    QCOMPARE(QApplication::focusWidget(), tabs);
    QCOMPARE(jin2.Textyyjy->text(), "512");
}

// Pressing Command3 while σb holds focus must apply σb's derivation first. The check then reads
// 512 and passes.
void TestFormjin2::leavingSigmaBComesBeforeTheCheck()
{
    Formjin2 &jin2 = open();
    enterRectangle(jin2, "400", "200");
    ui::type(jin2.Textqf, "640");
    ui::type(jin2.Textqd, "800");
    QCOMPARE(QApplication::focusWidget(), jin2.Textqd);
    ui::click(jin2.Command3);
    QCOMPARE(jin2.Textyyjy->text(), "512");
    QCOMPARE(jin2.Label9->text(), "符合要求,底座受压边不会被压坏");
}

// σp,min = 0.25 − 500000/5333333.33 = 0.15625 > 0 passes. No dialog is shown and the screen stays.
void TestFormjin2::separatingSidePasses()
{
    Formjin2 &jin2 = open();
    enterRectangle(jin2, "400", "200");
    screens::formjin1().Textzhuanju->setText("500000");
    ui::click(jin2.Command4);
    QCOMPARE(jin2.Label9->text(), "符合要求,底座受拉边不会开缝");
    QVERIFY(fixture->dialogs.asked.isEmpty());
    QCOMPARE(ui::visibleScreen(), &jin2);
}

void TestFormjin2::separatingSideFailsBackToTheAnalysis()
{
    Formjin2 &jin2 = open();
    Formjin1 &jin1 = screens::formjin1();
    enterRectangle(jin2, "400", "200");
    jin1.Textfo->setText("26470.5882352941"); // Fo exists: F′ and Fo follow the new F″
    jin1.Textzhuanju->setText("2000000");
    ui::type(jin2.Textqf, "640");
    ui::type(jin2.Texts, "3");
    QCOMPARE(jin2.textxj->text(), "14.3310884271929"); // sized for Fo = 26470.5882352941
    fixture->dialogs.inputAnswers.enqueue(QString("8000"));
    // The failure asks for a new F″ through an input box, then shows a message, then returns to
    // the start screen.
    ui::click(jin2.Command4); // σp,min = 0.25 − 2000000/5333333.33 = -0.125
    QCOMPARE(jin2.Label9->text(), "");

    QCOMPARE(fixture->dialogs.asked.size(), 2);
    const auto &firstPrompt = fixture->dialogs.asked.at(0);
    QCOMPARE(firstPrompt.kind, ScriptedDialogs::Asked::Input);
    QCOMPARE(firstPrompt.title, "提示");
    QCOMPARE(firstPrompt.text, "不符合要求,底座受拉边会开缝\r\n请增大F″(5000)的取值");
    // The input box position is given in twips.
    QCOMPARE(firstPrompt.positionTwips, QPoint(480, 1800));
    const auto &message = fixture->dialogs.asked.at(1);
    QCOMPARE(message.kind, ScriptedDialogs::Asked::Message);
    QCOMPARE(message.text, "请重新选取F′值");
    QCOMPARE(message.title, "提示");
    QCOMPARE(message.icon, DialogService::Icon::Exclamation);

    // The answer replaces F″ and clears Fp1. Fo keeps only its Kc part, 0.25·3882.35 = 970.588,
    // until a new Fp1 is typed: 30000 + 970.588 = 30970.588.
    QCOMPARE(jin1.Textfpp->text(), "8000");
    QCOMPARE(jin1.Textfp->text(), "9500");
    QCOMPARE(jin1.Textfp1->text(), "");
    QCOMPARE(jin1.Textfo->text(), "970.588235294117");
    QCOMPARE(ui::visibleScreen(), &jin1);
    // Focus reaches Textfp1 only after events are processed, so the comparison retries.
    QTRY_COMPARE(QApplication::focusWidget(), jin1.Textfp1);

    // Forward again: the tight-bolt screen kept everything, and d1 follows the new Fo.
    ui::type(jin1.Textfp1, "30000");
    QCOMPARE(jin1.Textfo->text(), "30970.5882352941");
    ui::click(jin1.Command5);
    QCOMPARE(ui::visibleScreen(), &jin2);
    QCOMPARE(jin2.Textjul->text(), "400");
    QCOMPARE(jin2.Textmlw->text(), "5333333.33333333");
    QCOMPARE(jin2.Textxy->text(), "213.333333333333");
    QCOMPARE(jin2.textxj->text(), "15.5014422472358");
    // p = 0.4, and σp,min = 0.4 − 2000000/5333333.33 = 0.025 > 0 passes.
    ui::click(jin2.Command4); // p = 4·8000/80000 = 0.4
    QCOMPARE(jin2.Label9->text(), "符合要求,底座受拉边不会开缝");
}

// With F″ empty, the rough Fpp1 = 0 is used. With M = 0, σp,min is exactly 0 and fails, so the
// pass rule is strictly greater than zero. No answer is queued, so the input box is cancelled, yet
// Fpp1 is cleared and the return still happens.
void TestFormjin2::separatingSideCancelled()
{
    Formjin2 &jin2 = open();
    Formjin1 &jin1 = screens::formjin1();
    jin1.Textfpp->clear();
    jin1.Textfpp1->setText("0"); // the rough F″ in use; σp,min exactly 0 fails
    jin1.Textzhuanju->setText("0");
    enterRectangle(jin2, "400", "200");
    ui::click(jin2.Command4);
    QCOMPARE(fixture->dialogs.asked.size(), 2);
    QCOMPARE(fixture->dialogs.asked.at(0).text, "不符合要求,底座受拉边会开缝\r\n请增大F″(0)的取值");
    QCOMPARE(jin1.Textfpp1->text(), "");
    QCOMPARE(fixture->dialogs.asked.at(1).text, "请重新选取F′值");
    QCOMPARE(ui::visibleScreen(), &jin1);
}

void TestFormjin2::fatigueCheck()
{
    Formjin2 &jin2 = open();
    Formjin1 &jin1 = screens::formjin1();
    jin1.Textkc->setText("0.3");
    jin1.Textgzf->setText("5000");
    jin1.Chk->setChecked(true);
    ui::type(jin2.Textqd, "800");
    ui::type(jin2.Textxj1, "13.835");
    ui::type(jin2.Textccxs, "0.87");
    ui::type(jin2.Textqkxs, "4.8");
    ui::type(jin2.Textaqxs, "2.5");
    jin2.textxj->setText("1"); // the computed d1 is not what the check reads
    // The check reads d1 from Textxj1, together with Kc and the working load from the start
    // screen.
    ui::click(jin2.Command5);
    QCOMPARE(jin2.Label31->text(), "疲劳强度符合要求");

    // A smaller d1 raises σa past the limit. The fail clears Textxj1 and focuses it.
    ui::type(jin2.Textxj1, "4.134");
    ui::click(jin2.Command5);
    QCOMPARE(jin2.Label31->text(), "疲劳强度不符合要求");
    QCOMPARE(jin2.Textxj1->text(), "");
    QCOMPARE(QApplication::focusWidget(), jin2.Textxj1);
    // Again without a d1: no value, nothing changes.
    jin2.Label31->setText("kept");
    ui::click(jin2.Command5);
    QCOMPARE(jin2.Label31->text(), "kept");

    // σa = 0 = [σa] passes.
    jin1.Textkc->clear();
    ui::type(jin2.Textxj1, "4.134");
    ui::type(jin2.Textccxs, "0");
    ui::click(jin2.Command5);
    QCOMPARE(jin2.Label31->text(), "疲劳强度符合要求");
}

// Under static load Frame8 is disabled and Command5 writes nothing. Checking Chk changes nothing
// until σb is left again.
void TestFormjin2::fatigueFrameFollowsTheLoad()
{
    Formjin2 &jin2 = open();
    ui::type(jin2.Textqd, "800");
    QTest::keyClick(jin2.Textqd, Qt::Key_Tab);
    QVERIFY(!jin2.Frame8->isEnabled());
    ui::click(jin2.Command5);
    QCOMPARE(jin2.Label31->text(), "");
    screens::formjin1().Chk->setChecked(true);
    QVERIFY(!jin2.Frame8->isEnabled()); // until the focus leaves σb again
    jin2.Textqd->setFocus();
    QTest::keyClick(jin2.Textqd, Qt::Key_Tab);
    QVERIFY(jin2.Frame8->isEnabled());
}

QTEST_MAIN(TestFormjin2)
#include "tst_formjin2.moc"
