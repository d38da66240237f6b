// SPDX-FileCopyrightText: 2026 The boltdesign developers
// SPDX-License-Identifier: MIT

#include "app/screens.h"
#include "group/formjin1.h"
#include "kit/widgets.h"
#include "shear/formjian.h"
#include "support/screen_fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

#include <memory>

// Each slot reaches the screen through open(), so every check starts from the empty form that
// initialState pins down. Each *_data slot feeds rows to the slot of the same name.
class TestFormjian : public ScreenTestCase
{
    Q_OBJECT

private slots:
    void initialState();
    void tabOrder();
    void shearLoad_data();
    void shearLoad();
    void shearLoadNeedsBoltsAndDistances();
    void shearDiameter();
    void allowableStresses_data();
    void allowableStresses();
    void lockedBearingStressOpensForARange();
    void strengthBeyondTheRange();
    void shankDiameter();
    void bearingCheck_data();
    void bearingCheck();
    void returnInTheMiddleOfTheSeries();

private:
    // Clicks Optjiao on the start screen and returns the screen that click shows. The activation
    // wait's result is discarded, so a screen that never becomes active surfaces only in later
    // focus comparisons.
    Formjian &open();
    // Worked numbers for every group: F/Z = 10000/4 = 2500 per bolt, Σri² = 4·100² = 40000, and
    // the torque arm gives F·L·rmax/Σri² = 10000·200·100/40000 = 5000 on the farthest bolt.
    void enterGroup(Formjian &jian, const QString &alphaMin);
};

// "铰制孔螺栓" on the start screen.
Formjian &TestFormjian::open()
{
    Formjin1 &jin1 = screens::formjin1();
    screens::show(jin1);
    ui::click(jin1.Optjiao);
    Formjian &jian = screens::formjian();
    [[maybe_unused]] const bool active = QTest::qWaitForWindowActive(&jian);
    return jian;
}

// F = 10000, Z = 4, four distances of 100, rmax = 100, L = 200.
void TestFormjian::enterGroup(Formjian &jian, const QString &alphaMin)
{
    ui::type(jian.Textf, "10000");
    ui::type(jian.Textz, "4");
    // Each Command6 press stores the distance typed in Textri and moves the prompt on ("r1为",
    // "r2为", ...). After the Z-th press Label6 reads "输入完毕" and Textri is hidden.
    for (int bolt = 0; bolt < 4; ++bolt) {
        ui::type(jian.Textri, "100");
        ui::click(jian.Command6);
    }
    ui::type(jian.Textrmax, "100");
    ui::type(jian.Textl, "200");
    // αmin is typed last, so it alone changes between the shearLoad rows.
    ui::type(jian.Textamin, alphaMin);
}

// The form opens with focus on Textf, every line edit empty, no material option chosen and no size
// in Cmb3. The two result fields stay open for typing and carry the result background; only Textzj
// is disabled and read-only.
void TestFormjian::initialState()
{
    Formjian &jian = open();
    QCOMPARE(ui::visibleScreen(), &jian);
    QCOMPARE(QApplication::focusWidget(), jian.Textf);
    for (QLineEdit *field : jian.findChildren<QLineEdit *>())
        QVERIFY2(field->text().isEmpty(), qPrintable(field->objectName()));
    for (QLabel *label : {jian.Label17, jian.Label18, jian.Label25})
        QCOMPARE(label->text(), "");
    QCOMPARE(jian.Label6->text(), "r1为");
    QVERIFY(!jian.Opt1->isChecked() && !jian.Opt2->isChecked());
    QVERIFY(!jian.Chk2->isChecked());
    QCOMPARE(jian.Cmb3->count(), 13);
    QCOMPARE(jian.Cmb3->itemText(0), " M6");
    QCOMPARE(jian.Cmb3->itemText(4), "(M14)");
    QCOMPARE(jian.Cmb3->currentIndex(), -1);
    for (QLineEdit *result : {jian.Textfs, jian.Textd}) {
        QVERIFY(result->isEnabled() && !result->isReadOnly());
        QCOMPARE(result->palette().color(QPalette::Base), kit::resultBackground());
    }
    QVERIFY(!jian.Textzj->isEnabled() && jian.Textzj->isReadOnly());
    QVERIFY(jian.Textxyq->isEnabled() && jian.Textxyj->isEnabled());
    QVERIFY(jian.Label35->wordWrap() && jian.Label32->wordWrap());
    // ri.count is the number of distances stored so far; zero means the r1 prompt is current.
    QCOMPARE(jian.ri.count, 0);

    // The results take any text, unfiltered.
    ui::type(jian.Textfs, "abc");
    QCOMPARE(jian.Textfs->text(), "abc");
}

void TestFormjian::tabOrder()
{
    Formjian &jian = open();
    // Focus starts on Textf, so the first Tab lands on Textz and the last one wraps back to Textf.
    // Textxyq is a stop only because Chk2 is checked before σs is left.
    const QList<QWidget *> expected = {
            jian.Textz,    jian.Textm,    jian.Chk2,     jian.Chkzhu, jian.Chkgan,   jian.Textri,
            jian.Command6, jian.Command9, jian.Textrmax, jian.Textl,  jian.Textamin, jian.Texthmin,
            jian.Opt1,     jian.Cmb2,     jian.Textdj,   jian.Textqf, jian.Textqd,   jian.Textxyq,
            jian.Textxyj,  jian.Command3, jian.Command4, jian.Cmb3,   jian.Command5, jian.Command7,
            jian.Command8, jian.Textfs,   jian.Textd,    jian.HSlj,   jian.VSlj,     jian.Command1,
            jian.Textf};
    // Leaving σs under static load locks [τ]; under variable load it stays a stop.
    jian.Chk2->setChecked(true);
    // Each Tab is sent to whatever widget holds focus at that moment, so one wrong stop makes
    // every later comparison fail too.
    for (QWidget *next : expected) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
    }
}

// The expected loads fit 2500 and 5000 combined at angle αmin: 2500 + 5000 = 7500 in line, 5000 −
// 2500 = 2500 opposed, √(2500² + 5000²) = 5590.17 at 90°, and √(2500² + 5000² +
// 2·2500·5000·cos30°) = 7273.28 at 30°.
void TestFormjian::shearLoad_data()
{
    QTest::addColumn<QString>("alphaMin");
    QTest::addColumn<QString>("load");
    QTest::newRow("in line") << "0"
                             << "7500.";
    // αmin is typed in degrees, as its field is labelled.
    QTest::newRow("30°") << "30"
                         << "7273.28";
    QTest::newRow("90°") << "90"
                         << "5590.17";
    QTest::newRow("opposed") << "180"
                             << "2500.";
}

void TestFormjian::shearLoad()
{
    QFETCH(QString, alphaMin);
    QFETCH(QString, load);
    Formjian &jian = open();
    enterGroup(jian, alphaMin);
    // ri.sum holds the sum of squared distances, not the plain sum: four distances of 100 give
    // 40000.
    QCOMPARE(jian.ri.sum, 40000.0f);
    QCOMPARE(jian.Label6->text(), "输入完毕");
    QVERIFY(!jian.Textri->isVisible());
    ui::click(jian.Command3);
    QCOMPARE(jian.Textfs->text(), load);
}

// Command3 writes nothing while no distances are stored, and nothing once Z is cleared after a
// complete group. In both cases Textfs keeps its empty text.
void TestFormjian::shearLoadNeedsBoltsAndDistances()
{
    Formjian &jian = open();
    ui::type(jian.Textf, "10000");
    ui::type(jian.Textz, "4");
    ui::type(jian.Textl, "200");
    ui::type(jian.Textrmax, "100");
    ui::click(jian.Command3);
    QCOMPARE(jian.Textfs->text(), "");
    enterGroup(jian, "0");
    jian.Textz->clear();
    ui::click(jian.Command3);
    QCOMPARE(jian.Textfs->text(), "");
}

// Worked value: with Fs = 7500, [τ] = 256 and m = 1, d = √(4·7500/(π·1·256)) = √37.30 = 6.1075. Fs
// = 0 gives d = 0, shown as "0.".
void TestFormjian::shearDiameter()
{
    Formjian &jian = open();
    enterGroup(jian, "0");
    ui::click(jian.Command3);
    ui::type(jian.Textxyq, "256");
    ui::click(jian.Command4); // m still empty
    QCOMPARE(jian.Textd->text(), "");
    ui::type(jian.Textm, "1");
    ui::click(jian.Command4);
    QCOMPARE(jian.Textd->text(), "6.1075");
    // A load typed over the result is used as if computed.
    ui::type(jian.Textfs, "0");
    ui::click(jian.Command4);
    QCOMPARE(jian.Textd->text(), "0.");
}

// The rows fit these ratios: [τ] = σs/2.5 static (640 → 256) or σs/5 to σs/3.5 variable (128 to
// 182.857). Bearing on steel is σs/1.25 (512), on cast iron σb/2.5 to σb/2 (320 to 400). Under
// variable load the bearing range runs from 0.7 of the static lower bound to 0.8 of the upper:
// 0.7·512 = 358.4 to 0.8·512 = 409.6.
void TestFormjian::allowableStresses_data()
{
    QTest::addColumn<QString>("yieldPoint");
    QTest::addColumn<QString>("tensileStrength");
    QTest::addColumn<bool>("variableLoad");
    QTest::addColumn<bool>("castIron");
    QTest::addColumn<QString>("tau");
    QTest::addColumn<QString>("tauRange");
    QTest::addColumn<QString>("bearing");
    QTest::addColumn<QString>("bearingRange");
    // Hole walls of steel (or no material chosen) bear by the yield point, of cast iron by
    // the tensile strength.
    QTest::newRow("static, steel") << "640"
                                   << "800" << false << false << "256"
                                   << ""
                                   << "512"
                                   << "";
    QTest::newRow("static, cast iron") << "640"
                                       << "800" << false << true << "256"
                                       << ""
                                       << ""
                                       << "(320～400)";
    // An empty σb counts as 0, so the range reads "(0～0)" rather than staying blank.
    QTest::newRow("static, cast iron, no σb yet") << "640"
                                                  << "" << false << true << "256"
                                                  << ""
                                                  << ""
                                                  << "(0～0)";
    QTest::newRow("variable, steel") << "640"
                                     << "800" << true << false << "100"
                                     << "(128～182.857)"
                                     << ""
                                     << "(358.4～409.6)";
    QTest::newRow("variable, cast iron") << "640"
                                         << "800" << true << true << "100"
                                         << "(128～182.857)"
                                         << ""
                                         << "(224～320)";
    // Same ratios for σs = 190, σb = 330: 190/1.25 = 152 gives 106.4 to 121.6. For cast iron,
    // 330/2.5 = 132 and 330/2 = 165 give 0.7·132 = 92.4 to 0.8·165 = 132.
    QTest::newRow("variable, class 3.6, steel") << "190"
                                                << "330" << true << false << "50"
                                                << "(38～54.286)"
                                                << ""
                                                << "(106.4～121.6)";
    QTest::newRow("variable, class 3.6, cast iron") << "190"
                                                    << "330" << true << true << "50"
                                                    << "(38～54.286)"
                                                    << ""
                                                    << "(92.4～132)";
}

void TestFormjian::allowableStresses()
{
    QFETCH(QString, yieldPoint);
    QFETCH(QString, tensileStrength);
    QFETCH(bool, variableLoad);
    QFETCH(bool, castIron);
    QFETCH(QString, tau);
    QFETCH(QString, tauRange);
    QFETCH(QString, bearing);
    QFETCH(QString, bearingRange);
    Formjian &jian = open();
    // The load type is set directly, with no signal-driven click, so it takes effect only when σs
    // is left below.
    jian.Chk2->setChecked(variableLoad);
    ui::click(castIron ? jian.Opt1 : jian.Opt2);
    ui::type(jian.Textqd, tensileStrength);
    ui::type(jian.Textqf, yieldPoint);
    // Leaving σs with Tab is what runs the derivation of [τ], [σp] and both range labels.
    QTest::keyClick(jian.Textqf, Qt::Key_Tab);
    QCOMPARE(jian.Label17->text(), tauRange);
    QCOMPARE(jian.Textxyq->isEnabled(), variableLoad);
    if (variableLoad) {
        QCOMPARE(jian.Textxyq->text(), "");
        ui::type(jian.Textxyq, tau); // every key derives [σp] again
    }
    QCOMPARE(jian.Textxyq->text(), tau);
    QCOMPARE(jian.Textxyj->text(), bearing);
    // A bearing stress derived from the material is locked (disabled). A row with only a range
    // leaves the field open for the user's choice.
    QCOMPARE(jian.Textxyj->isEnabled(), bearing.isEmpty());
    QCOMPARE(jian.Label18->text(), bearingRange);
    // Each new hint must resize its label to its size hint, or longer ranges would be clipped.
    QCOMPARE(jian.Label18->size(), jian.Label18->sizeHint());
}

// With no option chosen, the hole wall is treated as steel, so static load fixes [σp] = 640/1.25 =
// 512.
void TestFormjian::lockedBearingStressOpensForARange()
{
    Formjian &jian = open();
    ui::type(jian.Textqf, "640"); // no material chosen: steel
    QTest::keyClick(jian.Textqf, Qt::Key_Tab);
    QCOMPARE(jian.Textxyj->text(), "512");
    QVERIFY(!jian.Textxyj->isEnabled());
    QCOMPARE(jian.Textxyq->palette().color(QPalette::Base), kit::lockedBackground());

    // Under variable load [σp] is a choice from the range: the locked 512 lies outside it.
    jian.Chk2->setChecked(true);
    // Changing Chk2 alone re-derives nothing, so σs is focused and left again to apply the
    // variable load.
    jian.Textqf->setFocus();
    QTest::keyClick(jian.Textqf, Qt::Key_Tab);
    QCOMPARE(jian.Label17->text(), "(128～182.857)");
    QVERIFY(jian.Textxyq->isEnabled());
    QCOMPARE(jian.Textxyq->text(), "");
    QCOMPARE(jian.Label18->text(), "(358.4～409.6)");
    QCOMPARE(jian.Textxyj->text(), "");
    QVERIFY(jian.Textxyj->isEnabled());

    // What the user then types stays through every later derivation.
    ui::type(jian.Textxyj, "380");
    ui::type(jian.Textxyq, "150");
    QCOMPARE(jian.Textxyj->text(), "380");
    QVERIFY(jian.Textxyj->isEnabled());
}

// A σs beyond the double range (pasted) has no [τ] and no range: nothing changes, and no hint
// ever reads "(～)".
void TestFormjian::strengthBeyondTheRange()
{
    Formjian &jian = open();
    // Both load types are run on the same screen. "1e999" parses to infinity, which yields no
    // stress and no range, so the fields stay as they were.
    for (bool variableLoad : {false, true}) {
        jian.Chk2->setChecked(variableLoad);
        jian.Textqf->setFocus();
        jian.Textqf->setText("1e999");
        QTest::keyClick(jian.Textqf, Qt::Key_Tab);
        QCOMPARE(jian.Textxyq->text(), "");
        QVERIFY(jian.Textxyq->isEnabled());
        QCOMPARE(jian.Label17->text(), "");
    }
    // A finite σs afterwards still derives normally: 640/2.5 = 256.
    jian.Chk2->setChecked(false);
    ui::type(jian.Textqf, "640");
    QTest::keyClick(jian.Textqf, Qt::Key_Tab);
    QCOMPARE(jian.Textxyq->text(), "256");
    // [σp] from a σb beyond the range keeps the hint it had.
    ui::click(jian.Opt1);
    jian.Textqd->setText("1e999");
    jian.Chk2->setChecked(true);
    jian.Textqf->setFocus();
    QTest::keyClick(jian.Textqf, Qt::Key_Tab);
    QCOMPARE(jian.Label17->text(), "(128～182.857)");
    QCOMPARE(jian.Label18->text(), "");
}

// Choosing a size in Cmb3 writes its shank diameter into the locked Textzj at once; no button is
// needed.
void TestFormjian::shankDiameter()
{
    Formjian &jian = open();
    ui::choose(jian.Cmb3, 10);
    QCOMPARE(jian.Cmb3->currentText(), "(M27)");
    QCOMPARE(jian.Textzj->text(), "28");
    ui::choose(jian.Cmb3, 12);
    QCOMPARE(jian.Textzj->text(), "38");
}

// Rows are Cmb3 indices with hmin and [σp]. In the equality row, hmin·[σp] = 12·25 = 300, so a
// capacity of exactly Fs = 7500 implies a shank of 25. The row passes, so the comparison includes
// equality.
void TestFormjian::bearingCheck_data()
{
    QTest::addColumn<int>("size"); // -1: none chosen
    QTest::addColumn<QString>("hmin");
    QTest::addColumn<QString>("bearing");
    QTest::addColumn<bool>("passes");
    QTest::newRow("M20") << 7 << "20"
                         << "512" << true;
    QTest::newRow("capacity equal to Fs") << 9 << "12"
                                          << "25" << true;
    QTest::newRow("M6 too small") << 0 << "4"
                                  << "200" << false;
    QTest::newRow("no size chosen") << -1 << "20"
                                    << "512" << false;
}

void TestFormjian::bearingCheck()
{
    QFETCH(int, size);
    QFETCH(QString, hmin);
    QFETCH(QString, bearing);
    QFETCH(bool, passes);
    Formjian &jian = open();
    // Fs is typed directly; the bearing check reads the field and does not recompute it.
    ui::type(jian.Textfs, "7500");
    if (size >= 0)
        ui::choose(jian.Cmb3, size);
    ui::type(jian.Texthmin, hmin);
    ui::type(jian.Textxyj, bearing);
    ui::click(jian.Command5);
    QCOMPARE(jian.Label25->text(),
             passes ? "螺栓的抗挤压能力符合要求" : "螺栓的抗挤压能力不符合要求,重新选型号");
    QCOMPARE(jian.Label25->size(), jian.Label25->sizeHint());
    // A failing verdict moves focus to Cmb3 for a new size. The retry with index 12, hmin 20 and
    // 512 must overwrite the old message.
    if (!passes) {
        QCOMPARE(QApplication::focusWidget(), jian.Cmb3);
        // A larger size and a second press replace the verdict.
        ui::choose(jian.Cmb3, 12);
        ui::type(jian.Texthmin, "20");
        ui::type(jian.Textxyj, "512");
        ui::click(jian.Command5);
        QCOMPARE(jian.Label25->text(), "螺栓的抗挤压能力符合要求");
    }
}

// Command1 leaves midway through the distance series, after one of four distances was entered.
void TestFormjian::returnInTheMiddleOfTheSeries()
{
    Formjian &jian = open();
    ui::type(jian.Textz, "4");
    ui::type(jian.Textri, "100");
    ui::click(jian.Command6);
    QCOMPARE(jian.Label6->text(), "r2为");
    ui::click(jian.Command1);
    // Going back selects Optjin on the start screen, not the Optjiao option that opened this
    // screen.
    QVERIFY(screens::formjin1().Optjin->isChecked());
    // Runs any pending deleteLater now, so a screen scheduled for deletion is gone before open()
    // asks for it again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // The reopened screen must show no trace of the half-entered series: prompt back at r1, count
    // and sum zero, Z empty.
    Formjian &again = open();
    QCOMPARE(again.Label6->text(), "r1为");
    QCOMPARE(again.ri.count, 0);
    QCOMPARE(again.ri.sum, 0.0f);
    QCOMPARE(again.Textz->text(), "");
}

QTEST_MAIN(TestFormjian)
#include "tst_formjian.moc"
