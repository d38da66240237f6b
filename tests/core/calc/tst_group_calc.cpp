// SPDX-FileCopyrightText: 2026 The boltdesign developers
// SPDX-License-Identifier: MIT

#include "calc/group_calc.h"
#include "text/numeric_text.h"

#include "support/core_support.h"

#include <QTest>

class TestGroupCalc : public QObject
{
    Q_OBJECT

private slots:
    void residualPreload_data();
    void residualPreload();
    void preload_data();
    void preload();
    void moments();
    void workingLoad_data();
    void workingLoad();
    void totalTension();
};

void TestGroupCalc::residualPreload_data()
{
    QTest::addColumn<double>("k");
    QTest::addColumn<double>("m");
    QTest::addColumn<double>("mu");
    QTest::addColumn<double>("z");
    QTest::addColumn<double>("alphaMin");
    QTest::addColumn<float>("sumri");
    QTest::addColumn<QString>("residual");
    // Fv = 4000 and Lt = 200 throughout: T = 800000.
    QTest::newRow("shares in line") << 1.2 << 1.0 << 0.15 << 4.0 << 0.0 << 400.0f << "24000";
    // αmin is in degrees: a = 1000, b = 2000, F″ = 8·√(5000000 + 4000000·cos αmin).
    QTest::newRow("αmin 30°") << 1.2 << 1.0 << 0.15 << 4.0 << 30.0 << 400.0f << "23274.5033139714";
    QTest::newRow("αmin 90°") << 1.2 << 1.0 << 0.15 << 4.0 << 90.0 << 400.0f << "17888.544011727";
    // At 180° the root is √1000000 = 1000, giving 8000; the trailing digits are floating-point
    // rounding. In every row the leading 8 equals K/(m·μ) = 1.2/0.15, and at αmin 0 the root is
    // √9000000 = 3000, which gives 24000.
    QTest::newRow("αmin 180°, shares opposed")
            << 1.2 << 1.0 << 0.15 << 4.0 << 180.0 << 400.0f << "8000.00000000002";
    // K = 0 still gives a value, 0.
    QTest::newRow("K empty") << 0.0 << 1.0 << 0.15 << 4.0 << 0.0 << 400.0f << "0";
    // Zero bolts, a zero Σri, zero μ, zero m, an infinite angle or an overflowing result each give
    // no value, written as "-".
    QTest::newRow("no bolts") << 1.2 << 1.0 << 0.15 << 0.0 << 0.0 << 400.0f << "-";
    QTest::newRow("no distance confirmed") << 1.2 << 1.0 << 0.15 << 4.0 << 0.0 << 0.0f << "-";
    QTest::newRow("no friction") << 1.2 << 1.0 << 0.0 << 4.0 << 0.0 << 400.0f << "-";
    QTest::newRow("no faces") << 1.2 << 0.0 << 0.15 << 4.0 << 0.0 << 400.0f << "-";
    QTest::newRow("infinite angle") << 1.2 << 1.0 << 0.15 << 4.0 << qInf() << 400.0f << "-";
    QTest::newRow("overflow") << 1e300 << 1e-300 << 0.15 << 4.0 << 0.0 << 400.0f << "-";
}

void TestGroupCalc::residualPreload()
{
    QFETCH(double, k);
    QFETCH(double, m);
    QFETCH(double, mu);
    QFETCH(double, z);
    QFETCH(double, alphaMin);
    QFETCH(float, sumri);
    QFETCH(QString, residual);
    // T comes from group::torque with Fv = 4000 and Lt = 200, which is 800000 as the comment above
    // states.
    const double t = group::torque(4000, 200);
    QCOMPARE(shown(group::residualPreload(k, m, mu, z, t, 4000, alphaMin, sumri)), residual);
}

void TestGroupCalc::preload_data()
{
    QTest::addColumn<double>("residual");
    QTest::addColumn<double>("z");
    QTest::addColumn<QString>("byButton");
    QTest::addColumn<QString>("following");
    // Kc = 0.25 and Fh = 8000 throughout.
    QTest::newRow("exact F″") << 24000.0 << 4.0 << "25500"
                              << "25500";
    // The button path takes F″ as a float and the following path takes it as a double.
    // 14328.0547971779 rounds to 14328.0546875 in single precision, and adding 1500 = (1 −
    // 0.25)·8000/4 gives each figure; the exact row gives 24000 + 1500 = 25500 in both paths.
    QTest::newRow("F″ in single precision") << 14328.0547971779 << 4.0 << "15828.0546875"
                                            << "15828.0547971779";
    QTest::newRow("no bolts") << 24000.0 << 0.0 << "-"
                              << "-";
    // 1e39 is beyond the float range, so only the double path gives a value.
    QTest::newRow("F″ beyond the single range") << 1e39 << 4.0 << "-"
                                                << "1E+39";
}

void TestGroupCalc::preload()
{
    QFETCH(double, residual);
    QFETCH(double, z);
    QFETCH(QString, byButton);
    QFETCH(QString, following);
    QCOMPARE(shown(group::preload(float(residual), 0.25, 8000, z)), byButton);
    QCOMPARE(shown(group::preloadFollowing(residual, 0.25, 8000, z)), following);
}

void TestGroupCalc::moments()
{
    const double mv = group::tippingMoment(4000, 100);
    const double mh = group::tippingMoment(8000, 50);
    QCOMPARE(numeric::write(mv), "400000");
    // Both moments are 400000. The same sense adds them; the opposite sense gives the size of
    // their difference, which in the last case is 800000 − 400000 = 400000.
    QCOMPARE(numeric::write(group::momentSameSense(mv, mh)), "800000");
    QCOMPARE(numeric::write(group::momentOppositeSense(mv, mh)), "0");
    QCOMPARE(numeric::write(group::momentOppositeSense(mv, 2 * mh)), "400000");
}

void TestGroupCalc::workingLoad_data()
{
    QTest::addColumn<double>("z");
    QTest::addColumn<double>("moment");
    QTest::addColumn<float>("sumli2");
    QTest::addColumn<QString>("load");
    // Lmax = 200 and Fh = 8000 throughout.
    QTest::newRow("worked example") << 4.0 << 800000.0 << 85000.0f << "3882.35294117647";
    // Fh/z = 2000 plus 800000·200/85000 = 1882.35… gives the worked 3882.35…; with no moment only
    // the 2000 remains.
    QTest::newRow("no moment") << 4.0 << 0.0 << 85000.0f << "2000";
    QTest::newRow("no bolts") << 0.0 << 800000.0 << 85000.0f << "-";
    QTest::newRow("no Li confirmed") << 4.0 << 800000.0 << 0.0f << "-";
    // A zero ΣLi² gives no value even when there is no moment.
    QTest::newRow("no Li, no moment") << 4.0 << 0.0 << 0.0f << "-";
    QTest::newRow("overflow") << 4.0 << 1e308 << 1e-30f << "-";
}

void TestGroupCalc::workingLoad()
{
    QFETCH(double, z);
    QFETCH(double, moment);
    QFETCH(float, sumli2);
    QFETCH(QString, load);
    QCOMPARE(shown(group::workingLoad(z, moment, 200, 8000, sumli2)), load);
}

void TestGroupCalc::totalTension()
{
    // F as the field shows it, 15 significant digits.
    QCOMPARE(numeric::write(group::totalTension(25500, 0.25, 3882.35294117647)),
             "26470.5882352941");
    QCOMPARE(numeric::write(group::totalTension(0, 0.25, 3882.35294117647)), "970.588235294117");
}

QTEST_APPLESS_MAIN(TestGroupCalc)
#include "tst_group_calc.moc"
