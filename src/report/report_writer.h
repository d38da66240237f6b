#pragma once

#include "report/report_lines.h"

#include <QStringList>

class QCheckBox;
class QWidget;

namespace report {
// The joined parts' material as the two check boxes of a screen show it.
Material materialOf(const QCheckBox *castIron, const QCheckBox *steel);
} // namespace report

// "保存主要参数": asks for a file with the Save As dialog, proposing cs.txt every time, and
// writes the report there. The file is replaced as a whole or not at all; a report that
// cannot be written is explained in a message box, and nothing on the screens changes.
void saveReport(QWidget *screen, const QStringList &lines);
