#pragma once
// The transfer of stored measurements to a USB stick: native copies of the
// measurement files or CSV exports, one file per turn of the event loop, so
// that the dialog shows the file and the progress and a tap on "Abbrechen"
// is handled between two files. The transfer itself (which files, the
// target folder, the texts, the stick's release on every way out) is
// MeaCopy's; the dialog shows it and drives its steps.
#include "DlgBase.h"
#include "MeaCopy.h"
#include "Types.h"
#include "VZString.h"
#include "ui_DlgMeaCopy.h"
#include <QTimer>

class DlgMeaCopy : public DlgForm<Ui::DlgMeaCopy>
{
    Q_OBJECT

public:
    // The transfer of the files pathFilter selects, in format, onto the
    // stick mounted at usbMntPoint, whose mount the dialog takes over: the
    // files listed, the target folder opened, the texts shown and, when
    // there is something to transfer, its first step scheduled.
    DlgMeaCopy(const VZ::String& pathFilter, MeaTransFormat format, const VZ::String& usbMntPoint,
               QWidget* parent = DlgParent());

    // Transfers the measurement files that pathFilter (a path whose last
    // segment may hold * and ?) selects, in form. True only when the transfer
    // ran to its end and the operator closed the dialog with "Schliessen";
    // false for a form that is no transfer format, without any dialog.
    static bool Show(VZ::String& pathFilter, MeaTransFormat form);

private slots:
    // One file of the transfer (a slot: tests step it by name).
    void OnCopy();
    void OnExitButton();

private:
    // Puts the transfer's state into the widgets.
    void ShowState();

    MeaCopy copy;
    // The next step, 1 ms after the last, so that the dialog repaints and
    // handles a tap in between.
    QTimer stepTimer;
};
