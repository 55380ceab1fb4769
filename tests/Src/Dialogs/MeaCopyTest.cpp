/*
 * Drives MeaCopy against a board root on disk and checks which files reach the stick, which texts
 * and states are reported, and when the stick is released. Begin either stops at once or enters
 * the transferring state; Step then handles one file per call and returns false when nothing more
 * is to be done. Exit answers the operator's button and Finish gives the final result. A
 * completed, failed or abandoned transfer ends with the stick unmounted, so tests that run several
 * transfers mount it again in between.
 */
#include "MeaCopy.h"
#include "BoardRoot.h"
#include "CardMount.h"
#include "Conf.h"
#include "MeaSample.h"
#include "Platform.h"
#include "Settings.h"
#include "VZFile.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <sys/mount.h>
#include <sys/stat.h>
#include <vector>

namespace {

class MeaCopyTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The settings are global: kept here and put back in TearDown, so that a change made
        // during one test does not carry over into the next.
        saved = settings;
        root.MakeDir(MeaFolder());
        root.MakeDir("dev/sda1");
        root.MakeDir("mnt/usb-storage");
        // A failed mount is fatal here, and GoogleTest then skips the test body, which would
        // otherwise run without a stick.
        ASSERT_EQ(Platform::Mount("/dev/sda1", MountPoint, "vfat", MS_SYNCHRONOUS, ""), 0);
    }
    void TearDown() override
    {
        Platform::Unmount(MountPoint, MNT_FORCE);
        settings = saved;
    }

    static std::string MeaFolder() { return Platform::BoardPath(std::string(CFG::MeaFilesFolder)); }
    static VZ::String AllMea() { return VZ::PATH_Merge(CFG::MeaFilesFolder, "*.mea"); }
    bool Mounted() const
    {
        // A mounted stick appears as a symbolic link at the mount point, where SetUp made a plain
        // folder. lstat is needed because stat would follow the link and never report S_ISLNK.
        struct stat st;
        return ::lstat(root("mnt/usb-storage").c_str(), &st) == 0 && S_ISLNK(st.st_mode);
    }
    // Saves n measurements; their names in the order the folder lists them.
    std::vector<std::string> SaveMeas(int n)
    {
        // The number is pasted in after D15060: 1 gives D150601T101010A.mea, while 10 would make
        // the name one character longer. A second call writes the same names again and adds no
        // files.
        for (int i = 1; i <= n; ++i)
            EXPECT_TRUE(
                SampleMea(i).Save(VZ::String(("D15060" + std::to_string(i) + "T101010A.mea").c_str())));
        // The names are read back from the folder rather than built, since tests take names[0] as
        // the first file transferred.
        VZ::List<VZ::FileInfo> list;
        VZ::DIR_List(Platform::BoardPath(AllMea()), list, VZ::DIR_FILES);
        std::vector<std::string> names;
        for (VZ::List<VZ::FileInfo>::Handle h = list.First(); !h.IsNil(); h.Next())
            names.push_back(VZ::PATH_GetFile(h.Entry().pathFile).Adr());
        return names;
    }
    // Changes one value of a saved file in place, so that its signature no
    // longer matches and the folder's order stays.
    void Modify(const std::string& name)
    {
        std::fstream f(MeaFolder() + "/" + name, std::ios::in | std::ios::out | std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
        const size_t key = text.find("M-RelHumidity");
        ASSERT_NE(key, std::string::npos);
        const size_t at = text.find('"', key) + 1;
        // The sample must still hold 41 here: a value already starting with 5 would be left
        // unchanged and its signature would still match.
        ASSERT_EQ(text.substr(at, 3), "41\"");
        // The iterators read the stream buffer directly and leave no end-of-file state on f; the
        // seek is also what allows a write after reading. One byte replaces one byte, so 41
        // becomes 51 and the file keeps its length.
        f.seekp(std::streamoff(at));
        f.put('5');
    }
    // Runs the steps as the dialog's timer would.
    static void RunSteps(MeaCopy& copy)
    {
        while (copy.Step()) {
        }
    }

    BoardRoot root;
    Settings saved;
};

} // namespace

TEST_F(MeaCopyTest, TargetFolderOfEachFormat)
{
    EXPECT_STREQ(MeaCopy::TargetFolder(MTF_SAVE_NATIVE), "Measurements");
    EXPECT_STREQ(MeaCopy::TargetFolder(MTF_EXPORT_CSV), "MeasurementsCSV");
    EXPECT_EQ(MeaCopy::TargetFolder(MeaTransFormat(7)), nullptr);
}

TEST_F(MeaCopyTest, StoppedBeforeTheFirstFile)
{
    const std::string all = static_cast<const char*>(AllMea());
    const struct
    {
        const char* what;
        std::function<void(BoardRoot&)> prepare;
        const char* info;
        const char* action;
        // Matched as a substring, so the target folder case can give just the start of its line.
        std::string line; // what the log says
    } cases[] = {
        {"no measurement", [](BoardRoot&) {}, "", "Keine Messungen vorhanden",
         "No measurements to transfer\n"},
        {"measurement folder unreadable", [](BoardRoot& r) { std::filesystem::remove_all(r(MeaFolder())); },
         "Fehler ...", "Kein Zugriff auf Messdateien\n", "Error reading folder " + all + "\n"},
        {"target folder cannot be created",
         [](BoardRoot& r) {
             // A plain file occupying the folder's name makes creating the folder fail. D1.mea
             // keeps this case apart from the one without measurements.
             r.WriteFile("dev/sda1/Measurements", "a file");
             r.WriteFile(MeaFolder() + "/D1.mea", "x");
         },
         "Fehler auf Wechseldatenträger:", "Zielverzeichnis kann nicht erstellt werden",
         "Error creating folder \""},
        // What lies under a bare mount point is not the card's: not even read.
        {"memory card not mounted",
         [](BoardRoot& r) {
             r.WriteFile(MeaFolder() + "/D1.mea", "x");
             r.WriteFile(BareCardMarker(), "");
         },
         "Fehler ...", "Kein Zugriff auf Messdateien\n",
         "Folder " + all + " not read (memory card not mounted)\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.prepare(root);
        MeaCopy copy(MTF_SAVE_NATIVE, MountPoint);
        testing::internal::CaptureStdout();
        copy.Begin(AllMea());
        const std::string log = testing::internal::GetCapturedStdout();
        EXPECT_NE(log.find(c.line), std::string::npos) << log;
        EXPECT_EQ(copy.GetState(), MeaCopy::STOPPED);
        EXPECT_FALSE(copy.TransferStarted());
        EXPECT_EQ(copy.InfoText(), QString::fromUtf8(c.info));
        EXPECT_EQ(copy.ActionText(), QString::fromUtf8(c.action));
        EXPECT_FALSE(copy.ButtonCancels());
        EXPECT_FALSE(copy.Step());
        // Stopping in Begin does not yet release the stick. Exit is true because the button closes
        // instead of cancelling, yet Finish(true) still returns false, as nothing was transferred.
        EXPECT_TRUE(copy.HoldsStick());
        EXPECT_TRUE(copy.Exit()) << "Schliessen accepts";
        EXPECT_FALSE(copy.Finish(true));
        EXPECT_FALSE(copy.HoldsStick());
        EXPECT_FALSE(Mounted());
        // The stick was released, so the next case needs a new mount. copy is still alive at this
        // point: its destructor must leave alone a stick it no longer holds, or the next case
        // would start unmounted.
        ASSERT_EQ(Platform::Mount("/dev/sda1", MountPoint, "vfat", MS_SYNCHRONOUS, ""), 0);
        std::filesystem::remove_all(root(MeaFolder()));
        std::filesystem::remove(root(BareCardMarker()));
        root.MakeDir(MeaFolder());
        std::filesystem::remove_all(root("dev/sda1/Measurements"));
    }
}

TEST_F(MeaCopyTest, NativeCopiesAreByteIdenticalAndCompleteReleasesTheStick)
{
    const std::vector<std::string> names = SaveMeas(3);
    Modify(names[1]); // copied whatever its signature
    MeaCopy copy(MTF_SAVE_NATIVE, MountPoint);
    copy.Begin(AllMea());
    ASSERT_EQ(copy.GetState(), MeaCopy::TRANSFERRING);
    EXPECT_EQ(copy.InfoText(), QString::fromUtf8("3 Messungen werden übertragen ..."));
    EXPECT_TRUE(copy.ButtonCancels());
    EXPECT_TRUE(copy.Step());
    EXPECT_EQ(copy.ActionText(), QString::fromStdString(names[0]));
    EXPECT_EQ(copy.Count(), 1);
    RunSteps(copy);
    EXPECT_EQ(copy.GetState(), MeaCopy::COMPLETED);
    EXPECT_EQ(copy.Count(), 3);
    EXPECT_EQ(copy.InfoText(), QString());
    EXPECT_EQ(copy.ActionText(), QString::fromUtf8("Kopiervorgang abgeschlossen"));
    EXPECT_FALSE(copy.ButtonCancels());
    EXPECT_FALSE(Mounted()) << "released after the last file";
    // The copies are read under dev/sda1 because the mount point has already been released.
    for (const std::string& name : names)
        EXPECT_EQ(root.ReadFile("dev/sda1/Measurements/" + name), root.ReadFile(MeaFolder() + "/" + name));
    EXPECT_TRUE(copy.Exit());
    EXPECT_TRUE(copy.Finish(true));
}

// A transfer cut by a power loss leaves its temporary file in the stick's
// folder, where any PC shows it; the next transfer into that folder removes
// it, in either format, and leaves the operator's files and other folders be.
TEST_F(MeaCopyTest, ATransferRemovesWhatACutOneLeftInItsFolder)
{
    const std::vector<std::string> names = SaveMeas(1);
    root.WriteFile("dev/sda1/.D150609T101010A.mea~4242-3.vzpart", "not a transfer folder");
    for (const MeaTransFormat format : {MTF_SAVE_NATIVE, MTF_EXPORT_CSV}) {
        const std::string folder = std::string("dev/sda1/") + MeaCopy::TargetFolder(format) + "/";
        SCOPED_TRACE(folder);
        // Both suffixes are planted for each format, so a native transfer must also clear a cut
        // csv file, and the reverse.
        root.WriteFile(folder + ".D150609T101010A.mea~4242-1.vzpart", "cut");
        root.WriteFile(folder + ".D150609T101010A.csv~4242-2.vzpart", "cut");
        root.WriteFile(folder + "notes.txt", "the operator's");
        MeaCopy copy(format, MountPoint);
        copy.Begin(AllMea());
        RunSteps(copy);
        EXPECT_EQ(copy.GetState(), MeaCopy::COMPLETED);
        std::vector<std::string> left;
        for (const auto& entry : std::filesystem::directory_iterator(root(folder)))
            left.push_back(entry.path().filename().string());
        // Directory iteration has no fixed order. After sorting, the copied name comes before
        // notes.txt because upper case D sorts before lower case n.
        std::sort(left.begin(), left.end());
        const std::string copied = format == MTF_SAVE_NATIVE ? names[0] : "D150601T101010A.csv";
        EXPECT_EQ(left, (std::vector<std::string>{copied, "notes.txt"}));
        ASSERT_EQ(Platform::Mount("/dev/sda1", MountPoint, "vfat", MS_SYNCHRONOUS, ""), 0);
    }
    EXPECT_TRUE(root.Exists("dev/sda1/.D150609T101010A.mea~4242-3.vzpart"));
}

TEST_F(MeaCopyTest, TheFirstMeasurementNotAcceptedStopsTheCsvExport)
{
    const std::vector<std::string> names = SaveMeas(3);
    Modify(names[1]);
    MeaCopy copy(MTF_EXPORT_CSV, MountPoint);
    copy.Begin(AllMea());
    RunSteps(copy);
    EXPECT_EQ(copy.GetState(), MeaCopy::FAILED);
    // Count includes the file that failed: the first was exported, the second refused, the third
    // never started.
    EXPECT_EQ(copy.Count(), 2);
    EXPECT_EQ(copy.InfoText(), QString::fromUtf8("Kopiervorgang abgebrochen ..."));
    EXPECT_EQ(copy.ActionText(), QString::fromUtf8("Fehler bei Übertragung der Messung"));
    EXPECT_TRUE(copy.ButtonCancels());
    // Unlike completion, a failure keeps the stick held until Exit or Finish.
    EXPECT_TRUE(copy.HoldsStick());
    VZ::List<VZ::FileInfo> csv;
    ASSERT_TRUE(VZ::DIR_List(root("dev/sda1/MeasurementsCSV/*").c_str(), csv, VZ::DIR_ALL));
    ASSERT_EQ(csv.GetCount(), 1);
    EXPECT_EQ(std::string(VZ::PATH_GetFile(csv.First()().pathFile).Adr()),
              names[0].substr(0, names[0].size() - 3) + "csv");
    EXPECT_FALSE(copy.Exit()) << "Abbrechen rejects";
    EXPECT_FALSE(Mounted());
    EXPECT_FALSE(copy.Finish(false));
}

TEST_F(MeaCopyTest, AFullStickFailsBothFormatsWithoutPartialFiles)
{
    for (const MeaTransFormat format : {MTF_SAVE_NATIVE, MTF_EXPORT_CSV}) {
        SCOPED_TRACE(format);
        SaveMeas(2);
        root.WriteFile("platform.fail", "write /dev/sda1/\n");
        MeaCopy copy(format, MountPoint);
        copy.Begin(AllMea());
        RunSteps(copy);
        EXPECT_EQ(copy.GetState(), MeaCopy::FAILED);
        EXPECT_EQ(copy.Count(), 1);
        EXPECT_EQ(copy.ActionText(), QString::fromUtf8("Wechseldatenträger ist voll"));
        // is_empty throws if the folder is missing, so this also shows that the folder was created
        // and just the file writes failed.
        EXPECT_TRUE(
            std::filesystem::is_empty(root(std::string("dev/sda1/") + MeaCopy::TargetFolder(format))));
        // Finish without a preceding Exit must release the stick as well.
        EXPECT_FALSE(copy.Finish(false));
        EXPECT_FALSE(Mounted());
        std::filesystem::remove(root("platform.fail"));
        ASSERT_EQ(Platform::Mount("/dev/sda1", MountPoint, "vfat", MS_SYNCHRONOUS, ""), 0);
    }
}

TEST_F(MeaCopyTest, CancelBetweenTwoFilesStartsNoFurtherFile)
{
    SaveMeas(3);
    {
        MeaCopy copy(MTF_SAVE_NATIVE, MountPoint);
        copy.Begin(AllMea());
        ASSERT_TRUE(copy.Step());
        // Cancelling in mid-transfer unmounts at once, so a Step that still arrives must return
        // false without counting: Count stays at 1 of 3.
        EXPECT_FALSE(copy.Exit());
        EXPECT_FALSE(Mounted());
        EXPECT_FALSE(copy.Step()) << "a step scheduled before the cancel";
        EXPECT_EQ(copy.Count(), 1);
        EXPECT_FALSE(copy.Finish(false));
    }
    ASSERT_EQ(Platform::Mount("/dev/sda1", MountPoint, "vfat", MS_SYNCHRONOUS, ""), 0);
    {
        MeaCopy copy(MTF_SAVE_NATIVE, MountPoint);
        copy.Begin(AllMea());
        // Neither Exit nor Finish follows; the destructor at the end of this block has to release
        // the stick.
        ASSERT_TRUE(copy.Step());
    }
    EXPECT_FALSE(Mounted()) << "a transfer left any other way releases the stick too";
}
