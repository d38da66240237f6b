// SPDX-FileCopyrightText: 2026 The boltdesign developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>
#include <QString>

class QLabel;
class QLineEdit;
class QWidget;

// What the program tells a screen reader by itself, beyond the focus a reader follows: a
// verdict or a range it writes, a result it calculates, a field it empties. All that happens
// in one turn (a button pressed, a key typed) is said once, together, through the window's
// notice: a label with the notification role that appears with the text (and, under Windows,
// a notification event of UI Automation). A result that typing changes is said when typing
// pauses. F6 says the window's last announcement again; Shift+F6 says every result it shows.
namespace kit {

// Says this in the window of `where` (a label's text, or another text of the program's).
void say(QWidget *where, const QString &text);

// Watches a field the kit made: a value the program writes is said with the field's name and
// unit ("预紧力 F′ 24962 N"), an input it empties as cleared ("… 已清空，请重新输入"). What the
// user types into the field itself is not repeated.
void watch(QLineEdit *field);

// What a field says when the program writes this text into it.
QString spokenChange(const QLineEdit *field, const QString &text);

// F6 and Shift+F6 of a window.
void sayAgain(QWidget *window);
void sayResults(QWidget *window);
// The texts of the last announcement and of Shift+F6 in this window.
QString lastSaid(const QWidget *window);
QString results(const QWidget *window);

// While one lives, what the program writes is not said: a design opened, the screens reset.
class Quiet
{
public:
    Quiet();
    ~Quiet();
    Quiet(const Quiet &) = delete;
    Quiet &operator=(const Quiet &) = delete;
};

// Whoever listens in the program hears each announcement as it is made, with its window.
class Announcer : public QObject
{
    Q_OBJECT

signals:
    void announced(QWidget *window, const QString &text);
};
Announcer &announcer();

} // namespace kit
