// SPDX-FileCopyrightText: 2026 The boltdesign developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>
#include <variant>
#include <vector>

// A design file (*.bolt): the whole state of the program as JSON in UTF-8, readable by a
// person. Only this module knows the layout; see docs/design-file.md.
namespace design {

// One distance series of a screen: the count, the exact single-precision sum the formulas
// read, and the confirmed distances one by one.
struct SeriesState
{
    QString name; // the screen's name for it: "ri", "li"
    int count = 0;
    float sum = 0.0f;
    std::vector<double> distances;
};

// One part of the design, as the file keeps it: its title, each named value with its state
// (text, readOnly, disabled, hidden, checked, index, editText, background), and its series.
struct ScreenState
{
    QString name; // its key in the file, one of keys::kScreens (the group analysis first)
    QString title;
    QString focus; // the control that has the focus on the screen shown, if any
    QList<std::pair<QString, QJsonObject>> controls; // in the screen's own order
    QList<SeriesState> series;
    // On the start screen: the residual preload in use is the one the user typed when the
    // separating edge opened, not a result of its formula.
    bool residualEntered = false;
};

// The title block of the calculation sheet, as the student fills it in ("设计信息…").
struct TitleBlock
{
    QString topic, student, number, className, teacher, date;

    // 设计题目, 姓名, 学号, 班级, 指导教师, 日期, and the texts in that order.
    static QStringList labels();
    QStringList values() const;
    static TitleBlock fromValues(const QStringList &values);
    bool operator==(const TitleBlock &other) const { return values() == other.values(); }
};

struct State
{
    QString shown; // the screen on view
    QList<ScreenState> screens;
    std::optional<TitleBlock> titleBlock; // none in a file of a design never given one
};

// What the program refuses to read: a file larger than this is no design file. It lies above
// the largest design the program can write (every field of every screen full with characters
// JSON escapes, 32,767 distances in every series: about 18 MB).
constexpr qsizetype kMaxFileSize = qsizetype(32) << 20;

QByteArray write(const State &state);
// The state a file holds, or the reason in Chinese why it holds none. A calculation sheet the
// program wrote (PDF or HTML) holds the design file it was made from, and reads as it. Everything
// about the file's form is checked here: format and version, the types and limits of every value;
// what a control of a screen may hold is checked when the state is put on the screens.
std::variant<State, QString> read(const QByteArray &bytes);

} // namespace design
