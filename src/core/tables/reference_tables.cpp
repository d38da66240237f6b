// SPDX-FileCopyrightText: 2026 The boltdesign developers
// SPDX-License-Identifier: MIT

#include "reference_tables.h"

#include "text/numeric_text.h"

#include <algorithm>
#include <cmath>

namespace tables {

namespace {

// Between the entries of a table of factors: the value where the key is listed, else the range
// of its two neighbours.
std::optional<Range> between(const std::vector<Factor> &factors, double key)
{
    // The negated comparison also rejects a NaN key; the 1e-9 lets the last key itself through
    // despite rounding.
    if (factors.empty() || !(key >= 0) || key > factors.back().key + 1e-9)
        return std::nullopt;
    for (std::size_t i = 0; i < factors.size(); ++i) {
        // A key matched within 1e-9 gives a one-value range: notch key 600 gives {3.9, 3.9}.
        if (std::fabs(key - factors[i].key) < 1e-9)
            return Range {factors[i].value, factors[i].value};
        // The first entry above the key ends the search. Size key 18 falls between 16 and 20 and
        // gives {0.87, 0.81}, in table order. A key below the first entry gives none.
        if (key < factors[i].key)
            return i == 0 ? std::nullopt
                          : std::optional<Range>(Range {factors[i - 1].value, factors[i].value});
    }
    return std::nullopt;
}

} // namespace

QString Range::text() const
{
    // Equal ends print once, so {8.5, 8.5} gives "8.5" while {5, 4} gives "5～4".
    if (from == to)
        return numeric::write(from);
    return numeric::write(from) + QStringLiteral("～") + numeric::write(to);
}

Reference propertyClassTable()
{
    return {QStringLiteral("表一"), QStringLiteral("螺栓、螺钉和螺柱的性能等级"),
            QStringLiteral("GB 3098.1-82")};
}

const std::vector<PropertyClass> &propertyClasses()
{
    const QString low = QStringLiteral("低碳钢或中碳钢");
    const QString hardened = QStringLiteral("低碳合金钢或中碳钢，淬火并回火");
    // The list is built once, on the first call, in rising class order, and propertyClass hands
    // out pointers into it.
    static const std::vector<PropertyClass> classes = {
            {"3.6", 330, 190, 90, QStringLiteral("低碳钢")},
            {"4.6", 400, 240, 114, low},
            {"4.8", 420, 340, 124, low},
            {"5.6", 500, 300, 147, low},
            {"5.8", 520, 420, 152, low},
            {"6.8", 600, 480, 181, low},
            {"8.8", 800, 640, 238, hardened},
            {"9.8", 900, 720, 276, hardened},
            {"10.9", 1040, 940, 304, QStringLiteral("中碳钢或低、中碳合金钢，淬火并回火")},
            {"12.9", 1220, 1100, 366, QStringLiteral("合金钢，淬火并回火")},
    };
    return classes;
}

const PropertyClass *propertyClass(const QString &name)
{
    for (const PropertyClass &c : propertyClasses()) {
        // Only the argument is trimmed, so " 8.8" finds 8.8, while "8.80" matches no name and
        // gives nullptr.
        if (c.name == name.trimmed())
            return &c;
    }
    return nullptr;
}

QString Thread::pitchDiameter() const
{
    // For M20 with P 2.5: 20 − 1.6237975 = 18.3762025, written as "18.376".
    return numeric::writeFixed(d - 0.649519 * pitch, 3);
}

QString Thread::minorDiameter() const
{
    // For M20 with P 2.5: 20 − 2.70633 = 17.29367, written as "17.294".
    return numeric::writeFixed(d - 1.082532 * pitch, 3);
}

QString Thread::size() const
{
    // write prints no trailing zeros, so d 3.5 gives "M3.5" and d 20 gives "M20".
    return QStringLiteral("M") + numeric::write(d);
}

Reference threadTable()
{
    return {QStringLiteral("表四"), QStringLiteral("普通螺纹的基本尺寸"),
            QStringLiteral("GB 196-81")};
}

const std::vector<Thread> &threads()
{
    // The rows run in rising d, the same 26 sizes in the same order as threadSizes.
    static const std::vector<Thread> list = {
            {3, false, 0.5, "0.35"},
            {3.5, true, 0.6, "0.35"},
            {4, false, 0.7, "0.5"},
            {4.5, true, 0.75, "0.5"},
            {5, false, 0.8, "0.5"},
            {6, false, 1, "0.75"},
            {8, false, 1.25, "1, 0.75"},
            {10, false, 1.5, "1.25, 1, 0.75"},
            {12, false, 1.75, "1.5, 1.25, 1"},
            {14, true, 2, "1.5, 1.25, 1"},
            {16, false, 2, "1.5, 1"},
            {18, true, 2.5, "2, 1.5, 1"},
            {20, false, 2.5, "2, 1.5, 1"},
            {22, true, 2.5, "2, 1.5, 1"},
            {24, false, 3, "2, 1.5, 1"},
            {27, true, 3, "2, 1.5, 1"},
            {30, false, 3.5, "3, 2, 1.5, 1"},
            {33, true, 3.5, "3, 2, 1.5"},
            {36, false, 4, "3, 2, 1.5"},
            {39, true, 4, "3, 2, 1.5"},
            {42, false, 4.5, "4, 3, 2, 1.5"},
            {45, true, 4.5, "4, 3, 2, 1.5"},
            {48, false, 5, "4, 3, 2, 1.5"},
            {52, true, 5, "4, 3, 2, 1.5"},
            {56, false, 5.5, "4, 3, 2, 1.5"},
            {60, true, 5.5, "4, 3, 2, 1.5"},
    };
    return list;
}

const Thread *thread(double d)
{
    for (const Thread &t : threads()) {
        // The diameter is matched within 1e-9. The result points into the static list, and a size
        // not listed, such as 7, gives nullptr.
        if (std::fabs(t.d - d) < 1e-9)
            return &t;
    }
    return nullptr;
}

Reference shankTable()
{
    return {QStringLiteral("型号表"), QStringLiteral("铰制孔用螺栓的光杆直径"),
            QStringLiteral("GB 27-88")};
}

Reference safetyFactorTable()
{
    // With no source, tableText adds no "（摘自…）" suffix to this table's title.
    return {QStringLiteral("表二"), QStringLiteral("紧螺栓联接的安全系数S"), QString()};
}

QStringList safetySizeColumns()
{
    return {QStringLiteral("M6～M16"), QStringLiteral("M16～M30"), QStringLiteral("M30～M60")};
}

namespace {

// The nominal diameters at the ends of each size column of 表二.
constexpr double kColumnEnds[][2] = {{6, 16}, {16, 30}, {30, 60}};

} // namespace

QList<int> safetySizeColumnsOf(double d)
{
    QList<int> columns;
    // Each column includes both ends within 1e-9: 16 gives {0, 1}, 30 gives {1, 2}, 10 gives {0},
    // and 5 or 61 gives none.
    for (int c = 0; c < 3; ++c) {
        if (d >= kColumnEnds[c][0] - 1e-9 && d <= kColumnEnds[c][1] + 1e-9)
            columns << c;
    }
    return columns;
}

std::optional<Range> staticSafetyRange(bool highClass, double d)
{
    const QList<int> columns = safetySizeColumnsOf(d);
    if (columns.isEmpty())
        return std::nullopt;
    // These starting values let the first column set both bounds.
    double low = 1e9, high = 0;
    for (const int c : columns) {
        low = std::min(low, safetyFactor(highClass, false, c).low());
        high = std::max(high, safetyFactor(highClass, false, c).high());
    }
    // For a low class at 16, column 0 {5, 4} and column 1 {4, 2.5} give low 2.5 and high 5,
    // returned as {5, 2.5}, the larger first as the table prints its falling values.
    return Range {high, low};
}

std::optional<double> staticSafetyAt(bool highClass, double d)
{
    const QList<int> columns = safetySizeColumnsOf(d);
    if (columns.isEmpty())
        return std::nullopt;
    // At a boundary the first, smaller column is used. Its far end equals the next column's near
    // end: a low class at 16 reads column 0 with share 1, giving 4, which is column 1's start.
    const int c = columns.first();
    const Range r = safetyFactor(highClass, false, c);
    // For a high class at d 12: column 0 is {5.7, 5} and the share is (12 − 6)/10 = 0.6, so 5.7 −
    // 0.7·0.6 = 5.28, rounded to 5.3.
    const double share = (d - kColumnEnds[c][0]) / (kColumnEnds[c][1] - kColumnEnds[c][0]);
    return std::round((r.from + (r.to - r.from) * share) * 10) / 10;
}

Range safetyFactor(bool high, bool variableLoad, int column)
{
    // Rows: below 8.8, 8.8 and above; columns: static M6～M16 … M30～M60, then variable.
    static const Range table[2][6] = {
            {{5, 4}, {4, 2.5}, {2.5, 2}, {12.5, 8.5}, {8.5, 8.5}, {8.5, 12.5}},
            {{5.7, 5}, {5, 3.4}, {3.4, 3}, {10, 6.8}, {6.8, 6.8}, {6.8, 10}},
    };
    // The variable-load columns start at index 3. The column is clamped to 0..2, so any int stays
    // inside the table: high class, variable load, column 1 gives table[1][4] = {6.8, 6.8}.
    return table[high ? 1 : 0][(variableLoad ? 3 : 0) + std::clamp(column, 0, 2)];
}

bool highClass(const QString &propertyClass)
{
    // The class is compared as a number: "10.9" reads 10.9 and counts, while a text with no digits
    // reads 0 and counts as below 8.8.
    return numeric::read(propertyClass) >= 8.8 - 1e-9;
}

bool alloySteelClass(const QString &propertyClass)
{
    return numeric::read(propertyClass) >= 10.9 - 1e-9;
}

Range amplitudeSafetyFactor()
{
    return {2.5, 4};
}

Reference fatigueFactorTable()
{
    return {QStringLiteral("表三"), QStringLiteral("螺纹的疲劳缺口系数Kσ和螺栓的尺寸系数εσ"),
            QString()};
}

const std::vector<Factor> &sizeFactors()
{
    static const std::vector<Factor> factors
            = {{12, 1.0}, {16, 0.87}, {20, 0.81}, {24, 0.76}, {28, 0.71}, {32, 0.68}};
    return factors;
}

const std::vector<Factor> &notchFactors()
{
    static const std::vector<Factor> factors = {{400, 3.0}, {600, 3.9}, {800, 4.8}, {1000, 5.2}};
    return factors;
}

std::optional<Range> sizeFactor(double d)
{
    // The table has no neighbour below its first entry, so every d up to 12 gets 1.0 here. A d of
    // 0 or below falls through to between, which gives none.
    if (d > 0 && d <= 12)
        return Range {1.0, 1.0};
    return between(sizeFactors(), d);
}

std::optional<Range> notchFactor(double tensile)
{
    // Tensile strengths below 400 MPa or above 1000 MPa give none.
    return between(notchFactors(), tensile);
}

QString tableText(const Reference &table)
{
    // The first line is the table's name, followed by its source in brackets when it has one.
    QStringList lines {table.name()
                       + (table.source.isEmpty() ? QString()
                                                 : QStringLiteral("（摘自%1）").arg(table.source))};
    // The body is chosen by comparing the table number with each table's own. A reference that
    // matches none, such as shankTable, yields only its title line.
    if (table.number == propertyClassTable().number) {
        for (const PropertyClass &c : propertyClasses())
            lines << QStringLiteral("%1级：σb %2 MPa，σs %3 MPa，HBS %4，%5")
                             .arg(c.name)
                             .arg(c.tensile)
                             .arg(c.yield)
                             .arg(c.hardness)
                             .arg(c.material);
    } else if (table.number == threadTable().number) {
        for (const Thread &t : threads())
            lines << QStringLiteral("%1%2：粗牙螺距 %3，细牙螺距 %4，中径 %5，小径 %6")
                             .arg(t.size(),
                                  t.secondSeries ? QStringLiteral("（第二系列）") : QString(),
                                  numeric::write(t.pitch), t.finePitches, t.pitchDiameter(),
                                  t.minorDiameter());
    } else if (table.number == safetyFactorTable().number) {
        // The outer loop is the load and the inner one the class. The rows run static below 8.8,
        // static 8.8 and above, variable below, variable above, each with three cells such as
        // "M6～M16 5～4".
        for (const bool variable : {false, true}) {
            for (const bool high : {false, true}) {
                QStringList cells;
                for (int column = 0; column < 3; ++column)
                    cells << safetySizeColumns().at(column) + " "
                                    + safetyFactor(high, variable, column).text();
                lines << QStringLiteral("不控制预紧力，%1，%2：%3")
                                 .arg(variable ? QStringLiteral("变载荷")
                                               : QStringLiteral("静载荷"),
                                      high ? QStringLiteral("8.8级及以上")
                                           : QStringLiteral("8.8级以下"),
                                      cells.join(QStringLiteral("，")));
            }
        }
        // After the four rows comes one line for the exact calculation, ending with Sa taken from
        // amplitudeSafetyFactor, "2.5～4".
        lines << QStringLiteral("精确计算，控制预紧力：S = 1.2～1.5，Sa = 1.5～2.5；不控制预紧力："
                                "S按上表静载荷取值，Sa = %1")
                         .arg(amplitudeSafetyFactor().text());
    } else if (table.number == fatigueFactorTable().number) {
        QStringList sizes, notches;
        // Only the first size entry, found by its address against front(), is marked "≤", in line
        // with sizeFactor giving 1.0 for every d up to 12.
        for (const Factor &f : sizeFactors())
            sizes << QStringLiteral("d %1%2 mm：%3")
                             .arg(&f == &sizeFactors().front() ? QStringLiteral("≤") : QString(),
                                  numeric::write(f.key), numeric::write(f.value));
        for (const Factor &f : notchFactors())
            notches << QStringLiteral("σb %1 MPa：%2")
                               .arg(numeric::write(f.key), numeric::write(f.value));
        lines << QStringLiteral("尺寸系数εσ：") + sizes.join(QStringLiteral("，"))
              << QStringLiteral("切制螺纹Kσ：") + notches.join(QStringLiteral("，"))
              << QStringLiteral("辗制螺纹Kσ比切制螺纹的Kσ值小20%");
    }
    // The lines are joined with newlines, with none after the last.
    return lines.join(u'\n');
}

} // namespace tables
