// SPDX-FileCopyrightText: 2026 The boltdesign developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QList>
#include <QWidget>

#include <utility>

struct DistanceSeries;

// A screen of the program: a fixed top-level window with the window font, whose client
// area is given in twips. No screen can be closed from its title bar or window menu; only
// the program's "结束" buttons end it.
class Screen : public QWidget
{
public:
    Screen(const QString &title, int clientWidthTwips, int clientHeightTwips);

    // The distance series the screen keeps besides its controls, by their names ("ri", "li").
    virtual QList<std::pair<QString, DistanceSeries *>> distanceSeries() { return {}; }

protected:
    void closeEvent(QCloseEvent *event) override;
    // The free background offers the design-file commands.
    void contextMenuEvent(QContextMenuEvent *event) override;
};
