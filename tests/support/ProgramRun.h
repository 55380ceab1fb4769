#pragma once
// The product's program as a child process in a board root, its standard
// output and error read back:
//
//     ProgramRun run(root.Path(), {});
//     ASSERT_TRUE(run.WaitFor("[Orvane] Marlo device connected: APPL"));
//     ASSERT_TRUE(run.End());          // SIGTERM, as Ctrl-C in tools/run
#include "Conf.h"
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <string>

#ifndef PROGRAM_PATH
#define PROGRAM_PATH ""
#endif

class ProgramRun
{
public:
    ProgramRun(const std::string& root, const QStringList& args)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // Qt's offscreen screen is never freed; the program's own leaks are
        // the unit tests' business.
        env.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
        process.setProcessEnvironment(env);
        process.setWorkingDirectory(QString::fromStdString(root));
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(QStringLiteral(PROGRAM_PATH), args);
    }
    ~ProgramRun()
    {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(5000);
        }
    }

    // Waits until the output holds text; false after maxMs.
    bool WaitFor(const std::string& text, int maxMs = 30000)
    {
        QElapsedTimer t;
        t.start();
        while (Output().find(text) == std::string::npos) {
            if (t.elapsed() > maxMs || process.state() == QProcess::NotRunning)
                return Output().find(text) != std::string::npos;
            process.waitForReadyRead(50);
        }
        return true;
    }
    // Reads its output for about ms milliseconds.
    void ReadFor(int ms)
    {
        process.waitForReadyRead(ms);
        Output();
    }
    bool Running() const { return process.state() != QProcess::NotRunning; }
    // Asks the program to end, as SIGTERM does; true when it ended by itself.
    bool End()
    {
        process.terminate();
        const bool ended = process.waitForFinished(30000);
        Output();
        return ended && process.exitStatus() == QProcess::NormalExit;
    }
    int ExitCode() const { return process.exitCode(); }
    const std::string& Output()
    {
        output += process.readAll().toStdString();
        return output;
    }

private:
    QProcess process;
    std::string output;
};

// A line of the program's log as it begins, with the product's tag.
inline std::string Tagged(const std::string& text)
{
    return std::string(CFG::LogTag) + text;
}
