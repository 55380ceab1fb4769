#pragma once
// Self-test: runs the self-test jobs P, Q and R of the job state machine,
// as a chain from the start button or (in inspection mode) one by one from
// the row buttons, shows each row's progress, state tag and verdict, and
// starts the pressure balance after a failed test that no chain carries on.
// It connects the machine's signals to itself for its lifetime, so its
// caller disconnects its own first.
//
// Pellix and Tavrin: outside inspection mode the dialog shows row Q alone
// and its start button runs Q alone; the progress comes from Changed().
#include "DlgBase.h"
#include "DlgSelftestRules.h"
#include "ui_DlgSelftest.h"

#include <QTimer>

class QLabel;

// Gives label the background colour in every colour group of its palette.
void SetBackGroundColor(QLabel* label, QColor colour);

class DlgSelftest : public DlgForm<Ui::DlgSelftest>
{
    Q_OBJECT

public:
    // The dialog at rest, its rows for the inspection mode as it is now.
    explicit DlgSelftest(QWidget* parent = DlgParent());

    // Runs the dialog until the operator closes it.
    static void Show();

private slots:
    void On2ndStage();
    void OnSecTimeout();
#if PRODUCT_ORVANE
    void OnStartAll();
    void OnStart();
#else
    void OnStart();
    void OnStartSingle();
#endif
    void OnStop();
    void OnExitButton();
    void OnJobStarted();
    void OnJobStopped();
#if PRODUCT_ORVANE
    void OnJobProgress(int percent);
#else
    void OnJobChanged();
#endif

private:
    // Row 1 to 3 back at rest: no progress, no text, the resting colour.
    void ClearOutputFields(int row);
    // Starts the test of the row alone (a row button).
    void StartSingle();
    // The progress of the running test: its row's bar and its state tag.
    void ShowProgress(int percent);
    // The button that starts the chain (Pellix, Tavrin: or Q alone).
    QPushButton* StartButton() const;
    QProgressBar* Bar(int row) const;
    QLabel* Result(int row) const;

    QTimer secTimer;
    SelftestChain chain;
    bool busySignal = false;
};
