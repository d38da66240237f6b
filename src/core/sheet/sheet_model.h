// SPDX-FileCopyrightText: 2026 The boltdesign developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// The calculation sheet (计算说明书) as a small document: sections of lines, each a quantity
// with its formula, the numbers put in and its result, a check with its verdict, or a line
// of text. Built from the screens, written as HTML and PDF.
namespace sheet {

struct Line
{
    // Summary: a row of the conclusion's table of checks (formula: the relation, numbers: it in
    // numbers, result: the utilisation, verdict: 满足, 不满足 or 未完成).
    // Diagram: the joint diagram stands here, after the step that finds Fo.
    enum class Kind { Section, Text, Datum, Quantity, Check, Summary, Diagram };
    Kind kind = Kind::Text;
    QString name; // 名称, or the text of a Section or Text line
    QString symbol; // T
    QString formula; // Fv·Lt; for a check, the inequality in symbols
    QString numbers; // 7000 × 180; for a check, the inequality in numbers
    QString result; // 1260000
    QString unit; // N·mm
    enum class Status { Passed, Failed, Unfinished };
    Status status = Status::Passed; // a check's verdict
    // What a check checks: the design's strength and its road (Check), a value read off a table
    // (Reading), a choice within the course's range (Range), a value taken over a formula's
    // (Taken), the distances confirmed against Z (Count).
    enum class Category { Check, Reading, Range, Taken, Count };
    Category category = Category::Check;
    QString verdict; // 满足, 不满足 with the reason, 未完成 with what is missing
};

// A result field of a screen that shows another value than the inputs now give.
struct StaleField
{
    QString name; // 旋转力矩 T
    QString shown; // on the screen
    QString computed; // from the inputs
};

struct Document
{
    QString title; // 螺栓联接设计计算书
    QString date; // 2026年12月13日
    QString runningHead; // at the top of every page: the title, the topic, the student's name
    QList<std::pair<QString, QString>> titleBlock; // 设计题目, 姓名, …: its entries
    QList<StaleField> stale;
    QList<Line> lines;
};

// The sheet as a flow of blocks, each kept whole on a page: the HTML page and the laid-out PDF
// are both made of it. Text is markup, the symbols' subscripts in <sub>.
struct Block
{
    enum class Kind { Title, Heading, Paragraph, Row, Diagram };
    Kind kind = Kind::Paragraph;
    QString html; // a Title, Heading or Paragraph as a whole element
    QStringList cells; // a Row's cells
    QList<int> widths; // a Row's cell widths, in percent of the column
    int table = -1; // a Row's table, counted from 0
    bool header = false; // a table's header row: repeated on every page the table runs onto
    bool failed = false; // a Row of a check not passed, set in bold
    // A Heading or a table's header stays on the page of the block after it.
    bool keepsWithNext() const { return kind == Kind::Heading || header; }
};

QList<Block> flow(const Document &document);

// The style of the sheet's elements; the HTML page adds a font stack for the browser.
QString style();

// The sheet as one self-contained HTML page that prints well from a browser. The joint
// diagram, when there is one, is put in as the given inline SVG; the design file's bytes,
// when given, travel in the page as a JSON script, so that the sheet opens as its design.
QString toHtml(const Document &document, const QString &diagramSvg, const QByteArray &design = {});

} // namespace sheet
