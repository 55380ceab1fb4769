#include "DlgSystemInfo.h"

void DlgSystemInfo::Show() {}
