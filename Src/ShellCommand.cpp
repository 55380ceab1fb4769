/*
 * Logs a command, has the platform layer run it, logs how it ended and reduces that to a bool.
 */
#include "ShellCommand.h"

#include "Platform.h"

#include <cstdio>

bool executeShellCommand(const QString& program, const QStringList& args, QString& output, int timeoutMs)
{
    // Only for the log: args itself goes on unjoined, so "a b" and "c" print as a b c yet stay two
    // arguments.
    QString argText;
    for (const QString& arg : args)
        argText += QLatin1Char(' ') + arg;
    std::printf("> %s %s\n", program.toLatin1().constData(), argText.toLatin1().constData());
    // Flushed before the wait, so the command shows while the program still runs.
    std::fflush(stdout);

    const Platform::ProgramEnd end = Platform::RunProgram(program, args, output, timeoutMs);

    if (end == Platform::ProgramEnd::Succeeded) {
        if (output.isEmpty())
            std::printf("> succeeded\n");
        else
            std::printf("> succeeded: %s\n", output.toLatin1().constData());
    } else if (end == Platform::ProgramEnd::Crashed) {
        std::printf("> process had crashed ...\n");
    } else {
        // Every end but success and a crash lands here.
        std::printf("> failed: %s\n", output.toLatin1().constData());
    }
    std::fflush(stdout);
    return end == Platform::ProgramEnd::Succeeded;
}

bool executeShellCommand(const QString& program, const QStringList& args, int timeoutMs)
{
    QString output;
    return executeShellCommand(program, args, output, timeoutMs);
}
