// SPDX-FileCopyrightText: 2026 The boltdesign developers
// SPDX-License-Identifier: MIT

#include "snapshot.h"

#include "app/screens.h"
#include "commands/design_commands.h"
#include "design/design_keys.h"
#include "design/schema.h"
#include "entry/fields.h"
#include "group/formjin1.h"
#include "kit/screen.h"
#include "kit/speech.h"
#include "kit/widgets.h"
#include "text/distance_series.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>

#include <vector>

namespace design {

namespace {

using screens::Id;

constexpr Id kAll[] = {Id::Formjin1, Id::Formjin2, Id::Formjian, Id::Formsong};

// The named control a focused widget belongs to (the text part of a list is the list's).
QString namedAncestor(QWidget *focus, QWidget *screen)
{
    for (QWidget *w = focus; w && w != screen; w = w->parentWidget()) {
        if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_")))
            return w->objectName();
    }
    return {};
}

bool showsText(const QLabel *label)
{
    return !kit::showsPicture(label);
}

// A label whose text is a caption of the program's own: the design does not keep it, so a
// caption corrected in a later version is never undone by an older file.
bool isCaption(const QWidget *w, const QString &screen)
{
    return qobject_cast<const QLabel *>(w)
            && !schema::is(screen, w->objectName(), schema::Flag::ProgramLabel);
}

QJsonObject takeControl(QWidget *w)
{
    QJsonObject c {{keys::kDisabled, w->testAttribute(Qt::WA_ForceDisabled)},
                   {keys::kHidden, w->isHidden()}};
    if (auto *field = qobject_cast<QLineEdit *>(w)) {
        c.insert(keys::kText, field->text());
        c.insert(keys::kReadOnly, field->isReadOnly());
    } else if (auto *label = qobject_cast<QLabel *>(w); label && showsText(label)) {
        c.insert(keys::kText, label->text());
    } else if (auto *button = qobject_cast<QAbstractButton *>(w); button && button->isCheckable()) {
        c.insert(keys::kChecked, button->isChecked());
    } else if (auto *list = qobject_cast<QComboBox *>(w)) {
        c.insert(keys::kIndex, list->currentIndex());
        if (list->isEditable())
            c.insert(keys::kEditText, list->currentText());
    } else if (auto *strip = qobject_cast<QTabWidget *>(w)) {
        c.insert(keys::kIndex, strip->currentIndex());
    }
    return c;
}

// Puts a control's state back. A caption (only version 1 files hold them) and a colour are not
// taken from the file: an open or locked field takes the colour of its state.
void putControl(QWidget *w, const QJsonObject &c, const QString &screen)
{
    if (c.contains(keys::kDisabled))
        w->setEnabled(!c.value(keys::kDisabled).toBool());
    if (c.contains(keys::kHidden))
        w->setHidden(c.value(keys::kHidden).toBool());
    if (auto *field = qobject_cast<QLineEdit *>(w)) {
        if (schema::is(screen, field->objectName(), schema::Flag::Openable))
            kit::setOpen(field, field->isEnabled());
        if (c.contains(keys::kText))
            fields::setText(field, c.value(keys::kText).toString());
        if (c.contains(keys::kReadOnly))
            field->setReadOnly(c.value(keys::kReadOnly).toBool());
    } else if (auto *label = qobject_cast<QLabel *>(w);
               label && c.contains(keys::kText) && !isCaption(label, screen)) {
        // A label that sizes itself takes the size of the text again.
        if (label->wordWrap())
            label->setText(c.value(keys::kText).toString());
        else
            kit::setLabelText(label, c.value(keys::kText).toString());
    } else if (auto *button = qobject_cast<QAbstractButton *>(w);
               button && c.contains(keys::kChecked)) {
        // An option of a group can be cleared only outside its group.
        const bool exclusive = button->autoExclusive();
        button->setAutoExclusive(false);
        button->setChecked(c.value(keys::kChecked).toBool());
        button->setAutoExclusive(exclusive);
    } else if (auto *list = qobject_cast<QComboBox *>(w)) {
        if (c.contains(keys::kIndex))
            list->setCurrentIndex(c.value(keys::kIndex).toInt());
        if (c.contains(keys::kEditText))
            list->setEditText(c.value(keys::kEditText).toString());
    } else if (auto *strip = qobject_cast<QTabWidget *>(w); strip && c.contains(keys::kIndex)) {
        strip->setCurrentIndex(c.value(keys::kIndex).toInt());
    }
}

void put(const ScreenState &state, Screen &screen)
{
    std::vector<QSignalBlocker> blockers;
    blockers.emplace_back(&screen);
    QHash<QString, QJsonObject> controls;
    for (const auto &[name, control] : state.controls)
        controls.insert(name, control);
    const QList<QWidget *> named = kit::namedControls(&screen);
    for (QWidget *w : screen.findChildren<QWidget *>())
        blockers.emplace_back(w);
    screen.setWindowTitle(state.title);
    // Frames before the controls they hold: a frame's state passes to its children.
    for (QWidget *w : named) {
        if (controls.contains(w->objectName()))
            putControl(w, controls.value(w->objectName()), state.name);
    }
    for (const auto &[name, series] : screen.distanceSeries()) {
        *series = DistanceSeries {};
        for (const SeriesState &s : state.series) {
            if (s.name != name)
                continue;
            series->count = qint16(s.count);
            series->sum = s.sum;
            series->distances = s.distances;
        }
    }
}

// What a screen holds: every control but the captions, and its series.
ScreenState takeScreen(Screen &screen, const QString &name)
{
    ScreenState s;
    s.name = name;
    s.title = screen.windowTitle();
    for (QWidget *w : kit::namedControls(&screen)) {
        if (!isCaption(w, s.name))
            s.controls.append({w->objectName(), takeControl(w)});
    }
    for (const auto &[series, held] : screen.distanceSeries())
        s.series.append({series, held->count, held->sum, held->distances});
    return s;
}

} // namespace

State take()
{
    State state;
    state.titleBlock = titleBlock();
    state.shown = keys::kFormjin1;
    for (Id id : kAll) {
        auto *screen = static_cast<Screen *>(screens::loaded(id));
        if (!screen)
            continue;
        ScreenState s = takeScreen(*screen, screens::name(id));
        if (id == Id::Formjin1)
            s.residualEntered = screens::formjin1().residualEntered;
        if (screen->isVisible()) {
            state.shown = s.name;
            // Where the focus is decides which lost-focus step runs next.
            if (QWidget *focus = screen->focusWidget())
                s.focus = namedAncestor(focus, screen);
        }
        state.screens.append(s);
    }
    return state;
}

std::optional<QString> restore(const State &state, bool showScreen)
{
    // Checked first, against the schema the screens are held to: a refused file leaves
    // everything as it was.
    if (std::optional<QString> why = schema::misfit(state))
        return why;
    // A design put back is no news to say field by field.
    const kit::Quiet quiet;

    titleBlock() = state.titleBlock.value_or(newTitleBlock());
    // The design screens start afresh, so that nothing of the session before lingers; the start
    // screen, which is never unloaded, is put back as it loads, so that what a file does not
    // say of it (a task holds only its given data) is as on a new start.
    for (Id id : {Id::Formjin2, Id::Formjian, Id::Formsong})
        screens::unload(id);
    {
        Formjin1 fresh;
        put(takeScreen(fresh, screens::name(Id::Formjin1)), screens::formjin1());
        screens::formjin1().residualEntered = false;
    }
    QWidget *shown = nullptr;
    QString focus;
    for (const ScreenState &s : state.screens) {
        auto &screen = static_cast<Screen &>(screens::load(*screens::idNamed(s.name)));
        put(s, screen);
        if (screens::idNamed(s.name) == Id::Formjin1)
            screens::formjin1().residualEntered = s.residualEntered;
        if (s.name == state.shown) {
            shown = &screen;
            focus = s.focus;
        }
    }
    if (showScreen && shown) {
        for (Id id : kAll) {
            if (QWidget *w = screens::loaded(id); w && w != shown)
                screens::hide(*w);
        }
        screens::show(*shown);
        if (auto *control = shown->findChild<QWidget *>(focus); control && !focus.isEmpty())
            control->setFocus(Qt::OtherFocusReason);
    }
    return std::nullopt;
}

} // namespace design
