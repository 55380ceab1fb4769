#pragma once
// The choice of the form in which measurements go to a USB stick: copies of
// the measurement files or CSV export files. The title carries the caller's
// question; the dialog answers by itself after its time-out, which the
// operator's taps do not restart. The caller's format is written only when
// the choice is confirmed.
#include "DlgBase.h"
#include "Types.h"
#include "ui_DlgSaveAs.h"
#include <QString>
#include <QTimer>

class DlgSaveAs : public DlgForm<Ui::DlgSaveAs>
{
    Q_OBJECT

public:
    // The time-out in seconds: negative declines, positive confirms, 0 waits.
    // Any value in between works the same way.
    enum TimeoutOpt : int
    {
        REJECT_600 = -600,
        REJECT_300 = -300,
        REJECT_80 = -80,
        REJECT_60 = -60,
        REJECT_40 = -40,
        REJECT_20 = -20,
        REJECT_10 = -10,
        UNUSED = 0,
        ACCEPT_10 = 10,
        ACCEPT_20 = 20,
        ACCEPT_40 = 40,
        ACCEPT_60 = 60,
        ACCEPT_80 = 80,
        ACCEPT_300 = 300,
        ACCEPT_600 = 600
    };

    // The question header with format checked; the time-out toOpt starts
    // with Run.
    DlgSaveAs(const QString& header, MeaTransFormat format, TimeoutOpt toOpt, QWidget* parent = DlgParent());

    // Runs the choice, the time-out counting from its opening.
    int Run();
    // The format checked now.
    MeaTransFormat Checked() const;

    // True when confirmed, with the choice written into format; false when
    // declined (button or negative time-out), format unchanged.
    static bool Show(const QString& header, MeaTransFormat& format, TimeoutOpt toOpt);

private slots:
    // The time-out ran out (a slot: tests fire it by name).
    void OnTimeout();
    void OnExitButton();

private:
    QTimer timer;
    TimeoutOpt timeoutOpt;
};
