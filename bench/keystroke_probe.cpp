// SPDX-FileCopyrightText: 2026 The boltdesign developers
// SPDX-License-Identifier: MIT

// One keystroke chain of the tight-bolt screen: a digit typed into S runs [σ] and, from it,
// d1. Prints the mean time of one keystroke over many: "keystroke_ns=…".
#include "app/screens.h"
#include "group/formjin1.h"
#include "kit/qt_dialogs.h"
#include "tight/formjin2.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QtDialogs qtDialogs;
    setDialogs(&qtDialogs);
    screens::formjin1().Textfo->setText(QStringLiteral("26470.5882352941"));
    Formjin2 &jin2 = screens::formjin2();
    jin2.Textqf->setText(QStringLiteral("640"));
    jin2.Texts->setText(QStringLiteral("3"));
    const int rounds = 20000;
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < rounds; ++i) {
        // "3" becomes "32" and back: every key changes S, so the whole chain runs each time.
        const bool digit = i % 2 == 0;
        QKeyEvent press(QEvent::KeyPress, digit ? Qt::Key_2 : Qt::Key_Backspace, Qt::NoModifier,
                        digit ? QStringLiteral("2") : QString());
        QCoreApplication::sendEvent(jin2.Texts, &press);
    }
    const qint64 elapsed = timer.nsecsElapsed();
    if (jin2.Texts->text() != QLatin1String("3") || jin2.textxj->text().isEmpty())
        return 1;
    std::printf("keystroke_ns=%lld\n", elapsed / rounds);
    screens::unloadAll();
    return 0;
}
