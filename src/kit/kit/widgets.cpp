// SPDX-FileCopyrightText: 2026 The boltdesign developers
// SPDX-License-Identifier: MIT

#include "widgets.h"

#include "accessible.h"
#include "speech.h"
#include "style.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTabWidget>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace kit {

namespace {

QFont songFont(double pointSize, bool bold)
{
    QFont font;
    // Characters outside the face (a paste into a list's text part) come from the system.
    font.setFamilies({songFamily()});
    // Slight hinting, as a desktop's font settings usually give it, asked for here so that the
    // screens draw alike where the machine configures fonts otherwise, or not at all.
    font.setHintingPreference(QFont::PreferVerticalHinting);
    font.setPointSizeF(pointSize);
    // Set every attribute explicitly, so that a control never inherits the bold caption font
    // of the frame it sits in.
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
    font.setItalic(false);
    return font;
}

template<class Widget>
Widget *place(Widget *widget, const char *name, const QRect &rect, const QFont &font)
{
    widget->setObjectName(QLatin1String(name));
    widget->setFont(font);
    widget->setGeometry(rect);
    return widget;
}

// A frame whose border runs through the middle of its caption; the caption takes no room from
// the controls, which are placed from the frame's outer corner.
class CaptionFrame : public QGroupBox
{
public:
    CaptionFrame(const QString &caption, QWidget *parent) : QGroupBox(caption, parent) { }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        const QFontMetrics metrics(font());
        const bool captioned = !title().isEmpty();
        painter.setPen(palette().color(QPalette::Mid));
        painter.drawRect(rect().adjusted(0, captioned ? metrics.height() / 2 : 0, -1, -1));
        if (!captioned)
            return;
        const QRect caption(6, 0, metrics.horizontalAdvance(title()) + 4, metrics.height());
        painter.fillRect(caption, palette().window());
        painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled,
                                       QPalette::WindowText));
        painter.drawText(caption, Qt::AlignCenter, title());
    }
};

// One row of tabs 295 twips high, as the panels below them are placed for.
class TabStrip : public QTabWidget
{
    class Bar : public QTabBar
    {
    protected:
        QSize tabSizeHint(int index) const override
        {
            return {QTabBar::tabSizeHint(index).width(), twips(295)};
        }
    };

public:
    explicit TabStrip(QWidget *parent) : QTabWidget(parent) { setTabBar(new Bar); }
};

// The text part of a list only shows text: Enter does not turn what was typed into a choice.
class EnterEater : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent *>(event)->key();
        return key == Qt::Key_Return || key == Qt::Key_Enter;
    }
};

// A drop-down list that chooses only when the user picks an item from its opened list, or moves
// through it with the arrow keys while it has the focus. A wheel turned over it passes to the
// form, as it would over a list that does not have the focus.
class ListBox : public QComboBox
{
public:
    using QComboBox::QComboBox;

protected:
    void wheelEvent(QWheelEvent *event) override { event->ignore(); }
};

// A face loaded once from beside the program: the fonts folder of the program's data, where the
// build puts it as installing does (BOLTDESIGN_FONT_DIR, relative to the program's folder).
QString loadedFamily(const QString &file, const QString &installed)
{
    const QString path = QCoreApplication::applicationDirPath()
            + QStringLiteral("/" BOLTDESIGN_FONT_DIR "/") + file;
    const QStringList families
            = QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFont(path));
    return families.isEmpty() ? installed : families.first();
}

// A field shows its text from the first character and ends it on a whole character: the
// right text margin takes what is left after the last character that fits, so that no style's
// frame cuts a digit in half. Kept as the text, the style or the font change.
class WholeCharacters : public QObject
{
public:
    explicit WholeCharacters(QLineEdit *field) : QObject(field), field(field)
    {
        field->installEventFilter(this);
        connect(field, &QLineEdit::textChanged, this, &WholeCharacters::fit);
        fit();
    }

    void fit()
    {
        const QRect area = textArea(field);
        const double room = area.width() - kLineEditMargin;
        const QString text = field->text();
        const QFontMetricsF metrics(field->font());
        if (metrics.horizontalAdvance(text) <= room) {
            field->setTextMargins(0, 0, 0, 0);
            return;
        }
        qsizetype whole = 0;
        while (whole < text.size() && metrics.horizontalAdvance(text.left(whole + 1)) <= room)
            ++whole;
        // What is left is less than a character; under a pixel of it stays, not a visible cut.
        const int margin = int(std::floor(room - metrics.horizontalAdvance(text.left(whole))));
        field->setTextMargins(0, 0, std::max(margin, 0), 0);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::StyleChange:
        case QEvent::FontChange:
        case QEvent::Resize:
        case QEvent::ReadOnlyChange:
            fit();
            break;
        default:
            break;
        }
        return false;
    }

private:
    QLineEdit *field;
};

} // namespace

namespace {

bool isQtPart(const QWidget *w)
{
    return w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_"));
}

} // namespace

QList<QWidget *> namedControls(QWidget *screen)
{
    QList<QWidget *> controls;
    for (QWidget *w : screen->findChildren<QWidget *>()) {
        bool inQtPart = false;
        for (const QWidget *up = w->parentWidget(); up && up != screen; up = up->parentWidget())
            inQtPart = inQtPart || isQtPart(up);
        if (!isQtPart(w) && !inQtPart)
            controls << w;
    }
    return controls;
}

bool showsPicture(const QLabel *label)
{
    return !label->pixmap().isNull() || label->property("boltdesign-picture").toBool();
}

void markAsPicture(QLabel *label)
{
    label->setProperty("boltdesign-picture", true);
}

QString songFamily()
{
    static const QString family
            = loadedFamily(QStringLiteral("boltdesign-song.ttf"), QStringLiteral("AR PL UMing CN"));
    return family;
}

QString serifFamily()
{
    static const QString family
            = loadedFamily(QStringLiteral("boltdesign-serif.ttf"), QStringLiteral("DejaVu Serif"));
    return family;
}

int twips(int length)
{
    return int(std::lround(length / 15.0));
}

namespace {

const char *const kInput = "boltdesign-input";
const char *const kResult = "boltdesign-result";

} // namespace

bool isInput(const QWidget *field)
{
    return field->property(kInput).toBool();
}

bool isResult(const QWidget *field)
{
    return field->property(kResult).toBool();
}

namespace {

// The accessible name without the mark of a result: "…，单位 MPa".
QString plainName(const QWidget *control)
{
    return control->accessibleName().remove(QStringLiteral("（计算结果）"));
}

} // namespace

QString spokenName(const QWidget *control)
{
    return plainName(control).section(QStringLiteral("，单位 "), 0, 0);
}

QString unitOf(const QWidget *control)
{
    return plainName(control).section(QStringLiteral("，单位 "), 1);
}

QRect textArea(const QLineEdit *field)
{
    QStyleOptionFrame option;
    option.initFrom(field);
    option.rect = field->contentsRect();
    option.lineWidth = field->hasFrame()
            ? field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, field)
            : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    if (field->isReadOnly())
        option.state |= QStyle::State_ReadOnly;
    option.features = QStyleOptionFrame::None;
    return field->style()->subElementRect(QStyle::SE_LineEditContents, &option, field);
}

QRect twips(int left, int top, int width, int height)
{
    return QRect(twips(left), twips(top), twips(width), twips(height));
}

QFont windowFont()
{
    return songFont(10.5, false);
}

QFont captionFont(Caption weight)
{
    return songFont(9, weight == Caption::Bold);
}

QGroupBox *frame(QWidget *parent, const char *name, const QString &caption, const QRect &rect,
                 Caption font)
{
    auto *f = place(new CaptionFrame(caption, parent), name, rect, captionFont(font));
    // A frame is named by its own caption, never by the frame around it.
    f->setAccessibleName(caption);
    return f;
}

QLabel *label(QWidget *parent, const char *name, const QString &text, const QRect &rect)
{
    installAccessibility();
    auto *l = place(new QLabel(parent), name, rect, windowFont());
    markAsLabel(l);
    // Every text a label shows is plain: a text from a design file is never markup that could
    // name an image to load or a table to lay out.
    l->setTextFormat(Qt::PlainText);
    setLabelText(l, text);
    return l;
}

QLabel *wrappingLabel(QWidget *parent, const char *name, const QString &text, const QRect &rect)
{
    installAccessibility();
    auto *l = place(new QLabel(parent), name, rect, windowFont());
    markAsLabel(l);
    l->setTextFormat(Qt::PlainText);
    l->setText(text);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return l;
}

namespace {

const char *const kDescription = "boltdesign-description";
const char *const kShownBy = "boltdesign-shown-by";
const char *const kShows = "boltdesign-shows";

QWidget *describedBy(const QLabel *label)
{
    return qobject_cast<QWidget *>(label->property(kShows).value<QObject *>());
}

// The description given to the control, with the text of the label that shows its range.
void refreshDescription(QWidget *control)
{
    QStringList parts {control->property(kDescription).toString()};
    if (const auto *shown = qobject_cast<QLabel *>(control->property(kShownBy).value<QObject *>()))
        parts << shown->text();
    parts.removeAll(QString());
    const QString description = parts.join(QStringLiteral("；"));
    control->setAccessibleDescription(description);
    QStringList tip {control->accessibleName(), description};
    if (isResult(control))
        tip << QStringLiteral("按 F6 再听最近的结果与结论，Shift+F6 听本屏全部结果");
    tip.removeAll(QString());
    control->setToolTip(tip.join('\n'));
}

} // namespace

void setLabelText(QLabel *label, const QString &text)
{
    const bool changed = label->text() != text;
    label->setText(text);
    label->resize(label->sizeHint());
    QWidget *control = describedBy(label);
    if (control)
        refreshDescription(control);
    // A verdict is spoken each time it is given, a range as it appears or changes.
    if (text.isEmpty() || !label->isVisible())
        return;
    if (!control)
        say(label, text);
    else if (changed)
        say(label, spokenName(control) + QStringLiteral("：") + text);
}

void describeWith(QWidget *control, QLabel *shown)
{
    control->setProperty(kShownBy, QVariant::fromValue<QObject *>(shown));
    shown->setProperty(kShows, QVariant::fromValue<QObject *>(control));
    refreshDescription(control);
}

void describe(QWidget *screen, std::initializer_list<Described> controls)
{
    for (const Described &d : controls) {
        auto *control = screen->findChild<QWidget *>(QLatin1String(d.control));
        Q_ASSERT_X(control, "describe", d.control);
        if (!control)
            continue;
        control->setAccessibleName(QString::fromUtf8(d.name));
        control->setProperty(kDescription,
                             d.description ? QString::fromUtf8(d.description) : QString());
        refreshDescription(control);
    }
}

QLineEdit *input(QWidget *parent, const char *name, const QRect &rect)
{
    installAccessibility();
    auto *field = place(new QLineEdit(parent), name, rect, windowFont());
    field->setProperty(kInput, true);
    watch(field);
    new WholeCharacters(field);
    return field;
}

QLineEdit *output(QWidget *parent, const char *name, const QRect &rect, Output kind)
{
    installAccessibility();
    auto *field = place(new QLineEdit(parent), name, rect, windowFont());
    field->setProperty(kResult, true);
    watch(field);
    new WholeCharacters(field);
    setBackground(field, lockedBackground());
    if (kind == Output::Disabled) {
        field->setEnabled(false);
    } else {
        field->setReadOnly(true);
        field->setFocusPolicy(Qt::ClickFocus);
    }
    return field;
}

namespace {

bool lightPalette(const QPalette &palette)
{
    return palette.color(QPalette::Window).lightness() >= 128;
}

// Moves a shade away from the open field's background until the two tell an edge (1.5 : 1),
// as far as the text on it stays readable (4.5 : 1); a shade too close to the text first moves
// away from it.
QColor standOut(const QColor &shade, const QColor &open, const QColor &text)
{
    const auto at = [&shade](int lightness) {
        return QColor::fromHsl(shade.hslHue(), shade.hslSaturation(),
                               std::clamp(lightness, 0, 255));
    };
    int lightness = shade.lightness();
    const int fromText = text.lightness() >= 128 ? -1 : 1;
    while (contrast(at(lightness), text) < 4.5 && lightness > 0 && lightness < 255)
        lightness += fromText;
    const int away = open.lightness() >= 128 ? -1 : 1;
    while (contrast(at(lightness), open) < 1.5) {
        const int next = lightness + away;
        if (next < 0 || next > 255 || contrast(at(next), text) < 4.5)
            break;
        lightness = next;
    }
    return lightness == shade.lightness() ? shade : at(lightness);
}

QColor shade(int darker)
{
    const QPalette palette = QApplication::palette();
    const QColor window = palette.color(QPalette::Window);
    const QColor base = palette.color(QPalette::Base);
    const QColor text = palette.color(QPalette::Active, QPalette::WindowText);
    if (lightPalette(palette))
        return standOut(window.darker(darker), base, text);
    return standOut(QColor((window.red() + base.red()) / 2, (window.green() + base.green()) / 2,
                           (window.blue() + base.blue()) / 2),
                    base, text);
}

} // namespace

QColor lockedBackground()
{
    return shade(120);
}

QColor resultBackground()
{
    return shade(112);
}

void setBackground(QLineEdit *field, const QColor &colour)
{
    QPalette palette = field->palette();
    const QPalette application = QApplication::palette();
    const bool open = colour == application.color(QPalette::Base);
    // A locked field holds a result the student must read: its text stays as readable as that
    // of an open field, the window text on a shade of the window. The background alone tells
    // the two apart.
    const QColor text
            = application.color(QPalette::Active, open ? QPalette::Text : QPalette::WindowText);
    for (const QPalette::ColorGroup group :
         {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Base, colour);
        palette.setColor(group, QPalette::Text, text);
    }
    field->setPalette(palette);
}

void setOpen(QLineEdit *field, bool open)
{
    field->setEnabled(open);
    setBackground(field, open ? QApplication::palette().color(QPalette::Base) : lockedBackground());
}

QPushButton *button(QWidget *parent, const char *name, const QString &caption, const QRect &rect)
{
    auto *b = place(new QPushButton(caption, parent), name, rect, captionFont(Caption::Bold));
    b->setAutoDefault(false);
    return b;
}

QCheckBox *checkBox(QWidget *parent, const char *name, const QString &caption, const QRect &rect)
{
    return place(new QCheckBox(caption, parent), name, rect, windowFont());
}

QRadioButton *option(QWidget *parent, const char *name, const QString &caption, const QRect &rect)
{
    return place(new QRadioButton(caption, parent), name, rect, windowFont());
}

QComboBox *list(QWidget *parent, const char *name, const QRect &rect, const QStringList &items,
                const QString &initialText)
{
    installAccessibility();
    auto *combo = place(new ListBox(parent), name, rect, windowFont());
    combo->addItems(items);
    if (!initialText.isNull()) {
        combo->setEditable(true);
        combo->setInsertPolicy(QComboBox::NoInsert);
        // The text part only shows text: no completion, and leaving it with an item's text
        // (typed or pasted) chooses nothing, as Enter does not.
        combo->setCompleter(nullptr);
        QObject::disconnect(combo->lineEdit(), &QLineEdit::editingFinished, combo, nullptr);
        combo->lineEdit()->installEventFilter(new EnterEater(combo));
    }
    combo->setCurrentIndex(-1);
    if (!initialText.isNull())
        combo->setEditText(initialText);
    // An item chosen with the arrow keys in a closed list is said; a reader says what its text
    // part shows by itself, and reads the items of an opened list.
    QObject::connect(combo, &QComboBox::currentIndexChanged, combo, [combo] {
        if (!combo->isEditable() && combo->hasFocus() && !combo->view()->isVisible())
            say(combo, combo->accessibleName() + ' ' + combo->currentText());
    });
    return combo;
}

QTabWidget *tabStrip(QWidget *parent, const char *name, const QRect &rect, const QStringList &tabs,
                     int current)
{
    auto *strip = place(new TabStrip(parent), name, rect, windowFont());
    for (const QString &tab : tabs)
        strip->addTab(new QWidget, tab);
    // A click on a tab takes the focus, as on any tab strip: the field left behind finishes.
    strip->tabBar()->setFocusPolicy(Qt::StrongFocus);
    strip->setCurrentIndex(current);
    return strip;
}

void tabOrder(std::initializer_list<QWidget *> widgets)
{
    QWidget *previous = nullptr;
    for (QWidget *w : widgets) {
        if (previous)
            QWidget::setTabOrder(previous, w);
        previous = w;
    }
}

} // namespace kit
