// SPDX-FileCopyrightText: 2026 The boltdesign developers
// SPDX-License-Identifier: MIT

#include "sheet_model.h"

namespace sheet {

namespace {

// Every text taken from the document passes through here before it is joined into markup, so a
// name or value holding "<" or "&" shows as written instead of being read as a tag.
QString escaped(const QString &text)
{
    return text.toHtmlEscaped();
}

// The style sheet placed in the page head. The fail class bolds the rows of checks that are not
// met, div.stale frames the box of outdated screen results, and @page sets the A4 page and margins
// a browser prints with.
const char *const kStyle = R"(
body { font-family: "AR PL UMing Boltdesign", "AR PL UMing CN", "SimSun", "Songti SC", serif; font-size: 10.5pt;
       color: #000; max-width: 180mm; margin: 0 auto; }
h1 { font-size: 16pt; text-align: center; margin: 0 0 4pt 0; }
p.date { text-align: center; margin: 0 0 12pt 0; }
h2 { font-size: 12pt; margin: 14pt 0 4pt 0; border-bottom: 1px solid #000; }
table { border-collapse: collapse; width: 100%; }
td, th { border: 1px solid #777; padding: 2pt 4pt; vertical-align: top; }
th { background: #eee; text-align: left; }
td.num { white-space: nowrap; }
table.title td { border: none; padding: 3pt 4pt; }
.fail { font-weight: bold; }
div.stale { border: 2px solid #000; padding: 4pt 6pt; margin: 0 0 10pt 0; }
div.stale p { margin: 0 0 4pt 0; font-weight: bold; }
figure { margin: 12pt 0; page-break-inside: avoid; }
@page { size: A4; margin: 20mm; }
)";

// Builds one table row. Cells go in as given, so callers escape them first and may add their own
// markup. An empty cls gives a bare <tr> with no class attribute.
QString row(const QStringList &cells, const QString &cls = {})
{
    QString html = "<tr" + (cls.isEmpty() ? QString() : " class=\"" + cls + "\"") + ">";
    for (const QString &cell : cells)
        html += "<td>" + cell + "</td>";
    return html + "</tr>\n";
}

// The lines of one section as a table of the kind its lines are.
QString body(const Document &document)
{
    // The order is the title and date, then the optional title block, then the stale box, then the
    // sheet's lines. The stale box comes before any result, so a reader meets the warning first.
    QString html = "<h1>" + escaped(document.title) + "</h1>\n<p class=\"date\">"
            + escaped(document.date) + "</p>\n";
    if (!document.titleBlock.isEmpty()) {
        // Three entries a row; an empty one is an underlined blank to fill in by hand.
        html += "<table class=\"title\" border=\"0\" cellspacing=\"0\" cellpadding=\"3\" "
                "width=\"100%\">\n";
        // The entries go three to a row. For example, with five entries, i = 0 opens a row and i =
        // 2 closes it; i = 3 opens the next row and i = 4 closes it because it is the last, so
        // that row has only two cells.
        for (qsizetype i = 0; i < document.titleBlock.size(); ++i) {
            if (i % 3 == 0)
                html += "<tr>";
            const auto &[label, value] = document.titleBlock.at(i);
            // Twelve non-breaking spaces are used because ordinary spaces would collapse in HTML
            // and the underline would shrink to nothing.
            const QString blank = QStringLiteral("<u>") + QString(12, QChar(0xA0)) + "</u>";
            html += "<td>" + escaped(label) + "："
                    + (value.isEmpty() ? blank : "<u>" + escaped(value) + "</u>") + "</td>";
            if (i % 3 == 2 || i + 1 == document.titleBlock.size())
                html += "</tr>\n";
        }
        html += "</table>\n";
    }
    if (!document.stale.isEmpty()) {
        // Put first, so that nobody takes a screen's old number for a result of this sheet.
        html += "<div class=\"stale\"><p>屏幕上未按当前输入重新计算的结果</p>\n"
                "<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\" width=\"100%\">\n"
                "<tr><th>结果</th><th>屏幕上显示</th><th>按当前输入计算</th></tr>\n";
        for (const StaleField &field : document.stale)
            html += row({escaped(field.name), escaped(field.shown), escaped(field.computed)});
        html += "</table>\n<p>本计算书按当前输入计算。</p></div>\n";
    }
    // open records which kind of table is currently open. Section stands for "none", and Text also
    // means no table is open, so close() writes </table> only after a table kind and then resets
    // to "none".
    Line::Kind open = Line::Kind::Section;
    const auto close = [&] {
        if (open != Line::Kind::Section && open != Line::Kind::Text)
            html += "</table>\n";
        open = Line::Kind::Section;
    };
    // Consecutive lines of one table kind share a single table with one header row. A heading, a
    // text paragraph or a change of kind closes it. For example, Datum, Datum, Quantity gives a
    // two-row data table followed by a separate formula table.
    for (const Line &line : document.lines) {
        if (line.kind == Line::Kind::Section) {
            close();
            html += "<h2>" + escaped(line.name) + "</h2>\n";
            continue;
        }
        if (line.kind == Line::Kind::Text) {
            close();
            html += "<p>" + escaped(line.name) + "</p>\n";
            open = Line::Kind::Text;
            continue;
        }
        if (line.kind != open) {
            close();
            html += "<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\" width=\"100%\">\n";
            // Each table kind gets its own header. Summary and any other kind fall through to the
            // last header, the one with a utilisation column.
            if (line.kind == Line::Kind::Datum)
                html += "<tr><th width=\"46%\">名称</th><th width=\"14%\">符号</th>"
                        "<th width=\"26%\">数值</th><th width=\"14%\">单位</th></tr>\n";
            else if (line.kind == Line::Kind::Quantity)
                html += "<tr><th width=\"22%\">名称</th><th width=\"52%\">计算公式及代入数值</th>"
                        "<th width=\"26%\">结果</th></tr>\n";
            else if (line.kind == Line::Kind::Check)
                html += "<tr><th width=\"22%\">校核</th><th width=\"48%\">条件及代入数值</th>"
                        "<th width=\"30%\">结论</th></tr>\n";
            else
                html += "<tr><th width=\"24%\">校核</th><th width=\"42%\">条件及代入数值</th>"
                        "<th width=\"16%\">利用率</th><th width=\"18%\">结论</th></tr>\n";
            open = line.kind;
        }
        // The unit is used only in the Quantity result cell, with a leading space when it is
        // present. Datum rows put the unit in a column of its own instead.
        const QString unit = line.unit.isEmpty() ? QString() : " " + escaped(line.unit);
        switch (line.kind) {
        case Line::Kind::Datum:
            html += row({escaped(line.name), escaped(line.symbol),
                         "<span class=\"num\">" + escaped(line.result) + "</span>",
                         escaped(line.unit)});
            break;
        case Line::Kind::Quantity: {
            // The formula cell reads "symbol = formula = substituted numbers". The last part is
            // dropped when numbers is empty. The result cell repeats the symbol, as in "F = 1200
            // N".
            QString formula = escaped(line.symbol) + " = " + escaped(line.formula);
            if (!line.numbers.isEmpty())
                formula += " = " + escaped(line.numbers);
            html += row({escaped(line.name), formula,
                         escaped(line.symbol) + " = " + escaped(line.result) + unit});
            break;
        }
        case Line::Kind::Check: {
            // Any status other than Passed counts as failing. The row gets the fail class and the
            // verdict is also wrapped in a bold span.
            const bool passed = line.status == Line::Status::Passed;
            QString condition = escaped(line.formula);
            if (!line.numbers.isEmpty())
                condition += "<br>" + escaped(line.numbers);
            html += row({escaped(line.name), condition,
                         (passed ? QString() : "<span class=\"fail\">") + escaped(line.verdict)
                                 + (passed ? QString() : "</span>")},
                        passed ? QString() : "fail");
            break;
        }
        // Like Check, but the result goes in its own utilisation column. The verdict is not
        // wrapped in a span, so only the row class marks a failure.
        case Line::Kind::Summary: {
            const bool passed = line.status == Line::Status::Passed;
            QString condition = escaped(line.formula);
            if (!line.numbers.isEmpty())
                condition += "<br>" + escaped(line.numbers);
            html += row(
                    {escaped(line.name), condition, escaped(line.result), escaped(line.verdict)},
                    passed ? QString() : "fail");
            break;
        }
        // Kinds other than the four handled above write no row.
        default:
            break;
        }
    }
    // Closes the last table, so the body ends with every table it opened also closed.
    close();
    return html;
}

// Wraps the body in a complete UTF-8 HTML document. extra is placed after the body's own content,
// inside <body>.
QString page(const Document &document, const QString &extra)
{
    return "<!DOCTYPE html>\n<html lang=\"zh-CN\">\n<head>\n<meta charset=\"utf-8\">\n<title>"
            + escaped(document.title) + "</title>\n<style>" + kStyle + "</style>\n</head>\n<body>\n"
            + body(document) + extra + "</body>\n</html>\n";
}

} // namespace

// The saved HTML: the sheet, then the diagram as an inline figure when diagramSvg is not empty,
// then the design file as a JSON script element when design is not empty.
QString toHtml(const Document &document, const QString &diagramSvg, const QByteArray &design)
{
    QString extra;
    if (!diagramSvg.isEmpty())
        extra = "<figure>\n" + diagramSvg + "\n</figure>\n";
    if (!design.isEmpty()) {
        // "</" only occurs inside the JSON's strings, where "<\/" means the same: the script
        // cannot end before its end.
        QString json = QString::fromUtf8(design);
        json.replace(QLatin1String("</"), QLatin1String("<\\/"));
        extra += "<script type=\"application/json\" id=\"boltdesign-design\">\n" + json
                + "</script>\n";
    }
    return page(document, extra);
}

// The same page with no figure and no embedded design. The PDF path uses it because it draws the
// diagram on its own page and stores the design in the XMP metadata instead.
QString toPrintHtml(const Document &document)
{
    return page(document, {});
}

} // namespace sheet
