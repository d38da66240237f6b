// SPDX-FileCopyrightText: 2026 The boltdesign developers
// SPDX-License-Identifier: MIT

#include "app/screens.h"
#include "kit/widgets.h"
#include "loose/formsong.h"
#include "support/screen_fixture.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <memory>

// Checks the layout, fonts, tab order and the S-driven calculation chain of the Formsong screen.
class TestFormsong : public ScreenTestCase
{
    Q_OBJECT

private slots:
    void controlsAtTheirPlaces_data();
    void controlsAtTheirPlaces();
    void initialState();
    void tabOrder();
    void workedExampleFollowsEveryKey();
    void chain_data();
    void chain();
    void onlySStartsTheChain();
    void badTextChangesNothing();

private:
    Formsong &show();
};

// The window must be shown and active for focus checks; the result of the wait is ignored.
Formsong &TestFormsong::show()
{
    Formsong &song = screens::formsong();
    screens::show(song);
    [[maybe_unused]] const bool active = QTest::qWaitForWindowActive(&song);
    return song;
}

// Window is 10.5 pt regular; Bold9 and Regular9 are 9 pt, bold or not.
enum class Font { Window, Bold9, Regular9 };
// Registered so a QTest data column can hold a Font.
Q_DECLARE_METATYPE(Font)

void TestFormsong::controlsAtTheirPlaces_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QRect>("rect"); // for self-sizing labels only the top-left counts
    QTest::addColumn<Font>("font");
    using kit::twips;
    // Each row is named after its control, so a failure names the control. The font defaults to
    // the window's.
    const auto add = [](const char *name, const char *parent, const char *text, QRect rect,
                        Font font = Font::Window) {
        QTest::newRow(name) << name << parent << QString::fromUtf8(text) << rect << font;
    };
    add("Frame1", "Formsong", "一 输入已知参数", twips(120, 120, 5775, 2955), Font::Bold9);
    add("Frame3", "Formsong", "二 确定螺栓直径和型号", twips(120, 3120, 5775, 1155), Font::Bold9);
    add("SSTab1", "Formsong", "", twips(5940, 120, 5805, 4635));
    add("Command7", "Formsong", "保存主要参数", twips(240, 4440, 1500, 350), Font::Bold9);
    add("Command1", "Formsong", "返回", twips(2820, 4440, 1000, 350), Font::Bold9);
    add("Command8", "Formsong", "结束", twips(4260, 4440, 1000, 350), Font::Bold9);
    add("Label1", "Frame1", "工作拉力F", twips(540, 360, 945, 210));
    add("Textf", "Frame1", "", twips(1740, 300, 800, 350));
    add("Label2", "Frame1", "N", twips(2640, 420, 105, 210));
    add("Label3", "Frame1", "螺栓个数Z", twips(3240, 420, 945, 210));
    add("Textz", "Frame1", "", twips(4560, 300, 800, 350));
    add("Frame6", "Frame1", "★选择螺栓产品和性能等级", twips(120, 780, 5475, 1155), Font::Regular9);
    add("Label4", "Frame1", "选择螺栓联接的安全系数S", twips(240, 2115, 2415, 210));
    add("Label5", "Frame1", "(1.2～1.7)", twips(4500, 2100, 1050, 210));
    add("Texts", "Frame1", "", twips(3600, 2040, 800, 350));
    add("Label6", "Frame1", "螺栓的许用拉应力[σ]为", twips(300, 2535, 2310, 210));
    add("Textxyl", "Frame1", "", twips(3600, 2460, 800, 350));
    add("Label13", "Frame6", "选择产品等级", twips(300, 300, 1260, 210));
    add("Cmb2", "Frame6", "", twips(1620, 240, 855, 330));
    add("Label14", "Frame6", "螺栓性能等级", twips(2640, 315, 1260, 210));
    add("Textdj", "Frame6", "", twips(3960, 240, 800, 350));
    add("Label16", "Frame6", "根据图一确定屈服点σsmin(MPa)", twips(300, 735, 3045, 210));
    add("Textqf", "Frame6", "", twips(3960, 660, 800, 350));
    add("Label10", "Frame3", "螺栓直径的范围为d≥", twips(180, 315, 1995, 210));
    add("Textd", "Frame3", "", twips(4200, 240, 800, 350));
    add("Label11", "Frame3", "mm", twips(5100, 300, 210, 210));
    add("Label9", "Frame3", "确定螺栓型号为", twips(120, 720, 1470, 210));
    add("Cmb3", "Frame3", "", twips(1860, 660, 800, 330));
    add("Label7", "Frame3", "螺栓小径d1为", twips(2820, 720, 1260, 210));
    add("Textxj1", "Frame3", "", twips(4200, 660, 800, 350));
    add("Label8", "Frame3", "mm", twips(5100, 720, 210, 210));
}

void TestFormsong::controlsAtTheirPlaces()
{
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QString, text);
    QFETCH(QRect, rect);
    QFETCH(Font, font);
    Formsong &song = screens::formsong();
    auto *control = song.findChild<QWidget *>(name);
    QVERIFY(control);
    // A control placed directly on the form has a parent with no object name, and that is reported
    // as "Formsong" to match the table.
    QCOMPARE(control->parentWidget()->objectName().isEmpty()
                     ? QStringLiteral("Formsong")
                     : control->parentWidget()->objectName(),
             parent);
    if (auto *label = qobject_cast<QLabel *>(control)) {
        QCOMPARE(label->text(), text);
        // A label's size follows its text, so only its top-left corner is compared with the table.
        QCOMPARE(label->pos(), rect.topLeft());
        QCOMPARE(label->size(), label->sizeHint()); // sized to its text
    } else {
        // Every other control must match the whole rectangle.
        QCOMPARE(control->geometry(), rect);
        if (auto *frame = qobject_cast<QGroupBox *>(control))
            QCOMPARE(frame->title(), text);
        if (auto *button = qobject_cast<QPushButton *>(control))
            QCOMPARE(button->text(), text);
    }
    const QFont f = control->font();
    QCOMPARE(f.pointSizeF(), font == Font::Window ? 10.5 : 9.0);
    QCOMPARE(f.bold(), font == Font::Bold9);
}

void TestFormsong::initialState()
{
    Formsong &song = show();
    for (QLineEdit *field : song.findChildren<QLineEdit *>()) {
        QCOMPARE(field->text(), "");
        QVERIFY(!field->isReadOnly());
    }
    // The two outputs are disabled rather than read-only and use the locked background in the
    // disabled palette.
    for (QLineEdit *output : {song.Textxyl, song.Textd}) {
        QVERIFY(!output->isEnabled());
        QCOMPARE(output->palette().color(QPalette::Disabled, QPalette::Base),
                 kit::lockedBackground());
    }
    QCOMPARE(song.Cmb2->currentIndex(), -1);
    QCOMPARE(song.Cmb2->count(), 3);
    QVERIFY(!song.Cmb2->isEditable());
    QCOMPARE(song.Cmb3->currentIndex(), -1);
    // 26 items, with M3.5 at index 1 and M60 at the last index, 25.
    QCOMPARE(song.Cmb3->count(), 26);
    QCOMPARE(song.Cmb3->itemText(1), "M3.5");
    QCOMPARE(song.Cmb3->itemText(25), "M60");
    QCOMPARE(song.SSTab1->count(), 2);
    QCOMPARE(song.SSTab1->tabText(0), "图一");
    QCOMPARE(song.SSTab1->tabText(1), "图二");
    QCOMPARE(song.SSTab1->currentIndex(), 0);
    // The focus starts in Textf.
    QCOMPARE(QApplication::focusWidget(), song.Textf);
}

void TestFormsong::tabOrder()
{
    Formsong &song = show();
    const QList<QWidget *> expected
            = {song.Textz, song.Cmb2,     song.Textdj,   song.Textqf,   song.Texts,
               song.Cmb3,  song.Textxj1,  song.Command7, song.Command8, song.SSTab1,
               song.HSl2,  song.Command1, song.Textf};
    for (QWidget *next : expected) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget *focus = QApplication::focusWidget();
        // The focus lands on the tab bar, which is mapped to the tab widget that holds it.
        if (qobject_cast<QTabBar *>(focus))
            focus = focus->parentWidget();
        QCOMPARE(focus, next);
    }
}

void TestFormsong::workedExampleFollowsEveryKey()
{
    Formsong &song = show();
    ui::type(song.Textf, "10000");
    ui::type(song.Textz, "4");
    ui::type(song.Textqf, "240");
    ui::type(song.Texts, "1");
    // [σ] = σsmin/S = 240/1, and d = √(4F/(π·[σ]·Z)) = √(40000/(π·240·4)) ≈ 3.6418.
    QCOMPARE(song.Textxyl->text(), "240");
    QCOMPARE(song.Textd->text(), "3.64182813303504");
    // "1." still reads as 1, so [σ] does not change.
    QTest::keyClick(song.Texts, Qt::Key_Period);
    QCOMPARE(song.Textxyl->text(), "240");
    QTest::keyClick(song.Texts, Qt::Key_5);
    QCOMPARE(song.Texts->text(), "1.5");
    QCOMPARE(song.Textxyl->text(), "160");
    // 240/1.5 = 160, and √(40000/(π·160·4)) ≈ 4.4603.
    QCOMPARE(song.Textd->text(), "4.46031032842427");
}

void TestFormsong::chain_data()
{
    QTest::addColumn<QString>("f");
    QTest::addColumn<QString>("z");
    QTest::addColumn<QString>("yieldPoint");
    QTest::addColumn<QString>("s");
    QTest::addColumn<QString>("allowable");
    QTest::addColumn<QString>("diameter");
    // 640/1.7 = 376.470588235294, shown to 15 significant digits.
    QTest::newRow("15 significant digits") << "10000"
                                           << "4"
                                           << "640"
                                           << "1.7"
                                           << "376.470588235294"
                                           << "2.90776658210137";
    // An S below the hinted range is used as it is: 240/0.5 = 480.
    QTest::newRow("S below the hint") << "10000"
                                      << "4"
                                      << "240"
                                      << "0.5"
                                      << "480"
                                      << "2.57516136878502";
    // An empty F reads as 0, so d = √0 = 0.
    QTest::newRow("no force") << ""
                              << "4"
                              << "240"
                              << "1.5"
                              << "160"
                              << "0";
    // With no yield point [σ] is 0 and d is left empty.
    QTest::newRow("no yield point: no diameter") << "10000"
                                                 << "4"
                                                 << ""
                                                 << "1.5"
                                                 << "0"
                                                 << "";
    QTest::newRow("no bolt count: no diameter") << "10000"
                                                << ""
                                                << "240"
                                                << "1.5"
                                                << "160"
                                                << "";
    // With S = 0 neither output is written.
    QTest::newRow("S of 0 changes nothing") << "10000"
                                            << "4"
                                            << "240"
                                            << "0"
                                            << ""
                                            << "";
}

void TestFormsong::chain()
{
    QFETCH(QString, f);
    QFETCH(QString, z);
    QFETCH(QString, yieldPoint);
    QFETCH(QString, s);
    QFETCH(QString, allowable);
    QFETCH(QString, diameter);
    Formsong &song = show();
    ui::type(song.Textf, f);
    ui::type(song.Textz, z);
    ui::type(song.Textqf, yieldPoint);
    ui::type(song.Texts, s);
    QCOMPARE(song.Textxyl->text(), allowable);
    QCOMPARE(song.Textd->text(), diameter);
}

void TestFormsong::onlySStartsTheChain()
{
    Formsong &song = show();
    ui::type(song.Textf, "10000");
    ui::type(song.Textz, "4");
    ui::type(song.Textqf, "240");
    ui::type(song.Texts, "1.5");
    ui::type(song.Textf, "20000");
    ui::type(song.Textqf, "480");
    ui::type(song.Textdj, "4.6");
    song.Cmb2->setCurrentIndex(1);
    song.Cmb3->setCurrentIndex(5);
    // After F, σsmin, the grade and both lists change, the results still stand as S = 1.5 left
    // them.
    QCOMPARE(song.Textxyl->text(), "160");
    QCOMPARE(song.Textd->text(), "4.46031032842427");

    // Deleting S to nothing leaves the last results on screen.
    song.Texts->selectAll();
    QTest::keyClick(song.Texts, Qt::Key_Backspace);
    QCOMPARE(song.Texts->text(), "");
    QCOMPARE(song.Textxyl->text(), "160");
    QCOMPARE(song.Textd->text(), "4.46031032842427");

    // Edited again, S runs the chain with the values now standing.
    ui::type(song.Texts, "2");
    // S = 2 now uses F = 20000 and σsmin = 480: 480/2 = 240 and √(80000/(π·240·4)) ≈ 5.1503.
    QCOMPARE(song.Textxyl->text(), "240");
    QCOMPARE(song.Textd->text(), "5.15032273757005");
}

void TestFormsong::badTextChangesNothing()
{
    Formsong &song = show();
    ui::type(song.Textf, "10000");
    ui::type(song.Textz, "4");
    ui::type(song.Textqf, "240");
    ui::type(song.Texts, "1.5");
    // Pasted text is not filtered: it reads as 0, or beyond the double range as infinite.
    song.Texts->setText("abc");
    // "abc" reads as S = 0, and an S of 0 changes nothing.
    QCOMPARE(song.Textxyl->text(), "160");
    song.Textqf->setText("1e308");
    // 1e308/0.001 overflows the double range, so both outputs keep their values.
    song.Texts->setText("0.001");
    QCOMPARE(song.Textxyl->text(), "160");
    QCOMPARE(song.Textd->text(), "4.46031032842427");
    // 1e400 reads as infinite, and the results again stay as they were.
    song.Textqf->setText("1e400");
    song.Texts->setText("2");
    QCOMPARE(song.Textxyl->text(), "160");
    for (QLineEdit *field : song.findChildren<QLineEdit *>()) {
        QVERIFY(!field->text().contains("inf", Qt::CaseInsensitive));
        QVERIFY(!field->text().contains("nan", Qt::CaseInsensitive));
    }
}

// QTEST_MAIN creates the QApplication that the widgets need.
QTEST_MAIN(TestFormsong)
#include "tst_formsong.moc"
