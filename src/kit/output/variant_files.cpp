// SPDX-FileCopyrightText: 2026 The boltdesign developers
// SPDX-License-Identifier: MIT

#include "variant_files.h"

#include "common/files.h"
#include "design/answer_key.h"
#include "design/design_record.h"
#include "output/sheet_output.h"
#include "sheet/sheet_builder.h"

#include "common/calendar.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace design {

namespace {

QString number(int index)
{
    return QStringLiteral("%1").arg(index + 1, 2, 10, QLatin1Char('0'));
}

// A cell of the table, quoted where it holds a comma, a quote or a line break.
QString cell(QString text)
{
    if (text.contains(u',') || text.contains(u'"') || text.contains(u'\n'))
        text = u'"' + text.replace(QLatin1String("\""), QLatin1String("\"\"")) + u'"';
    return text;
}

// The key's results and checks, by column: each step's result by its symbol, the size chosen,
// and each check's relation in numbers.
QList<std::pair<QString, QString>> keyColumns(const State &variant)
{
    const AnswerKey key = solveTask(record(variant));
    QList<std::pair<QString, QString>> columns;
    const sheet::Sheet s = sheet::buildKey(key);
    for (const sheet::Line &line : s.document.lines) {
        if (line.kind == sheet::Line::Kind::Quantity && !line.symbol.isEmpty())
            columns.append({line.symbol + (line.unit.isEmpty() ? QString() : "/" + line.unit),
                            line.result});
        else if (line.kind == sheet::Line::Kind::Summary && !line.verdict.startsWith(u"与表"))
            columns.append({line.name, line.numbers + " " + line.verdict});
    }
    // The key's own choices, each in a column of its own.
    const Record &r = key.record;
    if (r.tight) {
        const TightRecord &t = *r.tight;
        const QString face = t.face == TightRecord::Face::Rectangle
                ? QStringLiteral("%1 × %2").arg(t.length, t.width)
                : t.face == TightRecord::Face::Circle ? QStringLiteral("D %1").arg(t.diameter)
                                                      : QString();
        columns += {{QStringLiteral("F′取/N"), r.group.preloadTaken},
                    {QStringLiteral("性能等级"), t.propertyClass},
                    {QStringLiteral("S"), t.safety},
                    {QStringLiteral("螺栓型号"), t.size},
                    {QStringLiteral("[σp]取值/MPa"), t.allowableBearing},
                    {QStringLiteral("Sa"), t.amplitudeSafety},
                    {QStringLiteral("结合面/mm"), face}};
    } else if (r.reamed) {
        columns += {{QStringLiteral("性能等级"), r.reamed->propertyClass},
                    {QStringLiteral("[τ]取值/MPa"), r.reamed->allowableShear},
                    {QStringLiteral("[σp]取值/MPa"), r.reamed->allowableBearing},
                    {QStringLiteral("螺栓型号"), r.reamed->size.trimmed()}};
    } else if (r.loose) {
        columns += {{QStringLiteral("性能等级"), r.loose->propertyClass},
                    {QStringLiteral("S"), r.loose->safety},
                    {QStringLiteral("螺栓型号"), r.loose->size}};
    }
    columns.append({QStringLiteral("参考答案未能完成"), key.problems.join(QStringLiteral("；"))});
    return columns;
}

} // namespace

QByteArray keySummary(const QList<State> &variants)
{
    QStringList header = {QStringLiteral("题号")};
    QList<QList<std::pair<QString, QString>>> rows;
    for (const State &variant : variants) {
        rows << keyColumns(variant);
        for (const auto &[name, value] : rows.last()) {
            if (!header.contains(name))
                header << name;
        }
    }
    QStringList lines;
    QStringList cells;
    for (const QString &name : header)
        cells << cell(name);
    lines << cells.join(u',');
    for (qsizetype i = 0; i < rows.size(); ++i) {
        cells = {number(int(i))};
        for (qsizetype c = 1; c < header.size(); ++c) {
            QString value;
            for (const auto &[name, text] : rows[i]) {
                if (name == header[c])
                    value = text;
            }
            cells << cell(value);
        }
        lines << cells.join(u',');
    }
    // The byte order mark tells a spreadsheet the table is UTF-8; lines end as it expects.
    return QByteArrayLiteral("\xEF\xBB\xBF") + lines.join(QStringLiteral("\r\n")).toUtf8()
            + QByteArrayLiteral("\r\n");
}

QStringList variantFileNames(int count)
{
    QStringList names;
    for (int i = 0; i < count; ++i) {
        const QString n = number(i);
        names << n + ".bolt" << n + QStringLiteral("-任务书.pdf")
              << n + QStringLiteral("-参考答案.pdf");
    }
    return names << QStringLiteral("答案汇总.csv");
}

QStringList variantClashes(const QString &folder, int count)
{
    const QDir dir(folder);
    if (!dir.exists())
        return {};
    const QStringList mine = variantFileNames(count);
    // The files of an older set beyond this one's count would stand beside a table that does not
    // list them: they go too.
    static const QRegularExpression older(
            QStringLiteral("^\\d{2,3}(\\.bolt|-任务书\\.pdf|-参考答案\\.pdf)$"));
    QStringList clashes;
    for (const QString &name :
         dir.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name)) {
        if (mine.contains(name) || older.match(name).hasMatch())
            clashes << name;
    }
    return clashes;
}

std::optional<QString> writeVariants(const QList<State> &variants, const QString &folder,
                                     const std::function<bool(int, int)> &progress)
{
    if (!QDir().mkpath(folder))
        return QStringLiteral("不能创建文件夹 %1").arg(QDir::toNativeSeparators(folder));
    // The set is written whole into a folder of its own beside its place and moved in only
    // then: a full disk or a stop leaves the folder as it was.
    QTemporaryDir staging(QDir(folder).filePath(QStringLiteral(".boltdesign-XXXXXX")));
    if (!staging.isValid())
        return QStringLiteral("不能在文件夹 %1 中写入：%2")
                .arg(QDir::toNativeSeparators(folder), staging.errorString());
    const auto put = [&](const QString &name, const QByteArray &bytes) -> std::optional<QString> {
        const QString path = staging.filePath(name);
        if (const std::optional<QString> failure = files::writeAtomically(path, bytes))
            return files::cannotSaveMessage(QDir(folder).filePath(name), *failure)
                    + QStringLiteral("\n没有写出任何题目，文件夹中原有的文件没有改动。");
        return std::nullopt;
    };
    // A set is a function of the template and the seed: its sheets carry the template's date
    // (or none) rather than the clock's, unless SOURCE_DATE_EPOCH fixes one.
    const bool clock = calendar::fixed().has_value();
    const auto dated = [clock](sheet::Sheet sheet, const Record &record) {
        if (!clock) {
            sheet.document.date = record.titleBlock.date;
            sheet.timeless = true;
        }
        return sheet;
    };
    for (qsizetype i = 0; i < variants.size(); ++i) {
        const QString n = number(int(i));
        const QByteArray task = write(variants[i]);
        const Record record = design::record(variants[i]);
        sheet::Sheet taskSheet = dated(sheet::buildTask(record, n), record);
        taskSheet.design = task;
        sheet::Sheet keySheet = dated(sheet::buildKey(solveTask(record)), record);
        keySheet.design = task;
        for (const auto &[name, bytes] :
             {std::pair {n + ".bolt", task},
              std::pair {n + QStringLiteral("-任务书.pdf"),
                         sheet::render(taskSheet, sheet::Format::Pdf)},
              std::pair {n + QStringLiteral("-参考答案.pdf"),
                         sheet::render(keySheet, sheet::Format::Pdf)}}) {
            if (std::optional<QString> failure = put(name, bytes))
                return failure;
        }
        if (progress && !progress(int(i) + 1, int(variants.size())))
            return QStringLiteral("已停止，没有写出任何题目，文件夹中原有的文件没有改动。");
    }
    if (std::optional<QString> failure = put(QStringLiteral("答案汇总.csv"), keySummary(variants)))
        return failure;
    // In place: what an older set left goes, then each file of the new set is renamed in.
    const QDir dir(folder);
    for (const QString &name : variantClashes(folder, int(variants.size()))) {
        if (!variantFileNames(int(variants.size())).contains(name))
            QFile::remove(dir.filePath(name));
    }
    QStringList moved;
    for (const QString &name : variantFileNames(int(variants.size()))) {
        const QString target = dir.filePath(name);
        if ((QFile::exists(target) && !QFile::remove(target))
            || !QFile::rename(staging.filePath(name), target))
            return QStringLiteral("文件 %1 不能放入文件夹 %2。已完整写出的文件：%3")
                    .arg(name, QDir::toNativeSeparators(folder),
                         moved.isEmpty() ? QStringLiteral("无") : moved.join(QStringLiteral("、")));
        moved << name;
    }
    return std::nullopt;
}

} // namespace design
