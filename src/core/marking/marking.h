// SPDX-FileCopyrightText: 2026 The boltdesign developers
// SPDX-License-Identifier: MIT

#pragma once

#include "design/design_file.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <variant>

// The marking of a class's hand-ins: every sheet and design file a class handed in, read as
// Ctrl+O reads it, matched to its task by the given data, solved from the student's own inputs
// by the solver, and listed with every finding and a score whose rubric says what each finding
// costs. The same hand-ins, tasks, roster and rubric give the same bytes.
namespace marking {

// What a hand-in can be found to have, each a kind the rubric prices.
enum class Kind {
    Failed, // a check of the road not met
    Unfinished, // a check not decided for want of an input
    Reading, // a value read off a table wrongly
    Stale, // a result on a screen the inputs no longer give
    Range, // a choice outside the range the course gives
    Taken, // a value taken below what its formula requires
    SmallerBolt, // a bolt smaller than the key's
    NoTask, // the given data of no task
    WrongTask, // another task than the roster gave the student
};

struct Rubric
{
    int full = 100;
    QMap<Kind, int> costs; // points off for each finding of a kind

    // 100 points; each failed check or value taken too small 10, an unfinished check, a wrong
    // reading or a choice out of range 5, a stale result 3, a bolt smaller than the key's 10;
    // the task found or not, and copies, are flagged, not scored.
    static Rubric standard();
    // A rubric from JSON with the keys of standard(): {"满分": 100, "校核不满足": 10, …}; keys not
    // given keep their standard costs. The reason in Chinese where the JSON is none.
    static std::variant<Rubric, QString> fromJson(const QByteArray &json);
    // The keys, in Chinese, as the result states them and a rubric file names them.
    static QString key(Kind kind);
    static QString fullKey();
};

struct Finding
{
    Kind kind;
    QString text; // what and the numbers behind it
    int cost = 0;
};

// A task of the class: its number and its design.
struct Task
{
    QString number; // "07", or the file's name
    design::State design;
};

// A line of the roster: who was given which task.
struct Student
{
    QString number, name, task;
};

// A file handed in: where it lies (relative to the folder), its bytes, and when it was last
// changed (the newer of two hand-ins of one student counts).
struct Submission
{
    QString file;
    QByteArray bytes;
    qint64 modified = 0;
    QString unreadable; // why the file could not be read at all, when it could not
};

struct HandIn
{
    QString file;
    QString number, name, className; // from the title block, or the file's name
    QString date; // the sheet's date
    QString error; // why it cannot be marked (not a sheet of this program, damaged, too large)
    QString task; // the task it is, or empty
    QString taskNote; // which quantities differ from the nearest task, where none is it
    bool rosterTask = true; // the task is the one the roster gave the student
    int checks = 0, unfinished = 0, failed = 0, readings = 0, stale = 0;
    QString bolt, keyBolt, boltNote; // the bolt chosen, the key's, and how they compare
    QList<Finding> findings;
    int score = 0;
    QString copyGroup; // "A", "B" …: hand-ins of different students with the same design
    bool superseded = false; // a newer hand-in of the same student counts
    QString problems() const; // the findings in one line
};

struct Class
{
    Rubric rubric;
    QList<HandIn> handIns; // in the order of their files
    QStringList notes; // what was noticed about the class as a whole
};

// The files of a folder a class handed in, subfolders included, each read through the limits of
// Ctrl+O (a regular file of at most 32 MB; a link only where it stays inside the folder), in the
// order of their names. `skip` (the result itself, written into the folder) is left out. A file
// that cannot be read is there with the reason.
QList<Submission> collect(const QString &folder, const QString &skip = {});

// The tasks of a class: the design files NN.bolt of the folder --variants wrote, or one design
// file when the whole class had the same task. The reason in Chinese where there are none.
std::variant<QList<Task>, QString> readTasks(const QString &path);

// Marks the submissions against the tasks. `progress` is told each hand-in marked and may stop
// the run by returning false (then the result is empty).
std::optional<Class> mark(const QList<Submission> &submissions, const QList<Task> &tasks,
                          const QList<Student> &roster, const Rubric &rubric,
                          const std::function<bool(int done, int total)> &progress = {});

// A roster from CSV (学号,姓名,题号 with a header line): UTF-8 with or without a byte order
// mark, or GBK as spreadsheets save it. The reason in Chinese where it is none.
std::variant<QList<Student>, QString> readRoster(const QByteArray &bytes);

// The result as an HTML page: the rubric, the class table (sortable by any column in the
// browser, printable with rows whole), then a section per hand-in; and as CSV (UTF-8 with a
// byte order mark, CR LF) with the class table's columns.
QByteArray toHtml(const Class &marked);
QByteArray toCsv(const Class &marked);

} // namespace marking
