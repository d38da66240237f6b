// SPDX-FileCopyrightText: 2026 The boltdesign developers
// SPDX-License-Identifier: MIT

#include "app/command_line.h"
#include "app/screens.h"
#include "app/single_copy.h"
#include "app/startup.h"
#include "kit/qt_dialogs.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // The names and version are set before anything else, so every later part of the start, the
    // command-line parsing included, sees them.
    QCoreApplication::setOrganizationName(QStringLiteral("boltdesign"));
    QCoreApplication::setApplicationName(QStringLiteral("boltdesign"));
    QCoreApplication::setApplicationVersion(QStringLiteral(BOLTDESIGN_VERSION));
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const commandline::Request request = commandline::parse(arguments);
    // A request the parser has already finished ends here with its exit code, before any Qt
    // application exists or the environment is changed.
    if (request.mode == commandline::Mode::Done)
        return request.exitCode;

    // The modes without a window need no display, whatever platform the environment names.
    const bool headless = request.mode != commandline::Mode::Program;
    if (headless)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // This must run before the QApplication is built, so that the runtime folder is in the
    // environment when Qt reads it.
    SingleCopyGuard::ensureRuntimeFolder();
    QApplication app(argc, argv);
    installChineseTranslations();
    QtDialogs qtDialogs;
    setDialogs(&qtDialogs);

    // The headless modes write their output and end without ever taking the single-copy guard, so
    // they can run beside a live copy.
    if (headless) {
        const int result = commandline::write(request);
        screens::unloadAll();
        return result;
    }

    SingleCopyGuard guard;
    // A refused second copy ends with exit code 0.
    if (!startProgram(guard, request.design))
        return 0;
    // Designs asked for by later starts reach this copy through designRequested. The design named
    // on this copy's own command line is opened directly.
    QObject::connect(&guard, &SingleCopyGuard::designRequested, &guard, &openDesignOnStart);
    if (!request.design.isEmpty())
        openDesignOnStart(request.design);
    const int result = QApplication::exec();
    screens::unloadAll();
    return result;
}
