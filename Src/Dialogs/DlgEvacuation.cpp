#include "DlgEvacuation.h"

void DlgEvacuation::Show() {}
