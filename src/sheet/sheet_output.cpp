// SPDX-FileCopyrightText: 2026 The boltdesign developers
// SPDX-License-Identifier: MIT

#include "sheet_output.h"

#include "input/numeric_text.h"
#include "kit/widgets.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QSvgGenerator>
#include <QTextDocument>

namespace sheet {

namespace {

// The Song face the sheet is set in: its text extracts from the PDF as the same characters.
QFont sheetFont(double pointSize)
{
    // The point size is set as a real number, so sizes such as 10.5 pt are kept exactly.
    QFont font;
    font.setFamilies({kit::songFamily()});
    font.setPointSizeF(pointSize);
    return font;
}

// Used both as the title drawn above the diagram and as the SVG document's title.
const QString kDiagramTitle = QStringLiteral("螺栓与被联接件的受力–变形线图");

// Draws the shaft and then a filled triangular head at to. The head is head long and 0.8·head
// wide. For example, from (0,0) to (10,0) with head 2: along is (1,0), across is (0,1), and the
// tip triangle is (10,0), (8,0.8), (8,−0.8). The 1e-9 floor keeps a zero-length arrow from
// dividing by zero.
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
    // The head is filled with the pen's colour, so it matches the shaft whatever pen the caller
    // set.
    painter.fillPath(tip, painter.pen().color());
}

// The document's XMP metadata: its title and creator, as Qt writes them by itself, and the
// design file in Base64, so that the PDF opens as its design.
QByteArray xmpWithDesign(const QString &title, const QByteArray &design)
{
    // The title is XML-escaped and the design is Base64-encoded, so any bytes of the design file
    // fit in the XML packet as plain text.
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

// Lays the print HTML out on A4 pages, draws each page with a centred page number, and adds one
// more page for the diagram when there is one. Everything is written into an in-memory buffer that
// is returned.
QByteArray pdf(const Sheet &sheet)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(20, 18, 20, 18), QPageLayout::Millimeter);
    // At 300 dpi every length below, such as the page rectangle, footer height and diagram area,
    // is in device pixels at that resolution.
    writer.setResolution(300);
    writer.setTitle(sheet.document.title);
    writer.setCreator(QStringLiteral("boltdesign"));
    if (!sheet.design.isEmpty())
        writer.setDocumentXmpMetadata(xmpWithDesign(sheet.document.title, sheet.design));

    QTextDocument document;
    // Layout uses the writer's metrics, so line breaks and page breaks match what is printed and
    // not the screen.
    document.documentLayout()->setPaintDevice(&writer);
    document.setDefaultFont(sheetFont(10.5));
    document.setHtml(toPrintHtml(sheet.document));
    const QRectF page = writer.pageLayout().paintRectPixels(writer.resolution());
    // 0.4 inch of the printable height, 120 pixels at 300 dpi, is kept free below the text for the
    // page number.
    const double footer = writer.resolution() * 0.4; // the page number below the text
    const QSizeF body(page.width(), page.height() - footer);
    document.setPageSize(body);
    // The total is known before any drawing starts, so every footer can show "page n of N". The
    // diagram adds one page to the text pages.
    const int pages = document.pageCount() + (sheet.diagram ? 1 : 0);

    QPainter painter(&writer);
    const auto pageNumber = [&](int number) {
        painter.setFont(sheetFont(9));
        painter.setPen(Qt::black);
        painter.drawText(QRectF(0, body.height(), body.width(), footer), Qt::AlignCenter,
                         QStringLiteral("第 %1 页 共 %2 页").arg(number).arg(pages));
    };
    // Each page shows one slice of the long laid-out text. For page i the painter is shifted up by
    // i·body.height, and only the rectangle from i·body.height to (i+1)·body.height is drawn. For
    // example, page 2 shows text that lay between one and two body heights down.
    for (int i = 0; i < document.pageCount(); ++i) {
        if (i > 0)
            writer.newPage();
        // The translation is undone before the footer is drawn, so pageNumber's y = body.height
        // falls in the footer strip of every page.
        painter.save();
        painter.translate(0, -i * body.height());
        document.drawContents(&painter, QRectF(0, i * body.height(), body.width(), body.height()));
        painter.restore();
        pageNumber(i + 1);
    }
    if (sheet.diagram) {
        writer.newPage();
        // The diagram fills the printable width at a 4:3 ratio, the same as the 640×480 SVG, at
        // the top of its own page.
        drawDiagram(painter, QRectF(0, 0, body.width(), body.width() * 0.75), sheet);
        pageNumber(pages);
    }
    // The painter is ended before the bytes are returned, so the buffer holds the finished PDF.
    painter.end();
    return bytes;
}

QString svg(const Sheet &sheet)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    // Size and view box are both 640×480. After the size attributes are removed below, the view
    // box alone sets the aspect ratio.
    generator.setSize(QSize(640, 480));
    generator.setViewBox(QRect(0, 0, 640, 480));
    generator.setTitle(kDiagramTitle);
    QPainter painter(&generator);
    drawDiagram(painter, QRectF(0, 0, 640, 480), sheet);
    painter.end();
    // Inline in the page: the markup from its <svg> element on, scaled to the column by its
    // view box, so that a browser prints it whole on A4 (the generator gives it a size in mm).
    QString markup = QString::fromUtf8(bytes);
    // Keeps only the markup from the <svg element on, which drops anything the generator writes
    // before it, so the result can be pasted into the page body.
    markup = markup.mid(markup.indexOf(QLatin1String("<svg")));
    // Anchored at the start of the trimmed markup, so it can only match the width and height of
    // the outer <svg> tag. Those are replaced by width="100%" and the height follows from the view
    // box.
    static const QRegularExpression size(
            QStringLiteral(R"(^(<svg[^>]*?) width="[^"]*" height="[^"]*")"));
    markup.replace(size, QStringLiteral(R"(\1 width="100%")"));
    return markup;
}

} // namespace

// Works on any painter, page or SVG, within area. All sizes are derived from area's width so the
// drawing scales as one. It draws nothing when the sheet has no diagram.
void drawDiagram(QPainter &painter, const QRectF &area, const Sheet &sheet)
{
    if (!sheet.diagram)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // One unit is width/64. For example, 640 px gives 10 px, so text is 12 px high and the title
    // strip is 30 px.
    const double unit = area.width() / 64; // a text line, scaled with the drawing
    QFont font = sheetFont(10);
    font.setPixelSize(std::max(1, int(unit * 1.2)));
    painter.setFont(font);
    // The plot is inset by 6 units on the left for the mark names, 5 at the top for the title, 8
    // on the right for the axis label and 12 at the bottom for the legend.
    const QRectF plot = area.adjusted(unit * 6, unit * 5, -unit * 8, -unit * 12);
    // Layout can fail. In that case only the title and an explanation are drawn, and the painter's
    // state is restored before returning.
    const std::optional<DiagramGeometry> g = layoutDiagram(*sheet.diagram, plot);
    painter.setPen(QPen(Qt::black, unit * 0.12));
    painter.drawText(QRectF(area.left(), area.top(), area.width(), unit * 3), Qt::AlignCenter,
                     kDiagramTitle);
    if (!g) {
        painter.drawText(plot, Qt::AlignCenter,
                         QStringLiteral("这组数据画不出线图（接合面会开缝）。"));
        painter.restore();
        return;
    }
    // Axes: deformation to the right, force upwards.
    arrow(painter, g->origin, QPointF(plot.right() + unit * 4, g->origin.y()), unit * 0.8);
    arrow(painter, g->origin, QPointF(g->origin.x(), plot.top() - unit * 2), unit * 0.8);
    painter.drawText(QPointF(plot.right() + unit * 4.5, g->origin.y() + unit * 0.4),
                     QStringLiteral("变形 λ"));
    painter.drawText(QPointF(g->origin.x() - unit * 2, plot.top() - unit * 2.6),
                     QStringLiteral("力 (N)"));
    painter.drawText(QPointF(g->origin.x() - unit * 1.2, g->origin.y() + unit * 1.6), "O");

    // The bolt's line and the clamped parts' line.
    painter.setPen(QPen(Qt::black, unit * 0.25));
    // The bolt's line rises from the origin to its loaded top. The parts' line runs from the
    // preload point to where it meets the axis. Their names are placed at 45% of the preload's
    // height, beside each line.
    painter.drawLine(g->origin, g->boltTop);
    painter.drawLine(g->preloadPoint, g->partsEnd);
    painter.drawText(QPointF(g->origin.x() + (g->preloadPoint.x() - g->origin.x()) * 0.45 + unit,
                             g->yOf(sheet.diagram->preload * 0.45)),
                     QStringLiteral("螺栓"));
    painter.drawText(QPointF(g->preloadPoint.x() + (g->partsEnd.x() - g->preloadPoint.x()) * 0.55
                                     + unit * 0.5,
                             g->yOf(sheet.diagram->preload * 0.45)),
                     QStringLiteral("被联接件"));

    // The marks: dashed to the force axis, named beside it; close marks are moved apart so
    // that their names stay readable. Their values stand in the legend below.
    painter.setPen(QPen(Qt::black, unit * 0.1, Qt::DashLine));
    struct Mark
    {
        QPointF point;
        QString symbol;
    };
    // The marks are in a fixed order. Each name is pushed down to at least 1.3 units below the
    // previous one. For example, with unit 10, Fo at y = 100 is named at 104, and F′ at y = 108 is
    // named at max(112, 117) = 117.
    const Mark marks[] = {{g->boltTop, "Fo"}, {g->preloadPoint, "F′"}, {g->partsUnderLoad, "F″"}};
    double lastY = -1e9;
    for (const Mark &mark : marks) {
        painter.drawLine(QPointF(g->origin.x(), mark.point.y()), mark.point);
        const double y = std::max(mark.point.y() + unit * 0.4, lastY + unit * 1.3);
        painter.drawText(QRectF(area.left(), y - unit * 1.2,
                                g->origin.x() - area.left() - unit * 0.5, unit * 1.4),
                         Qt::AlignRight | Qt::AlignBottom, mark.symbol);
        lastY = y;
    }
    // A dashed drop from Fo to the deformation axis marks the loaded deformation.
    painter.drawLine(g->boltTop, QPointF(g->boltTop.x(), g->origin.y()));
    // The working load: from F″ up to Fo at the loaded deformation.
    painter.setPen(QPen(Qt::black, unit * 0.15));
    // The working load is drawn as an arrow from F″ up to Fo at the same deformation, so its
    // length on the force axis is F.
    arrow(painter, g->partsUnderLoad, g->boltTop, unit * 0.7);
    painter.drawText(QPointF(g->boltTop.x() + unit * 0.6,
                             (g->boltTop.y() + g->partsUnderLoad.y()) / 2 + unit * 0.4),
                     "F");
    // The values come from the sheet's own texts, so they match the sheet's lines. The residual is
    // the one value taken from the diagram's geometry, formatted with numeric::write.
    const QStringList legend = {
            QStringLiteral("F′ = %1 N（预紧力）").arg(sheet.preloadText),
            QStringLiteral("F = %1 N（工作载荷）").arg(sheet.workingLoadText),
            QStringLiteral("Fo = F′ + Kc·F = %1 N（螺栓的总拉力）").arg(sheet.totalTensionText),
            QStringLiteral("F″ = Fo - F = %1 N（工作时的残余预紧力）")
                    .arg(numeric::write(g->residual)),
            QStringLiteral("Kc = Cb/(Cb + Cm) = %1，螺栓与被联接件的刚度之比 Cb/Cm = Kc/(1 - Kc)")
                    .arg(sheet.stiffnessText),
    };
    // The legend starts 3.5 units below the origin and advances 1.6 units per line, inside the
    // 12-unit bottom margin kept for it.
    double y = g->origin.y() + unit * 3.5;
    for (const QString &line : legend) {
        painter.drawText(QPointF(plot.left(), y), line);
        y += unit * 1.6;
    }
    painter.restore();
}

// PDF, or UTF-8 HTML with the diagram as inline SVG when there is a diagram. Both forms carry the
// design: the HTML in a script element, the PDF in XMP when the design is not empty.
QByteArray render(const Sheet &sheet, Format format)
{
    if (format == Format::Pdf)
        return pdf(sheet);
    return toHtml(sheet.document, sheet.diagram ? svg(sheet) : QString(), sheet.design).toUtf8();
}

} // namespace sheet
