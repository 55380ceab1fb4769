#pragma once
// The result of a measurement just taken: per gas component its value, a
// verdict picture and the report word, and the overall verdict. Everything
// comes from the record, which was judged when it was taken; the dialog
// compares nothing itself. Which rows show follows the sensors plugged when
// it opens (HF in Orvane; SF6 and He, by the active table, in Tavrin).
#include "DlgBase.h"
#include "Mea.h"
#include "ui_DlgMeaResult.h"

class DlgMeaResult : public DlgForm<Ui::DlgMeaResult>
{
    Q_OBJECT

public:
    explicit DlgMeaResult(const Mea& mea, QWidget* parent = DlgParent());

    // Shows mea until the operator closes the dialog.
    static void Show(const Mea& mea);

private:
    void Fill(const Mea& mea);
};
