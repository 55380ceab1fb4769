// The system evacuation end to end: the real window with the global driver
// on the simulated device's line, polling as in the program, and a vacuum
// pump at port 1.
#include "OpenDialog.h"
#include "SimWindowFixture.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

class DlgEvacuationDevice : public SimWindowFixture
{
protected:
    // The valve and home-position writes the device received from request
    // from on.
    std::vector<std::string> Switched(size_t from)
    {
        std::vector<std::string> out;
        const std::vector<std::string> requests = sim->Requests();
        for (size_t i = from; i < requests.size(); ++i)
            if (requests[i].compare(0, 10, "W 10000600") == 0 ||
                requests[i].compare(0, 10, "W 10000603") == 0 ||
                requests[i].compare(0, 10, "W 10000300") == 0)
                out.push_back(requests[i]);
        return out;
    }

    // Runs step every few milliseconds with the dialog in front, for as long
    // as the test runs.
    void Watch(std::function<void(QDialog*)> step)
    {
        QTimer::singleShot(5, &watcher, [this, step] {
            step(qobject_cast<QDialog*>(QApplication::activeModalWidget()));
            Watch(step);
        });
    }

    QObject watcher;
};

double Num(const std::string& v)
{
    return std::strtod(v.c_str(), nullptr);
}

} // namespace

// The operator starts the evacuation with a vacuum pump at port 1: V4 and V1
// open, V4 closes once the depot is down to -0.1 bar. Balanced again (the
// pump gone, port 3 vented), the operator ends it; the device refuses the
// close of V1 twice: the valves are sent home, the operator is told, and V4
// is closed after V1.
TEST_F(DlgEvacuationDevice, EvacuatesTheDepotAndReportsARefusedClose)
{
    Start("set compartment 0\n", false);
    const size_t mark = sim->Requests().size();
    std::vector<std::string> atOpen;
    double p4AtClose = 1;
    QStringList statements;
    int stage = 0;
    bool cancelShown = false; // "Abbrechen" while unbalanced
    QElapsedTimer clock;
    clock.start();
    Watch([&](QDialog* dlg) {
        const QString name = dlg ? dlg->objectName() : QString();
        if (name == QLatin1String("DlgQuestion")) {
            Click(*dlg, "buttonAccept"); // "System evakuieren?"
        } else if (name == QLatin1String("DlgStatement")) {
            statements << dlg->findChild<QLabel*>(QStringLiteral("body"))->text();
            dlg->close();
        } else if (name == QLatin1String("DlgEvacuation")) {
            auto* exit = dlg->findChild<QStackedWidget*>(QStringLiteral("exitButtonStack"));
            // Noted while the pump evacuates: once the pump has gone, the
            // balance may come between two looks.
            cancelShown = cancelShown || (stage < 2 && exit->currentIndex() == 1);
            if (stage == 0) {
                atOpen = Switched(mark);
                stage = 1;
            } else if (stage == 1 && sim->Get("valve4") == "0") {
                p4AtClose = Num(sim->Get("p4"));
                ASSERT_TRUE(sim->Do("set compartment 1.013"));
                ASSERT_TRUE(sim->Do("set port3 1"));
                stage = 2;
            } else if (stage == 2 && cancelShown) {
                stage = 3;
            } else if (stage == 3 && exit->currentIndex() == 0) {
                ASSERT_TRUE(sim->Do("aim W 10000600 01 00"));
                ASSERT_TRUE(sim->Do("silent 4"));
                stage = 4;
                Click(*dlg, "closeButton");
            } else if (clock.elapsed() > 60000) {
                ADD_FAILURE() << "stage " << stage;
                dlg->close();
            }
        }
    });
    Find<QPushButton>("sysEvacuation")->click();
    ASSERT_TRUE(sim->Do("aim off"));
    EXPECT_EQ(stage, 4);
    EXPECT_EQ(atOpen, (std::vector<std::string>{"W 10000603 01 01", "W 10000600 01 01"}));
    EXPECT_LE(p4AtClose, -0.1);
    EXPECT_EQ(Switched(mark),
              (std::vector<std::string>{"W 10000603 01 01", "W 10000600 01 01", "W 10000603 01 00",
                                        "W 10000600 01 00", "W 10000600 01 00", "W 10000600 01 00",
                                        "W 10000600 01 00", "W 10000300 01 5E", "W 10000603 01 00"}));
    ASSERT_EQ(statements.size(), 1);
    EXPECT_EQ(
        statements[0],
        QStringLiteral("Ventil V1 konnte nicht geschlossen werden.<p>Alle Ventile wurden in Grundstellung "
                       "geschickt."));
    EXPECT_EQ(Count(std::string(CFG::LogTag) + "Evacuation: close valve V1 (main) failed\n"), 2u);
    EXPECT_TRUE(
        Logged(std::string(CFG::LogTag) + "Evacuation: valve V1 (main) not closed, home positions sent\n"));
    EXPECT_EQ(sim->Get("valve1"), "0");
    EXPECT_EQ(sim->Get("valve4"), "0");
    EXPECT_EQ(Find<QLabel>("statusMessageText")->text(), QStringLiteral("Evakuierung beendet"));
}
