/*
 * Shows a statement by filling a DlgMessage::Input and passing it to DlgMessage::Show.
 */
#include "DlgStatement.h"

#include "DlgMessage.h"

void DlgStatement::Show(const QString& text, TimeoutOpt timeoutOpt, bool alignCenter)
{
    DlgMessage::Input in;
    in.kind = DlgMessage::Kind::STATEMENT;
    in.text = text;
    in.alignCenter = alignCenter;
    in.timeout = timeoutOpt;
    DlgMessage::Show(in);
}
