#include "DlgMeaCopy.h"

#include "DlgPlugUsbDev.h"
#include "SysServices.h"

bool DlgMeaCopy::Show(VZ::String& pathFilter, MeaTransFormat form)
{
    Q_UNUSED(pathFilter);
    Q_UNUSED(form);
    VZ::String mntPoint;
    if (DlgPlugUsbDev::Show(mntPoint))
        Unmount(mntPoint);
    return false;
}
