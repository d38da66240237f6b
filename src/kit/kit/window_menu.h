// SPDX-FileCopyrightText: 2026 The boltdesign developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>
#include <QStringList>

class QWidget;

// The window menu of a top-level window (the menu behind its icon and Alt+Space): Restore,
// Move, Size, Minimise, Maximise, a separator and Close, as far as the window's flags offer
// them. Qt reaches the menu only through those flags and the close request, so this keeps
// the menu's items and carries every removal over to the window: a removed Close takes the
// close button away and makes the window refuse close requests.
class WindowMenu : public QObject
{
    Q_OBJECT

public:
    // The window's menu, built from its flags on first use (revert: build it anew).
    static WindowMenu *of(QWidget *window, bool revert = false);

    int itemCount() const { return int(m_items.size()); }
    QStringList items() const { return m_items; }
    // Removes the item at `position`; false when there is none.
    bool deleteItem(int position);
    bool offersClose() const { return m_items.contains(QLatin1String("Close")); }

private:
    explicit WindowMenu(QWidget *window);

    QWidget *m_window;
    QStringList m_items;
};

// Removes the last two items of the window menu, the separator and Close on a standard menu,
// so that only the program's own buttons end it.
void trimWindowMenu(QWidget *window);
