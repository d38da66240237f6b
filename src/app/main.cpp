#include "app/qt_dialogs.h"
#include "app/screens.h"
#include "app/single_copy.h"
#include "app/startup.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("boltdesign"));

    installChineseTranslations();
    QtDialogs qtDialogs;
    setDialogs(&qtDialogs);

    SingleCopyGuard guard;
    if (!startProgram(guard))
        return 0;
    const int result = QApplication::exec();
    screens::unloadAll();
    return result;
}
