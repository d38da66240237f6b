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
#include <QTest>
#include <QWheelEvent>

#include <memory>

// Drives the Formjin1 screen through its widgets as a user would and checks what its fields show.
class TestFormjin1 : public ScreenTestCase
{
    Q_OBJECT

private slots:
    void initialState();
    void fontsAndKinds();
    void tabOrder();
    void distanceSeries();
    void seriesRestartAndBoltCount();
    void torqueFollowsEveryKey();
    void exactResidualPreload_data();
    void exactResidualPreload();
    void exactWayNeedsDistances();
    void roughWay();
    void listsChooseOnlyWhenPicked();
    void gasketSetsStiffness();
    void preloadByButtonAndFollowUp();
    void workingLoadNeedsLi();
    void momentsFollowTheirArms();
    void wholeRoadToTheNextStep();
    void badInputNeverShowsInfinity();

private:
    Formjin1 &show();
    void enterKnownParameters(Formjin1 &jin1, const QString &alphaMin);
    void computeFo(Formjin1 &jin1);
};

// The window must be shown and active for focus and visibility checks. The result of the wait is
// ignored, so the checks still run where activation never comes.
Formjin1 &TestFormjin1::show()
{
    Formjin1 &jin1 = screens::formjin1();
    screens::show(jin1);
    [[maybe_unused]] const bool active = QTest::qWaitForWindowActive(&jin1);
    return jin1;
}

// K = 1.2, m = 1, μs = 0.15, Z = 4, four distances of 100, Fv = 4000, Lt = 200.
void TestFormjin1::enterKnownParameters(Formjin1 &jin1, const QString &alphaMin)
{
    ui::type(jin1.Textk, "1.2");
    ui::type(jin1.Textm, "1");
    ui::type(jin1.Textmc, "0.15");
    ui::type(jin1.Textz, "4");
    // Four confirmations, one per bolt, complete the series for Z = 4.
    ui::confirm(jin1.Textri, jin1.Command6, {"100", "100", "100", "100"});
    // F = 5000 is used only by the rough way; the exact way below does not read it.
    ui::type(jin1.Textf, "5000");
    ui::type(jin1.Textfv, "4000");
    ui::type(jin1.Textlt, "200");
    // αmin is typed last, and it alone changes between the data rows.
    ui::type(jin1.Textamin, alphaMin);
}

// From F″ on: Kc 0.25, Fh 8000, F′ taken 25500, Li 200 200 50 50, Lmax 200, the moments of
// Fv at 100 and Fh at 50 turning the same way, then "计算F" and "计算Fo".
void TestFormjin1::computeFo(Formjin1 &jin1)
{
    ui::type(jin1.Textkc, "0.25");
    ui::type(jin1.Textfh, "8000");
    // Takes F″ into F′. With these inputs F′ comes out 1500 above F″, so 24000 becomes 25500.
    ui::click(jin1.Command2);
    ui::type(jin1.Textfp1, "25500");
    ui::confirm(jin1.Textli, jin1.Command7, {"200", "200", "50", "50"});
    ui::type(jin1.Textlmax, "200");
    ui::type(jin1.Textlfv, "100");
    ui::type(jin1.Textlfh, "50");
    ui::click(jin1.Opty);
    ui::click(jin1.Command3);
    ui::click(jin1.Command4);
}

void TestFormjin1::initialState()
{
    Formjin1 &jin1 = show();
    // Fields whose parent is a list are the text parts of editable lists, which show the list's
    // placeholder text, so they are skipped.
    for (QLineEdit *field : jin1.findChildren<QLineEdit *>()) {
        if (field->parent() == jin1.Cmb || field->parent() == jin1.Combo1)
            continue;
        QVERIFY2(field->text().isEmpty(), qPrintable(field->objectName()));
    }
    QCOMPARE(jin1.Cmb->currentText(), "工况");
    // Index -1 means nothing is chosen; the text shown is only a prompt.
    QCOMPARE(jin1.Cmb->currentIndex(), -1);
    QCOMPARE(jin1.Combo1->currentText(), "选垫片材料");
    QCOMPARE(jin1.Label42->text(), "");
    QCOMPARE(jin1.Label6->text(), "r1为");
    QCOMPARE(jin1.Label12->text(), "L1为");
    QCOMPARE(jin1.windowTitle(), "螺栓设计");
    QVERIFY(jin1.Optjin->isChecked());
    QVERIFY(!jin1.Opty->isChecked() && !jin1.Optn->isChecked());
    QVERIFY(!jin1.Chkzhu->isChecked() && !jin1.Chkgan->isChecked() && !jin1.Chk->isChecked());
    QVERIFY(!jin1.Command5->isEnabled());
    QVERIFY(jin1.Command1->isEnabled() && jin1.Frame6->isEnabled() && jin1.Textkc->isEnabled());
    // Both series start empty: no count and no sum.
    QCOMPARE(jin1.ri.count, 0);
    QCOMPARE(jin1.li.sum, 0.0f);
}

void TestFormjin1::fontsAndKinds()
{
    Formjin1 &jin1 = screens::formjin1();
    for (QGroupBox *frame : {jin1.Frame1, jin1.Frame5, jin1.Frame3, jin1.Frame6})
        QVERIFY(frame->font().bold() && frame->font().pointSizeF() == 9.0);
    for (QGroupBox *frame : {jin1.Frame2, jin1.Frame4, jin1.Frame7, jin1.Frame8})
        QVERIFY(!frame->font().bold() && frame->font().pointSizeF() == 9.0);
    QCOMPARE(jin1.Label40->font().pointSizeF(), 9.0);
    QVERIFY(jin1.Label40->wordWrap());
    for (QPushButton *button : jin1.findChildren<QPushButton *>())
        QVERIFY(button->font().bold() && button->font().pointSizeF() == 9.0);
    for (QWidget *control : {(QWidget *)jin1.Textk, (QWidget *)jin1.Label1, (QWidget *)jin1.Opty,
                             (QWidget *)jin1.Chkzhu, (QWidget *)jin1.Cmb})
        QVERIFY(!control->font().bold() && control->font().pointSizeF() == 10.5);
    for (QLineEdit *output : {jin1.Textt, jin1.Textfpp, jin1.Textfpp1, jin1.Textfp, jin1.Textmv,
                              jin1.Textmh, jin1.Textzhuanju, jin1.Textgzf, jin1.Textfo}) {
        QVERIFY(output->isReadOnly());
        QVERIFY(!(output->focusPolicy() & Qt::TabFocus));
        // Outputs are read-only, skipped by Tab, and shown on the shared locked background.
        QCOMPARE(output->palette().color(QPalette::Base), kit::lockedBackground());
    }
}

void TestFormjin1::tabOrder()
{
    Formjin1 &jin1 = show();
    // Command5 starts disabled, and a disabled widget takes no focus, so it is enabled here to
    // hold its place in the order.
    jin1.Command5->setEnabled(true);
    // An option group is one stop: its selected option, or its first while none is selected.
    jin1.Optjin->setFocus(Qt::TabFocusReason);
    const QList<QWidget *> expected
            = {jin1.Textk,     jin1.Textm,    jin1.Textmc,   jin1.Textz,     jin1.Textri,
               jin1.Command6,  jin1.Command9, jin1.Chkzhu,   jin1.Chkgan,    jin1.Textf,
               jin1.Textfv,    jin1.Textlt,   jin1.Textamin, jin1.Command1,  jin1.Cmb,
               jin1.Textclfpp, jin1.Combo1,   jin1.Textkc,   jin1.Textfh,    jin1.Command2,
               jin1.Textfp1,   jin1.Textli,   jin1.Command7, jin1.Command10, jin1.Textlmax,
               jin1.Textlfv,   jin1.Textlfh,  jin1.Opty,     jin1.Command3,  jin1.Command4,
               jin1.Command5,  jin1.Chk,      jin1.Command8, jin1.Optjin};
    // Each Tab from whatever has focus must land on the next listed widget. The list ends at
    // Optjin, so the order wraps back to its start.
    for (QWidget *next : expected) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget *focus = QApplication::focusWidget();
        if (focus && qobject_cast<QComboBox *>(focus->parentWidget()))
            focus = focus->parentWidget(); // the text part of an editable list
        QCOMPARE(focus, next);
    }
}

void TestFormjin1::distanceSeries()
{
    Formjin1 &jin1 = show();
    ui::type(jin1.Textz, "3");
    ui::type(jin1.Textri, "100");
    // Each confirmation moves the label on to the next index and empties the field, while the
    // focus stays there for the next value.
    ui::click(jin1.Command6);
    QCOMPARE(jin1.Label6->text(), "r2为");
    QCOMPARE(jin1.Textri->text(), "");
    QCOMPARE(QApplication::focusWidget(), jin1.Textri);
    ui::confirm(jin1.Textri, jin1.Command6, {"100"});
    QCOMPARE(jin1.Label6->text(), "r3为");
    ui::confirm(jin1.Textri, jin1.Command6, {"200"});
    QCOMPARE(jin1.Label6->text(), "输入完毕");
    // The sum is 100 + 100 + 200 = 400.
    QCOMPARE(jin1.ri.sum, 400.0f);
    QCOMPARE(jin1.ri.count, 3);
    QVERIFY(!jin1.Textri->isVisible() && !jin1.Label44->isVisible());
    QVERIFY(!jin1.Command6->isEnabled());
    // When the series is done, its field and label hide, the button is disabled, and the focus
    // moves on to the next stop.
    QCOMPARE(QApplication::focusWidget(), jin1.Chkzhu);

    // Z is still 3 here, so three values complete the L series.
    ui::confirm(jin1.Textli, jin1.Command7, {"100", "100", "200"});
    QCOMPARE(jin1.Label12->text(), "输入完毕");
    // The L series adds squares: 100² + 100² + 200² = 60000.
    QCOMPARE(jin1.li.sum, 60000.0f);
    QVERIFY(!jin1.Textli->isVisible() && !jin1.Label45->isVisible());
    QCOMPARE(QApplication::focusWidget(), jin1.Textlmax);
}

void TestFormjin1::seriesRestartAndBoltCount()
{
    Formjin1 &jin1 = show();
    // A confirmation without a bolt count is ignored.
    ui::type(jin1.Textri, "100");
    // Without Z the typed text is neither counted nor cleared.
    ui::click(jin1.Command6);
    QCOMPARE(jin1.ri.count, 0);
    QCOMPARE(jin1.Label6->text(), "r1为");
    QCOMPARE(jin1.Textri->text(), "100");

    ui::type(jin1.Textz, "2.5"); // taken as 2
    ui::confirm(jin1.Textri, jin1.Command6, {"100", "50"});
    QCOMPARE(jin1.Label6->text(), "输入完毕");
    jin1.Textri->setText("75"); // hidden, but it keeps a text
    // Command9 empties the series and shows the field again, but keeps whatever text the field
    // holds.
    ui::click(jin1.Command9);
    QCOMPARE(jin1.Label6->text(), "r1为");
    QVERIFY(jin1.Command6->isEnabled());
    QVERIFY(jin1.Textri->isVisible() && jin1.Label44->isVisible());
    QCOMPARE(jin1.Textri->text(), "75");
    QCOMPARE(QApplication::focusWidget(), jin1.Textri);
    QCOMPARE(jin1.ri.sum, 0.0f);
    QCOMPARE(jin1.ri.count, 0);

    // Together with 2.5 becoming 2, this shows that a half rounds to the even integer.
    ui::type(jin1.Textz, "3.5"); // taken as 4
    ui::confirm(jin1.Textri, jin1.Command6, {"1", "2", "3"});
    QCOMPARE(jin1.Label6->text(), "r4为");
    // Z lowered below the count in the middle of the series: ignored.
    ui::type(jin1.Textz, "2");
    ui::confirm(jin1.Textri, jin1.Command6, {"4"});
    QCOMPARE(jin1.ri.count, 3);
    QCOMPARE(jin1.Label6->text(), "r4为");
}

void TestFormjin1::torqueFollowsEveryKey()
{
    Formjin1 &jin1 = show();
    ui::type(jin1.Textfv, "4000");
    jin1.Textlt->setFocus();
    // T = Fv·Lt after each key: 4000·2, 4000·20, 4000·200.
    const QStringList torques = {"8000", "80000", "800000"};
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(jin1.Textlt, "200"[i]);
        QCOMPARE(jin1.Textt->text(), torques[i]);
    }
    // Only Lt moves T.
    ui::type(jin1.Textfv, "1");
    QCOMPARE(jin1.Textt->text(), "800000");
}

void TestFormjin1::exactResidualPreload_data()
{
    QTest::addColumn<QString>("alphaMin");
    QTest::addColumn<QString>("residual");
    // These rows fit F″ = √(a² + b² + 2ab·cos αmin) with a = 16000 and b = K·Fv/(μs·m·Z) =
    // 1.2·4000/(0.15·1·4) = 8000. At 0° that gives 24000, at 90° √320000000 ≈ 17888.54.
    QTest::newRow("0") << "0"
                       << "24000";
    // αmin is typed in degrees, as its field is labelled.
    QTest::newRow("30°") << "30"
                         << "23274.5033139714";
    QTest::newRow("90°") << "90"
                         << "17888.544011727";
}

void TestFormjin1::exactResidualPreload()
{
    QFETCH(QString, alphaMin);
    QFETCH(QString, residual);
    Formjin1 &jin1 = show();
    enterKnownParameters(jin1, alphaMin);
    QCOMPARE(jin1.Textt->text(), "800000");
    ui::click(jin1.Command1);
    QCOMPARE(jin1.Textfpp->text(), residual);
    // Once the exact way has computed F″, the rough way's frame and its list are locked.
    QVERIFY(!jin1.Frame6->isEnabled());
    QVERIFY(!jin1.Cmb->isEnabled());
}

void TestFormjin1::exactWayNeedsDistances()
{
    Formjin1 &jin1 = show();
    ui::type(jin1.Textk, "1.2");
    ui::type(jin1.Textm, "1");
    ui::type(jin1.Textmc, "0.15");
    ui::type(jin1.Textz, "4");
    ui::type(jin1.Textfv, "4000");
    ui::type(jin1.Textlt, "200");
    ui::click(jin1.Command1);
    // With no distance series entered, Command1 computes nothing and leaves the rough way open.
    QCOMPARE(jin1.Textfpp->text(), "");
    QVERIFY(jin1.Frame6->isEnabled());
}

void TestFormjin1::roughWay()
{
    Formjin1 &jin1 = show();
    ui::type(jin1.Textf, "5000");
    ui::choose(jin1.Cmb, 3);
    QCOMPARE(jin1.Cmb->currentText(), "地脚螺栓联接");
    // Choosing a case shows its factor range; index 3 also disables the exact way's button.
    QCOMPARE(jin1.Label42->text(), "F");
    QVERIFY(!jin1.Command1->isEnabled());
    ui::type(jin1.Textclfpp, "1");
    // The factor typed here times F gives the rough F″: 1 · 5000 = 5000.
    QCOMPARE(jin1.Textfpp1->text(), "5000");
    ui::choose(jin1.Cmb, 0);
    QCOMPARE(jin1.Label42->text(), "0.2-0.6F");
    ui::choose(jin1.Cmb, 2);
    QCOMPARE(jin1.Label42->text(), "1.5-1.8F");
    // The label resizes to its new, longer text.
    QCOMPARE(jin1.Label42->size(), jin1.Label42->sizeHint());
    // Typing into the list's text part chooses nothing, not even the text of an item.
    jin1.Cmb->lineEdit()->setFocus();
    QTest::keyClicks(jin1.Cmb->lineEdit(), "F");
    jin1.Cmb->lineEdit()->setText("F不变化");
    QTest::keyClick(jin1.Cmb->lineEdit(), Qt::Key_Return);
    QCOMPARE(jin1.Label42->text(), "1.5-1.8F");
    // The choice made by picking, index 2, still stands.
    QCOMPARE(jin1.Cmb->currentIndex(), 2);
    // The exact way stays closed: the button cannot be pressed.
    ui::click(jin1.Command1);
    QCOMPARE(jin1.Textfpp->text(), "");
}

// A list chooses only when an item is picked from its opened list or reached with the arrow
// keys: an item's text typed or pasted into its text part, or a wheel turned over it, chooses
// nothing.
void TestFormjin1::listsChooseOnlyWhenPicked()
{
    Formjin1 &jin1 = show();
    ui::type(jin1.Textkc, "0.25");
    for (QComboBox *list : {jin1.Cmb, jin1.Combo1}) {
        list->lineEdit()->setFocus();
        list->lineEdit()->selectAll();
        QTest::keyClicks(list->lineEdit(), "F"); // completion would offer "F不变化"
        list->lineEdit()->selectAll();
        list->lineEdit()->insert(list->itemText(2)); // pasted
        QTest::keyClick(list->lineEdit(), Qt::Key_Tab);
        QVERIFY(!list->hasFocus());
        QCOMPARE(list->currentIndex(), -1);
    }
    // With no list chosen, the exact way stays open and Kc keeps its typed value.
    QVERIFY(jin1.Command1->isEnabled());
    QCOMPARE(jin1.Textkc->text(), "0.25");

    jin1.Textk->setFocus();
    // A downward wheel step of 120 sent straight to the unfocused list.
    QWheelEvent wheel(QPointF(5, 5), jin1.Cmb->mapToGlobal(QPointF(5, 5)), {}, {0, -120},
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(jin1.Cmb, &wheel);
    QCOMPARE(jin1.Cmb->currentIndex(), -1);
    QVERIFY(jin1.Command1->isEnabled());

    // The arrow keys, with the focus on the list, do choose.
    jin1.Combo1->setFocus();
    QTest::keyClick(jin1.Combo1, Qt::Key_Down);
    QCOMPARE(jin1.Combo1->currentIndex(), 0);
    QCOMPARE(jin1.Label8->text(), "选择相对刚度系数Kc(0.2～0.3)");
}

void TestFormjin1::gasketSetsStiffness()
{
    Formjin1 &jin1 = show();
    ui::type(jin1.Textkc, "0.25");
    // Picking items 2, 3 and 4 sets Kc to 0.7, 0.8 and 0.9; after item 4 the field is also locked.
    ui::choose(jin1.Combo1, 4);
    QCOMPARE(jin1.Textkc->text(), "0.9");
    QVERIFY(!jin1.Textkc->isEnabled());
    QCOMPARE(jin1.Label8->text(), "选择相对刚度系数Kc");
    ui::choose(jin1.Combo1, 1);
    QCOMPARE(jin1.Label8->text(), "选择相对刚度系数Kc(0.2～0.3)");
    QCOMPARE(jin1.Label8->size(), jin1.Label8->sizeHint());
    // Item 1 unlocks Kc and shows the range hint, but keeps the last value.
    QCOMPARE(jin1.Textkc->text(), "0.9");
    QVERIFY(jin1.Textkc->isEnabled());
    ui::choose(jin1.Combo1, 2);
    QCOMPARE(jin1.Textkc->text(), "0.7");
    ui::choose(jin1.Combo1, 3);
    QCOMPARE(jin1.Textkc->text(), "0.8");
    ui::choose(jin1.Combo1, 0);
    QVERIFY(jin1.Textkc->isEnabled());
}

void TestFormjin1::preloadByButtonAndFollowUp()
{
    Formjin1 &jin1 = show();
    enterKnownParameters(jin1, "0");
    ui::click(jin1.Command1);
    QCOMPARE(jin1.Textfpp->text(), "24000");
    computeFo(jin1);
    QCOMPARE(jin1.Textfp->text(), "25500");
    // Fo = F′ taken + Kc·F = 25500 + 0.25·3882.35294117647.
    QCOMPARE(jin1.Textfo->text(), "26470.5882352941");

    // Once Fo exists, F′ follows a new F″ at full precision; F′ taken and Fo stay.
    ui::type(jin1.Textamin, "90");
    ui::click(jin1.Command1);
    QCOMPARE(jin1.Textfpp->text(), "17888.544011727");
    // 17888.544011727 + 1500, kept at full double precision.
    QCOMPARE(jin1.Textfp->text(), "19388.544011727");
    QCOMPARE(jin1.Textfp1->text(), "25500");
    QCOMPARE(jin1.Textfo->text(), "26470.5882352941");
    // The button takes F″ in single precision.
    ui::click(jin1.Command2);
    // The float nearest to 17888.544011727 is 17888.544921875, and 1500 is added to that.
    QCOMPARE(jin1.Textfp->text(), "19388.544921875");
}

void TestFormjin1::workingLoadNeedsLi()
{
    Formjin1 &jin1 = show();
    ui::type(jin1.Textz, "4");
    ui::type(jin1.Textlmax, "200");
    ui::type(jin1.Textfh, "8000");
    ui::click(jin1.Command3);
    // Without the L series no working load is computed.
    QCOMPARE(jin1.Textgzf->text(), "");
    ui::confirm(jin1.Textli, jin1.Command7, {"200", "200", "50", "50"});
    ui::click(jin1.Command3);
    // With no moment, F = Fh/Z = 8000/4.
    QCOMPARE(jin1.Textgzf->text(), "2000");
}

void TestFormjin1::momentsFollowTheirArms()
{
    Formjin1 &jin1 = show();
    ui::type(jin1.Textfv, "4000");
    ui::type(jin1.Textfh, "8000");
    ui::type(jin1.Textlfv, "100");
    ui::type(jin1.Textlfh, "50");
    // Mv = Fv·Lfv = 4000·100 and Mh = Fh·Lfh = 8000·50.
    QCOMPARE(jin1.Textmv->text(), "400000");
    QCOMPARE(jin1.Textmh->text(), "400000");
    ui::click(jin1.Opty);
    // Opty adds the two moments; Optn gives their difference, 0 while they are equal.
    QCOMPARE(jin1.Textzhuanju->text(), "800000");
    ui::click(jin1.Optn);
    QCOMPARE(jin1.Textzhuanju->text(), "0");
    ui::type(jin1.Textlfv, "200");
    QCOMPARE(jin1.Textmv->text(), "800000");
    // A moment that changes does not recompute the total until an option is clicked again; then
    // 800000 − 400000 = 400000.
    QCOMPARE(jin1.Textzhuanju->text(), "0");
    ui::click(jin1.Opty);
    ui::click(jin1.Optn);
    QCOMPARE(jin1.Textzhuanju->text(), "400000");
    // Only the arms move the moments.
    ui::type(jin1.Textfv, "1");
    QCOMPARE(jin1.Textmv->text(), "800000");
}

void TestFormjin1::wholeRoadToTheNextStep()
{
    Formjin1 &jin1 = show();
    enterKnownParameters(jin1, "0");
    ui::click(jin1.Command1);
    computeFo(jin1);
    QCOMPARE(jin1.Textzhuanju->text(), "800000");
    // 2000 + M·Lmax/ΣLi² = 2000 + 800000·200/85000, where 85000 = 200² + 200² + 50² + 50².
    QCOMPARE(jin1.Textgzf->text(), "3882.35294117647");
    QCOMPARE(jin1.Textfo->text(), "26470.5882352941");
    QVERIFY(jin1.Command5->isEnabled());

    // Every key typed into F′ taken rewrites Fo.
    ui::type(jin1.Textfp1, "");
    jin1.Textfp1->setFocus();
    jin1.Textfp1->selectAll();
    // The keys make F′ 3, 30, 300, 3000 and 30000, and each time Fo = F′ + 0.25·3882.35294117647 =
    // F′ + 970.588235294117.
    const QStringList totals = {"973.588235294117", "1000.58823529412", "1270.58823529412",
                                "3970.58823529412", "30970.5882352941"};
    for (int i = 0; i < 5; ++i) {
        QTest::keyClick(jin1.Textfp1, "30000"[i]);
        QCOMPARE(jin1.Textfo->text(), totals[i]);
    }
    // Emptied, F′ taken reads as 0: Fo = Kc·F.
    jin1.Textfp1->clear();
    QCOMPARE(jin1.Textfo->text(), "970.588235294117");

    ui::click(jin1.Command5);
    // Command5 hides this screen and shows formjin2.
    QCOMPARE(ui::visibleScreen(), &screens::formjin2());
}

void TestFormjin1::badInputNeverShowsInfinity()
{
    Formjin1 &jin1 = show();
    enterKnownParameters(jin1, "0");
    jin1.Textk->setText("abc"); // pasted: reads as 0
    ui::click(jin1.Command1);
    // With K read as 0, F″ is 0, not an error.
    QCOMPARE(jin1.Textfpp->text(), "0");
    jin1.Textfv->setText("1e308");
    ui::type(jin1.Textlt, "10"); // "1" still fits a double, "10" does not
    QCOMPARE(jin1.Textt->text(), "1E+308");
    // The largest double has no 15-digit text that reads back: T keeps its last value.
    jin1.Textfv->setText("1.7976931348623157e308");
    ui::type(jin1.Textlt, "1");
    QCOMPARE(jin1.Textt->text(), "1E+308");
    jin1.Textlfv->setText("1e400");
    // A moment arm beyond the double range empties Mv instead of showing infinity.
    QCOMPARE(jin1.Textmv->text(), "");
    // Z becomes a subnormal value, so dividing by it overflows; the buttons below must still leave
    // no inf or nan text anywhere.
    jin1.Textz->setText("1e-320");
    ui::click(jin1.Command2);
    ui::click(jin1.Command3);
    ui::click(jin1.Command4);
    for (QLineEdit *field : jin1.findChildren<QLineEdit *>()) {
        QVERIFY(!field->text().contains("inf", Qt::CaseInsensitive));
        QVERIFY(!field->text().contains("nan", Qt::CaseInsensitive));
    }
}

// QTEST_MAIN creates the QApplication that the widgets need.
QTEST_MAIN(TestFormjin1)
#include "tst_formjin1.moc"
