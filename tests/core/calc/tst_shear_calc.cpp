// SPDX-FileCopyrightText: 2026 The boltdesign developers
// SPDX-License-Identifier: MIT

#include "calc/shear_calc.h"
#include "text/numeric_text.h"

#include <QTest>

class TestShearCalc : public QObject
{
    Q_OBJECT

private slots:
    void workingLoad_data();
    void workingLoad();
    void shearDiameter_data();
    void shearDiameter();
    void allowableShear();
    void bearing_data();
    void bearing();
};

void TestShearCalc::workingLoad_data()
{
    QTest::addColumn<double>("z");
    QTest::addColumn<double>("alphaMin");
    QTest::addColumn<float>("sumri2");
    QTest::addColumn<QString>("load"); // as "0.##" writes it; "-" where nothing is written
    // F = 10000, L = 200, rmax = 100 throughout.
    QTest::newRow("shares in line") << 4.0 << 0.0 << 40000.0f << "7500.";
    // αmin in degrees: Fs1 = 2500, Fs2 = 5000.
    QTest::newRow("αmin 30°") << 4.0 << 30.0 << 40000.0f << "7273.28";
    // Fs = √(Fs1² + Fs2² + 2·Fs1·Fs2·cos αmin), with Fs2 = 10000·200·100/40000 = 5000. At 90° this
    // gives √(2500² + 5000²) = 5590.17, and at 180° it gives 5000 − 2500 = 2500.
    QTest::newRow("αmin 90°") << 4.0 << 90.0 << 40000.0f << "5590.17";
    QTest::newRow("shares opposed") << 4.0 << 180.0 << 40000.0f << "2500.";
    // Zero bolts, a zero Σri² or an infinite angle each give no value.
    QTest::newRow("no bolts") << 0.0 << 0.0 << 40000.0f << "-";
    QTest::newRow("no distance confirmed") << 4.0 << 0.0 << 0.0f << "-";
    QTest::newRow("infinite angle") << 4.0 << qInf() << 40000.0f << "-";
}

void TestShearCalc::workingLoad()
{
    QFETCH(double, z);
    QFETCH(double, alphaMin);
    QFETCH(float, sumri2);
    QFETCH(QString, load);
    const std::optional<double> fs = shear::workingLoad(10000, z, 200, 100, alphaMin, sumri2);
    // writeFormatted with 2 keeps at most two decimals and leaves a bare point when none remain,
    // as in 7500.
    QCOMPARE(fs ? numeric::writeFormatted(*fs, 2) : "-", load);
}

void TestShearCalc::shearDiameter_data()
{
    QTest::addColumn<double>("fs");
    QTest::addColumn<double>("planes");
    QTest::addColumn<double>("tau");
    QTest::addColumn<QString>("d");
    // d = √(4·Fs/(π·m·[τ])): √(30000/(π·256)) = 6.1075; two planes halve the quotient and give
    // 4.3187.
    QTest::newRow("worked example") << 7500.0 << 1.0 << 256.0 << "6.1075";
    QTest::newRow("two planes") << 7500.0 << 2.0 << 256.0 << "4.3187";
    QTest::newRow("no load") << 0.0 << 1.0 << 256.0 << "0.";
    // No planes, no [τ] or a negative load give no value; a zero load gives 0.
    QTest::newRow("no planes") << 7500.0 << 0.0 << 256.0 << "-";
    QTest::newRow("no [τ]") << 7500.0 << 1.0 << 0.0 << "-";
    QTest::newRow("negative load") << -7500.0 << 1.0 << 256.0 << "-";
}

void TestShearCalc::shearDiameter()
{
    QFETCH(double, fs);
    QFETCH(double, planes);
    QFETCH(double, tau);
    QFETCH(QString, d);
    const std::optional<double> result = shear::shearDiameter(fs, planes, tau);
    QCOMPARE(result ? numeric::writeFormatted(*result, 4) : "-", d);
}

void TestShearCalc::allowableShear()
{
    // For static load 640/2.5 = 256. For variable load the range runs from 640/5 = 128 to 640/3.5
    // = 182.857, and for 190 the upper bound is 190/3.5 = 54.286.
    QCOMPARE(numeric::write(shear::allowableShear(640)), "256");
    const calc::Range range = shear::variableAllowableShear(640);
    QCOMPARE(numeric::write(range.lower), "128");
    QCOMPARE(numeric::writeFormatted(range.upper, 3), "182.857");
    QCOMPARE(numeric::writeFormatted(shear::variableAllowableShear(190).upper, 3), "54.286");
}

void TestShearCalc::bearing_data()
{
    QTest::addColumn<double>("ds");
    QTest::addColumn<double>("hmin");
    QTest::addColumn<double>("allowable");
    QTest::addColumn<bool>("bears");
    // The bearing stress 7500/(ds·hmin) is checked against the allowable: 7500/420 = 17.9 passes,
    // 7500/300 = 25 passes at exact equality, and 7500/28 = 267.9 fails against 200.
    QTest::newRow("M20") << 21.0 << 20.0 << 512.0 << true;
    QTest::newRow("exactly equal") << 25.0 << 12.0 << 25.0 << true;
    QTest::newRow("too small") << 7.0 << 4.0 << 200.0 << false;
    QTest::newRow("no size chosen") << 0.0 << 20.0 << 512.0 << false;
}

void TestShearCalc::bearing()
{
    QFETCH(double, ds);
    QFETCH(double, hmin);
    QFETCH(double, allowable);
    QFETCH(bool, bears);
    QCOMPARE(shear::bearsLoad(ds, hmin, allowable, 7500), bears);
    // A diameter of 0 fails while a load is carried, yet all zeros pass.
    QVERIFY(shear::bearsLoad(0, 0, 0, 0));
}

QTEST_APPLESS_MAIN(TestShearCalc)
#include "tst_shear_calc.moc"
