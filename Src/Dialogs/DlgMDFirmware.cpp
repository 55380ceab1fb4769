#include "DlgMDFirmware.h"

bool DlgMDFirmware::Show()
{
    return false;
}
