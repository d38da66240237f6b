// SPDX-FileCopyrightText: 2026 The boltdesign developers
// SPDX-License-Identifier: MIT

#include "sheet_model.h"

#include "sheet/symbols.h"

namespace sheet {

namespace {

// What the user typed, as it stands: never read as a symbol.
QString escaped(const QString &text)
{
    return text.toHtmlEscaped();
}

const char *const kStyle = R"(
h1 { font-size: 16pt; text-align: center; margin: 0 0 4pt 0; }
p.date { text-align: center; margin: 0 0 8pt 0; }
h2 { font-size: 12pt; margin: 12pt 0 4pt 0; border-bottom: 1px solid #000; }
p { margin: 4pt 0; }
p.stale { font-weight: bold; }
table { border-collapse: collapse; width: 100%; }
td, th { border: 1px solid #777; padding: 2pt 4pt; vertical-align: top; }
th { background: #eee; text-align: left; }
table.title td { border: none; padding: 3pt 4pt; }
tr.fail td { font-weight: bold; }
)";

// For the browser: Latin and Greek in a serif face, Chinese in a Song face; whole rows on a
// page, each table's header repeated, a heading kept with what follows it.
const char *const kPageStyle = R"(
body, svg text { font-family: "DejaVu Serif Boltdesign", "DejaVu Serif", "Times New Roman",
       "AR PL UMing Boltdesign", "AR PL UMing CN", "SimSun", "Songti SC", serif; }
body { font-size: 10.5pt; color: #000; max-width: 180mm; margin: 0 auto; }
h2 { break-after: avoid; page-break-after: avoid; }
tr, figure { break-inside: avoid; page-break-inside: avoid; }
thead { display: table-header-group; }
figure { margin: 8pt 0; }
@page { size: A4; margin: 20mm; }
)";

QString tagged(const QString &tag, const QString &inner, const QString &cls = {})
{
    return "<" + tag + (cls.isEmpty() ? QString() : " class=\"" + cls + "\"") + ">" + inner + "</"
            + tag + ">";
}

// The tables of the sheet: the known data in a table of names, symbols, values and units; the
// analysis, the sizing and the checks in the two columns of a hand-written sheet, every step
// numbered; the conclusion's table of checks.
enum class Form { None, Data, Steps, Summary };

std::pair<QStringList, QList<int>> header(Form form)
{
    switch (form) {
    case Form::Data:
        return {{"名称", "符号", "数值", "单位"}, {46, 14, 26, 14}};
    case Form::Steps:
        return {{"计算及说明", "结果"}, {70, 30}};
    default:
        return {{"校核", "条件及代入数值", "利用率", "结论"}, {24, 42, 16, 18}};
    }
}

// A line's cells in the table of its form; a step carries its number.
QStringList cells(const Line &line, Form form, int step)
{
    const QString unit = line.unit.isEmpty() ? QString() : " " + markup(line.unit);
    const QString value = line.symbol.isEmpty()
            ? escaped(line.result) + unit
            : markup(line.symbol) + " = " + escaped(line.result) + unit;
    QString condition = markup(line.formula);
    if (!line.numbers.isEmpty())
        condition += (line.kind == Line::Kind::Quantity ? " = " : "<br>") + markup(line.numbers);
    switch (line.kind) {
    case Line::Kind::Text:
        return form == Form::Data ? QStringList {markup(line.name), {}, {}, {}}
                                  : QStringList {markup(line.name), {}};
    case Line::Kind::Datum:
        if (form == Form::Data)
            return {markup(line.name), markup(line.symbol), escaped(line.result),
                    escaped(line.unit)};
        return {markup(line.name), value};
    case Line::Kind::Quantity: {
        const QString formula = markup(line.symbol) + " = " + condition;
        if (form == Form::Data)
            return {markup(line.name) + "<br>" + formula, markup(line.symbol), escaped(line.result),
                    escaped(line.unit)};
        return {QStringLiteral("%1. ").arg(step) + markup(line.name) + "<br>" + formula, value};
    }
    case Line::Kind::Check:
        return {QStringLiteral("%1. 校核").arg(step) + markup(line.name) + "<br>" + condition,
                markup(line.verdict)};
    case Line::Kind::Summary:
        return {markup(line.name), condition, markup(line.result), markup(line.verdict)};
    default:
        return {};
    }
}

} // namespace

QString style()
{
    return QString::fromUtf8(kStyle);
}

QList<Block> flow(const Document &document)
{
    QList<Block> blocks;
    const auto element = [&](Block::Kind kind, const QString &html = {}) {
        Block b;
        b.kind = kind;
        b.html = html;
        blocks.append(b);
    };
    const auto paragraph = [&](const QString &html) {
        element(Block::Kind::Paragraph, html);
    };
    int tables = 0;
    const auto table = [&](const QStringList &head, const QList<int> &widths) {
        Block b;
        b.kind = Block::Kind::Row;
        b.cells = head;
        b.widths = widths;
        b.table = tables++;
        b.header = true;
        blocks.append(b);
    };
    const auto row = [&](const QStringList &cells, bool failed = false) {
        Block b = blocks.last();
        b.cells = cells;
        b.header = false;
        b.failed = failed;
        blocks.append(b);
    };

    // The title, the date and the title block: three entries a row, an empty one an underlined
    // blank to fill in by hand.
    QString title
            = tagged("h1", escaped(document.title)) + tagged("p", escaped(document.date), "date");
    if (!document.titleBlock.isEmpty()) {
        title += "<table class=\"title\" border=\"0\" cellspacing=\"0\" cellpadding=\"3\" "
                 "width=\"100%\">";
        for (qsizetype i = 0; i < document.titleBlock.size(); ++i) {
            if (i % 3 == 0)
                title += "<tr>";
            const auto &[label, value] = document.titleBlock.at(i);
            const QString blank = QString(12, QChar(0xA0));
            title += "<td>" + escaped(label) + "：<u>" + (value.isEmpty() ? blank : escaped(value))
                    + "</u></td>";
            if (i % 3 == 2 || i + 1 == document.titleBlock.size())
                title += "</tr>";
        }
        title += "</table>";
    }
    element(Block::Kind::Title, title);

    if (!document.stale.isEmpty()) {
        // Put first, so that nobody takes a screen's old number for a result of this sheet.
        paragraph(tagged("p", QStringLiteral("屏幕上未按当前输入重新计算的结果"), "stale"));
        table({"结果", "屏幕上显示", "按当前输入计算"}, {40, 30, 30});
        for (const StaleField &field : document.stale)
            row({markup(field.name), escaped(field.shown), escaped(field.computed)});
        paragraph(tagged("p", QStringLiteral("本计算书按当前输入计算。"), "stale"));
    }

    Form open = Form::None; // the table the lines run in
    int section = 0, step = 0;
    for (const Line &line : document.lines) {
        switch (line.kind) {
        case Line::Kind::Section:
            element(Block::Kind::Heading, tagged("h2", markup(line.name)));
            open = Form::None;
            ++section;
            step = 0;
            break;
        case Line::Kind::Diagram:
            element(Block::Kind::Diagram);
            open = Form::None;
            break;
        case Line::Kind::Text:
            // A note between steps stands in the table, as on a hand-written sheet.
            if (open == Form::Data || open == Form::Steps)
                row(cells(line, open, step));
            else
                paragraph(tagged("p", markup(line.name)));
            break;
        default: {
            const Form form = line.kind == Line::Kind::Summary ? Form::Summary
                    : section <= 1                             ? Form::Data
                                                               : Form::Steps;
            if (form != open) {
                const auto [head, widths] = header(form);
                table(head, widths);
                open = form;
            }
            if (line.kind == Line::Kind::Quantity || line.kind == Line::Kind::Check)
                ++step;
            row(cells(line, form, step), line.status != Line::Status::Passed);
            break;
        }
        }
    }
    return blocks;
}

QString toHtml(const Document &document, const QString &diagramSvg, const QByteArray &design)
{
    QString html
            = "<!DOCTYPE html>\n<html lang=\"zh-CN\">\n<head>\n<meta charset=\"utf-8\">\n<title>"
            + escaped(document.title) + "</title>\n<style>" + kStyle + kPageStyle
            + "</style>\n</head>\n<body>\n";
    int open = -1;
    const auto close = [&] {
        if (open >= 0)
            html += "</tbody></table>\n";
        open = -1;
    };
    for (const Block &block : flow(document)) {
        if (block.kind != Block::Kind::Row)
            close();
        switch (block.kind) {
        case Block::Kind::Row: {
            if (block.table != open) {
                close();
                html += "<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\" width=\"100%\">\n";
                open = block.table;
            }
            QString tr = block.failed ? "<tr class=\"fail\">" : "<tr>";
            for (qsizetype i = 0; i < block.cells.size(); ++i)
                tr += block.header ? QStringLiteral("<th width=\"%1%\">%2</th>")
                                             .arg(block.widths.value(i))
                                             .arg(block.cells.at(i))
                                   : "<td>" + block.cells.at(i) + "</td>";
            html += block.header ? "<thead>" + tr + "</tr></thead><tbody>\n" : tr + "</tr>\n";
            break;
        }
        case Block::Kind::Diagram:
            if (!diagramSvg.isEmpty())
                html += "<figure>\n" + diagramSvg + "\n</figure>\n";
            break;
        default:
            html += block.html + "\n";
            break;
        }
    }
    close();
    if (!design.isEmpty()) {
        // "</" only occurs inside the JSON's strings, where "<\/" means the same: the script
        // cannot end before its end.
        QString json = QString::fromUtf8(design);
        json.replace(QLatin1String("</"), QLatin1String("<\\/"));
        html += "<script type=\"application/json\" id=\"boltdesign-design\">\n" + json
                + "</script>\n";
    }
    return html + "</body>\n</html>\n";
}

} // namespace sheet
