// SPDX-FileCopyrightText: 2026 The boltdesign developers
// SPDX-License-Identifier: MIT

// Fuzz target for the design-file reader: any bytes are read without a crash, either refused
// with a reason or accepted as a state that writes and reads back the same, and whose
// calculation sheet is computed without a crash.
//   cmake --build build/fuzz --target fuzz_design
//   build/fuzz/fuzz/fuzz_design fuzz/design-corpus -max_total_time=3600

#include "design/design_file.h"
#include "design/design_record.h"
#include "sheet/sheet_builder.h"

#include <cstdint>
#include <cstdlib>
#include <variant>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const std::variant<design::State, QString> read = design::read(bytes);
    if (const QString *why = std::get_if<QString>(&read)) {
        if (why->isEmpty())
            std::abort();
        return 0;
    }
    const QByteArray written = design::write(std::get<design::State>(read));
    const std::variant<design::State, QString> again = design::read(written);
    if (!std::holds_alternative<design::State>(again)
        || design::write(std::get<design::State>(again)) != written)
        std::abort();
    const sheet::Sheet sheet = sheet::build(design::record(std::get<design::State>(read)));
    if (sheet::toHtml(sheet.document, {}).isEmpty())
        std::abort();
    return 0;
}
