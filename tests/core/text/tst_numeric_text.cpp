// SPDX-FileCopyrightText: 2026 The boltdesign developers
// SPDX-License-Identifier: MIT

#include "text/numeric_text.h"

#include <QTest>

#include <clocale>
#include <cmath>
#include <limits>
#include <string>

class TestNumericText : public QObject
{
    Q_OBJECT

private slots:
    void read_data();
    void read();
    void readOutOfRange_data();
    void readOutOfRange();
    void write_data();
    void write();
    void writeSingle_data();
    void writeSingle();
    void writeFormatted_data();
    void writeFormatted();
    void writeReadable_data();
    void writeReadable();
    void writeFixed_data();
    void writeFixed();
    void decimalCommaLocale();
};

// read takes the longest leading number, after skipping leading blanks and tabs, and stops at the
// first character that cannot continue it. Text with no leading digits reads as 0.
void TestNumericText::read_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("letters") << "abc" << 0.0;
    QTest::newRow("leading blanks") << " \t 12.5" << 12.5;
    QTest::newRow("trailing text") << "12.5abc" << 12.5;
    QTest::newRow("second point ends it") << "1.2.3" << 1.2;
    QTest::newRow("minus") << "-5" << -5.0;
    QTest::newRow("plus") << "+5" << 5.0;
    QTest::newRow("leading point") << ".5" << 0.5;
    QTest::newRow("trailing point") << "5." << 5.0;
    QTest::newRow("sign alone") << "-" << 0.0;
    QTest::newRow("point alone") << "." << 0.0;
    QTest::newRow("exponent") << "1e3" << 1000.0;
    QTest::newRow("signed exponent, then text") << "2.5E-2x" << 0.025;
    // An E with no exponent digits after it is left out of the number, so "1e" reads as 1 and
    // "7E+" as 7.
    QTest::newRow("E without digits") << "1e" << 1.0;
    QTest::newRow("E and sign without digits") << "7E+" << 7.0;
    // A blank between the sign and the digits ends the number before any digit, so the text reads
    // as 0.
    QTest::newRow("blank after sign is not a number") << "- 5" << 0.0;
    QTest::newRow("inner blank ends it") << "1 2" << 1.0;
    // Only ASCII digits count as digits; a full-width digit is text.
    QTest::newRow("full-width digit is text") << "５" << 0.0;
    QTest::newRow("tiny underflows to zero") << "1e-400" << 0.0;
}

void TestNumericText::read()
{
    QFETCH(QString, text);
    QFETCH(double, value);
    QCOMPARE(numeric::read(text), value);
}

void TestNumericText::readOutOfRange_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    const double inf = std::numeric_limits<double>::infinity();
    // Overflow reads as an infinity of the number's sign. Underflow reads as 0.
    QTest::newRow("huge exponent") << "1e400" << inf;
    QTest::newRow("negative huge") << "-1e400" << -inf;
    QTest::newRow("400 digits") << QString("1" + QString(400, '0')) << inf;
    // An exponent too large even for a long still gives infinity; it does not wrap around.
    QTest::newRow("exponent beyond long") << "1e99999999999999999999" << inf;
    QTest::newRow("tiny beyond long") << "1e-99999999999999999999" << 0.0;
    QTest::newRow("tiny by digits") << QString("0." + QString(400, '0') + "1") << 0.0;
}

void TestNumericText::readOutOfRange()
{
    QFETCH(QString, text);
    QFETCH(double, value);
    const double read = numeric::read(text);
    // The infinity test runs first, so a finite read against an infinite expectation fails
    // plainly.
    QCOMPARE(std::isinf(read), std::isinf(value));
    QCOMPARE(read, value);
}

// write keeps 15 significant digits and drops trailing zeros. It uses plain form from 0.0001 up to
// below 1e15, and E form otherwise, with the exponent signed and at least two digits long.
void TestNumericText::write_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << 0.0 << "0";
    // Negative zero is written without a sign.
    QTest::newRow("negative zero") << -0.0 << "0";
    QTest::newRow("leading zero") << 0.5 << "0.5";
    QTest::newRow("integer") << 160.0 << "160";
    QTest::newRow("negative") << -2.5 << "-2.5";
    QTest::newRow("15 digits") << 640.0 / 1.7 << "376.470588235294";
    QTest::newRow("third") << 1.0 / 3.0 << "0.333333333333333";
    QTest::newRow("rounded up") << 2.0 / 3.0 << "0.666666666666667";
    QTest::newRow("0.1 stays short") << 0.1 << "0.1";
    // Widening a float to a double exposes the float's error, which 15 digits then show.
    QTest::newRow("float 0.1 shows its error") << double(0.1f) << "0.100000001490116";
    QTest::newRow("largest plain") << 1e14 << "100000000000000";
    QTest::newRow("1E+15") << 1e15 << "1E+15";
    // 999999999999999.9 rounds at 15 digits to 1e15, so the E form is chosen after rounding, not
    // before.
    QTest::newRow("rounds into exponent form") << 999999999999999.9 << "1E+15";
    QTest::newRow("large with digits") << 123456789012345678.0 << "1.23456789012346E+17";
    QTest::newRow("huge") << 1.5e300 << "1.5E+300";
    QTest::newRow("smallest plain") << 0.0001 << "0.0001";
    QTest::newRow("1E-05") << 1e-5 << "1E-05";
    QTest::newRow("small with digits") << -1.23456789012345e-7 << "-1.23456789012345E-07";
    QTest::newRow("near the top of the range") << 1.79769313486231e308 << "1.79769313486231E+308";
    // Rounded to 15 digits it would read back as an overflow: there is no text for it.
    QTest::newRow("largest double") << std::numeric_limits<double>::max() << "";
    // Infinity has no text, so write returns empty.
    QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << "";
}

void TestNumericText::write()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(numeric::write(value), text);
}

// writeSingle keeps 7 significant digits, with plain form up to 1234567 and E form from 1e7.
void TestNumericText::writeSingle_data()
{
    QTest::addColumn<float>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("7 digits") << 12345.6789f << "12345.68";
    QTest::newRow("0.1") << 0.1f << "0.1";
    QTest::newRow("largest plain") << 1234567.0f << "1234567";
    QTest::newRow("1E+07") << 1e7f << "1E+07";
    QTest::newRow("large") << 12345678.0f << "1.234568E+07";
    QTest::newRow("small") << 1e-5f << "1E-05";
    QTest::newRow("zero") << 0.0f << "0";
}

void TestNumericText::writeSingle()
{
    QFETCH(float, value);
    QFETCH(QString, text);
    QCOMPARE(numeric::writeSingle(value), text);
}

// writeFormatted rounds to the given number of decimals and drops trailing zeros. It keeps the
// point even when every decimal goes: 7500 gives "7500." and 0.999 at two decimals carries to
// "1.".
void TestNumericText::writeFormatted_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("text");
    QTest::newRow("point stays") << 7500.0 << 2 << "7500.";
    QTest::newRow("four decimals") << 6.10753 << 4 << "6.1075";
    QTest::newRow("leading zero") << 0.5 << 2 << "0.5";
    QTest::newRow("three decimals") << 1280.0 / 7.0 << 3 << "182.857";
    QTest::newRow("rounds up") << 380.0 / 7.0 << 3 << "54.286";
    // The double nearest 2.675 lies just below it, yet the result is 2.68: a half is rounded as
    // the decimal text reads. -1.005 likewise gives -1.01.
    QTest::newRow("half as the text reads") << 2.675 << 2 << "2.68";
    QTest::newRow("carry into the units") << 0.999 << 2 << "1.";
    QTest::newRow("zero") << 0.0 << 2 << "0.";
    // -0.001 rounds to zero at two decimals and is written without a minus.
    QTest::newRow("tiny is zero") << -0.001 << 2 << "0.";
    QTest::newRow("negative") << -1.005 << 2 << "-1.01";
    // There is no E form here, so 1e20 is written out in full.
    QTest::newRow("large") << 1e20 << 2 << "100000000000000000000.";
    // The largest double gives empty text, as in write.
    QTest::newRow("largest double") << std::numeric_limits<double>::max() << 2 << "";
}

void TestNumericText::writeFormatted()
{
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(QString, text);
    QCOMPARE(numeric::writeFormatted(value, decimals), text);
}

// The program runs under the user's locale; a decimal comma there must change no text.
void TestNumericText::decimalCommaLocale()
{
    // The current locale name is copied, because a later setlocale call may overwrite the string
    // it returned.
    const std::string before = std::setlocale(LC_ALL, nullptr);
    // The names of a decimal-comma locale on Linux, then on Windows.
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8") && !std::setlocale(LC_ALL, "fr_FR.UTF-8")
        && !std::setlocale(LC_ALL, "German_Germany.1252"))
        QSKIP("no decimal-comma locale on this machine (scripts/test.sh generates de_DE.UTF-8)");
    // Every value is produced under the comma locale, and the locale is restored before any
    // QCOMPARE. A failing comparison returns from the test, so it cannot leave the locale changed.
    const QString write = numeric::write(640.0 / 3);
    const QString single = numeric::writeSingle(12345.6789f);
    const QString formatted = numeric::writeFormatted(1280.0 / 7.0, 3);
    const QString exponent = numeric::write(1.5e300);
    const double read = numeric::read(u"2.5E-2");
    std::setlocale(LC_ALL, before.c_str());
    QCOMPARE(write, "213.333333333333");
    QCOMPARE(single, "12345.68");
    QCOMPARE(formatted, "182.857");
    QCOMPARE(exponent, "1.5E+300");
    QCOMPARE(read, 0.025);
}

// The sheet's one rule for results: six significant digits at most, four decimals at most, the
// integer part whole.
void TestNumericText::writeReadable_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    // The decimals shrink as the integer digits grow, up to four decimals at most. 23274.5033 has
    // five integer digits, so one decimal; 14.195 gets four; 213.333 gets three.
    QTest::newRow("five integer digits") << 23274.5033139714 << "23274.5";
    QTest::newRow("two integer digits") << 14.1950940012379 << "14.1951";
    QTest::newRow("three integer digits") << 213.333333333333 << "213.333";
    QTest::newRow("below one: four decimals") << 0.567621 << "0.5676";
    // Seven integer digits already exceed six, so the value is rounded to a whole number and no
    // digit of the integer part is dropped.
    QTest::newRow("the integer part never rounded") << 2650719.4 << "2650719";
    QTest::newRow("no trailing zeros, no lone point") << 7500.0 << "7500";
    QTest::newRow("negative") << -1.34509944915771 << "-1.3451";
    // -0.00001 rounds to zero at four decimals and is written as "0", without a minus.
    QTest::newRow("rounds to zero") << -0.00001 << "0";
    // 99999.96 at one decimal rounds to 100000.0. The trailing zero and the point are then
    // dropped.
    QTest::newRow("carries into a new digit") << 99999.96 << "100000";
    QTest::newRow("beyond the range") << std::numeric_limits<double>::infinity() << "";
}

void TestNumericText::writeReadable()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(numeric::writeReadable(value), text);
}

// writeFixed keeps trailing zeros, unlike writeFormatted. 16 - 2.165064 = 13.834936 gives 13.835,
// and 36 - 4.330128 = 31.669872 gives 31.670.
void TestNumericText::writeFixed_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("text");
    QTest::newRow("a thread's d1") << 16 - 1.082532 * 2 << 3 << "13.835";
    QTest::newRow("trailing zero kept") << 36 - 1.082532 * 4 << 3 << "31.670";
    QTest::newRow("a whole factor") << 1.0 << 1 << "1.0";
    // With no decimals there is no point: 7.6 gives 8.
    QTest::newRow("no decimals") << 7.6 << 0 << "8";
    QTest::newRow("beyond the range") << std::numeric_limits<double>::infinity() << 3 << "";
}

void TestNumericText::writeFixed()
{
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(QString, text);
    QCOMPARE(numeric::writeFixed(value, decimals), text);
}

QTEST_APPLESS_MAIN(TestNumericText)
#include "tst_numeric_text.moc"
