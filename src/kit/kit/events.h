// SPDX-FileCopyrightText: 2026 The boltdesign developers
// SPDX-License-Identifier: MIT

#pragma once

#include <functional>

class QWidget;

// Got-focus and lost-focus handlers of a control. They run when the focus moves between
// controls of the program, not when the whole window is activated or deactivated, nor for a
// context menu, nor while the program ends.
void onGotFocus(QWidget *control, std::function<void()> handler);
void onLostFocus(QWidget *control, std::function<void()> handler);
