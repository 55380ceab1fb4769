#include "CardReport.h"

#include "Conf.h"
#include "DlgStatement.h"
#include "SysServices.h"
#include <QCoreApplication>
#include <cstdio>

namespace CardReport {

namespace {

// The main window's start-up check says these first; they keep its texts.
QString Missing()
{
    return QCoreApplication::translate("WndMain", "Interne Speicherkarte fehlt oder ist fehlerhaft");
}

QString AccessError()
{
    return QCoreApplication::translate(
        "WndMain", "Interne Speicherkarte: Zugriffsfehler<p><i>(System bitte neu starten)</i>");
}

void Tell(const char* line, const QString& text)
{
    if (line) {
        std::printf("%s%s\n", CFG::LogTag, line);
        std::fflush(stdout);
    }
    DlgStatement::Show(text, DlgStatement::CLOSE_40, true);
}

} // namespace

bool TellIfUnusable()
{
    if (!MMCAvailable()) {
        TellMissing();
        return true;
    }
    if (!MMCReadWritable()) {
        Tell("Internal memory card is read-only", AccessError());
        return true;
    }
    return false;
}

void TellMissing()
{
    Tell("Internal memory card missing or failure", Missing());
}

void TellWriteRefused()
{
    // The writer has logged its failure; the card's check adds nothing.
    if (!TellIfUnusable())
        Tell(nullptr, AccessError());
}

} // namespace CardReport
