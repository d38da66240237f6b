#pragma once

#include <QEvent>
#include <QFile>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <ctime>

// Reports, at the first paint of a window, the wall-clock time and the resident memory of the
// process, then ends it: "painted_ns=… rss_kb=…".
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
        timespec now {};
        clock_gettime(CLOCK_REALTIME, &now);
        // Let the paint finish, then measure the memory the shown window holds.
        QTimer::singleShot(0, [now] {
            std::printf("painted_ns=%lld rss_kb=%ld\n",
                        static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec,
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
