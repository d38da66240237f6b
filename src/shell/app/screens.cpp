// SPDX-FileCopyrightText: 2026 The boltdesign developers
// SPDX-License-Identifier: MIT

#include "screens.h"

#include "commands/design_commands.h"
#include "commands/report_writer.h"
#include "design/design_keys.h"
#include "group/formjin1.h"
#include "kit/screen.h"
#include "loose/formsong.h"
#include "shear/formjian.h"
#include "tight/formjin2.h"

#include <QCoreApplication>
#include <QRadioButton>
#include <QString>

namespace screens {

namespace {

// A screen being taken down runs no more handlers: its controls still signal while they are
// destroyed (a list reports a choice as its text part goes), when the screen itself is
// already half gone.
void silence(QWidget *screen)
{
    // findChildren searches every level below the screen, so every control and object it holds
    // stops signalling, not just its direct children.
    screen->blockSignals(true);
    for (QObject *child : screen->findChildren<QObject *>())
        child->blockSignals(true);
}

// Declared ahead because Slot::get wires each screen it creates.
void wire(Screen &screen);

// Holds at most one screen of one kind, created on the first get; until then loaded() gives null.
template<class Form> class Slot
{
public:
    Form &get()
    {
        if (!m_form) {
            // The tight-bolt screen works on the analysis of the start screen it is handed.
            if constexpr (std::is_same_v<Form, Formjin2>)
                m_form = new Form(formjin1());
            else
                m_form = new Form;
            // Wiring happens once per created screen, so its connections are never doubled.
            wire(*m_form);
        }
        return *m_form;
    }
    QWidget *loaded() const { return m_form; }
    // Deletion waits for the event loop, since unload can run inside a handler of that very
    // screen: returnToStart, on a screen's returnRequested, unloads it. A later get builds a fresh
    // screen.
    void unload()
    {
        if (!m_form)
            return;
        m_form->hide();
        silence(m_form);
        m_form->deleteLater();
        m_form = nullptr;
    }
    // Deletes at once, for unloadAll after the event loop has ended, when a deferred deletion
    // would never run.
    void destroy()
    {
        if (m_form)
            silence(m_form);
        delete m_form;
        m_form = nullptr;
    }

private:
    Form *m_form = nullptr;
};

// One slot per screen kind, alive for the whole program.
Slot<Formjin1> jin1;
Slot<Formjin2> jin2;
Slot<Formjian> jian;
Slot<Formsong> song;
// What ending the program does: the application's exit, or what a test puts in its place.
std::function<void()> &endAction()
{
    // By default ending leaves the event loop with code 0; setEndAction swaps this out.
    static std::function<void()> action = [] {
        QCoreApplication::exit(0);
    };
    return action;
}

// Hands the matching slot to the generic action; an Id outside the four does nothing.
template<class Action> void forSlot(Id screen, Action action)
{
    switch (screen) {
    case Id::Formjin1:
        action(jin1);
        break;
    case Id::Formjin2:
        action(jin2);
        break;
    case Id::Formjian:
        action(jian);
        break;
    case Id::Formsong:
        action(song);
        break;
    }
}

// The order in which idNamed searches and the ending and unloading steps visit the screens.
constexpr Id allScreens[] = {Id::Formjin1, Id::Formjin2, Id::Formjian, Id::Formsong};

// The shell carries out what a screen asks for, and gives it the commands of its background
// menu.
void wire(Screen &screen)
{
    design::addCommands(&screen);
    // A target that names no screen is ignored; the asking screen is only hidden and stays loaded.
    QObject::connect(&screen, &Screen::moveRequested, &screen, [&screen](const QString &target) {
        if (const std::optional<Id> id = idNamed(target)) {
            hide(screen);
            show(*id);
        }
    });
    QObject::connect(&screen, &Screen::returnRequested, &screen, &returnToStart);
    QObject::connect(&screen, &Screen::endRequested, &screen, &endProgram);
    QObject::connect(&screen, &Screen::reportRequested, &screen, [&screen] {
        // No report is saved when the screen's object name gives no design.
        if (const auto design = design::designOfScreen(screen.objectName()))
            saveReport(&screen, *design);
    });
}

} // namespace

Formjin1 &formjin1()
{
    return jin1.get();
}

Formjin2 &formjin2()
{
    return jin2.get();
}

Formjian &formjian()
{
    return jian.get();
}

Formsong &formsong()
{
    return song.get();
}

// Only looks; unlike load, it never creates the screen.
bool isLoaded(Id screen)
{
    return loaded(screen) != nullptr;
}

QString name(Id screen)
{
    switch (screen) {
    case Id::Formjin1:
        return design::keys::kFormjin1;
    case Id::Formjin2:
        return design::keys::kFormjin2;
    case Id::Formjian:
        return design::keys::kFormjian;
    case Id::Formsong:
        return design::keys::kFormsong;
    }
    // Reached only for a value outside the four enumerators.
    return {};
}

std::optional<Id> idNamed(const QString &name)
{
    for (Id id : allScreens) {
        // An exact match of the key; for example an unknown key gives nullopt.
        if (screens::name(id) == name)
            return id;
    }
    return std::nullopt;
}

QWidget &load(Id screen)
{
    QWidget *form = nullptr;
    forSlot(screen, [&](auto &slot) { form = &slot.get(); });
    return *form;
}

QWidget *loaded(Id screen)
{
    QWidget *form = nullptr;
    forSlot(screen, [&](auto &slot) { form = slot.loaded(); });
    return form;
}

void unload(Id screen)
{
    forSlot(screen, [](auto &slot) { slot.unload(); });
}

void show(QWidget &screen)
{
    screen.show();
    screen.raise();
    screen.activateWindow();
}

void show(Id screen)
{
    show(load(screen));
}

void hide(QWidget &screen)
{
    screen.hide();
}

void returnToStart()
{
    Formjin1 &start = formjin1();
    show(start);
    // The start screen is shown and set before the others go, so the tight-bolt screen never
    // outlives nothing to work on.
    start.Optjin->setChecked(true);
    unload(Id::Formjin2);
    unload(Id::Formjian);
    unload(Id::Formsong);
}

void endProgram()
{
    // From here ending() reports true; the screens are only hidden, and are deleted later by
    // unloadAll.
    Screen::setEnding(true);
    for (Id id : allScreens) {
        forSlot(id, [](auto &slot) {
            if (QWidget *w = slot.loaded())
                w->hide();
        });
    }
    endAction()();
}

bool ending()
{
    return Screen::ending();
}

void setEndAction(std::function<void()> action)
{
    endAction() = std::move(action);
}

void unloadAll()
{
    // Set while the screens are destroyed, then cleared so a later start is not taken as ending.
    Screen::setEnding(true);
    for (Id id : allScreens)
        forSlot(id, [](auto &slot) { slot.destroy(); });
    Screen::setEnding(false);
}

} // namespace screens
