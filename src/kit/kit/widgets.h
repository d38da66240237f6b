// SPDX-FileCopyrightText: 2026 The boltdesign developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>
#include <QFont>
#include <QObject>
#include <QRect>
#include <QStringList>

#include <initializer_list>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QWidget;

// The building blocks of the fixed forms: every control is placed by its Left, Top, Width
// and Height in twips (1/1440 inch), exactly as the form's table gives them, and carries the
// font of its kind. Every control also gets its name as objectName.
namespace kit {

// A line edit keeps this many pixels between the left of its text area and its first
// character.
constexpr int kLineEditMargin = 2;
// The area a field clips its text to before text margins, as the line edit and its style
// compute it when it paints.
QRect textArea(const QLineEdit *field);

// A field made by input() (the student types into it, even while locked) or by output() (the
// program writes a result into it).
bool isInput(const QWidget *field);
bool isResult(const QWidget *field);
// What a control is called when it is spoken of, and its unit, from its accessible name
// ("许用挤压应力 [σp]，单位 MPa"): the name without unit or "（计算结果）", and "MPa".
QString spokenName(const QWidget *control);
QString unitOf(const QWidget *control);

// Twips to logical pixels: 15 twips a pixel at 96 dpi.
QRect twips(int left, int top, int width, int height);
int twips(int length);

// The Song face the program ships: a subset of AR PL UMing, whose one-em lines and half-width
// Latin letters match 宋体's metrics, so two-line labels fit their boxes. Loaded on first use;
// the installed AR PL UMing CN stands in if the file is missing.
QString songFamily();
// Whether a label shows a picture (a reference table) rather than text.
bool showsPicture(const QLabel *label);

// The controls of a screen that carry a name of the form's own, the ones a design keeps: Qt's
// inner parts are not among them, nor what they hold (the scroll buttons of a tab row have
// names of their own).
QList<QWidget *> namedControls(QWidget *screen);
// Marks a label as one that shows a picture it paints itself.
void markAsPicture(QLabel *label);
// The serif face of the calculation sheet's Latin and Greek letters, digits and signs: a subset
// of DejaVu Serif, with the real minus and the primes the Song face lacks.
QString serifFamily();
// The window font of every screen, 宋体 10.5 pt, in that face.
QFont windowFont();
// Captions of numbered frames and of buttons: bold 宋体 9 pt; of inner frames: regular 9 pt.
enum class Caption { Bold, Regular };
QFont captionFont(Caption weight);

// Output fields and locked fields show a shade of the palette's window colour, darker under a
// light palette (the classic grey under the default one), between window and base under a dark
// one; a few disabled outputs a lighter shade. Each stands out from an open field by 1.5 : 1 as
// far as its text, the window text, stays readable on it at 4.5 : 1.
QColor lockedBackground();
QColor resultBackground();

QGroupBox *frame(QWidget *parent, const char *name, const QString &caption, const QRect &rect,
                 Caption font);
// A label that sizes itself to its text from the given Left and Top.
QLabel *label(QWidget *parent, const char *name, const QString &text, const QRect &rect);
// A label with a fixed box that wraps its text onto several lines.
QLabel *wrappingLabel(QWidget *parent, const char *name, const QString &text, const QRect &rect);
// Sets the text of a self-sizing label and fits the label to it; a screen reader hears the
// text, and the description of the control the label shows a range for follows it.
void setLabelText(QLabel *label, const QString &text);
// The label shows what a control's value may be (its range, a note on it): its text is part
// of the control's description, also as it changes.
void describeWith(QWidget *control, QLabel *shown);

QLineEdit *input(QWidget *parent, const char *name, const QRect &rect);
// A result field with the grey background: read-only (it can be selected and copied) or
// disabled (it never takes the focus). A screen reader hears each value the program writes.
enum class Output { ReadOnly, Disabled };
QLineEdit *output(QWidget *parent, const char *name, const QRect &rect, Output kind);
// Sets the background of a field in every state; its text reads alike open or locked.
void setBackground(QLineEdit *field, const QColor &colour);
// An input that a calculation opens (enabled, window background) or locks (disabled, grey).
void setOpen(QLineEdit *field, bool open);
QPushButton *button(QWidget *parent, const char *name, const QString &caption, const QRect &rect);
QCheckBox *checkBox(QWidget *parent, const char *name, const QString &caption, const QRect &rect);
QRadioButton *option(QWidget *parent, const char *name, const QString &caption, const QRect &rect);
// A drop-down list showing no item. With an initial text, the list has an editable text
// part that shows it; typing there changes nothing.
QComboBox *list(QWidget *parent, const char *name, const QRect &rect, const QStringList &items,
                const QString &initialText = {});

// A tab strip with these tabs, the one at `current` in front. The controls of a tab are
// positioned in the strip itself (figures::placeOnTab).
QTabWidget *tabStrip(QWidget *parent, const char *name, const QRect &rect, const QStringList &tabs,
                     int current);

// The Tab key moves through the widgets in this order.
void tabOrder(std::initializer_list<QWidget *> widgets);

// What a control of a screen is for, as a screen reader says it and its tooltip shows it: a
// name of its own with the symbol and unit, and where there is one, the formula or the range
// the course gives. A result field's tooltip also names the keys that say the results again.
struct Described
{
    const char *control; // its object name
    const char *name;
    const char *description = nullptr;
};
void describe(QWidget *screen, std::initializer_list<Described> controls);

} // namespace kit
