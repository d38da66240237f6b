// SPDX-FileCopyrightText: 2026 The boltdesign developers
// SPDX-License-Identifier: MIT

#pragma once

#include "figures/table_pictures.h"

#include <QRect>
#include <Qt>

#include <initializer_list>

class QFrame;
class QLabel;
class QPixmap;
class QScrollBar;
class QTabWidget;
class QWidget;

// The reference tables of the standards, shown as pictures larger than the panel that holds
// them: a borderless viewing frame clips the picture, and scroll bars move it.
namespace figures {

// The table's picture at the device pixel ratio of the screens, drawn once for each ratio.
QPixmap picture(Table table, qreal devicePixelRatio = 1.0);

// A viewing frame without caption or border that clips what it holds.
QFrame *viewingFrame(QWidget *parent, const char *name, const QRect &rect);
// The picture, drawn from its box's top-left corner at one picture pixel per logical screen
// pixel and at the box's device pixel ratio; named for assistive technology by its table, with
// the table's rows as its description. A viewing frame without a name takes the table's.
QLabel *pictureBox(QWidget *frame, const char *name, const QRect &rect, Table table);

struct Steps
{
    int max;
    int smallChange;
    int largeChange;
};
// A scroll bar from 0 to max, starting at 0. A dragged thumb reports its value once, on release.
QScrollBar *scrollBar(QWidget *parent, const char *name, Qt::Orientation orientation,
                      const QRect &rect, Steps steps);

// Names the scroll bar after the picture it moves ("左右移动表一 螺栓的性能等级").
void moves(QScrollBar *bar, const QLabel *picture);

// The scroll bars set the picture's Left or Top to minus their value, in twips.
void scrollLeft(QLabel *picture, int value);
void scrollTop(QLabel *picture, int value);

// Controls positioned in the tab strip itself that show only while their tab is in front.
void placeOnTab(QTabWidget *strip, int tab, std::initializer_list<QWidget *> controls);

} // namespace figures
