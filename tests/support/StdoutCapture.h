#pragma once
// Captures standard output for a stretch of a test in which checks run that
// the stretch does not show: a dialog script's, a slot's, or checks that
// stand between the commands of a device test. A check that fails on this
// thread meanwhile is held and reported once the capture has ended; its
// message would otherwise land in the captured text, garbling the log a
// test compares or vanishing with a log it drops. The capture ends at the
// latest when the scope is left, so that a fatal check that leaves the test
// early leaves no capture open behind it (the next one would abort the
// program).
//
//     StdoutCapture out;
//     const bool taken = DlgNameList::Show(list, word); // its script checks
//     const std::string log = out.End();
//     EXPECT_TRUE(taken);
//
// Where the checks are the stretch's own, the test rather keeps the results
// and checks them after GetCapturedStdout().
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <optional>
#include <string>

class StdoutCapture
{
public:
    StdoutCapture()
    {
        testing::internal::CaptureStdout();
        held.emplace(testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
    }
    ~StdoutCapture() { End(); }
    StdoutCapture(const StdoutCapture&) = delete;
    StdoutCapture& operator=(const StdoutCapture&) = delete;

    // Ends the capture and reports the checks held meanwhile; what standard
    // output received (empty once ended).
    std::string End()
    {
        if (!held)
            return std::string();
        const std::string text = testing::internal::GetCapturedStdout();
        held.reset();
        // The helper forwards each result as it stands (place, message,
        // traces, fatal or not) to the reporter the test had before.
        testing::internal::HasNewFatalFailureHelper reporter;
        for (int i = 0; i < failures.size(); ++i)
            reporter.ReportTestPartResult(failures.GetTestPartResult(i));
        return text;
    }

private:
    testing::TestPartResultArray failures;
    std::optional<testing::ScopedFakeTestPartResultReporter> held;
};
