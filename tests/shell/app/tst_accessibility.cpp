// SPDX-FileCopyrightText: 2026 The boltdesign developers
// SPDX-License-Identifier: MIT

#include "app/screens.h"
#include "commands/snapshot.h"
#include "design/design_file.h"
#include "group/formjin1.h"
#include "kit/speech.h"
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
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

#include <cmath>

// What a screen reader hears and what a user under another palette sees: every control names
// itself, every verdict is announced, every field's text stands out from its background.
class TestAccessibility : public ScreenTestCase
{
    Q_OBJECT

private slots:
    void everyControlNamesItself();
    void fieldsReadUnderEveryPalette_data();
    void fieldsReadUnderEveryPalette();
    void verdictsAreAnnounced();
    void aScreenTooLargeScrolls();
};

static QList<QWidget *> screensToWalk()
{
    return {&screens::formjin1(), &screens::formjin2(), &screens::formjian(), &screens::formsong()};
}

// Each field, list, option and check box of every screen, results included, has a name of its
// own there.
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
            QAccessibleInterface *face = QAccessible::queryAccessibleInterface(w);
            QVERIFY(face);
            // A list's name under AT-SPI is its value, and its own name comes by relation.
            const QString name = qobject_cast<QComboBox *>(w) ? w->accessibleName()
                                                              : face->text(QAccessible::Name);
            QVERIFY2(!name.isEmpty(), qPrintable(screen->objectName() + "." + w->objectName()));
            QVERIFY2(!named.contains(name),
                     qPrintable(name + ": " + named.value(name) + " and " + w->objectName()));
            named.insert(name, w->objectName());
            QCOMPARE(w->toolTip().section('\n', 0, 0), name);
        }
        QVERIFY(controls > 8);
    }
    // A result field says it is one, with its symbol and unit.
    QCOMPARE(screens::formjin1().Textfo->accessibleName(), "螺栓的总拉力 Fo，单位 N（计算结果）");
    QVERIFY(screens::formjin2().Textqkxs->toolTip().contains("螺纹牙根应力集中"));
    // A list is labelled by the label beside it, as AT-SPI reads a list's name.
    bool labelled = false;
    for (const auto &[other, relation] :
         QAccessible::queryAccessibleInterface(screens::formjin2().Cmb3)
                 ->relations(QAccessible::Label))
        labelled = labelled || other->text(QAccessible::Name) == "根据表四确定螺栓型号为";
    QVERIFY(labelled);
}

// WCAG's contrast of two colours: 1 to 21.
static double contrast(const QColor &a, const QColor &b)
{
    const auto luminance = [](const QColor &c) {
        const auto channel = [](double v) {
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF())
                + 0.0722 * channel(c.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The contrast of a field's text on its background, in the state it is in.
static double readability(const QLineEdit *field)
{
    const QPalette::ColorGroup group = field->isEnabled() ? QPalette::Active : QPalette::Disabled;
    return contrast(field->palette().color(group, QPalette::Text),
                    field->palette().color(group, QPalette::Base));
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

void TestAccessibility::fieldsReadUnderEveryPalette_data()
{
    QTest::addColumn<QPalette>("palette");
    QTest::newRow("default") << QApplication::style()->standardPalette();
    QTest::newRow("dark") << darkPalette();
    QTest::newRow("high contrast") << highContrastPalette();
}

// An open field, a read-only result and a locked field read at 4.5 : 1 or more under the
// default, a dark and a high-contrast palette, also in a design saved under the light palette.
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
        for (const QLineEdit *field : {jin1.Textk, jin1.Textfo, jin1.Textt, jin2.Textjub,
                                       jin2.Textmianji, screens::formjian().Textd})
            QVERIFY2(readability(field) >= 4.5,
                     qPrintable(field->objectName() + ": " + QString::number(readability(field))));
    };
    fixture->reset();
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

// "校核承压侧", "校核受拉侧" and "校核疲劳强度" say their verdicts through the screen's notice.
void TestAccessibility::verdictsAreAnnounced()
{
    roads::tightBolt("400");
    Formjin2 &jin2 = screens::formjin2();
    QStringList heard;
    const QMetaObject::Connection listening
            = connect(&kit::announcer(), &kit::Announcer::announced, this,
                      [&heard](QWidget *, const QString &text) { heard.append(text); });
    for (QPushButton *check : {jin2.Command3, jin2.Command4, jin2.Command5}) {
        heard.clear();
        ui::click(check);
        QTRY_COMPARE(heard.size(), 1);
        QVERIFY2(heard[0].contains("符合要求"), qPrintable(heard[0]));
    }
    disconnect(listening);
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
