#include "ShellCommand.h"

#if PRODUCT_PELLIX || PRODUCT_TAVRIN

#include "BoardRoot.h"
#include <QTimer>
#include <cerrno>
#include <csignal>
#include <gtest/gtest.h>
#include <string>

using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStdout;

TEST(ExecuteShellCommand, ResultOutputAndLogFollowTheProgramsEnd)
{
    struct
    {
        const char* script;
        bool ok;
        const char* output;
        const char* outcomeLog;
    } cases[] = {
        {"echo out; echo err >&2", true, "out\nerr\n", "> succeeded: out\nerr\n\n"},
        {"exit 0", true, "", "> succeeded\n"},
        {"echo bad; exit 1", false, "bad\n", "> failed: bad\n\n"},
        {"exit 3", false, "", "> failed: \n"},
        {"kill -SEGV $$", false, "", "> process had crashed ...\n"},
        {"printf '\\303\\244'", true, "\u00e4", "> succeeded: \xe4\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        QString output = "previous";
        CaptureStdout();
        const bool ok = executeShellCommand("/bin/sh", {"-c", c.script}, output, 5000);
        const std::string log = GetCapturedStdout();
        EXPECT_EQ(ok, c.ok);
        EXPECT_EQ(output, QString::fromUtf8(c.output));
        EXPECT_EQ(log, std::string("> /bin/sh  -c ") + c.script + "\n" + c.outcomeLog);
    }
}

TEST(ExecuteShellCommand, AnEmptyArgumentListLogsTheProgramAndOneBlank)
{
    CaptureStdout();
    EXPECT_TRUE(executeShellCommand("/bin/true", {}, 5000));
    EXPECT_EQ(GetCapturedStdout(), "> /bin/true \n> succeeded\n");
}

TEST(ExecuteShellCommand, ArgumentsReachTheProgramUnexpanded)
{
    QString output;
    EXPECT_TRUE(executeShellCommand("/bin/echo", {"$HOME", "a b", "*;ls"}, output, 5000));
    EXPECT_EQ(output, "$HOME a b *;ls\n");
}

TEST(ExecuteShellCommand, AProgramThatCannotStartFails)
{
    QString output;
    CaptureStdout();
    EXPECT_FALSE(executeShellCommand("/nonexistent/program", {"x"}, output, 5000));
    EXPECT_EQ(GetCapturedStdout(), "> /nonexistent/program  x\n> failed: \n");
    EXPECT_TRUE(output.isEmpty());
}

TEST(ExecuteShellCommand, ATimedOutProgramFailsWithItsOutputSoFarAndIsEnded)
{
    BoardRoot root;
    QString output;
    CaptureStdout();
    const bool ok =
        executeShellCommand("/bin/sh", {"-c", "echo $$ > pid; echo partial; exec sleep 30"}, output, 1500);
    const std::string log = GetCapturedStdout();
    EXPECT_FALSE(ok);
    EXPECT_EQ(output, "partial\n");
    EXPECT_NE(log.find("> failed: partial\n"), std::string::npos) << log;
    const pid_t pid = pid_t(std::stol(root.ReadFile("pid")));
    EXPECT_EQ(::kill(pid, 0), -1);
    EXPECT_EQ(errno, ESRCH);
}

TEST(ExecuteShellCommand, TheEventLoopRunsWhileWaiting)
{
    bool fired = false;
    QTimer::singleShot(0, [&fired] { fired = true; });
    EXPECT_TRUE(executeShellCommand("/bin/sh", {"-c", "sleep 0.2"}, 5000));
    EXPECT_TRUE(fired);
}

#endif
