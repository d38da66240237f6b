// SPDX-FileCopyrightText: 2026 The boltdesign developers
// SPDX-License-Identifier: MIT

#include "entry/num_filter.h"
#include "text/num_filter_rule.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include <memory>

// Registers FieldState so rule_data can hold it in a column and rule can fetch and compare it.
Q_DECLARE_METATYPE(FieldState)

class TestNumFilter : public QObject
{
    Q_OBJECT

private slots:
    void rule_data();
    void rule();
    void characterCode_data();
    void characterCode();

    // init and cleanup run around every test function, so each one starts with a new, empty,
    // editable field.
    void init();
    void cleanup();
    void typing_data();
    void typing();
    void deleteAfterRefusedLetter();
    void backspaceInEveryState();
    void selectedTextRefusesPoint();
    void copyWorksWhileReadOnly();
    void pasteKeysAreRefused();
    void contextMenuPasteIsUnfiltered();
    void fullWidthKeys();
    void inputMethodCommits_data();
    void inputMethodCommits();

private:
    // Created in init and destroyed in cleanup. init also creates it for rule and characterCode,
    // which never use it.
    std::unique_ptr<QLineEdit> field;
};

// Each row gives the text already in the field and a character code, and numFilter answers whether
// the field stays editable for that key or turns read-only. A point is refused on empty text or
// where a point already stands, but after "ab" it is accepted, so digits before it are not
// required. Backspace (8) and DEL (127) are accepted in every text shown.
void TestNumFilter::rule_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("code");
    QTest::addColumn<FieldState>("state");
    const auto editable = FieldState::Editable;
    const auto readOnly = FieldState::ReadOnly;
    QTest::newRow("digit 0") << "" << 48 << editable;
    QTest::newRow("digit 9 after a point") << "1." << 57 << editable;
    QTest::newRow("point on empty") << "" << 46 << readOnly;
    QTest::newRow("point after a point") << "1.5" << 46 << readOnly;
    QTest::newRow("point after digits") << "15" << 46 << editable;
    QTest::newRow("point after letters") << "ab" << 46 << editable;
    QTest::newRow("Backspace") << "" << 8 << editable;
    QTest::newRow("DEL") << "1.5" << 127 << editable;
    QTest::newRow("minus") << "" << 45 << readOnly;
    QTest::newRow("plus") << "1" << 43 << readOnly;
    QTest::newRow("space") << "1" << 32 << readOnly;
    QTest::newRow("letter") << "1" << 97 << readOnly;
    QTest::newRow("Ctrl+C") << "1" << 3 << readOnly;
    QTest::newRow("Ctrl+V") << "1" << 22 << readOnly;
    QTest::newRow("Enter") << "1" << 13 << readOnly;
    QTest::newRow("Escape") << "1" << 27 << readOnly;
    // -20000 fits in qint16, so it reaches numFilter unchanged and is refused.
    QTest::newRow("negative code") << "1" << -20000 << readOnly;
}

void TestNumFilter::rule()
{
    QFETCH(QString, text);
    QFETCH(int, code);
    QFETCH(FieldState, state);
    QCOMPARE(numFilter(text, qint16(code)), state);
}

// Each row builds a key press and names the code characterCode must derive from it, or -1 for no
// character. The code follows the key and not only the text: keypad Enter and Escape carry no text
// yet give 13 and 27, and Ctrl+C gives 3 with empty text. Delete gives none although its text is
// "\x7f", and Alt+5 gives none although it types "5".
void TestNumFilter::characterCode_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("code"); // -1: no character press
    QTest::newRow("digit") << int(Qt::Key_5) << 0 << "5" << 53;
    QTest::newRow("point") << int(Qt::Key_Period) << 0 << "." << 46;
    QTest::newRow("Backspace") << int(Qt::Key_Backspace) << 0 << "" << 8;
    QTest::newRow("Enter") << int(Qt::Key_Return) << 0 << "\r" << 13;
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << "" << 13;
    QTest::newRow("Escape") << int(Qt::Key_Escape) << 0 << "" << 27;
    QTest::newRow("Ctrl+C") << int(Qt::Key_C) << int(Qt::ControlModifier) << "" << 3;
    QTest::newRow("Ctrl+V") << int(Qt::Key_V) << int(Qt::ControlModifier) << "\x16" << 22;
    QTest::newRow("Ctrl+X") << int(Qt::Key_X) << int(Qt::ControlModifier) << "" << 24;
    QTest::newRow("Ctrl+Z") << int(Qt::Key_Z) << int(Qt::ControlModifier) << "" << 26;
    // A key of 0 that carries only text is accepted too. 0x4E94 is 20116, which fits below
    // qint16's limit of 32767.
    QTest::newRow("Chinese") << 0 << 0 << "五" << 0x4E94;
    QTest::newRow("Delete") << int(Qt::Key_Delete) << 0 << "\x7f" << -1;
    QTest::newRow("Tab") << int(Qt::Key_Tab) << 0 << "\t" << -1;
    QTest::newRow("arrow") << int(Qt::Key_Left) << 0 << "" << -1;
    QTest::newRow("Home") << int(Qt::Key_Home) << 0 << "" << -1;
    QTest::newRow("Shift alone") << int(Qt::Key_Shift) << int(Qt::ShiftModifier) << "" << -1;
    QTest::newRow("Alt+5") << int(Qt::Key_5) << int(Qt::AltModifier) << "5" << -1;
}

void TestNumFilter::characterCode()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, text);
    QFETCH(int, code);
    const QKeyEvent event(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), text);
    const std::optional<qint16> result = ::characterCode(event);
    // An empty optional is mapped to -1 so both outcomes fit the one int column.
    QCOMPARE(result.has_value() ? int(*result) : -1, code);
}

void TestNumFilter::init()
{
    field = std::make_unique<QLineEdit>();
    // The filter is attached before the field is shown. Waiting for an active window makes QTest's
    // key clicks reach the focused field, and if the window never activates, the test function
    // fails here.
    filterNumericKeys({field.get()});
    field->show();
    field->activateWindow();
    field->setFocus();
    QVERIFY(QTest::qWaitForWindowActive(field.get()));
}

void TestNumFilter::cleanup()
{
    field.reset();
}

// Keys are typed one at a time. text is the field afterwards, and readOnly is its state after the
// last key. A refused key is dropped and leaves the field read-only; the next accepted key makes
// it editable and goes in. So ".0" leaves "0" editable, and "1.2.3" drops the second point to give
// "1.23".
void TestNumFilter::typing_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("readOnly");
    QTest::newRow("decimal") << "12.5"
                             << "12.5" << false;
    QTest::newRow("point first") << "."
                                 << "" << true;
    QTest::newRow("zero after a refused point") << ".0"
                                                << "0" << false;
    QTest::newRow("point after zero") << ".0."
                                      << "0." << false;
    QTest::newRow("second point refused") << "1.2.3"
                                          << "1.23" << false;
    QTest::newRow("minus refused") << "-5"
                                   << "5" << false;
    QTest::newRow("letters refused") << "1a2b"
                                     << "12" << true;
    QTest::newRow("space refused") << "1 "
                                   << "1" << true;
}

void TestNumFilter::typing()
{
    QFETCH(QString, keys);
    QFETCH(QString, text);
    QFETCH(bool, readOnly);
    QTest::keyClicks(field.get(), keys);
    QCOMPARE(field->text(), text);
    QCOMPARE(field->isReadOnly(), readOnly);
}

void TestNumFilter::deleteAfterRefusedLetter()
{
    QTest::keyClicks(field.get(), "123");
    // Home puts the cursor before "1". The refused A leaves the field read-only, so Delete removes
    // nothing; Delete has no character code that could lift that state. The accepted 4 does lift
    // it and goes in at the cursor as "4123", so the next Delete removes the "1" and leaves "423".
    QTest::keyClick(field.get(), Qt::Key_Home);
    QTest::keyClick(field.get(), Qt::Key_A);
    QTest::keyClick(field.get(), Qt::Key_Delete);
    QCOMPARE(field->text(), "123");
    QTest::keyClick(field.get(), Qt::Key_4);
    QTest::keyClick(field.get(), Qt::Key_Delete);
    QCOMPARE(field->text(), "423");
}

void TestNumFilter::backspaceInEveryState()
{
    // x is refused, so the text is "12" and the field is read-only. Backspace is accepted in that
    // state, lifts read-only and removes the 2. The third Backspace, on an empty field, still
    // leaves the field editable.
    QTest::keyClicks(field.get(), "12x");
    QVERIFY(field->isReadOnly());
    QTest::keyClick(field.get(), Qt::Key_Backspace);
    QCOMPARE(field->text(), "1");
    QVERIFY(!field->isReadOnly());
    QTest::keyClick(field.get(), Qt::Key_Backspace);
    QTest::keyClick(field.get(), Qt::Key_Backspace);
    QCOMPARE(field->text(), "");
    QVERIFY(!field->isReadOnly());
}

void TestNumFilter::selectedTextRefusesPoint()
{
    QTest::keyClicks(field.get(), "1.5");
    // With all of "1.5" selected, the point is judged against the text as it stands, which already
    // holds a point. So it is refused even though typing would replace the selection. The 2 is
    // accepted and replaces all three characters.
    field->selectAll();
    QTest::keyClick(field.get(), Qt::Key_Period);
    QCOMPARE(field->text(), "1.5");
    QTest::keyClick(field.get(), Qt::Key_2);
    QCOMPARE(field->text(), "2");
}

void TestNumFilter::copyWorksWhileReadOnly()
{
    QTest::keyClicks(field.get(), "12a");
    QVERIFY(field->isReadOnly());
    // The clipboard gets another text first, so the check shows that Ctrl+C copied "12" out of the
    // read-only field rather than finding old content.
    QApplication::clipboard()->setText("before");
    field->selectAll();
    QTest::keyClick(field.get(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), "12");
    QCOMPARE(field->text(), "12");
}

void TestNumFilter::pasteKeysAreRefused()
{
    QApplication::clipboard()->setText("99");
    QTest::keyClicks(field.get(), "1");
    // Ctrl+V arrives as code 22, which the rule refuses, so nothing is pasted and the field turns
    // read-only. Ctrl+X over the selection then removes nothing either.
    QTest::keyClick(field.get(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(field->text(), "1");
    QVERIFY(field->isReadOnly());
    field->selectAll();
    QTest::keyClick(field.get(), Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(field->text(), "1");
}

// The context menu's Paste (Qt names its actions only by their untranslated text).
static QAction *pasteAction(const QMenu &menu)
{
    // Actions are matched by prefix because the text may carry more after "&Paste". The first
    // match wins, and null means the menu holds no Paste.
    for (QAction *action : menu.actions()) {
        if (action->text().startsWith("&Paste"))
            return action;
    }
    return nullptr;
}

void TestNumFilter::contextMenuPasteIsUnfiltered()
{
    QApplication::clipboard()->setText("abc");
    QTest::keyClicks(field.get(), "7x"); // refused: the field is read-only now
    // The caller owns the menu that createStandardContextMenu returns, so the unique_ptr deletes
    // it, and reset below deletes the first menu before taking the second.
    std::unique_ptr<QMenu> menu(field->createStandardContextMenu());
    auto *paste = pasteAction(*menu);
    // While the field is read-only, Paste may be left out of the menu or shown disabled, and
    // either passes.
    QVERIFY(!paste || !paste->isEnabled());

    QTest::keyClick(field.get(), Qt::Key_8); // accepted: editable again
    menu.reset(field->createStandardContextMenu());
    paste = pasteAction(*menu);
    QVERIFY(paste && paste->isEnabled());
    // Paste from the menu inserts "abc" without going through the key filter, so letters that
    // typed keys would have refused end up in the text.
    paste->trigger();
    QCOMPARE(field->text(), "78abc");
}

// Keys that type full-width characters count as their half-width twins; a second point stays
// refused.
void TestNumFilter::fullWidthKeys()
{
    // The characters go in as key presses with key 0 and only text, so the filter judges them by
    // their text. Both full-width point forms count as a point: the first goes in as ".", and the
    // last is judged as a second point.
    for (QChar c : QString("１２。５．")) {
        QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(field.get(), &key);
    }
    QCOMPARE(field->text(), "12.5");
    // The second point refused leaves the field read-only, as a refused "." does.
    QVERIFY(field->isReadOnly());
    // The accepted 1 lifts read-only and goes in, giving "12.51". A point typed after it is
    // refused again because one already stands.
    QTest::keyClick(field.get(), Qt::Key_1);
    QVERIFY(!field->isReadOnly());
    QTest::keyClick(field.get(), Qt::Key_Period);
    QVERIFY(field->isReadOnly());
}

// Each row types before, then sends commit as one input method string, and text is what must
// remain. In the first row 1, ., 2, 3 and 5 go in, while the second point, the e and the final
// character are dropped, giving "1.235".
void TestNumFilter::inputMethodCommits_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<bool>("selected"); // the text before selected, as a commit replaces it
    QTest::addColumn<QString>("commit");
    QTest::addColumn<QString>("text");
    QTest::newRow("a number with text around it") << "" << false << "1.2.3e5五"
                                                  << "1.235";
    QTest::newRow("full-width, as a Chinese input method commits") << "" << false << "３。５"
                                                                   << "3.5";
    QTest::newRow("a point where one stands") << "2." << false << "。5"
                                              << "2.5";
    QTest::newRow("nothing to take") << "7" << false << "五"
                                     << "7";
    // Over a selection the commit replaces it: its point is judged against what stays.
    QTest::newRow("over a selected number") << "1.5" << true << "2.5"
                                            << "2.5";
    // Trace: the 2 replaces the selected "1.5". The full-width point is then judged against "2"
    // and accepted, and the 5 follows it.
    QTest::newRow("full-width over a selected number") << "1.5" << true << "２。５"
                                                       << "2.5";
}

// A commit of an input method goes in as its characters typed one by one through the filter.
void TestNumFilter::inputMethodCommits()
{
    QFETCH(QString, before);
    QFETCH(bool, selected);
    QFETCH(QString, commit);
    QFETCH(QString, text);
    QTest::keyClicks(field.get(), before);
    QTest::keyClick(field.get(), Qt::Key_A); // refused: read-only until the next character
    // A composition replaces a selection as it starts; a commit straight over a selection (an
    // input method that commits a whole word at once) replaces it as it goes in.
    if (selected) {
        field->selectAll();
    } else {
        // A preedit starts a composition first, so the commit below ends a composition instead of
        // arriving on its own.
        QInputMethodEvent preedit("wu", {});
        QApplication::sendEvent(field.get(), &preedit);
    }
    // A default event carries no preedit, so sending it with a commit string ends the composition
    // and hands over the whole string at once. Its accepted characters must go in even though the
    // refused A left the field read-only.
    QInputMethodEvent event;
    event.setCommitString(commit);
    QApplication::sendEvent(field.get(), &event);
    QCOMPARE(field->text(), text);
}

// Generates main with an application object, which these tests need for widgets, the clipboard and
// event delivery.
QTEST_MAIN(TestNumFilter)
#include "tst_num_filter.moc"
