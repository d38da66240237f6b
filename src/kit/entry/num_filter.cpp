// SPDX-FileCopyrightText: 2026 The boltdesign developers
// SPDX-License-Identifier: MIT

#include "num_filter.h"

#include "text/num_filter_rule.h"

#include <QEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

// A Chinese input method in its usual full-width mode types "３" and "。": they count as the
// digits and the point a student means.
QChar halfWidth(QChar c)
{
    if (c >= QChar(0xFF10) && c <= QChar(0xFF19))
        return QChar(u'0' + (c.unicode() - 0xFF10));
    if (c == QChar(0x3002) || c == QChar(0xFF0E))
        return u'.';
    return c;
}

// The characters of a text as the filter lets them through when they are typed one by one:
// each judged against the field's text as the ones before it left it. The first one taken
// replaces the selection, as a typed key does.
QString filtered(const QLineEdit *field, const QString &typed)
{
    QString text = field->text();
    qsizetype cursor = field->hasSelectedText() ? field->selectionStart() : field->cursorPosition();
    qsizetype selected = field->hasSelectedText() ? field->selectedText().size() : 0;
    QString taken;
    for (QChar c : typed) {
        c = halfWidth(c);
        if (numFilter(text, qint16(c.unicode())) != FieldState::Editable)
            continue;
        text.replace(cursor, selected, c);
        selected = 0;
        ++cursor;
        taken += c;
    }
    return taken;
}

// Runs the filter on every character key and every committed input-method text of its
// field, before the field handles the event.
class KeyPressHandler : public QObject
{
public:
    explicit KeyPressHandler(QLineEdit *field) : QObject(field), m_field(field)
    {
        field->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_field)
            return false;
        if (event->type() == QEvent::KeyPress) {
            auto *key = static_cast<QKeyEvent *>(event);
            const QString text = key->text();
            if (text.size() == 1 && halfWidth(text.at(0)) != text.at(0)) {
                // A full-width digit or point goes in as its half-width twin, judged as that
                // key: refused, it leaves the field read-only as the key would.
                const QChar twin = halfWidth(text.at(0));
                NumFilter(m_field, qint16(twin.unicode()));
                if (!m_field->isReadOnly())
                    m_field->insert(QString(twin));
                return true;
            }
            if (auto code = characterCode(*key))
                NumFilter(m_field, *code);
        } else if (event->type() == QEvent::InputMethod) {
            // A commit is typed character by character: only what the filter takes goes in.
            auto *input = static_cast<QInputMethodEvent *>(event);
            if (!input->commitString().isEmpty()) {
                input->setCommitString(filtered(m_field, input->commitString()),
                                       input->replacementStart(), input->replacementLength());
                m_field->setReadOnly(false);
            }
        }
        return false;
    }

private:
    QLineEdit *m_field;
};

} // namespace

void NumFilter(QLineEdit *field, qint16 code)
{
    field->setReadOnly(numFilter(field->text(), code) == FieldState::ReadOnly);
}

void filterNumericKeys(std::initializer_list<QLineEdit *> fields)
{
    for (QLineEdit *field : fields)
        new KeyPressHandler(field);
}

std::optional<qint16> characterCode(const QKeyEvent &event)
{
    const int key = event.key();
    switch (key) {
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete:
        return std::nullopt;
    default:
        break;
    }
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    if (modifiers & (Qt::AltModifier | Qt::MetaModifier))
        return std::nullopt;
    if ((modifiers & Qt::ControlModifier) && key >= Qt::Key_A && key <= Qt::Key_Z)
        return qint16(key - Qt::Key_A + 1);
    const QString text = event.text();
    if (text.isEmpty())
        return std::nullopt;
    return qint16(text.at(0).unicode());
}
