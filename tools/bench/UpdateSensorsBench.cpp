// GUI-thread time of the main window's live-value pass: the chart view with
// six fitted sensors whose readings, pressures and valves all change before
// every pass, as the device driver reports them at most every 400 ms. Each
// pass is timed on the GUI thread's CPU clock twice: the pass alone, and the
// pass with the repaint it causes (the event loop run until idle). The
// window's own receiver of the driver's Changed() is cut, so that the timed
// pass is the one that brings the new values to the labels (with it, the
// event loop after the sweep would have done that work untimed); the labels
// each timed pass changed are counted and reported beside the times.
//
//   UpdateSensorsBench [PASSES]      (default 500)
//
// The device stand-in stands behind the driver (no line, no polling thread),
// so only the window's work is measured. Build in Release; tools/bench-run
// live runs it.
#include "BoardRoot.h"
#include "Conf.h"
#include "Globals.h"
#include "MDMap.h"
#include "MDStandIn.h"
#include "MarloDev.h"
#include "Resources.h"
#include "Settings.h"
#include "SysServices.h"
#include "WndMain.h"

#include <QApplication>
#include <QLabel>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

namespace {

double ThreadMs()
{
    timespec ts;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

const int sensors[6] = {MarloDev::SENSOR_SF6, MarloDev::SENSOR_SO2, MarloDev::SENSOR_HUM,
                        MarloDev::SENSOR_HF,  MarloDev::SENSOR_CO,  MarloDev::SENSOR_H2S};

// What the labels of the window show: text, picture and visibility of each.
std::vector<std::string> Shown(const QWidget& window)
{
    std::vector<std::string> shown;
    for (const QLabel* l : window.findChildren<QLabel*>()) {
        const QPixmap picture = l->pixmap(Qt::ReturnByValue);
        shown.push_back(l->text().toStdString() + '\n' + std::to_string(picture.cacheKey()) + '\n' +
                        std::to_string(l->isVisible()));
    }
    return shown;
}

int Differing(const std::vector<std::string>& a, const std::vector<std::string>& b)
{
    int n = 0;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i)
        n += a[i] != b[i];
    return n;
}

} // namespace

int main(int argc, char** argv)
{
    const int passes = argc > 1 ? std::max(1, std::atoi(argv[1])) : 500;
    if (!std::getenv("DISPLAY"))
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    BoardRoot root;
    root.WriteFile(CFG::MMCDevice, "");
    root.WriteFile("dev/rtc0", "");
    root.MakeDir(CFG::MeaFilesFolder);
    root.MakeDir(CFG::SettFileFolder);
    InitResources();
    QApplication::setFont(ApplicationFont());

    MDStandIn device;
    for (int s : sensors)
        device.SetSensor(s, 2, 0, 1000, 1000);
    marloDev.AttachStandIn(device);
    if (!marloDev.Connect(MarloDev::MODE_APPL)) {
        std::fprintf(stderr, "device stand-in not connected\n");
        return 1;
    }
    settings.flowChartView = true;
    settings.showAvailSensOnly = true;
    // The window's timers stay out of the way.
    SetWndSecond(3600 * 1000);

    {
        WndMain window(nullptr, Qt::FramelessWindowHint);
        wndMain = &window;
        // Live read-outs everywhere: the inspection mode, set once the
        // constructor has decided it from the (absent) key.
        inspectionMode = true;
        window.show();
        window.PlaceSensorOutputFields();
        app.processEvents();
        // The timed pass is the window's update, not an idle repeat of it.
        QObject::disconnect(&marloDev, &MarloDev::Changed, &window, nullptr);

        std::vector<double> pass, withPaint;
        long changed = 0;
        int unchangedPasses = 0;
        for (int i = 0; i < passes; ++i) {
            const int v = 1000 + 37 * (i + 1);
            for (int s : sensors)
                device.SetValue(s, v + s);
            for (int p = 0; p < MarloDev::PRESSENS_NUM; ++p)
                device.SetPressure(p, 1013 + (i % 50) * 7 + p);
            device.Set(srvAccValves.GetLoc(), {VZ::UInt08(i % 2), 0, VZ::UInt08((i + 1) % 2), 0, 0, 0});
            device.Set(srvReadDepotFillingLevel.GetLoc(), {VZ::UInt08(i % 100)});
            marloDev.Sweep();
            app.processEvents(); // whatever else the sweep posted, untimed
            const std::vector<std::string> before = Shown(window);
            const double t0 = ThreadMs();
            window.UpdateSensors();
            const double t1 = ThreadMs();
            const int n = Differing(before, Shown(window));
            changed += n;
            unchangedPasses += n == 0;
            // The repaint, without the count's own time.
            const double t2 = ThreadMs();
            app.processEvents();
            const double t3 = ThreadMs();
            pass.push_back(t1 - t0);
            withPaint.push_back(t1 - t0 + t3 - t2);
        }
        auto report = [&](const char* what, std::vector<double> ms) {
            std::sort(ms.begin(), ms.end());
            double sum = 0;
            for (double m : ms)
                sum += m;
            const double mean = sum / double(ms.size());
            std::printf("  %-22s mean %.3f ms, median %.3f ms, 95th %.3f ms: %.3f %% of a 400 ms period\n",
                        what, mean, ms[ms.size() / 2], ms[ms.size() * 95 / 100], 100.0 * mean / 400.0);
        };
        std::printf(
            "One live-value pass (chart view, six sensors, all values changing), %d passes, GUI thread CPU "
            "time (target at most 1 %% of 400 ms):\n",
            passes);
        report("the pass", pass);
        report("the pass and repaint", withPaint);
        std::printf("  labels the pass changed: %.2f a pass (%d of %d passes changed none)\n",
                    double(changed) / passes, unchangedPasses, passes);
        wndMain = nullptr;
    }
    marloDev.CloseLine();
    return 0;
}
