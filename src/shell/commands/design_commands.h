// SPDX-FileCopyrightText: 2026 The boltdesign developers
// SPDX-License-Identifier: MIT

#pragma once

#include "design/design_file.h"
#include "sheet/sheet_builder.h"

#include <QString>

#include <optional>
#include <variant>

class QWidget;

// The commands on design files that every screen offers (Ctrl+S, Ctrl+O and the menu of its
// free background), and the opening of a file named on the command line.
namespace design {

// Adds the commands to a screen: their shortcuts work wherever the focus is on it.
void addCommands(QWidget *screen);

// "保存设计文件…": Save As, then the whole state written atomically; whether it was saved.
bool saveDesign(QWidget *screen);
// "打开设计文件…": Open, then the file's state in place of the current one. A file that
// cannot be read changes nothing and is explained in a message.
void openDesign(QWidget *screen);
// The design on the screens as it now stands is the one saved, opened or started with.
void markDesignSaved();
// Before a design replaces the one on the screens: true when that one has no change since it
// was saved, or the user saved it or chose not to (保存 / 不保存 / 取消).
bool mayReplaceDesign(QWidget *screen);
// "导出计算书…": Save As with the PDF and HTML types, then the sheet of the current state.
void exportSheet(QWidget *screen);

// The title block of the design on the screens. A new design takes the default topic and the
// student, number and class last entered on this computer.
TitleBlock &titleBlock();
TitleBlock newTitleBlock();
// "设计信息…": the title block in a small form; the student, number and class are remembered
// for the next design.
void editTitleBlock(QWidget *screen);
// "生成分组题目…": the count and the seed in a form, the folder in a dialog; the design on the
// screens is the template.
void makeClassVariants(QWidget *screen);
// Marks a class's hand-ins against their tasks ("批改作业…"): a form for the folder of hand-ins,
// the tasks and the roster, the result's name, the marking under a progress dialog that can
// stop it, and the result opened.
void gradeClass(QWidget *screen);

// The sheet of the design on the screens.
sheet::Sheet sheetOfScreens();

// A sheet written to `path`: HTML for a name ending in .html or .htm,
// PDF for .pdf, else in the type chosen (0 PDF, 1 HTML). The reason in Chinese on failure.
std::optional<QString> writeSheet(const QString &path, const sheet::Sheet &sheet,
                                  int chosenType = 0);

// The state a design file holds, or the reason in Chinese why it cannot be read.
std::variant<State, QString> readDesignFile(const QString &path);
// Reads a design file and puts its state on the screens; the reason in Chinese when it
// cannot. With `showScreen` false no screen is shown.
std::optional<QString> openDesignFile(const QString &path, bool showScreen);

} // namespace design
