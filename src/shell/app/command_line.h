// SPDX-FileCopyrightText: 2026 The boltdesign developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QStringList>

// The command line, parsed before any window exists:
//   boltdesign [FILE.bolt]                 the program, with that design open
//   boltdesign --report FILE.bolt -o OUT   the design screen's parameter report, no window
//   boltdesign --sheet FILE.bolt -o OUT    the calculation sheet, PDF or HTML by OUT's name
//   boltdesign --answer FILE.bolt -o OUT   the answer key of the file's task, PDF or HTML
//   boltdesign --variants N --from TASK.bolt [--seed S] [--ranges R.json] [--replace] -o FOLDER
//                                          N class variants of a task, each with its task
//                                          sheet and key, and a table of the keys; a folder
//                                          that holds files of a set is replaced only with
//                                          --replace
//   boltdesign --grade FOLDER --tasks TASKS [--roster R.csv] [--rubric R.json] -o OUT
//                                          a class's hand-ins marked against their tasks, as
//                                          an HTML page or CSV by OUT's name
//   boltdesign --help | --version
// The modes without a window need no display and are no second running copy.
namespace commandline {

enum class Mode { Program, Report, Sheet, Answer, Variants, Grade, Done };

struct Request
{
    Mode mode = Mode::Program;
    int exitCode = 0; // for Done: help or version printed (0), a usage error (2)
    QString design; // the design file, if any
    QString output;
    int count = 0; // of class variants
    quint32 seed = 0;
    QString ranges; // a JSON file of ranges per symbol, if any
    bool replace = false; // class variants may replace the files of an older set
    QString tasks, roster, rubric; // the marking's tasks, and its roster and rubric if any
};

// Parses the arguments (the program's name first). Help, version and usage errors are printed
// here, and come back as Done.
Request parse(const QStringList &arguments);

// The report or the sheet of the design in `request`, written without a window: 0 on success,
// 1 with a one-line reason on standard error when the file is bad or unsuitable.
int write(const Request &request);

} // namespace commandline
