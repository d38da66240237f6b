// SPDX-FileCopyrightText: 2026 The boltdesign developers
// SPDX-License-Identifier: MIT

#include "app/startup.h"
#include "kit/qt_dialogs.h"
#include "kit/widgets.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

// The dialogs as the program really shows them: each test acts on the modal dialog once it is
// open, as a user would, and reads what it shows.
class TestQtDialogs : public QObject
{
    Q_OBJECT

private slots:
    void messageIcons_data();
    void messageIcons();
    void inputBoxTakesANumber_data();
    void inputBoxTakesANumber();
    void inputBoxCancelled();
    void saveDialog();
    void chineseTranslations();

private:
    // Runs `act` on the modal dialog as soon as it is open.
    void whenOpen(std::function<void(QWidget *)> act);
    QtDialogs dialogs;
};

// Polls every 10 ms because the dialog call blocks in its own modal loop, which still fires
// timers. Call it before the call that opens the dialog, since that call returns only once the
// dialog closes.
void TestQtDialogs::whenOpen(std::function<void(QWidget *)> act)
{
    // Parented to the test object, so the timer is freed with it even if no modal widget ever
    // appears.
    auto *poll = new QTimer(this);
    connect(poll, &QTimer::timeout, this, [poll, act] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            // Stopping first makes `act` run once; deleteLater is used because the timer is still
            // inside its own timeout handler.
            poll->stop();
            poll->deleteLater();
            act(modal);
        }
    });
    poll->start(10);
}

void TestQtDialogs::messageIcons_data()
{
    // Icons travel through the table as ints: each row pairs a DialogService icon with the
    // QMessageBox icon the box must show.
    QTest::addColumn<int>("icon");
    QTest::addColumn<int>("shown");
    QTest::newRow("stop") << int(DialogService::Icon::Stop) << int(QMessageBox::Critical);
    QTest::newRow("exclamation") << int(DialogService::Icon::Exclamation)
                                 << int(QMessageBox::Warning);
    QTest::newRow("information") << int(DialogService::Icon::Information)
                                 << int(QMessageBox::Information);
}

void TestQtDialogs::messageIcons()
{
    QFETCH(int, icon);
    QFETCH(int, shown);
    QMessageBox::Icon seen = QMessageBox::NoIcon;
    QString title, text;
    int buttons = 0;
    // The locals are captured by reference and read only after message() returns, which happens
    // once the OK click below closes the box.
    whenOpen([&](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        QVERIFY(box);
        seen = box->icon();
        title = box->windowTitle();
        text = box->text();
        buttons = box->buttons().size();
        // Clicking OK ends the modal loop; the count of 1 checked later means OK is the box's only
        // button.
        box->button(QMessageBox::Ok)->click();
    });
    dialogs.message(nullptr, "请重新选取F′值", "提示", DialogService::Icon(icon));
    QCOMPARE(int(seen), shown);
    QCOMPARE(title, "提示");
    QCOMPARE(text, "请重新选取F′值");
    QCOMPARE(buttons, 1);
}

void TestQtDialogs::inputBoxTakesANumber_data()
{
    // Each row is typed key by key and then confirmed. Refused keys are dropped: "abc1x.5y" leaves
    // "1.5", and in "1.2.3" the second point is refused, leaving "1.23".
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("answer");
    QTest::newRow("digits") << "60000"
                            << "60000";
    QTest::newRow("letters refused") << "abc1x.5y"
                                     << "1.5";
    QTest::newRow("a second point refused") << "1.2.3"
                                            << "1.23";
}

void TestQtDialogs::inputBoxTakesANumber()
{
    QFETCH(QString, typed);
    QFETCH(QString, answer);
    QPoint position;
    QString prompt;
    whenOpen([&](QWidget *modal) {
        auto *box = qobject_cast<QInputDialog *>(modal);
        QVERIFY(box);
        position = box->pos();
        prompt = box->labelText();
        auto *line = box->findChild<QLineEdit *>();
        QTest::keyClicks(line, typed);
        QTest::keyClick(line, Qt::Key_Return);
    });
    // The position is given in the program's own units; the dialog's top-left must match
    // kit::twips of the same numbers.
    const std::optional<QString> got
            = dialogs.input(nullptr, "请增大F″(5000)的取值", "提示", QPoint(480, 1800));
    // A cancelled dialog compares as "(cancelled)", so the failure message stays readable.
    QCOMPARE(got.value_or("(cancelled)"), answer);
    QCOMPARE(position, kit::twips(480, 1800, 0, 0).topLeft());
    QCOMPARE(prompt, "请增大F″(5000)的取值");
}

void TestQtDialogs::inputBoxCancelled()
{
    // Escape rejects the dialog, so input() gives an empty optional.
    whenOpen([](QWidget *modal) { QTest::keyClick(modal, Qt::Key_Escape); });
    QVERIFY(!dialogs.input(nullptr, "请增大F″(5000)的取值", "提示", QPoint(480, 1800)));
}

void TestQtDialogs::saveDialog()
{
    QStringList filters;
    QString suffix, proposed;
    whenOpen([&](QWidget *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        QVERIFY(dialog);
        filters = dialog->nameFilters();
        suffix = dialog->defaultSuffix();
        proposed = dialog->selectedFiles().value(0);
        // Rejecting closes the dialog, so saveFileName() gives nothing; only what the dialog
        // showed is checked.
        dialog->reject();
    });
    QVERIFY(!dialogs.saveFileName(nullptr, "cs.txt", {{"text(*.txt)", "*.txt"}, {"所有文件", "*"}},
                                  "txt"));
    // A filter whose name lacks its pattern is shown with the pattern appended in parentheses,
    // while "text(*.txt)" stays as given.
    QCOMPARE(filters, QStringList({"text(*.txt)", "所有文件 (*)"}));
    QCOMPARE(suffix, "txt");
    // The proposed file comes back as a full path, so only its ending is compared.
    QVERIFY(proposed.endsWith("/cs.txt"));
}

// Qt's own words come in Chinese once its translations are loaded.
void TestQtDialogs::chineseTranslations()
{
    // The translations must be in place before the dialog opens, so its buttons take the Chinese
    // words.
    QVERIFY(installChineseTranslations());
    QString ok, cancel;
    whenOpen([&](QWidget *modal) {
        auto *box = qobject_cast<QInputDialog *>(modal);
        QVERIFY(box);
        const auto buttons = box->findChild<QDialogButtonBox *>();
        ok = buttons->button(QDialogButtonBox::Ok)->text();
        cancel = buttons->button(QDialogButtonBox::Cancel)->text();
        box->reject();
    });
    dialogs.input(nullptr, "请增大F″(5000)的取值", "提示", QPoint(480, 1800));
    QCOMPARE(ok, "确定");
    // Only the start of the text is compared; on failure the actual text is printed.
    QVERIFY2(cancel.startsWith("取消"), qPrintable(cancel));
}

// Creates the QApplication that widgets need and runs each private slot as a test.
QTEST_MAIN(TestQtDialogs)
#include "tst_qt_dialogs.moc"
