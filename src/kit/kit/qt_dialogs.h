// SPDX-FileCopyrightText: 2026 The boltdesign developers
// SPDX-License-Identifier: MIT

#pragma once

#include "dialogs.h"

// The dialogs as Qt shows them.
class QtDialogs : public DialogService
{
public:
    // Every dialog here except progress and showFile runs a local event loop through exec and
    // returns only once the user has closed it.
    void message(QWidget *parent, const QString &text, const QString &title, Icon icon) override;
    std::optional<QString> input(QWidget *parent, const QString &prompt, const QString &title,
                                 QPoint screenPosTwips) override;
    std::optional<QString> openFileName(QWidget *parent, const QList<FileType> &types) override;
    std::optional<QString> folder(QWidget *parent, const QString &title) override;
    std::optional<int> choose(QWidget *parent, const QString &text, const QString &title,
                              const QStringList &buttons) override;
    // The default argument is repeated because defaults follow the static type: a call through
    // QtDialogs uses this one, a call through DialogService the base one, both null.
    std::optional<QString> saveFileName(QWidget *parent, const QString &fileName,
                                        const QList<FileType> &types, const QString &defaultSuffix,
                                        int *chosenType = nullptr) override;
    std::optional<QStringList> form(QWidget *parent, const QString &title,
                                    const QStringList &labels, const QStringList &values) override;
    void showFile(const QString &path) override;
    // Returns once work returns, whether it ran every step or stopped early.
    void progress(QWidget *parent, const QString &title, const QString &text, int steps,
                  const std::function<void(const std::function<bool(int done)> &)> &work) override;
};
