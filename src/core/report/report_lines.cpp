// SPDX-FileCopyrightText: 2026 The boltdesign developers
// SPDX-License-Identifier: MIT

#include "report_lines.h"

#include "text/numeric_text.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <optional>

#ifdef Q_OS_WIN
#    include <string>

#    include <windows.h>
#endif

namespace report {

namespace {

// The text in GBK, or nothing when GBK cannot hold one of its characters.
std::optional<QByteArray> toGbk(const QString &text)
{
#ifdef Q_OS_WIN
    // Qt knows GBK by name only through ICU; Windows has it as code page 936. No character is
    // replaced by a look-alike or a default one: that is a character GBK cannot hold.
    if (text.isEmpty())
        return QByteArray();
    const auto *wide = reinterpret_cast<const wchar_t *>(text.utf16());
    BOOL replaced = FALSE;
    const int size = WideCharToMultiByte(936, WC_NO_BEST_FIT_CHARS, wide, int(text.size()), nullptr,
                                         0, nullptr, &replaced);
    QByteArray bytes(size, Qt::Uninitialized);
    if (size == 0 || replaced
        || WideCharToMultiByte(936, WC_NO_BEST_FIT_CHARS, wide, int(text.size()), bytes.data(),
                               size, nullptr, &replaced)
                != size
        || replaced)
        return std::nullopt;
    return bytes;
#else
    QStringEncoder gbk("GBK", QStringConverter::Flag::Stateless);
    QByteArray bytes = gbk.encode(text);
    if (!gbk.isValid() || gbk.hasError())
        return std::nullopt;
    return bytes;
#endif
}

// The lines that name the bolt, the same in every report.
QStringList boltLines(const QString &boltCount, const QString &boltType, const QString &size,
                      const QString &grade, const QString &propertyClass)
{
    return {
            "螺栓个数为" + boltCount, "螺栓类型为" + boltType,          "螺栓型号为" + size,
            "产品等级为" + grade,     "螺栓性能等级为" + propertyClass,
    };
}

} // namespace

QStringList lines(const LooseBolt &bolt)
{
    return QStringList {"工作拉力为" + bolt.force + "N"}
    + boltLines(bolt.boltCount, bolt.boltType, bolt.size, bolt.grade, bolt.propertyClass)
            + QStringList {"螺栓小径d1为" + bolt.minorDiameter + "mm"};
}

QStringList lines(const TightBolt &bolt)
{
    return QStringList {"结合面数m为" + bolt.faces}
    + boltLines(bolt.boltCount, bolt.boltType, bolt.size, bolt.grade, bolt.propertyClass)
            + QStringList {
                    "外载荷为" + bolt.externalLoad + "N",
                    "横向分力为" + bolt.lateralForce + "N",
                    "轴向分力为" + bolt.axialForce + "N",
                    "残余预紧力为"
                            + residualPreloadText(bolt.exactResidualPreload,
                                                  bolt.roughResidualPreload)
                            + "N",
                    "预紧力为" + bolt.preloadTaken + "N",
                    "工作载荷为 " + bolt.workingLoad + "N",
                    "螺栓的总拉力Fo为为" + bolt.totalTension + "N",
                    "垫片材料为" + bolt.gasket,
                    "联接件材料为" + materialText(bolt.material),
            };
}

QStringList lines(const ReamedBolt &bolt)
{
    // The count of joint faces is labelled without "为" on this report.
    return QStringList {"结合面数m" + bolt.faces}
    + boltLines(bolt.boltCount, bolt.boltType, bolt.size, bolt.grade, bolt.propertyClass)
            + QStringList {
                    "外载荷为" + bolt.externalLoad + "N",
                    "螺栓的工作载荷Fs为" + bolt.workingLoad + "N",
                    "螺栓直径ds为" + bolt.shankDiameter + "mm",
                    "联接件材料为" + materialText(bolt.material),
            };
}

QString materialText(const Material &material)
{
    if (material.castIron && material.steel)
        return material.castIronCaption + "和" + material.steelCaption;
    if (material.castIron)
        return material.castIronCaption;
    if (material.steel)
        return material.steelCaption;
    return {};
}

QString residualPreloadText(const QString &exact, const QString &rough)
{
    return numeric::writeSingle(float(numeric::read(exact.isEmpty() ? rough : exact)));
}

// A line of the report stays one line: a line break, a NUL or another control character that
// a field holds (pasted, or from a file) is written as a space, so that no field adds a line.
QString oneLine(QString line)
{
    for (QChar &c : line) {
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator
            || c == QChar::ParagraphSeparator)
            c = u' ';
    }
    return line;
}

Encoded encodeGbk(const QStringList &lines)
{
    Encoded encoded;
    for (int i = 0; i < lines.size(); ++i) {
        const std::optional<QByteArray> line = toGbk(oneLine(lines.at(i)) + "\r\n");
        if (!line)
            return {QByteArray(), i + 1};
        encoded.bytes += *line;
    }
    return encoded;
}

std::optional<QString> decodeGbk(const QByteArray &bytes)
{
#ifdef Q_OS_WIN
    if (bytes.isEmpty())
        return QString();
    const int size = MultiByteToWideChar(936, MB_ERR_INVALID_CHARS, bytes.constData(),
                                         int(bytes.size()), nullptr, 0);
    if (size == 0)
        return std::nullopt;
    std::wstring wide(size_t(size), L'\0');
    MultiByteToWideChar(936, MB_ERR_INVALID_CHARS, bytes.constData(), int(bytes.size()),
                        wide.data(), size);
    return QString::fromStdWString(wide);
#else
    QStringDecoder gbk("GBK", QStringConverter::Flag::Stateless);
    QString text = gbk.decode(bytes);
    // ICU replaces what GBK does not hold rather than always saying so.
    if (!gbk.isValid() || gbk.hasError() || text.contains(QChar::ReplacementCharacter))
        return std::nullopt;
    return text;
#endif
}

} // namespace report
