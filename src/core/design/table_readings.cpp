// SPDX-FileCopyrightText: 2026 The boltdesign developers
// SPDX-License-Identifier: MIT

#include "table_readings.h"

#include "tables/choices.h"
#include "tables/reference_tables.h"
#include "text/numeric_text.h"

#include <cmath>

namespace design {

namespace {

class Readings
{
public:
    QList<Reading> list;

    // A value against a range of the table, or against an entry the table lacks.
    void add(const QString &name, const QString &symbol, const QString &unit,
             const tables::Reference &table, const QString &entry, const QString &read,
             const std::optional<tables::Range> &expected)
    {
        if (read.trimmed().isEmpty())
            return;
        Reading r {name, symbol, unit, table.number, entry, read.trimmed(), {}, false};
        if (expected) {
            r.expected = expected->text();
            // A reading agrees to the digits the table prints.
            const double value = numeric::read(read);
            r.agrees = value >= expected->low() - 5e-4 && value <= expected->high() + 5e-4;
        }
        list.append(r);
    }
};

std::optional<tables::Range> exactly(double value)
{
    return tables::Range {value, value};
}

// σs and σb of the property class entered.
void strengths(Readings &r, const QString &propertyClass, const QString &yield,
               const QString &tensile)
{
    const tables::PropertyClass *c = tables::propertyClass(propertyClass);
    const QString entry = propertyClass.trimmed() + QStringLiteral("级");
    const tables::Reference table = tables::propertyClassTable();
    r.add(QStringLiteral("屈服点"), "σs", "MPa", table, entry, yield,
          c ? exactly(c->yield) : std::nullopt);
    r.add(QStringLiteral("抗拉强度"), "σb", "MPa", table, entry, tensile,
          c ? exactly(c->tensile) : std::nullopt);
}

// d1 of the size chosen from the thread table.
void minorDiameter(Readings &r, const QString &size, const QString &minor)
{
    const std::optional<double> d = tables::nominalDiameter(size);
    const tables::Thread *t = d ? tables::thread(*d) : nullptr;
    r.add(QStringLiteral("所选螺栓的小径"), "d1", "mm", tables::threadTable(), size.trimmed(),
          minor, t ? exactly(numeric::read(t->minorDiameter())) : std::nullopt);
}

} // namespace

QList<Reading> readings(const Record &record)
{
    Readings r;
    if (record.tight) {
        const TightRecord &t = *record.tight;
        strengths(r, t.propertyClass, t.yieldPoint, t.tensileStrength);
        // S for the nominal diameter estimated and the class. The design checks the stress
        // amplitude of a varying load by itself (Sa), so its S is the static load's, as the
        // table's exact calculation directs for a preload that is not controlled.
        const bool high = tables::highClass(t.propertyClass);
        const bool variable = record.group.variableLoad;
        if (!t.safety.trimmed().isEmpty()) {
            const QString entry
                    = QStringLiteral("%1，%2，d = %3 mm")
                              .arg(high ? QStringLiteral("8.8级及以上")
                                        : QStringLiteral("8.8级以下"),
                                   QStringLiteral("静载荷"), t.nominalEstimate.trimmed());
            // A size at the boundary of two columns (M16, M30) is read in either.
            r.add(QStringLiteral("安全系数"), "S", {}, tables::safetyFactorTable(), entry, t.safety,
                  tables::staticSafetyRange(high, numeric::read(t.nominalEstimate)));
        }
        minorDiameter(r, t.size, t.minorDiameter);
        if (variable) {
            const std::optional<double> d = tables::nominalDiameter(t.size);
            r.add(QStringLiteral("螺栓的尺寸系数"), "εσ", {}, tables::fatigueFactorTable(),
                  t.size.trimmed(), t.sizeFactor, d ? tables::sizeFactor(*d) : std::nullopt);
            r.add(QStringLiteral("螺纹的疲劳缺口系数"), "Kσ", {}, tables::fatigueFactorTable(),
                  QStringLiteral("σb = %1 MPa，切制螺纹").arg(t.tensileStrength.trimmed()),
                  t.notchFactor, tables::notchFactor(numeric::read(t.tensileStrength)));
            r.add(QStringLiteral("应力幅安全系数"), "Sa", {}, tables::safetyFactorTable(),
                  QStringLiteral("不控制预紧力"), t.amplitudeSafety,
                  tables::amplitudeSafetyFactor());
        }
    }
    if (record.reamed) {
        const ReamedRecord &m = *record.reamed;
        strengths(r, m.propertyClass, m.yieldPoint, m.tensileStrength);
        std::optional<tables::Range> shank;
        for (const tables::ShankSize &s : tables::shankSizes()) {
            if (QString::fromLatin1(s.item).trimmed() == m.size.trimmed())
                shank = exactly(numeric::read(QString::fromLatin1(s.shankDiameter)));
        }
        r.add(QStringLiteral("螺栓光杆直径"), "ds", "mm", tables::shankTable(), m.size.trimmed(),
              m.shankDiameter, shank);
    }
    if (record.loose) {
        const LooseRecord &l = *record.loose;
        strengths(r, l.propertyClass, l.yieldPoint, {});
        minorDiameter(r, l.size, l.minorDiameter);
    }
    return r.list;
}

} // namespace design
