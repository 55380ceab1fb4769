#pragma once
// The system evacuation: the main valve V1 and, while the depot still holds
// pressure, the depot valve V4 stay open so that the system can be evacuated
// through port 1. The dialog shows the operation pressure every second, and
// its exit button whether the inner pressure has been balanced for five
// seconds ("Beenden") or not ("Abbrechen", closing asks first). Every way
// out closes V1, then V4. A valve that does not close at the second try
// sends every valve home, and the operator is told.
#include "DlgBase.h"
#include "MarloDev.h"
#include "ui_DlgEvacuation.h"
#include <QStringList>
#include <QTimer>

class DlgEvacuation : public DlgForm<Ui::DlgEvacuation>
{
    Q_OBJECT

public:
    // The dialog, ticking from the start, showing "Beenden"; no valve switched.
    explicit DlgEvacuation(QWidget* parent = DlgParent());

    // Runs the whole evacuation; returns with V1 and V4 closed, or with the
    // home positions sent when one of them would not close.
    static void Show();

private slots:
    // One second: the depot valve closed for good once the depot is empty,
    // the exit button, the pressure, the animation (slots: tests tick them
    // by name).
    void OnTimeout();
    // The balance timer ran out: "Beenden" when the pressure is balanced.
    void OnBalancedTimeout();
    // Either exit button.
    void OnClose();

private:
    // Switches a valve; a failure is logged and its text kept for the operator.
    void Open(MarloDev::Valve valve);
    void Close(MarloDev::Valve valve);
    // Shows the failures kept so far, if any, and forgets them.
    void ReportFailures();

    QTimer timer;
    QTimer pressBalancedTimer;
    // The depot valve that Show opened is still open.
    bool depotValueOpen = false;
    // A close that sent every valve home, V1 included: nothing is evacuated
    // any more, so the dialog ends.
    bool homed = false;
    QStringList failures;
};
