#include "DlgEvacuation.h"
#include "DialogFixture.h"
#include "MDStandIn.h"

#include <QLabel>
#include <QStackedWidget>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

const VZ::UInt32 V1 = srvAccValves.GetLoc() + MarloDev::VALVE_MAIN;
const VZ::UInt32 V4 = srvAccValves.GetLoc() + MarloDev::VALVE_DEPOT;

class DlgEvacuationTest : public DialogFixture
{
protected:
    void SetUp() override
    {
        DialogFixture::SetUp();
        // The test ticks the dialog and fires its balance timer itself.
        SetDlgSecond(1000000);
        marloDev.AttachStandIn(device);
        ASSERT_TRUE(marloDev.Connect(MarloDev::MODE_APPL));
        Depot(5000);
        Balanced(true);
        device.ClearLog();
    }
    void TearDown() override
    {
        marloDev.CloseLine();
        DialogFixture::TearDown();
    }

    // P4 in thousandths of a bar above ambient.
    void Depot(VZ::SInt32 p4)
    {
        device.SetPressure(MarloDev::PRESSENS_DEPOT, p4);
        marloDev.Sweep();
    }
    // P1 and P3 at ambient, or P3 far below it.
    void Balanced(bool balanced)
    {
        device.SetPressure(MarloDev::PRESSENS_INLET, 1013);
        device.SetPressure(MarloDev::PRESSENS_OPERATION, balanced ? 1013 : 300);
        marloDev.Sweep();
    }

    // The valve writes so far, as "V1 open", "V4 close", "home".
    std::vector<std::string> Switched() const
    {
        std::vector<std::string> out;
        for (const MDStandIn::Write& w : device.Writes()) {
            if (w.loc == V1 || w.loc == V4)
                out.push_back(std::string(w.loc == V1 ? "V1" : "V4") + (w.bytes[0] ? " open" : " close"));
            else if (w.loc == srvHomePositions.GetLoc())
                out.push_back("home");
        }
        return out;
    }

    static void Tick(QDialog& dlg) { QMetaObject::invokeMethod(&dlg, "OnTimeout"); }
    static QTimer* BalanceTimer(QDialog& dlg)
    {
        return dlg.findChild<QTimer*>(QStringLiteral("pressBalancedTimer"));
    }
    // "Beenden" or "Abbrechen", as the exit button reads.
    static QString Exit(QDialog& dlg)
    {
        auto* stack = dlg.findChild<QStackedWidget*>(QStringLiteral("exitButtonStack"));
        return stack->currentIndex() == 0 ? QStringLiteral("Beenden") : QStringLiteral("Abbrechen");
    }

    // Watches the boxes that open over the dialog while the test runs:
    // records their texts, answers a question with button and closes the
    // others.
    void AnswerBoxes(const char* button)
    {
        QTimer::singleShot(1, &watcher, [this, button] {
            auto* dlg = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (dlg && dlg->objectName() != QLatin1String("DlgEvacuation")) {
                if (auto* body = dlg->findChild<QLabel*>(QStringLiteral("body")))
                    boxes << body->text();
                if (dlg->findChild<QWidget*>(QStringLiteral("buttonReject")))
                    Click(*dlg, button);
                else
                    dlg->close();
            }
            AnswerBoxes(button);
        });
    }

    MDStandIn device;
    QObject watcher;
    QStringList boxes;
};

} // namespace

// The depot opens with the main valve while it holds more than -0.1 bar, and
// closes for good at the first second at or below it; leaving closes V1, then V4.
TEST_F(DlgEvacuationTest, TheDepotIsEvacuatedDownToItsLimit)
{
    std::vector<std::string> atOpen, afterTicks;
    QString pressure;
    WhenOpen([&](QDialog& dlg) {
        atOpen = Switched();
        Tick(dlg);
        Depot(-99);
        Tick(dlg);
        Depot(-100);
        Tick(dlg);
        Depot(2000); // the depot is not opened again
        Tick(dlg);
        afterTicks = Switched();
        pressure = dlg.findChild<QLabel*>(QStringLiteral("pressValue"))->text();
        Click(dlg, "closeButton");
    });
    DlgEvacuation::Show();
    EXPECT_EQ(atOpen, (std::vector<std::string>{"V4 open", "V1 open"}));
    EXPECT_EQ(afterTicks, (std::vector<std::string>{"V4 open", "V1 open", "V4 close"}));
    EXPECT_EQ(Switched(),
              (std::vector<std::string>{"V4 open", "V1 open", "V4 close", "V1 close", "V4 close"}));
    EXPECT_EQ(pressure, QStringLiteral("1.013 bar"));
}

TEST_F(DlgEvacuationTest, ADepotAtOrBelowItsLimitStaysClosed)
{
    for (VZ::SInt32 p4 : {-100, -500, VZ::INVALID}) {
        Depot(p4);
        device.ClearLog();
        WhenOpen([&](QDialog& dlg) {
            Tick(dlg);
            Click(dlg, "closeButton");
        });
        DlgEvacuation::Show();
        EXPECT_EQ(Switched(), (std::vector<std::string>{"V4 close", "V1 open", "V1 close", "V4 close"}))
            << p4;
    }
}

// Unbalanced at second 3, balanced from 4: "Abbrechen" from 3, "Beenden" at 8
// when the timer (restarted at 3) fires; a close at 6 asks and, answered no,
// the dialog stays.
TEST_F(DlgEvacuationTest, TheExitButtonFollowsTheBalance)
{
    std::vector<QString> exit;
    QStringList questionsAt6;
    bool openAfter6 = false;
    AnswerBoxes("buttonReject");
    WhenOpen([&](QDialog& dlg) {
        int due = 0;
        for (int t = 1; t <= 9; ++t) {
            Balanced(t != 3);
            if (t == due) {
                QMetaObject::invokeMethod(BalanceTimer(dlg), "timeout");
                due = BalanceTimer(dlg)->isActive() ? t + CFG::InnerBalancedDelay : 0;
            }
            Tick(dlg);
            if (t == 3)
                due = t + CFG::InnerBalancedDelay; // restarted by the unbalanced second
            exit.push_back(Exit(dlg));
            if (t == 6) {
                Click(dlg, "exitButton");
                questionsAt6 = boxes;
                openAfter6 = dlg.isVisible();
            }
        }
        boxes.clear();
        Click(dlg, "closeButton");
    });
    DlgEvacuation::Show();
    const QString B = QStringLiteral("Beenden"), A = QStringLiteral("Abbrechen");
    EXPECT_EQ(exit, (std::vector<QString>{B, B, A, A, A, A, A, B, B}));
    ASSERT_EQ(questionsAt6.size(), 1);
    EXPECT_EQ(questionsAt6[0], QString::fromUtf8("Die Druckverhältnisse im Inneren des Gerätes sind noch "
                                                 "unausgeglichen.<p><b>Evakuierung trozdem Abbrechen?</b>"));
    EXPECT_TRUE(openAfter6);
    EXPECT_TRUE(boxes.isEmpty()); // balanced for five seconds: no question
}

// A close the device refuses is tried once more; refused again, every valve
// is sent home and the operator is told. The driver itself sends a refused
// valve write twice.
TEST_F(DlgEvacuationTest, ARefusedCloseIsRetriedThenTheValvesGoHome)
{
    const struct
    {
        int silent; // unanswered exchanges from the close of V1 on
        std::vector<std::string> log;
        const char* box; // empty: none
    } cases[] = {
        {2, {"Evacuation: close valve V1 (main) failed"}, ""},
        {4,
         {"Evacuation: close valve V1 (main) failed", "Evacuation: close valve V1 (main) failed",
          "Evacuation: valve V1 (main) not closed, home positions sent"},
         "Ventil V1 konnte nicht geschlossen werden.<p>Alle Ventile wurden in Grundstellung geschickt."},
        {5,
         {"Evacuation: close valve V1 (main) failed", "Evacuation: close valve V1 (main) failed",
          "Evacuation: valve V1 (main) not closed, home positions not acknowledged"},
         "Ventil V1 konnte nicht geschlossen werden.<p>Die Sensoreinheit bestätigt die Grundstellung der "
         "Ventile nicht."},
    };
    AnswerBoxes("buttonAccept");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.silent);
        device.ClearLog();
        boxes.clear();
        WhenOpen([&](QDialog& dlg) {
            device.Silent(c.silent);
            Click(dlg, "closeButton");
        });
        testing::internal::CaptureStdout();
        DlgEvacuation::Show();
        const std::string log = testing::internal::GetCapturedStdout();
        std::string expected;
        for (const std::string& line : c.log)
            expected += std::string(CFG::LogTag) + line + "\n";
        EXPECT_EQ(log, expected);
        const size_t v1Closes = c.silent >= 4 ? 4 : 3;
        std::vector<std::string> switched = {"V4 open", "V1 open"};
        switched.insert(switched.end(), v1Closes, "V1 close");
        if (c.silent >= 4)
            switched.push_back("home");
        switched.push_back("V4 close");
        EXPECT_EQ(Switched(), switched);
        if (*c.box) {
            ASSERT_EQ(boxes.size(), 1);
            EXPECT_EQ(boxes[0], QString::fromUtf8(c.box));
        } else {
            EXPECT_TRUE(boxes.isEmpty());
        }
    }
}

// A depot close refused while the evacuation runs sends every valve home, V1
// included: the operator is told, and the evacuation, which draws off
// nothing any more, ends by itself.
TEST_F(DlgEvacuationTest, ADepotCloseThatSendsTheValvesHomeEndsTheEvacuation)
{
    AnswerBoxes("buttonAccept");
    bool stillOpen = true;
    WhenOpen([&](QDialog& dlg) {
        Depot(-200);
        device.Silent(4);
        Tick(dlg);
        stillOpen = dlg.isVisible();
        if (stillOpen)
            Click(dlg, "closeButton");
    });
    DlgEvacuation::Show();
    EXPECT_FALSE(stillOpen);
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0], QStringLiteral("Ventil V4 konnte nicht geschlossen werden.<p>Alle Ventile wurden in "
                                       "Grundstellung geschickt."));
}

// A refused open is reported before the dialog opens; the dialog runs and
// closes both valves all the same.
TEST_F(DlgEvacuationTest, ARefusedOpenIsReported)
{
    AnswerBoxes("buttonAccept");
    QStringList boxesBeforeOpen;
    std::function<void(QDialog&)> close = [&](QDialog& dlg) {
        if (dlg.objectName() != QLatin1String("DlgEvacuation")) {
            WhenOpen(close, 1); // the report first
            return;
        }
        boxesBeforeOpen = boxes;
        Click(dlg, "closeButton");
    };
    WhenOpen(close);
    device.Silent(2); // the driver sends the open of V4 twice
    testing::internal::CaptureStdout();
    DlgEvacuation::Show();
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_EQ(log, std::string(CFG::LogTag) + "Evacuation: open valve V4 (depot) failed\n");
    EXPECT_EQ(boxesBeforeOpen, QStringList{QStringLiteral("Ventil V4 konnte nicht geöffnet werden.")});
    EXPECT_EQ(Switched(),
              (std::vector<std::string>{"V4 open", "V4 open", "V1 open", "V1 close", "V4 close"}));
}
