/*
 * Prepares the start: Qt's Simplified Chinese translations are loaded and installed on the
 * application, then the single-copy guard decides between the start screen and a refusal message.
 */
#include "startup.h"

#include "dialogs.h"
#include "screens.h"
#include "single_copy.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

bool installChineseTranslations()
{
    // Parenting to the application keeps the translator alive as long as the application is; a
    // failed load deletes it at once.
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(QLocale(QLocale::Chinese, QLocale::China), QStringLiteral("qtbase"),
                          QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

bool startProgram(SingleCopyGuard &guard)
{
    if (!guard.acquire()) {
        dialogs().message(nullptr, "程序正在运行，不能重复加载！", "螺栓设计",
                          DialogService::Icon::Stop);
        return false;
    }
    screens::show(screens::Id::Formjin1);
    return true;
}
