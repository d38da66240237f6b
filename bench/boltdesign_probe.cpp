// The program's own start, up to the first painted start screen.
#include "app/qt_dialogs.h"
#include "app/screens.h"
#include "app/single_copy.h"
#include "app/startup.h"
#include "group/formjin1.h"
#include "probe.h"

#include <QApplication>
#include <QTemporaryDir>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QtDialogs qtDialogs;
    setDialogs(&qtDialogs);
    QTemporaryDir lockDir;
    SingleCopyGuard guard(lockDir.filePath("boltdesign.lock"));
    new FirstPaintProbe(&screens::formjin1());
    if (!startProgram(guard))
        return 1;
    return QApplication::exec();
}
