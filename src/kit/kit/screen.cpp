// SPDX-FileCopyrightText: 2026 The boltdesign developers
// SPDX-License-Identifier: MIT

#include "screen.h"

#include "accessible.h"
#include "speech.h"
#include "style.h"
#include "widgets.h"
#include "window_menu.h"

#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QStyle>

Screen::Screen(const QString &title, int clientWidthTwips, int clientHeightTwips)
    : QWidget(nullptr,
              Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                      | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
{
    kit::useVisibleStyle();
    kit::installAccessibility();
    setWindowTitle(title);
    setFont(kit::windowFont());
    content = QSize(kit::twips(clientWidthTwips), kit::twips(clientHeightTwips));
    setFixedSize(content);
    // Results are no Tab stops: a screen reader's user hears the last result or verdict again,
    // or every result of the screen, from wherever the focus is.
    connect(new QShortcut(QKeySequence(Qt::Key_F6), this), &QShortcut::activated, this,
            [this] { kit::sayAgain(this); });
    connect(new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F6), this), &QShortcut::activated, this,
            [this] { kit::sayResults(this); });
}

void Screen::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (const QScreen *shown = screen()) {
        // The room inside the window's frame (its title bar and borders, as far as known).
        const QMargins frame(frameGeometry().left() - geometry().left(),
                             geometry().top() - frameGeometry().top(),
                             frameGeometry().right() - geometry().right(),
                             frameGeometry().bottom() - geometry().bottom());
        fitInto(shown->availableGeometry().size()
                - QSize(frame.left() + frame.right(), frame.top() + frame.bottom()));
    }
}

void Screen::fitInto(const QSize &room)
{
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    bool tall = content.height() > room.height();
    bool wide = content.width() > room.width();
    // A bar takes room from the other direction.
    tall = tall || (wide && content.height() > room.height() - bar);
    wide = wide || (tall && content.width() > room.width() - bar);
    if (!tall && !wide) {
        scrollTo(QPoint());
        delete across;
        delete down;
        across = down = nullptr;
        setFixedSize(content);
        return;
    }
    const QSize window(wide ? room.width() : content.width() + (tall ? bar : 0),
                       tall ? room.height() : content.height() + (wide ? bar : 0));
    setFixedSize(window);
    const QSize view(window.width() - (tall ? bar : 0), window.height() - (wide ? bar : 0));
    // The bars are the window's, not the design's: without a name of the form's own, the
    // design file leaves them out.
    const auto make
            = [this](QScrollBar *&scroll, Qt::Orientation direction, const QString &spoken) {
                  if (!scroll) {
                      scroll = new QScrollBar(direction, this);
                      scroll->setAccessibleName(spoken);
                      connect(scroll, &QScrollBar::valueChanged, this, [this] {
                          scrollTo(QPoint(across ? across->value() : 0, down ? down->value() : 0));
                      });
                  }
                  scroll->show();
                  scroll->raise();
              };
    if (wide) {
        make(across, Qt::Horizontal, QStringLiteral("左右移动屏幕内容"));
        across->setGeometry(0, view.height(), view.width(), bar);
        across->setRange(0, content.width() - view.width());
        across->setPageStep(view.width());
    } else if (across) {
        across->setValue(0);
        across->hide();
    }
    if (tall) {
        make(down, Qt::Vertical, QStringLiteral("上下移动屏幕内容"));
        down->setGeometry(view.width(), 0, bar, view.height());
        down->setRange(0, content.height() - view.height());
        down->setPageStep(view.height());
    } else if (down) {
        down->setValue(0);
        down->hide();
    }
    // The field in use stays in view as the focus moves through the screen.
    static bool following = false;
    if (!following) {
        following = true;
        connect(qApp, &QApplication::focusChanged, qApp, [](QWidget *, QWidget *now) {
            if (auto *screen = now ? qobject_cast<Screen *>(now->window()) : nullptr)
                screen->keepInView(now);
        });
    }
}

void Screen::scrollTo(QPoint to)
{
    const QPoint by = offset - to;
    if (by.isNull())
        return;
    offset = to;
    for (QObject *child : children()) {
        auto *w = qobject_cast<QWidget *>(child);
        if (w && w != across && w != down && !w->isWindow())
            w->move(w->pos() + by);
    }
}

void Screen::keepInView(QWidget *focused)
{
    if (!across && !down)
        return;
    const QRect shown(QPoint(),
                      QSize(width() - (down && down->isVisible() ? down->width() : 0),
                            height() - (across && across->isVisible() ? across->height() : 0)));
    const QRect at(focused->mapTo(this, QPoint()), focused->size());
    if (down && down->isVisible()) {
        if (at.top() < shown.top())
            down->setValue(down->value() + at.top() - shown.top());
        else if (at.bottom() > shown.bottom())
            down->setValue(down->value() + at.bottom() - shown.bottom());
    }
    if (across && across->isVisible()) {
        if (at.left() < shown.left())
            across->setValue(across->value() + at.left() - shown.left());
        else if (at.right() > shown.right())
            across->setValue(across->value() + at.right() - shown.right());
    }
}

namespace {
bool isEnding = false;
} // namespace

bool Screen::ending()
{
    return isEnding;
}

void Screen::setEnding(bool ending)
{
    isEnding = ending;
}

void Screen::contextMenuEvent(QContextMenuEvent *event)
{
    // Only the free background offers the menu: the window itself, a frame, or a caption.
    // Over a control (a button, a list, a scroll bar) the right click stays the control's.
    const QWidget *under = childAt(event->pos());
    const bool background = !under || qobject_cast<const QGroupBox *>(under)
            || (qobject_cast<const QLabel *>(under)
                && !kit::showsPicture(static_cast<const QLabel *>(under)));
    if (!background)
        return;
    QMenu menu(this);
    menu.addActions(actions());
    menu.exec(event->globalPos());
}

void Screen::closeEvent(QCloseEvent *event)
{
    if (ending() || WindowMenu::of(this)->offersClose())
        event->accept();
    else
        event->ignore();
}
