// SPDX-FileCopyrightText: 2026 The boltdesign developers
// SPDX-License-Identifier: MIT

#include "report/report_lines.h"
#include "support/core_support.h"

#include <QCryptographicHash>
#include <QTest>

class TestReportLines : public QObject
{
    Q_OBJECT

private slots:
    void looseExampleBytes();
    void tightLines();
    void reamedLines();
    void material_data();
    void material();
    void residualPreload_data();
    void residualPreload();
    void unencodableLineIsNamed();
    void noFieldForgesALine();
    void gbkOfEveryCharacter();
};

// The material check boxes with their captions.
static report::Material checkBoxes(bool castIron, bool steel)
{
    // Both captions are always set, so only the two flags differ between tests.
    report::Material m;
    m.castIron = castIron;
    m.castIronCaption = "铸铁";
    m.steel = steel;
    m.steelCaption = "钢";
    return m;
}

void TestReportLines::looseExampleBytes()
{
    const QStringList lines = report::lines(looseExample());
    const report::Encoded encoded = report::encodeGbk(lines);
    // A value of 0 means every line was encoded. Otherwise it is the 1-based number of the first
    // line that failed, as unencodableLine() shows.
    QCOMPARE(encoded.unencodableLine, 0);
    // GBK, no byte-order mark, CR LF after every line.
    QCOMPARE(encoded.bytes.toHex(),
             QByteArray("b9a4d7f7c0adc1a6ceaa31303030304e0d0ac2ddcba8b8f6cafdceaa340d0ac2ddcba8c0e0"
                        "d0cdceaacbc9c2ddcba80d0ac2ddcba8d0cdbac5ceaa4d360d0ab2fac6b7b5c8bcb6ceaa43"
                        "0d0ac2ddcba8d0d4c4dcb5c8bcb6ceaa342e360d0ac2ddcba8d0a1beb66431ceaa342e3931"
                        "376d6d0d0a"));
    // Empty fields leave the label and unit alone.
    QCOMPARE(report::lines(report::LooseBolt {}).first(), "工作拉力为N");
    // Index 3 is the model line, which has a label and no unit.
    QCOMPARE(report::lines(report::LooseBolt {}).at(3), "螺栓型号为");
}

void TestReportLines::tightLines()
{
    report::TightBolt bolt;
    bolt.faces = "1";
    bolt.boltCount = "4";
    bolt.boltType = "紧螺栓";
    bolt.size = "M16";
    bolt.grade = "B";
    bolt.propertyClass = "8.8";
    bolt.externalLoad = "5000";
    bolt.lateralForce = "4000";
    bolt.axialForce = "8000";
    bolt.exactResidualPreload = "14328.0547971779";
    bolt.roughResidualPreload = "5000";
    bolt.preloadTaken = "25500";
    bolt.workingLoad = "3882.35294117647";
    bolt.totalTension = "26470.5882352941";
    bolt.gasket = "选垫片材料";
    bolt.material = checkBoxes(true, true);
    // tightExampleLines takes the material text, here the one for both boxes ticked.
    QCOMPARE(report::lines(bolt), tightExampleLines("铸铁和钢"));
}

void TestReportLines::reamedLines()
{
    report::ReamedBolt bolt;
    bolt.faces = "1";
    bolt.boltCount = "4";
    bolt.boltType = "铰制孔螺栓";
    // Values go into the lines as typed: the leading blank of " M6" and the trailing point of
    // "7500." both survive into the expected text.
    bolt.size = " M6";
    bolt.grade = "A";
    bolt.propertyClass = "8.8";
    bolt.externalLoad = "10000";
    bolt.workingLoad = "7500.";
    bolt.shankDiameter = "7";
    // With neither box ticked, the material line ends right after its label.
    bolt.material = checkBoxes(false, false);
    const QStringList expected = {"结合面数m1",           "螺栓个数为4",
                                  "螺栓类型为铰制孔螺栓", "螺栓型号为 M6",
                                  "产品等级为A",          "螺栓性能等级为8.8",
                                  "外载荷为10000N",       "螺栓的工作载荷Fs为7500.N",
                                  "螺栓直径ds为7mm",      "联接件材料为"};
    QCOMPARE(report::lines(bolt), expected);
}

void TestReportLines::material_data()
{
    QTest::addColumn<bool>("castIron");
    QTest::addColumn<bool>("steel");
    QTest::addColumn<QString>("text");
    QTest::newRow("cast iron") << true << false << "铸铁";
    QTest::newRow("steel") << false << true << "钢";
    QTest::newRow("both") << true << true << "铸铁和钢";
    // With no box ticked the material text is empty, not a placeholder.
    QTest::newRow("none") << false << false << "";
}

void TestReportLines::material()
{
    QFETCH(bool, castIron);
    QFETCH(bool, steel);
    QFETCH(QString, text);
    QCOMPARE(report::materialText(checkBoxes(castIron, steel)), text);
}

void TestReportLines::residualPreload_data()
{
    QTest::addColumn<QString>("exact");
    QTest::addColumn<QString>("rough");
    QTest::addColumn<QString>("text");
    // The exact value is shown in single precision with seven significant digits: 12345.6789
    // becomes 12345.68.
    QTest::newRow("single precision") << "12345.6789"
                                      << ""
                                      << "12345.68";
    QTest::newRow("exact wins over rough") << "24000"
                                           << "5000"
                                           << "24000";
    // The rough value is used only when the exact one is empty.
    QTest::newRow("rough when no exact") << ""
                                         << "5000"
                                         << "5000";
    // When both are empty the text is "0", not empty.
    QTest::newRow("both empty") << ""
                                << ""
                                << "0";
    // An exact value too large for a float gives empty text rather than an infinity.
    QTest::newRow("beyond the single range") << "1e300"
                                             << ""
                                             << "";
}

void TestReportLines::residualPreload()
{
    QFETCH(QString, exact);
    QFETCH(QString, rough);
    QFETCH(QString, text);
    QCOMPARE(report::residualPreloadText(exact, rough), text);
}

void TestReportLines::unencodableLineIsNamed()
{
    QStringList lines = report::lines(looseExample());
    // The emoji has no GBK encoding. lines[5] is the sixth line, so the 1-based unencodableLine is
    // 6, and no bytes at all are returned, not even for the lines before it.
    lines[5] = "螺栓性能等级为8.8😀";
    const report::Encoded encoded = report::encodeGbk(lines);
    QCOMPARE(encoded.unencodableLine, 6);
    QVERIFY(encoded.bytes.isEmpty());
    // The full-width tilde and Greek letters are GBK.
    QCOMPARE(report::encodeGbk({"(1～2)σ"}).unencodableLine, 0);
}

// A pasted field with line breaks and a NUL stays on its own line of the report.
void TestReportLines::noFieldForgesALine()
{
    report::LooseBolt bolt = looseExample();
    // The field holds a CR LF, a line dressed as another report line, a second CR LF and a NUL.
    bolt.propertyClass = QString("8.8\r\n伪造的一行：螺栓个数为999\r\n") + QChar(0) + "x";
    const QByteArray bytes = report::encodeGbk(report::lines(bolt)).bytes;
    // gbkLines decodes the bytes and splits them back into lines, so any break that reached the
    // bytes would show up as an extra line.
    const QStringList lines = gbkLines(bytes);
    // The line count matches the untouched example, so none of the breaks started a new line.
    QCOMPARE(lines.size(), report::lines(looseExample()).size());
    // Each CR, LF and NUL becomes one blank: two blanks after "8.8", and three (CR, LF, NUL)
    // before "x".
    QCOMPARE(lines.at(5), "螺栓性能等级为8.8  伪造的一行：螺栓个数为999   x");
    QVERIFY(!bytes.contains('\0'));
}

// GBK is ICU's on Linux and the system's code page 936 on Windows: both give the same bytes for
// every character of the basic plane, and refuse the same 39 384 (the digest is ICU's).
void TestReportLines::gbkOfEveryCharacter()
{
    // Each character is hashed as "code:bytes" in hex, so any change to a single character's
    // bytes, or to whether it is refused, changes the digest.
    QCryptographicHash digest(QCryptographicHash::Sha1);
    int refused = 0;
    for (char32_t c = 0x20; c <= 0xFFFF; ++c) {
        // Surrogate halves are not characters on their own and cannot form a one-character string.
        if (QChar::isSurrogate(c))
            continue;
        // Each character is encoded alone as a one-line report, so a refusal shows as
        // unencodableLine 1 and empty bytes.
        const report::Encoded encoded = report::encodeGbk({QString(QChar(c))});
        refused += encoded.unencodableLine != 0;
        digest.addData(QByteArray::number(uint(c), 16) + ':' + encoded.bytes.toHex() + '\n');
    }
    QCOMPARE(refused, 39384);
    QCOMPARE(digest.result().toHex(), "3c07644d489873bb5550356eb6467f7cef9e354b");
}

QTEST_APPLESS_MAIN(TestReportLines)
#include "tst_report_lines.moc"
