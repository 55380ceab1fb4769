#pragma once
// Runs an external program with a time-out while the event loop keeps running.
#include <QString>
#include <QStringList>

// Runs program with args through the platform layer (Platform::RunProgram:
// no shell, nothing is quoted or expanded; on the host it is recorded, not
// run), its standard error merged into its standard output, and waits in a
// local event loop for at most timeoutMs. output receives what the program
// wrote up to then (its first Platform::ChildOutputLimit bytes), decoded as
// UTF-8. True only when the program was started and ended by itself within
// the time-out with a normal exit and exit code 0. A program still running at
// the time-out is killed with what it started. Logs the command and its
// outcome. Timers, queued signals and input are dispatched during the wait,
// so callers must allow for re-entry.
bool executeShellCommand(const QString& program, const QStringList& args, QString& output, int timeoutMs);

// The same with the output dropped.
bool executeShellCommand(const QString& program, const QStringList& args, int timeoutMs);
