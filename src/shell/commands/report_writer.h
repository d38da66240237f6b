// SPDX-FileCopyrightText: 2026 The boltdesign developers
// SPDX-License-Identifier: MIT

#pragma once

#include "design/design_report.h"

class QWidget;

// "保存主要参数": asks for a file with the Save As dialog, proposing cs.txt every time, and
// writes the report of the design on the screens there. The file is replaced as a whole or not at
// all; a report that cannot be written is explained in a message box, and nothing on the screens
// changes.
void saveReport(QWidget *screen, design::BoltDesign design);
