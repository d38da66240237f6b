// SPDX-FileCopyrightText: 2026 The boltdesign developers
// SPDX-License-Identifier: MIT

#include "command_line.h"

#include "commands/design_commands.h"
#include "common/files.h"
#include "design/answer_key.h"
#include "design/design_record.h"
#include "design/design_report.h"
#include "design/schema.h"
#include "design/variants.h"
#include "marking/marking.h"
#include "output/variant_files.h"
#include "report/report_lines.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

#include <algorithm>
#include <cstdio>

#ifdef Q_OS_WIN
#    include <fcntl.h>
#    include <io.h>
#    include <windows.h>
#endif

namespace commandline {

namespace {

// A text as a terminal shows it and does nothing else: every control character (a field's text
// or a file's name from a design may hold an escape sequence that would set the terminal's title
// or clear its screen) as its visible picture, ␛ for ESC; the line's own end stays.
QString visible(const QString &text)
{
    // Each character maps one to one. A C0 control becomes its control picture (U+2400 + code, so
    // ESC 0x1B becomes U+241B). DEL becomes U+2421. A C1 control becomes an escape in the form
    // <U+XXXX> (0x9B becomes <U+009B>). Everything else is kept.
    QString shown;
    shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        // Only a newline that is the text's last character is kept. A newline inside the text is
        // shown as its picture, so one message stays one line.
        const bool lineEnd = c == u'\n' && i + 1 == text.size();
        if (c < 0x20 && !lineEnd)
            shown += QChar(char16_t(0x2400 + c));
        else if (c == 0x7F)
            shown += QChar(char16_t(0x2421));
        else if (c >= 0x80 && c < 0xA0)
            shown += QStringLiteral("<U+%1>").arg(int(c), 4, 16, QLatin1Char('0')).toUpper();
        else
            shown += QChar(c);
    }
    return shown;
}

// Only stderr goes through visible(). Standard output is written unchanged, and the help and
// version texts are the only things said there.
void say(FILE *stream, const QString &message)
{
    const QString text = stream == stderr ? visible(message) : message;
#ifdef Q_OS_WIN
    // A console shows Unicode as it is; a file or a pipe takes the system's code page, as the
    // other programs of a Chinese Windows write it.
    HANDLE console = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream)));
    DWORD mode = 0;
    // GetConsoleMode succeeds only for a real console. A redirected stream skips this branch and
    // is written as bytes below.
    if (console != INVALID_HANDLE_VALUE && GetConsoleMode(console, &mode)) {
        // Anything already buffered in the C stream is flushed first, so it appears before the
        // text written directly to the console.
        std::fflush(stream);
        WriteConsoleW(console, reinterpret_cast<const wchar_t *>(text.utf16()), DWORD(text.size()),
                      nullptr, nullptr);
        return;
    }
#endif
    // qPrintable converts through the local 8-bit encoding, which is the system code page on
    // Windows.
    std::fputs(qPrintable(text), stream);
    std::fflush(stream);
}

// Always returns 1, the exit code for a failure while writing. Errors found while parsing
// arguments exit with 2 instead.
int refuse(const QString &why)
{
    // One line: a reason that spans lines is joined.
    QString line = why;
    line.replace(u'\n', u' ');
    say(stderr, QStringLiteral("boltdesign: %1\n").arg(line));
    return 1;
}

// The columns a text takes on a terminal: Chinese characters and full-width signs take two.
int displayWidth(const QString &text)
{
    // Counts UTF-16 units. Code points from U+2E80 up count as two columns, except the half-width
    // forms U+FF61–U+FF9F. For example, "设计文件" is 8 columns and "-o" is 2.
    int width = 0;
    for (const QChar c : text)
        width += c.unicode() >= 0x2E80 && !(c.unicode() >= 0xFF61 && c.unicode() <= 0xFF9F) ? 2 : 1;
    return width;
}

// The help, in Chinese, its descriptions in one column however wide the option names are.
// The options every Qt program takes, which Qt reads itself when the window's application
// starts.
QList<std::pair<QString, QString>> qtOptions()
{
    // Listed only by --help-all. withoutQtOptions below decides which of these are removed before
    // parsing.
    return {{QStringLiteral("-platform <平台>"),
             QStringLiteral("图形平台，如 xcb、wayland、offscreen（同 QT_QPA_PLATFORM）。")},
            {QStringLiteral("-platformtheme <主题>"), QStringLiteral("平台主题，如 gtk3。")},
            {QStringLiteral("-style <样式>"), QStringLiteral("界面样式，如 fusion。")},
            {QStringLiteral("-stylesheet <文件>"), QStringLiteral("界面的样式表。")},
            {QStringLiteral("-reverse"), QStringLiteral("界面从右到左排列。")},
            {QStringLiteral("-display <显示>"), QStringLiteral("X11 的显示（同 DISPLAY）。")},
            {QStringLiteral("-qwindowgeometry <几何>"), QStringLiteral("第一个窗口的位置和大小。")},
            {QStringLiteral("-qwindowtitle <标题>"), QStringLiteral("第一个窗口的标题。")},
            {QStringLiteral("-qwindowicon <图标>"), QStringLiteral("窗口的图标。")},
            {QStringLiteral("-session <会话>"), QStringLiteral("恢复桌面会话。")},
            {QStringLiteral("-widgetcount"), QStringLiteral("结束时报告还存在的控件数。")},
            {QStringLiteral("-nograb, -dograb"), QStringLiteral("不抓取、或总是抓取鼠标和键盘。")}};
}

// Lays the rows out with each description starting at the same column, measured in display width
// so that Chinese text lines up.
QString helpText(const QString &description, const QList<QCommandLineOption> &options,
                 bool withQt = false)
{
    QList<std::pair<QString, QString>> rows;
    for (const QCommandLineOption &option : options) {
        QStringList names;
        for (const QString &name : option.names())
            names << (name.size() == 1 ? "-" : "--") + name;
        QString left = names.join(QStringLiteral(", "));
        if (!option.valueName().isEmpty())
            left += " <" + option.valueName() + ">";
        rows.append({left, option.description()});
    }
    rows.append({QStringLiteral("设计文件"), QStringLiteral("启动时打开的设计文件 (*.bolt)。")});
    // own counts the option rows plus the positional row. The "参数" heading goes before row own−1,
    // the positional row, and the Qt heading before row own, the first Qt row.
    const qsizetype own = rows.size();
    if (withQt)
        rows += qtOptions();
    int column = 0;
    for (const auto &[left, right] : rows)
        column = std::max(column, displayWidth(left));
    QString text = QStringLiteral("用法：%1 [选项] [设计文件]\n%2\n\n选项：\n")
                           .arg(QCoreApplication::applicationName(), description);
    for (qsizetype i = 0; i < rows.size(); ++i) {
        if (i + 1 == own)
            text += QStringLiteral("\n参数：\n");
        if (i == own)
            text += QStringLiteral("\nQt 的选项（每个 Qt 程序都接受，打开窗口时由 Qt 读取）：\n");
        const auto &[left, right] = rows[i];
        // Two spaces of indent, then padding to the widest left column plus two. For example, with
        // column 20 and "-h, --help" at width 10, twelve spaces come before its description.
        text += "  " + left + QString(column - displayWidth(left) + 2, u' ') + right + "\n";
    }
    return text;
}

// The arguments without Qt's own options, which every Qt program takes (-platform windows,
// -style fusion, -reverse …): Qt reads them when the application starts.
QStringList withoutQtOptions(const QStringList &arguments)
{
    static const QStringList withValue
            = {QStringLiteral("platform"),        QStringLiteral("platformpluginpath"),
               QStringLiteral("platformtheme"),   QStringLiteral("plugin"),
               QStringLiteral("qwindowgeometry"), QStringLiteral("qwindowtitle"),
               QStringLiteral("qwindowicon"),     QStringLiteral("style"),
               QStringLiteral("stylesheet"),      QStringLiteral("session"),
               QStringLiteral("display")};
    static const QStringList flags = {QStringLiteral("reverse"), QStringLiteral("widgetcount"),
                                      QStringLiteral("nograb"), QStringLiteral("dograb")};
    QStringList kept;
    // Argument 0, the program's path, is always kept because every removal requires i > 0.
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        // Everything from "--" on is passed through untouched, so a design file named like a Qt
        // option can still be given after it.
        if (argument == QLatin1String("--")) {
            kept += arguments.mid(i);
            break;
        }
        // Qt takes -style and --style alike, and -style=fusion.
        const QString name = argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1)
                                     .section(u'=', 0, 0);
        if (i > 0 && argument.startsWith(u'-') && withValue.contains(name)) {
            // With no "=", the value is the next argument and is skipped too. "-platform
            // offscreen" removes both words.
            if (!argument.contains(u'='))
                ++i;
            continue;
        }
        if (i > 0 && argument.startsWith(u'-') && flags.contains(name))
            continue;
        kept << argument;
    }
    return kept;
}

} // namespace

// Validates the arguments into one Request. Every refusal returns mode Done with exit code 2 after
// a message on stderr. Help and version return Done with 0. The checks run in the order grade,
// variants, the single-file modes, then opening the program.
Request parse(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
            QStringLiteral("螺栓设计：螺栓组受力分析，紧螺栓、铰制孔螺栓和松螺栓的设计与校核。"));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("显示这些选项的说明。"));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("显示版本。"));
    const QCommandLineOption helpAll(QStringLiteral("help-all"),
                                     QStringLiteral("显示这些选项和 Qt 自己的选项。"));
    parser.addOption(help);
    parser.addOption(helpAll);
    parser.addOption(version);
    const QCommandLineOption report(
            QStringLiteral("report"),
            QStringLiteral("不打开窗口，把设计文件中螺栓设计界面的主要参数写成报告（GBK 文本）。"),
            QStringLiteral("设计文件"));
    const QCommandLineOption output(
            {QStringLiteral("o"), QStringLiteral("output")},
            QStringLiteral("--report、--sheet、--answer 写入的文件（报告的 - 表示标准输出）；"
                           "--variants 写入的文件夹。"),
            QStringLiteral("文件"));
    const QCommandLineOption sheet(
            QStringLiteral("sheet"),
            QStringLiteral(
                    "不打开窗口，把设计文件的计算书写成 PDF 或 HTML（由输出文件名的后缀决定）。"),
            QStringLiteral("设计文件"));
    const QCommandLineOption answer(
            QStringLiteral("answer"),
            QStringLiteral("不打开窗口，只按设计文件中的任务数据求解，把参考答案写成计算书 PDF 或 "
                           "HTML（由输出文件名的后缀决定）。"),
            QStringLiteral("设计文件"));
    const QCommandLineOption variants(
            QStringLiteral("variants"),
            QStringLiteral(
                    "不打开窗口，由 --from 的题目生成若干道分组题目，每题有任务书和参考答案，"
                    "并写出答案汇总表；-o 为输出文件夹。"),
            QStringLiteral("题目数"));
    const QCommandLineOption from(QStringLiteral("from"),
                                  QStringLiteral("分组题目的模板（设计文件）。"),
                                  QStringLiteral("设计文件"));
    const QCommandLineOption seed(QStringLiteral("seed"),
                                  QStringLiteral("随机数种子：同一种子生成同样的题目（默认 1）。"),
                                  QStringLiteral("种子"), QStringLiteral("1"));
    const QCommandLineOption ranges(
            QStringLiteral("ranges"),
            QStringLiteral("各量的取值范围（JSON，如 {\"Fv\": [5000, 7000]}），未给出的量在"
                           "模板值的 ±20% 内变化。"),
            QStringLiteral("文件"));
    const QCommandLineOption replace(
            QStringLiteral("replace"),
            QStringLiteral(
                    "--variants 的输出文件夹中已有分组题目的文件时，替换它们（否则不写）。"));
    const QCommandLineOption grade(
            QStringLiteral("grade"),
            QStringLiteral("不打开窗口，批改文件夹中全班交来的计算书和设计文件（含子文件夹），按 "
                           "--tasks 的题目核对，写出成绩（-o 以 .html 或 .csv 结尾）。"),
            QStringLiteral("作业文件夹"));
    const QCommandLineOption tasks(
            QStringLiteral("tasks"),
            QStringLiteral("--grade 的题目：--variants 写出的文件夹，或全班共用的一个题目文件。"),
            QStringLiteral("题目"));
    const QCommandLineOption roster(
            QStringLiteral("roster"),
            QStringLiteral("--grade 的名单（CSV：学号,姓名,题号；UTF-8 或 GBK）。"),
            QStringLiteral("名单"));
    const QCommandLineOption rubric(
            QStringLiteral("rubric"),
            QStringLiteral("--grade 的评分标准（JSON，如 {\"满分\": 100, \"校核不满足\": 10}）。"),
            QStringLiteral("文件"));
    parser.addOption(report);
    parser.addOption(sheet);
    parser.addOption(answer);
    parser.addOption(variants);
    parser.addOption(from);
    parser.addOption(seed);
    parser.addOption(ranges);
    parser.addOption(replace);
    parser.addOption(grade);
    parser.addOption(tasks);
    parser.addOption(roster);
    parser.addOption(rubric);
    parser.addOption(output);
    parser.addPositionalArgument(QStringLiteral("设计文件"),
                                 QStringLiteral("启动时打开的设计文件 (*.bolt)。"),
                                 QStringLiteral("[设计文件]"));

    Request request;
    request.mode = Mode::Done;
    request.exitCode = 2;
    // The Qt options are removed first, so the parser does not reject them as unknown.
    if (!parser.parse(withoutQtOptions(arguments))) {
        say(stderr, QStringLiteral("boltdesign: %1\n").arg(parser.errorText()));
        return request;
    }
    if (parser.isSet(help) || parser.isSet(helpAll)) {
        say(stdout,
            helpText(parser.applicationDescription(),
                     {help, helpAll, version, report, sheet, answer, variants, from, seed, ranges,
                      replace, grade, tasks, roster, rubric, output},
                     parser.isSet(helpAll)));
        request.exitCode = 0;
        return request;
    }
    if (parser.isSet(version)) {
        say(stdout,
            QStringLiteral("%1 %2\n").arg(QCoreApplication::applicationName(),
                                          QCoreApplication::applicationVersion()));
        request.exitCode = 0;
        return request;
    }
    const QStringList files = parser.positionalArguments();
    if (parser.isSet(grade)) {
        const QString suffix = QFileInfo(parser.value(output)).suffix().toLower();
        // Grading refuses positional files and every other mode, and the suffix of -o must be
        // .html or .csv. That suffix later chooses the output form.
        if (!parser.isSet(tasks) || !parser.isSet(output) || !files.isEmpty()
            || parser.isSet(report) || parser.isSet(sheet) || parser.isSet(answer)
            || parser.isSet(variants)
            || (suffix != QLatin1String("html") && suffix != QLatin1String("csv"))) {
            say(stderr,
                QStringLiteral("boltdesign: --grade 需要作业文件夹、--tasks 题目和以 .html 或 "
                               ".csv 结尾的 -o 输出文件。\n"));
            return request;
        }
        if (!QFileInfo(parser.value(grade)).isDir()) {
            say(stderr, QStringLiteral("boltdesign: %1 不是文件夹。\n").arg(parser.value(grade)));
            return request;
        }
        // Roster and rubric are optional and stay empty when not given. grade() then uses no
        // roster and the standard rubric.
        request.mode = Mode::Grade;
        request.design = parser.value(grade);
        request.tasks = parser.value(tasks);
        request.roster = parser.value(roster);
        request.rubric = parser.value(rubric);
        request.output = parser.value(output);
        request.exitCode = 0;
        return request;
    }
    if (parser.isSet(variants)) {
        bool countOk = false, seedOk = false;
        request.count = parser.value(variants).toInt(&countOk);
        // toUInt fails on a negative number, so a negative seed is refused by the check below.
        request.seed = parser.value(seed).toUInt(&seedOk);
        if (!countOk || request.count < 1 || request.count > design::kMaxVariants || !seedOk
            || !parser.isSet(from) || !parser.isSet(output) || !files.isEmpty()
            || parser.isSet(report) || parser.isSet(sheet) || parser.isSet(answer)) {
            say(stderr,
                QStringLiteral("boltdesign: --variants 需要 1～%1 的题目数、--from 模板设计文件和 "
                               "-o 输出文件夹；--seed 为非负整数。\n")
                        .arg(design::kMaxVariants));
            return request;
        }
        request.mode = Mode::Variants;
        request.design = parser.value(from);
        request.output = parser.value(output);
        request.ranges = parser.value(ranges);
        request.replace = parser.isSet(replace);
        // Nothing it did not make is overwritten without being asked: the files of an older set
        // (a teacher's edited task, last year's table), and the template itself.
        const QFileInfo folder(request.output);
        // A folder that does not exist yet is accepted. Only an existing file of another kind is
        // refused.
        if (folder.exists() && !folder.isDir()) {
            say(stderr, QStringLiteral("boltdesign: -o %1 不是文件夹。\n").arg(request.output));
            request.mode = Mode::Done;
            request.exitCode = 2;
            return request;
        }
        const QStringList clashes = design::variantClashes(request.output, request.count);
        // Only changes the message: it adds a note when one of the clashing files is the template
        // given with --from.
        const bool template_ = std::any_of(clashes.begin(), clashes.end(), [&](const QString &n) {
            return files::sameFile(QDir(request.output).filePath(n), request.design);
        });
        if (!clashes.isEmpty() && !request.replace) {
            say(stderr,
                QStringLiteral("boltdesign: 文件夹 %1 中已有分组题目的文件%2，不会覆盖：%3。"
                               "请换一个文件夹，或加 --replace 替换它们。\n")
                        .arg(request.output,
                             template_ ? QStringLiteral("（包括模板 --from 本身）") : QString(),
                             clashes.join(QStringLiteral("、"))));
            request.mode = Mode::Done;
            request.exitCode = 2;
            return request;
        }
        request.exitCode = 0;
        return request;
    }
    // The three single-file modes are counted so that giving more than one of them is refused.
    const int modes
            = int(parser.isSet(report)) + int(parser.isSet(sheet)) + int(parser.isSet(answer));
    if (modes > 0) {
        if (!parser.isSet(output) || !files.isEmpty() || modes > 1) {
            say(stderr,
                QStringLiteral("boltdesign: --report、--sheet 或 --answer 需要一个设计文件和 -o "
                               "输出文件，不接受其他文件名。\n"));
            return request;
        }
        // The design file is the value of whichever of the three options was given.
        const QCommandLineOption &chosen = parser.isSet(report) ? report
                : parser.isSet(sheet)                           ? sheet
                                                                : answer;
        request.mode = parser.isSet(report) ? Mode::Report
                : parser.isSet(sheet)       ? Mode::Sheet
                                            : Mode::Answer;
        request.design = parser.value(chosen);
        request.output = parser.value(output);
        // The sheet's form follows the name, so that a file never holds another form than
        // its name says.
        const QString suffix = QFileInfo(request.output).suffix().toLower();
        // The report has no suffix rule; it is always GBK text. --sheet and --answer need .pdf or
        // .html.
        if (request.mode != Mode::Report && suffix != QLatin1String("pdf")
            && suffix != QLatin1String("html")) {
            say(stderr,
                QStringLiteral("boltdesign: --%1 的输出文件名必须以 .pdf 或 .html 结尾，"
                               "由它决定计算书的格式。\n")
                        .arg(chosen.names().constFirst()));
            request.mode = Mode::Done;
            request.exitCode = 2;
            return request;
        }
        // Written over its own input, a design would be lost.
        if (request.output != QLatin1String("-")
            && files::sameFile(request.design, request.output)) {
            say(stderr,
                QStringLiteral("boltdesign: 输出文件 %1 就是设计文件本身，请换一个文件名。\n")
                        .arg(request.output));
            request.mode = Mode::Done;
            request.exitCode = 2;
            return request;
        }
        request.exitCode = 0;
        return request;
    }
    // Without a mode, -o is refused and at most one design file may be opened.
    if (parser.isSet(output) || files.size() > 1) {
        say(stderr,
            QStringLiteral(
                    "boltdesign: 只能打开一个设计文件；-o 只与 --report、--sheet 或 --answer "
                    "一起使用。\n"));
        return request;
    }
    request.mode = Mode::Program;
    request.exitCode = 0;
    // value(0) is empty when no file was given, which leaves the design unset.
    request.design = files.value(0);
    return request;
}

namespace {

// A class's hand-ins marked, and the result written: nothing in the folder of hand-ins or of the
// tasks is written but the result itself, where -o puts it there.
int grade(const Request &request)
{
    // Each input is read in turn. The first one that fails ends grading with its reason and exit
    // code 1, before any submission is collected.
    const std::variant<QList<marking::Task>, QString> tasks = marking::readTasks(request.tasks);
    if (const QString *why = std::get_if<QString>(&tasks))
        return refuse(*why);
    QList<marking::Student> roster;
    if (!request.roster.isEmpty()) {
        // A roster larger than 1 MiB is refused by the read.
        const auto bytes = files::readRegular(request.roster, 1 << 20, QStringLiteral("名单"));
        if (const QString *why = std::get_if<QString>(&bytes))
            return refuse(QStringLiteral("不能读取名单 %1：%2").arg(request.roster, *why));
        const auto read = marking::readRoster(std::get<QByteArray>(bytes));
        if (const QString *why = std::get_if<QString>(&read))
            return refuse(QStringLiteral("名单 %1：%2").arg(request.roster, *why));
        roster = std::get<QList<marking::Student>>(read);
    }
    marking::Rubric rubric = marking::Rubric::standard();
    if (!request.rubric.isEmpty()) {
        const auto bytes = files::readRegular(request.rubric, 65536, QStringLiteral("评分标准"));
        if (const QString *why = std::get_if<QString>(&bytes))
            return refuse(QStringLiteral("不能读取评分标准 %1：%2").arg(request.rubric, *why));
        const auto read = marking::Rubric::fromJson(std::get<QByteArray>(bytes));
        if (const QString *why = std::get_if<QString>(&read))
            return refuse(QStringLiteral("评分标准 %1：%2").arg(request.rubric, *why));
        rubric = std::get<marking::Rubric>(read);
    }
    const QList<marking::Submission> submissions = marking::collect(request.design, request.output);
    const std::optional<marking::Class> marked
            = marking::mark(submissions, std::get<QList<marking::Task>>(tasks), roster, rubric);
    // parse allowed only .html or .csv, so anything that is not .html here is .csv.
    const bool html = QFileInfo(request.output).suffix().toLower() == QLatin1String("html");
    if (const std::optional<QString> failure = files::writeAtomically(
                request.output, html ? marking::toHtml(*marked) : marking::toCsv(*marked)))
        return refuse(files::cannotSaveMessage(request.output, *failure));
    return 0;
}

} // namespace

// Performs a Request that parse accepted. Grading needs no design. Every other mode first reads
// the design file and checks it against the schema, and then takes its own branch.
int write(const Request &request)
{
    if (request.mode == Mode::Grade)
        return grade(request);
    const std::variant<design::State, QString> state = design::readDesignFile(request.design);
    if (const QString *why = std::get_if<QString>(&state))
        return refuse(QStringLiteral("不能打开设计文件 %1：%2").arg(request.design, *why));
    // Checked against the schema the screens are held to, as Ctrl+O checks it: no window and
    // no widget is needed to write from a design.
    const design::State &design = std::get<design::State>(state);
    if (const std::optional<QString> why = design::schema::misfit(design))
        return refuse(QStringLiteral("不能打开设计文件 %1：%2").arg(request.design, *why));

    if (request.mode == Mode::Variants) {
        QJsonObject limits;
        if (!request.ranges.isEmpty()) {
            // A table of a few ranges: 64 KB is far more than any holds.
            const auto bytes
                    = files::readRegular(request.ranges, 65536, QStringLiteral("范围文件"));
            if (const QString *why = std::get_if<QString>(&bytes))
                return refuse(QStringLiteral("不能读取范围文件 %1：%2").arg(request.ranges, *why));
            // Anything but a JSON object, including an array or a syntax error, is refused with an
            // example of the expected form.
            QJsonParseError error {};
            const QJsonDocument json = QJsonDocument::fromJson(std::get<QByteArray>(bytes), &error);
            if (error.error != QJsonParseError::NoError || !json.isObject())
                return refuse(QStringLiteral("范围文件 %1 不是 JSON 对象（如 {\"Fv\": [5000, "
                                             "7000]}）")
                                      .arg(request.ranges));
            limits = json.object();
        }
        const auto found = design::variants(design, request.count, request.seed, limits);
        if (const QString *why = std::get_if<QString>(&found))
            return refuse(*why);
        const design::ClassSet &set = std::get<design::ClassSet>(found);
        // Notes are warnings only. They are printed and the variants are still written.
        for (const QString &note : set.notes)
            say(stderr, QStringLiteral("boltdesign: 注意：%1\n").arg(note));
        if (const std::optional<QString> failure
            = design::writeVariants(set.variants, request.output))
            return refuse(*failure);
        return 0;
    }
    if (request.mode == Mode::Answer) {
        // Problems in the task data stop the run before anything is written.
        if (const QStringList problems = design::taskDataProblems(design::record(design));
            !problems.isEmpty())
            return refuse(QStringLiteral("设计文件 %1 中的任务数据有误：%2")
                                  .arg(request.design, problems.join(QStringLiteral("；"))));
        // The key carries the task it solves, so that the teacher reopens the task from it.
        const design::AnswerKey key = design::solveTask(design::record(design));
        sheet::Sheet sheet = sheet::buildKey(key);
        sheet.design = design::write(design);
        // The key is written even when it is incomplete, and then the run still exits with 1 and
        // lists what is missing.
        if (const std::optional<QString> failure = design::writeSheet(request.output, sheet))
            return refuse(files::cannotSaveMessage(request.output, *failure));
        if (!key.problems.isEmpty())
            return refuse(QStringLiteral("参考答案未能完成：")
                          + key.problems.join(QStringLiteral("；")));
        return 0;
    }
    if (request.mode == Mode::Sheet) {
        // The design is embedded in the output, so the file it writes can be opened again as the
        // design.
        sheet::Sheet sheet = sheet::build(design::record(design));
        sheet.design = design::write(design);
        if (const std::optional<QString> failure = design::writeSheet(request.output, sheet))
            return refuse(files::cannotSaveMessage(request.output, *failure));
        // Written as it stands; what is not yet true of it is said where the user looks.
        for (const sheet::StaleField &field : sheet.document.stale)
            say(stderr,
                QStringLiteral(
                        "boltdesign: 屏幕上未按当前输入重新计算：%1 显示 %2，按当前输入为 %3\n")
                        .arg(field.name, field.shown, field.computed));
        for (const QString &step : sheet.unfinished)
            say(stderr, QStringLiteral("boltdesign: 未完成：%1\n").arg(step));
        return 0;
    }
    // The report of the design screen on view, or from the start screen of the one design
    // screen the file holds.
    const design::Record record = design::record(design);
    const std::optional<design::BoltDesign> reported = design::reportedDesign(record);
    if (!reported)
        return refuse(
                QStringLiteral("设计文件 %1 中没有螺栓设计界面（紧螺栓、铰制孔螺栓或松螺栓），"
                               "没有参数报告可写。")
                        .arg(request.design));
    const QStringList lines = design::reportLines(record, *reported);
    const report::Encoded encoded = report::encodeGbk(lines);
    // unencodableLine is 0 when every line could be encoded in GBK. Any other value names the
    // first line that could not, and nothing is written.
    if (encoded.unencodableLine > 0)
        return refuse(QStringLiteral("报告第%1行含有GBK编码无法保存的字符，文件没有保存。")
                              .arg(encoded.unencodableLine));
    if (request.output == QLatin1String("-")) {
        // Standard output, as command-line tools do: the report's bytes as they are (on Windows
        // in binary mode, or each CR LF would become CR CR LF).
#ifdef Q_OS_WIN
        _setmode(_fileno(stdout), _O_BINARY);
#endif
        // Counts as success only when every byte was written and the flush also succeeded, so an
        // error on a closed pipe is reported.
        const bool written
                = std::fwrite(encoded.bytes.constData(), 1, size_t(encoded.bytes.size()), stdout)
                        == size_t(encoded.bytes.size())
                && std::fflush(stdout) == 0;
        return written ? 0 : refuse(QStringLiteral("报告不能写到标准输出。"));
    }
    if (const std::optional<QString> failure
        = files::writeAtomically(request.output, encoded.bytes))
        return refuse(files::cannotSaveMessage(request.output, *failure));
    return 0;
}

} // namespace commandline
