// SPDX-FileCopyrightText: 2026 The boltdesign developers
// SPDX-License-Identifier: MIT

#include "startup.h"

#include "commands/design_commands.h"
#include "group/formjin1.h"
#include "kit/dialogs.h"
#include "screens.h"
#include "single_copy.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

bool installChineseTranslations()
{
    // Parented to the application object, the translator lives as long as the application does;
    // when loading fails it is deleted at once, so nothing empty is installed.
    auto *translator = new QTranslator(QCoreApplication::instance());
    // Qt tries file names built from "qtbase", the "_" prefix and the Chinese (China) locale, such
    // as qtbase_zh_CN and then qtbase_zh, in Qt's own translations folder.
    if (!translator->load(QLocale(QLocale::Chinese, QLocale::China), QStringLiteral("qtbase"),
                          QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

bool startProgram(SingleCopyGuard &guard, const QString &design)
{
    // The path handed over is made absolute, so the running copy, whose working folder may differ,
    // reaches the same file.
    if (!guard.acquire()) {
        // A design opened from a file manager while a copy runs goes to that copy.
        if (!design.isEmpty() && guard.handOver(QFileInfo(design).absoluteFilePath()))
            return false;
        // Reached when no design was given, or when the running copy did not confirm it took the
        // design.
        dialogs().message(nullptr, "程序正在运行，不能重复加载！", "螺栓设计",
                          DialogService::Icon::Stop);
        return false;
    }
    screens::show(screens::Id::Formjin1);
    // The fresh start screen counts as saved, so opening a design right away asks nothing about
    // unsaved work.
    design::markDesignSaved();
    return true;
}

void openDesignOnStart(const QString &path)
{
    // Choosing to cancel at the question about unsaved changes drops the file without any message.
    if (!design::mayReplaceDesign(&screens::formjin1()))
        return;
    if (const std::optional<QString> failure = design::openDesignFile(path, true))
        dialogs().message(&screens::formjin1(),
                          QStringLiteral("不能打开设计文件：%1\n%2").arg(path, *failure),
                          QStringLiteral("螺栓设计"), DialogService::Icon::Stop);
}
