#include "DlgMeaResult.h"

void DlgMeaResult::Show(const Mea&) {}
