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

// Lets Table serve as a QTest data column that is read back with QFETCH.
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
    void picturesSayWhatTheyShow();
};

// The sizes are for a device pixel ratio of 1; pictures derives the 2× expectations from them.
void TestPicturePanels::pictures_data()
{
    QTest::addColumn<Table>("table");
    QTest::addColumn<QSize>("size");
    QTest::newRow("property classes") << Table::PropertyClasses << QSize(555, 295);
    QTest::newRow("thread table") << Table::ThreadTable << QSize(448, 514);
    QTest::newRow("safety factors") << Table::SafetyFactors << QSize(553, 236);
    QTest::newRow("fatigue factors") << Table::FatigueFactors << QSize(520, 130);
}

// The dark rows of a picture: where its rules and lines of text run.
static QList<int> inkedRows(const QImage &image)
{
    // A row counts as inked when more than a third of its pixels have a gray level below 128. For
    // a picture 555 pixels wide the limit is 555 / 3 = 185 by integer division, so 186 dark pixels
    // are needed.
    QList<int> rows;
    for (int y = 0; y < image.height(); ++y) {
        int dark = 0;
        for (int x = 0; x < image.width(); ++x)
            dark += qGray(image.pixel(x, y)) < 128;
        if (dark > image.width() / 3)
            rows << y;
    }
    return rows;
}

// Each table is drawn at its panel's size, and at twice the pixels for a screen at 2×: the same
// drawing scaled, its rules where they were, twice as far from the top.
void TestPicturePanels::pictures()
{
    QFETCH(Table, table);
    QFETCH(QSize, size);
    const QPixmap once = figures::picture(table, 1.0);
    const QPixmap twice = figures::picture(table, 2.0);
    // The 2× pixmap must hold twice the pixels in each direction yet report the 1× size as its
    // device-independent size.
    QCOMPARE(once.size(), size);
    QCOMPARE(twice.size(), size * 2);
    QCOMPARE(twice.deviceIndependentSize(), QSizeF(size));
    const QList<int> rules = inkedRows(once.toImage());
    // Requiring at least three inked rows makes sure the comparison below has rules to compare,
    // rather than passing on a blank picture.
    QVERIFY(rules.size() >= 3);
    QList<int> scaled;
    // Each inked row at 2× is halved, and a value equal to the last one kept is dropped, so a
    // two-pixel rule collapses to one entry: rows 40 and 41 both give 20. Rows 41 and 42 would
    // give 20 and 21, and the lists would then differ.
    for (const int y : inkedRows(twice.toImage()))
        if (scaled.isEmpty() || y / 2 != scaled.last())
            scaled << y / 2;
    // The lists must match in order and in value, so a rule one pixel off at 1× fails.
    QCOMPARE(scaled, rules);
}

// Each bar of each screen sets its picture's Left or Top to minus its value, in twips; the
// start offset of the picture is not restored at 0.
void TestPicturePanels::barsMovePictures_data()
{
    // screen picks the form by key; bar and picture are object names for findChild; tab is the
    // SSTab1 page opened first; the last three are the bar's singleStep, pageStep and maximum.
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
    // Any key other than "song" or "jin2" falls through to Formjian, and the Formjian rows depend
    // on that.
    QWidget *form = screen == "song" ? static_cast<QWidget *>(&screens::formsong())
            : screen == "jin2"       ? static_cast<QWidget *>(&screens::formjin2())
                                     : static_cast<QWidget *>(&screens::formjian());
    // Showing the form and choosing the tab come before the visibility check, since a bar on a
    // hidden page or in an unshown window is not visible.
    screens::show(*form);
    if (tab >= 0)
        form->findChild<QTabWidget *>("SSTab1")->setCurrentIndex(tab);
    auto *scroll = form->findChild<QScrollBar *>(bar);
    auto *pic = form->findChild<QLabel *>(picture);
    // A wrong object name makes findChild return null, and the test stops here before using it.
    QVERIFY(scroll && pic);
    QVERIFY(scroll->isVisible());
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
    // The cross-axis coordinate is kept so the last check can show the other axis never moved.
    const int otherStart = other();
    // The steps accumulate. For HSl1 (60, 600) the single step puts Pic1's x at twips(-60), and
    // the page step puts it at twips(-660).
    scroll->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    QCOMPARE(moved(), twips(-smallChange));
    scroll->triggerAction(QAbstractSlider::SliderPageStepAdd);
    QCOMPARE(moved(), twips(-smallChange - largeChange));
    scroll->triggerAction(QAbstractSlider::SliderToMinimum);
    QCOMPARE(moved(), 0); // not back to the start offset
    scroll->triggerAction(QAbstractSlider::SliderToMaximum);
    QCOMPARE(moved(), twips(-max));
    QCOMPARE(other(), otherStart);
}

void TestPicturePanels::draggedThumbMovesOnceOnRelease()
{
    Formsong &song = screens::formsong();
    screens::show(song);
    // Tab 1 holds HS and Pi, matching the HS row of barsMovePictures_data.
    song.SSTab1->setCurrentIndex(1);
    QSignalSpy changes(song.HS, &QScrollBar::valueChanged);
    song.HS->setSliderDown(true);
    for (int position : {100, 400, 700})
        song.HS->setSliderPosition(position);
    // While the slider is held, none of the three positions may reach the value, so Pi keeps its
    // start of 60 twips.
    QCOMPARE(song.Pi->x(), twips(60));
    song.HS->setSliderDown(false);
    // Release must give exactly one valueChanged, for the final position 700.
    QCOMPARE(changes.count(), 1);
    QCOMPARE(song.Pi->x(), twips(-700));

    // Moving HS from 0 to 100 puts Pi at −100, not −40.
    song.HS->setValue(0);
    song.HS->setValue(100);
    QCOMPARE(song.Pi->x(), twips(-100));
}

void TestPicturePanels::lowerPartOfPropertyClassesStaysHidden()
{
    Formsong &song = screens::formsong();
    // Without showing the form: Pics2 is 690 twips taller than Frame10, and Frame10 must have no
    // scroll bar child and no frame shape.
    QCOMPARE(song.Pics2->height(), twips(4485));
    QCOMPARE(song.Frame10->height(), twips(3795));
    QVERIFY(song.Frame10->findChildren<QScrollBar *>().isEmpty());
    QCOMPARE(song.Frame10->frameShape(), QFrame::NoFrame);
}

void TestPicturePanels::lastColumnsBeyondTheFrame()
{
    Formjin2 &jin2 = screens::formjin2();
    // At the maximum value the right edge is twips(-4950) + twips(8385), and it must still lie
    // beyond Frame9's width, so the last columns never come fully into view.
    jin2.HSl1->setValue(4950);
    const int right = jin2.Pic1->x() + jin2.Pic1->width();
    QCOMPARE(right, twips(-4950) + twips(8385));
    QVERIFY(right > jin2.Frame9->width());
}

void TestPicturePanels::tabsKeepTheirBars()
{
    Formjin2 &jin2 = screens::formjin2();
    screens::show(jin2);
    QCOMPARE(jin2.SSTab1->currentIndex(), 3);
    QVERIFY(jin2.Frame12->isVisible() && !jin2.Frame9->isVisible());
    // VSl1 is set to 500 on tab 3 and HSl1 to 600 on tab 0. Back on tab 3 both values must remain,
    // with Pic4 still at twips(-500).
    jin2.VSl1->setValue(500);
    jin2.SSTab1->setCurrentIndex(0);
    QVERIFY(jin2.Frame9->isVisible() && jin2.HSl1->isVisible() && !jin2.VSl1->isVisible());
    jin2.HSl1->setValue(600);
    jin2.SSTab1->setCurrentIndex(3);
    QCOMPARE(jin2.VSl1->value(), 500);
    QCOMPARE(jin2.Pic4->y(), twips(-500));
    QCOMPARE(jin2.HSl1->value(), 600);

    // Formsong's strip must be on index 0 with the expected first title, whatever Formjin2's tabs
    // did.
    Formsong &song = screens::formsong();
    QCOMPARE(song.SSTab1->currentIndex(), 0);
    QCOMPARE(song.SSTab1->tabText(0), "图一");
}

// A screen reader hears each picture's table by name, and can read its rows.
void TestPicturePanels::picturesSayWhatTheyShow()
{
    // Each entry names a screen, a picture's object name, the exact accessible name expected and a
    // piece of text that its accessible description must contain. The names for Pic4 and Pi are
    // the same, as are those for Pic1 and Picj, so the same table on two screens is named alike.
    const struct
    {
        QWidget *screen;
        const char *picture;
        const char *name;
        const char *row;
    } pictures[] = {
            {&screens::formjin2(), "Pic1", "表一 螺栓、螺钉和螺柱的性能等级",
             "8.8级：σb 800 MPa，σs 640 MPa"},
            {&screens::formjin2(), "Pic2", "表二 紧螺栓联接的安全系数S",
             "不控制预紧力，静载荷，8.8级及以上：M6～M16 5.7～5，M16～M30 5～3.4"},
            {&screens::formjin2(), "Pic3", "表三 螺纹的疲劳缺口系数Kσ和螺栓的尺寸系数εσ",
             "尺寸系数εσ：d ≤12 mm：1，d 16 mm：0.87"},
            {&screens::formjin2(), "Pic4", "表四 普通螺纹的基本尺寸",
             "M16：粗牙螺距 2，细牙螺距 1.5, 1，中径 14.701，小径 13.835"},
            {&screens::formsong(), "Pi", "表四 普通螺纹的基本尺寸", "M20：粗牙螺距 2.5"},
            {&screens::formjian(), "Picj", "表一 螺栓、螺钉和螺柱的性能等级",
             "4.6级：σb 400 MPa，σs 240 MPa"},
    };
    for (const auto &p : pictures) {
        auto *box = p.screen->findChild<QLabel *>(p.picture);
        QVERIFY(box);
        // The name must match in full, while the row need only appear somewhere in the
        // description. The literals are UTF-8 bytes, so both go through fromUtf8.
        QCOMPARE(box->accessibleName(), QString::fromUtf8(p.name));
        // On failure the whole description is printed, so the message shows what the picture does
        // expose.
        QVERIFY2(box->accessibleDescription().contains(QString::fromUtf8(p.row)),
                 qPrintable(box->accessibleDescription()));
    }
}

// Generates main, which creates the application object and runs the slots in their declared order.
QTEST_MAIN(TestPicturePanels)
#include "tst_picture_panels.moc"
