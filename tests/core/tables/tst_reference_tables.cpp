// SPDX-FileCopyrightText: 2026 The boltdesign developers
// SPDX-License-Identifier: MIT

#include "design/table_readings.h"
#include "sheet/sheet_builder.h"
#include "tables/reference_tables.h"

#include <QTest>

#include <functional>

// The reference tables as data, against the values the course's worked roads read off them;
// and every value a design read off a table, checked against it on the sheet.
class TestReferenceTables : public QObject
{
    Q_OBJECT

private slots:
    void courseValues();
    void readings_data();
    void readings();
};

void TestReferenceTables::courseValues()
{
    const tables::PropertyClass *c88 = tables::propertyClass("8.8");
    QVERIFY(c88);
    QCOMPARE(c88->yield, 640);
    QCOMPARE(c88->tensile, 800);
    QCOMPARE(tables::propertyClass("4.6")->yield, 240);
    QCOMPARE(tables::propertyClass("4.6")->tensile, 400);
    QCOMPARE(tables::propertyClass("10.9")->yield, 940);
    QVERIFY(!tables::propertyClass("7.7"));
    QCOMPARE(tables::propertyClasses().size(), std::size_t(10));

    const std::pair<double, const char *> minors[]
            = {{6, "4.917"},   {16, "13.835"}, {20, "17.294"},
               {24, "20.752"}, {27, "23.752"}, {30, "26.211"}};
    for (const auto &[d, minor] : minors)
        QCOMPARE(tables::thread(d)->minorDiameter(), QString::fromLatin1(minor));
    QCOMPARE(tables::thread(16)->pitchDiameter(), "14.701");
    QVERIFY(tables::thread(27)->secondSeries);
    QCOMPARE(tables::threads().size(), std::size_t(26));

    // S of a tight bolt whose preload is not controlled, and its columns of sizes.
    QCOMPARE(tables::safetyFactor(true, false, 1).text(), "5～3.4");
    QCOMPARE(tables::safetyFactor(false, true, 2).text(), "8.5～12.5");
    QCOMPARE(tables::safetySizeColumnsOf(20), QList<int>({1}));
    QCOMPARE(tables::safetySizeColumnsOf(36), QList<int>({2}));
    QVERIFY(tables::safetySizeColumnsOf(64).isEmpty());
    // A size the table prints at the end of one column and the start of the next is in both;
    // the columns meet there, and S read for it is the same from either side.
    QCOMPARE(tables::safetySizeColumnsOf(16), QList<int>({0, 1}));
    QCOMPARE(tables::safetySizeColumnsOf(30), QList<int>({1, 2}));
    QCOMPARE(tables::staticSafetyRange(true, 16)->text(), "5.7～3.4");
    QCOMPARE(tables::staticSafetyRange(false, 20)->text(), "4～2.5");
    // S falls with the size within its column, to 0.1.
    const std::tuple<bool, double, double> safeties[]
            = {{true, 6, 5.7},   {true, 16, 5},  {true, 20, 4.5},  {true, 30, 3.4}, {true, 60, 3},
               {false, 12, 4.4}, {false, 16, 4}, {false, 24, 3.1}, {false, 36, 2.4}};
    for (const auto &[high, d, s] : safeties)
        QCOMPARE(*tables::staticSafetyAt(high, d), s);
    QVERIFY(!tables::staticSafetyAt(true, 5));
    QVERIFY(tables::highClass("8.8") && tables::highClass("10.9") && !tables::highClass("6.8"));

    // εσ and Kσ: the table's value where it lists the key, its neighbours' range between.
    QCOMPARE(tables::sizeFactor(20)->text(), "0.81");
    QCOMPARE(tables::sizeFactor(10)->text(), "1");
    QCOMPARE(tables::sizeFactor(18)->text(), "0.87～0.81");
    QVERIFY(!tables::sizeFactor(36));
    QCOMPARE(tables::notchFactor(800)->text(), "4.8");
    QCOMPARE(tables::notchFactor(900)->text(), "4.8～5.2");
    QVERIFY(!tables::notchFactor(1220));
}

using Change = std::function<void(design::Record &)>;
Q_DECLARE_METATYPE(Change)

// A tight bolt of 8.8, M20, under a varying load, every value as the tables give it.
static design::Record tightRecord()
{
    design::Record r;
    r.group.variableLoad = true;
    design::TightRecord t;
    t.propertyClass = "8.8";
    t.yieldPoint = "640";
    t.tensileStrength = "800";
    t.nominalEstimate = "20";
    t.safety = "4";
    t.size = "M20";
    t.minorDiameter = "17.294";
    t.sizeFactor = "0.81";
    t.notchFactor = "4.8";
    t.amplitudeSafety = "2.5";
    r.tight = t;
    return r;
}

void TestReferenceTables::readings_data()
{
    QTest::addColumn<Change>("change");
    QTest::addColumn<QStringList>("failing"); // the checks of the readings that fail
    QTest::addColumn<QString>("expected"); // what the sheet says the table gives the first

    QTest::newRow("all as the tables give them")
            << Change([](design::Record &) {}) << QStringList() << "";
    QTest::newRow("σs not the class's")
            << Change([](design::Record &r) { r.tight->yieldPoint = "600"; })
            << QStringList({"屈服点σs与表一相符"}) << "表一（8.8级）：640 MPa";
    QTest::newRow("σb not the class's")
            << Change([](design::Record &r) { r.tight->tensileStrength = "900"; })
            << QStringList({"抗拉强度σb与表一相符"}) << "表一（8.8级）：800 MPa";
    QTest::newRow("a class the table lacks")
            << Change([](design::Record &r) { r.tight->propertyClass = "7.7"; })
            << QStringList({"屈服点σs与表一相符", "抗拉强度σb与表一相符"}) << "表一中没有7.7级";
    QTest::newRow("d1 not the size's")
            << Change([](design::Record &r) { r.tight->minorDiameter = "17.5"; })
            << QStringList({"所选螺栓的小径d1与表四相符"}) << "表四（M20）：17.294 mm";
    QTest::newRow("S outside the size's range") << Change([](design::Record &r) {
        r.tight->safety = "6";
    }) << QStringList({"安全系数S与表二相符"}) << "表二（8.8级及以上，静载荷，d = 20 mm）：5～3.4";
    QTest::newRow("S at the end of the range")
            << Change([](design::Record &r) { r.tight->safety = "3.4"; }) << QStringList() << "";
    QTest::newRow("S of a smaller estimate") << Change([](design::Record &r) {
        r.tight->nominalEstimate = "16";
        r.tight->safety = "5.5";
    }) << QStringList() << "";
    QTest::newRow("εσ of another size")
            << Change([](design::Record &r) { r.tight->sizeFactor = "0.71"; })
            << QStringList({"螺栓的尺寸系数εσ与表三相符"}) << "表三（M20）：0.81";
    QTest::newRow("εσ between two sizes") << Change([](design::Record &r) {
        r.tight->size = "M18";
        r.tight->minorDiameter = "15.294";
        r.tight->sizeFactor = "0.84";
    }) << QStringList() << "";
    QTest::newRow("Kσ of another strength")
            << Change([](design::Record &r) { r.tight->notchFactor = "3.9"; })
            << QStringList({"螺纹的疲劳缺口系数Kσ与表三相符"})
            << "表三（σb = 800 MPa，切制螺纹）：4.8";
    QTest::newRow("Sa outside its range")
            << Change([](design::Record &r) { r.tight->amplitudeSafety = "5"; })
            << QStringList({"应力幅安全系数Sa与表二相符"}) << "表二（不控制预紧力）：2.5～4";
    QTest::newRow("a steady load reads no fatigue factors") << Change([](design::Record &r) {
        r.group.variableLoad = false;
        r.tight->sizeFactor = "0.1";
    }) << QStringList() << "";
    QTest::newRow("reamed hole: ds not the size's") << Change([](design::Record &r) {
        r.tight.reset();
        design::ReamedRecord m;
        m.propertyClass = "8.8";
        m.yieldPoint = "640";
        m.size = " M20";
        m.shankDiameter = "20";
        r.reamed = m;
    }) << QStringList({"螺栓光杆直径ds与型号表相符"})
                                                    << "型号表（M20）：21 mm";
    QTest::newRow("loose bolt: σs not the class's") << Change([](design::Record &r) {
        r.tight.reset();
        design::LooseRecord l;
        l.propertyClass = "4.6";
        l.yieldPoint = "300";
        l.size = "M6";
        l.minorDiameter = "4.917";
        r.loose = l;
    }) << QStringList({"屈服点σs与表一相符"}) << "表一（4.6级）：240 MPa";
}

// A wrong reading is a failed check on the sheet and 与表不符 in the conclusion; the right ones
// are checks that hold.
void TestReferenceTables::readings()
{
    QFETCH(Change, change);
    QFETCH(QStringList, failing);
    QFETCH(QString, expected);
    design::Record record = tightRecord();
    change(record);
    const QList<design::Reading> all = design::readings(record);
    QVERIFY(!all.isEmpty());
    const sheet::Sheet s = sheet::build(record);
    int checked = 0;
    for (const sheet::Line &line : s.document.lines) {
        if (!line.name.endsWith(u"相符"))
            continue;
        const bool wrong = failing.contains(line.name);
        if (line.kind == sheet::Line::Kind::Check) {
            ++checked;
            QCOMPARE(line.status == sheet::Line::Status::Failed, wrong);
            QCOMPARE(line.verdict.startsWith("与表不符"), wrong);
            if (line.name == failing.value(0))
                QCOMPARE(line.numbers, expected);
        } else if (line.kind == sheet::Line::Kind::Summary) {
            QCOMPARE(line.verdict, wrong ? "与表不符" : "与表相符");
        }
    }
    QCOMPARE(checked, all.size());
    for (const QString &name : failing)
        QVERIFY(s.document.lines.last().name.contains(name));
}

QTEST_APPLESS_MAIN(TestReferenceTables)
#include "tst_reference_tables.moc"
