// SPDX-FileCopyrightText: 2026 The boltdesign developers
// SPDX-License-Identifier: MIT

#pragma once

#include "design/design_file.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

// The class variants written into a folder, for the teacher: for variant NN its task file
// NN.bolt, its task sheet NN-任务书.pdf and its answer key NN-参考答案.pdf, and one table of all
// keys' results, 答案汇总.csv (UTF-8 with a byte order mark, for a spreadsheet).
namespace design {

// The files a set of `count` variants writes, in order.
QStringList variantFileNames(int count);

// The files of `folder` a set of `count` variants would replace: those of its names, and those
// of an older set beyond its count (NN.bolt, NN-任务书.pdf, NN-参考答案.pdf), which it removes.
// A caller asks before it lets them go.
QStringList variantClashes(const QString &folder, int count);

// The set is written whole into a hidden folder inside `folder` and only then moved in,
// replacing the clashes: a full disk or a stop leaves the folder as it was. Other files are
// left alone. The sheets are dated by the template's title block (SOURCE_DATE_EPOCH, where set,
// fixes the date as for every sheet), so that the same template and seed give the same bytes.
// `progress` is told each variant done and may stop the run by returning false. Empty on
// success, else why not.
std::optional<QString> writeVariants(const QList<State> &variants, const QString &folder,
                                     const std::function<bool(int done, int total)> &progress = {});

// The summary table of the keys, as its bytes.
QByteArray keySummary(const QList<State> &variants);

} // namespace design
