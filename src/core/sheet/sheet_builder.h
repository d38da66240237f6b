// SPDX-FileCopyrightText: 2026 The boltdesign developers
// SPDX-License-Identifier: MIT

#pragma once

#include "design/answer_key.h"
#include "design/design_record.h"
#include "sheet/joint_diagram.h"
#include "sheet/sheet_model.h"

#include <QStringList>

#include <optional>

// The calculation sheet of a design: the known data, every step the user has reached with its
// formula, the numbers put in and its result, and every check of the road with its verdict,
// all computed from the design's inputs by design::solve. Result fields of the screens that
// show other values than the inputs give are listed at the top.
namespace sheet {

struct Sheet
{
    Document document;
    // The joint diagram of a tight bolt; its legend is in the lines after it.
    std::optional<DiagramValues> diagram;
    // The checks not yet decided, "名称（缺少 …）", for a reader of the command line.
    QStringList unfinished;
    // The design file the sheet was made from: it travels inside the PDF and the HTML.
    QByteArray design;
    // The PDF carries no creation time where no clock time is fixed (a class set, whose files
    // are a function of the template and the seed alone).
    bool timeless = false;
};

Sheet build(const design::Record &record);

// The worked solution of a task as a sheet marked 参考答案: the choices the key made, with the
// ranges a student may choose within, in a part of their own after the known data; what
// stopped it, at the end.
Sheet buildKey(const design::AnswerKey &key);

// The task sheet (设计任务书) of a class variant: a blank title block, the known data of the
// task, and what is to be designed.
Sheet buildTask(const design::Record &task, const QString &number);

} // namespace sheet
