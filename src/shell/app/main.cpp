// SPDX-FileCopyrightText: 2026 The boltdesign developers
// SPDX-License-Identifier: MIT

#include "app/command_line.h"
#include "app/screens.h"
#include "app/single_copy.h"
#include "app/startup.h"
#include "kit/qt_dialogs.h"

#include <QApplication>
#include <QGuiApplication>
#include <QHashSeed>
#include <QList>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#ifdef Q_OS_WIN
#    include <windows.h>
#endif

namespace {

// Whether an argument asks for a sheet, a key or class variants.
bool writesSheets(const char *argument)
{
    for (const char *option : {"--sheet", "--answer", "--variants", "--grade"}) {
        const std::size_t length = std::strlen(option);
        if (std::strncmp(argument, option, length) == 0
            && (argument[length] == '\0' || argument[length] == '='))
            return true;
    }
    return false;
}

#ifdef Q_OS_WIN
// The program is a window program, so a double click opens no console; started from a console,
// its messages and --help go to that console.
void useStartingConsole()
{
    if (GetStdHandle(STD_ERROR_HANDLE) || !AttachConsole(ATTACH_PARENT_PROCESS))
        return;
    std::freopen("CONOUT$", "w", stdout);
    std::freopen("CONOUT$", "w", stderr);
}
#endif

const char *const kNoDisplay
        = "boltdesign: 没有可用的图形显示，不能打开窗口（DISPLAY 或 WAYLAND_DISPLAY 没有设置，"
          "或连接不上）；--report、--sheet、--answer、--variants 和 --grade 不需要显示。\n";

// What Qt says while the window's platform starts: kept back, and said only if the start goes on.
struct Held
{
    QtMsgType type;
    QString message;
};
QList<Held> &held()
{
    static QList<Held> messages;
    return messages;
}

void noWindow(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtFatalMsg) {
        std::fputs(kNoDisplay, stderr);
        std::_Exit(1);
    }
    held().append({type, message});
}

} // namespace

int main(int argc, char *argv[])
{
#ifdef Q_OS_UNIX
    // A file-size limit or a reader gone from a pipe is an error of the write that meets it,
    // said with its reason; by default either signal would end the program and its unsaved work.
    std::signal(SIGXFSZ, SIG_IGN);
    std::signal(SIGPIPE, SIG_IGN);
#endif
    // The same input gives the same sheet, byte for byte: Qt's PDF writer orders the fonts it
    // embeds by their hashes, so the modes that write sheets fix the hash seed before any hash
    // exists.
    for (int i = 1; i < argc; ++i) {
        if (writesSheets(argv[i])) {
            QHashSeed::setDeterministicGlobalSeed();
            break;
        }
    }
#ifdef Q_OS_WIN
    useStartingConsole();
#endif
    QCoreApplication::setOrganizationName(QStringLiteral("boltdesign"));
    QCoreApplication::setApplicationName(QStringLiteral("boltdesign"));
    QCoreApplication::setApplicationVersion(QStringLiteral(BOLTDESIGN_VERSION));
    commandline::Request request;
    {
        // Qt's own texts of the command line (its errors) read in Chinese: the translator
        // needs an application, which lives while the arguments are read. Its arguments are
        // the whole command line in Unicode (on Windows argv holds only the system code page's
        // characters, and a path with Chinese in it could be lost).
        QCoreApplication reading(argc, argv);
        installChineseTranslations();
        request = commandline::parse(QCoreApplication::arguments());
    }
    if (request.mode == commandline::Mode::Done)
        return request.exitCode;
#ifdef Q_OS_LINUX
    // Without a display the windows cannot open: say so in one line, rather than Qt's abort.
    if (request.mode == commandline::Mode::Program && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")
        && qEnvironmentVariableIsEmpty("DISPLAY")
        && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        std::fputs(kNoDisplay, stderr);
        return 1;
    }
#endif

    // The modes without a window need no display, whatever platform the environment names,
    // and no widget: the sheet is painted and its fonts found by a GUI application alone.
    SingleCopyGuard::ensureRuntimeFolder();
    if (request.mode != commandline::Mode::Program) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QGuiApplication app(argc, argv);
        installChineseTranslations();
        return commandline::write(request);
    }
    // Whatever platform is named, a window that cannot open ends in the same one line: Qt's own
    // fatal message of a platform it cannot load or a display it cannot reach is replaced.
    const QtMessageHandler qtHandler = qInstallMessageHandler(noWindow);
    QApplication app(argc, argv);
    qInstallMessageHandler(qtHandler);
    for (const Held &h : held())
        qt_message_output(h.type, QMessageLogContext(), h.message);
    held().clear();
    installChineseTranslations();
    QtDialogs qtDialogs;
    setDialogs(&qtDialogs);

    SingleCopyGuard guard;
    if (!startProgram(guard, request.design))
        return 0;
    QObject::connect(&guard, &SingleCopyGuard::designRequested, &guard, &openDesignOnStart);
    if (!request.design.isEmpty())
        openDesignOnStart(request.design);
    const int result = QApplication::exec();
    screens::unloadAll();
    return result;
}
