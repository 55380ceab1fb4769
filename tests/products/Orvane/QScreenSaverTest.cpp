/*
 * Checks the wait times a screen saver holds once its timeout is set, and that its brightness
 * hooks on a host without a backlight do no more than print an error.
 */
#include "QScreenSaver.h"

#include "BoardRoot.h"
#include <gtest/gtest.h>

using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStdout;

TEST(QScreenSaver, TimeoutIsClampedAndFollowedByTheDimmingSteps)
{
    // Timing(0) is a thousand times the timeout, kept within 0 and 900000: 20 gives 20000, -5
    // gives 0 and 3600 stops at 900000.
    struct
    {
        int timeout;
        int firstWait;
    } cases[] = {{20, 20000}, {0, 0}, {-5, 0}, {900, 900000}, {3600, 900000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.timeout);
        QScreenSaver saver;
        EXPECT_FALSE(saver.IsInstalled());
        saver.SetTimeout(c.timeout);
        EXPECT_TRUE(saver.IsInstalled());
        EXPECT_EQ(saver.Timing(0), c.firstWait);
        for (int i = 1; i <= QScreenSaver::Steps; ++i)
            EXPECT_EQ(saver.Timing(i), 40) << i;
        EXPECT_EQ(saver.Timing(QScreenSaver::Steps + 1), 0);
    }
}

TEST(QScreenSaver, BrightnessHooksOnlyReportTheMissingBacklight)
{
    BoardRoot root;
    QScreenSaver saver;
    CaptureStdout();
    const bool saved = saver.save(91);
    saver.restore();
    // The pair of calls prints the error twice, and save returns true all the same.
    EXPECT_EQ(GetCapturedStdout(),
              "[Orvane] Error: No backlight device found\n[Orvane] Error: No backlight device found\n");
    EXPECT_TRUE(saved);
}
