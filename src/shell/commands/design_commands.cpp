// SPDX-FileCopyrightText: 2026 The boltdesign developers
// SPDX-License-Identifier: MIT

#include "design_commands.h"

#include "commands/snapshot.h"
#include "common/files.h"
#include "design/design_file.h"
#include "design/design_record.h"
#include "design/variants.h"
#include "kit/dialogs.h"
#include "marking/marking.h"
#include "output/sheet_output.h"
#include "output/variant_files.h"

#include <QAction>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <atomic>
#include <memory>
#include <variant>

namespace design {

namespace {

// The title of the program's messages.
QString title()
{
    return QStringLiteral("螺栓设计");
}

// The single design file type, used by Save As; Open adds the calculation sheet types after it.
QList<DialogService::FileType> designFiles()
{
    return {{QStringLiteral("螺栓设计文件 (*.bolt)"), QStringLiteral("*.bolt")}};
}

// The action is owned by the screen and added to it; with Qt::WindowShortcut its keys work
// anywhere in that screen's window and not in another screen.
QAction *command(QWidget *screen, const QString &text, const QKeySequence &keys)
{
    auto *action = new QAction(text, screen);
    action->setShortcut(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    screen->addAction(action);
    return action;
}

} // namespace

// Each handler captures the screen that owns its action, so the screen outlives every connection
// made here; the last two commands have no keys.
void addCommands(QWidget *screen)
{
    QAction *open = command(screen, QStringLiteral("打开设计文件…"), QKeySequence::Open);
    QObject::connect(open, &QAction::triggered, screen, [screen] { openDesign(screen); });
    QAction *save = command(screen, QStringLiteral("保存设计文件…"), QKeySequence::Save);
    QObject::connect(save, &QAction::triggered, screen, [screen] { saveDesign(screen); });
    QAction *sheet = command(screen, QStringLiteral("导出计算书…"), QKeySequence::Print);
    QObject::connect(sheet, &QAction::triggered, screen, [screen] { exportSheet(screen); });
    QAction *info
            = command(screen, QStringLiteral("设计信息…"), QKeySequence(Qt::CTRL | Qt::Key_I));
    QObject::connect(info, &QAction::triggered, screen, [screen] { editTitleBlock(screen); });
    QAction *classVariants = command(screen, QStringLiteral("生成分组题目…"), QKeySequence());
    QObject::connect(classVariants, &QAction::triggered, screen,
                     [screen] { makeClassVariants(screen); });
    QAction *marking = command(screen, QStringLiteral("批改作业…"), QKeySequence());
    QObject::connect(marking, &QAction::triggered, screen, [screen] { gradeClass(screen); });
}

namespace {

// The design file's bytes of the design as last saved, opened or started with.
QByteArray &savedDesign()
{
    // A single static for the whole run, shared by every screen; the comparison is on bytes, so
    // any change that alters the written file counts as unsaved.
    static QByteArray bytes;
    return bytes;
}

} // namespace

void markDesignSaved()
{
    savedDesign() = write(take());
}

bool mayReplaceDesign(QWidget *screen)
{
    // Unchanged work, byte for byte the same file as last saved or opened, is replaced without a
    // question.
    if (write(take()) == savedDesign())
        return true;
    // The answer is the index of the button: 0 save, 1 don't save, 2 cancel; a dialog closed
    // without a button gives no answer and counts as cancel.
    const std::optional<int> answer = dialogs().choose(
            screen, QStringLiteral("当前设计有未保存的修改。要先保存吗？"), title(),
            {QStringLiteral("保存"), QStringLiteral("不保存"), QStringLiteral("取消")});
    if (!answer || *answer == 2)
        return false;
    // "Don't save" goes on at once; "Save" goes on only when the save went through, so a cancelled
    // or failed Save As keeps the current design.
    return *answer == 1 || saveDesign(screen);
}

bool saveDesign(QWidget *screen)
{
    const std::optional<QString> path = dialogs().saveFileName(
            screen, QStringLiteral("螺栓设计.bolt"), designFiles(), QStringLiteral("bolt"));
    // An empty path is taken as a cancel.
    if (!path || path->isEmpty())
        return false;
    const QByteArray bytes = write(take());
    // The reader's limit lies above any design; should a design ever pass it, it is not
    // written as a file that would then be refused.
    if (bytes.size() > kMaxFileSize) {
        dialogs().message(
                screen, files::cannotSaveMessage(*path, QStringLiteral("设计太大（超过 32 MB）。")),
                title(), DialogService::Icon::Stop);
        return false;
    }
    // The saved bytes are updated only after the atomic write succeeds, so a failed save leaves
    // the design still marked as unsaved.
    if (const std::optional<QString> failure = files::writeAtomically(*path, bytes)) {
        dialogs().message(screen, files::cannotSaveMessage(*path, *failure), title(),
                          DialogService::Icon::Stop);
        return false;
    }
    savedDesign() = bytes;
    return true;
}

void openDesign(QWidget *screen)
{
    // The unsaved work first: asked before a file is chosen, not about a file that may then be
    // refused.
    if (!mayReplaceDesign(screen))
        return;
    // A calculation sheet the program wrote carries its design, and opens as it.
    const std::optional<QString> path = dialogs().openFileName(
            screen,
            designFiles() << DialogService::FileType {QStringLiteral("计算书 (*.pdf *.html)"),
                                                      QStringLiteral("*.pdf *.html")});
    if (!path || path->isEmpty())
        return;
    // The screens are shown as the opened design restores them.
    if (const std::optional<QString> failure = openDesignFile(*path, true))
        dialogs().message(screen, QStringLiteral("不能打开设计文件：%1\n%2").arg(*path, *failure),
                          title(), DialogService::Icon::Stop);
}

void exportSheet(QWidget *screen)
{
    // Receives the index of the file type chosen in the dialog (0 PDF, 1 HTML); writeSheet uses it
    // only when the typed suffix decides nothing.
    int type = 0;
    const std::optional<QString> path = dialogs().saveFileName(
            screen, QStringLiteral("螺栓设计计算书.pdf"),
            {{QStringLiteral("PDF 计算书 (*.pdf)"), QStringLiteral("*.pdf")},
             {QStringLiteral("HTML 计算书 (*.html)"), QStringLiteral("*.html")}},
            QStringLiteral("pdf"), &type);
    if (!path || path->isEmpty())
        return;
    if (const std::optional<QString> failure = writeSheet(*path, sheetOfScreens(), type))
        dialogs().message(screen, files::cannotSaveMessage(*path, *failure), title(),
                          DialogService::Icon::Stop);
}

namespace {

// The title block of this run, once the student entered it or a design brought one.
std::optional<TitleBlock> &current()
{
    // Empty until titleBlock is first called or it is set; it stays for the rest of the run.
    static std::optional<TitleBlock> block;
    return block;
}

// What the student enters once for every design: kept in the user's settings.
const char *const kRemembered[] = {"student", "number", "class"};

} // namespace

// The topic is fixed; a name, number or class never saved in the settings comes back empty.
TitleBlock newTitleBlock()
{
    const QSettings settings;
    TitleBlock block;
    block.topic = QStringLiteral("螺栓联接设计");
    block.student = settings.value(kRemembered[0]).toString();
    block.number = settings.value(kRemembered[1]).toString();
    block.className = settings.value(kRemembered[2]).toString();
    return block;
}

// The first call fills the block from the user's settings; the returned reference stays valid for
// the whole run, since it points into a static.
TitleBlock &titleBlock()
{
    if (!current())
        current() = newTitleBlock();
    return *current();
}

// Work too long for the window's thread runs on a thread of its own, under a progress dialog of
// `steps` steps that can stop it: `work` reports the steps it has done to the function it is
// given, which answers false once the user has stopped.
void inBackground(QWidget *screen, const QString &title, const QString &text, int steps,
                  const std::function<void(const std::function<bool(int)> &)> &work)
{
    // Shared between the worker thread and the window's thread, hence atomic: the worker writes
    // the step reached, and the window's thread sets the stop.
    std::atomic<int> done {0};
    std::atomic<bool> stop {false};
    // Every lambda below captures by reference; they stay valid because the progress callback does
    // not return before the worker has ended.
    dialogs().progress(screen, title, text, steps, [&](const std::function<bool(int)> &goOn) {
        std::unique_ptr<QThread> worker(QThread::create([&] {
            // The reporter records the step and tells the work whether to go on; the work itself
            // must stop once it is told false.
            work([&](int step) {
                done = step;
                return !stop;
            });
        }));
        // A local event loop keeps the window and the progress dialog responsive while the worker
        // runs.
        QEventLoop loop;
        QTimer tick;
        // Every 50 ms the window's thread passes the latest step to the dialog; once it answers
        // false the stop is set, and the worker sees it at its next report.
        QObject::connect(&tick, &QTimer::timeout, &loop, [&] {
            if (!goOn(done))
                stop = true;
        });
        // Connected before the worker starts, so a worker that finishes at once is not missed; the
        // queued quit still ends the loop even when it arrives before exec runs.
        QObject::connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit);
        tick.start(50);
        worker->start();
        loop.exec();
        // Waits for the thread to end before the QThread is destroyed and the captured locals go
        // out of scope.
        worker->wait();
    });
}

void makeClassVariants(QWidget *screen)
{
    const QString title = QStringLiteral("生成分组题目");
    const std::optional<QStringList> values = dialogs().form(
            screen, title, {QStringLiteral("题目数"), QStringLiteral("随机数种子")},
            {QStringLiteral("30"), QStringLiteral("1")});
    // Stops when the form is cancelled, or when it gives back anything other than two values.
    if (!values || values->size() != 2)
        return;
    bool countOk = false, seedOk = false;
    const int count = values->at(0).trimmed().toInt(&countOk);
    const quint32 seed = values->at(1).trimmed().toUInt(&seedOk);
    // For example, a count of "0", a count above kMaxVariants, a seed of "-1", or text that is not
    // a number is refused, with the ranges explained; surrounding spaces are allowed.
    if (!countOk || count < 1 || count > kMaxVariants || !seedOk) {
        dialogs().message(screen,
                          QStringLiteral("题目数应为 1～%1 的整数，随机数种子应为非负整数。")
                                  .arg(kMaxVariants),
                          title, DialogService::Icon::Exclamation);
        return;
    }
    std::optional<QString> folder
            = dialogs().folder(screen, QStringLiteral("选择保存分组题目的文件夹"));
    if (!folder || folder->isEmpty())
        return;
    // A folder with the files of an older set: asked before they go, or a new folder beside.
    if (const QStringList clashes = variantClashes(*folder, count); !clashes.isEmpty()) {
        // The answer indexes the buttons: 0 replaces the old files in the chosen folder, 1 picks a
        // new folder beside them, and 2 or a closed dialog cancels.
        const std::optional<int> answer = dialogs().choose(
                screen,
                QStringLiteral("文件夹 %1 中已有分组题目的文件，生成新的题目会替换或删除它们：\n%2")
                        .arg(QDir::toNativeSeparators(*folder), clashes.join(QStringLiteral("、"))),
                title,
                {QStringLiteral("替换"), QStringLiteral("新建文件夹"), QStringLiteral("取消")});
        if (!answer || *answer == 2)
            return;
        // The new folder is "分组题目-种子<seed>" inside the chosen one, numbered on until the name is
        // free: with seed 1 and 分组题目-种子1 already there, it becomes 分组题目-种子1-2, then -3.
        if (*answer == 1) {
            const QString base
                    = QDir(*folder).filePath(QStringLiteral("分组题目-种子%1").arg(seed));
            QString fresh = base;
            for (int n = 2; QFileInfo::exists(fresh); ++n)
                fresh = base + QStringLiteral("-%1").arg(n);
            folder = fresh;
        }
    }
    // The draws and the sheets take a while for many variants: they run off the window's
    // thread, under a progress dialog that can stop them before anything is written.
    const State task = take();
    // The state is taken on the window's thread beforehand, so the worker never reads the screens;
    // found is replaced by the result of variants, either a class set or a reason.
    std::variant<ClassSet, QString> found = QString();
    std::optional<QString> failure;
    // Twice count steps: the draws report 1…count, then the files continue from count, so for 30
    // variants the bar has 60 steps and the third file written reports 33.
    inBackground(screen, title, QStringLiteral("正在生成分组题目…"), 2 * count,
                 [&](const std::function<bool(int)> &goOn) {
                     found = variants(task, count, seed, {},
                                      [&](int drawn, int) { return goOn(drawn); });
                     if (const ClassSet *set = std::get_if<ClassSet>(&found))
                         failure = writeVariants(set->variants, *folder, [&](int written, int) {
                             return goOn(count + written);
                         });
                 });
    // A reason from the draws is shown as a warning, while a failure writing the files is shown as
    // a stop; files are written only after the draws have given a set.
    if (const QString *why = std::get_if<QString>(&found)) {
        dialogs().message(screen, *why, title, DialogService::Icon::Exclamation);
        return;
    }
    if (failure) {
        dialogs().message(screen, *failure, title, DialogService::Icon::Stop);
        return;
    }
    QString text = QStringLiteral("已在 %1 中生成 %2 道题目：每题的设计文件、任务书和参考答案，"
                                  "以及答案汇总.csv。")
                           .arg(QDir::toNativeSeparators(*folder))
                           .arg(count);
    // Each note of the set is added on a line of its own after the summary.
    for (const QString &note : std::get<ClassSet>(found).notes)
        text += QStringLiteral("\n注意：") + note;
    dialogs().message(screen, text, title, DialogService::Icon::Information);
}

void gradeClass(QWidget *screen)
{
    const QString title = QStringLiteral("批改作业");
    QSettings settings;
    // The three entries are remembered in the settings and offered again as the defaults of the
    // next form.
    const QStringList keys = {QStringLiteral("grading/handIns"), QStringLiteral("grading/tasks"),
                              QStringLiteral("grading/roster")};
    QStringList last;
    for (const QString &key : keys)
        last << settings.value(key).toString();
    const std::optional<QStringList> values = dialogs().form(
            screen, title,
            {QStringLiteral("全班作业所在的文件夹"), QStringLiteral("题目（文件夹或题目文件）"),
             QStringLiteral("名单（CSV，可不填）")},
            last);
    if (!values || values->size() != 3)
        return;
    const QString folder = values->at(0).trimmed(), taskPath = values->at(1).trimmed(),
                  rosterPath = values->at(2).trimmed();
    // Saved before they are checked, so a mistyped entry comes back next time to be corrected
    // rather than retyped.
    for (qsizetype i = 0; i < keys.size(); ++i)
        settings.setValue(keys[i], values->at(i).trimmed());
    if (!QFileInfo(folder).isDir()) {
        dialogs().message(screen, QStringLiteral("%1 不是文件夹。").arg(folder), title,
                          DialogService::Icon::Exclamation);
        return;
    }
    const auto tasks = marking::readTasks(taskPath);
    if (const QString *why = std::get_if<QString>(&tasks)) {
        dialogs().message(screen, *why, title, DialogService::Icon::Exclamation);
        return;
    }
    QList<marking::Student> roster;
    if (!rosterPath.isEmpty()) {
        // The roster may be at most 1 << 20 bytes (1 MiB); a reading failure is turned into the
        // same variant type as the parse, so one check reports both.
        const auto bytes = files::readRegular(rosterPath, 1 << 20, QStringLiteral("名单"));
        const auto read = std::holds_alternative<QByteArray>(bytes)
                ? marking::readRoster(std::get<QByteArray>(bytes))
                : std::variant<QList<marking::Student>, QString>(std::get<QString>(bytes));
        if (const QString *why = std::get_if<QString>(&read)) {
            dialogs().message(screen, QStringLiteral("名单 %1：%2").arg(rosterPath, *why), title,
                              DialogService::Icon::Exclamation);
            return;
        }
        roster = std::get<QList<marking::Student>>(read);
    }
    int type = 0;
    // The type index is 0 for the web page and 1 for CSV.
    const std::optional<QString> output
            = dialogs().saveFileName(screen, QStringLiteral("成绩.html"),
                                     {{QStringLiteral("网页"), QStringLiteral("*.html")},
                                      {QStringLiteral("表格（CSV）"), QStringLiteral("*.csv")}},
                                     QStringLiteral("html"), &type);
    if (!output || output->isEmpty())
        return;
    const QList<marking::Submission> submissions = marking::collect(folder, *output);
    std::optional<marking::Class> marked;
    inBackground(screen, title, QStringLiteral("正在批改作业…"), int(submissions.size()),
                 [&](const std::function<bool(int)> &goOn) {
                     marked = marking::mark(submissions, std::get<QList<marking::Task>>(tasks),
                                            roster, marking::Rubric::standard(),
                                            [&](int done, int) { return goOn(done); });
                 });
    // Nothing is written when marking gave back no class.
    if (!marked)
        return;
    // A csv or html suffix decides the format; otherwise the chosen type does, so "成绩" with the
    // CSV type becomes CSV, and "成绩.txt" with the web type becomes HTML.
    const bool csv = QFileInfo(*output).suffix().toLower() == QLatin1String("csv")
            || (QFileInfo(*output).suffix().toLower() != QLatin1String("html") && type == 1);
    if (const std::optional<QString> failure = files::writeAtomically(
                *output, csv ? marking::toCsv(*marked) : marking::toHtml(*marked))) {
        dialogs().message(screen, files::cannotSaveMessage(*output, *failure), title,
                          DialogService::Icon::Stop);
        return;
    }
    dialogs().showFile(*output);
}

void editTitleBlock(QWidget *screen)
{
    // The form starts from the current block; cancelling it keeps the block unchanged.
    const std::optional<QStringList> values = dialogs().form(
            screen, QStringLiteral("设计信息"), TitleBlock::labels(), titleBlock().values());
    if (!values)
        return;
    // The whole block is replaced, and the student's name, number and class are stored in the
    // settings for later runs and for new blocks.
    titleBlock() = TitleBlock::fromValues(*values);
    QSettings settings;
    settings.setValue(kRemembered[0], titleBlock().student);
    settings.setValue(kRemembered[1], titleBlock().number);
    settings.setValue(kRemembered[2], titleBlock().className);
}

sheet::Sheet sheetOfScreens()
{
    // One snapshot feeds both the sheet and the design bytes it carries, so a sheet always reopens
    // as exactly the design it shows.
    const State state = take();
    sheet::Sheet sheet = sheet::build(record(state));
    sheet.design = write(state);
    return sheet;
}

std::optional<QString> writeSheet(const QString &path, const sheet::Sheet &sheet, int chosenType)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    // "htm" counts as HTML too; a pdf suffix means PDF, and any other suffix follows the chosen
    // type, HTML for 1 and otherwise PDF.
    const bool html = suffix == QLatin1String("html") || suffix == QLatin1String("htm")
            || (suffix != QLatin1String("pdf") && chosenType == 1);
    return files::writeAtomically(
            path, sheet::render(sheet, html ? sheet::Format::Html : sheet::Format::Pdf));
}

std::variant<State, QString> readDesignFile(const QString &path)
{
    QFile file(path);
    // Folders and missing paths are turned away by isFile before any open is tried.
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return files::unreadable(path, file, QStringLiteral("设计文件"));
    // A file much larger than any design is refused before it is read whole.
    const QByteArray bytes = file.read(kMaxFileSize + 1);
    // A read error is reported with Qt's own text for it.
    if (file.error() != QFileDevice::NoError)
        return file.errorString();
    return read(bytes);
}

std::optional<QString> openDesignFile(const QString &path, bool showScreen)
{
    // A file that cannot be read or parsed returns its reason with the screens left untouched.
    const std::variant<State, QString> state = readDesignFile(path);
    if (const QString *why = std::get_if<QString>(&state))
        return *why;
    std::optional<QString> failure = restore(std::get<State>(state), showScreen);
    // Only a design that was restored without failure counts as saved, so leaving it unchanged
    // asks nothing afterwards; no value returned means success.
    if (!failure)
        markDesignSaved();
    return failure;
}

} // namespace design
