#pragma once

#include <QWidget>

// A screen of the program: a fixed top-level window with the window font, whose client
// area is given in twips. No screen can be closed from its title bar or window menu; only
// the program's "结束" buttons end it.
class Screen : public QWidget
{
public:
    Screen(const QString &title, int clientWidthTwips, int clientHeightTwips);

protected:
    void closeEvent(QCloseEvent *event) override;
};
