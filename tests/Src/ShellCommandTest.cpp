/*
 * Runs executeShellCommand against a BoardRoot and compares its result, its stdout log and the
 * line left in platform.log. A command fails here when platform.fail holds the start of its
 * recorded line, or when the host layer does not offer it, as with /bin/sh. One test uses the form
 * with an output parameter, the other the form without.
 */
#include "ShellCommand.h"

#include "BoardRoot.h"
#include "LogTag.h"
#include <gtest/gtest.h>
#include <string>

using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStdout;

namespace {

} // namespace

// The host build records each command in the board root instead of running
// it; the command's line, its outcome and the result keep their form. What a
// run on the board gives is Platform::RunChildProcess's (PlatformTest).
TEST(ExecuteShellCommand, CommandsAreRecordedNotRunAndLoggedWithTheirOutcome)
{
    struct
    {
        QString program;
        QStringList args;
        const char* fail;
        bool ok;
        std::string record;
        std::string log;
    } cases[] = {
        {"mount", {"-w", "-o", "remount", "/"}, "", true, "run mount -w -o remount /", "> succeeded\n"},
        {"mount",
         {"-r", "-o", "remount", "/"},
         "run mount -r\n",
         false,
         "run mount -r -o remount / -> failed: exit code 1",
         "> failed: \n"},
        {"/bin/sh",
         {"-c", "echo ran > ran"},
         "",
         false,
         "run /bin/sh -c echo ran > ran -> failed: not available on the host",
         "> failed: \n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.record);
        BoardRoot root;
        root.WriteFile("platform.fail", c.fail);
        // The non-empty start value shows that the call clears the output, on success and on
        // failure alike.
        QString output = "previous";
        CaptureStdout();
        const bool ok = executeShellCommand(c.program, c.args, output, 5000);
        const std::string log = GetCapturedStdout();
        EXPECT_EQ(ok, c.ok);
        // Two blanks stand between program and arguments, so the first case logs "> mount  -w -o
        // remount /"; without arguments a single blank remains.
        EXPECT_EQ(log, "> " + c.program.toStdString() + "  " + c.args.join(' ').toStdString() + "\n" + Tag +
                           "Host: " + c.record + "\n" + c.log);
        EXPECT_TRUE(output.isEmpty());
        EXPECT_EQ(root.ReadFile("platform.log"), c.record + "\n");
        EXPECT_FALSE(root.Exists("ran"));
    }
}

TEST(ExecuteShellCommand, AnEmptyArgumentListLogsTheProgramAndOneBlank)
{
    BoardRoot root;
    CaptureStdout();
    const bool ok = executeShellCommand("halt", {}, 5000);
    EXPECT_EQ(GetCapturedStdout(), "> halt \n" + Tag + "Host: run halt\n> succeeded\n");
    EXPECT_TRUE(ok);
}
