#pragma once
// Self-test: runs the self-test jobs of the job state machine and shows
// their progress and results; it connects the machine's signals to itself
// for its lifetime, so its caller disconnects its own first. Stand-in until
// the dialog is built: it runs no job and returns at once.
class DlgSelftest
{
public:
    static void Show();
};
