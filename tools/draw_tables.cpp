// SPDX-FileCopyrightText: 2026 The boltdesign developers
// SPDX-License-Identifier: MIT

// Draws the four reference tables that the design screens show as pictures: the property
// classes of bolts, the metric thread table, the safety factors of tight bolts and the
// fatigue factors. Each is drawn at the pixel size its panel expects, legible at one image
// pixel per screen pixel, and saved as a JPEG.
// Usage: draw_tables OUTPUT_FOLDER   (run with QT_QPA_PLATFORM=offscreen for no display)

#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QVector>

#include <cmath>
#include <cstdio>

namespace {

// The families are tried in order, so whichever CJK font is installed draws the Chinese text. A
// pixel size, rather than a point size, keeps every table the same size in pixels on any display's
// resolution.
QFont face(int pixels, bool bold = false)
{
    QFont font;
    font.setFamilies({"Noto Sans CJK SC", "WenQuanYi Zen Hei", "AR PL UMing CN"});
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

// A table laid out on column and row edges; a cell spans from one edge to another.
class Table
{
public:
    // columns and rows hold edge coordinates rather than widths, so n columns need n + 1 edges;
    // edges() builds them from a start and a list of sizes.
    Table(QPainter &painter, QVector<int> columns, QVector<int> rows)
        : m_painter(painter), m_columns(std::move(columns)), m_rows(std::move(rows))
    { }

    // Qt strokes a rectangle one pixel beyond its size, so ending a cell at edge − 1 puts its
    // right and bottom borders on the next edge, where the neighbour's borders lie, and shared
    // borders stay one pixel wide. For example, column 0 of the property table runs from edge 8 to
    // edge 124, giving x from 8 to 123. A span reads the edge that number of steps to the right or
    // below, which must exist.
    void cell(int column, int row, const QString &text, int pixels = 12, int columnSpan = 1,
              int rowSpan = 1, bool bold = false)
    {
        const QRect rect(QPoint(m_columns[column], m_rows[row]),
                         QPoint(m_columns[column + columnSpan] - 1, m_rows[row + rowSpan] - 1));
        m_painter.setPen(QPen(Qt::black, 1));
        m_painter.setBrush(Qt::NoBrush);
        m_painter.drawRect(rect);
        m_painter.setFont(face(pixels, bold));
        // The small inset keeps wrapped text off the left and right borders.
        m_painter.drawText(rect.adjusted(2, 0, -1, 0), Qt::AlignCenter | Qt::TextWordWrap, text);
    }

private:
    QPainter &m_painter;
    QVector<int> m_columns;
    QVector<int> m_rows;
};

// Each size is added to the last edge. For example, edges(28, {22, 22, 22, 22, 80}) gives 28, 50,
// 72, 94, 116 and 196: five rows need six edges.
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

QImage canvas(int width, int height)
{
    // An opaque format is used because JPEG keeps no alpha; filling it with white gives every
    // table its paper background.
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// Eleven widths make one label column plus ten class columns, from x 8 to 550 inside the 555-pixel
// image. The 80-pixel fifth row holds the wrapped material names.
QImage propertyClasses()
{
    QImage image = canvas(555, 295);
    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing);
    text(p, QRect(0, 2, 555, 20), "螺栓、螺钉和螺柱的性能等级（摘自GB 3098.1-82）", 14, true,
         Qt::AlignCenter);

    Table t(p, edges(8, {116, 40, 40, 40, 40, 40, 40, 40, 40, 58, 48}),
            edges(28, {22, 22, 22, 22, 80}));
    const char *classes[]
            = {"3.6", "4.6", "4.8", "5.6", "5.8", "6.8", "8.8", "9.8", "10.9", "12.9"};
    const char *tensile[]
            = {"330", "400", "420", "500", "520", "600", "800", "900", "1040", "1220"};
    const char *yield[] = {"190", "240", "340", "300", "420", "480", "640", "720", "940", "1100"};
    const char *hardness[] = {"90", "114", "124", "147", "152", "181", "238", "276", "304", "366"};
    t.cell(0, 0, "性能等级", 12, 1, 1, true);
    t.cell(0, 1, "抗拉强度σbmin/MPa", 11);
    t.cell(0, 2, "屈服点σsmin/MPa", 11);
    t.cell(0, 3, "布氏硬度HBSmin", 11);
    t.cell(0, 4, "推荐材料", 12);
    for (int c = 0; c < 10; ++c) {
        t.cell(c + 1, 0, classes[c], 13, 1, 1, true);
        t.cell(c + 1, 1, tensile[c], 13);
        t.cell(c + 1, 2, yield[c], 13);
        t.cell(c + 1, 3, hardness[c], 13);
    }
    t.cell(1, 4, "低碳钢", 11);
    // One material cell spans five class columns (2 to 6), and the next spans two (7 and 8).
    t.cell(2, 4, "低碳钢或中碳钢", 12, 5);
    t.cell(7, 4, "低碳合金钢或中碳钢，淬火并回火", 11, 2);
    t.cell(9, 4, "中碳钢或低、中碳合金钢，淬火并回火", 11);
    t.cell(10, 4, "合金钢，淬火并回火", 11);

    // The notes start at y 204, just below the table's last edge at 196.
    text(p, QRect(8, 204, 540, 34),
         "注：1. 性能等级标记中，“.”前的数字为公称抗拉强度σb的1/100，“.”后的数字为"
         "屈强比σs/σb的10倍；",
         12);
    text(p, QRect(32, 238, 516, 18), "2. 螺母只标注性能等级；", 12);
    text(p, QRect(32, 256, 516, 18), "3. 8.8级及以上螺栓的屈服点为规定非比例伸长应力σ0.2min。", 12);
    return image;
}

// Coarse pitch and fine pitches of the metric threads; the second series in parentheses.
struct Thread
{
    // A second-series diameter is printed in parentheses; fine holds the fine pitches already
    // written as the text to print.
    double d;
    bool secondSeries;
    double coarse;
    const char *fine;
};

// Rounds to three decimals before formatting. For example, 16 − 0.649519 × 2 = 14.701038 becomes
// "14.701".
QString decimals3(double value)
{
    return QString::number(std::round(value * 1000) / 1000, 'f', 3);
}

// Six significant digits with no trailing zeros, so 1.25 prints as "1.25" and 6 as "6".
QString plain(double value)
{
    return QString::number(value, 'g', 6);
}

// One pitch is 40 pixels. The zigzag climbs from the bottom line to the top line at each half
// pitch, three times. The dashed line at mid-height marks d2, and the short line above the teeth
// spans 40 pixels, one pitch, under the "P" label.
void threadProfile(QPainter &p, const QRect &area)
{
    // Three 60° threads over the minor diameter, with the pitch and the three diameters.
    p.setPen(QPen(Qt::black, 1));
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
    const int mid = (top + bottom) / 2;
    p.setPen(QPen(Qt::black, 1, Qt::DashLine));
    p.drawLine(area.left() + 4, mid, x + 4, mid);
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(area.left() + 28, top - 8, area.left() + 68, top - 8);
    text(p, QRect(area.left() + 40, top - 22, 24, 14), "P", 11, false, Qt::AlignCenter);
    const int right = x + 6;
    for (const auto &[y, label] :
         {std::pair {top, "d"}, std::pair {mid, "d2"}, std::pair {bottom, "d1"}}) {
        p.drawLine(x - 4, y, right + 4, y);
        text(p, QRect(right + 6, y - 7, 24, 14), label, 11);
    }
    text(p, QRect(area.left(), bottom + 4, area.width(), 16), "H=0.866P（牙型角60°）", 11);
}

QImage threadTable()
{
    QImage image = canvas(448, 514);
    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing);
    text(p, QRect(0, 1, 448, 17), "普通螺纹的基本尺寸（摘自GB 196-81）　单位：mm", 13, true,
         Qt::AlignCenter);
    threadProfile(p, QRect(4, 18, 168, 72));
    const char *legend[] = {"d2=d−0.6495P，d1=d−1.0825P", "D、d—内、外螺纹大径；P—螺距",
                            "D2、d2—中径；D1、d1—小径", "标记示例：M24—粗牙，d=24，P=3",
                            "M24×1.5—细牙，d=24，P=1.5"};
    for (int i = 0; i < 5; ++i)
        text(p, QRect(176, 21 + 14 * i, 270, 14), legend[i], 11);

    const Thread threads[] = {{3, false, 0.5, "0.35"},
                              {3.5, true, 0.6, "0.35"},
                              {4, false, 0.7, "0.5"},
                              {4.5, true, 0.75, "0.5"},
                              {5, false, 0.8, "0.5"},
                              {6, false, 1, "0.75"},
                              {8, false, 1.25, "1, 0.75"},
                              {10, false, 1.5, "1.25, 1, 0.75"},
                              {12, false, 1.75, "1.5, 1.25, 1"},
                              {14, true, 2, "1.5, 1.25, 1"},
                              {16, false, 2, "1.5, 1"},
                              {18, true, 2.5, "2, 1.5, 1"},
                              {20, false, 2.5, "2, 1.5, 1"},
                              {22, true, 2.5, "2, 1.5, 1"},
                              {24, false, 3, "2, 1.5, 1"},
                              {27, true, 3, "2, 1.5, 1"},
                              {30, false, 3.5, "3, 2, 1.5, 1"},
                              {33, true, 3.5, "3, 2, 1.5"},
                              {36, false, 4, "3, 2, 1.5"},
                              {39, true, 4, "3, 2, 1.5"},
                              {42, false, 4.5, "4, 3, 2, 1.5"},
                              {45, true, 4.5, "4, 3, 2, 1.5"},
                              {48, false, 5, "4, 3, 2, 1.5"},
                              {52, true, 5, "4, 3, 2, 1.5"},
                              {56, false, 5.5, "4, 3, 2, 1.5"},
                              {60, true, 5.5, "4, 3, 2, 1.5"}};
    // Two 14-pixel header rows (edges 90, 104 and 118), then one row per thread: 26 more edges,
    // ending at 118 + 26 × 14 = 482, where the notes begin.
    QVector<int> rows = edges(90, {14, 14});
    for (int i = 0; i < 26; ++i)
        rows << rows.last() + 14;
    // The column edges are 6, 68, 120, 244, 342 and 440. The pitch heading spans both the coarse
    // and the fine columns.
    Table t(p, edges(6, {62, 52, 124, 98, 98}), rows);
    t.cell(0, 0, "公称直径", 12, 1, 1, true);
    t.cell(1, 0, "螺距P", 12, 2, 1, true);
    t.cell(3, 0, "中径（粗牙）", 12, 1, 1, true);
    t.cell(4, 0, "小径（粗牙）", 12, 1, 1, true);
    t.cell(0, 1, "D、d", 12);
    t.cell(1, 1, "粗牙", 12);
    t.cell(2, 1, "细牙", 12);
    t.cell(3, 1, "D2、d2", 12);
    t.cell(4, 1, "D1、d1", 12);
    for (int i = 0; i < 26; ++i) {
        const Thread &thread = threads[i];
        const QString d = plain(thread.d);
        t.cell(0, i + 2, thread.secondSeries ? "(" + d + ")" : d, 12);
        t.cell(1, i + 2, plain(thread.coarse), 12);
        t.cell(2, i + 2, thread.fine, 12);
        // The diameters come from the coarse pitch: d2 = d − 0.649519P and d1 = d − 1.082532P,
        // printed in the legend as 0.6495 and 1.0825. For M20 with P 2.5, this gives d2 18.376 and
        // d1 17.294.
        t.cell(3, i + 2, decimals3(thread.d - 0.649519 * thread.coarse), 12);
        t.cell(4, i + 2, decimals3(thread.d - 1.082532 * thread.coarse), 12);
    }
    text(p, QRect(6, 482, 440, 16),
         "注：1. 先选第一系列，括号内的第二系列其次，第三系列（未列出）尽可能不用；", 11);
    text(p, QRect(30, 497, 416, 16), "2. M14×1.25仅用于火花塞；3. 括号内的尺寸尽可能不用。", 11);
    return image;
}

QImage safetyFactors()
{
    QImage image = canvas(553, 236);
    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing);
    text(p, QRect(0, 1, 553, 18), "紧螺栓联接的安全系数S", 14, true, Qt::AlignCenter);
    text(p, QRect(6, 20, 540, 16), "一、简化计算（不控制预紧力）", 12, true);
    // Row edges 38, 56, 74, 94 and 114: two header rows, then one row below class 8.8 and one row
    // from 8.8 up. The class label cell spans both header rows.
    Table simple(p, edges(2, {95, 76, 76, 76, 76, 76, 76}), edges(38, {18, 18, 20, 20}));
    simple.cell(0, 0, "性能等级", 12, 1, 2);
    simple.cell(1, 0, "静载荷", 12, 3);
    simple.cell(4, 0, "变载荷", 12, 3);
    const char *sizes[] = {"M6～M16", "M16～M30", "M30～M60"};
    for (int i = 0; i < 3; ++i) {
        simple.cell(1 + i, 1, sizes[i], 11);
        simple.cell(4 + i, 1, sizes[i], 11);
    }
    const char *below[]
            = {"8.8级以下", "5～4", "4～2.5", "2.5～2", "12.5～8.5", "8.5", "8.5～12.5"};
    const char *above[]
            = {"8.8级及以上", "5.7～5", "5～3.4", "3.4～3", "10～6.8", "6.8", "6.8～10"};
    for (int c = 0; c < 7; ++c) {
        simple.cell(c, 2, below[c], 12);
        simple.cell(c, 3, above[c], 12);
    }

    // The second heading sits at y 118, just below the first table's last edge at 114, and the
    // second table starts at 136.
    text(p, QRect(6, 118, 540, 16), "二、精确计算", 12, true);
    Table exact(p, edges(2, {95, 150, 150, 154}), edges(136, {20, 20, 20, 20}));
    exact.cell(0, 0, "载荷", 12, 1, 1, true);
    exact.cell(1, 0, "校核内容", 12, 1, 1, true);
    exact.cell(2, 0, "控制预紧力", 12, 1, 1, true);
    exact.cell(3, 0, "不控制预紧力", 12, 1, 1, true);
    exact.cell(0, 1, "静载荷", 12);
    exact.cell(1, 1, "最大应力", 12);
    exact.cell(2, 1, "S=1.2～1.5", 12);
    exact.cell(3, 1, "S按上表静载荷取值", 12);
    // The variable-load label spans rows 2 and 3, so row 3 fills only columns 1 to 3.
    exact.cell(0, 2, "变载荷", 12, 1, 2);
    exact.cell(1, 2, "最大应力", 12);
    exact.cell(2, 2, "S=1.2～1.5", 12);
    exact.cell(3, 2, "S按上表静载荷取值", 12);
    exact.cell(1, 3, "应力幅", 12);
    exact.cell(2, 3, "Sa=1.5～2.5", 12);
    exact.cell(3, 3, "Sa=2.5～4", 12);
    return image;
}

QImage fatigueFactors()
{
    QImage image = canvas(520, 130);
    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing);
    text(p, QRect(0, 1, 520, 18), "螺纹的疲劳缺口系数Kσ和螺栓的尺寸系数εσ", 14, true,
         Qt::AlignCenter);
    // The size table runs from y 22 to 58, and the notch table starts at 64 below it. Its last row
    // is a label plus a single cell spanning all four strength columns.
    Table size(p, edges(4, {140, 62, 62, 62, 62, 62, 62}), edges(22, {18, 18}));
    const char *diameters[] = {"螺栓直径d/mm", "≤12", "16", "20", "24", "28", "32"};
    const char *factors[] = {"尺寸系数εσ", "1.0", "0.87", "0.81", "0.76", "0.71", "0.68"};
    for (int c = 0; c < 7; ++c) {
        size.cell(c, 0, diameters[c], 12);
        size.cell(c, 1, factors[c], 12);
    }
    Table notch(p, edges(4, {140, 93, 93, 93, 93}), edges(64, {18, 18, 20}));
    const char *strengths[] = {"螺栓材料σb/MPa", "400", "600", "800", "1000"};
    const char *cut[] = {"切制螺纹Kσ", "3.0", "3.9", "4.8", "5.2"};
    for (int c = 0; c < 5; ++c) {
        notch.cell(c, 0, strengths[c], 12);
        notch.cell(c, 1, cut[c], 12);
    }
    notch.cell(0, 2, "辗制螺纹Kσ", 12);
    notch.cell(1, 2, "比切制螺纹的Kσ值小20%", 12, 4);
    return image;
}

} // namespace

// The application object must exist before any font or painter is used. A wrong argument count
// exits with 2; a file that cannot be written exits with 1 at the first failure, leaving later
// tables unwritten.
int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: draw_tables OUTPUT_FOLDER\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    // The output folder is created, with its parents, when missing; all four images are drawn
    // before any is saved, and each is written as JPEG at quality 95.
    QDir().mkpath(out.path());
    const struct
    {
        const char *file;
        QImage image;
    } tables[] = {
            {"property_classes.jpg", propertyClasses()},
            {"thread_table.jpg", threadTable()},
            {"safety_factors.jpg", safetyFactors()},
            {"fatigue_factors.jpg", fatigueFactors()},
    };
    for (const auto &table : tables) {
        const QString path = out.filePath(QString::fromLatin1(table.file));
        if (!table.image.save(path, "JPG", 95)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
