/*
 * Builds the common window of every screen: a frame without a maximize button, the window font,
 * and a fixed size converted from twips. The design-file commands become its actions, which the
 * background menu lists.
 */
#include "screen.h"

#include "screens.h"
#include "widgets.h"
#include "window_menu.h"

#include "design/design_commands.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QMenu>

Screen::Screen(const QString &title, int clientWidthTwips, int clientHeightTwips)
    : QWidget(nullptr,
              Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                      | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
{
    setWindowTitle(title);
    setFont(form::windowFont());
    setFixedSize(form::twips(clientWidthTwips), form::twips(clientHeightTwips));
    design::addCommands(this);
}

void Screen::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu menu(this);
    menu.addActions(actions());
    menu.exec(event->globalPos());
}

void Screen::closeEvent(QCloseEvent *event)
{
    // A close is accepted only while the program is ending or when the window menu allows it.
    if (screens::ending() || WindowMenu::of(this)->offersClose())
        event->accept();
    else
        event->ignore();
}
