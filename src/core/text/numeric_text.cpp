// SPDX-FileCopyrightText: 2026 The boltdesign developers
// SPDX-License-Identifier: MIT

#include "numeric_text.h"

#include <QRegularExpression>
#include <QtGlobal>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#if defined(Q_OS_WIN) && defined(Q_CC_MINGW)
// With MinGW, the regular expressions' JIT stack that a thread keeps for large matches is freed
// after the thread's own storage is gone: the class sets and the marking, which read sheets on
// a thread of their own, crashed or hung there. The interpreter needs no such stack. Set before
// main, ahead of the first expression; a value the user set stays.
static void interpretRegularExpressions()
{
    if (!qEnvironmentVariableIsSet("QT_ENABLE_REGEXP_JIT"))
        qputenv("QT_ENABLE_REGEXP_JIT", "0");
}
Q_CONSTRUCTOR_FUNCTION(interpretRegularExpressions)
#endif

namespace numeric {

namespace {

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
}

// A value whose decimal text is out of the double range: infinite if its magnitude is
// large, zero if it is tiny. The decimal exponent of the first significant digit decides.
double outOfRange(const std::string &mantissa, long exponent, bool negative)
{
    const auto point = mantissa.find('.');
    const long intDigits = long(point == std::string::npos ? mantissa.size() : point);
    const auto first = mantissa.find_first_not_of("0.");
    if (first == std::string::npos)
        return 0.0;
    const long leading
            = long(first) < intDigits ? intDigits - long(first) - 1 : intDigits - long(first);
    if (exponent + leading > 0)
        return negative ? -std::numeric_limits<double>::infinity()
                        : std::numeric_limits<double>::infinity();
    return negative ? -0.0 : 0.0;
}

// The significant digits and decimal exponent of |value|, correctly rounded to `digits`.
struct Decimal
{
    std::string digits; // no trailing zeros, at least one digit
    int exponent = 0; // of the first digit
};

// std::to_chars never consults the process locale: a decimal-comma locale changes nothing.
Decimal toDecimal(double value, int digits)
{
    char buf[64];
    const auto end = std::to_chars(buf, buf + sizeof buf, std::fabs(value),
                                   std::chars_format::scientific, digits - 1)
                             .ptr;
    const std::string text(buf, end);
    const auto e = text.find('e');
    Decimal d;
    for (std::size_t i = 0; i < e; ++i) {
        if (text[i] != '.')
            d.digits += text[i];
    }
    int exponent = 0;
    const char *expText = text.data() + e + 1;
    if (*expText == '+')
        ++expText;
    std::from_chars(expText, text.data() + text.size(), exponent);
    d.exponent = exponent;
    while (d.digits.size() > 1 && d.digits.back() == '0')
        d.digits.pop_back();
    return d;
}

QString writeWithDigits(double value, int digits, int plainExponentLimit)
{
    if (!std::isfinite(value))
        return {};
    if (value == 0.0)
        return QStringLiteral("0");
    const Decimal d = toDecimal(value, digits);
    std::string out = value < 0 ? "-" : "";
    if (d.exponent >= plainExponentLimit || d.exponent < -4) {
        out += d.digits[0];
        if (d.digits.size() > 1)
            out += '.' + d.digits.substr(1);
        const int magnitude = std::abs(d.exponent);
        out += d.exponent < 0 ? "E-" : "E+";
        if (magnitude < 10)
            out += '0';
        out += std::to_string(magnitude);
    } else if (d.exponent < 0) {
        out += "0." + std::string(std::size_t(-d.exponent - 1), '0') + d.digits;
    } else {
        const std::size_t intDigits = std::size_t(d.exponent) + 1;
        if (d.digits.size() <= intDigits) {
            out += d.digits + std::string(intDigits - d.digits.size(), '0');
        } else {
            out += d.digits.substr(0, intDigits) + '.' + d.digits.substr(intDigits);
        }
    }
    return QString::fromLatin1(out.c_str());
}

} // namespace

double read(QStringView text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && isBlank(text[i]))
        ++i;
    bool negative = false;
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    std::string mantissa;
    bool anyDigit = false;
    for (; i < n && isDigit(text[i]); ++i) {
        mantissa += char(text[i].unicode());
        anyDigit = true;
    }
    if (i < n && text[i] == u'.') {
        mantissa += '.';
        for (++i; i < n && isDigit(text[i]); ++i) {
            mantissa += char(text[i].unicode());
            anyDigit = true;
        }
    }
    if (!anyDigit)
        return 0.0;

    // An exponent counts only when at least one digit follows the "E" and its sign.
    std::string exponentText;
    if (i < n && (text[i] == u'e' || text[i] == u'E')) {
        qsizetype j = i + 1;
        std::string candidate;
        if (j < n && (text[j] == u'+' || text[j] == u'-'))
            candidate += char(text[j++].unicode());
        const qsizetype digitsStart = j;
        for (; j < n && isDigit(text[j]); ++j)
            candidate += char(text[j].unicode());
        if (j > digitsStart)
            exponentText = candidate;
    }

    std::string number = mantissa;
    if (!exponentText.empty())
        number += 'e' + exponentText;
    double value = 0.0;
    const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        // The exponent text itself may be too long for a long: clamp it, the sign is what counts.
        long exponent = 0;
        if (!exponentText.empty()) {
            const bool negExp = exponentText[0] == '-';
            const std::string digitsOnly
                    = exponentText.substr(exponentText[0] == '-' || exponentText[0] == '+' ? 1 : 0);
            exponent = digitsOnly.size() > 9 ? 999999999 : std::stol(digitsOnly);
            if (negExp)
                exponent = -exponent;
        }
        return outOfRange(mantissa, exponent, negative);
    }
    return negative ? -value : value;
}

bool isNumber(QStringView text)
{
    static const QRegularExpression number(QStringLiteral(
            "^[ \\t\\r\\n]*[-+]?(\\d+\\.?\\d*|\\.\\d+)([eE][-+]?\\d+)?[ \\t\\r\\n]*$"));
    return number.match(text).hasMatch();
}

namespace {

// A text that reads back as overflow (the largest doubles round up past the range at 15
// digits) is no value a field can hold.
QString readable(const QString &text)
{
    return std::isfinite(read(text)) ? text : QString();
}

} // namespace

QString write(double value)
{
    return readable(writeWithDigits(value, 15, 15));
}

QString writeSingle(float value)
{
    return readable(writeWithDigits(double(value), 7, 7));
}

QString writeFormatted(double value, int maxDecimals)
{
    if (!std::isfinite(value))
        return {};
    // Round the number as it reads in the default form, so that 2.675 rounds like the text
    // the user sees and not like its binary neighbour.
    const Decimal d = value == 0.0 ? Decimal {"0", 0} : toDecimal(value, 15);
    // All digits from the units' place down to the last kept decimal; positions before the
    // first significant digit are zeros.
    const int intDigits = d.exponent >= 0 ? d.exponent + 1 : 1;
    std::string digits; // intDigits + maxDecimals digits, plus the first dropped one
    const int total = intDigits + maxDecimals + 1;
    for (int k = 0; k < total; ++k) {
        const int power = intDigits - 1 - k; // decimal power of this position
        const int index = d.exponent - power;
        digits += index >= 0 && index < int(d.digits.size()) ? d.digits[std::size_t(index)] : '0';
    }
    const bool roundUp = digits.back() >= '5';
    digits.pop_back();
    if (roundUp) {
        int k = int(digits.size()) - 1;
        for (; k >= 0 && digits[std::size_t(k)] == '9'; --k)
            digits[std::size_t(k)] = '0';
        if (k >= 0)
            ++digits[std::size_t(k)];
        else
            digits.insert(digits.begin(), '1');
    }
    const std::size_t split = digits.size() - std::size_t(maxDecimals);
    std::string integer = digits.substr(0, split);
    std::string decimals = digits.substr(split);
    while (integer.size() > 1 && integer[0] == '0')
        integer.erase(0, 1);
    while (!decimals.empty() && decimals.back() == '0')
        decimals.pop_back();
    const bool zero = integer == "0" && decimals.empty();
    const std::string out = (value < 0 && !zero ? "-" : "") + integer + '.' + decimals;
    return readable(QString::fromLatin1(out.c_str()));
}

QString writeFixed(double value, int decimals)
{
    QString text = writeFormatted(value, decimals);
    const qsizetype point = text.indexOf(u'.');
    if (point < 0)
        return text;
    text += QString(decimals - (text.size() - point - 1), u'0');
    if (decimals == 0)
        text.chop(1);
    return text;
}

QString writeReadable(double value)
{
    if (!std::isfinite(value))
        return {};
    const double whole = std::fabs(std::trunc(value));
    const int intDigits = whole < 1 ? 1 : int(std::floor(std::log10(whole))) + 1;
    QString text = writeFormatted(value, std::clamp(6 - intDigits, 0, 4));
    if (text.endsWith(u'.'))
        text.chop(1);
    return text == QLatin1String("-0") ? QStringLiteral("0") : text;
}

} // namespace numeric
