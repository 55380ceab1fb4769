// The self-test end to end: the real main window opens the self-test dialog
// from its system page, the operator starts the chain, and the jobs run on
// the simulated device (nothing at the ports, gas in the depot) over the
// line on a clock ten times as fast, until the dialog is idle again.
#include "DlgSelftestRules.h"
#include "OpenDialog.h"
#include "WndOnDeviceFixture.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

#if PRODUCT_ORVANE
const char* const startButton = "btnStartAll";
#else
const char* const startButton = "btnStart";
#endif

// The rows as the idle dialog showed them at the end.
struct Rows
{
    QString text[3];
    QColor colour[3];
    int bar[3] = {};
    QString note;
    bool timedOut = false;
};

class DlgSelftestOnDevice : public WndOnDeviceFixture
{
protected:
    std::string Scenario() const override { return "set compartment none\nset depot 50"; }

    // Opens the dialog from the system page, starts the chain (in Pellix and
    // Tavrin the chain needs the inspection mode), and closes the dialog once
    // it is idle after having run; the rows as they were then.
    Rows RunChain()
    {
#if !PRODUCT_ORVANE
        inspectionMode = true;
#endif
        Rows seen;
        bool ran = false;
        auto clock = std::make_shared<QElapsedTimer>();
        clock->start();
        WhenOpen([&seen, &ran, clock](QDialog& dlg) {
            Click(dlg, startButton);
            auto* poll = new QTimer(&dlg);
            QObject::connect(poll, &QTimer::timeout, &dlg, [&seen, &ran, clock, poll, &dlg] {
                auto* close = dlg.findChild<QPushButton*>(QStringLiteral("buttonClose"));
                ran = ran || !close->isEnabled();
                // A bound against hanging: the chain takes about 100 s here.
                seen.timedOut = clock->elapsed() > 240000;
                if (!seen.timedOut && !(ran && close->isEnabled() && !jobSTM.IsRunning()))
                    return;
                poll->stop();
                jobSTM.Stop();
                for (int i = 0; i < 3; ++i) {
                    auto* label = dlg.findChild<QLabel*>(QStringLiteral("test%1Lab").arg(i + 1));
                    seen.text[i] = label->text();
                    seen.colour[i] = label->palette().color(label->backgroundRole());
                    seen.bar[i] =
                        dlg.findChild<QProgressBar*>(QStringLiteral("jobProgressBar%1").arg(i + 1))->value();
                }
                seen.note = dlg.findChild<QLabel*>(QStringLiteral("test3OutputNote"))->text();
                dlg.close();
            });
            poll->start(20);
        });
        window->findChild<QPushButton*>(QStringLiteral("setSystemSelftest"))->click();
        inspectionMode = false;
        return seen;
    }
};

} // namespace

TEST_F(DlgSelftestOnDevice, ASoundDevicePassesTheChainWithoutABalance)
{
    const Rows rows = RunChain();
    ASSERT_FALSE(rows.timedOut) << Log();
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(rows.text[i], QStringLiteral("Bestanden"));
        EXPECT_EQ(rows.colour[i], testPassedColor);
        EXPECT_EQ(rows.bar[i], 100);
    }
    // R notes the inlet pressure it reached.
    EXPECT_TRUE(rows.note.endsWith(QStringLiteral(" bar"))) << rows.note.toStdString();
    EXPECT_TRUE(Logged("Job R terminated (H00)")) << Log();
    EXPECT_FALSE(Logged("Job F initiated")) << Log();
}

// A leaking sensor cell holds no back pressure: Q fails, its tag shows on
// red, R never runs and the pressure balance follows.
TEST_F(DlgSelftestOnDevice, ALeakThatFailsQShowsItsTagAndRunsTheBalance)
{
    ASSERT_TRUE(sim->Do("set leak.cell 100"));
    const Rows rows = RunChain();
    ASSERT_FALSE(rows.timedOut) << Log();
    EXPECT_EQ(rows.text[0], QStringLiteral("Bestanden"));
    const QRegularExpressionMatch tag =
        QRegularExpression(QStringLiteral("^Q\\d\\d-(\\d\\d)$")).match(rows.text[1]);
    ASSERT_TRUE(tag.hasMatch()) << rows.text[1].toStdString();
    EXPECT_EQ(rows.colour[1], testFailedColor);
    EXPECT_EQ(rows.bar[1], 100);
    const std::string qEnd = "Job Q terminated (E" + tag.captured(1).toStdString() + ")";
    ASSERT_TRUE(Logged(qEnd)) << Log();
    EXPECT_NE(Log().find("Job F initiated", Log().find(qEnd)), std::string::npos) << Log();
    EXPECT_FALSE(Logged("Job R initiated"));
    EXPECT_EQ(rows.text[2], QString());
}
