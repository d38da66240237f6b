// SPDX-FileCopyrightText: 2026 The boltdesign developers
// SPDX-License-Identifier: MIT

#pragma once

#include "report/report_lines.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

// Helpers of the tests of the pure core: no widget here.

// A result as its field shows it, "-" where the handler ends without writing.
QString shown(std::optional<double> value);

// The lines of a report file in GBK, each ended by CR LF; a marker line when the last one is
// not ended.
QStringList gbkLines(const QByteArray &bytes);

// The loose-bolt example: F 10000, Z 4, size M6, grade C, class 4.6, d1 4.917.
report::LooseBolt looseExample();
const QStringList &looseExampleLines();

// The tight-bolt report of the example of the analysis (M16, grade B, class 8.8, F 5000,
// Fv 4000, Fh 8000, F″ 14328.0547971779, F′ 25500, F 3882.35294117647, Fo 26470.5882352941, no
// gasket chosen), with the joined parts' material as given.
QStringList tightExampleLines(const QString &material);

namespace design {
struct Record;
struct State;
} // namespace design

// The state of the screens a record describes: what a student would have on the screens after
// typing and choosing what it holds, saved. Controls the record says nothing of are left out.
design::State stateOf(const design::Record &record);
