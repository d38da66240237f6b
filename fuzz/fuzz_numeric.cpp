// Fuzz target for the two parsers of user text: the numeric text of a field and the entry
// filter's decision on a key. The input's first two bytes are a key code, the rest a field's
// text in UTF-8.
//   cmake -S . -B build/fuzz -DCMAKE_CXX_COMPILER=clang++ -DBOLTDESIGN_FUZZ=ON
//   cmake --build build/fuzz --target fuzz_numeric
//   build/fuzz/fuzz/fuzz_numeric fuzz/corpus -max_total_time=3600

#include "input/num_filter_rule.h"
#include "input/numeric_text.h"

#include <QString>

#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 2)
        return 0;
    const auto code = qint16(uint16_t(data[0]) | uint16_t(data[1]) << 8);
    const QString text
            = QString::fromUtf8(reinterpret_cast<const char *>(data + 2), qsizetype(size - 2));

    // Reading never fails; what the program writes reads back as the same number.
    const double value = numeric::read(text);
    check(!std::isnan(value));
    if (std::isfinite(value)) {
        const QString written = numeric::write(value);
        check(!written.isEmpty());
        const double again = numeric::read(written);
        check(again == value || std::fabs(again - value) <= 1e-14 * std::fabs(value));
        check(numeric::write(again) == written);
        check(!numeric::writeFormatted(value, 4).isEmpty());
        check(!numeric::writeSingle(float(value)).isEmpty() || std::isinf(float(value)));
    }

    // The filter lets through digits, Backspace, DEL and one point after some text, no more.
    const bool point = code == '.';
    const bool accepted = (code >= '0' && code <= '9') || code == 8 || code == 127
            || (point && !text.isEmpty() && !text.contains(u'.'));
    check((numFilter(text, code) == FieldState::Editable) == accepted);
    return 0;
}
