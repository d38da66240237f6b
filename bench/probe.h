// SPDX-FileCopyrightText: 2026 The boltdesign developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <sys/resource.h>

#include <cstdio>
#include <ctime>

// Reports, once the first paint of a window has ended with every child painted, the wall-clock
// time, the CPU time the process has used (user + system) and its resident memory, then ends
// the process: "painted_ns=… cpu_us=… rss_kb=…".
class FirstPaintProbe : public QObject
{
public:
    explicit FirstPaintProbe(QWidget *window) : QObject(window)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::Paint || m_done)
            return false;
        m_done = true;
        // The window paints first, its children after it in the same pass: the measure is taken
        // when the event loop comes back, with the whole screen painted.
        QTimer::singleShot(0, [] {
            timespec now {};
            clock_gettime(CLOCK_REALTIME, &now);
            rusage usage {};
            getrusage(RUSAGE_SELF, &usage);
            const long long cpu = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000000LL
                    + usage.ru_utime.tv_usec + usage.ru_stime.tv_usec;
            std::printf("painted_ns=%lld cpu_us=%lld rss_kb=%ld\n",
                        static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec, cpu,
                        residentKb());
            std::fflush(stdout);
            std::_Exit(0);
        });
        return false;
    }

private:
    static long residentKb()
    {
        QFile status(QStringLiteral("/proc/self/status"));
        if (!status.open(QIODevice::ReadOnly))
            return -1;
        for (const QByteArray &line : status.readAll().split('\n')) {
            if (line.startsWith("VmRSS:"))
                return line.mid(6).trimmed().split(' ').first().toLong();
        }
        return -1;
    }

    bool m_done = false;
};
