#pragma once
// The self-test dialog's decisions, apart from its widgets: which row a job
// belongs to, how an ended test is judged and shown, and which job follows
// it.
#include "JobStateMachine.h"

#include <QColor>
#include <QString>

// The colours of the result labels.
const QColor testDefaultColor(85, 85, 127, 255);  // at rest, as the row's frame
const QColor testRunningColor1(0, 23, 179, 255);  // the running row, one blink phase ...
const QColor testRunningColor2(5, 103, 248, 255); // ... and the other
const QColor testPassedColor(0, 129, 0, 255);
const QColor testFailedColor(255, 0, 0, 255);

// The row of a self-test job: 1 for P, 2 for Q, 3 for R; 0 for any other
// type (the pressure balance has no row).
int SelftestRow(JobStateMachine::Type type);

// What the dialog keeps between two tests.
struct SelftestChain
{
    bool testAll = false; // the running test belongs to a chain of the start button
    bool passedP = false; // the verdicts of the last runs
    bool passedQ = false;
    bool passedR = false;
};

// What an ended job changes in the dialog.
struct SelftestEnd
{
    int row = 0; // the ended test's row; 0: not a self-test, nothing to show
    bool passed = false;
    QString text;  // "Bestanden", the state tag with its cause, or empty after a stop
    QColor colour; // of the result label
    JobStateMachine::Type next = JobStateMachine::TYPE_0; // the job to start next, TYPE_0: none
};

// Judges the job that ended (its snapshot) and updates chain: a component
// failure ends a chain; the verdict of a self-test goes into its flag. In a
// chain Q follows P (unless P had a component failure or was stopped) and R
// follows Q when both passed; a failed test that the chain does not carry on
// is followed by the pressure balance; a stop is followed by nothing and
// leaves its row empty at rest.
SelftestEnd SelftestStopped(const JobStateMachine::Snapshot& snap, SelftestChain& chain);
