/*
 * Packs the question into a DlgMessage input and hands back that box's answer unchanged.
 */
#include "DlgQuestion.h"

#include "DlgMessage.h"

bool DlgQuestion::Show(const QString& text, Option option, TimeoutOpt timeoutOpt)
{
    DlgMessage::Input in;
    in.kind = DlgMessage::Kind::QUESTION;
    in.text = text;
    in.yesNo = option == YES_NO;
    in.timeout = timeoutOpt;
    return DlgMessage::Show(in);
}
