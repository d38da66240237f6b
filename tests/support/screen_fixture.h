// SPDX-FileCopyrightText: 2026 The boltdesign developers
// SPDX-License-Identifier: MIT

#pragma once

#include "scripted_dialogs.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <memory>

class QAbstractButton;
class QColor;
class QComboBox;
class QLineEdit;
class QWidget;

// What every screen test needs: the scripted dialogs, a watchdog that closes and reports any
// modal window that opens (so a suite never hangs on one), a record of the program's end,
// and every screen unloaded after each test.
class ScreenFixture : public QObject
{
public:
    ScreenFixture();
    ~ScreenFixture() override;

    ScriptedDialogs dialogs;
    bool programEnded = false;
    // The title of a modal window that opened unexpectedly, if any.
    QString unexpectedModal;

    // Call from the test's cleanup(): unloads every screen and resets the record.
    void reset();

private:
    QTimer m_watchdog;
};

// The base of a screen test: a fresh fixture for every test function, and after it a check
// that no unexpected modal window opened, and every screen unloaded.
class ScreenTestCase : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

protected:
    std::unique_ptr<ScreenFixture> fixture;
};

namespace ui {

// Types text into a field the way a user does: gives it the focus, selects what it holds,
// then types one key at a time over it.
void type(QLineEdit *field, const QString &text);
void click(QWidget *control);
// Confirms the distances of a series one by one: each typed, then the confirm button.
void confirm(QLineEdit *field, QAbstractButton *button, const QStringList &distances);
// Chooses an item of a list the way a user does: opens the list, moves to the item, Enter.
void choose(QComboBox *list, int item);
// Whether the field, as it paints, shows its text from the first character at its left edge:
// it looks exactly like a field of the same kind that shows the beginning of that text.
bool showsBeginning(QLineEdit *field);
// The background a field paints: the commonest colour inside its frame.
QColor background(QLineEdit *field);
// The contrast ratio (1 to 21) of the colour the field writes its text in against its
// background as painted.
double textContrast(QLineEdit *field);
// The one top-level screen that is visible, or nullptr when there is none or more than one.
QWidget *visibleScreen();
int visibleScreenCount();

} // namespace ui
