// SPDX-FileCopyrightText: 2026 The boltdesign developers
// SPDX-License-Identifier: MIT

#include "roads.h"

#include "app/screens.h"
#include "group/formjin1.h"
#include "loose/formsong.h"
#include "screen_fixture.h"
#include "shear/formjian.h"
#include "tight/formjin2.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace roads {

// Each stage is typed before the button that works on it is clicked, so every click computes from
// the values just entered; the ri series goes through Command6 and the Li series through Command7,
// and Command5 is the last click, after which tightBolt expects the tight-bolt screen.
void groupAnalysis(const QStringList &ri, const QString &preloadTaken)
{
    Formjin1 &jin1 = screens::formjin1();
    ui::type(jin1.Textk, "1.2");
    ui::type(jin1.Textm, "1");
    ui::type(jin1.Textmc, "0.15");
    ui::type(jin1.Textz, "4");
    // Each distance is typed and then Command6 is clicked, so the four-entry list that tightBolt
    // passes leaves four confirmed distances, in the order given.
    ui::confirm(jin1.Textri, jin1.Command6, ri);
    ui::click(jin1.Chkgan);
    ui::click(jin1.Chk);
    ui::type(jin1.Textf, "8944");
    ui::type(jin1.Textfv, "4000");
    ui::type(jin1.Textlt, "200");
    ui::type(jin1.Textamin, "30");
    ui::click(jin1.Command1);
    ui::choose(jin1.Combo1, 0);
    ui::type(jin1.Textkc, "0.25");
    ui::type(jin1.Textfh, "8000");
    ui::click(jin1.Command2);
    // The F′ value is typed only after Command2 and before the Li series; tightBolt passes
    // "25000".
    ui::type(jin1.Textfp1, preloadTaken);
    ui::confirm(jin1.Textli, jin1.Command7, {"200", "200", "50", "50"});
    ui::type(jin1.Textlmax, "200");
    ui::type(jin1.Textlfv, "100");
    ui::type(jin1.Textlfh, "50");
    ui::click(jin1.Opty);
    ui::click(jin1.Command3);
    ui::click(jin1.Command4);
    ui::click(jin1.Command5);
}

// Optjiao is clicked on the start screen, which is shown first so that the click lands on a
// visible control; the wait until the reamed-hole screen is active lets the keystrokes that follow
// reach it. The wait's result is ignored: it only bounds the pause.
void reamedHoleBolt()
{
    Formjin1 &jin1 = screens::formjin1();
    screens::show(jin1);
    ui::click(jin1.Optjiao);
    Formjian &jian = screens::formjian();
    [[maybe_unused]] const bool active = QTest::qWaitForWindowActive(&jian);
    ui::type(jian.Textf, "10000");
    ui::type(jian.Textz, "4");
    ui::type(jian.Textm, "1");
    ui::click(jian.Chkgan);
    ui::confirm(jian.Textri, jian.Command6, {"100", "100", "100", "100"});
    ui::type(jian.Textrmax, "100");
    ui::type(jian.Textl, "200");
    ui::type(jian.Textamin, "0");
    ui::type(jian.Texthmin, "20");
    ui::click(jian.Opt2);
    ui::choose(jian.Cmb2, 0);
    ui::type(jian.Textdj, "8.8");
    ui::type(jian.Textqd, "800");
    ui::type(jian.Textqf, "640");
    // Tab takes the focus off Textqf before Command3 is clicked, as a user leaving the field
    // would.
    QTest::keyClick(jian.Textqf, Qt::Key_Tab);
    ui::click(jian.Command3);
    ui::click(jian.Command4);
    // Item 7 of Cmb3 is chosen by index only; the header names the size it gives.
    ui::choose(jian.Cmb3, 7);
    ui::click(jian.Command5);
}

// The start screen is shown first, then Optsong leads to the loose-bolt screen, which is waited
// for before typing. No button is clicked at the end, so the fields stay filled for the test to
// act on.
void looseBolt()
{
    Formjin1 &jin1 = screens::formjin1();
    screens::show(jin1);
    ui::click(jin1.Optsong);
    Formsong &song = screens::formsong();
    [[maybe_unused]] const bool active = QTest::qWaitForWindowActive(&song);
    ui::type(song.Textf, "10000");
    ui::type(song.Textz, "4");
    ui::choose(song.Cmb2, 2);
    ui::type(song.Textdj, "4.6");
    ui::type(song.Textqf, "240");
    ui::type(song.Texts, "1.5");
    ui::choose(song.Cmb3, 5);
    ui::type(song.Textxj1, "4.917");
}

// The group analysis runs only once the start screen is active. Its last click is what opens the
// tight-bolt screen, which is waited for in turn. faceLength is the only input that varies and
// goes into Textjul alone.
void tightBolt(const QString &faceLength)
{
    Formjin1 &jin1 = screens::formjin1();
    screens::show(jin1);
    [[maybe_unused]] const bool active = QTest::qWaitForWindowActive(&jin1);
    roads::groupAnalysis({"100", "100", "100", "100"}, "25000");
    Formjin2 &jin2 = screens::formjin2();
    [[maybe_unused]] const bool shown = QTest::qWaitForWindowActive(&jin2);
    ui::choose(jin2.Cmb2, 1);
    ui::type(jin2.Textdj, "8.8");
    ui::type(jin2.Textqf, "640");
    ui::type(jin2.Textqd, "800");
    ui::type(jin2.Textd, "16");
    ui::type(jin2.Texts, "3");
    ui::choose(jin2.Cmb3, 15);
    ui::type(jin2.Textxj1, "23.752");
    ui::click(jin2.Optju);
    ui::type(jin2.Textjul, faceLength);
    ui::type(jin2.Textjub, "500");
    ui::type(jin2.Textyyjy, "380");
    ui::click(jin2.Command3);
    ui::type(jin2.Textccxs, "0.71");
    ui::type(jin2.Textqkxs, "4.8");
    ui::type(jin2.Textaqxs, "2.5");
    ui::click(jin2.Command5);
}

} // namespace roads
