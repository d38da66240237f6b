// SPDX-FileCopyrightText: 2026 The boltdesign developers
// SPDX-License-Identifier: MIT

#include "marking.h"

#include "common/files.h"
#include "design/answer_key.h"
#include "design/design_record.h"
#include "design/schema.h"
#include "report/report_lines.h"
#include "sheet/sheet_builder.h"
#include "tables/choices.h"
#include "text/numeric_text.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>

#include <algorithm>
#include <cmath>
#include <tuple>

namespace marking {

namespace {

using sheet::Line;

// The rubric's JSON key for each kind. Rubric::key, Rubric::fromJson and rubricText all read this
// list, and its order is the order rubricText lists the costs in.
const std::pair<Kind, const char *> kKeys[] = {
        {Kind::Failed, "校核不满足"},
        {Kind::Unfinished, "校核未完成"},
        {Kind::Reading, "与表不符"},
        {Kind::Stale, "未重算"},
        {Kind::Range, "超出范围"},
        {Kind::Taken, "取用值偏小"},
        {Kind::SmallerBolt, "螺栓小于答案"},
        {Kind::NoTask, "题目不符"},
        {Kind::WrongTask, "不是名单上的题目"},
};

QString escaped(const QString &text)
{
    return text.toHtmlEscaped();
}

// The given data a hand-in carries, by control: the numbers of the fields a task gives, and its
// distance series.
QMap<QString, QString> givenData(const design::State &state)
{
    // Keyed "screen/symbol" for fields and "screen/series" for distance series, so that the same
    // symbol on two screens stays apart. A field's text is read and written again, so differences
    // compares the number in the form numeric::write gives it. An empty text stays empty.
    QMap<QString, QString> given;
    for (const design::ScreenState &screen : state.screens) {
        for (const auto &[name, properties] : screen.controls) {
            const design::schema::Control *c = design::schema::find(screen.name, name);
            // Only given fields that hold a symbol count; results, choices and unknown controls
            // are ignored.
            if (!c || !c->is(design::schema::Flag::Given) || c->kind != design::schema::Kind::Field
                || !*c->holds)
                continue;
            const QString text = properties.value(QStringLiteral("text")).toString().trimmed();
            given.insert(screen.name + "/" + QString::fromUtf8(c->holds),
                         text.isEmpty() ? QString() : numeric::write(numeric::read(text)));
        }
        for (const design::SeriesState &series : screen.series) {
            QStringList distances;
            for (const double d : series.distances)
                distances << numeric::write(d);
            given.insert(screen.name + "/" + series.name, distances.join(u','));
        }
    }
    return given;
}

// The quantities in which a hand-in's given data differ from a task's, with both values.
QStringList differences(const QMap<QString, QString> &task, const QMap<QString, QString> &mine)
{
    // Every key of either side is compared, task keys first. A key missing on one side reads as
    // empty, so a quantity left blank in the hand-in counts as a difference.
    QStringList differ;
    QStringList keys = task.keys();
    for (auto it = mine.keyBegin(); it != mine.keyEnd(); ++it) {
        if (!keys.contains(*it))
            keys << *it;
    }
    for (const QString &key : keys) {
        const QString theirs = task.value(key), ours = mine.value(key);
        // The message names the quantity by the part after the slash, so it shows the symbol or
        // series name without its screen.
        if (theirs != ours)
            differ << QStringLiteral("%1 为 %2（题目为 %3）")
                              .arg(key.section(u'/', 1),
                                   ours.isEmpty() ? QStringLiteral("空") : ours,
                                   theirs.isEmpty() ? QStringLiteral("空") : theirs);
    }
    return differ;
}

// What a hand-in's inputs and choices are, apart from who handed it in and where they were
// when they saved it: two hand-ins alike in this are the same design.
QString fingerprint(const design::State &state)
{
    // Fields contribute their raw text, checks and options 1 or 0, and lists their index (−1 when
    // unset); other kinds are ignored. Each screen's parts end with its name. The title block is
    // not read, so a copy under another name gives the same print.
    QStringList parts;
    for (const design::ScreenState &screen : state.screens) {
        for (const auto &[name, properties] : screen.controls) {
            const design::schema::Control *c = design::schema::find(screen.name, name);
            if (!c)
                continue;
            using design::schema::Kind;
            if (c->kind == Kind::Field)
                parts << name + "=" + properties.value(QStringLiteral("text")).toString();
            else if (c->kind == Kind::Check || c->kind == Kind::Option)
                parts << name + "="
                                + (properties.value(QStringLiteral("checked")).toBool() ? "1"
                                                                                        : "0");
            else if (c->kind == Kind::List || c->kind == Kind::EditableList)
                parts << name + "="
                                + QString::number(
                                        properties.value(QStringLiteral("index")).toInt(-1));
        }
        for (const design::SeriesState &series : screen.series) {
            QStringList distances;
            for (const double d : series.distances)
                distances << numeric::write(d);
            parts << series.name + "=" + distances.join(u',');
        }
        parts << screen.name;
    }
    return parts.join(u';');
}

// The date a sheet carries: the line under its title in HTML, its creation stamp in a PDF.
QString sheetDate(const QByteArray &bytes, const design::Record &record)
{
    // An HTML sheet is searched in its first 64 KiB for the date paragraph, and a PDF in its first
    // 8 KiB for its creation stamp. A .bolt file, or a sheet without either, falls back to the
    // title block's date.
    if (bytes.startsWith("<!DOCTYPE html>")) {
        static const QRegularExpression date(QStringLiteral("<p class=\"date\">([^<]*)</p>"));
        const QRegularExpressionMatch m = date.match(QString::fromUtf8(bytes.left(65536)));
        if (m.hasMatch() && !m.captured(1).isEmpty())
            return m.captured(1);
    } else if (bytes.startsWith("%PDF-")) {
        static const QRegularExpression stamp(
                QStringLiteral(R"(/CreationDate \(D:(\d{4})(\d{2})(\d{2}))"));
        const QRegularExpressionMatch m = stamp.match(QString::fromLatin1(bytes.left(8192)));
        if (m.hasMatch())
            return QStringLiteral("%1年%2月%3日")
                    .arg(m.captured(1), QString::number(m.captured(2).toInt()),
                         QString::number(m.captured(3).toInt()));
    }
    return record.titleBlock.date;
}

// The bolt chosen, as its list shows it.
QString boltOf(const design::Record &record)
{
    // The first bolt type present wins, in the order tight, reamed, loose.
    if (record.tight)
        return record.tight->size;
    if (record.reamed)
        return record.reamed->size.trimmed();
    if (record.loose)
        return record.loose->size;
    return {};
}

// What each task is marked against, built once per task in mark and indexed like tasks: its
// design, its given data as givenData keys them, and the key's bolt.
struct Solved
{
    design::State design;
    QMap<QString, QString> given;
    QString bolt;
};

// An unfinished status comes first, whatever the category; any category not named here counts as
// Failed.
Kind kindOf(const Line &row)
{
    if (row.status == Line::Status::Unfinished)
        return Kind::Unfinished;
    switch (row.category) {
    case Line::Category::Reading:
        return Kind::Reading;
    case Line::Category::Range:
        return Kind::Range;
    case Line::Category::Taken:
        return Kind::Taken;
    default:
        return Kind::Failed;
    }
}

// A kind absent from rubric.costs costs 0, the default of QMap::value.
void add(HandIn &h, const Rubric &rubric, Kind kind, const QString &text)
{
    h.findings.append({kind, text, rubric.costs.value(kind)});
}

// On any read or schema error, the result carries only the file, the name taken from the file and
// the error, and has no findings or score.
HandIn markOne(const Submission &s, const QList<Task> &tasks, const QList<Solved> &keys,
               const QList<Student> &roster, const Rubric &rubric)
{
    HandIn h;
    h.file = s.file;
    // The file name up to its first dot, for example "张三.v2.pdf" gives "张三". It is replaced below
    // by the title block's student name when one is given.
    h.name = s.file.section(u'/', -1).section(u'.', 0, 0);
    if (!s.unreadable.isEmpty()) {
        h.error = s.unreadable;
        return h;
    }
    const std::variant<design::State, QString> read = design::read(s.bytes);
    if (const QString *why = std::get_if<QString>(&read)) {
        h.error = *why;
        return h;
    }
    const design::State &state = std::get<design::State>(read);
    if (const std::optional<QString> why = design::schema::misfit(state)) {
        h.error = *why;
        return h;
    }
    const design::Record record = design::record(state);
    if (!record.titleBlock.student.trimmed().isEmpty())
        h.name = record.titleBlock.student.trimmed();
    h.number = record.titleBlock.number.trimmed();
    h.className = record.titleBlock.className.trimmed();
    h.date = sheetDate(s.bytes, record);

    // The task: the one whose given data the design carries, else the nearest.
    const QMap<QString, QString> mine = givenData(state);
    // The first task with the fewest differences wins; a tie keeps the earlier task. With no
    // tasks, nearest stays −1, no task is set and nothing is flagged.
    int nearest = -1;
    QStringList nearestDifferences;
    for (qsizetype i = 0; i < tasks.size(); ++i) {
        const QStringList differ = differences(keys[i].given, mine);
        if (nearest < 0 || differ.size() < nearestDifferences.size()) {
            nearest = int(i);
            nearestDifferences = differ;
        }
    }
    if (nearest >= 0 && nearestDifferences.isEmpty()) {
        h.task = tasks[nearest].number;
    } else if (nearest >= 0) {
        h.taskNote = QStringLiteral("与所有题目都不符；最接近题 %1：%2")
                             .arg(tasks[nearest].number,
                                  nearestDifferences.join(QStringLiteral("，")));
        add(h, rubric, Kind::NoTask, h.taskNote);
    }
    for (const Student &student : roster) {
        // A roster row matches by number when the hand-in has one, otherwise by name.
        const bool same = (!h.number.isEmpty() && student.number == h.number)
                || (h.number.isEmpty() && student.name == h.name);
        if (!same || student.task.isEmpty() || h.task.isEmpty())
            continue;
        // The roster's task is left-padded with zeros to the length of the hand-in's, so "7"
        // matches task "07". A longer roster entry is not cut, so it differs.
        const QString given = student.task.rightJustified(h.task.size(), u'0');
        if (given != h.task) {
            h.rosterTask = false;
            add(h, rubric, Kind::WrongTask,
                QStringLiteral("名单上的题号为 %1，作业做的是题 %2").arg(student.task, h.task));
            // Names every student whose roster task is the one actually done, appending each to
            // the WrongTask finding just added.
            for (const Student &other : roster) {
                if (other.task.rightJustified(h.task.size(), u'0') == h.task)
                    h.findings.last().text
                            += QStringLiteral("（题 %1 是 %2 的题目）").arg(h.task, other.name);
            }
        }
    }

    // The design solved from its own inputs, as its sheet states it.
    const sheet::Sheet solved = sheet::build(record);
    for (const Line &row : solved.document.lines) {
        if (row.kind != Line::Kind::Check)
            continue;
        ++h.checks;
        if (row.status == Line::Status::Passed)
            continue;
        const Kind kind = kindOf(row);
        h.unfinished += kind == Kind::Unfinished;
        // Range and Taken lines count as not satisfied in the tallies but keep their own kinds and
        // costs.
        h.failed += kind == Kind::Failed || kind == Kind::Range || kind == Kind::Taken;
        h.readings += kind == Kind::Reading;
        // A reading says what was read and what the table gives; a check its relation in
        // numbers; an unfinished check what it lacks.
        QStringList what;
        if (kind == Kind::Reading)
            what << row.formula;
        if (!row.numbers.isEmpty())
            what << row.numbers;
        what << row.verdict;
        add(h, rubric, kind, row.name + QStringLiteral("：") + what.join(QStringLiteral("，")));
    }
    for (const sheet::StaleField &field : solved.document.stale) {
        ++h.stale;
        add(h, rubric, Kind::Stale,
            QStringLiteral("%1：屏幕上为 %2，按输入为 %3")
                    .arg(field.name, field.shown, field.computed));
    }

    // The bolt against the key's.
    h.bolt = boltOf(record);
    // The task marked against is the exact match, else the nearest one; with no tasks it is −1 and
    // the bolt comparison is skipped.
    const int task = h.task.isEmpty()
            ? nearest
            : int(std::find_if(tasks.begin(), tasks.end(),
                               [&](const Task &t) { return t.number == h.task; })
                  - tasks.begin());
    if (task >= 0 && task < keys.size()) {
        h.keyBolt = keys[task].bolt;
        const std::optional<double> chosen = tables::nominalDiameter(h.bolt),
                                    key = tables::nominalDiameter(h.keyBolt);
        // When either size has no nominal diameter, the note is "未选螺栓" if no bolt was chosen and
        // "—" otherwise, and nothing is deducted.
        if (!chosen || !key) {
            h.boltNote = h.bolt.isEmpty() ? QStringLiteral("未选螺栓") : QStringLiteral("—");
        } else if (*chosen == *key) {
            h.boltNote = QStringLiteral("与答案相同");
        } else if (*chosen > *key) {
            h.boltNote = QStringLiteral("大于答案，可以接受");
            // A larger bolt carries the sheet's size-utilisation summary when the sheet gives one.
            for (const Line &row : solved.document.lines) {
                if (row.kind == Line::Kind::Summary && row.name == QStringLiteral("所选螺栓的尺寸")
                    && row.result != QStringLiteral("—"))
                    h.boltNote += QStringLiteral("（尺寸利用率 %1）").arg(row.result);
            }
        } else {
            h.boltNote = QStringLiteral("小于答案");
            add(h, rubric, Kind::SmallerBolt,
                QStringLiteral("所选螺栓 %1 小于参考答案的 %2").arg(h.bolt, h.keyBolt));
        }
    }
    // The score is full marks less every finding's cost, never below zero. For example, full marks
    // of 100 with two Failed findings at 10 and one Stale at 3 gives 77.
    int score = rubric.full;
    for (const Finding &f : h.findings)
        score -= f.cost;
    h.score = std::max(0, score);
    return h;
}

} // namespace

Rubric Rubric::standard()
{
    Rubric r;
    r.full = 100;
    // NoTask and WrongTask cost 0, so by default they are only flagged.
    r.costs = {{Kind::Failed, 10},      {Kind::Unfinished, 5}, {Kind::Reading, 5},
               {Kind::Stale, 3},        {Kind::Range, 5},      {Kind::Taken, 10},
               {Kind::SmallerBolt, 10}, {Kind::NoTask, 0},     {Kind::WrongTask, 0}};
    return r;
}

// Empty for a kind not listed in kKeys.
QString Rubric::key(Kind kind)
{
    for (const auto &[k, name] : kKeys) {
        if (k == kind)
            return QString::fromUtf8(name);
    }
    return {};
}

QString Rubric::fullKey()
{
    return QStringLiteral("满分");
}

// Starts from the standard rubric, so any key the JSON leaves out keeps its standard value. The
// first bad value or unknown key refuses the whole rubric.
std::variant<Rubric, QString> Rubric::fromJson(const QByteArray &json)
{
    QJsonParseError error {};
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return QStringLiteral("评分标准不是 JSON 对象（如 {\"满分\": 100, \"校核不满足\": 10}）");
    Rubric r = standard();
    const QJsonObject o = document.object();
    for (auto it = o.begin(); it != o.end(); ++it) {
        const double value = it.value().toDouble(-1);
        // The isDouble test refuses strings and booleans. The range and floor tests refuse
        // negatives, values above 1000 and fractions such as 2.5.
        if (!it.value().isDouble() || value < 0 || value > 1000 || value != std::floor(value))
            return QStringLiteral("评分标准中“%1”应为 0～1000 的整数").arg(it.key());
        if (it.key() == fullKey()) {
            r.full = int(value);
            continue;
        }
        bool known = false;
        for (const auto &[kind, name] : kKeys) {
            if (it.key() == QString::fromUtf8(name)) {
                r.costs[kind] = int(value);
                known = true;
            }
        }
        if (!known) {
            // The refusal lists 满分 and every kind's key.
            QStringList names {fullKey()};
            for (const auto &[kind, name] : kKeys)
                names << QString::fromUtf8(name);
            return QStringLiteral("评分标准中没有“%1”这一项；可用的项：%2")
                    .arg(it.key(), names.join(QStringLiteral("、")));
        }
    }
    return r;
}

QString HandIn::problems() const
{
    // A hand-in that could not be read reports only its error.
    if (!error.isEmpty())
        return error;
    QStringList texts;
    for (const Finding &f : findings)
        texts << f.text;
    if (!copyGroup.isEmpty())
        texts << QStringLiteral("与其他同学的作业相同（雷同组 %1）").arg(copyGroup);
    if (superseded)
        texts << QStringLiteral("同一学生交了更新的作业，本份不计");
    return texts.join(QStringLiteral("；"));
}

std::optional<Class> mark(const QList<Submission> &submissions, const QList<Task> &tasks,
                          const QList<Student> &roster, const Rubric &rubric,
                          const std::function<bool(int, int)> &progress)
{
    Class marked;
    marked.rubric = rubric;
    QList<Solved> keys;
    // Each task's key is solved once, in task order, so keys[i] belongs to tasks[i] as markOne
    // expects.
    for (const Task &task : tasks) {
        const design::AnswerKey key = design::solveTask(design::record(task.design));
        keys.append({task.design, givenData(task.design), boltOf(key.record)});
    }
    QList<QString> prints;
    for (qsizetype i = 0; i < submissions.size(); ++i) {
        marked.handIns.append(markOne(submissions[i], tasks, keys, roster, rubric));
        // The design is read a second time for the fingerprint. The print stays empty for a
        // hand-in with an error, and prints stays indexed like handIns and submissions until the
        // sort below.
        const auto read = design::read(submissions[i].bytes);
        prints << (marked.handIns.last().error.isEmpty()
                                   && std::holds_alternative<design::State>(read)
                           ? fingerprint(std::get<design::State>(read))
                           : QString());
        // Called after each hand-in; returning false discards the whole class.
        if (progress && !progress(int(i) + 1, int(submissions.size())))
            return std::nullopt;
    }
    // Who is who: the student number, else the name.
    const auto who = [](const HandIn &h) {
        return h.number.isEmpty() ? h.name : h.number;
    };
    // Two hand-ins of one student: the newer counts.
    for (qsizetype i = 0; i < marked.handIns.size(); ++i) {
        for (qsizetype j = 0; j < marked.handIns.size(); ++j) {
            if (i == j || marked.handIns[i].error.size() || marked.handIns[j].error.size()
                || who(marked.handIns[i]) != who(marked.handIns[j]))
                continue;
            const bool older = submissions[i].modified < submissions[j].modified
                    || (submissions[i].modified == submissions[j].modified
                        && submissions[i].file < submissions[j].file);
            if (older)
                marked.handIns[i].superseded = true;
        }
    }
    // The same design from different students: a copy group, flagged and not scored.
    QHash<QString, QString> groups;
    QHash<QString, QSet<QString>> students;
    // Counts the distinct students behind each print, leaving superseded hand-ins out of the
    // count.
    for (qsizetype i = 0; i < marked.handIns.size(); ++i) {
        if (!prints[i].isEmpty() && !marked.handIns[i].superseded)
            students[prints[i]].insert(who(marked.handIns[i]));
    }
    int letter = 0;
    for (qsizetype i = 0; i < marked.handIns.size(); ++i) {
        // A print shared only by hand-ins of one student forms no group.
        if (prints[i].isEmpty() || students.value(prints[i]).size() < 2)
            continue;
        // Letters are given in hand-in order, starting from A. A superseded hand-in whose print
        // forms a group is labelled too.
        if (!groups.contains(prints[i]))
            groups.insert(prints[i], QString(QChar(u'A' + letter++)));
        marked.handIns[i].copyGroup = groups.value(prints[i]);
    }
    // The class table in the order of the students' numbers; what cannot be marked last.
    std::stable_sort(marked.handIns.begin(), marked.handIns.end(),
                     [](const HandIn &a, const HandIn &b) {
                         // Unreadable hand-ins sort last. Among the rest, those with a number come
                         // before those without (false sorts before true), then by number and by
                         // file; stable_sort keeps any remaining ties in collection order.
                         const bool aMarked = a.error.isEmpty(), bMarked = b.error.isEmpty();
                         if (aMarked != bMarked)
                             return aMarked;
                         return std::make_tuple(a.number.isEmpty(), a.number, a.file)
                                 < std::make_tuple(b.number.isEmpty(), b.number, b.file);
                     });
    // letter equals the number of copy groups formed.
    if (letter > 0)
        marked.notes
                << QStringLiteral(
                           "有 %1 "
                           "组雷同的作业：同一设计出自不同的学生，已标出，分数照算，请教师判定。")
                           .arg(letter);
    return marked;
}

QList<Submission> collect(const QString &folder, const QString &skip)
{
    QList<Submission> found;
    // The canonical root that every file's canonical target must lie inside.
    const QString root = QFileInfo(folder).canonicalFilePath();
    QStringList paths;
    // Folders are walked without following links to folders: a link cannot lead the walk in
    // circles or out of the folder. A link to a file is read where it stays inside.
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        paths << it.next();
    // Sorted paths make the order of hand-ins, and so a tie in the final sort, the same on every
    // run.
    std::sort(paths.begin(), paths.end());
    static const QStringList kinds = {QStringLiteral("bolt"), QStringLiteral("pdf"),
                                      QStringLiteral("html"), QStringLiteral("htm")};
    for (const QString &path : paths) {
        const QFileInfo info(path);
        // The file named by skip is left out entirely, for example a result being written into the
        // same folder.
        if (!skip.isEmpty() && files::sameFile(path, skip))
            continue;
        Submission s;
        s.file = QDir(QFileInfo(folder).absoluteFilePath())
                         .relativeFilePath(info.absoluteFilePath());
        s.modified = info.lastModified().toSecsSinceEpoch();
        const QString target = info.canonicalFilePath();
        // A file whose canonical path cannot be resolved, or that lies outside the folder, is
        // listed as unreadable and is not read.
        if (target.isEmpty() || !(target == root || target.startsWith(root + u'/'))) {
            s.unreadable = QStringLiteral("链接指向文件夹以外，没有读取");
        } else if (const auto bytes = files::readRegular(path, design::kMaxFileSize,
                                                         QStringLiteral("计算书或设计文件"));
                   std::holds_alternative<QString>(bytes)) {
            s.unreadable = std::get<QString>(bytes);
        } else {
            s.bytes = std::get<QByteArray>(bytes);
            // An earlier result of a marking in the folder is the teacher's, not a hand-in.
            if (s.bytes.startsWith("\xEF\xBB\xBF学号,姓名,班级,文件,")
                || (s.bytes.startsWith("<!DOCTYPE html>")
                    && s.bytes.left(512).contains("<title>作业批改结果</title>")))
                continue;
            // Another kind of file is still listed, with a reason, but its bytes are dropped so
            // nothing marks it.
            if (!kinds.contains(info.suffix().toLower())) {
                s.unreadable = QStringLiteral("不是本程序的计算书（PDF、HTML）或设计文件（.bolt）");
                s.bytes.clear();
            }
        }
        found.append(s);
    }
    return found;
}

std::variant<QList<Task>, QString> readTasks(const QString &path)
{
    const QFileInfo info(path);
    QStringList files;
    // A folder gives its .bolt files, not those of subfolders, sorted by name; any other path is
    // read as a single task.
    if (info.isDir()) {
        for (const QString &name :
             QDir(path).entryList({QStringLiteral("*.bolt")}, QDir::Files, QDir::Name))
            files << QDir(path).filePath(name);
        if (files.isEmpty())
            return QStringLiteral("题目文件夹 %1 中没有题目（NN.bolt）").arg(path);
    } else {
        files << path;
    }
    QList<Task> tasks;
    for (const QString &file : files) {
        const auto bytes
                = files::readRegular(file, design::kMaxFileSize, QStringLiteral("题目文件"));
        // Any task that cannot be read refuses the whole list, naming the file.
        if (const QString *why = std::get_if<QString>(&bytes))
            return QStringLiteral("不能读取题目 %1：%2").arg(file, *why);
        const auto state = design::read(std::get<QByteArray>(bytes));
        if (const QString *why = std::get_if<QString>(&state))
            return QStringLiteral("不能读取题目 %1：%2").arg(file, *why);
        if (const std::optional<QString> why
            = design::schema::misfit(std::get<design::State>(state)))
            return QStringLiteral("不能读取题目 %1：%2").arg(file, *why);
        // The task number is the file name without its suffix, for example "07.bolt" gives "07".
        tasks.append({QFileInfo(file).completeBaseName(), std::get<design::State>(state)});
    }
    return tasks;
}

std::variant<QList<Student>, QString> readRoster(const QByteArray &bytes)
{
    QByteArray data = bytes;
    // A UTF-8 byte-order mark is dropped before decoding.
    if (data.startsWith("\xEF\xBB\xBF"))
        data.remove(0, 3);
    QString text;
    QStringDecoder utf8(QStringDecoder::Utf8);
    text = utf8.decode(data);
    // Text that is not valid UTF-8 is decoded as GBK instead; text that is neither is refused.
    if (utf8.hasError()) {
        const std::optional<QString> gbk = report::decodeGbk(data);
        if (!gbk)
            return QStringLiteral("名单既不是 UTF-8 也不是 GBK 文本");
        text = *gbk;
    }
    QList<Student> roster;
    static const QRegularExpression lineEnd(QStringLiteral("\r?\n"));
    const QStringList lines = text.split(lineEnd);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        if (line.isEmpty())
            continue;
        QStringList cells = line.split(u',');
        for (QString &cell : cells)
            cell = cell.trimmed().remove(u'"');
        // Only a first line whose first cell contains 学号 is taken as the header and skipped.
        if (i == 0 && cells.value(0).contains(QStringLiteral("学号")))
            continue;
        // A line needs at least a number and a name; a missing task reads as empty, so that
        // student's task is not checked. The line number in the message counts from 1.
        if (cells.size() < 2)
            return QStringLiteral("名单第 %1 行应为“学号,姓名,题号”").arg(i + 1);
        roster.append({cells.value(0), cells.value(1), cells.value(2)});
    }
    return roster;
}

namespace {

// The order must match cellsOf; toHtml right-aligns the twelfth column (index 11, the score).
QStringList columns()
{
    return {QStringLiteral("学号"),     QStringLiteral("姓名"),     QStringLiteral("班级"),
            QStringLiteral("文件"),     QStringLiteral("题号"),     QStringLiteral("完成"),
            QStringLiteral("不满足"),   QStringLiteral("与表不符"), QStringLiteral("未重算"),
            QStringLiteral("所选螺栓"), QStringLiteral("答案"),     QStringLiteral("分数"),
            QStringLiteral("问题")};
}

// An unmarked hand-in leaves its task, count and score cells empty, and a superseded one leaves
// its score empty. The completion cell is the checks less the unfinished, over the checks: 12
// checks with 2 unfinished give "10/12".
QStringList cellsOf(const HandIn &h)
{
    const bool marked = h.error.isEmpty();
    return {h.number,
            h.name,
            h.className,
            h.file,
            marked ? (h.task.isEmpty() ? QStringLiteral("—") : h.task) : QString(),
            marked ? QStringLiteral("%1/%2").arg(h.checks - h.unfinished).arg(h.checks) : QString(),
            marked ? QString::number(h.failed) : QString(),
            marked ? QString::number(h.readings) : QString(),
            marked ? QString::number(h.stale) : QString(),
            h.bolt,
            h.keyBolt,
            marked && !h.superseded ? QString::number(h.score) : QString(),
            h.problems()};
}

QString rubricText(const Rubric &r)
{
    QStringList costs;
    for (const auto &[kind, name] : kKeys) {
        const int cost = r.costs.value(kind);
        // A kind that costs nothing is described as flagged only.
        costs << (cost ? QStringLiteral("%1 每项扣 %2 分").arg(QString::fromUtf8(name)).arg(cost)
                       : QStringLiteral("%1 只标出、不扣分").arg(QString::fromUtf8(name)));
    }
    return QStringLiteral("评分标准：满分 %1 分；%2；雷同的作业标出组别，分数照算，由教师判定；"
                          "同一学生的多份作业只计最新的一份。")
            .arg(r.full)
            .arg(costs.join(QStringLiteral("，")));
}

} // namespace

QByteArray toCsv(const Class &marked)
{
    // A cell with a comma, a quote or a newline is quoted, with each quote doubled: a"b becomes
    // "a""b".
    const auto cell = [](QString text) {
        if (text.contains(u',') || text.contains(u'"') || text.contains(u'\n'))
            text = u'"' + text.replace(QLatin1String("\""), QLatin1String("\"\"")) + u'"';
        return text;
    };
    QStringList lines;
    QStringList head;
    for (const QString &c : columns())
        head << cell(c);
    lines << head.join(u',');
    for (const HandIn &h : marked.handIns) {
        QStringList row;
        for (const QString &c : cellsOf(h))
            row << cell(c);
        lines << row.join(u',');
    }
    // The byte-order mark lets spreadsheet programs read the file as UTF-8, and collect recognises
    // it as an earlier result by this mark and header.
    return QByteArrayLiteral("\xEF\xBB\xBF") + lines.join(QStringLiteral("\r\n")).toUtf8()
            + QByteArrayLiteral("\r\n");
}

QByteArray toHtml(const Class &marked)
{
    // collect recognises this title as an earlier result, so it must stay within the first 512
    // bytes.
    QString html = QStringLiteral(
            "<!DOCTYPE html>\n<html lang=\"zh-CN\">\n<head>\n<meta charset=\"utf-8\">\n"
            "<title>作业批改结果</title>\n<style>\n"
            "body { font-family: \"AR PL UMing CN\", \"Noto Serif CJK SC\", serif; font-size: "
            "10.5pt; }\n"
            "table { border-collapse: collapse; width: 100%; }\n"
            "th, td { border: 1px solid #000; padding: 2pt 4pt; vertical-align: top; }\n"
            "th { cursor: pointer; background: #eee; }\n"
            "tr { page-break-inside: avoid; break-inside: avoid; }\n"
            "section { page-break-inside: avoid; break-inside: avoid; margin-top: 12pt; }\n"
            "td.score { text-align: right; }\n"
            "@media print { th { background: none; } }\n"
            "</style>\n</head>\n<body>\n<h1>作业批改结果</h1>\n");
    // Every text that comes from hand-ins, notes or the rubric is HTML-escaped before it is
    // written.
    html += "<p>" + escaped(rubricText(marked.rubric)) + "</p>\n";
    for (const QString &note : marked.notes)
        html += "<p>" + escaped(note) + "</p>\n";
    html += QStringLiteral("<p>点击表头按该列排序。</p>\n<table id=\"class\">\n<thead><tr>");
    for (const QString &c : columns())
        html += "<th>" + escaped(c) + "</th>";
    html += "</tr></thead>\n<tbody>\n";
    for (const HandIn &h : marked.handIns) {
        html += "<tr>";
        const QStringList cells = cellsOf(h);
        for (qsizetype i = 0; i < cells.size(); ++i)
            html += (i == 11 ? "<td class=\"score\">" : "<td>") + escaped(cells[i]) + "</td>";
        html += "</tr>\n";
    }
    html += "</tbody>\n</table>\n";
    // One section per hand-in, in the table's order. An unreadable hand-in gets only its error.
    for (const HandIn &h : marked.handIns) {
        html += "<section>\n<h2>"
                + escaped(QStringLiteral("%1 %2（%3）").arg(h.number, h.name, h.file))
                + "</h2>\n<ul>\n";
        if (!h.error.isEmpty()) {
            html += "<li>" + escaped(QStringLiteral("不能批改：") + h.error)
                    + "</li>\n</ul>\n</section>\n";
            continue;
        }
        html += "<li>"
                + escaped(QStringLiteral("题号：%1；日期：%2")
                                  .arg(h.task.isEmpty() ? QStringLiteral("—") : h.task,
                                       h.date.isEmpty() ? QStringLiteral("—") : h.date))
                + "</li>\n";
        html += "<li>"
                + escaped(QStringLiteral("校核 %1 项：不满足 %2 项，未完成 %3 项，与表不符 %4 项；"
                                         "未重算的结果 %5 个")
                                  .arg(h.checks)
                                  .arg(h.failed)
                                  .arg(h.unfinished)
                                  .arg(h.readings)
                                  .arg(h.stale))
                + "</li>\n";
        if (!h.bolt.isEmpty() || !h.keyBolt.isEmpty())
            html += "<li>"
                    + escaped(QStringLiteral("所选螺栓 %1，参考答案 %2：%3")
                                      .arg(h.bolt.isEmpty() ? QStringLiteral("（未选）") : h.bolt,
                                           h.keyBolt, h.boltNote))
                    + "</li>\n";
        for (const Finding &f : h.findings)
            html += "<li>"
                    + escaped(f.cost ? QStringLiteral("%1（扣 %2 分）").arg(f.text).arg(f.cost)
                                     : f.text)
                    + "</li>\n";
        if (!h.copyGroup.isEmpty())
            html += "<li>"
                    + escaped(QStringLiteral("与其他同学的作业相同（雷同组 %1）").arg(h.copyGroup))
                    + "</li>\n";
        // A superseded hand-in shows that it does not count, in place of its score.
        if (h.superseded)
            html += "<li>" + escaped(QStringLiteral("同一学生交了更新的作业，本份不计分"))
                    + "</li>\n";
        else
            html += "<li>" + escaped(QStringLiteral("分数：%1").arg(h.score)) + "</li>\n";
        html += "</ul>\n</section>\n";
    }
    // Sorting by a column in the browser, numbers as numbers: no server, no library.
    html += QStringLiteral(
            "<script>\n"
            "document.querySelectorAll('#class th').forEach(function (th, column) {\n"
            "  th.addEventListener('click', function () {\n"
            "    var body = th.closest('table').tBodies[0];\n"
            "    var rows = Array.prototype.slice.call(body.rows);\n"
            "    var up = th.dataset.up !== '1';\n"
            "    th.dataset.up = up ? '1' : '0';\n"
            "    rows.sort(function (a, b) {\n"
            "      var x = a.cells[column].textContent, y = b.cells[column].textContent;\n"
            "      var p = parseFloat(x), q = parseFloat(y);\n"
            "      var c = (!isNaN(p) && !isNaN(q)) ? p - q : x.localeCompare(y, 'zh-CN');\n"
            "      return up ? c : -c;\n"
            "    });\n"
            "    rows.forEach(function (row) { body.appendChild(row); });\n"
            "  });\n"
            "});\n"
            "</script>\n</body>\n</html>\n");
    return html.toUtf8();
}

} // namespace marking
