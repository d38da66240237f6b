// SPDX-FileCopyrightText: 2026 The boltdesign developers
// SPDX-License-Identifier: MIT

#include "design_record.h"

#include "design/design_keys.h"
#include "tables/choices.h"

#include <QHash>
#include <QJsonObject>

namespace design {

namespace {

// One screen's controls by name.
class Controls
{
public:
    explicit Controls(const ScreenState &screen)
    {
        for (const auto &[name, control] : screen.controls)
            byName.insert(name, control);
    }

    QString text(const char *name) const { return value(name, keys::kText).toString(); }
    bool checked(const char *name) const { return value(name, keys::kChecked).toBool(); }
    QString editText(const char *name) const { return value(name, keys::kEditText).toString(); }
    int index(const char *name) const { return value(name, keys::kIndex).toInt(-1); }

private:
    QJsonValue value(const char *name, QLatin1StringView key) const
    {
        return byName.value(QString::fromLatin1(name)).value(key);
    }
    QHash<QString, QJsonObject> byName;
};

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
    g.k = c.text("Textk");
    g.faces = c.text("Textm");
    g.friction = c.text("Textmc");
    g.boltCount = c.text("Textz");
    g.ri = distances(screen, "ri");
    g.castIron = c.checked("Chkzhu");
    g.steel = c.checked("Chkgan");
    g.variableLoad = c.checked("Chk");
    g.externalLoad = c.text("Textf");
    g.lateralForce = c.text("Textfv");
    g.lateralDistance = c.text("Textlt");
    g.alphaMin = c.text("Textamin");
    g.roughCase = c.index("Cmb");
    g.roughFactor = c.text("Textclfpp");
    g.gasket = c.index("Combo1");
    g.gasketText = c.editText("Combo1");
    g.stiffness = c.text("Textkc");
    g.axialForce = c.text("Textfh");
    g.preloadTaken = c.text("Textfp1");
    g.li = distances(screen, "li");
    g.lmax = c.text("Textlmax");
    g.lfv = c.text("Textlfv");
    g.lfh = c.text("Textlfh");
    g.sense = c.checked("Opty") ? GroupRecord::Sense::Same
            : c.checked("Optn") ? GroupRecord::Sense::Opposite
                                : GroupRecord::Sense::None;
    g.residualEntered = screen.residualEntered;
    g.torque = c.text("Textt");
    g.exactResidual = c.text("Textfpp");
    g.roughResidual = c.text("Textfpp1");
    g.preload = c.text("Textfp");
    g.mv = c.text("Textmv");
    g.mh = c.text("Textmh");
    g.moment = c.text("Textzhuanju");
    g.workingLoad = c.text("Textgzf");
    g.totalTension = c.text("Textfo");
    return g;
}

TightRecord tight(const ScreenState &screen)
{
    const Controls c(screen);
    TightRecord t;
    t.grade = tables::item(tables::grades(), c.index("Cmb2"));
    t.propertyClass = c.text("Textdj");
    t.yieldPoint = c.text("Textqf");
    t.tensileStrength = c.text("Textqd");
    t.nominalEstimate = c.text("Textd");
    t.safety = c.text("Texts");
    t.size = tables::item(tables::threadSizes(), c.index("Cmb3"));
    t.minorDiameter = c.text("Textxj1");
    t.face = c.checked("Optju")    ? TightRecord::Face::Rectangle
            : c.checked("Optyuan") ? TightRecord::Face::Circle
                                   : TightRecord::Face::None;
    t.length = c.text("Textjul");
    t.width = c.text("Textjub");
    t.diameter = c.text("Textyuan");
    t.allowableBearing = c.text("Textyyjy");
    t.sizeFactor = c.text("Textccxs");
    t.notchFactor = c.text("Textqkxs");
    t.amplitudeSafety = c.text("Textaqxs");
    t.allowable = c.text("Textxy");
    t.minimumMinor = c.text("textxj");
    t.modulus = c.text("Textmlw");
    t.area = c.text("Textmianji");
    return t;
}

ReamedRecord reamed(const ScreenState &screen)
{
    const Controls c(screen);
    ReamedRecord r;
    r.force = c.text("Textf");
    r.boltCount = c.text("Textz");
    r.faces = c.text("Textm");
    r.variableLoad = c.checked("Chk2");
    r.castIron = c.checked("Chkzhu");
    r.steel = c.checked("Chkgan");
    r.ri = distances(screen, "ri");
    r.rmax = c.text("Textrmax");
    r.distance = c.text("Textl");
    r.alphaMin = c.text("Textamin");
    r.minimumHeight = c.text("Texthmin");
    r.heightMaterial = c.checked("Opt1") ? ReamedRecord::HeightMaterial::CastIron
            : c.checked("Opt2")          ? ReamedRecord::HeightMaterial::Steel
                                         : ReamedRecord::HeightMaterial::None;
    r.grade = tables::item(tables::grades(), c.index("Cmb2"));
    r.propertyClass = c.text("Textdj");
    r.yieldPoint = c.text("Textqf");
    r.tensileStrength = c.text("Textqd");
    r.allowableShear = c.text("Textxyq");
    r.allowableBearing = c.text("Textxyj");
    const int size = c.index("Cmb3");
    if (size >= 0 && size < int(tables::shankSizes().size()))
        r.size = QString::fromLatin1(tables::shankSizes()[size].item);
    r.shankDiameter = c.text("Textzj");
    r.workingLoad = c.text("Textfs");
    r.minimumDiameter = c.text("Textd");
    return r;
}

LooseRecord loose(const ScreenState &screen)
{
    const Controls c(screen);
    LooseRecord l;
    l.force = c.text("Textf");
    l.boltCount = c.text("Textz");
    l.grade = tables::item(tables::grades(), c.index("Cmb2"));
    l.propertyClass = c.text("Textdj");
    l.yieldPoint = c.text("Textqf");
    l.safety = c.text("Texts");
    l.size = tables::item(tables::threadSizes(), c.index("Cmb3"));
    l.minorDiameter = c.text("Textxj1");
    l.allowable = c.text("Textxyl");
    l.minimumDiameter = c.text("Textd");
    return l;
}

} // namespace

Record record(const State &state)
{
    Record r;
    r.shown = state.shown;
    if (state.titleBlock)
        r.titleBlock = *state.titleBlock;
    else
        r.titleBlock.topic = QStringLiteral("螺栓联接设计");
    for (const ScreenState &screen : state.screens) {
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
