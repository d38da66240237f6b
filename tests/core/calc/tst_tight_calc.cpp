// SPDX-FileCopyrightText: 2026 The boltdesign developers
// SPDX-License-Identifier: MIT

#include "calc/tight_calc.h"
#include "common/calc.h"
#include "text/numeric_text.h"

#include "support/core_support.h"

#include <QTest>

// Writes a range as its two bounds joined by ～.
static QString range(const calc::Range &r)
{
    return numeric::write(r.lower) + "～" + numeric::write(r.upper);
}

class TestTightCalc : public QObject
{
    Q_OBJECT

private slots:
    void minorDiameter_data();
    void minorDiameter();
    void bearingStress();
    void face();
    void bearingChecks_data();
    void bearingChecks();
    void fatigue_data();
    void fatigue();
};

void TestTightCalc::minorDiameter_data()
{
    QTest::addColumn<double>("fo");
    QTest::addColumn<double>("allowable");
    QTest::addColumn<QString>("d1");
    // d1 = √(4·1.3·Fo/(π·[σ])): √(52000/(π·320)) = 7.192 and √(52000/(π·256)) = 8.041.
    QTest::newRow("[σ] 320") << 10000.0 << 320.0 << "7.19203430103093";
    QTest::newRow("[σ] 256") << 10000.0 << 256.0 << "8.04093879680767";
    // [σ] as its field shows it, 15 significant digits.
    QTest::newRow("[σ] as shown") << 10000.0 << 213.333333333333 << "8.80840712506003";
    QTest::newRow("no Fo") << 0.0 << 320.0 << "0";
    // No [σ] or a negative Fo gives no value; no Fo gives 0.
    QTest::newRow("no [σ]") << 10000.0 << 0.0 << "-";
    QTest::newRow("negative Fo") << -10000.0 << 320.0 << "-";
}

void TestTightCalc::minorDiameter()
{
    QFETCH(double, fo);
    QFETCH(double, allowable);
    QFETCH(QString, d1);
    QCOMPARE(shown(tight::minimumMinorDiameter(fo, allowable)), d1);
}

void TestTightCalc::bearingStress()
{
    QCOMPARE(shown(calc::allowableStress(640, 3)), "213.333333333333");
    QCOMPARE(shown(calc::allowableStress(640, 1.5)), "426.666666666667");
    // For steel of 640: 0.8·640 = 512 under static load, and 0.56·640 to 0.64·640 under variable
    // load. For cast iron of 200: 0.4·200 to 0.5·200 under static load, and 56 to 80 under
    // variable load.
    QCOMPARE(numeric::write(tight::yieldBearingStress(640)), "512");
    QCOMPARE(range(tight::yieldVariableBearingRange(640)), "358.4～409.6");
    QCOMPARE(range(tight::tensileBearingRange(200)), "80～100");
    QCOMPARE(range(tight::tensileVariableBearingRange(200)), "56～80");
    // By material and load: only steel under static load gives a value.
    const auto rule = [](bool castIron, bool variableLoad) {
        const auto r = tight::bearingStress(castIron, variableLoad, 640, 200);
        const double *fixed = std::get_if<double>(&r);
        // Only steel under static load holds a double in the variant; the other three cases hold a
        // Range.
        return fixed ? numeric::write(*fixed) : range(std::get<calc::Range>(r));
    };
    QCOMPARE(rule(false, false), "512");
    QCOMPARE(rule(false, true), "358.4～409.6");
    QCOMPARE(rule(true, false), "80～100");
    QCOMPARE(rule(true, true), "56～80");
}

// Section moduli in mm³: B·L²/6 and π·D³/32.
void TestTightCalc::face()
{
    // rectangleModulus(L, B) = B·L²/6: 200·400²/6 = 5333333.33 and 100·300²/6 = 1500000, so the
    // first argument is the squared one.
    QCOMPARE(numeric::write(tight::rectangleModulus(400, 200)), "5333333.33333333");
    QCOMPARE(numeric::write(tight::rectangleModulus(300, 100)), "1500000");
    QCOMPARE(numeric::write(tight::rectangleArea(400, 200)), "80000");
    // π enters as 3.1415926: 3.1415926·300³/32 = 2650718.75625 and 3.1415926·300²/4 = 70685.8335.
    QCOMPARE(numeric::write(tight::circleModulus(300)), "2650718.75625");
    QCOMPARE(numeric::write(tight::circleModulus(100)), "98174.76875");
    QCOMPARE(numeric::write(tight::circleArea(300)), "70685.8335");
    QCOMPARE(numeric::write(tight::rectangleModulus(0, 200)), "0");
    // What keeps the separating edge closed: at exactly these, σp,min is 0.
    const double z = 4, residual = 23274.5, moment = 800000;
    // The returned length makes the face pressure z·F″/A equal the bending stress M/W for a face
    // 200 wide; the residual preload found for the 400 by 200 face does the same.
    const double length = *tight::leastClosedFaceLength(moment, z, residual);
    QVERIFY(qFuzzyCompare(z * residual / tight::rectangleArea(length, 200),
                          moment / tight::rectangleModulus(length, 200)));
    const double area = tight::rectangleArea(400, 200), modulus = tight::rectangleModulus(400, 200);
    const double least = *tight::leastClosedResidualPreload(moment, area, modulus, z);
    QVERIFY(qFuzzyCompare(z * least / area, moment / modulus));
    // Zero bolts or a zero modulus give no value.
    QVERIFY(!tight::leastClosedFaceLength(moment, 0, residual));
    QVERIFY(!tight::leastClosedResidualPreload(moment, area, 0, z));
}

void TestTightCalc::bearingChecks_data()
{
    QTest::addColumn<double>("z");
    QTest::addColumn<float>("residual");
    QTest::addColumn<double>("area");
    QTest::addColumn<double>("modulus");
    QTest::addColumn<double>("moment");
    QTest::addColumn<QString>("maximum");
    QTest::addColumn<QString>("minimum");
    // The rows use a 400 by 200 rectangle, with area 80000 and modulus 5333333.33, and a circle
    // 300 across.
    const double rectangleA = tight::rectangleArea(400, 200);
    const double rectangleW = tight::rectangleModulus(400, 200);
    const double circleA = tight::circleArea(300);
    const double circleW = tight::circleModulus(300);
    // p = 4·5000/80000 = 0.25 and M/W = 2000000/5333333.33 = 0.375, so σmax = 0.625 and σmin =
    // −0.125, and the face opens. Half that moment gives 0.1875, so 0.4375 and 0.0625.
    QTest::newRow("rectangle opens")
            << 4.0 << 5000.0f << rectangleA << rectangleW << 2000000.0 << "0.625"
            << "-0.125";
    QTest::newRow("rectangle stays closed")
            << 4.0 << 5000.0f << rectangleA << rectangleW << 1000000.0 << "0.4375"
            << "0.0625";
    // With π·D⁴/64 in place of the section modulus this joint would seem to stay closed.
    QTest::newRow("circle opens") << 4.0 << 5000.0f << circleA << circleW << 1000000.0
                                  << "0.660198284098836"
                                  << "-0.0943140515777791";
    QTest::newRow("circle stays closed")
            << 4.0 << 5000.0f << circleA << circleW << 200000.0 << "0.35839334982819"
            << "0.207490882692867";
    // A zero area gives no face pressure; 1e30·1e30 is beyond the float range and gives none
    // either.
    QTest::newRow("no face") << 4.0 << 5000.0f << 0.0 << rectangleW << 500000.0 << "-"
                             << "-";
    QTest::newRow("pressure beyond single") << 1e30 << 1e30f << 1.0 << rectangleW << 0.0 << "-"
                                            << "-";
}

void TestTightCalc::bearingChecks()
{
    QFETCH(double, z);
    QFETCH(float, residual);
    QFETCH(double, area);
    QFETCH(double, modulus);
    QFETCH(double, moment);
    QFETCH(QString, maximum);
    QFETCH(QString, minimum);
    const double w = modulus;
    // facePressure yields a float, which both stress checks take; the checks run only when a
    // pressure exists.
    const std::optional<float> p = tight::facePressure(z, residual, area);
    QCOMPARE(p ? shown(tight::maximumBearingStress(moment, w, *p)) : "-", maximum);
    QCOMPARE(p ? shown(tight::minimumBearingStress(*p, moment, w)) : "-", minimum);
    // A zero modulus also gives no maximum stress.
    if (p)
        QVERIFY(!tight::maximumBearingStress(moment, 0, *p));
}

void TestTightCalc::fatigue_data()
{
    QTest::addColumn<double>("d1");
    QTest::addColumn<QString>("amplitude");
    QTest::addColumn<bool>("passes");
    // σa = 0.3·5000/(π·d1²/2): 1500/300.66 = 4.989 for d1 = 13.835, and 1500/26.85 = 55.88 for d1
    // = 4.134. Each is compared with the allowable 18.56.
    QTest::newRow("M16") << 13.835 << "4.988995" << true;
    QTest::newRow("M5") << 4.134 << "55.87666" << false;
}

void TestTightCalc::fatigue()
{
    QFETCH(double, d1);
    QFETCH(QString, amplitude);
    QFETCH(bool, passes);
    const std::optional<float> sa = tight::stressAmplitude(0.3, 5000, d1);
    const std::optional<float> allowed = tight::allowableAmplitude(0.87, 800, 4.8, 2.5);
    QVERIFY(sa && allowed);
    // writeSingle writes the float results, so the expected text has float precision.
    QCOMPARE(numeric::writeSingle(*sa), amplitude);
    QCOMPARE(numeric::writeSingle(*allowed), "18.56");
    QCOMPARE(*sa <= *allowed, passes);
    // A zero d1, or a zero third argument to allowableAmplitude, gives no value.
    QVERIFY(!tight::stressAmplitude(0.3, 5000, 0));
    QVERIFY(!tight::allowableAmplitude(0.87, 800, 0, 2.5));
}

QTEST_APPLESS_MAIN(TestTightCalc)
#include "tst_tight_calc.moc"
