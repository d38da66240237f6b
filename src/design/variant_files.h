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

// Files of the same names are replaced; others in the folder are left alone. `progress` is told
// each variant done and may stop the run by returning false. Empty on success, else why not.
std::optional<QString> writeVariants(const QList<State> &variants, const QString &folder,
                                     const std::function<bool(int done, int total)> &progress = {});

// The summary table of the keys, as its bytes.
QByteArray keySummary(const QList<State> &variants);

} // namespace design
