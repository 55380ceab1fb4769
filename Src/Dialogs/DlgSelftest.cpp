#include "DlgSelftest.h"

void DlgSelftest::Show() {}
