// SPDX-FileCopyrightText: 2026 The boltdesign developers
// SPDX-License-Identifier: MIT

// The floor: the smallest Qt Widgets program that shows a window.
#include "probe.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(790, 549);
    new FirstPaintProbe(&window);
    window.show();
    return QApplication::exec();
}
