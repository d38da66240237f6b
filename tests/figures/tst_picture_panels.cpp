// SPDX-FileCopyrightText: 2026 The boltdesign developers
// SPDX-License-Identifier: MIT

#include "app/screens.h"
#include "figures/picture_panel.h"
#include "kit/widgets.h"
#include "loose/formsong.h"
#include "shear/formjian.h"
#include "support/screen_fixture.h"
#include "tight/formjin2.h"

#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>

#include <memory>

using figures::Table;
using kit::twips;

// Registers Table with Qt's meta-type system so it can be a QTest data column and be read back
// with QFETCH.
Q_DECLARE_METATYPE(Table)

class TestPicturePanels : public ScreenTestCase
{
    Q_OBJECT

private slots:
    void pictures_data();
    void pictures();
    void barsMovePictures_data();
    void barsMovePictures();
    void draggedThumbMovesOnceOnRelease();
    void lowerPartOfPropertyClassesStaysHidden();
    void lastColumnsBeyondTheFrame();
    void tabsKeepTheirBars();
};

// Each row pairs a table with the exact pixel size that figures::picture must return for it, and
// each row passes or fails on its own.
void TestPicturePanels::pictures_data()
{
    QTest::addColumn<Table>("table");
    QTest::addColumn<QSize>("size");
    QTest::newRow("property classes") << Table::PropertyClasses << QSize(555, 295);
    QTest::newRow("thread table") << Table::ThreadTable << QSize(448, 514);
    QTest::newRow("safety factors") << Table::SafetyFactors << QSize(553, 236);
    QTest::newRow("fatigue factors") << Table::FatigueFactors << QSize(520, 130);
}

void TestPicturePanels::pictures()
{
    QFETCH(Table, table);
    QFETCH(QSize, size);
    // Only the size of the returned pixmap is compared; nothing drawn inside it is checked here.
    QCOMPARE(figures::picture(table).size(), size);
}

// Each bar of each screen sets its picture's Left or Top to minus its value, in twips; the
// start offset of the picture is not restored at 0.
void TestPicturePanels::barsMovePictures_data()
{
    // screen picks the form by key; bar and picture are object names found with findChild; tab is
    // the SSTab1 page opened first; the last three are the bar's singleStep, pageStep and maximum.
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("bar");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<int>("tab"); // -1: no tab strip
    QTest::addColumn<QPoint>("start"); // twips
    QTest::addColumn<int>("smallChange");
    QTest::addColumn<int>("largeChange");
    QTest::addColumn<int>("max");
    QTest::newRow("Formsong HSl2") << "song"
                                   << "HSl2"
                                   << "Pics2" << 0 << QPoint(0, 0) << 100 << 250 << 2900;
    // Worked case: Pi starts at (60, 180) twips. One single step of HS puts its x at twips(-100),
    // a page step at twips(-200), the minimum at 0 and the maximum at twips(-1450), while y stays
    // where it started.
    QTest::newRow("Formsong HS") << "song"
                                 << "HS"
                                 << "Pi" << 1 << QPoint(60, 180) << 100 << 100 << 1450;
    QTest::newRow("Formsong VS") << "song"
                                 << "VS"
                                 << "Pi" << 1 << QPoint(60, 180) << 100 << 300 << 3550;
    QTest::newRow("Formjin2 HSl1") << "jin2"
                                   << "HSl1"
                                   << "Pic1" << 0 << QPoint(60, 180) << 60 << 600 << 4950;
    QTest::newRow("Formjin2 HSl2") << "jin2"
                                   << "HSl2"
                                   << "Pic2" << 1 << QPoint(60, 180) << 100 << 800 << 4950;
    QTest::newRow("Formjin2 HSl3") << "jin2"
                                   << "HSl3"
                                   << "Pic3" << 2 << QPoint(60, 180) << 100 << 600 << 4450;
    QTest::newRow("Formjin2 HSl4") << "jin2"
                                   << "HSl4"
                                   << "Pic4" << 3 << QPoint(60, 180) << 100 << 400 << 3550;
    QTest::newRow("Formjin2 VSl1") << "jin2"
                                   << "VSl1"
                                   << "Pic4" << 3 << QPoint(60, 180) << 15 << 50 << 1000;
    QTest::newRow("Formjian HSlj") << "jian"
                                   << "HSlj"
                                   << "Picj" << -1 << QPoint(0, 120) << 50 << 250 << 3200;
    QTest::newRow("Formjian VSlj") << "jian"
                                   << "VSlj"
                                   << "Picj" << -1 << QPoint(0, 120) << 50 << 180 << 1300;
}

void TestPicturePanels::barsMovePictures()
{
    QFETCH(QString, screen);
    QFETCH(QString, bar);
    QFETCH(QString, picture);
    QFETCH(int, tab);
    QFETCH(QPoint, start);
    QFETCH(int, smallChange);
    QFETCH(int, largeChange);
    QFETCH(int, max);
    // Any screen key other than "song" or "jin2" falls through to Formjian, and the Formjian rows
    // rely on that default.
    QWidget *form = screen == "song" ? static_cast<QWidget *>(&screens::formsong())
            : screen == "jin2"       ? static_cast<QWidget *>(&screens::formjin2())
                                     : static_cast<QWidget *>(&screens::formjian());
    // The form is shown and its tab chosen before the visibility check, because isVisible is false
    // for a bar on a hidden page or in a window not yet shown.
    screens::show(*form);
    if (tab >= 0)
        form->findChild<QTabWidget *>("SSTab1")->setCurrentIndex(tab);
    auto *scroll = form->findChild<QScrollBar *>(bar);
    auto *pic = form->findChild<QLabel *>(picture);
    // A misspelt object name makes findChild return null, and stopping here keeps the calls below
    // from using it.
    QVERIFY(scroll && pic);
    QVERIFY(scroll->isVisible());
    // The start is given in twips and converted one axis at a time before it is compared with the
    // label's position.
    QCOMPARE(pic->pos(), QPoint(twips(start.x()), twips(start.y())));
    QCOMPARE(scroll->value(), 0);
    QCOMPARE(scroll->maximum(), max);
    QCOMPARE(scroll->singleStep(), smallChange);
    QCOMPARE(scroll->pageStep(), largeChange);

    const bool horizontal = scroll->orientation() == Qt::Horizontal;
    const auto moved = [&] {
        return horizontal ? pic->x() : pic->y();
    };
    const auto other = [&] {
        return horizontal ? pic->y() : pic->x();
    };
    // The cross-axis coordinate is kept so the last check can show the bar moved the picture only
    // along its own axis.
    const int otherStart = other();
    // The steps build on each other. After the single step the value is smallChange, and after the
    // page step it is smallChange plus largeChange. For VSl1 that is 15 + 50 = 65, so Pic4's y
    // becomes twips(-65).
    scroll->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    QCOMPARE(moved(), twips(-smallChange));
    scroll->triggerAction(QAbstractSlider::SliderPageStepAdd);
    QCOMPARE(moved(), twips(-smallChange - largeChange));
    scroll->triggerAction(QAbstractSlider::SliderToMinimum);
    QCOMPARE(moved(), 0); // not back to the start offset
    scroll->triggerAction(QAbstractSlider::SliderToMaximum);
    // SliderToMaximum sets the value to max, so the picture ends at minus the whole range.
    QCOMPARE(moved(), twips(-max));
    QCOMPARE(other(), otherStart);
}

void TestPicturePanels::draggedThumbMovesOnceOnRelease()
{
    Formsong &song = screens::formsong();
    screens::show(song);
    // Tab 1 is the page holding HS and Pi, as in the HS row of barsMovePictures_data.
    song.SSTab1->setCurrentIndex(1);
    // The spy starts before the drag so it counts only the changes the drag produces.
    QSignalSpy changes(song.HS, &QScrollBar::valueChanged);
    song.HS->setSliderDown(true);
    for (int position : {100, 400, 700})
        song.HS->setSliderPosition(position);
    // While the slider is held down, none of the three positions may reach the value, so Pi must
    // still sit at its start of 60 twips.
    QCOMPARE(song.Pi->x(), twips(60));
    song.HS->setSliderDown(false);
    // Releasing the slider must give a single valueChanged, for the last position 700, and not one
    // per position set during the drag.
    QCOMPARE(changes.count(), 1);
    QCOMPARE(song.Pi->x(), twips(-700));

    // Moving HS from 0 to 100 puts Pi at −100, not −40.
    song.HS->setValue(0);
    song.HS->setValue(100);
    QCOMPARE(song.Pi->x(), twips(-100));
}

// Checked without showing the form. Pics2 is 4485 twips tall inside a Frame10 of 3795, so 690
// twips of it lie below the frame. The test expects no scroll bar among Frame10's children and no
// frame shape drawn around it.
void TestPicturePanels::lowerPartOfPropertyClassesStaysHidden()
{
    Formsong &song = screens::formsong();
    QCOMPARE(song.Pics2->height(), twips(4485));
    QCOMPARE(song.Frame10->height(), twips(3795));
    QVERIFY(song.Frame10->findChildren<QScrollBar *>().isEmpty());
    QCOMPARE(song.Frame10->frameShape(), QFrame::NoFrame);
}

void TestPicturePanels::lastColumnsBeyondTheFrame()
{
    Formjin2 &jin2 = screens::formjin2();
    // At the maximum value 4950 Pic1's left edge is twips(-4950). Adding its width gives the right
    // edge, which must still lie beyond Frame9's width, so the last columns stay out of view even
    // at the end of the bar.
    jin2.HSl1->setValue(4950);
    const int right = jin2.Pic1->x() + jin2.Pic1->width();
    // The expected edge adds the two converted terms, the same way x and width are each read,
    // rather than converting the difference 3435 once.
    QCOMPARE(right, twips(-4950) + twips(8385));
    QVERIFY(right > jin2.Frame9->width());
}

void TestPicturePanels::tabsKeepTheirBars()
{
    Formjin2 &jin2 = screens::formjin2();
    screens::show(jin2);
    QCOMPARE(jin2.SSTab1->currentIndex(), 3);
    QVERIFY(jin2.Frame12->isVisible() && !jin2.Frame9->isVisible());
    // Formjin2 opens on tab 3. VSl1 is set to 500 there, and HSl1 is moved to 600 on tab 0. Back
    // on tab 3 each bar must still hold its own value, and Pic4 must still sit at twips(-500).
    jin2.VSl1->setValue(500);
    jin2.SSTab1->setCurrentIndex(0);
    QVERIFY(jin2.Frame9->isVisible() && jin2.HSl1->isVisible() && !jin2.VSl1->isVisible());
    jin2.HSl1->setValue(600);
    jin2.SSTab1->setCurrentIndex(3);
    QCOMPARE(jin2.VSl1->value(), 500);
    QCOMPARE(jin2.Pic4->y(), twips(-500));
    QCOMPARE(jin2.HSl1->value(), 600);

    // Formsong's tab strip is checked after Formjin2's switches: it must be on index 0, and its
    // first tab must carry the expected title.
    Formsong &song = screens::formsong();
    QCOMPARE(song.SSTab1->currentIndex(), 0);
    QCOMPARE(song.SSTab1->tabText(0), "图一");
}

// Generates main, which creates the application object and runs the private slots in their
// declared order.
QTEST_MAIN(TestPicturePanels)
#include "tst_picture_panels.moc"
