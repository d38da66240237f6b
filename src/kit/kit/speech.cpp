// SPDX-FileCopyrightText: 2026 The boltdesign developers
// SPDX-License-Identifier: MIT

#include "speech.h"

#include "accessible.h"
#include "widgets.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

namespace kit {

namespace {

const char *const kLastSaid = "boltdesign-last-said";

// How long typing pauses before the results it changed are said: long enough not to speak
// over every key, short enough to follow the student's rhythm.
constexpr int kTypingPause = 700;

// The label through which a window speaks: it takes no room and shows nothing, and a screen
// reader speaks a notification as it appears.
QLabel *noticeOf(QWidget *window)
{
    for (auto *label : window->findChildren<QLabel *>(Qt::FindDirectChildrenOnly))
        if (isNotice(label))
            return label;
    auto *notice = new QLabel(window);
    markAsNotice(notice);
    notice->setTextFormat(Qt::PlainText);
    notice->setAttribute(Qt::WA_TransparentForMouseEvents);
    notice->setGeometry(0, 0, 0, 0);
    notice->hide();
    return notice;
}

enum class Remember { Yes, No };

void announce(QWidget *window, const QString &text, Remember remember = Remember::Yes)
{
    QLabel *notice = noticeOf(window);
    notice->hide();
    notice->setText(text);
    notice->show();
#ifdef Q_OS_WIN
    // UI Automation raises a string value change as a notification a reader speaks.
    QAccessibleValueChangeEvent changed(notice, text);
    QAccessible::updateAccessibility(&changed);
#endif
    if (remember == Remember::Yes)
        window->setProperty(kLastSaid, text);
    emit announcer().announced(window, text);
}

class Speaker : public QObject
{
public:
    explicit Speaker(QObject *parent) : QObject(parent)
    {
        timer.setSingleShot(true);
        connect(&timer, &QTimer::timeout, this, &Speaker::flush);
    }

    void add(QWidget *source, const QString &text)
    {
        if (quiet > 0)
            return;
        pending.removeIf([source](const Pending &p) { return p.source == source; });
        pending.append({source, text});
        // A turn in a field (typing, leaving it) is said when the typing pauses; a button's is
        // said as soon as its handler is done. A pending word is never put off further.
        const bool inField = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        const int delay = inField ? kTypingPause : 0;
        if (!timer.isActive() || delay < timer.remainingTime())
            timer.start(delay);
    }

    void flush()
    {
        timer.stop();
        QList<QPointer<QWidget>> windows;
        QHash<QWidget *, QStringList> said;
        for (const Pending &p : std::as_const(pending)) {
            if (!p.source || !p.source->isVisible())
                continue;
            const auto *field = qobject_cast<QLineEdit *>(p.source.data());
            const QString text = field ? spokenChange(field, field->text()) : p.text;
            if (text.isEmpty())
                continue;
            QWidget *window = p.source->window();
            if (!said.contains(window))
                windows << window;
            said[window] << text;
        }
        pending.clear();
        for (const QPointer<QWidget> &window : std::as_const(windows))
            if (window)
                announce(window, said.value(window).join(QStringLiteral("；")));
    }

    struct Pending
    {
        QPointer<QWidget> source;
        QString text; // for a field, taken from it when said
    };
    QList<Pending> pending;
    QTimer timer;
    QPointer<QLineEdit> justEdited;
    int quiet = 0;
};

// The application's: it goes with the application, its timer with it.
Speaker &speaker()
{
    static QPointer<Speaker> instance;
    if (!instance)
        instance = new Speaker(qApp);
    return *instance;
}

} // namespace

void say(QWidget *where, const QString &text)
{
    if (!text.isEmpty())
        speaker().add(where, text);
}

void watch(QLineEdit *field)
{
    // The field's own edit is announced as typed; the handlers it runs may change others.
    QObject::connect(field, &QLineEdit::textEdited, field,
                     [field] { speaker().justEdited = field; });
    QObject::connect(field, &QLineEdit::textChanged, field, [field] {
        if (speaker().justEdited == field) {
            speaker().justEdited = nullptr;
            return;
        }
        speaker().add(field, QString());
    });
}

QString spokenChange(const QLineEdit *field, const QString &text)
{
    const QString name = spokenName(field), unit = unitOf(field);
    if (name.isEmpty())
        return {};
    if (text.isEmpty())
        return isResult(field) ? QString() : name + QStringLiteral(" 已清空，请重新输入");
    return unit.isEmpty() ? name + ' ' + text : name + ' ' + text + ' ' + unit;
}

QString lastSaid(const QWidget *window)
{
    return window->property(kLastSaid).toString();
}

QString results(const QWidget *window)
{
    QStringList shown;
    for (const QLineEdit *field : window->findChildren<QLineEdit *>())
        if (isResult(field) && field->isVisible() && !field->text().isEmpty())
            shown << spokenChange(field, field->text());
    return shown.isEmpty() ? QStringLiteral("本屏还没有计算结果")
                           : shown.join(QStringLiteral("；"));
}

void sayAgain(QWidget *window)
{
    speaker().flush();
    const QString last = lastSaid(window);
    announce(window, last.isEmpty() ? QStringLiteral("本屏还没有结果或结论") : last, Remember::No);
}

void sayResults(QWidget *window)
{
    speaker().flush();
    // The last announcement stays what F6 repeats.
    announce(window, results(window), Remember::No);
}

Quiet::Quiet()
{
    ++speaker().quiet;
}

Quiet::~Quiet()
{
    --speaker().quiet;
}

Announcer &announcer()
{
    static Announcer instance;
    return instance;
}

} // namespace kit
