#pragma once

class SingleCopyGuard;

// The start of the program: a second copy is refused with a message and ends without a
// screen; the first one shows the start screen. Returns whether the program goes on.
bool startProgram(SingleCopyGuard &guard);
