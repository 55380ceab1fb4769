// The inner-pressure warning end to end: the real window with the global
// driver on the simulated device's line, polling as in the program.
#include "OpenDialog.h"
#include "SimWindowFixture.h"

#include <QLabel>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

class DlgInnerPressWarningDevice : public SimWindowFixture
{
protected:
    // Runs act on the warning every few milliseconds while it is open, for
    // as long as the test runs.
    void WhileWarning(std::function<void(QDialog&)> act)
    {
        QTimer::singleShot(5, &watcher, [this, act] {
            auto* dlg = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (dlg && dlg->objectName() == QLatin1String("DlgInnerPressWarning"))
                act(*dlg);
            WhileWarning(act);
        });
    }

    QObject watcher;
};

} // namespace

// An operation pressure far below the air at start: the warning shows it,
// and the readiness job starts only once the pressure has been balanced
// through port 3 and the warning has closed itself.
TEST_F(DlgInnerPressWarningDevice, TheReadinessJobWaitsForTheBalance)
{
    bool seen = false, jobWhileOpen = false;
    QString value, diagnosis;
    WhileWarning([&](QDialog& dlg) {
        jobWhileOpen = jobWhileOpen || jobSTM.IsRunning();
        if (seen || dlg.findChild<QLabel*>(QStringLiteral("pressValue"))->text().isEmpty())
            return;
        seen = true;
        value = dlg.findChild<QLabel*>(QStringLiteral("pressValue"))->text();
        diagnosis = dlg.findChild<QLabel*>(QStringLiteral("pressDiagnosis"))->text();
        ASSERT_TRUE(sim->Do("set port3 1"));
    });
    Start("set p3 0.7\n");
    ASSERT_TRUE(RunUntil([] { return jobSTM.IsRunning(); })) << Log();
    EXPECT_TRUE(seen);
    EXPECT_FALSE(jobWhileOpen);
    EXPECT_EQ(value, QStringLiteral("0.700 bar"));
    EXPECT_EQ(diagnosis, QStringLiteral("(zu niedrig)"));
    const std::string& log = Log();
    const size_t warned = log.find(std::string(CFG::LogTag) + "System pressure out of limit");
    ASSERT_NE(warned, std::string::npos) << log;
    EXPECT_LT(warned, log.find("Job H initiated"));
    EXPECT_EQ(sim->Get("p3"), "1.013");
}
