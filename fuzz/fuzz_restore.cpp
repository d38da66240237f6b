// SPDX-FileCopyrightText: 2026 The boltdesign developers
// SPDX-License-Identifier: MIT

// Fuzz target for design files put on the real screens (offscreen): whatever a file that the
// reader accepts holds, restoring it neither crashes nor hangs, nor loads anything it names:
// label texts are plain text, so markup such as <img src="/dev/zero"> or deeply nested tables
// costs nothing. Each run starts from unloaded screens.
//   cmake --build build/fuzz --target fuzz_restore
//   build/fuzz/fuzz/fuzz_restore fuzz/restore-corpus -max_total_time=3600

#include "app/screens.h"
#include "commands/snapshot.h"
#include "design/design_file.h"

#include <QApplication>
#include <QWidget>

#include <cstdint>
#include <cstdlib>
#include <variant>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never destroyed: a fuzzer ends with exit(), after Qt's thread storage is gone.
    static QApplication *app = new QApplication(*argc, *argv);
    Q_UNUSED(app);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const std::variant<design::State, QString> read = design::read(bytes);
    if (const design::State *state = std::get_if<design::State>(&read)) {
        design::restore(*state, false);
        // Laid out and painted, as a screen on view is.
        for (screens::Id id : {screens::Id::Formjin1, screens::Id::Formjin2, screens::Id::Formjian,
                               screens::Id::Formsong}) {
            if (QWidget *screen = screens::loaded(id))
                screen->grab();
        }
    }
    screens::unloadAll();
    return 0;
}
