#include "DlgInspJobStart.h"

InspJob DlgInspJobStart::Show()
{
    return InspJob();
}
