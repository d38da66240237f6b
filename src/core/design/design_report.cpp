// SPDX-FileCopyrightText: 2026 The boltdesign developers
// SPDX-License-Identifier: MIT

#include "design_report.h"

#include "design/design_keys.h"
#include "report/report_lines.h"
#include "tables/choices.h"

namespace design {

namespace {

report::Material material(bool castIron, bool steel)
{
    return {castIron, tables::castIron(), steel, tables::steel()};
}

} // namespace

// Compares the name against the three design screen keys only; any other name, the start screen's
// included, gives none.
std::optional<BoltDesign> designOfScreen(const QString &screen)
{
    if (screen == keys::kFormjin2)
        return BoltDesign::Tight;
    if (screen == keys::kFormjian)
        return BoltDesign::Reamed;
    if (screen == keys::kFormsong)
        return BoltDesign::Loose;
    return std::nullopt;
}

std::optional<BoltDesign> reportedDesign(const Record &record)
{
    // The screen on view is reported only if the record holds that design. For example, with the
    // reamed screen shown but no reamed record, control falls through to the first design held.
    if (const std::optional<BoltDesign> onView = designOfScreen(record.shown)) {
        const bool held = *onView == BoltDesign::Tight ? record.tight.has_value()
                : *onView == BoltDesign::Reamed        ? record.reamed.has_value()
                                                       : record.loose.has_value();
        if (held)
            return onView;
    }
    // From the start screen: the design screen it leads to.
    if (record.tight)
        return BoltDesign::Tight;
    // The order of the tests gives precedence when several designs are held: tight, then reamed,
    // then loose.
    if (record.reamed)
        return BoltDesign::Reamed;
    if (record.loose)
        return BoltDesign::Loose;
    return std::nullopt;
}

QStringList reportLines(const Record &record, BoltDesign design)
{
    const GroupRecord &g = record.group;
    // Each branch needs both the asked design and its record. The tight bolt takes its loads,
    // preloads, faces, count and materials from the shared group record; only size, grade and
    // class come from the tight record.
    if (design == BoltDesign::Tight && record.tight) {
        const TightRecord &t = *record.tight;
        report::TightBolt bolt;
        bolt.faces = g.faces;
        bolt.boltCount = g.boltCount;
        bolt.boltType = tables::tightBolt();
        bolt.size = t.size;
        bolt.grade = t.grade;
        bolt.propertyClass = t.propertyClass;
        bolt.externalLoad = g.externalLoad;
        bolt.lateralForce = g.lateralForce;
        bolt.axialForce = g.axialForce;
        bolt.exactResidualPreload = g.exactResidual;
        bolt.roughResidualPreload = g.roughResidual;
        bolt.preloadTaken = g.preloadTaken;
        bolt.workingLoad = g.workingLoad;
        bolt.totalTension = g.totalTension;
        bolt.gasket = g.gasketText;
        bolt.material = material(g.castIron, g.steel);
        return report::lines(bolt);
    }
    if (design == BoltDesign::Reamed && record.reamed) {
        const ReamedRecord &r = *record.reamed;
        report::ReamedBolt bolt;
        bolt.faces = r.faces;
        bolt.boltCount = r.boltCount;
        bolt.boltType = tables::reamedBolt();
        bolt.size = r.size;
        bolt.grade = r.grade;
        bolt.propertyClass = r.propertyClass;
        // The reamed record's own force serves as the report's external load, and the faces and
        // count come from the reamed record, not the group.
        bolt.externalLoad = r.force;
        bolt.workingLoad = r.workingLoad;
        bolt.shankDiameter = r.shankDiameter;
        bolt.material = material(r.castIron, r.steel);
        return report::lines(bolt);
    }
    if (design == BoltDesign::Loose && record.loose) {
        const LooseRecord &l = *record.loose;
        report::LooseBolt bolt;
        bolt.force = l.force;
        bolt.boltCount = l.boltCount;
        bolt.boltType = tables::looseBolt();
        bolt.size = l.size;
        bolt.grade = l.grade;
        bolt.propertyClass = l.propertyClass;
        bolt.minorDiameter = l.minorDiameter;
        return report::lines(bolt);
    }
    // A design whose record is absent falls through every branch to an empty list.
    return {};
}

} // namespace design
