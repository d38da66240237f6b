// SPDX-FileCopyrightText: 2026 The boltdesign developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QPoint>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QWidget;

// The modal dialogs of the program. Screens ask this service and never open a dialog
// themselves, so that the program shows Qt's dialogs and the tests answer them by script.
class DialogService
{
public:
    enum class Icon { Stop, Exclamation, Information };

    // One file type of a Save As dialog: "text(*.txt)" with the pattern "*.txt".
    struct FileType
    {
        QString description;
        QString pattern;
    };

    virtual ~DialogService() = default;

    // A message box with a single OK button.
    virtual void message(QWidget *parent, const QString &text, const QString &title, Icon icon) = 0;
    // An input box for a number, whose line filters its keys as a numeric field does, with its
    // top-left corner at `screenPosTwips` on the screen; empty on Cancel.
    virtual std::optional<QString> input(QWidget *parent, const QString &prompt,
                                         const QString &title, QPoint screenPosTwips)
            = 0;
    // An Open dialog showing files of these types; the chosen path, empty on Cancel.
    virtual std::optional<QString> openFileName(QWidget *parent, const QList<FileType> &types) = 0;
    // A question with buttons of the given captions; the index of the one chosen, empty when
    // the box is closed. The last button is the one Escape presses.
    virtual std::optional<int> choose(QWidget *parent, const QString &text, const QString &title,
                                      const QStringList &buttons)
            = 0;
    // A dialog choosing a folder, titled `title`; the chosen path, empty on Cancel.
    virtual std::optional<QString> folder(QWidget *parent, const QString &title) = 0;
    // A Save As dialog proposing `fileName`; the chosen path, empty on Cancel. A name typed
    // without an extension gets that of the type chosen, `defaultSuffix` at first. The index
    // of the type chosen goes to `chosenType` when it is given.
    virtual std::optional<QString>
    saveFileName(QWidget *parent, const QString &fileName, const QList<FileType> &types,
                 const QString &defaultSuffix, int *chosenType = nullptr)
            = 0;
    // Runs `work` under a progress dialog of `steps` steps titled `title`: `work` reports each
    // step done to the function it is given, which says whether to go on (false once the user
    // stopped it).
    virtual void progress(QWidget *parent, const QString &title, const QString &text, int steps,
                          const std::function<void(const std::function<bool(int done)> &)> &work)
            = 0;
    // A form of text lines, one for each label, filled with `values`; the texts as the user
    // left them, empty on Cancel.
    virtual std::optional<QStringList> form(QWidget *parent, const QString &title,
                                            const QStringList &labels, const QStringList &values)
            = 0;
    // Opens a file the program wrote with the desktop's program for it (a browser for a page).
    virtual void showFile(const QString &path) = 0;
};

// The service in use; the program installs the Qt one at start, the tests a scripted one.
DialogService &dialogs();
void setDialogs(DialogService *service);
