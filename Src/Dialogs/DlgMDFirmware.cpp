#include "DlgMDFirmware.h"

#include "Conf.h"
#include "DlgStatement.h"
#include "DlgStyle.h"
#include "Globals.h"
#include "MarloDev.h"
#include "VZArray.h"

#include <QTimer>
#include <cstdio>

namespace {

// Failed attempts in a row on one record before the upgrade gives up.
constexpr VZ::SInt32 MaxTries = 10;

bool running = false;
bool unfinished = false;

// A log line of the upgrade is written piece by piece: each piece is seen
// at once.
void LogPiece(const char* text)
{
    std::fputs(text, stdout);
    std::fflush(stdout);
}

} // namespace

namespace DlgMDFirmwareInternal {

bool ProgrammingMemRecord(const MemRecord& rec)
{
    if (rec.num <= 0)
        return true;
    VZ::Array<unsigned char> bytes(rec.num);
    for (VZ::SInt32 i = 0; i < rec.num; ++i)
        bytes[i] = rec.data[i];
    return marloDev.Write(rec.loc, bytes);
}

bool VerifyingMemRecord(const MemRecord& rec)
{
    if (rec.num <= 0)
        return true;
    VZ::Array<unsigned char> bytes(rec.num);
    if (!marloDev.Read(rec.loc, bytes))
        return false;
    for (VZ::SInt32 i = 0; i < rec.num; ++i) {
        if (bytes[i] != rec.data[i])
            return false;
    }
    return true;
}

} // namespace DlgMDFirmwareInternal

using DlgMDFirmwareInternal::ProgrammingMemRecord;
using DlgMDFirmwareInternal::VerifyingMemRecord;

DlgMDFirmware::DlgMDFirmware(QWidget* parent, Qt::WindowFlags flags)
    : DlgForm(DlgStyle::Selftest, DlgTitle::OWN, parent)
{
    setWindowFlags(Qt::Dialog | flags);
}

bool DlgMDFirmware::Show()
{
    if (!FirmwareImageWritable()) {
        // Placeholder bytes would leave the device without a program: it
        // stays as it is.
        std::printf("%sMarlo device: Firmware upgrade skipped (placeholder image)\n", CFG::LogTag);
        std::fflush(stdout);
        DlgStatement::Show(tr("Keine Firmware zur Aktualisierung vorhanden"), DlgStatement::CLOSE_60, true);
        return false;
    }
    // No parent: the upgrade also runs before the main window is complete.
    DlgMDFirmware dlg(nullptr, Qt::FramelessWindowHint);
    dlg.state = IDENTIFYING;
    dlg.ui.progress->setMaximum(MDFW_DATA_TABLE_SIZE);
    dlg.ui.progress->setValue(0);
    QTimer::singleShot(1, &dlg, &DlgMDFirmware::OnUpgrade);
    running = true;
    const bool accepted = dlg.Run() == QDialog::Accepted;
    running = false;
    unfinished = marloDev.GetMode() != MarloDev::MODE_APPL;
    return accepted;
}

bool DlgMDFirmware::Running()
{
    return running;
}

bool DlgMDFirmware::TakeUnfinished()
{
    const bool taken = unfinished;
    unfinished = false;
    return taken;
}

void DlgMDFirmware::OnUpgrade()
{
    DlgLightenScreen();
    bool goesOn = false;
    switch (state) {
    case IDENTIFYING:
        goesOn = Identify();
        break;
    case PROGRAMMING:
        goesOn = Program();
        break;
    case VERIFYING:
        goesOn = Verify();
        break;
    case COMPLETING:
        Complete();
        break;
    default:
        VZ_ASSERT(!"state of the upgrade");
    }
    if (!goesOn)
        return;
    // The records done in this pass; once every record is verified, all.
    ui.progress->setValue(state == COMPLETING ? MDFW_DATA_TABLE_SIZE : index);
    QTimer::singleShot(1, this, &DlgMDFirmware::OnUpgrade);
}

bool DlgMDFirmware::Identify()
{
    marloDev.Disconnect();
    if (marloDev.Connect(MarloDev::MODE_PGMLDR)) {
        ui.infoText->setText(tr("Programmierung ..."));
        std::printf("%sMarlo device: Programming ...", CFG::LogTag);
        std::fflush(stdout);
        index = 0;
        retry = 0;
        state = PROGRAMMING;
        // The start of the loader announced itself: no restart of this upgrade.
        marloDev.TakeRestart();
        return true;
    }
    MarloDev::Info info;
    const char* reason;
    QString message;
    if (!marloDev.GetDevInfo(info)) {
        reason = "(device not found)";
        message = tr("Keine Sensoreinheit gefunden");
    } else if (info.boardType == MDFW_INFO.boardType) {
        reason = "(no program loader module)";
        message = tr("Kein Programmlader-Modul gefunden");
    } else {
        reason = "(incompatible board type)";
        message = tr("Falscher Boardtyp\n\nGefunden: 0x%1, Vorgesehen: 0x%2\n")
                      .arg(info.boardType, 2, 16, QLatin1Char('0'))
                      .arg(MDFW_INFO.boardType, 2, 16, QLatin1Char('0'));
    }
    std::printf("%sMarlo device: Entering program loader mode ... failed %s\n", CFG::LogTag, reason);
    std::fflush(stdout);
    marloDev.Connect(MarloDev::MODE_APPL);
    DlgStatement::Show(message, DlgStatement::CLOSE_60, true);
    reject();
    return false;
}

bool DlgMDFirmware::Program()
{
    if (!Settle(ProgrammingMemRecord(MDFW_DATA_TABLE[index]), QT_TR_NOOP("Fehler bei Programmierung")))
        return false;
    if (index == MDFW_DATA_TABLE_SIZE) {
        ui.infoText->setText(tr("Verifizierung ..."));
        LogPiece(" done\n");
        std::printf("%sMarlo device: Verifying   ...", CFG::LogTag);
        std::fflush(stdout);
        state = VERIFYING;
        index = 0;
    }
    return true;
}

bool DlgMDFirmware::Verify()
{
    const MemRecord& rec = MDFW_DATA_TABLE[index];
    // One wrong read-back may be the line's: only two in a row count.
    const bool verified = VerifyingMemRecord(rec) || VerifyingMemRecord(rec);
    if (!verified)
        ProgrammingMemRecord(rec);
    if (!Settle(verified, QT_TR_NOOP("Verifizierungsfehler")))
        return false;
    if (index == MDFW_DATA_TABLE_SIZE) {
        state = COMPLETING;
        index = 0;
        ui.infoText->setText(tr("Abgeschlossen"));
        LogPiece(" done\n");
    }
    return true;
}

void DlgMDFirmware::Complete()
{
    // The image is in the device; only a running application makes it an
    // upgrade: one that does not start is a failed one.
    const bool started = marloDev.Connect(MarloDev::MODE_APPL);
    if (!started) {
        std::printf("%sEnter application ... failed\n", CFG::LogTag);
        std::fflush(stdout);
    }
#if PRODUCT_PELLIX
    // The restarted device has forgotten the table that reads Novec 4710,
    // wherever the upgrade was started from.
    if (started)
        marloDev.SelectPercCalibrTable(1);
#endif
    if (started) {
        DlgStatement::Show(tr("\nAktualisierung erfolgreich\n"), DlgStatement::CLOSE_10, true);
        done(QDialog::Accepted);
        return;
    }
    // The dialog says "Abgeschlossen" at a full bar: it goes before the
    // failure is told (its loop ends once this step has returned, so the
    // upgrade runs on until the message has closed).
    done(QDialog::Rejected);
    DlgStatement::Show(tr("Fehler bei Programmierung der Sensoreinheit"), DlgStatement::CLOSE_10, true);
}

bool DlgMDFirmware::Settle(bool succeeded, const char* failure)
{
    if (marloDev.TakeRestart())
        return StartAgain();
    if (succeeded) {
        ++index;
        retry = 0;
        return true;
    }
    LogPiece(".");
    if (++retry < MaxTries)
        return true;
    Abort(tr(failure));
    return false;
}

bool DlgMDFirmware::StartAgain()
{
    if (++restarts == MaxTries) {
        Abort(tr("Fehler bei Programmierung"));
        return false;
    }
    LogPiece(" restarted\n");
    state = IDENTIFYING;
    return true;
}

void DlgMDFirmware::Abort(const QString& message)
{
    LogPiece(" failed\n");
    DlgStatement::Show(message, DlgStatement::CLOSE_60, true);
    marloDev.Connect(MarloDev::MODE_PGMLDR);
    reject();
}
