// SPDX-FileCopyrightText: 2026 The boltdesign developers
// SPDX-License-Identifier: MIT

#include "app/screens.h"
#include "app/single_copy.h"
#include "app/startup.h"
#include "calc/group_calc.h"
#include "commands/design_commands.h"
#include "commands/snapshot.h"
#include "design/design_file.h"
#include "design/design_record.h"
#include "design/design_solver.h"
#include "group/formjin1.h"
#include "support/screen_fixture.h"
#include "text/numeric_text.h"
#include "tight/formjin2.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <limits>
#include <memory>
#include <random>

// Long random runs of the user's own actions on whatever screen is shown: characters of
// every kind, input-method commits, pasted text, editing keys, context menus, clicks on every
// button, list (opened or by key) and option, focus moves, scroll bars, tabs, close requests
// and the moves between screens. After every action exactly one screen is shown, every result
// field holds a number in a form the program writes, and no label shows an empty range, inf
// or nan. Progress is printed every 5000 actions.
//
// Every 20 actions the screens and the design record they make agree on the rules both apply:
// which residual preload is in use and its single-precision value, and the face's shape.
//
// The test suites run 8000 actions from the seed 1, the same every run. A longer run from a new
// seed, as the programmer makes it before a change lands:
//   BOLTDESIGN_SEED=random BOLTDESIGN_EVENTS=100000 QTEST_FUNCTION_TIMEOUT=3600000
//       BUILD/tests/tst_monkey        (one line; BUILD: build/test or build/sanitize)
// The seed is printed; a failing run is replayed with BOLTDESIGN_SEED=<seed> and its
// BOLTDESIGN_EVENTS.
class TestMonkey : public QObject
{
    Q_OBJECT

private slots:
    void randomActions();

private:
    template<class T> T *pick(const QList<T *> &from)
    {
        return from.isEmpty() ? nullptr
                              : from.at(int(std::uniform_int_distribution<qsizetype>(
                                      0, from.size() - 1)(m_random)));
    }
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_random); }
    template<class T> QList<T *> usable(QWidget *screen);
    void act(QWidget *screen, QTemporaryDir &dir, ScriptedDialogs &dialogs);
    static void leave(QWidget *screen, const QMap<QString, int> &visits);
    static QString checkResults(QWidget *screen);
    static QString screensAndRecordAgree();

    std::mt19937 m_random;
};

template<class T> QList<T *> TestMonkey::usable(QWidget *screen)
{
    QList<T *> result;
    for (T *w : screen->findChildren<T *>()) {
        // The text part of an editable list counts as a field of its own.
        const bool textPart = qobject_cast<QComboBox *>(w->parentWidget()) != nullptr;
        const bool named = !w->objectName().isEmpty() && !w->objectName().startsWith("qt_");
        if ((textPart || named) && w->isVisible() && w->isEnabled())
            result << w;
    }
    return result;
}

// The rules the screens and the solver both apply, applied alike to the state at hand: the
// residual preload in use, as the start screen reads it and as the record solves from it (a
// stale value is the sheet's to list, not this test's), and the face's shape.
QString TestMonkey::screensAndRecordAgree()
{
    const design::Record record = design::record(design::take());
    const design::Solution solution = design::solve(record);
    const Formjin1 &jin1 = screens::formjin1();
    QLineEdit *field = jin1.residualPreloadField();
    const bool exact = solution.group.way == group::ResidualWay::Exact;
    if ((field == jin1.Textfpp) != exact)
        return "the screen reads " + field->objectName() + ", the record another way";
    // What the screen takes is what the record holds, at the precision both take it in.
    if (solution.group.way != group::ResidualWay::None
        && group::residualAsTaken(numeric::read(solution.group.residual().shown))
                != group::residualAsTaken(numeric::read(field->text())))
        return "the residual preload in use differs: " + field->text();
    if (auto *jin2 = static_cast<Formjin2 *>(screens::loaded(screens::Id::Formjin2))) {
        using Face = design::TightRecord::Face;
        const Face face = jin2->Optju->isChecked() ? Face::Rectangle
                : jin2->Optyuan->isChecked()       ? Face::Circle
                                                   : Face::None;
        if (!record.tight || record.tight->face != face)
            return QStringLiteral("the face's shape differs");
    }
    return {};
}

// The results of each screen, which only the program writes (the F″ fields also take the
// answer of the input box, a number here): each must hold a number in one of its forms.
QString TestMonkey::checkResults(QWidget *screen)
{
    static const QHash<QString, QStringList> results = {
            {"Formjin1",
             {"Textt", "Textfpp", "Textfpp1", "Textfp", "Textmv", "Textmh", "Textzhuanju",
              "Textgzf", "Textfo"}},
            {"Formjin2", {"Textxy", "textxj", "Textmlw", "Textmianji"}},
            {"Formjian", {"Textzj"}},
            {"Formsong", {"Textxyl", "Textd"}},
    };
    static const QRegularExpression form(
            "^(|-?(0|[1-9][0-9]*)(\\.[0-9]*[1-9])?|-?[1-9](\\.[0-9]*[1-9])?E[+-][0-9]{2,3})$");
    for (const QString &name : results.value(screen->objectName())) {
        const QString text = screen->findChild<QLineEdit *>(name)->text();
        if (!form.match(text).hasMatch())
            return name + " shows " + text;
    }
    // Labels are written by the program alone.
    static const QRegularExpression badLabel("inf|nan|\\(～|～\\)",
                                             QRegularExpression::CaseInsensitiveOption);
    for (const QLabel *label : screen->findChildren<QLabel *>()) {
        if (badLabel.match(label->text()).hasMatch())
            return label->objectName() + " shows " + label->text();
    }
    return {};
}

void TestMonkey::act(QWidget *screen, QTemporaryDir &dir, ScriptedDialogs &dialogs)
{
    // Every dialog has an answer ready: numbers or Cancel for the input box, a file or Cancel
    // for Save As.
    if (dialogs.inputAnswers.isEmpty()) {
        static const char *answers[] = {"30000", "0", "1.5", "99999999", "1E+20"};
        dialogs.inputAnswers.enqueue(below(5) == 0 ? std::optional<QString>()
                                                   : QString::fromLatin1(answers[below(5)]));
    }
    if (dialogs.fileAnswers.isEmpty()) {
        const int choice = below(3);
        dialogs.fileAnswers.enqueue(choice == 0           ? std::optional<QString>()
                                            : choice == 1 ? dir.filePath("cs.txt")
                                                          : dir.filePath("missing/cs.txt"));
    }

    static const char typed[] = "0123456789.........-+eE a\x7f";
    static const char *pasted[]
            = {"abc", "1e400", "-5", "1E308", "0.1", "  7", "", "1.2.3", "99999999999999999999",
               "nan", "五",    "😀"};
    switch (below(19)) {
    case 0:
    case 1:
    case 2:
    case 3: { // a character typed into a field
        QLineEdit *field = pick(usable<QLineEdit>(screen));
        if (!field)
            break;
        field->setFocus();
        const char c = typed[below(int(sizeof typed) - 1)];
        if (c == '\x7f')
            QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString("五"), {});
        else
            QTest::keyClick(field, c);
        break;
    }
    case 4: { // an editing key
        QLineEdit *field = pick(usable<QLineEdit>(screen));
        if (!field)
            break;
        field->setFocus();
        static const Qt::Key keys[]
                = {Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Home,  Qt::Key_End,
                   Qt::Key_Left,      Qt::Key_Return, Qt::Key_Escape};
        if (below(3) == 0) {
            static const Qt::Key shortcuts[]
                    = {Qt::Key_C, Qt::Key_V, Qt::Key_X, Qt::Key_Z, Qt::Key_A};
            QTest::keyClick(field, shortcuts[below(5)], Qt::ControlModifier);
        } else {
            QTest::keyClick(field, keys[below(7)]);
        }
        break;
    }
    case 5: { // text pasted through the context menu, possible while the field is editable
        QLineEdit *field = pick(usable<QLineEdit>(screen));
        if (field && !field->isReadOnly()) {
            if (below(2))
                field->selectAll();
            field->insert(QString::fromUtf8(pasted[below(12)]));
        }
        break;
    }
    case 6:
    case 7: { // a click on a button, a check box or an option
        QAbstractButton *button = pick(usable<QAbstractButton>(screen));
        if (!button)
            break;
        // "结束" ends the run of the program; keep it rare.
        if (button->text() == "结束" && below(20) != 0)
            break;
        ui::click(button);
        break;
    }
    case 8: { // a list item chosen with the keyboard
        QComboBox *list = pick(usable<QComboBox>(screen));
        if (!list)
            break;
        list->setFocus();
        QTest::keyClick(list, below(2) ? Qt::Key_Down : Qt::Key_Up);
        break;
    }
    case 9: { // the focus moves on
        QWidget *focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : screen, Qt::Key_Tab,
                        below(2) ? Qt::NoModifier : Qt::ShiftModifier);
        break;
    }
    case 10: { // a scroll bar
        QScrollBar *bar = pick(usable<QScrollBar>(screen));
        if (!bar)
            break;
        static const QAbstractSlider::SliderAction actions[]
                = {QAbstractSlider::SliderSingleStepAdd, QAbstractSlider::SliderSingleStepSub,
                   QAbstractSlider::SliderPageStepAdd,   QAbstractSlider::SliderPageStepSub,
                   QAbstractSlider::SliderToMaximum,     QAbstractSlider::SliderToMinimum};
        bar->triggerAction(actions[below(6)]);
        break;
    }
    case 11: { // a tab of the tab strip
        QTabWidget *strip = pick(usable<QTabWidget>(screen));
        if (strip) {
            QTabBar *bar = strip->tabBar();
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(below(bar->count())).center());
        }
        break;
    }
    case 12: { // a commit of an input method, full-width as a Chinese one types
        QLineEdit *field = pick(usable<QLineEdit>(screen));
        // An input method serves only a field that takes text.
        if (!field || !field->testAttribute(Qt::WA_InputMethodEnabled))
            break;
        field->setFocus();
        static const char *commits[] = {"３", "。", "１.５", "1.2.3e5五", "五", "．０", "12"};
        QInputMethodEvent commit;
        commit.setCommitString(QString::fromUtf8(commits[below(7)]));
        QApplication::sendEvent(field, &commit);
        break;
    }
    case 13: { // a list item picked from the opened list
        QComboBox *list = pick(usable<QComboBox>(screen));
        if (list && list->count() > 0)
            ui::choose(list, below(list->count()));
        break;
    }
    case 14: { // an action of a field's context menu
        QLineEdit *field = pick(usable<QLineEdit>(screen));
        if (!field)
            break;
        std::unique_ptr<QMenu> menu(field->createStandardContextMenu());
        QList<QAction *> actions;
        for (QAction *action : menu->actions()) {
            if (action->isEnabled() && !action->isSeparator())
                actions << action;
        }
        if (QAction *action = pick(actions)) {
            QApplication::clipboard()->setText(QString::fromUtf8(pasted[below(12)]));
            action->trigger();
        }
        break;
    }
    case 15: // a request to close the window, from its title bar or the window manager
        screen->close();
        break;
    case 16: { // over to a design screen, so that every screen gets its share
        QList<QAbstractButton *> ways;
        for (const char *name : {"Optsong", "Optjiao", "Command5"}) {
            if (auto *way = screen->findChild<QAbstractButton *>(name); way && way->isEnabled())
                ways << way;
        }
        if (screen->objectName() == "Formjin1" && !ways.isEmpty())
            ui::click(pick(ways));
        break;
    }
    case 17: { // the design saved and opened again: the same state, whatever it is
        if (below(20) != 0) // it loads the design screens afresh: kept rare
            break;
        const QByteArray saved = design::write(design::take());
        const auto state = design::read(saved);
        if (const QString *why = std::get_if<QString>(&state))
            QFAIL(qPrintable("the saved design does not read: " + *why));
        const std::optional<QString> refused = design::restore(std::get<design::State>(state));
        QVERIFY2(!refused, qPrintable(refused.value_or("")));
        const QList<QByteArray> before = saved.split('\n');
        const QList<QByteArray> after = design::write(design::take()).split('\n');
        for (qsizetype i = 0; i < std::min(before.size(), after.size()); ++i)
            QVERIFY2(before[i] == after[i],
                     qPrintable("the reopened design differs at line " + QString::number(i + 1)
                                + ": " + before[i] + " | " + after[i]));
        QCOMPARE(after.size(), before.size());
        break;
    }
    case 18: { // the file commands, through their dialogs: save, open, export the sheet
        if (below(10) != 0)
            break;
        const QString design = dir.filePath("design.bolt");
        switch (below(3)) {
        case 0:
            dialogs.fileAnswers.prepend(design);
            design::saveDesign(screen);
            break;
        case 1:
            // A design saved earlier, or none yet: opened, or refused with a message.
            dialogs.fileAnswers.prepend(design);
            design::openDesign(screen);
            break;
        default:
            dialogs.fileAnswers.prepend(dir.filePath(below(2) ? "sheet.html" : "sheet.pdf"));
            design::exportSheet(screen);
            break;
        }
        break;
    }
    }
}

// The way out of a screen that has had more than its share of the actions: back from a design
// screen, and from the start screen to the design screen visited least.
void TestMonkey::leave(QWidget *screen, const QMap<QString, int> &visits)
{
    if (screen->objectName() != "Formjin1") {
        if (auto *back = screen->findChild<QAbstractButton *>("Command1");
            back && back->isEnabled())
            ui::click(back);
        return;
    }
    QAbstractButton *way = nullptr;
    int fewest = std::numeric_limits<int>::max();
    for (const auto &[name, target] :
         {std::pair {"Optsong", "Formsong"}, std::pair {"Optjiao", "Formjian"},
          std::pair {"Command5", "Formjin2"}}) {
        auto *button = screen->findChild<QAbstractButton *>(name);
        if (button && button->isEnabled() && visits.value(target) < fewest) {
            way = button;
            fewest = visits.value(target);
        }
    }
    if (way)
        ui::click(way);
}

void TestMonkey::randomActions()
{
    const QByteArray seedText = qgetenv("BOLTDESIGN_SEED");
    const unsigned seed = seedText.isEmpty() ? 1u
            : seedText == "random"           ? std::random_device {}()
                                             : seedText.toUInt();
    const int events = qEnvironmentVariableIsSet("BOLTDESIGN_EVENTS")
            ? qEnvironmentVariableIntValue("BOLTDESIGN_EVENTS")
            : 8000;
    qInfo("seed: %u (replay: BOLTDESIGN_SEED=%u BUILD/tests/tst_monkey)", seed, seed);
    m_random.seed(seed);

    ScreenFixture fixture;
    QTemporaryDir dir;
    // A name of the test's own, apart from the user's copy of the program.
    SingleCopyGuard guard(
            QStringLiteral("boltdesign-test-%1").arg(QCoreApplication::applicationPid()));
    QVERIFY(startProgram(guard));
    int restarts = 0;
    QMap<QString, int> visits; // actions on each screen
    for (int event = 0; event < events; ++event) {
        if (fixture.programEnded) {
            screens::unloadAll();
            fixture.programEnded = false;
            QVERIFY(startProgram(guard));
            ++restarts;
        }
        QWidget *screen = ui::visibleScreen();
        QVERIFY2(screen,
                 qPrintable(QString("event %1: %2 screens shown")
                                    .arg(event)
                                    .arg(ui::visibleScreenCount())));
        // Straight to standard error: Qt Test stops printing messages after a few thousand.
        if (event > 0 && event % 5000 == 0)
            std::fprintf(stderr, "tst_monkey: %d of %d actions, on %s\n", event, events,
                         qPrintable(screen->objectName()));
        ++visits[screen->objectName()];
        // Every screen gets its share of the actions.
        if (visits.value(screen->objectName()) > event / 4 + 200 && below(20) == 0)
            leave(screen, visits);
        else
            act(screen, dir, fixture.dialogs);
        if (event % 200 == 0)
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (fixture.programEnded)
            continue;
        QWidget *shown = ui::visibleScreen();
        QVERIFY2(shown,
                 qPrintable(QString("event %1: %2 screens shown")
                                    .arg(event)
                                    .arg(ui::visibleScreenCount())));
        const QString bad = checkResults(shown);
        QVERIFY2(bad.isEmpty(), qPrintable(QString("event %1: %2").arg(event).arg(bad)));
        if (event % 20 == 0) {
            const QString apart = screensAndRecordAgree();
            QVERIFY2(apart.isEmpty(), qPrintable(QString("event %1: %2").arg(event).arg(apart)));
        }
        QVERIFY2(fixture.unexpectedModal.isEmpty(), qPrintable(fixture.unexpectedModal));
    }
    std::fprintf(stderr,
                 "tst_monkey: %d actions (Formjin1 %d, Formjin2 %d, Formjian %d, Formsong %d), "
                 "%d restarts after 结束, %d dialogs answered\n",
                 events, visits.value("Formjin1"), visits.value("Formjin2"),
                 visits.value("Formjian"), visits.value("Formsong"), restarts,
                 int(fixture.dialogs.asked.size()));
}

QTEST_MAIN(TestMonkey)
#include "tst_monkey.moc"
