// SPDX-FileCopyrightText: 2026 The boltdesign developers
// SPDX-License-Identifier: MIT

// The program's own start, up to the first fully painted start screen. The single-copy lock
// goes to the runtime folder the benchmark gives (XDG_RUNTIME_DIR), which it removes after.
#include "app/screens.h"
#include "app/single_copy.h"
#include "app/startup.h"
#include "group/formjin1.h"
#include "kit/qt_dialogs.h"
#include "probe.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QtDialogs qtDialogs;
    setDialogs(&qtDialogs);
    SingleCopyGuard guard;
    new FirstPaintProbe(&screens::formjin1());
    if (!startProgram(guard))
        return 1;
    return QApplication::exec();
}
