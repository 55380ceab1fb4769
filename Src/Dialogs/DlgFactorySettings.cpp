#include "DlgFactorySettings.h"

void DlgFactorySettings::Show() {}
