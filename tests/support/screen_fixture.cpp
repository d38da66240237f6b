#include "screen_fixture.h"

#include "app/screens.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

ScreenFixture::ScreenFixture()
{
    setDialogs(&dialogs);
    screens::setEndAction([this] { programEnded = true; });
    m_watchdog.setInterval(200);
    QObject::connect(&m_watchdog, &QTimer::timeout, this, [this] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            unexpectedModal = modal->windowTitle().isEmpty() ? QStringLiteral("(untitled)")
                                                             : modal->windowTitle();
            modal->close();
        }
    });
    m_watchdog.start();
}

ScreenFixture::~ScreenFixture()
{
    screens::unloadAll();
    setDialogs(nullptr);
}

void ScreenFixture::reset()
{
    screens::unloadAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    dialogs.asked.clear();
    dialogs.inputAnswers.clear();
    dialogs.fileAnswers.clear();
    programEnded = false;
    unexpectedModal.clear();
}

void ScreenTestCase::init()
{
    fixture = std::make_unique<ScreenFixture>();
}

void ScreenTestCase::cleanup()
{
    const QString modal = fixture->unexpectedModal;
    fixture.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY2(modal.isEmpty(), qPrintable("an unexpected modal window opened: " + modal));
}

namespace ui {

void type(QLineEdit *field, const QString &text)
{
    field->setFocus(Qt::OtherFocusReason);
    field->selectAll();
    QTest::keyClicks(field, text);
}

void click(QWidget *control)
{
    QTest::mouseClick(control, Qt::LeftButton, Qt::NoModifier, control->rect().center());
}

void choose(QComboBox *list, int item)
{
    list->showPopup();
    QAbstractItemView *view = list->view();
    QTRY_VERIFY(view->isVisible());
    view->setCurrentIndex(list->model()->index(item, list->modelColumn()));
    QTest::keyClick(view, Qt::Key_Return);
    QTRY_VERIFY(!view->isVisible());
}

int visibleScreenCount()
{
    int count = 0;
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
            if (found)
                return nullptr;
            found = w;
        }
    }
    return found;
}

} // namespace ui
