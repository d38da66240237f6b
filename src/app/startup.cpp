#include "startup.h"

#include "dialogs.h"
#include "group/formjin1.h"
#include "screens.h"
#include "single_copy.h"

bool startProgram(SingleCopyGuard &guard)
{
    if (!guard.acquire()) {
        dialogs().message(nullptr, "程序正在运行，不能重复加载！", "螺栓设计",
                          DialogService::Icon::Stop);
        return false;
    }
    screens::show(screens::formjin1());
    return true;
}
