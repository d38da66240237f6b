// SPDX-FileCopyrightText: 2026 The boltdesign developers
// SPDX-License-Identifier: MIT

#pragma once

#include "text/distance_series.h"

#include <QChar>

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// The controls of one distance series on its screen: the prompt naming the next bolt
// ("r2为"), the entry field with its unit label, the confirm button, the control that takes
// the focus once the series is complete, and the field holding the bolt count Z.
struct SeriesEntry
{
    QChar letter; // 'r' or 'L'
    SeriesSum kind;
    QLabel *prompt;
    QLineEdit *field;
    QLabel *unit;
    QPushButton *confirm;
    QWidget *next;
    QLineEdit *boltCount;
};

// "确认赋值": adds the distance in the field and asks for the next bolt, or closes the entry
// after the last one. Z is read afresh every time.
void confirmSeriesEntry(const SeriesEntry &entry, DistanceSeries &series);
// "重新输入": empties the series and opens the entry again; the field keeps its text.
void restartSeriesEntry(const SeriesEntry &entry, DistanceSeries &series);
