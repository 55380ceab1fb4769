#pragma once
// Language choice: the user-interface languages with their flags; only those
// whose catalogue is there can be chosen, the current one is preselected.
#include "Types.h"
#include <QDialog>

namespace Ui {
class DlgLanguage;
}

class DlgLanguage : public QDialog
{
    Q_OBJECT

public:
    // True when another language was chosen and installed (every window then
    // retranslates), false when cancelled, unchanged or not installable.
    static bool Show();

private:
    DlgLanguage(QWidget* parent, Qt::WindowFlags flags);
    ~DlgLanguage() override;

    Ui::DlgLanguage* ui;

private slots:
    void OnExitButton();
};

namespace DlgLanguageInternal {
// Test seam: which languages the list offers, in place of HasLanguage;
// nullptr returns to HasLanguage.
void SetAvailability(bool (*has)(LangCC));
} // namespace DlgLanguageInternal
