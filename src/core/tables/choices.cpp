// SPDX-FileCopyrightText: 2026 The boltdesign developers
// SPDX-License-Identifier: MIT

#include "choices.h"

#include "text/numeric_text.h"

namespace tables {

// Each of these five captions is built anew on every call from a fixed literal.
QString reamedBolt()
{
    return QStringLiteral("铰制孔螺栓");
}

QString looseBolt()
{
    return QStringLiteral("松螺栓");
}

QString tightBolt()
{
    return QStringLiteral("紧螺栓");
}

QString castIron()
{
    return QStringLiteral("铸铁");
}

QString steel()
{
    return QStringLiteral("钢");
}

QStringList grades()
{
    return {"A", "B", "C"};
}

QStringList threadSizes()
{
    return {"M3",  "M3.5", "M4",  "M4.5", "M5",  "M6",  "M8",  "M10", "M12",
            "M14", "M16",  "M18", "M20",  "M22", "M24", "M27", "M30", "M33",
            "M36", "M39",  "M42", "M45",  "M48", "M52", "M56", "M60"};
}

// The list is built once, on the first call, and the returned reference stays valid for the rest
// of the program.
const std::vector<ShankSize> &shankSizes()
{
    static const std::vector<ShankSize> sizes = {
            {" M6", "7"},    {" M8", "9"},    {" M10", "11"}, {" M12", "13"},  {"(M14)", "15"},
            {" M16", "17"},  {"(M18)", "19"}, {" M20", "21"}, {"(M22)", "23"}, {" M24", "25"},
            {"(M27)", "28"}, {" M30", "32"},  {" M36", "38"},
    };
    return sizes;
}

const std::vector<WorkingCondition> &workingConditions()
{
    // The foundation bolt's hint is plain "F", so its factor is the one-value range {1.0, 1.0}, k
    // = 1.
    static const std::vector<WorkingCondition> conditions = {
            {QStringLiteral("F不变化"),
             QStringLiteral("0.2-0.6F"),
             QStringLiteral("外载荷FΣ不变化"),
             {0.2, 0.6}},
            {QStringLiteral("F有变化"),
             QStringLiteral("0.6-1.0F"),
             QStringLiteral("外载荷FΣ有变化"),
             {0.6, 1.0}},
            {QStringLiteral("压力容器的紧密联接"),
             QStringLiteral("1.5-1.8F"),
             QStringLiteral("压力容器的紧密联接"),
             {1.5, 1.8}},
            {QStringLiteral("地脚螺栓联接"),
             QStringLiteral("F"),
             QStringLiteral("地脚螺栓联接"),
             {1.0, 1.0}},
    };
    return conditions;
}

const std::vector<Gasket> &gaskets()
{
    // nullptr marks the two entries where the user picks Kc; the three soft gaskets carry their
    // fixed Kc as text.
    static const std::vector<Gasket> materials = {
            {QStringLiteral("不用垫片"), nullptr}, {QStringLiteral("金属垫片"), nullptr},
            {QStringLiteral("皮革垫片"), "0.7"},   {QStringLiteral("铜皮石棉垫片"), "0.8"},
            {QStringLiteral("橡胶垫片"), "0.9"},
    };
    return materials;
}

QString item(const QStringList &items, int index)
{
    // Any index outside the list, including −1, gives an empty string instead of an element.
    return index >= 0 && index < items.size() ? items.at(index) : QString();
}

std::optional<double> nominalDiameter(const QString &size)
{
    // Blanks and brackets come off first: " M6" becomes "M6" and "(M14)" becomes "M14".
    QString digits = size.trimmed();
    digits.remove(u'(').remove(u')');
    if (!digits.startsWith(u'M'))
        return std::nullopt;
    // The text after the "M" is read as a number: "M3.5" gives 3.5.
    const double d = numeric::read(QStringView(digits).mid(1));
    // "M" alone reads as 0 and gives none, as do zero and negative values.
    return d > 0 ? std::optional<double>(d) : std::nullopt;
}

} // namespace tables
