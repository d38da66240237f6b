// SPDX-FileCopyrightText: 2026 The boltdesign developers
// SPDX-License-Identifier: MIT

#pragma once

#include "sheet/sheet_builder.h"

#include <QByteArray>
#include <QRectF>

class QPainter;

// The calculation sheet written out: a PDF on A4 pages with page numbers and fonts embedded,
// or one self-contained HTML page with the joint diagram as inline SVG. The diagram is drawn
// by one routine onto the PDF page and into the SVG.
namespace sheet {

enum class Format { Pdf, Html };

QByteArray render(const Sheet &sheet, Format format);

// The joint diagram of the sheet, with labelled axes and its marks, filling `area`.
void drawDiagram(QPainter &painter, const QRectF &area, const Sheet &sheet);

} // namespace sheet
