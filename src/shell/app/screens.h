// SPDX-FileCopyrightText: 2026 The boltdesign developers
// SPDX-License-Identifier: MIT

#pragma once

#include <functional>
#include <optional>

class Formjin1;
class Formjin2;
class Formjian;
class Formsong;
class QString;
class QWidget;

// The four screens of the program, one instance each. A screen is loaded (built with all
// its controls in their initial state) the first time anything asks for it, and stays loaded
// until it is unloaded; asked for again, it is loaded afresh. Exactly one screen is shown at
// a time: every move hides the screen it leaves.
namespace screens {

enum class Id { Formjin1, Formjin2, Formjian, Formsong };

Formjin1 &formjin1();
Formjin2 &formjin2();
Formjian &formjian();
Formsong &formsong();

bool isLoaded(Id screen);
// The screen's class name, as a design file names it ("Formjin1"), and the screen of a name.
QString name(Id screen);
std::optional<Id> idNamed(const QString &name);
// The screen, loaded first when it is not; the loaded screen or nullptr.
QWidget &load(Id screen);
QWidget *loaded(Id screen);
// Takes the screen down with everything typed or computed in it. Safe from within one of
// the screen's own handlers: the window goes at once, its memory once the handler is done.
void unload(Id screen);

// Shows the screen as a modeless window and activates it; by its identity, loading it first
// when it is not loaded.
void show(QWidget &screen);
void show(Id screen);
void hide(QWidget &screen);

// "返回" of a design screen: back to the start screen with the tight bolt selected; every
// design screen is unloaded, so the next visit starts empty.
void returnToStart();

// Ends the program at once: every window goes, no handler runs any more, nothing is saved.
void endProgram();
bool ending();
// What ending does besides closing the windows; the program leaves its event loop, tests
// take note.
void setEndAction(std::function<void()> action);

// Destroys every loaded screen at once (at the very end of the program, and between tests).
void unloadAll();

} // namespace screens
