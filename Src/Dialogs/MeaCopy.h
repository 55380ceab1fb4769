#pragma once
// The transfer of stored measurements to a mounted USB stick, one file per
// step, apart from the transfer dialog's widgets and timers: which files,
// into which folder, the texts the dialog shows, and the stick's release.
//
// A transfer holds the stick's mount from its construction and releases it
// (unmounts) on every way out: after the last file, at the button while it
// runs or after a failure, at Finish when it never started, at the latest
// when it is destroyed.
//
// Native copies are the measurement files byte for byte; CSV exports are
// made of accepted measurements only, and the first file that is not
// accepted stops the transfer. A full stick is reported for both formats.
#include "StickFile.h"
#include "Types.h"
#include "VZString.h"

#include <QCoreApplication>
#include <QString>
#include <vector>

class MeaCopy
{
    // The texts are the transfer dialog's.
    Q_DECLARE_TR_FUNCTIONS(DlgMeaCopy)

public:
    enum State
    {
        STOPPED,      // nothing to transfer, or no target: the texts say why
        TRANSFERRING, // files left to transfer
        COMPLETED,    // every file transferred
        FAILED        // stopped at a file: the texts say why
    };

    // The folder on the stick for format ("Measurements", "MeasurementsCSV");
    // nullptr for a value that is no transfer format, which transfers nothing.
    static const char* TargetFolder(MeaTransFormat format);

    // Takes over the mount of a stick mounted at usbMntPoint.
    MeaCopy(MeaTransFormat format, const VZ::String& usbMntPoint);
    ~MeaCopy();
    MeaCopy(const MeaCopy&) = delete;
    MeaCopy& operator=(const MeaCopy&) = delete;

    // Lists the measurement files pathFilter selects (a board path whose
    // last segment may hold * and ?) and opens the target folder, creating
    // it when missing: TRANSFERRING when there is something to transfer,
    // else STOPPED.
    void Begin(const VZ::String& pathFilter);
    // Transfers the next file: true when another step is to follow. Nothing
    // (false) unless transferring with the stick held.
    bool Step();
    // The dialog's one button: false (reject) while transferring or after a
    // failure, with the stick released; true (accept) otherwise.
    bool Exit();
    // The transfer's result once the dialog has ended, accepted or not: true
    // only for a completed transfer closed by its button. Releases the stick.
    bool Finish(bool accepted);

    State GetState() const { return state; }
    // Whether files were listed and a transfer begun.
    bool TransferStarted() const { return started; }
    // The dialog's information text (hidden when empty) and action text.
    const QString& InfoText() const { return infoText; }
    const QString& ActionText() const { return actionText; }
    // The files to transfer, and those started so far (the progress).
    int Total() const { return int(files.size()); }
    int Count() const { return count; }
    // Whether the button reads "Abbrechen" (else "Schliessen").
    bool ButtonCancels() const { return state == TRANSFERRING || state == FAILED; }
    // Whether the stick is still mounted for this transfer.
    bool HoldsStick() const { return !usbMntPoint.IsEmpty(); }

private:
    StickFile::Result Transfer(const VZ::String& fileName) const;
    void Fail(StickFile::Result result, const VZ::String& fileName);
    void Release();

    MeaTransFormat format;
    VZ::String usbMntPoint;
    VZ::String srcFolder;
    std::vector<VZ::String> files; // names in the measurement folder
    StickFile::Folder target;
    State state = STOPPED;
    bool started = false;
    int count = 0;
    QString infoText;
    QString actionText;
};
