// SPDX-FileCopyrightText: 2026 The boltdesign developers
// SPDX-License-Identifier: MIT

#pragma once

#include "kit/dialogs.h"

#include <QList>
#include <QQueue>

// Answers the program's dialogs from a script and records what was asked, so a test can
// check every message, prompt and file dialog without a modal window.
class ScriptedDialogs : public DialogService
{
public:
    struct Asked
    {
        enum Kind { Message, Input, SaveFile, OpenFile, Folder, Form, Progress, Choice, Show } kind;
        QString text; // message or prompt; the proposed file name
        QString title;
        Icon icon = Icon::Information;
        QPoint positionTwips;
        QList<FileType> types;
        QString defaultSuffix;
    };

    QList<Asked> asked;
    // Answers of the input boxes and file dialogs (Open and Save As alike), in order; an empty
    // answer is Cancel.
    QQueue<std::optional<QString>> inputAnswers;
    QQueue<std::optional<QString>> fileAnswers;
    // Answers of the forms, in order: the texts, or empty for Cancel (also when none is left).
    QQueue<std::optional<QStringList>> formAnswers;

    void message(QWidget *parent, const QString &text, const QString &title, Icon icon) override;
    std::optional<QString> input(QWidget *parent, const QString &prompt, const QString &title,
                                 QPoint screenPosTwips) override;
    std::optional<QString> openFileName(QWidget *parent, const QList<FileType> &types) override;
    std::optional<QString> folder(QWidget *parent, const QString &title) override;
    std::optional<int> choose(QWidget *parent, const QString &text, const QString &title,
                              const QStringList &buttons) override;
    std::optional<QString> saveFileName(QWidget *parent, const QString &fileName,
                                        const QList<FileType> &types, const QString &defaultSuffix,
                                        int *chosenType = nullptr) override;
    std::optional<QStringList> form(QWidget *parent, const QString &title,
                                    const QStringList &labels, const QStringList &values) override;
    void showFile(const QString &path) override;
    void progress(QWidget *parent, const QString &title, const QString &text, int steps,
                  const std::function<void(const std::function<bool(int done)> &)> &work) override;
    // The buttons the scripted user presses in questions, in order; when none is left, the one
    // at `defaultChoice` (the second: "不保存" of the question before a design is replaced).
    QQueue<std::optional<int>> choiceAnswers;
    int defaultChoice = 1;
    // The step after which the scripted user stops a progress dialog; none unless told.
    int stopAfter = -1;
    // The type the scripted user chooses in Save As (the first one unless told).
    int typeChosen = 0;
};
