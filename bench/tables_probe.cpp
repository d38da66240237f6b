// SPDX-FileCopyrightText: 2026 The boltdesign developers
// SPDX-License-Identifier: MIT

// The first show of the tight-bolt screen, with its four reference tables: from the move off the
// painted start screen to the end of the tight-bolt screen's first full paint. Prints the CPU
// time of that stretch (user + system): "show_cpu_us=…".
#include "app/screens.h"
#include "group/formjin1.h"
#include "kit/qt_dialogs.h"
#include "tight/formjin2.h"

#include <QApplication>
#include <QTimer>

#include <sys/resource.h>

#include <cstdio>

namespace {

long long cpuMicroseconds()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000000LL + usage.ru_utime.tv_usec
            + usage.ru_stime.tv_usec;
}

// Calls `then` once the window's first paint has ended with every child painted.
class AfterFirstPaint : public QObject
{
public:
    AfterFirstPaint(QWidget *window, std::function<void()> then)
        : QObject(window), m_then(std::move(then))
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && m_then) {
            QTimer::singleShot(0, std::exchange(m_then, {}));
        }
        return false;
    }

private:
    std::function<void()> m_then;
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QtDialogs qtDialogs;
    setDialogs(&qtDialogs);
    Formjin1 &start = screens::formjin1();
    new AfterFirstPaint(&start, [] {
        const long long before = cpuMicroseconds();
        Formjin2 &tight = screens::formjin2();
        new AfterFirstPaint(&tight, [before] {
            std::printf("show_cpu_us=%lld\n", cpuMicroseconds() - before);
            std::fflush(stdout);
            std::_Exit(0);
        });
        screens::show(tight);
    });
    screens::show(start);
    return QApplication::exec();
}
