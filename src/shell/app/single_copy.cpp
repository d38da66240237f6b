// SPDX-FileCopyrightText: 2026 The boltdesign developers
// SPDX-License-Identifier: MIT

#include "single_copy.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

namespace {

// Files handed over and not yet opened: a flood of starts is turned away beyond these.
constexpr qsizetype kMaxPending = 16;

} // namespace

bool SingleCopyGuard::hasRoomFor(const QString &path) const
{
    return m_pending.contains(path) || m_pending.size() < kMaxPending;
}

void SingleCopyGuard::enqueue(const QString &path)
{
    if (!m_pending.contains(path))
        m_pending << path;
    if (!m_next) {
        m_next = new QTimer(this);
        m_next->setSingleShot(true);
        connect(m_next, &QTimer::timeout, this, &SingleCopyGuard::openNext);
    }
    if (!m_next->isActive())
        m_next->start(0);
}

// One file at a time, from the event loop itself: never inside a dialog's own loop, where
// opening a file (and the message it may bring) would nest without end.
void SingleCopyGuard::openNext()
{
    if (m_pending.isEmpty())
        return;
    if (m_opening || QApplication::activeModalWidget() || QApplication::activePopupWidget()) {
        m_next->start(200);
        return;
    }
    m_opening = true;
    emit designRequested(m_pending.takeFirst());
    m_opening = false;
    if (!m_pending.isEmpty())
        m_next->start(0);
}
