#pragma once
// Language choice: the user-interface languages with their flags; only those
// whose catalogue is there can be chosen, the current one is preselected.
#include "DlgBase.h"
#include "Types.h"
#include "ui_DlgLanguage.h"

class DlgLanguage : public DlgChoice<Ui::DlgLanguage, bool>
{
    Q_OBJECT

public:
    explicit DlgLanguage(QWidget* parent = DlgParent());

    // True when another language was chosen and installed (every window then
    // retranslates), false when cancelled, unchanged or not installable.
    static bool Show();
};

namespace DlgLanguageInternal {
// Test seam: which languages the list offers, in place of HasLanguage;
// nullptr returns to HasLanguage.
void SetAvailability(bool (*has)(LangCC));
} // namespace DlgLanguageInternal
