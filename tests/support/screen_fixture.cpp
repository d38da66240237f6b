// SPDX-FileCopyrightText: 2026 The boltdesign developers
// SPDX-License-Identifier: MIT

#include "screen_fixture.h"

#include "app/screens.h"
#include "commands/design_commands.h"
#include "kit/style.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QHash>
#include <QImage>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include <algorithm>

// The scripted dialogs replace the program's real ones, and the end action only records the end
// instead of quitting. The watchdog polls every 200 ms for a modal window.
ScreenFixture::ScreenFixture()
{
    setDialogs(&dialogs);
    screens::setEndAction([this] { programEnded = true; });
    m_watchdog.setInterval(200);
    // A window carrying the property expectedModal set to true is left open for the test; any
    // other modal window is closed, so no test waits on it forever.
    QObject::connect(&m_watchdog, &QTimer::timeout, this, [this] {
        // A test that opens a modal window of its own says so on the window.
        if (QWidget *modal = QApplication::activeModalWidget();
            modal && !modal->property("expectedModal").toBool()) {
            // An empty title is recorded as "(untitled)", so that cleanup's check, which only
            // tests for an empty string, still fails.
            unexpectedModal = modal->windowTitle().isEmpty() ? QStringLiteral("(untitled)")
                                                             : modal->windowTitle();
            modal->close();
        }
    });
    m_watchdog.start();
}

// Screens are unloaded while the scripted dialogs are still installed; only then is the dialog
// service cleared.
ScreenFixture::~ScreenFixture()
{
    screens::unloadAll();
    setDialogs(nullptr);
}

void ScreenFixture::reset()
{
    screens::unloadAll();
    // Flushes pending deleteLater calls, so that the unloaded screens are really destroyed before
    // the next design starts.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    dialogs.asked.clear();
    dialogs.inputAnswers.clear();
    dialogs.fileAnswers.clear();
    dialogs.formAnswers.clear();
    // The next design, as after a new start.
    design::titleBlock() = design::newTitleBlock();
    programEnded = false;
    unexpectedModal.clear();
}

void ScreenTestCase::init()
{
    fixture = std::make_unique<ScreenFixture>();
}

// The unexpected modal's title is copied out before the fixture is destroyed. The check comes
// last, so the screens are unloaded and deleted even when it fails.
void ScreenTestCase::cleanup()
{
    const QString modal = fixture->unexpectedModal;
    fixture.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY2(modal.isEmpty(), qPrintable("an unexpected modal window opened: " + modal));
}

namespace ui {

// selectAll makes the typed keys replace whatever the field held, so calling this twice on one
// field leaves only the second text.
void type(QLineEdit *field, const QString &text)
{
    field->setFocus(Qt::OtherFocusReason);
    field->selectAll();
    QTest::keyClicks(field, text);
}

void click(QWidget *control)
{
    // The click lands on the centre of the control's own rectangle, where a user would press.
    QTest::mouseClick(control, Qt::LeftButton, Qt::NoModifier, control->rect().center());
}

void confirm(QLineEdit *field, QAbstractButton *button, const QStringList &distances)
{
    for (const QString &distance : distances) {
        type(field, distance);
        click(button);
    }
}

// Each QTRY_VERIFY waits until the popup has opened, and later closed, so the next step does not
// act on a half-open list. Return commits the item the way a keyboard user would, which fires the
// list's own selection signals.
void choose(QComboBox *list, int item)
{
    list->showPopup();
    QAbstractItemView *view = list->view();
    QTRY_VERIFY(view->isVisible());
    view->setCurrentIndex(list->model()->index(item, list->modelColumn()));
    QTest::keyClick(view, Qt::Key_Return);
    QTRY_VERIFY(!view->isVisible());
}

// The probe copies every setting that changes how a field paints, then is forced to cursor
// position 0, which scrolls its text to the start. The two grabbed images match pixel for pixel
// only when the field also shows the start of its text.
bool showsBeginning(QLineEdit *field)
{
    // A sibling, so that it paints over the same background as the field.
    QLineEdit probe(field->parentWidget());
    probe.setFont(field->font());
    probe.setPalette(field->palette());
    probe.setEnabled(field->isEnabled());
    probe.setReadOnly(field->isReadOnly());
    probe.setTextMargins(field->textMargins());
    // The kind of field it is decides the edge its style draws.
    for (const QByteArray &name : field->dynamicPropertyNames())
        probe.setProperty(name, field->property(name));
    probe.resize(field->size());
    probe.setText(field->text());
    probe.setCursorPosition(0);
    return field->grab().toImage() == probe.grab().toImage();
}

QColor background(QLineEdit *field)
{
    const QImage image = field->grab().toImage();
    QHash<QRgb, int> counts;
    // A 3-pixel margin is trimmed on each side so that the frame's pixels are not counted.
    const QRect inside = image.rect().adjusted(3, 3, -3, -3);
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x)
            ++counts[image.pixel(x, y)];
    }
    // The colour with the highest pixel count wins; when two colours tie, the winner depends on
    // the hash's iteration order.
    return QColor(
            std::max_element(counts.keyValueBegin(), counts.keyValueEnd(), [](auto a, auto b) {
                return a.second < b.second;
            })->first);
}

double textContrast(QLineEdit *field)
{
    // A disabled field is measured with the Disabled text colour, an enabled one with the Active
    // colour.
    const QPalette::ColorGroup group = field->isEnabled() ? QPalette::Active : QPalette::Disabled;
    return kit::contrast(field->palette().color(group, QPalette::Text), background(field));
}

int visibleScreenCount()
{
    int count = 0;
    // Menus are top-level widgets too, so they are skipped; otherwise an open popup menu would
    // count as a screen.
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && w->isWindow() && !w->inherits("QMenu"))
            ++count;
    }
    return count;
}

QWidget *visibleScreen()
{
    QWidget *found = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && !w->inherits("QMenu")) {
            // A second visible window means there is no single screen, so the search stops at
            // once.
            if (found)
                return nullptr;
            found = w;
        }
    }
    return found;
}

} // namespace ui
