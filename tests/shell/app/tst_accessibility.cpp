// SPDX-FileCopyrightText: 2026 The boltdesign developers
// SPDX-License-Identifier: MIT

#include "app/screens.h"
#include "commands/snapshot.h"
#include "design/design_file.h"
#include "group/formjin1.h"
#include "kit/speech.h"
#include "kit/style.h"
#include "kit/widgets.h"
#include "loose/formsong.h"
#include "shear/formjian.h"
#include "support/roads.h"
#include "support/screen_fixture.h"
#include "tight/formjin2.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSettings>
#include <QTest>

// What a screen reader reads and hears, and what a user under another palette sees: every
// control names itself, a field reads its whole text, a list its item; verdicts, results and
// emptied fields are said; every field reads and shows its edge under every palette. What Orca
// really says on the way is tested by screen_reader/screen_reader.py.
class TestAccessibility : public ScreenTestCase
{
    Q_OBJECT

private slots:
    void everyControlNamesItself();
    void framesLabelsAndBarsNameThemselves();
    void shownRangesAreDescribed();
    void fieldsAndListsReadWhole();
    void whatIsSaid();
    void openingADesignSaysNothing();
    void fieldsReadUnderEveryPalette_data();
    void fieldsReadUnderEveryPalette();
    void aScreenTooLargeScrolls();
};

static QList<QWidget *> screensToWalk()
{
    return {&screens::formjin1(), &screens::formjin2(), &screens::formjian(), &screens::formsong()};
}

static QString accessible(QObject *object, QAccessible::Text text)
{
    return QAccessible::queryAccessibleInterface(object)->text(text);
}

// Each field, list, option and check box of every screen, results included, has a name of its
// own there; a list is named by its own name and reads its item as its value.
void TestAccessibility::everyControlNamesItself()
{
    for (QWidget *screen : screensToWalk()) {
        QHash<QString, QString> named; // name -> control
        int controls = 0;
        for (QWidget *w : screen->findChildren<QWidget *>()) {
            const bool control = qobject_cast<QLineEdit *>(w) || qobject_cast<QComboBox *>(w)
                    || qobject_cast<QRadioButton *>(w) || qobject_cast<QCheckBox *>(w);
            if (!control || qobject_cast<QComboBox *>(w->parentWidget()))
                continue;
            ++controls;
            const QString name = accessible(w, QAccessible::Name);
            QVERIFY2(!name.isEmpty(), qPrintable(screen->objectName() + "." + w->objectName()));
            QVERIFY2(!named.contains(name),
                     qPrintable(name + ": " + named.value(name) + " and " + w->objectName()));
            named.insert(name, w->objectName());
            QCOMPARE(w->toolTip().section('\n', 0, 0), name);
        }
        QVERIFY(controls > 8);
    }
    // A result field says it is one, with its symbol and unit, and its tooltip names the keys.
    QCOMPARE(screens::formjin1().Textfo->accessibleName(), "螺栓的总拉力 Fo，单位 N（计算结果）");
    QVERIFY(screens::formjin1().Textfo->toolTip().contains("F6"));
    QVERIFY(screens::formjin2().Textqkxs->toolTip().contains("螺纹牙根应力集中"));
    Formjin2 &jin2 = screens::formjin2();
    QCOMPARE(accessible(jin2.Cmb2, QAccessible::Name), "螺栓的产品等级");
    jin2.Cmb2->setCurrentIndex(1);
    QCOMPARE(accessible(jin2.Cmb2, QAccessible::Value), "B");
    // The text part of a list is no place to edit: it shows the list's item under its name.
    QAccessibleInterface *text
            = QAccessible::queryAccessibleInterface(screens::formjin1().Combo1->lineEdit());
    QCOMPARE(text->text(QAccessible::Name), "垫片材料");
    QVERIFY(text->state().readOnly && !text->state().editable);
    QVERIFY(!QAccessible::queryAccessibleInterface(screens::formjin1().Combo1)->state().editable);
}

// A frame is named by its own caption, never by the frame around it; a label by its text, an
// empty one by nothing; a viewing frame and a scroll bar by the table they show and move.
void TestAccessibility::framesLabelsAndBarsNameThemselves()
{
    for (QWidget *screen : screensToWalk()) {
        for (QGroupBox *frame : screen->findChildren<QGroupBox *>()) {
            const QString name = accessible(frame, QAccessible::Name);
            QVERIFY2(!name.isEmpty(), qPrintable(frame->objectName()));
            if (!frame->title().isEmpty())
                QCOMPARE(name, frame->title());
        }
        for (QLabel *label : screen->findChildren<QLabel *>()) {
            if (!label->property("boltdesign-label").toBool())
                continue;
            QVERIFY2(accessible(label, QAccessible::Name) == label->text(),
                     qPrintable(label->objectName() + ": " + accessible(label, QAccessible::Name)));
        }
        for (QScrollBar *bar : screen->findChildren<QScrollBar *>()) {
            if (bar->objectName().isEmpty())
                continue; // the window's own bars
            const QString name = accessible(bar, QAccessible::Name);
            QVERIFY2(name.startsWith("左右移动表") || name.startsWith("上下移动表"),
                     qPrintable(bar->objectName() + ": " + name));
        }
    }
    QCOMPARE(accessible(screens::formjin1().Frame2, QAccessible::Name), "输入已知参数");
    QCOMPARE(accessible(screens::formjin1().Frame6, QAccessible::Name), "粗略计算时");
    QCOMPARE(accessible(screens::formjin2().Label9, QAccessible::Name), QString());
    QCOMPARE(accessible(screens::formjin2().HSl2, QAccessible::Name),
             "左右移动" + screens::formjin2().Pic2->accessibleName());
    QCOMPARE(accessible(screens::formjin2().VSl1, QAccessible::Name),
             "上下移动" + screens::formjin2().Pic4->accessibleName());
}

// The note or range shown beside a field is part of its description, with its numbers, and
// follows it as it changes.
void TestAccessibility::shownRangesAreDescribed()
{
    Formjin1 &jin1 = screens::formjin1();
    QVERIFY(accessible(jin1.Textmc, QAccessible::Description).contains("μs=0.10～0.15"));
    QVERIFY(accessible(screens::formsong().Texts, QAccessible::Description).contains("1.2～1.7"));
    QVERIFY(!accessible(jin1.Textclfpp, QAccessible::Description).contains("～"));
    kit::setLabelText(jin1.Label42, "(0.2～0.6)");
    QVERIFY(accessible(jin1.Textclfpp, QAccessible::Description).endsWith("(0.2～0.6)"));
    QVERIFY(jin1.Textclfpp->toolTip().contains("(0.2～0.6)"));
    roads::tightBolt("400");
    const QString bearing = accessible(screens::formjin2().Textyyjy, QAccessible::Description);
    QVERIFY2(bearing.contains("358.4～409.6"), qPrintable(bearing));
}

// A field reads its whole text, as one run of attributes (a reader that joins the runs reads
// 380, not 38); a list reads its item as its text.
void TestAccessibility::fieldsAndListsReadWhole()
{
    Formjin2 &jin2 = screens::formjin2();
    for (const char *value : {"380", "17.294", "8.8"}) {
        jin2.Textyyjy->setText(value);
        QAccessibleTextInterface *text
                = QAccessible::queryAccessibleInterface(jin2.Textyyjy)->textInterface();
        QVERIFY(text);
        QString joined;
        for (int offset = 0; offset < text->characterCount();) {
            int start = -1, end = -1;
            text->attributes(offset, &start, &end);
            QVERIFY2(end > offset, qPrintable(value));
            joined += text->text(start, end);
            offset = end;
        }
        QCOMPARE(joined, value);
        int start = -1, end = -1;
        QCOMPARE(text->textAtOffset(1, QAccessible::LineBoundary, &start, &end), value);
    }
    jin2.Cmb3->setCurrentIndex(15);
    QAccessibleTextInterface *list
            = QAccessible::queryAccessibleInterface(jin2.Cmb3)->textInterface();
    QVERIFY(list);
    QCOMPARE(list->text(0, list->characterCount()), "M27");
}

// What the program says by itself, through the window's notice: a result with its name and
// unit, a verdict each time it is given, a range as it appears, an input it empties; not what
// the user types, nor a distance a series takes. F6 says the last again, Shift+F6 every result.
// (The keys themselves, and a list's item chosen with the arrows, are pressed under Orca.)
void TestAccessibility::whatIsSaid()
{
    QStringList heard;
    const QMetaObject::Connection listening
            = connect(&kit::announcer(), &kit::Announcer::announced, this,
                      [&heard](QWidget *, const QString &text) { heard.append(text); });
    const auto said = [&heard](const QString &text) {
        return std::any_of(heard.cbegin(), heard.cend(),
                           [&text](const QString &h) { return h.contains(text); });
    };
    Formjin1 &jin1 = screens::formjin1();
    screens::show(jin1);
    QVERIFY(QTest::qWaitForWindowActive(&jin1));
    ui::type(jin1.Textfv, "4000");
    ui::type(jin1.Textlt, "200");
    QTRY_VERIFY2(said("旋转力矩 T 800000 N·mm"), qPrintable(heard.join('\n')));
    QVERIFY(!said("横向分力"));
    ui::type(jin1.Textz, "4");
    ui::confirm(jin1.Textri, jin1.Command6, {"100"});
    QTRY_VERIFY(said("r2为"));
    QVERIFY(!said("已清空"));
    fixture->reset();
    heard.clear();
    roads::tightBolt("400");
    QTRY_VERIFY(said("许用挤压应力 [σp]：(358.4～409.6)"));
    QVERIFY(said("结合面面积 A 200000 mm²"));
    Formjin2 &jin2 = screens::formjin2();
    // The notice a reader speaks as it appears: named by what was said.
    QLabel *notice = nullptr;
    for (auto *label : jin2.findChildren<QLabel *>(Qt::FindDirectChildrenOnly))
        if (label->property("boltdesign-notice").toBool())
            notice = label;
    QVERIFY(notice && notice->isVisible() && notice->size().isEmpty());
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(notice);
    QCOMPARE(face->role(), QAccessible::Notification);
    QCOMPARE(face->text(QAccessible::Name), heard.last());

    // The same verdict, asked twice, is said twice.
    for (int time = 0; time < 2; ++time) {
        heard.clear();
        ui::click(jin2.Command3);
        QTRY_COMPARE(heard, QStringList {"符合要求,底座受压边不会被压坏"});
    }
    heard.clear();
    ui::type(jin2.Textyyjy, "0.1");
    ui::click(jin2.Command3);
    QTRY_COMPARE(
            heard,
            QStringList {"不符合要求,底座受压边会被压坏；许用挤压应力 [σp] 已清空，请重新输入"});
    QCOMPARE(jin2.focusWidget(), jin2.Textyyjy);

    // What F6 and Shift+F6 do (the keys themselves are pressed under Orca).
    heard.clear();
    kit::sayAgain(&jin2);
    QCOMPARE(heard,
             QStringList {"不符合要求,底座受压边会被压坏；许用挤压应力 [σp] 已清空，请重新输入"});
    heard.clear();
    kit::sayResults(&jin2);
    QCOMPARE(heard.size(), 1);
    QVERIFY2(heard[0].startsWith("静强度计算的许用应力 [σ] ")
                     && heard[0].contains("结合面面积 A 200000 mm²"),
             qPrintable(heard[0]));
    QCOMPARE(kit::lastSaid(&jin2),
             "不符合要求,底座受压边会被压坏；许用挤压应力 [σp] 已清空，请重新输入");

    disconnect(listening);
}

// A design opened is no news: nothing of what it puts back is said.
void TestAccessibility::openingADesignSaysNothing()
{
    roads::groupAnalysis({"100", "100", "100", "100"}, "25000");
    const QByteArray saved = design::write(design::take());
    fixture->reset();
    screens::show(screens::formjin1());
    QStringList heard;
    const QMetaObject::Connection listening
            = connect(&kit::announcer(), &kit::Announcer::announced, this,
                      [&heard](QWidget *, const QString &text) { heard.append(text); });
    const auto state = design::read(saved);
    QVERIFY(std::holds_alternative<design::State>(state));
    QVERIFY(!design::restore(std::get<design::State>(state), true));
    QTest::qWait(1000);
    QCOMPARE(heard, QStringList());
    disconnect(listening);
}

static QPalette darkPalette()
{
    QPalette p;
    p.setColor(QPalette::Window, QColor(53, 53, 53));
    p.setColor(QPalette::WindowText, Qt::white);
    p.setColor(QPalette::Base, QColor(42, 42, 42));
    p.setColor(QPalette::Text, Qt::white);
    p.setColor(QPalette::Button, QColor(53, 53, 53));
    p.setColor(QPalette::ButtonText, Qt::white);
    p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(127, 127, 127));
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(127, 127, 127));
    return p;
}

static QPalette highContrastPalette()
{
    QPalette p;
    for (const QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button})
        p.setColor(role, Qt::black);
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(role, Qt::white);
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(160, 160, 160));
    return p;
}

// A colour scheme of qt6ct: the colours of each group in the order of the palette's roles.
static QPalette qt6ctPalette(const QString &path)
{
    const QSettings scheme(path, QSettings::IniFormat);
    QPalette palette;
    const std::pair<QPalette::ColorGroup, const char *> groups[]
            = {{QPalette::Active, "ColorScheme/active_colors"},
               {QPalette::Inactive, "ColorScheme/inactive_colors"},
               {QPalette::Disabled, "ColorScheme/disabled_colors"}};
    for (const auto &[group, key] : groups) {
        const QStringList colours = scheme.value(QLatin1String(key)).toStringList();
        for (int role = 0; role < colours.size() && role < QPalette::NColorRoles; ++role)
            palette.setColor(group, QPalette::ColorRole(role), QColor(colours[role].trimmed()));
    }
    return palette;
}

void TestAccessibility::fieldsReadUnderEveryPalette_data()
{
    QTest::addColumn<QPalette>("palette");
    QTest::newRow("default") << QApplication::style()->standardPalette();
    QTest::newRow("dark") << darkPalette();
    QTest::newRow("high contrast") << highContrastPalette();
    const QDir schemes("/usr/share/qt6ct/colors");
    const QStringList found = schemes.entryList({"*.conf"}, QDir::Files, QDir::Name);
    if (found.isEmpty())
        qInfo("no qt6ct colour schemes in %s: only the three palettes of the test",
              qPrintable(schemes.path()));
    for (const QString &file : found)
        QTest::newRow(qPrintable("qt6ct " + file)) << qt6ctPalette(schemes.filePath(file));
}

// How a field's edge shows against the window around it: the pixel of its outer rings (its
// frame, and the fill just inside) that stands out most, and whether its top line is broken (a
// dashed edge).
struct Edge
{
    double contrast = 1;
    bool dashed = false;
};

static Edge edgeOf(QLineEdit *field)
{
    const QImage image = field->grab().toImage();
    const QColor window = field->parentWidget()->palette().color(QPalette::Window);
    Edge edge;
    for (int ring = 0; ring < 3; ++ring) {
        for (int x = ring; x < image.width() - ring; ++x)
            edge.contrast
                    = std::max(edge.contrast, kit::contrast(image.pixelColor(x, ring), window));
        for (int y = ring; y < image.height() - ring; ++y)
            edge.contrast
                    = std::max(edge.contrast, kit::contrast(image.pixelColor(ring, y), window));
    }
    int changes = 0;
    for (int x = 4; x < image.width() - 4; ++x)
        changes += image.pixel(x, 0) != image.pixel(x - 1, 0);
    edge.dashed = changes > 4;
    return edge;
}

// Under the default, a dark, a high-contrast palette and every qt6ct scheme, also in a design
// saved under the light palette: an open field, a result and a locked field read at 4.5 : 1;
// each shows an edge against the window (1.5 : 1); any two kinds differ by 1.5 : 1 or by their
// edge; an option that is not chosen shows its outline.
void TestAccessibility::fieldsReadUnderEveryPalette()
{
    QFETCH(QPalette, palette);
    roads::groupAnalysis({"100", "100", "100", "100"}, "25000");
    const QByteArray saved = design::write(design::take());
    const QPalette light = QApplication::palette();
    QApplication::setPalette(palette);
    const auto check = [] {
        Formjin1 &jin1 = screens::formjin1();
        Formjin2 &jin2 = screens::formjin2();
        for (QLineEdit *field : {jin1.Textk, jin1.Textfo, jin1.Textt, jin2.Textjub, jin2.Textmianji,
                                 screens::formjian().Textd})
            QVERIFY2(ui::textContrast(field) >= 4.5 || field->text().isEmpty(),
                     qPrintable(field->objectName() + ": "
                                + QString::number(ui::textContrast(field)) + " "
                                + field->palette().color(QPalette::Base).name() + " "
                                + field->palette().color(QPalette::Text).name() + " "
                                + ui::background(field).name()));
        jin2.Optju->setChecked(true);
        QLineEdit *open = jin2.Textjul, *result = jin2.Textmlw, *locked = jin2.Textjub;
        QVERIFY(open->isEnabled() && !locked->isEnabled());
        const QList<QLineEdit *> kinds {open, result, locked};
        for (QLineEdit *field : kinds)
            QVERIFY2(edgeOf(field).contrast >= 1.5,
                     qPrintable(field->objectName() + ": "
                                + QString::number(edgeOf(field).contrast)));
        for (int a = 0; a < kinds.size(); ++a)
            for (int b = a + 1; b < kinds.size(); ++b)
                QVERIFY2(kit::contrast(ui::background(kinds[a]), ui::background(kinds[b])) >= 1.5
                                 || edgeOf(kinds[a]).dashed != edgeOf(kinds[b]).dashed,
                         qPrintable(kinds[a]->objectName() + " and " + kinds[b]->objectName()));
        // An option not chosen.
        QRadioButton *option = jin2.Optyuan;
        QVERIFY(!option->isChecked());
        const QImage image = option->grab().toImage();
        const QColor window = option->palette().color(QPalette::Window);
        double seen = 1;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < std::min(image.width(), image.height()); ++x)
                seen = std::max(seen, kit::contrast(image.pixelColor(x, y), window));
        QVERIFY2(seen >= 1.5, qPrintable(QString::number(seen)));
    };
    fixture->reset();
    screens::show(screens::formjin2());
    check();
    // The design saved under the light palette opened under this one.
    fixture->reset();
    screens::show(screens::formjin1());
    const auto state = design::read(saved);
    QVERIFY(std::holds_alternative<design::State>(state));
    QVERIFY(!design::restore(std::get<design::State>(state), true));
    QVERIFY(!screens::formjin1().Textfo->text().isEmpty());
    check();
    QApplication::setPalette(light);
}

// On a display too small for it (a scaled screen), the start screen takes the room there is and
// scrolls its content: 下一步 at the foot comes into view, and a field that takes the focus is
// shown. With room enough, the screen is as it was.
void TestAccessibility::aScreenTooLargeScrolls()
{
    Formjin1 &jin1 = screens::formjin1();
    screens::show(jin1);
    QVERIFY(QTest::qWaitForWindowActive(&jin1));
    const QSize size = jin1.size();
    const QPoint next = jin1.Command5->pos();
    jin1.fitInto(QSize(size.width() + 100, 400));
    QCOMPARE(jin1.height(), 400);
    const auto bar = [&](const char *name) -> QScrollBar * {
        for (auto *b : jin1.findChildren<QScrollBar *>(Qt::FindDirectChildrenOnly))
            if (b->accessibleName() == QString::fromUtf8(name))
                return b;
        return nullptr;
    };
    QScrollBar *down = bar("上下移动屏幕内容");
    QVERIFY(down && down->isVisible());
    QVERIFY(!bar("左右移动屏幕内容"));
    // The design does not keep them.
    QVERIFY(!design::write(design::take()).contains("上下移动"));
    const auto inView = [&](QWidget *w) {
        const QRect at(w->mapTo(&jin1, QPoint()), w->size());
        return at.top() >= 0 && at.bottom() < jin1.height();
    };
    QVERIFY(!inView(jin1.Command5));
    down->setValue(down->maximum());
    QVERIFY(inView(jin1.Command5));
    jin1.Textk->setFocus();
    QVERIFY(inView(jin1.Textk));
    jin1.fitInto(QSize(2000, 2000));
    QCOMPARE(jin1.size(), size);
    QCOMPARE(jin1.Command5->pos(), next);
    QVERIFY(!bar("上下移动屏幕内容"));
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
