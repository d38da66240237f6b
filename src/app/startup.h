#pragma once

class SingleCopyGuard;

// Qt's own dialogs and menus (Save As, OK, Cancel, a field's context menu) speak Simplified
// Chinese like the rest of the program. Without Qt's translations installed they stay in
// English and the program runs on. Returns whether they were loaded.
bool installChineseTranslations();

// The start of the program: a second copy is refused with a message and ends without a
// screen; the first one shows the start screen. Returns whether the program goes on.
bool startProgram(SingleCopyGuard &guard);
