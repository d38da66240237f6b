// SPDX-FileCopyrightText: 2026 The boltdesign developers
// SPDX-License-Identifier: MIT

#include "joint_diagram.h"

#include "calc/group_calc.h"

#include <cmath>

namespace sheet {

// Lays out the force–deformation diagram of a preloaded bolt joint: layoutDiagram turns preload,
// relative stiffness and working load into points in the plot rectangle, the bolt's line rising
// from the origin and the parts' line falling to the right end.
QString diagramTitle()
{
    return QStringLiteral("螺栓与被联接件的受力–变形线图");
}

std::optional<DiagramGeometry> layoutDiagram(const DiagramValues &v, const QRectF &plot)
{
    // A preload at or below zero, a stiffness outside (0, 1), a negative working load, or NaN or
    // infinite values give no diagram; NaN fails every comparison, so the negated tests reject it.
    if (!(v.preload > 0) || !(v.stiffness > 0 && v.stiffness < 1) || !(v.workingLoad >= 0)
        || !std::isfinite(v.preload) || !std::isfinite(v.workingLoad))
        return std::nullopt;
    const double totalTension = group::totalTension(v.preload, v.stiffness, v.workingLoad);
    const double residual = totalTension - v.workingLoad;
    // A residual preload at or below zero gives no diagram.
    if (!(residual > 0))
        return std::nullopt;
    // Deformations in units of the bolt's: λb = F′ (Cb = 1), λm = F′/Cm.
    const double partsStiffness = (1 - v.stiffness) / v.stiffness;
    const double boltStretch = v.preload;
    const double partsSqueeze = v.preload / partsStiffness;
    // Example: stiffness 0.25 gives parts stiffness 3, so preload 1000 gives stretch 1000, squeeze
    // 333.3 and width 1333.3, and working load 400 adds 100.
    const double extra = v.workingLoad / (1 + partsStiffness);
    const double width = boltStretch + partsSqueeze;
    const double xScale = plot.width() / width;

    DiagramGeometry g {};
    g.scale = plot.height() / (totalTension * 1.1); // room above Fo for its label
    g.origin = plot.bottomLeft();
    const auto at = [&](double deformation, double force) {
        return QPointF(g.origin.x() + deformation * xScale, g.yOf(force));
    };
    g.preloadPoint = at(boltStretch, v.preload);
    g.boltTop = at(boltStretch + extra, totalTension);
    g.partsUnderLoad = at(boltStretch + extra, residual);
    g.partsEnd = at(width, 0);
    g.totalTension = totalTension;
    g.residual = residual;
    return g;
}

} // namespace sheet
