// SPDX-FileCopyrightText: 2026 The boltdesign developers
// SPDX-License-Identifier: MIT

#include "calc/loose_calc.h"
#include "common/calc.h"
#include "text/numeric_text.h"

#include "support/core_support.h"

#include <QTest>

class TestLooseCalc : public QObject
{
    Q_OBJECT

private slots:
    void allowableStress_data();
    void allowableStress();
    void minimumDiameter_data();
    void minimumDiameter();
};

void TestLooseCalc::allowableStress_data()
{
    QTest::addColumn<double>("yieldPoint");
    QTest::addColumn<double>("safetyFactor");
    QTest::addColumn<QString>("allowable");
    // [σ] = σs/S: 240/1.5 = 160, and 640/1.7 = 376.470588235294 to 15 digits.
    QTest::newRow("worked example") << 240.0 << 1.5 << "160";
    QTest::newRow("15 digits") << 640.0 << 1.7 << "376.470588235294";
    // An S below its hint range is still used, 240/0.5 = 480. A yield point of 0 gives 0, while S
    // = 0 or an overflow gives no value.
    QTest::newRow("below the hint range") << 240.0 << 0.5 << "480";
    QTest::newRow("no yield point yet") << 0.0 << 1.5 << "0";
    QTest::newRow("S of 0") << 240.0 << 0.0 << "-";
    QTest::newRow("overflow") << 1e300 << 1e-300 << "-";
}

void TestLooseCalc::allowableStress()
{
    QFETCH(double, yieldPoint);
    QFETCH(double, safetyFactor);
    QFETCH(QString, allowable);
    QCOMPARE(shown(calc::allowableStress(yieldPoint, safetyFactor)), allowable);
}

void TestLooseCalc::minimumDiameter_data()
{
    QTest::addColumn<double>("force");
    QTest::addColumn<double>("boltCount");
    QTest::addColumn<double>("allowable");
    QTest::addColumn<QString>("diameter");
    // √(4·10000/(π·4·160)) = √19.894 = 4.4603…; the bolt count divides the force.
    QTest::newRow("worked example") << 10000.0 << 4.0 << 160.0 << "4.46031032842427";
    // An S of 1 makes [σ] equal the yield point, 240.
    QTest::newRow("S typed as 1") << 10000.0 << 4.0 << 240.0 << "3.64182813303504";
    QTest::newRow("no force") << 0.0 << 4.0 << 160.0 << "0";
    QTest::newRow("no bolts") << 10000.0 << 0.0 << 160.0 << "-";
    QTest::newRow("no allowable stress") << 10000.0 << 4.0 << 0.0 << "-";
    // A negative quotient under the root gives no value, as do zero bolts and zero [σ].
    QTest::newRow("negative quotient") << -10000.0 << 4.0 << 160.0 << "-";
    QTest::newRow("overflow") << 1e308 << 1e-300 << 1e-300 << "-";
}

void TestLooseCalc::minimumDiameter()
{
    QFETCH(double, force);
    QFETCH(double, boltCount);
    QFETCH(double, allowable);
    QFETCH(QString, diameter);
    QCOMPARE(shown(loose::minimumDiameter(force, boltCount, allowable)), diameter);
}

QTEST_APPLESS_MAIN(TestLooseCalc)
#include "tst_loose_calc.moc"
