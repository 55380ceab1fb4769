/*
 * Fills a DlgMessage input of kind ERROR and shows it.
 */
#include "DlgError.h"

#include "DlgMessage.h"

void DlgError::Show(const QString& text, const QString& errNo)
{
    DlgMessage::Input in;
    in.kind = DlgMessage::Kind::ERROR;
    in.text = text;
    in.errNo = errNo;
    DlgMessage::Show(in);
}
