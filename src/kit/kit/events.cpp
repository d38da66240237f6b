// SPDX-FileCopyrightText: 2026 The boltdesign developers
// SPDX-License-Identifier: MIT

#include "events.h"

#include "screen.h"

#include <QEvent>
#include <QFocusEvent>
#include <QWidget>

namespace {

// Parented to the control it watches, so it is deleted with that control; it filters the control's
// own events and never consumes them.
class FocusHandler : public QObject
{
public:
    FocusHandler(QWidget *control, QEvent::Type type, std::function<void()> handler)
        : QObject(control), m_type(type), m_handler(std::move(handler))
    {
        control->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // Other event types pass untouched, and every focus change is ignored while
        // Screen::ending() is true.
        if (event->type() != m_type || Screen::ending())
            return false;
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        // Window activation and popup focus changes are not moves between controls, so the handler
        // stays silent for them.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            m_handler();
        return false;
    }

private:
    QEvent::Type m_type;
    std::function<void()> m_handler;
};

} // namespace

void onGotFocus(QWidget *control, std::function<void()> handler)
{
    new FocusHandler(control, QEvent::FocusIn, std::move(handler));
}

void onLostFocus(QWidget *control, std::function<void()> handler)
{
    new FocusHandler(control, QEvent::FocusOut, std::move(handler));
}
