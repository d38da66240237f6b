// SPDX-FileCopyrightText: 2026 The boltdesign developers
// SPDX-License-Identifier: MIT

// Renders every screen of the program, filled in along a typical road, into PNG files for the
// README: what a student sees once the numbers are in; and the calculation sheet of the
// tight-bolt road as a PDF, whose pages the build turns into pictures.
// Usage: screenshots [--empty | --examples | --geometry | --ink] OUTPUT
// (run with QT_QPA_PLATFORM=offscreen). With --empty the screens are rendered as they load, with
// nothing typed and no sheet; with --examples the three typical roads are written as design
// files instead; with --geometry OUTPUT is a file that lists every control of the filled-in
// screens with its place, size, state, font and text, to compare one system's build with
// another's; with --ink OUTPUT lists how dark each filled-in field's text is drawn, to compare
// one system's font rendering with another's.

#include "app/screens.h"
#include "commands/design_commands.h"
#include "commands/snapshot.h"
#include "design/design_file.h"
#include "group/formjin1.h"
#include "kit/widgets.h"
#include "loose/formsong.h"
#include "output/sheet_output.h"
#include "shear/formjian.h"
#include "tight/formjin2.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QWidget>

#include <cstdio>
#include <initializer_list>

namespace {

// The user's moves, made through the controls so that every handler runs as it would.
void type(QLineEdit *field, const char *text)
{
    field->setText(QString::fromUtf8(text));
}

void choose(QComboBox *list, int item)
{
    list->setCurrentIndex(item);
    emit list->activated(item);
}

void confirm(QLineEdit *field, QPushButton *button, std::initializer_list<const char *> values)
{
    for (const char *value : values) {
        type(field, value);
        button->click();
    }
}

void fillGroup(Formjin1 &jin1)
{
    type(jin1.Textk, "1.2");
    type(jin1.Textm, "1");
    type(jin1.Textmc, "0.15");
    type(jin1.Textz, "4");
    confirm(jin1.Textri, jin1.Command6, {"100", "100", "100", "100"});
    jin1.Chkgan->click();
    jin1.Chk->click();
    type(jin1.Textf, "8944");
    type(jin1.Textfv, "4000");
    type(jin1.Textlt, "200");
    type(jin1.Textamin, "30");
    jin1.Command1->click();
    choose(jin1.Combo1, 0);
    type(jin1.Textkc, "0.25");
    type(jin1.Textfh, "8000");
    jin1.Command2->click();
    type(jin1.Textfp1, "25000");
    confirm(jin1.Textli, jin1.Command7, {"200", "200", "50", "50"});
    type(jin1.Textlmax, "200");
    type(jin1.Textlfv, "100");
    type(jin1.Textlfh, "50");
    jin1.Opty->click();
    jin1.Command3->click();
    jin1.Command4->click();
}

void fillTight(Formjin2 &jin2)
{
    choose(jin2.Cmb2, 1);
    type(jin2.Textdj, "8.8");
    type(jin2.Textqf, "640");
    type(jin2.Textqd, "800");
    jin2.Textqd_LostFocus();
    // S read off table 2 for the estimate M20 and 8.8; d1 of M20 off table 4.
    type(jin2.Textd, "20");
    type(jin2.Texts, "4");
    choose(jin2.Cmb3, 12);
    type(jin2.Textxj1, "17.294");
    jin2.Optju->click();
    type(jin2.Textjul, "400");
    type(jin2.Textjub, "200");
    type(jin2.Textyyjy, "380");
    jin2.Command3->click();
    jin2.Command4->click();
    type(jin2.Textccxs, "0.81");
    type(jin2.Textqkxs, "4.8");
    type(jin2.Textaqxs, "2.5");
    jin2.Command5->click();
}

void fillReamed(Formjian &jian)
{
    type(jian.Textf, "10000");
    type(jian.Textz, "4");
    type(jian.Textm, "1");
    jian.Chkgan->click();
    confirm(jian.Textri, jian.Command6, {"100", "100", "100", "100"});
    type(jian.Textrmax, "100");
    type(jian.Textl, "200");
    type(jian.Textamin, "30");
    type(jian.Texthmin, "20");
    jian.Opt2->click();
    choose(jian.Cmb2, 0);
    type(jian.Textdj, "8.8");
    type(jian.Textqd, "800");
    type(jian.Textqf, "640");
    jian.Textqf_LostFocus();
    jian.Command3->click();
    jian.Command4->click();
    choose(jian.Cmb3, 7);
    jian.Command5->click();
}

void fillLoose(Formsong &song)
{
    type(song.Textf, "10000");
    type(song.Textz, "4");
    choose(song.Cmb2, 2);
    type(song.Textdj, "4.6");
    type(song.Textqf, "240");
    type(song.Texts, "1.5");
    choose(song.Cmb3, 5);
    type(song.Textxj1, "4.917");
}

// The typical road on every screen, and the sheet of its tight bolt.
bool fillAll(const QDir &out)
{
    fillGroup(screens::formjin1());
    fillTight(screens::formjin2());
    // The calculation sheet of the tight-bolt road, for the pictures of its pages, with a title
    // block as a student fills it in.
    design::titleBlock() = design::TitleBlock::fromValues(
            {QStringLiteral("螺栓联接设计"), QStringLiteral("张三"), QStringLiteral("2026010101"),
             QStringLiteral("机械2301"), QStringLiteral("李老师"),
             QStringLiteral("2026年12月13日")});
    QFile sheet(out.filePath(QStringLiteral("calculation-sheet.pdf")));
    if (!sheet.open(QIODevice::WriteOnly)
        || sheet.write(sheet::render(design::sheetOfScreens(), sheet::Format::Pdf)) < 0) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(sheet.fileName()));
        return false;
    }
    fillReamed(screens::formjian());
    fillLoose(screens::formsong());
    return true;
}

// The course's three typical roads as design files, each saved at its design screen.
bool writeExamples(const QDir &out)
{
    const auto save = [&out](QWidget &screen, const char *name) {
        screens::show(screen);
        QApplication::processEvents();
        QFile file(out.filePath(QString::fromUtf8(name)));
        const bool written
                = file.open(QIODevice::WriteOnly) && file.write(design::write(design::take())) > 0;
        if (!written)
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file.fileName()));
        screens::unloadAll();
        return written;
    };
    screens::show(screens::formjin1());
    screens::formjin1().Optjin->click();
    fillGroup(screens::formjin1());
    fillTight(screens::formjin2());
    if (!save(screens::formjin2(), "紧螺栓.bolt"))
        return false;
    screens::show(screens::formjin1());
    screens::formjin1().Optjiao->click();
    fillReamed(screens::formjian());
    if (!save(screens::formjian(), "铰制孔螺栓.bolt"))
        return false;
    screens::show(screens::formjin1());
    screens::formjin1().Optsong->click();
    fillLoose(screens::formsong());
    return save(screens::formsong(), "松螺栓.bolt");
}

// One line per control: its screen, name, class, geometry, whether it shows and is enabled,
// its font and its text, in the order of the screen's children.
QByteArray geometry(QWidget &screen)
{
    QByteArray lines;
    for (const QWidget *control : screen.findChildren<QWidget *>()) {
        if (control->objectName().isEmpty()
            || control->objectName().startsWith(QLatin1String("qt_")))
            continue;
        const QRect place = control->geometry();
        QString text;
        if (const auto *field = qobject_cast<const QLineEdit *>(control))
            text = field->text();
        else if (const auto *button = qobject_cast<const QAbstractButton *>(control))
            text = button->text();
        else if (const auto *list = qobject_cast<const QComboBox *>(control))
            text = list->currentText();
        lines += QStringLiteral("%1 %2 %3 %4,%5 %6x%7 %8%9 %10 %11 %12\n")
                         .arg(screen.objectName(), control->objectName(),
                              QString::fromLatin1(control->metaObject()->className()))
                         .arg(place.x())
                         .arg(place.y())
                         .arg(place.width())
                         .arg(place.height())
                         .arg(control->isVisibleTo(&screen) ? "shown" : "hidden",
                              control->isEnabled() ? "" : ",disabled", control->font().family())
                         .arg(control->font().pointSizeF())
                         .arg(text)
                         .toUtf8();
    }
    return lines;
}

// How dark a field's characters are drawn: of the pixels of its text area that are darker
// than its background, the mean darkness as a share of the background's lightness (0 none, 1
// black), and how many there are. One line per field with text.
QByteArray ink(QWidget &screen)
{
    QByteArray lines;
    const auto lightness = [](QRgb pixel) {
        return qGray(pixel) / 255.0;
    };
    for (QLineEdit *field : screen.findChildren<QLineEdit *>()) {
        if (field->text().isEmpty() || !field->isVisibleTo(&screen)
            || field->objectName().isEmpty())
            continue;
        const QImage image = field->grab().toImage();
        const QRect area = kit::textArea(field).marginsRemoved(field->textMargins());
        QHash<QRgb, int> counts;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                ++counts[image.pixel(x, y)];
        const QRgb ground = std::max_element(counts.keyValueBegin(), counts.keyValueEnd(),
                                             [](auto a, auto b) { return a.second < b.second; })
                                    ->first;
        double darkness = 0;
        int pixels = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                const double drop = lightness(ground) - lightness(image.pixel(x, y));
                if (drop > 0.05) {
                    darkness += drop / lightness(ground);
                    ++pixels;
                }
            }
        }
        lines += QStringLiteral("%1 %2 %3 %4\n")
                         .arg(screen.objectName(), field->objectName())
                         .arg(pixels ? darkness / pixels : 0, 0, 'f', 3)
                         .arg(pixels)
                         .toUtf8();
    }
    return lines;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const bool empty = argc == 3 && QByteArray(argv[1]) == "--empty";
    const bool examples = argc == 3 && QByteArray(argv[1]) == "--examples";
    const bool inking = argc == 3 && QByteArray(argv[1]) == "--ink";
    const bool listing = inking || (argc == 3 && QByteArray(argv[1]) == "--geometry");
    if (argc != 2 && !empty && !examples && !listing) {
        std::fprintf(stderr,
                     "usage: screenshots [--empty | --examples | --geometry | --ink] OUTPUT\n");
        return 2;
    }
    const QStringList arguments = QCoreApplication::arguments();
    QTemporaryDir scratch;
    const QDir out(listing ? scratch.path() : arguments.last());
    if (!QDir().mkpath(out.path())) {
        std::fprintf(stderr, "cannot create %s\n", argv[argc - 1]);
        return 1;
    }
    if (examples)
        return writeExamples(out) ? 0 : 1;
    if (!empty && !fillAll(out))
        return 1;
    const struct
    {
        QWidget *screen;
        const char *file;
    } shots[] = {
            {&screens::formjin1(), "formjin1.png"},
            {&screens::formjin2(), "formjin2.png"},
            {&screens::formjian(), "formjian.png"},
            {&screens::formsong(), "formsong.png"},
    };
    QByteArray listed;
    for (const auto &shot : shots) {
        shot.screen->show();
        QApplication::processEvents();
        if (listing) {
            listed += inking ? ink(*shot.screen) : geometry(*shot.screen);
            shot.screen->hide();
            continue;
        }
        const QString path = out.filePath(QString::fromLatin1(shot.file));
        if (!shot.screen->grab().save(path)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
        shot.screen->hide();
    }
    screens::unloadAll();
    if (listing) {
        QFile file(arguments.last());
        if (!file.open(QIODevice::WriteOnly) || file.write(listed) != listed.size()) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(arguments.last()));
            return 1;
        }
    }
    return 0;
}
