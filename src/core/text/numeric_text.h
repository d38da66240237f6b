// SPDX-FileCopyrightText: 2026 The boltdesign developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <QStringView>

// Every conversion between the text of a field and a number goes through here, so that all
// screens read and show numbers alike.
namespace numeric {

// The longest leading decimal number of the text: leading blanks skipped, "." as the point,
// optional sign and exponent. Empty or non-numeric text reads as 0; a magnitude beyond the
// double range reads as infinite. Never fails.
double read(QStringView text);

// Whether the whole text is one decimal number, as read() takes it (blanks around it allowed):
// "7500.", "1E+15", " 0.5"; not "12abc", "" or ".".
bool isNumber(QStringView text);

// The default form of a double: up to 15 significant digits, no trailing zeros, "0.5",
// exponent form ("1E+15", "1E-05") outside 1E-04 <= |x| < 1E+15, "0" for negative zero.
// Every writer returns an empty string for a value that is not finite, or whose text would
// read back as an overflow (1.7976931348623157E+308 rounds up past the range): such a value
// never reaches a field. None depends on the process locale.
QString write(double value);

// The default form of a single-precision value: up to 7 significant digits, exponent form
// from 1E+07 up.
QString writeSingle(float value);

// The formats "0.##", "0.###" and "0.####": at most that many decimals, rounded half away
// from zero, no trailing zeros, and the point kept when no decimals remain ("7500.").
QString writeFormatted(double value, int maxDecimals);

// Exactly that many decimals, rounded as writeFormatted rounds: a reference table's form
// ("13.835", "1.0", "31.670").
QString writeFixed(double value, int decimals);

// A result as the calculation sheet prints it, one rule for all: at most six significant
// digits and four decimals, the integer part never rounded, no trailing zeros and no lone
// point (23274.5, 14.1951, 213.333, 0.5676, 2650719). Empty for a value beyond the range.
QString writeReadable(double value);

} // namespace numeric
