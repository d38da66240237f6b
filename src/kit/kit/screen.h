// SPDX-FileCopyrightText: 2026 The boltdesign developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QList>
#include <QPoint>
#include <QSize>
#include <QWidget>

#include <utility>

struct DistanceSeries;
class QScrollBar;

// A screen of the program: a fixed top-level window with the window font, whose client
// area is given in twips. No screen can be closed from its title bar or window menu; only
// the program's "结束" buttons end it. F6 says the screen's last result or verdict again,
// Shift+F6 every result it shows. A screen knows no other screen by itself: it asks for
// the moves and commands below by signals, and the shell that made it carries them out.
class Screen : public QWidget
{
    Q_OBJECT

public:
    Screen(const QString &title, int clientWidthTwips, int clientHeightTwips);

    // The distance series the screen keeps besides its controls, by their names ("ri", "li").
    virtual QList<std::pair<QString, DistanceSeries *>> distanceSeries() { return {}; }

    // While the program ends, or its screens are taken down, windows close and the handlers
    // of focus changes stay silent.
    static bool ending();
    static void setEnding(bool ending);

    // A screen larger than the room it has (a scaled screen, a small display) keeps its size
    // inside and scrolls: the window takes the room, and scroll bars move the content. With
    // room enough nothing changes. Called on every show with the screen's available area.
    void fitInto(const QSize &room);

signals:
    // Leave this screen for the one of that name ("Formjin2").
    void moveRequested(const QString &screen);
    // "返回": back to the start screen, every design screen taken down.
    void returnRequested();
    // "结束": the program ends at once.
    void endRequested();
    // "保存主要参数": the parameter report of this screen's design.
    void reportRequested();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    // The free background offers the commands the shell gave the screen (the design files and
    // the sheet).
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void scrollTo(QPoint offset);
    void keepInView(QWidget *focused);

    QSize content; // the screen's own size
    QPoint offset; // how far the content is scrolled
    QScrollBar *across = nullptr, *down = nullptr;
};
