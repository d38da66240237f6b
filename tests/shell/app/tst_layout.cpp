// SPDX-FileCopyrightText: 2026 The boltdesign developers
// SPDX-License-Identifier: MIT

#include "app/screens.h"
#include "group/formjin1.h"
#include "kit/widgets.h"
#include "loose/formsong.h"
#include "shear/formjian.h"
#include "support/roads.h"
#include "support/screen_fixture.h"
#include "tight/formjin2.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleFactory>
#include <QTabWidget>
#include <QTest>

#include <memory>

// What a user would see as broken on a fixed form, with the fonts the program asks for: a
// control outside its frame or window, a self-sizing label running into a neighbour, a
// two-line label whose text does not fit its box, a caption clipped in a button.
class TestLayout : public ScreenTestCase
{
    Q_OBJECT

private slots:
    void initTestCase();
    void screens_data();
    void screens();
    void everyCharacterShownWhole_data();
    void everyCharacterShownWhole();
};

void TestLayout::initTestCase()
{
    // The program's own Song face, found beside the program.
    QCOMPARE(kit::songFamily(), "AR PL UMing Boltdesign");
}

// Every screen and tab, with the longest texts its self-sizing labels can be given.
void TestLayout::screens_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<int>("tab");
    QTest::newRow("Formjin1") << "Formjin1" << -1;
    for (int tab = 0; tab < 4; ++tab)
        QTest::addRow("Formjin2 tab %d", tab + 1) << "Formjin2" << tab;
    QTest::newRow("Formjian") << "Formjian" << -1;
    QTest::newRow("Formsong tab 1") << "Formsong" << 0;
    QTest::newRow("Formsong tab 2") << "Formsong" << 1;
}

static QWidget *load(const QString &screen)
{
    if (screen == "Formjin1") {
        Formjin1 &jin1 = screens::formjin1();
        kit::setLabelText(jin1.Label42, "1.5-1.8F");
        kit::setLabelText(jin1.Label8, "选择相对刚度系数Kc(0.2～0.3)");
        kit::setLabelText(jin1.Label6, "r99为");
        kit::setLabelText(jin1.Label12, "L99为");
        return &jin1;
    }
    if (screen == "Formjin2") {
        Formjin2 &jin2 = screens::formjin2();
        jin2.Label1->setText("A精度和性能等级最高,用于要求配合精确,有冲击振动等重要场合");
        kit::setLabelText(jin2.Label24, "(358.4～409.6)");
        kit::setLabelText(jin2.Label9, "不符合要求,底座受压边会被压坏");
        kit::setLabelText(jin2.Label31, "疲劳强度不符合要求");
        return &jin2;
    }
    if (screen == "Formjian") {
        Formjian &jian = screens::formjian();
        kit::setLabelText(jian.Label17, "(128～182.857)");
        kit::setLabelText(jian.Label18, "(358.4～409.6)");
        kit::setLabelText(jian.Label25, "螺栓的抗挤压能力不符合要求,重新选型号");
        kit::setLabelText(jian.Label6, "r99为");
        return &jian;
    }
    return &screens::formsong();
}

// The controls the form places itself (Qt's own parts of a control have names of their own).
static bool placed(const QWidget *w)
{
    return !w->objectName().isEmpty() && !w->objectName().startsWith("qt_")
            && w->isVisibleTo(w->window());
}

static bool isPicture(const QWidget *w)
{
    return qobject_cast<const QLabel *>(w) && kit::showsPicture(qobject_cast<const QLabel *>(w));
}

void TestLayout::screens()
{
    QFETCH(QString, screen);
    QFETCH(int, tab);
    QWidget *form = load(screen);
    if (tab >= 0)
        form->findChild<QTabWidget *>("SSTab1")->setCurrentIndex(tab);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));

    QStringList broken;
    const QList<QWidget *> widgets = form->findChildren<QWidget *>();
    for (QWidget *w : widgets) {
        if (!placed(w) || isPicture(w))
            continue;
        const QString name = w->objectName();
        if (!w->parentWidget()->rect().contains(w->geometry()))
            broken << name + " leaves " + w->parentWidget()->objectName();

        if (auto *label = qobject_cast<QLabel *>(w)) {
            // Where the text of the label really reaches.
            QRect text = w->geometry();
            if (label->wordWrap()) {
                const QRect needed = label->fontMetrics().boundingRect(
                        label->contentsRect(), Qt::TextWordWrap | Qt::AlignLeft, label->text());
                if (needed.height() > label->height())
                    broken << name + " does not fit its lines";
                text = QRect(label->pos(), needed.size());
            }
            // The text must not run into a control or frame beside it; a pixel of rounding
            // between the twips of two neighbours is allowed.
            for (QWidget *sibling : w->parentWidget()->findChildren<QWidget *>(
                         QString(), Qt::FindDirectChildrenOnly)) {
                if (sibling == w || !placed(sibling) || qobject_cast<QLabel *>(sibling))
                    continue;
                const QRect overlap = sibling->geometry().intersected(text);
                if (overlap.width() > 1 && overlap.height() > 1)
                    broken << name + " overlaps " + sibling->objectName();
            }
        } else if (auto *button = qobject_cast<QAbstractButton *>(w)) {
            const int textWidth = button->fontMetrics().horizontalAdvance(button->text());
            int needed = textWidth + 6;
            if (qobject_cast<QCheckBox *>(button)) {
                needed = button->style()->pixelMetric(QStyle::PM_IndicatorWidth)
                        + button->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing) + textWidth;
            } else if (qobject_cast<QRadioButton *>(button)) {
                needed = button->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth)
                        + button->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing)
                        + textWidth;
            }
            if (needed > button->width())
                broken << name + " clips its caption";
        } else if (auto *frame = qobject_cast<QGroupBox *>(w)) {
            if (frame->fontMetrics().horizontalAdvance(frame->title()) + 12 > frame->width())
                broken << name + " clips its caption";
        }
    }
    QVERIFY2(broken.isEmpty(), qPrintable(broken.join("; ")));
}

void TestLayout::everyCharacterShownWhole_data()
{
    QTest::addColumn<QString>("style");
    const QStringList keys = QStyleFactory::keys();
    for (const char *style : {"Fusion", "Windows", "WindowsVista"})
        if (keys.contains(QLatin1String(style), Qt::CaseInsensitive))
            QTest::newRow(style) << QString::fromLatin1(style);
}

// Every field the four roads fill, under each style the build has (Fusion and Windows; Windows
// Vista too under Windows) and at the scale the suite runs at (96 dpi, and 144 dpi by a second
// run): the text shown from its first character ends on a whole character inside the area the
// style gives the field's text, or the whole text fits. No frame cuts a digit.
void TestLayout::everyCharacterShownWhole()
{
    QFETCH(QString, style);
    const QString beforeName = QApplication::style()->name();
    QApplication::setStyle(QStyleFactory::create(style));
    QStringList cut;
    int shown = 0;
    const auto check = [&cut, &shown](QWidget *screen) {
        for (QLineEdit *field : screen->findChildren<QLineEdit *>()) {
            const QString text = field->text();
            if (text.isEmpty() || qobject_cast<QComboBox *>(field->parentWidget()))
                continue;
            ++shown;
            const QRect clip = kit::textArea(field).marginsRemoved(field->textMargins());
            const double room = clip.width() - kit::kLineEditMargin;
            const QFontMetricsF metrics(field->font());
            if (metrics.horizontalAdvance(text) <= room)
                continue;
            qsizetype whole = 0;
            while (metrics.horizontalAdvance(text.left(whole + 1)) <= room)
                ++whole;
            const double sliver = room - metrics.horizontalAdvance(text.left(whole));
            if (whole == 0 || sliver >= 1)
                cut << QStringLiteral("%1 \"%2\": %3 characters whole, %4 px of the next")
                                .arg(field->objectName(), text)
                                .arg(whole)
                                .arg(sliver);
        }
    };
    roads::tightBolt("400");
    check(&screens::formjin1());
    check(&screens::formjin2());
    roads::reamedHoleBolt();
    check(&screens::formjian());
    roads::looseBolt();
    check(&screens::formsong());
    QApplication::setStyle(QStyleFactory::create(beforeName));
    QVERIFY(shown > 40);
    QVERIFY2(cut.isEmpty(), qPrintable(style + ": " + cut.join("; ")));
}

QTEST_MAIN(TestLayout)
#include "tst_layout.moc"
