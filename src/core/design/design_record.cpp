// SPDX-FileCopyrightText: 2026 The boltdesign developers
// SPDX-License-Identifier: MIT

#include "design_record.h"

#include "design/design_keys.h"
#include "design/schema.h"
#include "tables/choices.h"

#include <QHash>
#include <QJsonObject>

namespace design {

namespace {

using namespace schema;

// One screen's controls by name.
class Controls
{
public:
    // Indexes the controls by name so each lookup below is a hash lookup; a later entry of the
    // same name would replace an earlier one.
    explicit Controls(const ScreenState &screen)
    {
        for (const auto &[name, control] : screen.controls)
            byName.insert(name, control);
    }

    // A control the screen lacks, or a property it lacks, reads as an empty text, false, or an
    // index of -1, so a partial screen still yields a full record with defaults.
    QString text(const schema::Control &c) const { return value(c, keys::kText).toString(); }
    bool checked(const schema::Control &c) const { return value(c, keys::kChecked).toBool(); }
    QString editText(const schema::Control &c) const
    {
        return value(c, keys::kEditText).toString();
    }
    // The default of -1 stands for no choice, matching roughCase and gasket in GroupRecord.
    int index(const schema::Control &c) const { return value(c, keys::kIndex).toInt(-1); }

private:
    QJsonValue value(const schema::Control &c, QLatin1StringView key) const
    {
        // Control names are Latin-1 in the schema and are widened to match the QString keys taken
        // from the file.
        return byName.value(QString::fromLatin1(c.name)).value(key);
    }
    QHash<QString, QJsonObject> byName;
};

// Returns the stored single-precision sum with its distances; a series the screen lacks gives a
// zero sum and no distances.
Distances distances(const ScreenState &screen, const QString &name)
{
    for (const SeriesState &series : screen.series) {
        if (series.name == name)
            return {series.sum, series.distances};
    }
    return {};
}

GroupRecord group(const ScreenState &screen)
{
    const Controls c(screen);
    GroupRecord g;
    g.k = c.text(jin1::Textk);
    g.faces = c.text(jin1::Textm);
    g.friction = c.text(jin1::Textmc);
    g.boltCount = c.text(jin1::Textz);
    g.ri = distances(screen, "ri");
    g.castIron = c.checked(jin1::Chkzhu);
    g.steel = c.checked(jin1::Chkgan);
    g.variableLoad = c.checked(jin1::Chk);
    g.externalLoad = c.text(jin1::Textf);
    g.lateralForce = c.text(jin1::Textfv);
    g.lateralDistance = c.text(jin1::Textlt);
    g.alphaMin = c.text(jin1::Textamin);
    g.roughCase = c.index(jin1::Cmb);
    g.roughFactor = c.text(jin1::Textclfpp);
    g.gasket = c.index(jin1::Combo1);
    g.gasketText = c.editText(jin1::Combo1);
    g.stiffness = c.text(jin1::Textkc);
    g.axialForce = c.text(jin1::Textfh);
    g.preloadTaken = c.text(jin1::Textfp1);
    g.li = distances(screen, "li");
    g.lmax = c.text(jin1::Textlmax);
    g.lfv = c.text(jin1::Textlfv);
    g.lfh = c.text(jin1::Textlfh);
    // Opty is tested first, so if both options were checked the sense is Same; with neither
    // checked it is None.
    g.sense = c.checked(jin1::Opty) ? GroupRecord::Sense::Same
            : c.checked(jin1::Optn) ? GroupRecord::Sense::Opposite
                                    : GroupRecord::Sense::None;
    g.residualEntered = screen.residualEntered;
    g.torque = c.text(jin1::Textt);
    g.exactResidual = c.text(jin1::Textfpp);
    g.roughResidual = c.text(jin1::Textfpp1);
    g.preload = c.text(jin1::Textfp);
    g.mv = c.text(jin1::Textmv);
    g.mh = c.text(jin1::Textmh);
    g.moment = c.text(jin1::Textzhuanju);
    g.workingLoad = c.text(jin1::Textgzf);
    g.totalTension = c.text(jin1::Textfo);
    return g;
}

TightRecord tight(const ScreenState &screen)
{
    const Controls c(screen);
    TightRecord t;
    // The chosen list index is turned into the list's item text through the tables, so the record
    // holds the grade as text rather than as a position.
    t.grade = tables::item(tables::grades(), c.index(jin2::Cmb2));
    t.propertyClass = c.text(jin2::Textdj);
    t.yieldPoint = c.text(jin2::Textqf);
    t.tensileStrength = c.text(jin2::Textqd);
    t.nominalEstimate = c.text(jin2::Textd);
    t.safety = c.text(jin2::Texts);
    t.size = tables::item(tables::threadSizes(), c.index(jin2::Cmb3));
    t.minorDiameter = c.text(jin2::Textxj1);
    // As with the sense on the group screen, the first option checked wins and neither gives None.
    t.face = c.checked(jin2::Optju)    ? TightRecord::Face::Rectangle
            : c.checked(jin2::Optyuan) ? TightRecord::Face::Circle
                                       : TightRecord::Face::None;
    t.length = c.text(jin2::Textjul);
    t.width = c.text(jin2::Textjub);
    t.diameter = c.text(jin2::Textyuan);
    t.allowableBearing = c.text(jin2::Textyyjy);
    t.sizeFactor = c.text(jin2::Textccxs);
    t.notchFactor = c.text(jin2::Textqkxs);
    t.amplitudeSafety = c.text(jin2::Textaqxs);
    t.allowable = c.text(jin2::Textxy);
    t.minimumMinor = c.text(jin2::textxj);
    t.modulus = c.text(jin2::Textmlw);
    t.area = c.text(jin2::Textmianji);
    return t;
}

ReamedRecord reamed(const ScreenState &screen)
{
    const Controls c(screen);
    ReamedRecord r;
    r.force = c.text(jian::Textf);
    r.boltCount = c.text(jian::Textz);
    r.faces = c.text(jian::Textm);
    r.variableLoad = c.checked(jian::Chk2);
    r.castIron = c.checked(jian::Chkzhu);
    r.steel = c.checked(jian::Chkgan);
    r.ri = distances(screen, "ri");
    r.rmax = c.text(jian::Textrmax);
    r.distance = c.text(jian::Textl);
    r.alphaMin = c.text(jian::Textamin);
    r.minimumHeight = c.text(jian::Texthmin);
    r.heightMaterial = c.checked(jian::Opt1) ? ReamedRecord::HeightMaterial::CastIron
            : c.checked(jian::Opt2)          ? ReamedRecord::HeightMaterial::Steel
                                             : ReamedRecord::HeightMaterial::None;
    r.grade = tables::item(tables::grades(), c.index(jian::Cmb2));
    r.propertyClass = c.text(jian::Textdj);
    r.yieldPoint = c.text(jian::Textqf);
    r.tensileStrength = c.text(jian::Textqd);
    r.allowableShear = c.text(jian::Textxyq);
    r.allowableBearing = c.text(jian::Textxyj);
    // The index is bounds-checked against the shank sizes before use: -1 for no choice, or an
    // index past the table, leaves size empty.
    const int size = c.index(jian::Cmb3);
    if (size >= 0 && size < int(tables::shankSizes().size()))
        r.size = QString::fromLatin1(tables::shankSizes()[size].item);
    r.shankDiameter = c.text(jian::Textzj);
    r.workingLoad = c.text(jian::Textfs);
    r.minimumDiameter = c.text(jian::Textd);
    return r;
}

LooseRecord loose(const ScreenState &screen)
{
    const Controls c(screen);
    LooseRecord l;
    l.force = c.text(song::Textf);
    l.boltCount = c.text(song::Textz);
    l.grade = tables::item(tables::grades(), c.index(song::Cmb2));
    l.propertyClass = c.text(song::Textdj);
    l.yieldPoint = c.text(song::Textqf);
    l.safety = c.text(song::Texts);
    l.size = tables::item(tables::threadSizes(), c.index(song::Cmb3));
    l.minorDiameter = c.text(song::Textxj1);
    l.allowable = c.text(song::Textxyl);
    l.minimumDiameter = c.text(song::Textd);
    return l;
}

} // namespace

// Walks the screens of the state and fills the record part each one names; a screen absent from
// the state leaves its optional part empty, while group stays at its defaults.
Record record(const State &state)
{
    Record r;
    r.shown = state.shown;
    // A design without a title block still gets a topic on the sheet; the other entries stay
    // empty.
    if (state.titleBlock)
        r.titleBlock = *state.titleBlock;
    else
        r.titleBlock.topic = QStringLiteral("螺栓联接设计");
    for (const ScreenState &screen : state.screens) {
        // Screen names are matched one by one, so a screen name outside these four adds nothing to
        // the record.
        if (screen.name == keys::kFormjin1)
            r.group = group(screen);
        else if (screen.name == keys::kFormjin2)
            r.tight = tight(screen);
        else if (screen.name == keys::kFormjian)
            r.reamed = reamed(screen);
        else if (screen.name == keys::kFormsong)
            r.loose = loose(screen);
    }
    return r;
}

} // namespace design
