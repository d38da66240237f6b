/*
 * Gives each numeric field an event filter that runs NumFilter on every key press and input-method
 * commit before the field handles it; NumFilter sets the field read-only when numFilter rules the
 * character out, so the field does not apply it. characterCode turns a key event into a character
 * code: Backspace 8, Enter 13, Escape 27, Ctrl with a letter its control code, otherwise the first
 * character of the key's text. The read-only state lasts until the next filtered event.
 */
#include "num_filter.h"

#include "num_filter_rule.h"

#include <QEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

// Runs the filter on every character key and every committed input-method text of its
// field, before the field handles the event.
class KeyPressHandler : public QObject
{
public:
    // Parented to the field, so the handler is deleted with it.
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
            if (auto code = characterCode(*static_cast<QKeyEvent *>(event)))
                NumFilter(m_field, *code);
        } else if (event->type() == QEvent::InputMethod) {
            const QString commit = static_cast<QInputMethodEvent *>(event)->commitString();
            if (!commit.isEmpty())
                NumFilter(m_field, qint16(commit.at(0).unicode()));
        }
        // Never consumes the event: the field then applies it, or refuses it while read-only.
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
