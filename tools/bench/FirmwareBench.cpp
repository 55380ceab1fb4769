// The whole firmware upgrade of the Marlo device (DlgMDFirmware::Show:
// program loader, every record written and read back, application started)
// against the simulated device paced at the line's 57600 baud (ten bit times
// a character) with no turnaround of its own. The wall time of the upgrade
// is set against the wire time of the bytes that crossed the line in both
// directions: what is above 1 is the share of the program, the simulator and
// the scheduler, and of the device's fixed start-up waits (200 ms after each
// of the two program starts, given separately).
//   FirmwareBench [RUNS]   (3)
#include "Conf.h"
#include "DlgFrame.h"
#include "DlgMDFirmware.h"
#include "MDFirmware.h"
#include "MDPort.h"
#include "MarloDev.h"
#include "SimDevice.h"

#include <QApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// Bytes of a line as the request log shows it escaped ("\r", "\xHH").
size_t RawLength(const std::string& escaped)
{
    size_t n = 0;
    for (size_t i = 0; i < escaped.size(); ++i, ++n) {
        if (escaped[i] != '\\' || i + 1 == escaped.size())
            continue;
        i += escaped[i + 1] == 'x' ? 3 : 1;
    }
    return n;
}

// Characters of the device's answer to a request: "w LLLLLLLL NN" or
// "r LLLLLLLL NN" with " DD" per byte read, and CR LF.
size_t AnswerLength(const std::string& request)
{
    if (request.size() < 13)
        return 0;
    if (request[0] == 'W')
        return 15;
    return 15 + 3 * size_t(std::strtoul(request.substr(11, 2).c_str(), nullptr, 16));
}

} // namespace

int main(int argc, char** argv)
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    char dir[] = "/tmp/firmwarebench.XXXXXX";
    if (!mkdtemp(dir) || ::chdir(dir) != 0)
        return 1;
    QApplication app(argc, argv);
    // The closing message shows for a moment only.
    SetDlgSecond(1);
    int result = 1;
    {
        SimDevice sim(PRODUCT_NAME, dir, "pace " + std::to_string(MDPort::BAUDRATE) + "\n");
        if (sim.Started() && marloDev.OpenLine(CFG::MDSerialDevice) &&
            marloDev.Connect(MarloDev::MODE_APPL)) {
            std::printf("Firmware upgrade, %d records, against the simulated device at %d baud:\n",
                        int(MDFW_DATA_TABLE_SIZE), int(MDPort::BAUDRATE));
            result = 0;
            const double settle = 2 * 0.2;
            for (int run = 0; run < runs && result == 0; ++run) {
                // Every run writes a new image over the last one.
                const size_t from = sim.Received().size();
                const auto t0 = std::chrono::steady_clock::now();
                const bool ok = DlgMDFirmware::Show();
                const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - t0;
                const std::vector<std::string> received = sim.Received();
                size_t chars = 0, exchanges = 0;
                for (size_t i = from; i < received.size(); ++i) {
                    chars += RawLength(received[i]) + AnswerLength(received[i]);
                    ++exchanges;
                }
                const double wire = double(chars) * 10 / MDPort::BAUDRATE;
                std::printf("  run %d: %s, %zu exchanges, %zu characters: wire %.2f s, wall %.2f s, "
                            "ratio %.2f (%.2f without the %.1f s of start-up waits)\n",
                            run + 1, ok ? "upgraded" : "FAILED", exchanges, chars, wire, wall.count(),
                            wall.count() / wire, (wall.count() - settle) / wire, settle);
                if (!ok)
                    result = 1;
            }
        } else {
            std::fprintf(stderr, "FirmwareBench: simulated device not available\n");
        }
        marloDev.CloseLine();
    }
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    return result;
}
