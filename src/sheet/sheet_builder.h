#pragma once

#include "sheet/joint_diagram.h"
#include "sheet/sheet_model.h"

#include <optional>

// The calculation sheet of the state on the screens: every field as it shows, in the order of
// the procedure, with the steps the user has not reached left out. Quantities the screens
// compute without showing them are computed by the same calc functions.
namespace sheet {

struct Sheet
{
    Document document;
    // The joint diagram of a tight bolt, with the texts of its marks.
    std::optional<DiagramValues> diagram;
    QString preloadText, workingLoadText, totalTensionText, stiffnessText;
};

Sheet build();

} // namespace sheet
