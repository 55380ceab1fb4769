#pragma once
// The result of a measurement just taken: per gas component its value, a
// verdict picture and the report word, and the overall verdict. Everything
// comes from the record, which was judged when it was taken; the dialog
// compares nothing itself. Which rows show follows the sensors plugged when
// it opens (HF in Orvane; SF6 and He, by the active table, in Tavrin).
#include "Mea.h"
#include <QDialog>

namespace Ui {
class DlgMeaResult;
}

class DlgMeaResult : public QDialog
{
    Q_OBJECT

public:
    // Shows mea until the operator closes the dialog.
    static void Show(const Mea& mea);

private:
    DlgMeaResult(QWidget* parent, Qt::WindowFlags flags);
    ~DlgMeaResult() override;
    void Fill(const Mea& mea);

    Ui::DlgMeaResult* ui;
};
