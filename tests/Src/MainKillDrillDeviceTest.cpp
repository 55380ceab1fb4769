// The program killed while it writes to the memory card: started in a board
// root against the simulated device with a card full of measurements, whose
// index it builds and stores as it starts, it is killed (SIGKILL) at several
// moments of that work; a save interrupted earlier left its temporary file
// and a torn index behind. At the next start only whole files remain: every
// measurement as it was, no left-over of an interrupted write, and the index
// rebuilt with every measurement. The files are judged by a reader of this
// test, not by the program's own.
#include "BoardRoot.h"
#include "Conf.h"
#include "MeaSample.h"
#include "ProgramRun.h"
#include "SimDevice.h"

#include <QDir>
#include <chrono>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <thread>

namespace {

// The keys of a key = "value" file whose lines all have that form and end
// with CR LF; fails the test otherwise.
std::set<std::string> KeysOf(const std::string& bytes, const std::string& what)
{
    std::set<std::string> keys;
    size_t pos = 0;
    while (pos < bytes.size()) {
        const size_t end = bytes.find("\r\n", pos);
        if (end == std::string::npos) {
            ADD_FAILURE() << what << ": no line end after byte " << pos;
            break;
        }
        const std::string line = bytes.substr(pos, end - pos);
        pos = end + 2;
        if (line.empty() || line[0] == '#')
            continue;
        const size_t eq = line.find(" = \"");
        const size_t keyEnd = line.find_last_not_of(' ', eq);
        if (eq == std::string::npos || line.back() != '"' || keyEnd == std::string::npos) {
            ADD_FAILURE() << what << ": not key = \"value\": " << line;
            continue;
        }
        keys.insert(line.substr(0, keyEnd + 1));
    }
    return keys;
}

TEST(MainKillDrill, KilledWhileWritingTheCardLeavesOnlyWholeFilesAndTheIndexRebuilds)
{
    ASSERT_STRNE(PROGRAM_PATH, "");
    BoardRoot root;
    root.WriteFile(CFG::MMCDevice, "");
    root.WriteFile("dev/rtc0", "");
    root.MakeDir(CFG::MeaFilesFolder);
    root.MakeDir(CFG::SettFileFolder);
    const std::string folder = std::string(CFG::MeaFilesFolder) + "/";

    // Many measurements, so that building the index takes a while.
    std::map<std::string, std::string> stored;
    for (int n = 1; n <= 300; ++n) {
        const Mea m = SampleMea(n);
        const VZ::String name = Mea::CreateFilename(m.dateTime);
        ASSERT_TRUE(m.Save(name));
        stored[name.Adr()] = root.ReadFile(folder + name.Adr());
    }
    // What an earlier run killed in the middle of saving a measurement and
    // of writing the index left: the measurement's temporary file, half
    // written, and half an index.
    const std::string& some = stored.begin()->second;
    root.WriteFile(folder + ".D170101T101010A.mea~4242-1.vzpart", some.substr(0, some.size() / 2));
    root.WriteFile(folder + CFG::MeaHdrFile, "D150601T1013");

    SimDevice sim(PRODUCT_NAME, root.Path(), "timescale 10\n");
    ASSERT_TRUE(sim.Started());

    // Killed at once, as it begins, and at moments of its listing of the
    // card and the writing of its index that follow the connection.
    const struct
    {
        const char* at;
        int afterMs;
    } kills[] = {{"", 0},
                 {"Application started", 0},
                 {"Marlo device connected", 0},
                 {"Marlo device connected", 150},
                 {"Marlo device connected", 400},
                 {"Marlo device connected", 900}};
    for (const auto& kill : kills) {
        std::unique_ptr<ProgramRun> run(new ProgramRun(root.Path(), {}));
        if (*kill.at) {
            ASSERT_TRUE(run->WaitFor(Tagged(kill.at), 60000)) << run->Output();
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(kill.afterMs));
        run.reset(); // SIGKILL
        // Whatever the moment: every measurement as it was.
        for (const auto& s : stored)
            ASSERT_EQ(root.ReadFile(folder + s.first), s.second) << s.first << " after a kill at " << kill.at;
    }

    // The next start rebuilds the index; then the program ends in order.
    ProgramRun run(root.Path(), {});
    ASSERT_TRUE(run.WaitFor(Tagged("Job H"), 120000)) << run.Output();
    ASSERT_TRUE(run.End()) << run.Output();
    EXPECT_EQ(run.ExitCode(), 0) << run.Output();

    const QStringList all = QDir(QString::fromStdString(root(CFG::MeaFilesFolder)))
                                .entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    std::set<std::string> files;
    for (const QString& f : all)
        files.insert(f.toStdString());
    std::set<std::string> expected{CFG::MeaHdrFile};
    for (const auto& s : stored)
        expected.insert(s.first);
    EXPECT_EQ(files, expected);
    for (const auto& s : stored)
        EXPECT_EQ(root.ReadFile(folder + s.first), s.second) << s.first;

    // The index names every measurement, and nothing else.
    std::set<std::string> indexed = KeysOf(root.ReadFile(folder + CFG::MeaHdrFile), CFG::MeaHdrFile);
    std::set<std::string> names;
    for (const auto& s : stored)
        names.insert(s.first);
    EXPECT_EQ(indexed, names);
}

} // namespace
