// SPDX-FileCopyrightText: 2026 The boltdesign developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// The four reference tables the design screens show as pictures, as data: the property classes
// of bolts, the metric thread table, the safety factors of tight bolts and the fatigue factors.
// The pictures are drawn from it, the sheet checks the values read off it, and the answer key
// reads it as a student would.
namespace tables {

// A table as the screens and the sheet cite it.
struct Reference
{
    QString number; // 表一
    QString title; // 螺栓的性能等级
    QString source; // GB 3098.1-82
    QString name() const { return number + " " + title; }
};

// 表一: the property classes of bolts, screws and studs.
struct PropertyClass
{
    QString name; // 8.8
    int tensile; // σb min, MPa
    int yield; // σs min, MPa
    int hardness; // HBS min
    QString material; // the recommended material
};
Reference propertyClassTable();
const std::vector<PropertyClass> &propertyClasses();
const PropertyClass *propertyClass(const QString &name);

// 表四: the basic sizes of the metric threads; the second series in brackets.
struct Thread
{
    double d; // nominal diameter, mm
    bool secondSeries;
    double pitch; // coarse pitch P
    QString finePitches; // "2, 1.5, 1"
    // d2 = d − 0.6495P and d1 = d − 1.0825P, as the table prints them (three decimals).
    QString pitchDiameter() const;
    QString minorDiameter() const;
    QString size() const; // "M20"
};
Reference threadTable();
const std::vector<Thread> &threads();
const Thread *thread(double d);

// The reamed-hole bolts' shank diameters, as the screen's size list gives them.
Reference shankTable();

// 表二: the safety factor S of a tight bolt whose preload is not controlled, by property class,
// load and size, and the safety factors of the exact calculation.
struct Range
{
    double from, to; // as the table prints them: 5～4 is {5, 4}
    double low() const { return std::min(from, to); }
    double high() const { return std::max(from, to); }
    bool holds(double value) const { return value >= low() - 1e-9 && value <= high() + 1e-9; }
    QString text() const;
};
Reference safetyFactorTable();
// The size columns of the table: M6～M16, M16～M30, M30～M60.
QStringList safetySizeColumns();
// The columns a nominal diameter falls in: one, or two for a size the table prints at the end
// of one column and the start of the next (M16, M30). None outside M6 to M60.
QList<int> safetySizeColumnsOf(double d);
// S for a class (8.8 and above, or below), a load and a size column.
Range safetyFactor(bool highClass, bool variableLoad, int column);
// What the static columns allow at a nominal diameter: their range, the two columns' ranges
// together at a boundary. None outside M6 to M60.
std::optional<Range> staticSafetyRange(bool highClass, double d);
// S read for a nominal diameter as the table means it, falling with the size within its column:
// interpolated between the column's ends and rounded to 0.1. The columns meet at their
// boundaries, so M16 and M30 read alike from either side. None outside M6 to M60.
std::optional<double> staticSafetyAt(bool highClass, double d);
// Whether a class is 8.8 or above.
bool highClass(const QString &propertyClass);
// Whether bolts of a class are of alloy steel, quenched and tempered: 10.9 and 12.9.
bool alloySteelClass(const QString &propertyClass);
// The stress-amplitude safety factor Sa when the preload is not controlled.
Range amplitudeSafetyFactor();

// 表三: the size factor εσ of a bolt and the fatigue notch factor Kσ of its thread.
struct Factor
{
    double key; // d in mm, or σb in MPa
    double value;
};
Reference fatigueFactorTable();
const std::vector<Factor> &sizeFactors(); // the first for d ≤ 12
const std::vector<Factor> &notchFactors(); // cut threads
// The range a reading may take between the table's neighbouring entries (one value where the
// table lists the key); none outside the table.
std::optional<Range> sizeFactor(double d);
std::optional<Range> notchFactor(double tensile);

// The tables' rows as text, for assistive technology: a line a row.
QString tableText(const Reference &table);

} // namespace tables
