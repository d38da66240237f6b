// SPDX-FileCopyrightText: 2026 The boltdesign developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

class SingleCopyGuard;

// Qt's own dialogs and menus (Save As, OK, Cancel, a field's context menu) speak Simplified
// Chinese like the rest of the program. Without Qt's translations installed they stay in
// English and the program runs on. Returns whether they were loaded.
bool installChineseTranslations();

// The start of the program: a second copy hands the design it was asked to open over to the
// copy that runs, or else is refused with a message, and ends without a screen; the first one
// shows the start screen. Returns whether the program goes on.
bool startProgram(SingleCopyGuard &guard, const QString &design = {});

// Opens a design file on the screens, as Ctrl+O does; a file that cannot be opened is
// explained in a message on the start screen.
void openDesignOnStart(const QString &path);
