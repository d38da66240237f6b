// SPDX-FileCopyrightText: 2026 The boltdesign developers
// SPDX-License-Identifier: MIT

#include "core_support.h"

#include "design/design_record.h"
#include "design/schema.h"
#include "tables/choices.h"
#include "text/numeric_text.h"

#include <QJsonObject>

#include <QStringDecoder>

#ifdef Q_OS_WIN
#    include <string>

#    include <windows.h>
#endif

// Returns the text that numeric::write gives for a present value, and a single "-" when the
// optional is empty.
QString shown(std::optional<double> value)
{
    return value ? numeric::write(*value) : QStringLiteral("-");
}

// Decodes GBK bytes and splits them into lines. Every line, including the last, must end in CR LF.
// For example, "a\r\nb\r\n" gives ["a", "b"]. Input without a final CR LF, including empty input,
// gives one marker line instead.
QStringList gbkLines(const QByteArray &bytes)
{
#ifdef Q_OS_WIN
    // Without ICU Qt has no GBK: Windows's own, code page 936.
    const int size = MultiByteToWideChar(936, 0, bytes.constData(), int(bytes.size()), nullptr, 0);
    // The first MultiByteToWideChar call passes a null buffer and only measures the output length.
    // This buffer is sized from that result before the second call fills it.
    std::wstring wide(size_t(size), L'\0');
    MultiByteToWideChar(936, 0, bytes.constData(), int(bytes.size()), wide.data(), size);
    QString text = QString::fromStdWString(wide);
#else
    QStringDecoder gbk("GBK");
    QString text = gbk.decode(bytes);
#endif
    // A missing terminator is reported as a line of its own rather than as an error, so a
    // comparison against expected lines fails visibly.
    if (!text.endsWith(QLatin1String("\r\n")))
        return {QStringLiteral("(no CR LF at the end)")};
    // Dropping the final CR LF first keeps split from producing an empty string after the last
    // line.
    text.chop(2);
    return text.split(QStringLiteral("\r\n"));
}

// Builds a loose-bolt report whose values, all kept as strings, are the same ones that appear in
// looseExampleLines.
report::LooseBolt looseExample()
{
    report::LooseBolt bolt;
    bolt.force = "10000";
    bolt.boltCount = "4";
    bolt.boltType = "松螺栓";
    bolt.size = "M6";
    bolt.grade = "C";
    bolt.propertyClass = "4.6";
    bolt.minorDiameter = "4.917";
    return bolt;
}

// Only the last line varies, ending with the given material. The values include unrounded doubles
// such as 3882.35294117647, so the comparison is against exact text.
QStringList tightExampleLines(const QString &material)
{
    return {"结合面数m为1",
            "螺栓个数为4",
            "螺栓类型为紧螺栓",
            "螺栓型号为M16",
            "产品等级为B",
            "螺栓性能等级为8.8",
            "外载荷为5000N",
            "横向分力为4000N",
            "轴向分力为8000N",
            "残余预紧力为14328.05N",
            "预紧力为25500N",
            "工作载荷为 3882.35294117647N",
            "螺栓的总拉力Fo为为26470.5882352941N",
            "垫片材料为选垫片材料",
            "联接件材料为" + material};
}

const QStringList &looseExampleLines()
{
    // A function-local static is built once on first call and shared by reference afterwards.
    static const QStringList lines
            = {"工作拉力为10000N", "螺栓个数为4",       "螺栓类型为松螺栓",   "螺栓型号为M6",
               "产品等级为C",      "螺栓性能等级为4.6", "螺栓小径d1为4.917mm"};
    return lines;
}

namespace {

using namespace design::schema;

// One screen's controls, written as the screen saves them.
class Screen
{
public:
    // The name is stored as given, and the title is decoded from UTF-8 so that non-ASCII titles
    // survive.
    explicit Screen(QLatin1StringView name, const char *title)
    {
        state.name = name;
        state.title = QString::fromUtf8(title);
    }
    // Appends one control entry with a single "text" key and returns itself for chaining. Entries
    // keep the order of the calls.
    Screen &text(const Control &c, const QString &value)
    {
        state.controls.append({QString::fromLatin1(c.name), QJsonObject {{"text", value}}});
        return *this;
    }
    Screen &checked(const Control &c, bool value)
    {
        state.controls.append({QString::fromLatin1(c.name), QJsonObject {{"checked", value}}});
        return *this;
    }
    // The "editText" key is added only for EditableList controls. For any other kind, the editText
    // argument is ignored.
    Screen &index(const Control &c, int value, const QString &editText = {})
    {
        QJsonObject o {{"index", value}};
        if (c.kind == Kind::EditableList)
            o.insert("editText", editText);
        state.controls.append({QString::fromLatin1(c.name), o});
        return *this;
    }
    // The count is the number of distances, or 0 when there are none. The sum is copied from d as
    // stored rather than recomputed.
    Screen &series(const char *name, const design::Distances &d)
    {
        state.series.append({QString::fromLatin1(name),
                             qsizetype(d.distances.size()) > 0 ? int(d.distances.size()) : 0, d.sum,
                             d.distances});
        return *this;
    }
    design::ScreenState state;
};

} // namespace

// Converts a record into saved screen state. The first screen is always written, and the second is
// appended only when the record has tight-bolt data.
design::State stateOf(const design::Record &r)
{
    design::State state;
    state.shown = r.shown;
    state.titleBlock = r.titleBlock;
    const design::GroupRecord &g = r.group;
    Screen jin1(jin1::kScreen, "螺栓设计");
    // Optjin is checked only when neither a reamed nor a loose record is present.
    jin1.checked(jin1::Optjiao, r.reamed.has_value())
            .checked(jin1::Optsong, r.loose.has_value())
            .checked(jin1::Optjin, !r.reamed && !r.loose)
            .text(jin1::Textk, g.k)
            .text(jin1::Textm, g.faces)
            .text(jin1::Textmc, g.friction)
            .text(jin1::Textz, g.boltCount)
            .series("ri", g.ri)
            .checked(jin1::Chkzhu, g.castIron)
            .checked(jin1::Chkgan, g.steel)
            .checked(jin1::Chk, g.variableLoad)
            .text(jin1::Textf, g.externalLoad)
            .text(jin1::Textfv, g.lateralForce)
            .text(jin1::Textlt, g.lateralDistance)
            .text(jin1::Textamin, g.alphaMin)
            .index(jin1::Cmb, g.roughCase,
                   tables::item(
                           [] {
                               // The names of all working conditions are collected so that
                               // tables::item can derive the combo's edit text from the same
                               // index.
                               QStringList names;
                               for (const tables::WorkingCondition &c : tables::workingConditions())
                                   names << c.name;
                               return names;
                           }(),
                           g.roughCase))
            .text(jin1::Textclfpp, g.roughFactor)
            .index(jin1::Combo1, g.gasket, g.gasketText)
            .text(jin1::Textkc, g.stiffness)
            .text(jin1::Textfh, g.axialForce)
            .text(jin1::Textfp1, g.preloadTaken)
            .series("li", g.li)
            .text(jin1::Textlmax, g.lmax)
            .text(jin1::Textlfv, g.lfv)
            .text(jin1::Textlfh, g.lfh)
            .checked(jin1::Opty, g.sense == design::GroupRecord::Sense::Same)
            .checked(jin1::Optn, g.sense == design::GroupRecord::Sense::Opposite)
            .text(jin1::Textt, g.torque)
            .text(jin1::Textfpp, g.exactResidual)
            .text(jin1::Textfpp1, g.roughResidual)
            .text(jin1::Textfp, g.preload)
            .text(jin1::Textmv, g.mv)
            .text(jin1::Textmh, g.mh)
            .text(jin1::Textzhuanju, g.moment)
            .text(jin1::Textgzf, g.workingLoad)
            .text(jin1::Textfo, g.totalTension);
    // This flag is not a control, so it is set on the state after the chain is complete.
    jin1.state.residualEntered = g.residualEntered;
    // Appending here puts this screen at index 0, ahead of any second screen.
    state.screens.append(jin1.state);
    if (r.tight) {
        const design::TightRecord &t = *r.tight;
        Screen jin2(jin2::kScreen, "紧螺栓设计");
        // QList::indexOf gives -1 when the grade or size is not in its table, and that -1 is
        // stored as the index unchanged.
        jin2.index(jin2::Cmb2, int(tables::grades().indexOf(t.grade)))
                .text(jin2::Textdj, t.propertyClass)
                .text(jin2::Textqf, t.yieldPoint)
                .text(jin2::Textqd, t.tensileStrength)
                .text(jin2::Textd, t.nominalEstimate)
                .text(jin2::Texts, t.safety)
                .index(jin2::Cmb3, int(tables::threadSizes().indexOf(t.size)))
                .text(jin2::Textxj1, t.minorDiameter)
                .checked(jin2::Optju, t.face == design::TightRecord::Face::Rectangle)
                .checked(jin2::Optyuan, t.face == design::TightRecord::Face::Circle)
                .text(jin2::Textjul, t.length)
                .text(jin2::Textjub, t.width)
                .text(jin2::Textyuan, t.diameter)
                .text(jin2::Textyyjy, t.allowableBearing)
                .text(jin2::Textccxs, t.sizeFactor)
                .text(jin2::Textqkxs, t.notchFactor)
                .text(jin2::Textaqxs, t.amplitudeSafety)
                .text(jin2::Textxy, t.allowable)
                .text(jin2::textxj, t.minimumMinor)
                .text(jin2::Textmlw, t.modulus)
                .text(jin2::Textmianji, t.area);
        state.screens.append(jin2.state);
    }
    return state;
}
