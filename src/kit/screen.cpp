// SPDX-FileCopyrightText: 2026 The boltdesign developers
// SPDX-License-Identifier: MIT

#include "screen.h"

#include "widgets.h"
#include "window_menu.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>

Screen::Screen(const QString &title, int clientWidthTwips, int clientHeightTwips)
    : QWidget(nullptr,
              Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                      | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
{
    setWindowTitle(title);
    setFont(kit::windowFont());
    setFixedSize(kit::twips(clientWidthTwips), kit::twips(clientHeightTwips));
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
