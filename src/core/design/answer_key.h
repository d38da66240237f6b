// SPDX-FileCopyrightText: 2026 The boltdesign developers
// SPDX-License-Identifier: MIT

#pragma once

#include "design/design_record.h"

#include <QStringList>

// The worked solution of a design task, as the course directs, for the teacher: from the task
// data alone (the start screen's inputs, the bolt type, the property class and the product
// grade the task fixes, the load and the materials) it reads the tables as a student does and
// fills in every step with the calc functions of the screens.
namespace design {

struct AnswerKey
{
    Record record; // the task, solved
    // The choices the task leaves to the student, each with the choice made and the range a
    // student may choose within.
    QStringList choices;
    // Why the key stops short: data the task lacks, or a load no standard size carries.
    QStringList problems;
};

AnswerKey solveTask(const Record &task);

// The checks of a design that do not hold (unfinished ones too), by their relation: the
// solver's checks, the ranges of the choices and the readings of the tables. Empty where the
// design passes every check of its road.
QStringList failingChecks(const Record &record);

// What makes a task's data no task: a text that is not a number, a bolt count that is not a
// whole number of at least 1, a value beyond what any bolt of the tables meets (loads to 10⁹ N,
// lengths to 10⁶ mm), a factor outside its meaning (0 < μs ≤ 1, 0 < Kc ≤ 1). Each in Chinese;
// empty for sound data. The key is not solved from such data.
QStringList taskDataProblems(const Record &task);

// The task alone: the record with every result, every table reading and every choice of the
// student emptied, so that it can be set as a task and solved.
Record taskOf(const Record &design);

} // namespace design
