// SPDX-FileCopyrightText: 2026 The boltdesign developers
// SPDX-License-Identifier: MIT

#include "window_menu.h"

#include <QWidget>

WindowMenu::WindowMenu(QWidget *window) : QObject(window), m_window(window)
{
    const Qt::WindowFlags flags = window->windowFlags();
    // Equal minimum and maximum sizes mean the window cannot be resized, so neither Size nor
    // Maximize is offered.
    const bool fixedSize = window->minimumSize() == window->maximumSize();
    m_items << QStringLiteral("Restore") << QStringLiteral("Move");
    if (!fixedSize)
        m_items << QStringLiteral("Size");
    if (flags & Qt::WindowMinimizeButtonHint)
        m_items << QStringLiteral("Minimize");
    if ((flags & Qt::WindowMaximizeButtonHint) && !fixedSize)
        m_items << QStringLiteral("Maximize");
    m_items << QStringLiteral("-") << QStringLiteral("Close");
}

WindowMenu *WindowMenu::of(QWidget *window, bool revert)
{
    // Only a direct child counts; revert throws the existing menu away and rebuilds the items from
    // the window's flags as they are now.
    auto *menu = window->findChild<WindowMenu *>(QString(), Qt::FindDirectChildrenOnly);
    if (menu && revert) {
        delete menu;
        menu = nullptr;
    }
    if (!menu)
        menu = new WindowMenu(window);
    return menu;
}

bool WindowMenu::deleteItem(int position)
{
    // Out-of-range positions, including -1 on an empty menu, change nothing and return false.
    if (position < 0 || position >= m_items.size())
        return false;
    const QString item = m_items.takeAt(position);
    // Read before the flags change, since setWindowFlag can hide the window.
    const bool visible = m_window->isVisible();
    if (item == QLatin1String("Close"))
        m_window->setWindowFlag(Qt::WindowCloseButtonHint, false);
    else if (item == QLatin1String("Minimize"))
        m_window->setWindowFlag(Qt::WindowMinimizeButtonHint, false);
    else if (item == QLatin1String("Maximize"))
        m_window->setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    // Changing the flags hides a shown window; it stays where it was.
    if (visible && !m_window->isVisible())
        m_window->show();
    return true;
}

void trimWindowMenu(QWidget *window)
{
    // A failing removal is ignored: the window keeps whatever menu remains.
    WindowMenu *menu = WindowMenu::of(window);
    // Taking the last position twice removes, for a menu as the constructor builds it, Close (and
    // the close button with it) and then the separator.
    menu->deleteItem(menu->itemCount() - 1);
    menu->deleteItem(menu->itemCount() - 1);
}
