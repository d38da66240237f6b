// Renders every screen of the program, as it is at load, into PNG files for the README.
// Usage: screenshots OUTPUT_FOLDER   (run with QT_QPA_PLATFORM=offscreen for no display)

#include "app/screens.h"
#include "group/formjin1.h"
#include "loose/formsong.h"
#include "shear/formjian.h"
#include "tight/formjin2.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QWidget>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: screenshots OUTPUT_FOLDER\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(out.path())) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }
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
    for (const auto &shot : shots) {
        shot.screen->show();
        QApplication::processEvents();
        const QString path = out.filePath(QString::fromLatin1(shot.file));
        if (!shot.screen->grab().save(path)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
        shot.screen->hide();
    }
    screens::unloadAll();
    return 0;
}
