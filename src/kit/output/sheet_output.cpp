// SPDX-FileCopyrightText: 2026 The boltdesign developers
// SPDX-License-Identifier: MIT

#include "sheet_output.h"

#include "common/calendar.h"
#include "kit/widgets.h"
#include "sheet/symbols.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QRegularExpression>
#ifdef BOLTDESIGN_SVG
#    include <QSvgGenerator>
#else
#    include <QImage>
#endif
#include <QTextDocument>

#include <functional>
#include <memory>

namespace sheet {

namespace {

// The faces the sheet is set in travel with the program: its text extracts from the PDF as the
// same characters.
// Latin and Greek letters, digits and signs in the serif face, Chinese in the Song face.
QFont sheetFont(double pointSize)
{
    QFont font;
    font.setFamilies({kit::serifFamily(), kit::songFamily()});
    font.setPointSizeF(pointSize);
    return font;
}

void arrow(QPainter &painter, QPointF from, QPointF to, double head)
{
    painter.drawLine(from, to);
    const QPointF along
            = (to - from) / std::max(1e-9, std::hypot((to - from).x(), (to - from).y()));
    const QPointF across(-along.y(), along.x());
    QPainterPath tip;
    tip.moveTo(to);
    tip.lineTo(to - along * head + across * head * 0.4);
    tip.lineTo(to - along * head - across * head * 0.4);
    tip.closeSubpath();
    painter.fillPath(tip, painter.pen().color());
}

// The joint diagram's height over its width.
constexpr double kDiagramRatio = 0.45;

// Text with its symbols' subscripts lowered, on the baseline through `at`: starting there,
// ending there or centred on it.
void drawSymbols(QPainter &painter, QPointF at, const QString &text,
                 Qt::Alignment align = Qt::AlignLeft)
{
    const QFont font = painter.font();
    QFont small = font;
    small.setPixelSize(std::max(1, int(font.pixelSize() * 0.72)));
    const QFontMetricsF normalMetrics(font, painter.device()),
            smallMetrics(small, painter.device());
    const QList<Run> runs = subscripted(text);
    double width = 0;
    for (const Run &run : runs)
        width += (run.lowered ? smallMetrics : normalMetrics).horizontalAdvance(run.text);
    double x = at.x();
    if (align & Qt::AlignRight)
        x -= width;
    else if (align & Qt::AlignHCenter)
        x -= width / 2;
    for (const Run &run : runs) {
        painter.setFont(run.lowered ? small : font);
        painter.drawText(QPointF(x, at.y() + (run.lowered ? font.pixelSize() * 0.3 : 0)), run.text);
        x += (run.lowered ? smallMetrics : normalMetrics).horizontalAdvance(run.text);
    }
    painter.setFont(font);
}

// The document's XMP metadata: its title and creator, as Qt writes them by itself, and the
// design file in Base64, so that the PDF opens as its design.
QByteArray xmpWithDesign(const QString &title, const QByteArray &design)
{
    return QByteArrayLiteral("<?xpacket begin='' id='W5M0MpCehiHzreSzNTczkc9d'?>\n"
                             "<x:xmpmeta xmlns:x='adobe:ns:meta/'>\n"
                             "<rdf:RDF xmlns:rdf='http://www.w3.org/1999/02/22-rdf-syntax-ns#'>\n"
                             "<rdf:Description rdf:about=''"
                             " xmlns:dc='http://purl.org/dc/elements/1.1/'"
                             " xmlns:xmp='http://ns.adobe.com/xap/1.0/'"
                             " xmlns:bd='urn:boltdesign:design:1'>\n"
                             "<dc:title><rdf:Alt><rdf:li xml:lang='x-default'>")
            + title.toHtmlEscaped().toUtf8()
            + QByteArrayLiteral("</rdf:li></rdf:Alt></dc:title>\n"
                                "<xmp:CreatorTool>boltdesign</xmp:CreatorTool>\n"
                                "<bd:design>")
            + design.toBase64()
            + QByteArrayLiteral("</bd:design>\n</rdf:Description>\n</rdf:RDF>\n</x:xmpmeta>\n"
                                "<?xpacket end='w'?>");
}

// A block of the sheet set at the column's width: its height, and how it draws from its top.
struct Laid
{
    double height = 0;
    std::function<void(QPainter &, double top)> draw;
    const Block *block = nullptr;
};

// A piece of markup set in the sheet's faces at the given width, padded by `margin` points.
std::shared_ptr<QTextDocument> typeset(const QString &html, double width, double margin,
                                       QPaintDevice *device)
{
    auto document = std::make_shared<QTextDocument>();
    document->documentLayout()->setPaintDevice(device);
    document->setDefaultFont(sheetFont(10.5));
    document->setDefaultStyleSheet(style());
    // The layout takes the margin in pixels of a 96-dpi screen, as it takes the style's lengths.
    document->setDocumentMargin(margin * 96 / 72);
    document->setHtml(html);
    document->setTextWidth(width);
    return document;
}

Laid laid(const Block &block, const Sheet &sheet, double width, QPaintDevice *device)
{
    const double point = device->logicalDpiY() / 72.0;
    Laid l;
    l.block = &block;
    switch (block.kind) {
    case Block::Kind::Row: {
        // Each cell typeset at its width, the row as tall as its tallest cell, framed.
        QList<std::shared_ptr<QTextDocument>> cells;
        QList<double> lefts;
        double left = 0;
        for (qsizetype i = 0; i < block.cells.size(); ++i) {
            const double cellWidth = width * block.widths.value(i) / 100.0;
            const QString html = block.header || block.failed ? "<b>" + block.cells.at(i) + "</b>"
                                                              : block.cells.at(i);
            cells << typeset(html, cellWidth, 3, device);
            lefts << left;
            l.height = std::max(l.height, cells.last()->size().height());
            left += cellWidth;
        }
        const bool header = block.header;
        l.draw = [cells, lefts, width, header, point, height = l.height](QPainter &painter,
                                                                         double top) {
            for (qsizetype i = 0; i < cells.size(); ++i) {
                const double right = i + 1 < lefts.size() ? lefts.at(i + 1) : width;
                const QRectF box(lefts.at(i), top, right - lefts.at(i), height);
                if (header)
                    painter.fillRect(box, QColor(0xee, 0xee, 0xee));
                painter.setPen(QPen(QColor(0x77, 0x77, 0x77), 0.75 * point));
                painter.drawRect(box);
                painter.save();
                painter.translate(box.topLeft());
                cells.at(i)->drawContents(&painter);
                painter.restore();
            }
        };
        break;
    }
    case Block::Kind::Diagram:
        l.height = width * kDiagramRatio;
        l.draw = [&sheet, width, height = l.height](QPainter &painter, double top) {
            drawDiagram(painter, QRectF(0, top, width, height), sheet);
        };
        break;
    default: {
        const std::shared_ptr<QTextDocument> text = typeset(block.html, width, 0, device);
        // A heading has its rule beneath it, as in the HTML.
        const bool heading = block.kind == Block::Kind::Heading;
        l.height = text->size().height() + (heading ? 4 * point : 0);
        l.draw = [text, heading, width, point](QPainter &painter, double top) {
            painter.save();
            painter.translate(0, top);
            text->drawContents(&painter);
            painter.restore();
            if (heading) {
                const double y = top + text->size().height() + point;
                painter.setPen(QPen(Qt::black, 0.75 * point));
                painter.drawLine(QPointF(0, y), QPointF(width, y));
            }
        };
        break;
    }
    }
    return l;
}

// The blocks of each page, with their tops. A block goes whole onto the page it fits on, a
// heading or a table's header with the block after it; a table running onto a new page starts
// it with its header again.
QList<QList<std::pair<const Laid *, double>>> paginate(const QList<Laid> &blocks, double height)
{
    QList<QList<std::pair<const Laid *, double>>> pages(1);
    QHash<int, const Laid *> headers; // of each table
    double y = 0;
    for (qsizetype i = 0; i < blocks.size(); ++i) {
        const Laid &l = blocks.at(i);
        double needed = l.height;
        for (qsizetype next = i; next + 1 < blocks.size() && blocks.at(next).block->keepsWithNext();
             ++next)
            needed += blocks.at(next + 1).height;
        if (y > 0 && y + needed > height) {
            pages.emplace_back();
            y = 0;
            const Block &b = *l.block;
            if (b.kind == Block::Kind::Row && !b.header && headers.contains(b.table)) {
                pages.last().append({headers.value(b.table), 0});
                y = headers.value(b.table)->height;
            }
        }
        if (l.block->header)
            headers.insert(l.block->table, &l);
        pages.last().append({&l, y});
        y += l.height;
    }
    return pages;
}

QByteArray pdf(const Sheet &sheet)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(20, 15, 20, 15), QPageLayout::Millimeter);
    writer.setResolution(300);
    writer.setTitle(sheet.document.title);
    writer.setCreator(QStringLiteral("boltdesign"));
    if (!sheet.design.isEmpty())
        writer.setDocumentXmpMetadata(xmpWithDesign(sheet.document.title, sheet.design));

    // Above the text the running head, below it the page number.
    const QRectF page = writer.pageLayout().paintRectPixels(writer.resolution());
    const double band = writer.resolution() * 0.35;
    const QRectF body(0, band, page.width(), page.height() - 2 * band);

    const QList<Block> blocks = flow(sheet.document);
    QList<Laid> laidOut;
    for (const Block &block : blocks)
        laidOut << laid(block, sheet, body.width(), &writer);
    const auto pages = paginate(laidOut, body.height());

    QPainter painter(&writer);
    const double point = writer.resolution() / 72.0;
    for (qsizetype n = 0; n < pages.size(); ++n) {
        if (n > 0)
            writer.newPage();
        painter.setFont(sheetFont(9));
        painter.setPen(QPen(Qt::black, 0.5 * point));
        painter.drawText(QRectF(0, 0, body.width(), band - 2 * point),
                         Qt::AlignLeft | Qt::AlignBottom, sheet.document.runningHead);
        painter.drawLine(QPointF(0, band - point), QPointF(body.width(), band - point));
        painter.drawText(QRectF(0, body.bottom(), body.width(), band), Qt::AlignCenter,
                         QStringLiteral("第 %1 页 共 %2 页").arg(n + 1).arg(pages.size()));
        for (const auto &[l, top] : pages.at(n))
            l->draw(painter, body.top() + top);
    }
    painter.end();
    // The creation date QPdfWriter stamps, fixed where the clock is: same sheet, same bytes. A
    // sheet without a time has the stamp blanked, with as many spaces, so that no offset moves.
    static const QRegularExpression stamp(QStringLiteral(R"(/CreationDate \(D:\d{14}Z\))"));
    const std::optional<QDateTime> time = calendar::fixed();
    if (time || sheet.timeless) {
        const QRegularExpressionMatch match = stamp.match(QString::fromLatin1(bytes.left(4096)));
        const QString replacement = time
                ? QStringLiteral("/CreationDate (D:%1Z)")
                          .arg(time->toString(QStringLiteral("yyyyMMddHHmmss")))
                : QString(match.capturedLength(), u' ');
        if (match.hasMatch() && match.capturedLength() == replacement.size())
            bytes.replace(match.capturedStart(), match.capturedLength(), replacement.toLatin1());
    }
    return bytes;
}

// The diagram as the page shows it: an SVG drawing inline, scaled to the column by its view
// box, so that a browser prints it whole on A4.
QString diagramMarkup(const Sheet &sheet)
{
    const QSize size(640, int(640 * kDiagramRatio));
#ifdef BOLTDESIGN_SVG
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(size);
    generator.setViewBox(QRect(QPoint(), size));
    generator.setTitle(diagramTitle());
    QPainter painter(&generator);
    drawDiagram(painter, QRectF(QPoint(), size), sheet);
    painter.end();
    // The markup from its <svg> element on, without the size in mm the generator gives it.
    QString markup = QString::fromUtf8(bytes);
    markup = markup.mid(markup.indexOf(QLatin1String("<svg")));
    static const QRegularExpression fixedSize(
            QStringLiteral(R"(^(<svg[^>]*?) width="[^"]*" height="[^"]*")"));
    markup.replace(fixedSize, QStringLiteral(R"(\1 width="100%")"));
    return markup;
#else
    // Without Qt SVG: a picture of it at three times the size, sharp on paper as well.
    QImage image(size * 3, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.scale(3, 3);
    drawDiagram(painter, QRectF(QPoint(), size), sheet);
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return QStringLiteral(R"(<img src="data:image/png;base64,%1" width="100%" alt="%2">)")
            .arg(QString::fromLatin1(bytes.toBase64()), diagramTitle().toHtmlEscaped());
#endif
}

} // namespace

void drawDiagram(QPainter &painter, const QRectF &area, const Sheet &sheet)
{
    if (!sheet.diagram)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const double u = area.width() / 70; // a text line, scaled with the drawing
    QFont font = sheetFont(10);
    font.setPixelSize(std::max(1, int(u * 1.2)));
    painter.setFont(font);
    const QRectF plot = area.adjusted(u * 6, u * 5, -u * 14, -u * 6.5);
    const std::optional<DiagramGeometry> g = layoutDiagram(*sheet.diagram, plot);
    const QPen thin(Qt::black, u * 0.08), dashed(Qt::black, u * 0.08, Qt::DashLine);
    painter.setPen(thin);
    painter.drawText(QRectF(area.left(), area.top(), area.width(), u * 3), Qt::AlignCenter,
                     diagramTitle());
    if (!g) {
        painter.drawText(plot, Qt::AlignCenter,
                         QStringLiteral("这组数据画不出线图（接合面会开缝）。"));
        painter.restore();
        return;
    }
    const double axis = g->origin.y();
    const double xO = g->origin.x(), xP = g->preloadPoint.x(), xB = g->boltTop.x();
    const double xE = g->partsEnd.x();
    const double yP = g->preloadPoint.y(), yB = g->boltTop.y(), yU = g->partsUnderLoad.y();

    // Axes: deformation to the right, force upwards.
    arrow(painter, g->origin, QPointF(area.right() - u * 3, axis), u * 0.8);
    arrow(painter, g->origin, QPointF(xO, plot.top() - u * 2), u * 0.8);
    drawSymbols(painter, QPointF(area.right() - u * 3, axis + u * 1.8), QStringLiteral("变形 λ"),
                Qt::AlignRight);
    drawSymbols(painter, QPointF(xO + u * 0.6, plot.top() - u * 1.6), QStringLiteral("力 F（N）"));
    drawSymbols(painter, QPointF(xO - u * 0.4, axis + u * 1.4), "O", Qt::AlignRight);

    // The bolt's line and the clamped parts' line.
    painter.setPen(QPen(Qt::black, u * 0.25));
    painter.drawLine(g->origin, g->boltTop);
    painter.drawLine(g->preloadPoint, g->partsEnd);
    painter.setPen(thin);
    drawSymbols(painter, QPointF(xO + (xP - xO) * 0.55 + u * 0.6, axis - (axis - yP) * 0.45),
                QStringLiteral("螺栓"));
    drawSymbols(painter, QPointF(xP + (xE - xP) * 0.7 + u * 0.6, axis - (axis - yP) * 0.35),
                QStringLiteral("被联接件"));

    // Lines of reference: the preload, the total tension and the residual preload carried to
    // the dimensions on the right; the deformations dropped to those below.
    const double right = plot.right() + u * 11;
    painter.setPen(dashed);
    painter.drawLine(QPointF(xP, yP), QPointF(right, yP));
    painter.drawLine(QPointF(xB, yB), QPointF(right, yB));
    painter.drawLine(QPointF(xB, yU), QPointF(right, yU));
    painter.drawLine(QPointF(xP, yP), QPointF(xP, axis + u * 5));
    painter.drawLine(QPointF(xB, yU), QPointF(xB, axis + u * 5));
    painter.drawLine(QPointF(xE, axis), QPointF(xE, axis + u * 3));

    // A dimension: a line with an arrow at each end and its name beside it.
    painter.setPen(thin);
    // A short one has its name after its end, so that name and arrows stay apart.
    const auto dimension = [&](QPointF from, QPointF to, const QString &name, bool left = false) {
        arrow(painter, (from + to) / 2, from, u * 0.6);
        arrow(painter, (from + to) / 2, to, u * 0.6);
        const QPointF middle = (from + to) / 2;
        if (from.x() == to.x() && std::abs(to.y() - from.y()) < u * 1.5)
            drawSymbols(painter,
                        QPointF(middle.x() + u * 0.4, std::min(from.y(), to.y()) - u * 0.3), name);
        else if (from.x() == to.x())
            drawSymbols(painter,
                        QPointF(middle.x() + (left ? -u * 0.4 : u * 0.4), middle.y() + u * 0.4),
                        name, left ? Qt::AlignRight : Qt::AlignLeft);
        else if (std::abs(to.x() - from.x()) < u * 3)
            drawSymbols(painter,
                        QPointF(std::max(from.x(), to.x()) + u * 0.5, middle.y() + u * 0.4), name);
        else
            drawSymbols(painter, QPointF(middle.x(), middle.y() - u * 0.4), name, Qt::AlignHCenter);
    };
    // The forces: F′取 at the preload; F″实 and F at the loaded deformation; the bolt's share
    // Kc·F and the parts' relief (1 − Kc)·F beside them; Fo overall.
    dimension(QPointF(xP, axis), QPointF(xP, yP), QStringLiteral("F′取"), true);
    dimension(QPointF(xB, axis), QPointF(xB, yU), QStringLiteral("F″实"));
    dimension(QPointF(xB, yU), QPointF(xB, yB), "F");
    const double shares = plot.right() + u * 2;
    dimension(QPointF(shares, yP), QPointF(shares, yB), QStringLiteral("Kc·F"));
    dimension(QPointF(shares, yU), QPointF(shares, yP), QStringLiteral("(1 − Kc)·F"));
    dimension(QPointF(right - u * 0.5, axis), QPointF(right - u * 0.5, yB), "Fo");
    // The deformations: λb and λm under the preload, Δλ under the working load.
    dimension(QPointF(xO, axis + u * 2.5), QPointF(xP, axis + u * 2.5), QStringLiteral("λb"));
    dimension(QPointF(xP, axis + u * 2.5), QPointF(xE, axis + u * 2.5), QStringLiteral("λm"));
    dimension(QPointF(xP, axis + u * 4.8), QPointF(xB, axis + u * 4.8), QStringLiteral("Δλ"));

    painter.restore();
}

QByteArray render(const Sheet &sheet, Format format)
{
    if (format == Format::Pdf)
        return pdf(sheet);
    return toHtml(sheet.document, sheet.diagram ? diagramMarkup(sheet) : QString(), sheet.design)
            .toUtf8();
}

} // namespace sheet
