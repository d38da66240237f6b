// SPDX-FileCopyrightText: 2026 The boltdesign developers
// SPDX-License-Identifier: MIT

#include "accessible.h"

#include "widgets.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

#include <utility>

namespace kit {

namespace {

const char *const kLabel = "boltdesign-label";
const char *const kNotice = "boltdesign-notice";

// The text interface of a widget that shows one line of plain text. The whole text is one
// run without attributes: the toolkit's line edit reports an empty run at every offset, and a
// reader that joins the runs into the line loses the last character.
class ShownText : public QAccessibleTextInterface
{
public:
    virtual QString shown() const = 0;

    QString text(int startOffset, int endOffset) const override
    {
        if (startOffset > endOffset)
            return {};
        return shown().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(shown().size()); }
    QString attributes(int offset, int *startOffset, int *endOffset) const override
    {
        const int count = characterCount();
        if (offset < 0 || offset >= count) {
            *startOffset = *endOffset = offset;
        } else {
            *startOffset = 0;
            *endOffset = count;
        }
        return {};
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int *startOffset,
                             int *endOffset) const override
    {
        return QAccessibleTextInterface::textBeforeOffset(at(offset), boundary, startOffset,
                                                          endOffset);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int *startOffset,
                            int *endOffset) const override
    {
        return QAccessibleTextInterface::textAfterOffset(at(offset), boundary, startOffset,
                                                         endOffset);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int *startOffset,
                         int *endOffset) const override
    {
        return QAccessibleTextInterface::textAtOffset(at(offset), boundary, startOffset, endOffset);
    }

    // Without a caret or a selection of its own (a list's chosen item).
    void selection(int, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override { }
    void removeSelection(int) override { }
    void setSelection(int, int, int) override { }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override { }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint &) const override { return -1; }
    void scrollToSubstring(int, int) override { }

private:
    // -2 asks for the caret's offset.
    int at(int offset) const { return offset == -2 ? cursorPosition() : offset; }
};

// A field: its name, its value, the description given to it (never its tooltip, which repeats
// the name), and its text. A result field is read only; the text part of a list only shows the
// list's item and is read only too, named by its list. The key filter's passing read-only state
// between two key presses is no state of the field.
class FieldFace : public QAccessibleWidget,
                  public ShownText,
                  public QAccessibleEditableTextInterface
{
public:
    explicit FieldFace(QLineEdit *field) : QAccessibleWidget(field, QAccessible::EditableText) { }
    using ShownText::text;

    QLineEdit *field() const { return static_cast<QLineEdit *>(widget()); }
    QComboBox *list() const { return qobject_cast<QComboBox *>(field()->parentWidget()); }
    bool readOnly() const
    {
        if (list() || isResult(field()))
            return true;
        return field()->isReadOnly() && !isInput(field());
    }

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name:
            if (!field()->accessibleName().isEmpty())
                return field()->accessibleName();
            if (list())
                return list()->accessibleName();
            break;
        case QAccessible::Value:
            return shown();
        case QAccessible::Description:
            return field()->accessibleDescription();
        default:
            break;
        }
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = readOnly();
        state.editable = !state.readOnly;
        state.selectableText = true;
        return state;
    }
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        if (type == QAccessible::EditableTextInterface && !readOnly())
            return static_cast<QAccessibleEditableTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString shown() const override
    {
        return field()->echoMode() == QLineEdit::Normal ? field()->text() : QString();
    }
    void selection(int index, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = 0;
        if (index != 0 || !field()->hasSelectedText())
            return;
        *startOffset = field()->selectionStart();
        *endOffset = field()->selectionEnd();
    }
    int selectionCount() const override { return field()->hasSelectedText() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override
    {
        setSelection(0, startOffset, endOffset);
    }
    void removeSelection(int index) override
    {
        if (index == 0)
            field()->deselect();
    }
    void setSelection(int index, int startOffset, int endOffset) override
    {
        if (index == 0)
            field()->setSelection(startOffset, endOffset - startOffset);
    }
    int cursorPosition() const override { return field()->cursorPosition(); }
    void setCursorPosition(int position) override { field()->setCursorPosition(position); }
    QRect characterRect(int offset) const override
    {
        const QString character = ShownText::text(offset, offset + 1);
        if (character.isEmpty())
            return {};
        // Where the text of a left-aligned field starts: inside its frame and margins, after the
        // line edit's own two pixels.
        const QFontMetrics metrics(field()->font());
        const QRect inside = field()->contentsRect().marginsRemoved(field()->textMargins());
        const QRect rect(inside.left() + 2 + metrics.horizontalAdvance(shown().left(offset)),
                         inside.center().y() - metrics.height() / 2,
                         metrics.horizontalAdvance(character), metrics.height());
        return QRect(field()->mapToGlobal(rect.topLeft()), rect.size());
    }
    int offsetAtPoint(const QPoint &point) const override
    {
        return field()->cursorPositionAt(field()->mapFromGlobal(point));
    }
    void scrollToSubstring(int startIndex, int endIndex) override
    {
        field()->setCursorPosition(endIndex);
        field()->setCursorPosition(startIndex);
    }

    void deleteText(int startOffset, int endOffset) override
    {
        replaceText(startOffset, endOffset, QString());
    }
    void insertText(int offset, const QString &text) override { replaceText(offset, offset, text); }
    void replaceText(int startOffset, int endOffset, const QString &text) override
    {
        if (!readOnly())
            field()->setText(field()->text().replace(startOffset, endOffset - startOffset, text));
    }
};

// A drop-down list: named by its own name, its value and its text the chosen item (or what
// its text part shows). It has the focus itself, also with a text part.
class ListFace : public QAccessibleWidget, public ShownText
{
public:
    explicit ListFace(QComboBox *list) : QAccessibleWidget(list, QAccessible::ComboBox) { }
    using ShownText::text;

    QComboBox *list() const { return static_cast<QComboBox *>(widget()); }

    QString shown() const override
    {
        return list()->isEditable() ? list()->lineEdit()->text() : list()->currentText();
    }
    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name:
            if (!list()->accessibleName().isEmpty())
                return list()->accessibleName();
            break;
        case QAccessible::Value:
            return shown();
        case QAccessible::Description:
            return list()->accessibleDescription();
        default:
            break;
        }
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.expandable = true;
        state.expanded = list()->view()->isVisible();
        return state;
    }
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    int childCount() const override { return list()->isEditable() ? 2 : 1; }
    QAccessibleInterface *child(int index) const override
    {
        if (index == 0)
            return QAccessible::queryAccessibleInterface(list()->view());
        if (index == 1 && list()->isEditable())
            return QAccessible::queryAccessibleInterface(list()->lineEdit());
        return nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (child->object() == list()->view())
            return 0;
        if (list()->isEditable() && child->object() == list()->lineEdit())
            return 1;
        return -1;
    }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }

    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
    void doAction(const QString &action) override
    {
        if (action != showMenuAction() && action != pressAction())
            return;
        if (list()->view()->isVisible())
            list()->hidePopup();
        else
            list()->showPopup();
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }
};

// A label of a screen: named by the text it shows (an empty one by nothing, not by the
// frame around it); a notice has the role that makes a reader speak it as it appears.
class LabelFace : public QAccessibleWidget
{
public:
    explicit LabelFace(QLabel *label)
        : QAccessibleWidget(label,
                            label->property(kNotice).toBool() ? QAccessible::Notification
                                                              : QAccessible::StaticText)
    { }

    QString text(QAccessible::Text t) const override
    {
        const auto *label = static_cast<const QLabel *>(widget());
        switch (t) {
        case QAccessible::Name:
            return label->accessibleName().isEmpty() ? label->text() : label->accessibleName();
        case QAccessible::Description:
            return label->accessibleDescription();
        default:
            return QAccessibleWidget::text(t);
        }
    }
};

QAccessibleInterface *factory(const QString &className, QObject *object)
{
    if (className == QLatin1String("QLineEdit"))
        return new FieldFace(static_cast<QLineEdit *>(object));
    if (className == QLatin1String("QComboBox"))
        return new ListFace(static_cast<QComboBox *>(object));
    if (className == QLatin1String("QLabel") && object->property(kLabel).toBool())
        return new LabelFace(static_cast<QLabel *>(object));
    return nullptr;
}

// A field that takes the focus is announced before its caret and selection move: the toolkit
// tells of the caret and of the text it selects on entering before it tells of the focus, and a
// reader that sees the caret move in a field it does not know yet takes that field silently.
// Those two events wait until the focus has been told.
struct Held
{
    QAccessible::Event type;
    QPointer<QObject> object;
    int cursor;
    int start;
    int end;
};

struct Entering
{
    QPointer<QObject> widget; // the field or list taking the focus
    QList<Held> held;
    QAccessible::UpdateHandler previous = nullptr;
};

Entering &entering()
{
    static Entering instance;
    return instance;
}

void told(QAccessibleEvent *event);

// Passes the event on, to the handler before this one or to the platform.
void tell(QAccessibleEvent *event)
{
    if (entering().previous) {
        entering().previous(event);
        return;
    }
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(told);
}

void tellHeld()
{
    const QList<Held> held = std::exchange(entering().held, {});
    entering().widget = nullptr;
    for (const Held &h : held) {
        if (!h.object)
            continue;
        if (h.type == QAccessible::TextSelectionChanged) {
            QAccessibleTextSelectionEvent selected(h.object, h.start, h.end);
            selected.setCursorPosition(h.cursor);
            tell(&selected);
        } else {
            QAccessibleTextCursorEvent moved(h.object, h.cursor);
            tell(&moved);
        }
    }
}

void told(QAccessibleEvent *event)
{
    QObject *widget = entering().widget;
    QObject *object = event->object();
    if (!widget || !object || (object != widget && object->parent() != widget)) {
        tell(event);
        return;
    }
    switch (event->type()) {
    case QAccessible::TextCaretMoved: {
        const auto *moved = static_cast<QAccessibleTextCursorEvent *>(event);
        entering().held.append({event->type(), object, moved->cursorPosition(), 0, 0});
        return;
    }
    case QAccessible::TextSelectionChanged: {
        const auto *selected = static_cast<QAccessibleTextSelectionEvent *>(event);
        entering().held.append({event->type(), object, selected->cursorPosition(),
                                selected->selectionStart(), selected->selectionEnd()});
        return;
    }
    case QAccessible::Focus:
        tell(event);
        tellHeld();
        return;
    default:
        tell(event);
    }
}

class FocusFirst : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FocusIn
            && (qobject_cast<QLineEdit *>(watched) || qobject_cast<QComboBox *>(watched))) {
            tellHeld();
            entering().widget = watched;
            // Should the focus never be told (a popup's focus), what waits is told anyway.
            QTimer::singleShot(0, this, [] { tellHeld(); });
        }
        return false;
    }
};

} // namespace

void installAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        qApp->installEventFilter(new FocusFirst(qApp));
        entering().previous = QAccessible::installUpdateHandler(told);
        return true;
    }();
    Q_UNUSED(installed);
}

void markAsLabel(QLabel *label)
{
    label->setProperty(kLabel, true);
}

void markAsNotice(QLabel *label)
{
    markAsLabel(label);
    label->setProperty(kNotice, true);
}

bool isNotice(const QLabel *label)
{
    return label->property(kNotice).toBool();
}

} // namespace kit
