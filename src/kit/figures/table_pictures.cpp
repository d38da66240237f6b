// SPDX-FileCopyrightText: 2026 The boltdesign developers
// SPDX-License-Identifier: MIT

#include "table_pictures.h"

#include "kit/widgets.h"
#include "tables/reference_tables.h"
#include "text/numeric_text.h"

#include <QFont>
#include <QPainter>
#include <QVector>

#include <functional>

namespace figures {

namespace {

// Draws each of the four reference tables from the data in tables into a white pixmap. drawTable
// picks a logical size and a drawing function for the table, sizes the pixmap by the device pixel
// ratio and paints in logical pixels, so the picture has one logical size at every ratio. Every
// drawing function places titles and notes with text() and draws its cells through a Grid whose
// column and row edges come from edges(). Each Grid shares the caller's painter, and every cell
// sets its own pen, brush and font, so cells drawn in any order look alike. reference() maps the
// same enum to the table's citation.
QFont face(int pixels, bool bold = false)
{
    QFont font;
    font.setFamilies({kit::songFamily()});
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// A table laid out on column and row edges; a cell spans from one edge to another.
class Grid
{
public:
    // Keeps a reference to the painter, so the painter must outlive the grid.
    Grid(QPainter &painter, QVector<int> columns, QVector<int> rows)
        : m_painter(painter), m_columns(std::move(columns)), m_rows(std::move(rows))
    { }

    // The cell covers edges column to column + columnSpan and row to row + rowSpan, so those
    // indices must stay inside the edge vectors; a span of 1 is one cell.
    void cell(int column, int row, const QString &text, int pixels = 12, int columnSpan = 1,
              int rowSpan = 1, bool bold = false)
    {
        // The half-pixel inset puts a one-pixel pen on pixel centres, so neighbouring cells draw
        // their shared edge on the same pixel line instead of blurring across two.
        const QRectF rect(
                QPointF(m_columns[column] + 0.5, m_rows[row] + 0.5),
                QPointF(m_columns[column + columnSpan] - 0.5, m_rows[row + rowSpan] - 0.5));
        m_painter.setPen(QPen(Qt::black, 1));
        m_painter.setBrush(Qt::NoBrush);
        m_painter.drawRect(rect);
        m_painter.setFont(face(pixels, bold));
        // Text keeps 2 pixels clear on the left and 1 on the right and wraps at word breaks inside
        // the cell.
        m_painter.drawText(rect.adjusted(2, 0, -1, 0), Qt::AlignCenter | Qt::TextWordWrap, text);
    }

private:
    QPainter &m_painter;
    QVector<int> m_columns;
    QVector<int> m_rows;
};

// Turns a start and a list of sizes into edges, one more edge than sizes: edges(8, {116, 40})
// gives {8, 124, 164}.
QVector<int> edges(int start, std::initializer_list<int> sizes)
{
    QVector<int> result {start};
    for (int size : sizes)
        result << result.last() + size;
    return result;
}

void text(QPainter &painter, const QRect &rect, const QString &line, int pixels, bool bold = false,
          int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap)
{
    painter.setPen(Qt::black);
    painter.setFont(face(pixels, bold));
    painter.drawText(rect, flags, line);
}

// The source is added in full-width brackets only when it is not empty; extra, such as the thread
// table's unit, always goes last.
QString title(const tables::Reference &table, const QString &extra = {})
{
    return table.title
            + (table.source.isEmpty() ? QString() : QStringLiteral("（摘自%1）").arg(table.source))
            + extra;
}

void propertyClasses(QPainter &p)
{
    text(p, QRect(0, 2, 555, 20), title(tables::propertyClassTable()), 14, true, Qt::AlignCenter);
    // Eleven column widths give one label column and ten class columns; five row heights give the
    // five rows labelled below, the last one tall enough for the materials.
    Grid t(p, edges(8, {116, 40, 40, 40, 40, 40, 40, 40, 40, 58, 48}),
           edges(28, {22, 22, 22, 22, 80}));
    t.cell(0, 0, QStringLiteral("性能等级"), 12, 1, 1, true);
    t.cell(0, 1, QStringLiteral("抗拉强度σbmin/MPa"), 11);
    t.cell(0, 2, QStringLiteral("屈服点σsmin/MPa"), 11);
    t.cell(0, 3, QStringLiteral("布氏硬度HBSmin"), 11);
    t.cell(0, 4, QStringLiteral("推荐材料"), 12);
    const std::vector<tables::PropertyClass> &classes = tables::propertyClasses();
    for (int c = 0; c < int(classes.size()); ++c) {
        t.cell(c + 1, 0, classes[c].name, 13, 1, 1, true);
        t.cell(c + 1, 1, numeric::write(classes[c].tensile), 13);
        t.cell(c + 1, 2, numeric::write(classes[c].yield), 13);
        t.cell(c + 1, 3, numeric::write(classes[c].hardness), 13);
    }
    // The recommended materials, a cell over the classes that share one.
    for (int c = 0; c < int(classes.size());) {
        int span = 1;
        while (c + span < int(classes.size()) && classes[c + span].material == classes[c].material)
            ++span;
        // A run of five classes has room for the larger 12-pixel face; shorter runs use 11 pixels.
        t.cell(c + 1, 4, classes[c].material, span == 5 ? 12 : 11, span);
        c += span;
    }
    text(p, QRect(8, 204, 540, 34),
         QStringLiteral("注：1. 性能等级标记中，“.”前的数字为公称抗拉强度σb的1/100，“.”后的数字"
                        "为屈强比σs/σb的10倍；"),
         12);
    text(p, QRect(32, 238, 516, 18), QStringLiteral("2. 螺母只标注性能等级；"), 12);
    text(p, QRect(32, 256, 516, 18),
         QStringLiteral("3. 8.8级及以上螺栓的屈服点为规定非比例伸长应力σ0.2min。"), 12);
}

void threadProfile(QPainter &p, const QRect &area)
{
    // Three 60° threads over the minor diameter, with the pitch and the three diameters.
    p.setPen(QPen(Qt::black, 1));
    // Each tooth is 40 pixels wide and 35 high, peak at half the pitch; after three teeth x has
    // moved 120 pixels past its start.
    const int pitch = 40;
    const int top = area.top() + 16;
    const int bottom = area.top() + 16 + 35;
    QPolygon teeth;
    int x = area.left() + 8;
    teeth << QPoint(x, bottom);
    for (int i = 0; i < 3; ++i) {
        teeth << QPoint(x + pitch / 2, top) << QPoint(x + pitch, bottom);
        x += pitch;
    }
    p.drawPolyline(teeth);
    // The dashed line halfway up the teeth marks the pitch diameter.
    const int mid = (top + bottom) / 2;
    p.setPen(QPen(Qt::black, 1, Qt::DashLine));
    p.drawLine(area.left() + 4, mid, x + 4, mid);
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(area.left() + 28, top - 8, area.left() + 68, top - 8);
    text(p, QRect(area.left() + 40, top - 22, 24, 14), "P", 11, false, Qt::AlignCenter);
    const int right = x + 6;
    // The crest line is labelled d, the middle d2 and the root d1, each drawn just past the teeth.
    for (const auto &[y, label] :
         {std::pair {top, "d"}, std::pair {mid, "d2"}, std::pair {bottom, "d1"}}) {
        p.drawLine(x - 4, y, right + 4, y);
        text(p, QRect(right + 6, y - 7, 24, 14), QString::fromLatin1(label), 11);
    }
    text(p, QRect(area.left(), bottom + 4, area.width(), 16),
         QStringLiteral("H=0.866P（牙型角60°）"), 11);
}

void threadTable(QPainter &p)
{
    text(p, QRect(0, 1, 448, 17), title(tables::threadTable(), QStringLiteral("　单位：mm")), 13,
         true, Qt::AlignCenter);
    threadProfile(p, QRect(4, 18, 168, 72));
    const QString legend[] = {QStringLiteral("d2=d−0.6495P，d1=d−1.0825P"),
                              QStringLiteral("D、d—内、外螺纹大径；P—螺距"),
                              QStringLiteral("D2、d2—中径；D1、d1—小径"),
                              QStringLiteral("标记示例：M24—粗牙，d=24，P=3"),
                              QStringLiteral("M24×1.5—细牙，d=24，P=1.5")};
    for (int i = 0; i < 5; ++i)
        text(p, QRect(176, 21 + 14 * i, 270, 14), legend[i], 11);

    const std::vector<tables::Thread> &threads = tables::threads();
    // Two heading rows of 14 pixels, then one 14-pixel row for each thread, so the grid grows with
    // the thread data.
    QVector<int> rows = edges(90, {14, 14});
    for (std::size_t i = 0; i < threads.size(); ++i)
        rows << rows.last() + 14;
    Grid t(p, edges(6, {62, 52, 124, 98, 98}), rows);
    t.cell(0, 0, QStringLiteral("公称直径"), 12, 1, 1, true);
    // The pitch heading spans the coarse and fine columns beneath it.
    t.cell(1, 0, QStringLiteral("螺距P"), 12, 2, 1, true);
    t.cell(3, 0, QStringLiteral("中径（粗牙）"), 12, 1, 1, true);
    t.cell(4, 0, QStringLiteral("小径（粗牙）"), 12, 1, 1, true);
    t.cell(0, 1, QStringLiteral("D、d"), 12);
    t.cell(1, 1, QStringLiteral("粗牙"), 12);
    t.cell(2, 1, QStringLiteral("细牙"), 12);
    t.cell(3, 1, QStringLiteral("D2、d2"), 12);
    t.cell(4, 1, QStringLiteral("D1、d1"), 12);
    for (int i = 0; i < int(threads.size()); ++i) {
        const tables::Thread &thread = threads[i];
        const QString d = numeric::write(thread.d);
        // A second-series diameter is shown in parentheses, as the first note explains.
        t.cell(0, i + 2, thread.secondSeries ? "(" + d + ")" : d, 12);
        t.cell(1, i + 2, numeric::write(thread.pitch), 12);
        t.cell(2, i + 2, thread.finePitches, 12);
        t.cell(3, i + 2, thread.pitchDiameter(), 12);
        t.cell(4, i + 2, thread.minorDiameter(), 12);
    }
    text(p, QRect(6, 482, 440, 16),
         QStringLiteral(
                 "注：1. 先选第一系列，括号内的第二系列其次，第三系列（未列出）尽可能不用；"),
         11);
    text(p, QRect(30, 497, 416, 16),
         QStringLiteral("2. M14×1.25仅用于火花塞；3. 括号内的尺寸尽可能不用。"), 11);
}

void safetyFactors(QPainter &p)
{
    text(p, QRect(0, 1, 553, 18), tables::safetyFactorTable().title, 14, true, Qt::AlignCenter);
    text(p, QRect(6, 20, 540, 16), QStringLiteral("一、简化计算（不控制预紧力）"), 12, true);
    // One label column, then three size columns for static load and three for variable load; the
    // first two rows hold the two-level heading.
    Grid simple(p, edges(2, {95, 76, 76, 76, 76, 76, 76}), edges(38, {18, 18, 20, 20}));
    simple.cell(0, 0, QStringLiteral("性能等级"), 12, 1, 2);
    simple.cell(1, 0, QStringLiteral("静载荷"), 12, 3);
    simple.cell(4, 0, QStringLiteral("变载荷"), 12, 3);
    const QStringList sizes = tables::safetySizeColumns();
    for (int i = 0; i < 3; ++i) {
        simple.cell(1 + i, 1, sizes.at(i), 11);
        simple.cell(4 + i, 1, sizes.at(i), 11);
    }
    for (const bool high : {false, true}) {
        const int row = high ? 3 : 2;
        simple.cell(0, row, high ? QStringLiteral("8.8级及以上") : QStringLiteral("8.8级以下"), 12);
        for (int c = 0; c < 6; ++c)
            simple.cell(1 + c, row, tables::safetyFactor(high, c >= 3, c % 3).text(), 12);
    }

    text(p, QRect(6, 118, 540, 16), QStringLiteral("二、精确计算"), 12, true);
    // Four rows: a heading, static load, and variable load over two rows, for maximum stress and
    // for stress amplitude.
    Grid exact(p, edges(2, {95, 150, 150, 154}), edges(136, {20, 20, 20, 20}));
    exact.cell(0, 0, QStringLiteral("载荷"), 12, 1, 1, true);
    exact.cell(1, 0, QStringLiteral("校核内容"), 12, 1, 1, true);
    exact.cell(2, 0, QStringLiteral("控制预紧力"), 12, 1, 1, true);
    exact.cell(3, 0, QStringLiteral("不控制预紧力"), 12, 1, 1, true);
    exact.cell(0, 1, QStringLiteral("静载荷"), 12);
    // This cell spans rows 2 and 3, so rows 2 and 3 get no load label of their own.
    exact.cell(0, 2, QStringLiteral("变载荷"), 12, 1, 2);
    for (const int row : {1, 2}) {
        exact.cell(1, row, QStringLiteral("最大应力"), 12);
        exact.cell(2, row, QStringLiteral("S=1.2～1.5"), 12);
        exact.cell(3, row, QStringLiteral("S按上表静载荷取值"), 12);
    }
    exact.cell(1, 3, QStringLiteral("应力幅"), 12);
    exact.cell(2, 3, QStringLiteral("Sa=1.5～2.5"), 12);
    exact.cell(3, 3, "Sa=" + tables::amplitudeSafetyFactor().text(), 12);
}

void fatigueFactors(QPainter &p)
{
    text(p, QRect(0, 1, 520, 18), tables::fatigueFactorTable().title, 14, true, Qt::AlignCenter);
    Grid size(p, edges(4, {140, 62, 62, 62, 62, 62, 62}), edges(22, {18, 18}));
    size.cell(0, 0, QStringLiteral("螺栓直径d/mm"), 12);
    size.cell(0, 1, QStringLiteral("尺寸系数εσ"), 12);
    const std::vector<tables::Factor> &sizes = tables::sizeFactors();
    for (int c = 0; c < int(sizes.size()); ++c) {
        // Only the first diameter gets the ≤ prefix, since it stands for every size up to it.
        size.cell(c + 1, 0,
                  (c == 0 ? QStringLiteral("≤") : QString()) + numeric::write(sizes[c].key), 12);
        // As the table prints them: 1.0, 0.87 …
        const QString value = numeric::write(sizes[c].value);
        // A value written without a decimal point is rewritten with one decimal, so 1 shows as 1.0
        // while 0.87 keeps its two decimals.
        size.cell(c + 1, 1, value.contains(u'.') ? value : numeric::writeFixed(sizes[c].value, 1),
                  12);
    }
    Grid notch(p, edges(4, {140, 93, 93, 93, 93}), edges(64, {18, 18, 20}));
    notch.cell(0, 0, QStringLiteral("螺栓材料σb/MPa"), 12);
    notch.cell(0, 1, QStringLiteral("切制螺纹Kσ"), 12);
    const std::vector<tables::Factor> &notches = tables::notchFactors();
    for (int c = 0; c < int(notches.size()); ++c) {
        notch.cell(c + 1, 0, numeric::write(notches[c].key), 12);
        notch.cell(c + 1, 1, numeric::writeFixed(notches[c].value, 1), 12);
    }
    notch.cell(0, 2, QStringLiteral("辗制螺纹Kσ"), 12);
    // One cell across all four material columns.
    notch.cell(1, 2, QStringLiteral("比切制螺纹的Kσ值小20%"), 12, 4);
}

} // namespace

tables::Reference reference(Table table)
{
    // Every case but FatigueFactors returns here; FatigueFactors, and any value outside the enum,
    // reaches the fatigue table after the switch.
    switch (table) {
    case Table::PropertyClasses:
        return tables::propertyClassTable();
    case Table::ThreadTable:
        return tables::threadTable();
    case Table::SafetyFactors:
        return tables::safetyFactorTable();
    case Table::FatigueFactors:
        break;
    }
    return tables::fatigueFactorTable();
}

QPixmap drawTable(Table table, qreal devicePixelRatio)
{
    struct Drawing
    {
        QSize size;
        std::function<void(QPainter &)> draw;
    };
    // Sizes are in logical pixels and must match the coordinates the drawing function uses, or its
    // edges and notes are cut off.
    const Drawing drawing = table == Table::PropertyClasses ? Drawing {{555, 295}, propertyClasses}
            : table == Table::ThreadTable                   ? Drawing {{448, 514}, threadTable}
            : table == Table::SafetyFactors                 ? Drawing {{553, 236}, safetyFactors}
                                                            : Drawing {{520, 130}, fatigueFactors};
    // A ratio of zero or less falls back to 1.
    const qreal ratio = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
    // The pixmap has the ratio's device pixels: 555×295 at ratio 2 becomes 1110×590, and setting
    // the ratio makes the painter still draw in 555×295 logical units.
    QPixmap pixmap(drawing.size * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::white);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::TextAntialiasing);
    drawing.draw(painter);
    return pixmap;
}

} // namespace figures
