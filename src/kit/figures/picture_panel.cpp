// SPDX-FileCopyrightText: 2026 The boltdesign developers
// SPDX-License-Identifier: MIT

#include "picture_panel.h"

#include "kit/widgets.h"
#include "tables/reference_tables.h"

#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QScrollBar>
#include <QTabWidget>

#include <map>

namespace figures {

// A static cache keyed by table and pixel ratio: each pair is drawn once for the life of the
// program and then handed out from the cache.
QPixmap picture(Table table, qreal devicePixelRatio)
{
    static std::map<std::pair<Table, qreal>, QPixmap> drawn;
    const auto key = std::pair(table, devicePixelRatio);
    auto it = drawn.find(key);
    if (it == drawn.end())
        it = drawn.emplace(key, drawTable(table, devicePixelRatio)).first;
    return it->second;
}

QFrame *viewingFrame(QWidget *parent, const char *name, const QRect &rect)
{
    // A borderless frame that only gives its children a place and a clip.
    auto *frame = new QFrame(parent);
    frame->setObjectName(QLatin1String(name));
    frame->setFrameShape(QFrame::NoFrame);
    frame->setGeometry(rect);
    return frame;
}

namespace {

// A reference table that draws itself when it is first painted, at the pixel ratio of the
// screen it is on: a screen opens without drawing the tables behind its other tabs.
class TablePicture : public QLabel
{
public:
    TablePicture(QWidget *parent, Table table) : QLabel(parent), m_table(table)
    {
        kit::markAsPicture(this);
    }

protected:
    // Each paint draws the cached pixmap at the widget's current ratio, so moving to a screen with
    // another ratio draws the table once for that ratio.
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.drawPixmap(0, 0, figures::picture(m_table, devicePixelRatioF()));
    }

private:
    Table m_table;
};

} // namespace

QLabel *pictureBox(QWidget *frame, const char *name, const QRect &rect, Table table)
{
    auto *box = new TablePicture(frame, table);
    box->setObjectName(QLatin1String(name));
    box->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    box->setGeometry(rect);
    // The picture is named and described by its reference table; the frame takes the table's name
    // only if it had none, so the first picture in a frame names it.
    const tables::Reference shown = reference(table);
    box->setAccessibleName(shown.name());
    box->setAccessibleDescription(tables::tableText(shown));
    if (frame->accessibleName().isEmpty())
        frame->setAccessibleName(shown.name());
    return box;
}

void moves(QScrollBar *bar, const QLabel *picture)
{
    const bool across = bar->orientation() == Qt::Horizontal;
    // The bar's name is its direction followed by the picture's name.
    bar->setAccessibleName((across ? QStringLiteral("左右移动") : QStringLiteral("上下移动"))
                           + picture->accessibleName());
}

QScrollBar *scrollBar(QWidget *parent, const char *name, Qt::Orientation orientation,
                      const QRect &rect, Steps steps)
{
    auto *bar = new QScrollBar(orientation, parent);
    bar->setObjectName(QLatin1String(name));
    bar->setGeometry(rect);
    bar->setRange(0, steps.max);
    bar->setSingleStep(steps.smallChange);
    bar->setPageStep(steps.largeChange);
    // With tracking off, valueChanged comes only when the thumb is released, so the picture moves
    // once per drag.
    bar->setTracking(false);
    bar->setFocusPolicy(Qt::StrongFocus);
    return bar;
}

void scrollLeft(QLabel *picture, int value)
{
    // The value counts in twips and is negated: a value of 300 moves the picture left by
    // twips(300) pixels.
    picture->move(kit::twips(-value), picture->y());
}

void scrollTop(QLabel *picture, int value)
{
    picture->move(picture->x(), kit::twips(-value));
}

void placeOnTab(QTabWidget *strip, int tab, std::initializer_list<QWidget *> controls)
{
    const QList<QWidget *> onTab(controls);
    // The lambda holds its own copy of the list; each control is visible only while its tab is
    // current.
    const auto showIfCurrent = [tab, onTab](int current) {
        for (QWidget *control : onTab)
            control->setVisible(current == tab);
    };
    // Applied once now and again on every tab change; the strip is the connection's context, so
    // the connection ends with the strip.
    showIfCurrent(strip->currentIndex());
    QObject::connect(strip, &QTabWidget::currentChanged, strip, showIfCurrent);
}

} // namespace figures
