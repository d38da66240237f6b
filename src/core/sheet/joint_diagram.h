// SPDX-FileCopyrightText: 2026 The boltdesign developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QPointF>
#include <QRectF>

#include <optional>

// The force–deformation diagram of a preloaded bolt and the parts it clamps
// (螺栓与被联接件的受力–变形线图), to scale in force. The bolt stretches along a line of
// stiffness Cb from the origin, the clamped parts are compressed along a line of stiffness Cm
// falling from the preload F′; Kc = Cb/(Cb + Cm) fixes their ratio, Cm/Cb = (1 - Kc)/Kc. The
// working load F stretches the joint further: the bolt rises to Fo = F′ + Kc·F, the parts are
// relieved to F″ = Fo - F.
namespace sheet {

struct DiagramValues
{
    double preload; // F′, N
    double stiffness; // Kc
    double workingLoad; // F, N
};

// Where everything stands inside the plot rectangle, in its coordinates (y grows downwards).
struct DiagramGeometry
{
    QPointF origin; // zero deformation, zero force
    QPointF preloadPoint; // the two lines meet at F′
    QPointF boltTop; // the bolt under Fo
    QPointF partsUnderLoad; // the parts under F″, at the same deformation
    QPointF partsEnd; // the parts' line reaches zero force
    double totalTension; // Fo
    double residual; // F″ = Fo - F
    // The height of a force above the deformation axis.
    double yOf(double force) const { return origin.y() - force * scale; }
    double scale; // units of length a newton
};

// 螺栓与被联接件的受力–变形线图
QString diagramTitle();

// Empty when the values make no diagram: F′ not above zero, Kc outside (0, 1), F negative, or
// a residual preload that is gone (the joint opens).
std::optional<DiagramGeometry> layoutDiagram(const DiagramValues &values, const QRectF &plot);

} // namespace sheet
