// SPDX-FileCopyrightText: 2026 The boltdesign developers
// SPDX-License-Identifier: MIT

// A second floor: the minimal window with one label in the screens' Chinese window font, to
// tell the cost of the CJK font from the cost of the screen itself.
#include "kit/widgets.h"
#include "probe.h"
#include <QApplication>
#include <QLabel>
#include <QWidget>
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setFont(kit::windowFont());
    window.resize(790, 549);
    auto *l = new QLabel(QString::fromUtf8("螺栓设计"), &window);
    Q_UNUSED(l);
    new FirstPaintProbe(&window);
    window.show();
    return QApplication::exec();
}
