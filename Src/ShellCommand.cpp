#include "ShellCommand.h"

#if PRODUCT_PELLIX || PRODUCT_TAVRIN

#include <QEventLoop>
#include <QProcess>
#include <QTimer>
#include <cstdio>

bool executeShellCommand(const QString& program, const QStringList& args, QString& output, int timeoutMs)
{
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    QProcess process;

    QString argText;
    for (const QString& arg : args)
        argText += QLatin1Char(' ') + arg;
    std::printf("> %s %s\n", program.toLatin1().constData(), argText.toLatin1().constData());
    std::fflush(stdout);

    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    QObject::connect(&process, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
    QObject::connect(&process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), &loop,
                     &QEventLoop::quit);

    process.setProcessChannelMode(QProcess::MergedChannels);
    timer.start(timeoutMs);
    process.start(program, args, QIODevice::ReadWrite);
    // A start that fails at once has already reported its error; waiting
    // would only run into the time-out.
    if (process.state() != QProcess::NotRunning)
        loop.exec();

    // A program that never started reports exit code 0 with a normal exit;
    // that must not pass for a command that did its work.
    const bool ok = timer.isActive() && process.error() != QProcess::FailedToStart &&
                    process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    const bool crashed =
        process.state() == QProcess::NotRunning && process.exitStatus() == QProcess::CrashExit;
    timer.stop();
    if (process.state() != QProcess::NotRunning) {
        // Timed out: end it now so that everything it printed so far is read.
        process.kill();
        process.waitForFinished(-1);
    }
    output = QString::fromUtf8(process.readAll());

    if (ok) {
        if (output.isEmpty())
            std::printf("> succeeded\n");
        else
            std::printf("> succeeded: %s\n", output.toLatin1().constData());
    } else if (crashed) {
        std::printf("> process had crashed ...\n");
    } else {
        std::printf("> failed: %s\n", output.toLatin1().constData());
    }
    std::fflush(stdout);
    return ok;
}

bool executeShellCommand(const QString& program, const QStringList& args, int timeoutMs)
{
    QString output;
    return executeShellCommand(program, args, output, timeoutMs);
}

#endif
