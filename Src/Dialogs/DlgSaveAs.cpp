#include "DlgSaveAs.h"

#include "DlgQuestion.h"

bool DlgSaveAs::Show(const QString& header, MeaTransFormat& format, TimeoutOpt toOpt)
{
    Q_UNUSED(format);
    Q_UNUSED(toOpt);
    return DlgQuestion::Show(header, DlgQuestion::OK_CANCEL, DlgQuestion::REJECT_40);
}
