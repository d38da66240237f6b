// SPDX-FileCopyrightText: 2026 The boltdesign developers
// SPDX-License-Identifier: MIT

#include "design_file.h"

#include "design/design_keys.h"
#include "text/numeric_text.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QRegularExpression>
#include <QStringList>

#include <cmath>
#include <limits>

namespace design {

namespace {

using namespace keys;
// A field's text holds at most this many characters: no design was ever typed with a longer
// one, and a file that has one is no design of this program.
constexpr qsizetype kMaxText = 32767;

// Thrown by fail and caught only in read, which turns the reason into the message it returns.
struct Invalid
{
    QString why;
};

[[noreturn]] void fail(const QString &why)
{
    throw Invalid {why};
}

// Each reader takes a description of the value, used to name it in the message when the value has
// the wrong type.
QJsonObject object(const QJsonValue &value, const QString &what)
{
    if (!value.isObject())
        fail(QStringLiteral("%1不是一个对象").arg(what));
    return value.toObject();
}

QString string(const QJsonValue &value, const QString &what)
{
    if (!value.isString())
        fail(QStringLiteral("%1不是文字").arg(what));
    // Text up to kMaxText characters passes; a string of 32768 characters fails.
    if (value.toString().size() > kMaxText)
        fail(QStringLiteral("%1太长，没有文本框能容纳").arg(what));
    return value.toString();
}

// An integer held exactly by a JSON number, within the given limits.
int integer(const QJsonValue &value, int lowest, int highest, const QString &what)
{
    // A value that is not a number gives NaN here; the isDouble test rejects it before the NaN
    // comparisons matter. With limits -1 and 1000, 3 passes, while 2.5 fails the floor test and
    // 1001 the upper limit.
    const double d = value.toDouble(std::numeric_limits<double>::quiet_NaN());
    if (!value.isDouble() || d != std::floor(d) || d < lowest || d > highest)
        fail(QStringLiteral("%1不是%2到%3之间的整数").arg(what).arg(lowest).arg(highest));
    return int(d);
}

// The properties a control may carry, each with the type its value must have.
void checkControl(const QString &name, const QJsonObject &control)
{
    // Lower-case hex only: "#00ff00" matches, "#00FF00" and "#0f0" do not.
    static const QRegularExpression colour("^#[0-9a-f]{6}$");
    // Every key of the control must be one of the known properties with a value of its type; any
    // other key fails the whole file.
    for (auto it = control.begin(); it != control.end(); ++it) {
        const QString what = QStringLiteral("控件%1的%2").arg(name, it.key());
        const QString &key = it.key();
        if (key == kText || key == kEditText) {
            string(it.value(), what);
        } else if (key == kReadOnly || key == kDisabled || key == kHidden || key == kChecked) {
            if (!it.value().isBool())
                fail(QStringLiteral("%1不是 true 或 false").arg(what));
        } else if (key == kIndex) {
            integer(it.value(), -1, 1000, what);
        } else if (key == kBackground) {
            if (!colour.match(string(it.value(), what)).hasMatch())
                fail(QStringLiteral("%1不是颜色").arg(what));
        } else {
            fail(QStringLiteral("控件%1有未知的属性%2").arg(name, key));
        }
    }
}

SeriesState readSeries(const QString &screen, const QString &name, const QJsonValue &value)
{
    const QString what = QStringLiteral("距离序列%1").arg(name);
    const QJsonObject series = object(value, what);
    SeriesState state;
    state.name = name;
    state.count = integer(series.value("count"), 0, 32767, what + QStringLiteral("的个数"));
    // The sum must be a finite number within single-precision range that converts to float and
    // back unchanged: 0.5 passes, while 0.1 fails because its float is a different double. The
    // range test comes before the conversion so float(sum) is only taken of a value a float can
    // hold.
    const double sum = series.value("sum").toDouble(std::numeric_limits<double>::quiet_NaN());
    if (!series.value("sum").isDouble() || !std::isfinite(sum)
        || std::fabs(sum) > 3.4028234663852886e38 || double(float(sum)) != sum)
        fail(what + QStringLiteral("的和不是一个单精度数"));
    state.sum = float(sum);
    if (!series.value("distances").isArray())
        fail(what + QStringLiteral("没有距离列表"));
    const QJsonArray distances = series.value("distances").toArray();
    for (const auto &distance : distances) {
        // Distances stay double and are only checked to be finite numbers.
        if (!distance.isDouble() || !std::isfinite(distance.toDouble()))
            fail(what + QStringLiteral("中有一个距离不是数"));
        state.distances.push_back(distance.toDouble());
    }
    if (int(state.distances.size()) != state.count)
        fail(what + QStringLiteral("的距离个数与记录的个数不符"));
    // The formulas read the stored sum; one its distances do not give would print a series on
    // the sheet whose terms do not add up to the sum used. Such a file was edited or damaged.
    if (const std::optional<SeriesSum> kind = keys::seriesSum(screen, name)) {
        const float sum = seriesSum(state.distances, *kind);
        if (sum != state.sum)
            fail(QStringLiteral("%1的和 %2 与其中的距离不符（按距离应为 %3）")
                         .arg(what, numeric::write(double(state.sum)),
                              numeric::write(double(sum))));
    }
    for (auto it = series.begin(); it != series.end(); ++it) {
        if (it.key() != "count" && it.key() != "sum" && it.key() != "distances")
            fail(what + QStringLiteral("有未知的项") + it.key());
    }
    return state;
}

ScreenState readScreen(const QString &name, const QJsonValue &value)
{
    const QJsonObject screen = object(value, QStringLiteral("界面") + name);
    ScreenState state;
    state.name = name;
    state.title = string(screen.value("title"), name + QStringLiteral("的标题"));
    // Focus is optional and stays empty when absent, matching write, which leaves an empty focus
    // out.
    if (screen.contains("focus"))
        state.focus = string(screen.value("focus"), name + QStringLiteral("的焦点"));
    const QJsonObject controls = object(screen.value("controls"), name + QStringLiteral("的控件"));
    // Each control is type-checked as it is read; the state keeps the controls in the order the
    // JSON object iterates them.
    for (auto it = controls.begin(); it != controls.end(); ++it) {
        const QJsonObject control = object(it.value(), QStringLiteral("控件") + it.key());
        checkControl(it.key(), control);
        state.controls.append({it.key(), control});
    }
    // A missing series key means no series; a present one must be an object.
    const QJsonObject series = screen.value("series").isUndefined()
            ? QJsonObject()
            : object(screen.value("series"), name + QStringLiteral("的距离序列"));
    for (auto it = series.begin(); it != series.end(); ++it)
        state.series.append(readSeries(name, it.key(), it.value()));
    if (screen.contains(kResidualEntered)) {
        if (!screen.value(kResidualEntered).isBool())
            fail(name + QStringLiteral("的residualPreloadEntered不是 true 或 false"));
        state.residualEntered = screen.value(kResidualEntered).toBool();
    }
    // Unknown keys are checked after the known ones are read, so a file with both a bad value and
    // a stray key reports the bad value.
    for (auto it = screen.begin(); it != screen.end(); ++it) {
        if (it.key() != "title" && it.key() != "controls" && it.key() != "series"
            && it.key() != "focus" && it.key() != kResidualEntered)
            fail(QStringLiteral("界面%1有未知的项%2").arg(name, it.key()));
    }
    return state;
}

TitleBlock readTitleBlock(const QJsonValue &value)
{
    const QJsonObject block = object(value, QStringLiteral("设计信息"));
    QStringList values;
    // An entry missing from the file becomes an empty string at its position, so values always has
    // one text per entry, in the order of kTitleBlockEntries.
    for (const QString &entry : kTitleBlockEntries)
        values << (block.contains(entry)
                           ? string(block.value(entry), QStringLiteral("设计信息的") + entry)
                           : QString());
    for (auto it = block.begin(); it != block.end(); ++it) {
        if (!kTitleBlockEntries.contains(it.key()))
            fail(QStringLiteral("设计信息有未知的项%1").arg(it.key()));
    }
    return TitleBlock::fromValues(values);
}

} // namespace

QStringList TitleBlock::labels()
{
    return {QStringLiteral("设计题目"), QStringLiteral("姓名"),     QStringLiteral("学号"),
            QStringLiteral("班级"),     QStringLiteral("指导教师"), QStringLiteral("日期")};
}

QStringList TitleBlock::values() const
{
    return {topic, student, number, className, teacher, date};
}

// Missing positions give empty strings, as QStringList::value returns a default for an index out
// of range.
TitleBlock TitleBlock::fromValues(const QStringList &values)
{
    return {values.value(0), values.value(1), values.value(2),
            values.value(3), values.value(4), values.value(5)};
}

// Serialises the state in the layout that read accepts, so a written file reads back: focus,
// series and the residual flag are only written when they carry something, as read treats each of
// them as optional.
QByteArray write(const State &state)
{
    QJsonObject screens;
    for (const ScreenState &screen : state.screens) {
        QJsonObject controls;
        for (const auto &[name, control] : screen.controls)
            controls.insert(name, control);
        QJsonObject series;
        for (const SeriesState &s : screen.series) {
            QJsonArray distances;
            for (double d : s.distances)
                distances.append(d);
            series.insert(s.name,
                          QJsonObject {{"count", s.count},
                                       {"sum", double(s.sum)},
                                       {"distances", distances}});
        }
        QJsonObject entry {{"title", screen.title}, {"controls", controls}};
        if (!screen.focus.isEmpty())
            entry.insert("focus", screen.focus);
        if (!series.isEmpty())
            entry.insert("series", series);
        if (screen.residualEntered)
            entry.insert(kResidualEntered, true);
        screens.insert(screen.name, entry);
    }
    QJsonObject root {{"format", QString(kFormat)},
                      {"version", kVersion},
                      {"shown", state.shown},
                      {"screens", screens}};
    // Without a title block no titleBlock key is written, and record later gives such a design a
    // default topic.
    if (state.titleBlock) {
        QJsonObject block;
        const QStringList values = state.titleBlock->values();
        // Pairs each entry name with the value at the same position, which relies on values()
        // listing the six texts in the order of kTitleBlockEntries.
        for (qsizetype i = 0; i < kTitleBlockEntries.size(); ++i)
            block.insert(kTitleBlockEntries.at(i), values.at(i));
        root.insert(kTitleBlock, block);
    }
    // Indented output keeps the file readable by a person; read parses either form.
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

namespace {

// An indirect object of a PDF by its number: the dictionary after "N G obj", and where its stream
// begins, if it has one. The last definition counts, as an update appended to a PDF replaces
// the objects it names again.
struct PdfObject
{
    QByteArray dictionary;
    qsizetype stream = -1; // the first byte of the stream's data
};

// Scans every "N G obj" header in the file and keeps the end of the last one whose numbers match,
// so an object redefined by a later appended update is taken in its newest form. The bytes are
// widened with fromLatin1, one character per byte, so match positions are byte offsets into pdf.
std::optional<PdfObject> pdfObject(const QByteArray &pdf, const QByteArray &number,
                                   const QByteArray &generation)
{
    static const QRegularExpression any(QStringLiteral("(?:^|[\\r\\n ])(\\d+) (\\d+) obj\\b"));
    qsizetype start = -1;
    for (const QRegularExpressionMatch &m : any.globalMatch(QString::fromLatin1(pdf))) {
        if (m.captured(1).toLatin1() == number && m.captured(2).toLatin1() == generation)
            start = m.capturedEnd();
    }
    if (start < 0)
        return std::nullopt;
    // The dictionary runs from the first "<<" after the header to the first ">>" after that.
    const qsizetype open = pdf.indexOf("<<", start), close = pdf.indexOf(">>", open);
    if (open < 0 || close < 0)
        return std::nullopt;
    PdfObject object;
    object.dictionary = pdf.mid(open, close + 2 - open);
    // A "stream" keyword counts only if it comes before this object's "endobj"; otherwise the
    // object has no stream and stream stays -1.
    const qsizetype stream = pdf.indexOf("stream", close);
    const qsizetype end = pdf.indexOf("endobj", close);
    if (stream >= 0 && (end < 0 || stream < end)) {
        // Skips the six letters of the keyword, then an optional CR and an optional LF, so data
        // after "stream\r\n", "stream\n" or "stream\r" all start at the first byte of the data.
        object.stream = stream + 6;
        if (object.stream < pdf.size() && pdf.at(object.stream) == '\r')
            ++object.stream;
        if (object.stream < pdf.size() && pdf.at(object.stream) == '\n')
            ++object.stream;
    }
    return object;
}

// "/Key N G R" of a dictionary: the object it refers to.
std::optional<std::pair<QByteArray, QByteArray>> reference(const QByteArray &dictionary,
                                                           const QByteArray &key)
{
    // Returns the first "/Key N G R" whose key matches; for "/Root 1 0 R" and key "Root" the
    // result is {"1", "0"}.
    static const QRegularExpression ref(QStringLiteral("/(\\w+)\\s+(\\d+)\\s+(\\d+)\\s+R"));
    for (const QRegularExpressionMatch &m : ref.globalMatch(QString::fromLatin1(dictionary))) {
        if (m.captured(1).toLatin1() == key)
            return std::pair {m.captured(2).toLatin1(), m.captured(3).toLatin1()};
    }
    return std::nullopt;
}

// The XMP packet of a PDF's document: the metadata stream its catalog names, found through the
// last trailer's root.
std::optional<QByteArray> pdfMetadata(const QByteArray &pdf)
{
    // Follows a chain of references: the last trailer's Root gives the catalog, its Metadata gives
    // the metadata object, and that object's stream is the packet. Any missing link yields
    // nullopt.
    const qsizetype trailer = pdf.lastIndexOf("trailer");
    if (trailer < 0)
        return std::nullopt;
    const auto root = reference(pdf.mid(trailer), "Root");
    const auto catalog = root ? pdfObject(pdf, root->first, root->second) : std::nullopt;
    const auto metadata = catalog ? reference(catalog->dictionary, "Metadata") : std::nullopt;
    const auto stream = metadata ? pdfObject(pdf, metadata->first, metadata->second) : std::nullopt;
    if (!stream || stream->stream < 0)
        return std::nullopt;
    // Only a direct length is taken: the lookahead refuses "/Length 12 0 R", and such a stream, or
    // one with no length at all, is measured up to the next "endstream" instead.
    static const QRegularExpression length(QStringLiteral("/Length\\s+(\\d+)(?!\\s+\\d+\\s+R)"));
    const QRegularExpressionMatch m = length.match(QString::fromLatin1(stream->dictionary));
    const qsizetype end = pdf.indexOf("endstream", stream->stream);
    const qsizetype size = m.hasMatch() ? m.captured(1).toLongLong()
            : end >= 0                  ? end - stream->stream
                                        : -1;
    // A length running past the end of the file gives no packet rather than a short one.
    if (size < 0 || stream->stream + size > pdf.size())
        return std::nullopt;
    return pdf.mid(stream->stream, size);
}

// Returned as the bytes of this message so the caller can tell it apart from a found design by
// comparing with it.
const char *const kCompeting = "这份计算书中有不止一份设计，不能确定哪一份是它的。";

// The design file inside a calculation sheet the program wrote: Base64 in the XMP packet of the
// PDF's own metadata stream (line breaks allowed, as XMP tools wrap it), a JSON script of its own
// id in the HTML. Empty for a sheet without one; kCompeting for one with two designs.
std::optional<QByteArray> designInSheet(const QByteArray &bytes)
{
    // The result has three cases: nullopt when the bytes are neither a PDF nor an HTML sheet, an
    // empty array for a sheet that holds no design, and otherwise the embedded design bytes or
    // kCompeting.
    if (bytes.startsWith("%PDF-")) {
        // A second packet anywhere in the file (in a comment, another stream) competes with
        // the real one: which one the reader took would be a guess.
        if (bytes.count("<bd:design>") > 1)
            return QByteArray(kCompeting);
        const std::optional<QByteArray> packet = pdfMetadata(bytes);
        if (!packet)
            return QByteArray();
        const qsizetype start = packet->indexOf("<bd:design>");
        const qsizetype end = packet->indexOf("</bd:design>", start);
        if (start < 0 || end < 0)
            return QByteArray();
        // Eleven is the length of the opening tag "<bd:design>", so the slice is exactly the text
        // between the tags.
        QByteArray base64 = packet->mid(start + 11, end - start - 11);
        base64.replace('\r', "").replace('\n', "").replace(' ', "").replace('\t', "");
        // Decoding aborts on any character outside Base64, so a damaged packet reads as a sheet
        // without a design.
        const auto decoded
                = QByteArray::fromBase64Encoding(base64, QByteArray::AbortOnBase64DecodingErrors);
        return decoded ? *decoded : QByteArray();
    }
    static const QByteArray script = "<script type=\"application/json\" id=\"boltdesign-design\">";
    if (bytes.startsWith("<!DOCTYPE html>")) {
        // Counting the id attribute rather than the whole script tag also catches a second script
        // written with its attributes in another order.
        if (bytes.count("id=\"boltdesign-design\"") > 1)
            return QByteArray(kCompeting);
        const qsizetype start = bytes.indexOf(script);
        const qsizetype end = bytes.indexOf("</script>", start);
        if (start < 0 || end < 0)
            return QByteArray();
        return bytes.mid(start + script.size(), end - start - script.size());
    }
    return std::nullopt;
}

} // namespace

std::variant<State, QString> read(const QByteArray &bytes)
{
    // The size limit comes first, before any scan or parse touches the bytes.
    if (bytes.size() > kMaxFileSize)
        return QStringLiteral("文件太大（超过 32 MB），不是螺栓设计文件。");
    // A design inside a sheet is read by recursion; bytes that are themselves a sheet are refused,
    // so the recursion goes at most one level deep.
    if (const std::optional<QByteArray> inside = designInSheet(bytes)) {
        if (*inside == kCompeting)
            return QString::fromUtf8(kCompeting);
        if (inside->isEmpty() || designInSheet(*inside))
            return QStringLiteral("这份计算书中没有设计（不是本程序写的，或写于较早的版本）。");
        return read(*inside);
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError)
        return QStringLiteral("文件不是完整的螺栓设计文件（第 %1 个字节处有误：%2）。")
                .arg(error.offset)
                .arg(error.errorString());
    if (!document.isObject())
        return QStringLiteral("文件不是螺栓设计文件。");
    const QJsonObject root = document.object();
    if (root.value("format").toString() != kFormat)
        return QStringLiteral("文件不是螺栓设计文件（格式名不对）。");
    const QJsonValue version = root.value("version");
    // The version must be a whole number of at least one; 1.5 or 0 is invalid, while 3 passes here
    // and is then refused as newer than kVersion.
    if (!version.isDouble() || version.toDouble() != std::floor(version.toDouble())
        || version.toDouble() < 1)
        return QStringLiteral("文件的版本号无效。");
    if (version.toDouble() > kVersion)
        return QStringLiteral("文件由较新版本的程序保存（版本 %1），本程序只能打开版本 %2。")
                .arg(version.toDouble())
                .arg(kVersion);
    // Every check below reports through fail, which throws Invalid; the catch turns the first
    // failure into the returned message, so a partly read state is never returned.
    try {
        State state;
        const QJsonObject screens = object(root.value("screens"), QStringLiteral("界面列表"));
        // Screens are read in the order of kScreens, not the file's order, so Formjin1 comes first
        // whenever it is present, which the check below relies on.
        for (const QString &name : kScreens) {
            if (screens.contains(name))
                state.screens.append(readScreen(name, screens.value(name)));
        }
        for (auto it = screens.begin(); it != screens.end(); ++it) {
            if (!kScreens.contains(it.key()))
                fail(QStringLiteral("文件中有未知的界面%1").arg(it.key()));
        }
        // As Formjin1 heads kScreens, this fails exactly when the file has no Formjin1 screen.
        if (state.screens.isEmpty() || state.screens.first().name != kFormjin1)
            fail(QStringLiteral("文件中没有螺栓组界面"));
        state.shown = string(root.value("shown"), QStringLiteral("显示的界面"));
        // The shown screen must be one of the screens in the file; a known name the file lacks is
        // refused.
        if (!screens.contains(state.shown))
            fail(QStringLiteral("显示的界面%1不在文件中").arg(state.shown));
        if (root.contains(kTitleBlock))
            state.titleBlock = readTitleBlock(root.value(kTitleBlock));
        for (auto it = root.begin(); it != root.end(); ++it) {
            if (it.key() != "format" && it.key() != "version" && it.key() != "shown"
                && it.key() != "screens" && it.key() != kTitleBlock)
                fail(QStringLiteral("文件中有未知的项%1").arg(it.key()));
        }
        return state;
    } catch (const Invalid &invalid) {
        return QStringLiteral("文件内容有误：%1。").arg(invalid.why);
    }
}

} // namespace design
