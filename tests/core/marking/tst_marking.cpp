// SPDX-FileCopyrightText: 2026 The boltdesign developers
// SPDX-License-Identifier: MIT

#include "marking/marking.h"
#include "report/report_lines.h"

#include <QTest>

// The marking's own inputs: a roster as spreadsheets save it, a rubric file and its refusals.
// A whole class is marked through the command line (tst_command_line::gradeAClass).
class TestMarking : public QObject
{
    Q_OBJECT

private slots:
    void rosters_data();
    void rosters();
    void rubrics_data();
    void rubrics();
};

// Each row gives the roster bytes and either the second student, as "number name task", or the
// exact refusal text. rosters() tells the two apart by which alternative readRoster returns.
void TestMarking::rosters_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("second"); // the second student, or the refusal
    // The same CR LF text is fed as plain UTF-8, as UTF-8 behind a byte order mark, and as GBK.
    // Every encoding must yield the same second student, and the header row is never counted as a
    // student.
    const QString text = QStringLiteral("学号,姓名,题号\r\n2026001,张三,01\r\n2026002,李四,02\r\n");
    QTest::newRow("UTF-8") << text.toUtf8() << "2026002 李四 02";
    QTest::newRow("UTF-8 with a byte order mark")
            << QByteArray("\xEF\xBB\xBF") + text.toUtf8() << "2026002 李四 02";
    // encodeGbk takes lines, so the text is split on CR LF with empty parts dropped before it is
    // turned back into GBK bytes.
    QTest::newRow("GBK") << report::encodeGbk(text.split("\r\n", Qt::SkipEmptyParts)).bytes
                         << "2026002 李四 02";
    // Quoted cells lose their quotes. A first row that is already data is kept, so both rows count
    // as students.
    QTest::newRow("quoted cells, no header")
            << QByteArray("\"2026001\",\"A\",\"1\"\n2026002,B,2\n") << "2026002 B 2";
    // A row with a single column is refused, naming row 1 and the header it should have had.
    QTest::newRow("one column") << QByteArray("2026001\n") << "名单第 1 行应为“学号,姓名,题号”";
    QTest::newRow("neither UTF-8 nor GBK")
            << QByteArray("\x81\x7F,\x81\n") << "名单既不是 UTF-8 也不是 GBK 文本";
}

void TestMarking::rosters()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, second);
    // readRoster returns either the refusal text or the list of students, never both.
    const auto read = marking::readRoster(bytes);
    // A refusal ends the row here, so a row that expected a student fails when its text is
    // compared with the refusal.
    if (const QString *why = std::get_if<QString>(&read)) {
        QCOMPARE(*why, second);
        return;
    }
    const QList<marking::Student> roster = std::get<QList<marking::Student>>(read);
    // Every accepted roster holds exactly two students, so a header row, where there is one, has
    // been skipped.
    QCOMPARE(roster.size(), 2);
    QCOMPARE(roster[1].number + " " + roster[1].name + " " + roster[1].task, second);
}

void TestMarking::rubrics_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("result"); // full and the cost of a stale result, or the refusal
    // An empty object keeps every default: 100 for full marks and 3 for a stale result.
    QTest::newRow("the standard one") << QByteArray("{}") << "100 3";
    QTest::newRow("a teacher's") << QByteArray("{\"满分\": 50, \"未重算\": 10}") << "50 10";
    QTest::newRow("not JSON") << QByteArray("满分=50")
                              << "评分标准不是 JSON 对象（如 {\"满分\": 100, \"校核不满足\": 10}）";
    // The refusal for an unknown key lists every key the rubric accepts, in this order.
    QTest::newRow("an unknown key")
            << QByteArray("{\"迟交\": 5}")
            << "评分标准中没有“迟交”这一项；可用的项：满分、校核不满足、校核未完成、与表不符、未重"
               "算、"
               "超出范围、取用值偏小、螺栓小于答案、题目不符、不是名单上的题目";
    // A cost must be a whole number from 0 to 1000, so 2.5 is refused rather than rounded.
    QTest::newRow("a fraction") << QByteArray("{\"未重算\": 2.5}")
                                << "评分标准中“未重算”应为 0～1000 的整数";
}

void TestMarking::rubrics()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, result);
    const auto read = marking::Rubric::fromJson(json);
    if (const QString *why = std::get_if<QString>(&read)) {
        QCOMPARE(*why, result);
        return;
    }
    const marking::Rubric r = std::get<marking::Rubric>(read);
    // Only the full mark and the Stale cost are compared; the other costs are not checked here.
    QCOMPARE(QString("%1 %2").arg(r.full).arg(r.costs.value(marking::Kind::Stale)), result);
}

QTEST_APPLESS_MAIN(TestMarking)
#include "tst_marking.moc"
