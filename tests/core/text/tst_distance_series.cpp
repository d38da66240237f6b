// SPDX-FileCopyrightText: 2026 The boltdesign developers
// SPDX-License-Identifier: MIT

#include "text/distance_series.h"
#include "text/numeric_text.h"

#include <QTest>

// SeriesSum and Confirmation are used as data columns, so they must be registered as metatypes for
// QTest::addColumn and QFETCH.
Q_DECLARE_METATYPE(SeriesSum)
Q_DECLARE_METATYPE(Confirmation)

class TestDistanceSeries : public QObject
{
    Q_OBJECT

private slots:
    void boltCount_data();
    void boltCount();
    void series_data();
    void series();
    void unsoundConfirmationChangesNothing_data();
    void unsoundConfirmationChangesNothing();
};

void TestDistanceSeries::boltCount_data()
{
    QTest::addColumn<double>("z");
    // seriesBoltCount rounds Z and returns no value when the result is not a usable count; the
    // test maps that empty result to 0.
    QTest::addColumn<int>("count"); // 0: not a sound bolt count
    QTest::newRow("whole") << 3.0 << 3;
    // Halves round to even: 2.5 gives 2 and 3.5 gives 4.
    QTest::newRow("half to even, down") << 2.5 << 2;
    QTest::newRow("half to even, up") << 3.5 << 4;
    // Both 0.4 and 0.5 round to 0, which is refused, so the smallest count is 1.
    QTest::newRow("below a half") << 0.4 << 0;
    QTest::newRow("half of one") << 0.5 << 0;
    // 32767 is the largest count accepted. 32767.5 rounds to even, giving 32768, one beyond it.
    QTest::newRow("largest") << 32767.0 << 32767;
    QTest::newRow("too many") << 32767.5 << 0;
    QTest::newRow("negative") << -3.0 << 0;
    QTest::newRow("infinite") << qInf() << 0;
}

void TestDistanceSeries::boltCount()
{
    QFETCH(double, z);
    QFETCH(int, count);
    QCOMPARE(int(seriesBoltCount(z).value_or(0)), count);
}

void TestDistanceSeries::series_data()
{
    QTest::addColumn<double>("z");
    QTest::addColumn<QList<double>>("distances");
    QTest::addColumn<SeriesSum>("kind");
    QTest::addColumn<QString>("sum");
    QTest::addColumn<Confirmation>("last");
    // Distances adds the distances, 100 + 100 + 200 = 400. Squares adds their squares, 10000 +
    // 10000 + 40000 = 60000.
    QTest::newRow("Σri") << 3.0 << QList<double> {100, 100, 200} << SeriesSum::Distances << "400"
                         << Confirmation::Complete;
    QTest::newRow("ΣLi²") << 3.0 << QList<double> {100, 100, 200} << SeriesSum::Squares << "60000"
                          << Confirmation::Complete;
    // With Z of 4, three distances leave the series Open. It is Complete only once the count
    // reaches the rounded Z.
    QTest::newRow("open") << 4.0 << QList<double> {100, 100, 200} << SeriesSum::Squares << "60000"
                          << Confirmation::Open;
    // Z of 2.5 rounds to 2, so the second distance completes the series.
    QTest::newRow("Z of 2.5 is 2")
            << 2.5 << QList<double> {1, 2} << SeriesSum::Distances << "3" << Confirmation::Complete;
    // The sum is held as a float, so 0.1 written back as a double shows its single-precision
    // error. Its square shows the same error, 0.0100000007078052.
    QTest::newRow("single-precision 0.1") << 1.0 << QList<double> {0.1} << SeriesSum::Distances
                                          << "0.100000001490116" << Confirmation::Complete;
    QTest::newRow("its square") << 1.0 << QList<double> {0.1} << SeriesSum::Squares
                                << "0.0100000007078052" << Confirmation::Complete;
    // A distance of 0 is still counted (the count is checked against the list size) and adds
    // nothing to the sum.
    QTest::newRow("empty distance counts as 0")
            << 2.0 << QList<double> {0, 5} << SeriesSum::Distances << "5" << Confirmation::Complete;
    // 16777216 is 2^24. Adding 1 to it in single precision is lost, so the sum stays 16777216.
    QTest::newRow("sum kept in single precision")
            << 2.0 << QList<double> {16777216, 1} << SeriesSum::Distances << "16777216"
            << Confirmation::Complete;
}

void TestDistanceSeries::series()
{
    QFETCH(double, z);
    QFETCH(QList<double>, distances);
    QFETCH(SeriesSum, kind);
    QFETCH(QString, sum);
    QFETCH(Confirmation, last);
    DistanceSeries series;
    // The result starts as Ignored, the value confirmDistance returns for a distance it refuses.
    Confirmation result = Confirmation::Ignored;
    for (double x : distances)
        result = confirmDistance(series, z, x, kind);
    QCOMPARE(result, last);
    QCOMPARE(int(series.count), int(distances.size()));
    QCOMPARE(numeric::write(double(series.sum)), sum);
}

void TestDistanceSeries::unsoundConfirmationChangesNothing_data()
{
    QTest::addColumn<double>("z");
    QTest::addColumn<double>("distance");
    QTest::newRow("no bolt count") << 0.0 << 100.0;
    // Z of 1 or 2 rounds to no more than the two distances already confirmed, so there is no room
    // for a third.
    QTest::newRow("Z lowered below the count") << 1.0 << 100.0;
    QTest::newRow("Z equal to the count") << 2.0 << 100.0;
    QTest::newRow("Z beyond 16 bits") << 40000.0 << 100.0;
    // 1e39 is beyond the largest float. 1e20 fits, but its square, 1e40, does not.
    QTest::newRow("distance beyond the single range") << 5.0 << 1e39;
    QTest::newRow("square beyond the single range") << 5.0 << 1e20;
}

void TestDistanceSeries::unsoundConfirmationChangesNothing()
{
    QFETCH(double, z);
    QFETCH(double, distance);
    DistanceSeries series;
    // Two sound confirmations with Z of 5 give a count of 2 and a sum of squares of 200. The third
    // must be refused and leave both exactly as they were.
    QCOMPARE(confirmDistance(series, 5.0, 10.0, SeriesSum::Squares), Confirmation::Open);
    QCOMPARE(confirmDistance(series, 5.0, 10.0, SeriesSum::Squares), Confirmation::Open);
    QCOMPARE(confirmDistance(series, z, distance, SeriesSum::Squares), Confirmation::Ignored);
    QCOMPARE(int(series.count), 2);
    QCOMPARE(series.sum, 200.0f);
}

QTEST_APPLESS_MAIN(TestDistanceSeries)
#include "tst_distance_series.moc"
