// SPDX-FileCopyrightText: 2026 The boltdesign developers
// SPDX-License-Identifier: MIT

#include "scripted_dialogs.h"

// A message only adds to the record; nothing is answered.
void ScriptedDialogs::message(QWidget *, const QString &text, const QString &title, Icon icon)
{
    asked.append({Asked::Message, text, title, icon, {}, {}, {}});
}

std::optional<QString> ScriptedDialogs::input(QWidget *, const QString &prompt,
                                              const QString &title, QPoint screenPosTwips)
{
    asked.append({Asked::Input, prompt, title, Icon::Information, screenPosTwips, {}, {}});
    // The answers are taken in the order they were queued; an empty queue gives nullopt, which the
    // program treats as Cancel.
    return inputAnswers.isEmpty() ? std::nullopt : inputAnswers.dequeue();
}

std::optional<QString> ScriptedDialogs::saveFileName(QWidget *, const QString &fileName,
                                                     const QList<FileType> &types,
                                                     const QString &defaultSuffix, int *chosenType)
{
    // The chosen type is written before anything is recorded, and only when the caller asks for
    // it.
    if (chosenType)
        *chosenType = typeChosen;
    asked.append({Asked::SaveFile, fileName, {}, Icon::Information, {}, types, defaultSuffix});
    return fileAnswers.isEmpty() ? std::nullopt : fileAnswers.dequeue();
}

std::optional<QString> ScriptedDialogs::openFileName(QWidget *, const QList<FileType> &types)
{
    asked.append({Asked::OpenFile, {}, {}, Icon::Information, {}, types, {}});
    // Open, Save As and folder dialogs all draw from the one fileAnswers queue, so a test must
    // queue their answers in the order the program asks.
    return fileAnswers.isEmpty() ? std::nullopt : fileAnswers.dequeue();
}

std::optional<QString> ScriptedDialogs::folder(QWidget *, const QString &title)
{
    asked.append({Asked::Folder, title, {}, Icon::Information, {}, {}, {}});
    return fileAnswers.isEmpty() ? std::nullopt : fileAnswers.dequeue();
}

std::optional<QStringList> ScriptedDialogs::form(QWidget *, const QString &title,
                                                 const QStringList &labels, const QStringList &)
{
    asked.append({Asked::Form, title, {}, Icon::Information, {}, {}, {}});
    Q_UNUSED(labels);
    // The labels and default values are not used; only the title is recorded.
    return formAnswers.isEmpty() ? std::nullopt : formAnswers.dequeue();
}

void ScriptedDialogs::progress(QWidget *, const QString &title, const QString &text, int,
                               const std::function<void(const std::function<bool(int)> &)> &work)
{
    asked.append({Asked::Progress, text, title, Icon::Information, {}, {}, {}});
    // The work runs at once, on this thread. Its callback returns whether to go on: with stopAfter
    // at −1 it always returns true; with stopAfter at 3 it returns true for done 0, 1 and 2, and
    // false from 3 on.
    work([this](int done) { return stopAfter < 0 || done < stopAfter; });
}

std::optional<int> ScriptedDialogs::choose(QWidget *, const QString &text, const QString &title,
                                           const QStringList &)
{
    asked.append({Asked::Choice, text, title, Icon::Information, {}, {}, {}});
    // When no answer is queued, defaultChoice is returned; a queued nullopt is passed on as
    // nullopt.
    return choiceAnswers.isEmpty() ? std::optional<int>(defaultChoice) : choiceAnswers.dequeue();
}

void ScriptedDialogs::showFile(const QString &path)
{
    // Showing a file only records its path; nothing is opened.
    asked.append({Asked::Show, path, {}, Icon::Information, {}, {}, {}});
}
