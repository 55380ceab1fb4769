#pragma once
// Firmware upgrade of the Marlo device: writes the firmware image the
// program carries (MDFirmware.h) record by record into the device through
// its program loader, reads every record back to verify it, and restarts the
// device in its application. It runs unattended, one record a step, each
// step started by a 1 ms timer so that the window repaints between two; it
// has no button and ends by itself with a message of its outcome.
//
// A record that is not acknowledged is written again, one that does not
// read back equal twice in a row is written again and read anew; the tenth
// failure in a row of one record ends the upgrade with the device left in
// its program loader, so that the next start tries again.
//
// A device that announces a start of its own meanwhile (switched off and on)
// has lost what its loader had taken: the upgrade enters the loader again
// and writes the image from its first record, up to ten times.
//
// An application that does not start after a whole image is a failure: the
// dialog closes before its message, so that no "Abgeschlossen" at a full bar
// stands under it.
//
// A program that carries only the placeholder image but would write into a
// real device (FirmwareImageWritable) writes nothing: it logs, tells the
// operator and leaves the device as it is.
#include "DlgBase.h"
#include "MDFirmware.h"
#include "ui_DlgMDFirmware.h"

class DlgMDFirmware : public DlgForm<Ui::DlgMDFirmware>
{
    Q_OBJECT

public:
    enum State
    {
        IDENTIFYING = 0,
        PROGRAMMING = 1,
        VERIFYING = 2,
        COMPLETING = 3
    };

    // Runs the whole upgrade; true when the device runs the written firmware.
    // False when it could not be put into its program loader, when a record
    // could not be written or verified, or when the written application
    // does not start; false at once when the image may not be written.
    static bool Show();
    // An upgrade runs: it has the device until Show returns.
    static bool Running();
    // True once after an upgrade that ended without the device running its
    // application (left in its loader, or unconnected); the next upgrade's
    // end sets it anew.
    static bool TakeUnfinished();

private slots:
    // One step of the upgrade (a slot: tests step it by name).
    void OnUpgrade();

private:
    DlgMDFirmware(QWidget* parent, Qt::WindowFlags flags);

    // The steps; false when the step ended the dialog.
    bool Identify();
    bool Program();
    bool Verify();
    void Complete();
    // The record at work after its exchanges (succeeded: it was written, or
    // read back equal). A start of the device meanwhile begins the upgrade
    // anew; a failure costs a try (a dot in the log) and is tried again while
    // tries are left, the last ends the upgrade with the failure's message;
    // a success goes on to the next record. False when the upgrade ended.
    bool Settle(bool succeeded, const char* failure);
    // The device started anew: the loader is entered again and the image
    // begins at its first record; false (the upgrade ended) at the tenth.
    bool StartAgain();
    // Ends an upgrade that failed after the program loader took over: the
    // log line ends, the operator is told, and the device stays in its
    // program loader.
    void Abort(const QString& message);

    State state = IDENTIFYING;
    VZ::SInt32 index = 0;    // the record at work in MDFW_DATA_TABLE
    VZ::SInt32 retry = 0;    // failed attempts on it in a row
    VZ::SInt32 restarts = 0; // starts of the device during this upgrade
};

// The exchanges of one record, for the tests.
namespace DlgMDFirmwareInternal {

// Writes the num bytes of the record at its location: true when the device
// acknowledged, or without an exchange when num is 0 or less.
bool ProgrammingMemRecord(const MemRecord& rec);
// Reads the record back: true when the device answered with its bytes, or
// without an exchange when num is 0 or less.
bool VerifyingMemRecord(const MemRecord& rec);

} // namespace DlgMDFirmwareInternal
