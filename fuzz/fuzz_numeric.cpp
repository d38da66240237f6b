// SPDX-FileCopyrightText: 2026 The boltdesign developers
// SPDX-License-Identifier: MIT

// Fuzz target for what the program makes of user text: the numeric text of a field, the entry
// filter's decision on a key, the range hints and the distance series built from the number,
// and the GBK encoding of a report line holding the text. The input's first two bytes are a
// key code, the rest a field's text in UTF-8.
//   cmake -S . -B build/fuzz -DCMAKE_CXX_COMPILER=clang++ -DBOLTDESIGN_FUZZ=ON
//   cmake --build build/fuzz --target fuzz_numeric
//   build/fuzz/fuzz/fuzz_numeric fuzz/corpus -max_total_time=3600

#include "report/report_lines.h"
#include "text/distance_series.h"
#include "text/num_filter_rule.h"
#include "text/numeric_text.h"
#include "text/range_hint.h"

#include <QString>
#include <QStringDecoder>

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

    // Reading never fails; what the program writes reads back as the same number. Only the
    // few doubles whose 15-digit text rounds past the range have no text at all.
    const double value = numeric::read(text);
    check(!std::isnan(value));
    const bool atTheTop = std::fabs(value) > 1.79769313486231e308;
    if (std::isfinite(value)) {
        const QString written = numeric::write(value);
        check(!written.isEmpty() || atTheTop);
        if (!written.isEmpty()) {
            const double again = numeric::read(written);
            check(again == value || std::fabs(again - value) <= 1e-14 * std::fabs(value));
            check(numeric::write(again) == written);
        }
        check(!numeric::writeFormatted(value, 4).isEmpty() || atTheTop);
        check(!numeric::writeSingle(float(value)).isEmpty() || std::isinf(float(value)));
    }

    // A hint either shows both ends, each a number that reads back, or nothing at all.
    const QString hint = rangeHint(calc::Range {value * 0.7 / 1.25, value / 2});
    if (!hint.isEmpty()) {
        check(hint.startsWith(u'(') && hint.endsWith(u')') && hint.count(u'～') == 1);
        const qsizetype tilde = hint.indexOf(u'～');
        check(tilde > 1 && tilde < hint.size() - 2);
        check(std::isfinite(numeric::read(hint.mid(1, tilde - 1))));
    }
    check(!hint.contains(u"inf", Qt::CaseInsensitive)
          && !hint.contains(u"nan", Qt::CaseInsensitive));

    // A series fed this number as its distances, for a group of as many bolts as the key code
    // says, keeps a count within the group and a finite sum.
    DistanceSeries series;
    for (int bolt = 0; bolt < 3; ++bolt) {
        const Confirmation result = confirmDistance(series, code, value, SeriesSum::Squares);
        check(std::isfinite(series.sum) && series.count >= 0);
        check(result == Confirmation::Ignored || series.count <= code);
    }

    // A report line with this text is either written in GBK as one line, reading back the same
    // with its control characters as spaces, or refused as a whole.
    const report::Encoded encoded = report::encodeGbk({text});
    if (encoded.unencodableLine == 0) {
        QStringDecoder gbk("GBK");
        check(QString(gbk.decode(encoded.bytes)) == report::oneLine(text) + "\r\n");
        check(encoded.bytes.count('\n') == 1 && encoded.bytes.count('\r') == 1
              && !encoded.bytes.contains('\0'));
    } else {
        check(encoded.unencodableLine == 1 && encoded.bytes.isEmpty());
    }

    // The filter lets through digits, Backspace, DEL and one point after some text, no more.
    const bool point = code == '.';
    const bool accepted = (code >= '0' && code <= '9') || code == 8 || code == 127
            || (point && !text.isEmpty() && !text.contains(u'.'));
    check((numFilter(text, code) == FieldState::Editable) == accepted);
    return 0;
}
