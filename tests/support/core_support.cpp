// SPDX-FileCopyrightText: 2026 The boltdesign developers
// SPDX-License-Identifier: MIT

#include "core_support.h"

#include "text/numeric_text.h"

#include <QStringDecoder>

#ifdef Q_OS_WIN
#    include <string>

#    include <windows.h>
#endif

QString shown(std::optional<double> value)
{
    return value ? numeric::write(*value) : QStringLiteral("-");
}

QStringList gbkLines(const QByteArray &bytes)
{
#ifdef Q_OS_WIN
    // Without ICU Qt has no GBK: Windows's own, code page 936.
    const int size = MultiByteToWideChar(936, 0, bytes.constData(), int(bytes.size()), nullptr, 0);
    std::wstring wide(size_t(size), L'\0');
    MultiByteToWideChar(936, 0, bytes.constData(), int(bytes.size()), wide.data(), size);
    QString text = QString::fromStdWString(wide);
#else
    QStringDecoder gbk("GBK");
    QString text = gbk.decode(bytes);
#endif
    if (!text.endsWith(QLatin1String("\r\n")))
        return {QStringLiteral("(no CR LF at the end)")};
    text.chop(2);
    return text.split(QStringLiteral("\r\n"));
}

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
    static const QStringList lines
            = {"工作拉力为10000N", "螺栓个数为4",       "螺栓类型为松螺栓",   "螺栓型号为M6",
               "产品等级为C",      "螺栓性能等级为4.6", "螺栓小径d1为4.917mm"};
    return lines;
}
