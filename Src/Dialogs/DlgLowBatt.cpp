/*
 * Packs the caller's text, alignment and timeout into a LOW_BATT request for DlgMessage to show.
 */
#include "DlgLowBatt.h"

#include "DlgMessage.h"

void DlgLowBatt::Show(const QString& text, TimeoutOpt timeoutOpt, bool alignCenter)
{
    DlgMessage::Input in;
    in.kind = DlgMessage::Kind::LOW_BATT;
    in.text = text;
    in.alignCenter = alignCenter;
    in.timeout = timeoutOpt;
    DlgMessage::Show(in);
}
