#include "Settings.h"

#include "BiC.h"
#include "BoardRoot.h"
#include "Conf.h"
#include "LogTag.h"
#include "Platform.h"
#include "VZKeyValue.h"
#include <algorithm>
#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <utime.h>
#include <vector>

using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStdout;

namespace {

const std::string Folder = CFG::SettFileFolder;
const std::string File = Folder + "/" + CFG::SettFileName;
// Where the card is mounted: the settings folder lies at its top.
const std::string SettingsCard = Folder.substr(0, Folder.rfind('/'));

// The board root with the internal memory card in place.
class SettingsFile : public testing::Test
{
protected:
    SettingsFile()
    {
#if PRODUCT_ORVANE
        root.WriteFile("dev/mmcblk0p1", "");
#else
        root.WriteFile("dev/mmcblk0", "");
#endif
        root.MakeDir(SettingsCard);
    }

    void Write(const std::string& content) const
    {
        root.WriteFile(File, content);
    }
    std::string Content() const
    {
        return root.ReadFile(File);
    }

    std::map<std::string, std::string> Entries() const
    {
        VZ::KeyValue kv;
        EXPECT_TRUE(kv.Load(root(File).c_str()));
        std::map<std::string, std::string> entries;
        for (VZ::KeyValue::Entry e = kv.First(); e.IsValid(); e.Next())
            entries[std::string(e.GetKey())] = std::string(e.GetValue());
        return entries;
    }

    // Sets the file's modification time far back, so that any write shows.
    void Age() const
    {
        utimbuf times{978307200, 978307200};
        ASSERT_EQ(::utime(root(File).c_str(), &times), 0);
    }
    bool Untouched() const
    {
        struct stat st;
        return ::stat(root(File).c_str(), &st) == 0 && st.st_mtime == 978307200;
    }

    // A file of the product with the given entries after the identification.
    static std::string Valid(const std::string& entries)
    {
        return std::string(".ApplType = \"") + CFG::ApplType + "\"\r\n" + entries;
    }

    BoardRoot root;
};

const std::map<std::string, std::string> FactoryEntries = {
    {".ApplType", CFG::ApplType},
    {".ApplVers", CFG::ApplVers},
    {".BoardType", std::to_string(CFG::BoardType)},
    {"DisplayAutoDimTime", "20"},
    {"ApplLanguage", "DE"},
    {"UnitHumidity", "cels"},
    {"UnitPressure", "bar"},
    {"UnitTemperature", "cels"},
    {"DelOldestMea", "no"},
    {"FlowChartView", "no"},
    {"LimitMinInletPress", "1.200,120.000,17.000,0.120"},
    {"LimitMaxBkPress", "0.015,1.500,0.200,0.001"},
    {"MeaSaveNumber", "1"},
    {"MeaRecentName", "0"},
    {"InspJobNo", "0"},
    {"InspJobPasses", "1"},
    {"InspJobPassTime", "450"},
    {"SaveOneMsgAs", "NAT"},
    {"SaveAllMsgAs", "NAT"},
    {"ShowSensorValuesAfter", "75"},
    {"AutoPumpBack", "no"},
    {"AutoMeaBEnabled", "no"},
    {"AutoMeaBCount", "2"},
    {"AutoMeaBInterval", "30"},
    {"AutoMeaCEnabled", "no"},
    {"AutoMeaCCount", "2"},
    {"AutoMeaCInterval", "30"},
#if PRODUCT_ORVANE
    {"ShowAvailSensOnly", "yes"},
    {"LimitMinSF6", "97.0"},
    {"LimitMaxSO2", "12.000"},
    {"LimitMaxHF", "0.000"},
    {"LimitMaxHumidity", "-36.000,-32.000,198.000,24.000,---,---"},
    {"LimitMaxInletPress", "33.000,3300.000,480.000,3.300"},
    {"SensorPassageTime", "450"},
#else
    {"LimitMaxHumidity", "-5.000,-25.000,4000.000,500.000,---,---"},
    {"LimitMaxInletPress", "12.000,1200.000,170.000,1.200"},
    {"SensorPassageTime", "420"},
#endif
#if PRODUCT_PELLIX
    {"LimitMinNovec", "6.0"},
    {"LimitMinO2", "5.00"},
    {"InfluenceO2Novec", "0.000,0.000,3.000,0.000,5.000,0.000,8.000,0.000,25.000,0.000"},
#elif PRODUCT_TAVRIN
    {"LimitMaxSf6", "0.3"},
    {"LimitMaxHe", "0.3"},
    {"LimitMaxO2", "0.50"},
#endif
};

} // namespace

TEST_F(SettingsFile, WithoutAFileTheDefaultsApplyAndTheEndWritesTheFactoryFile)
{
    Settings s;
    CaptureStdout();
    s.Load();
    EXPECT_EQ(GetCapturedStdout(), Tag + File + ": file open failure (default settings applied)\n");
    EXPECT_TRUE(root.Exists(Folder));
    EXPECT_FALSE(root.Exists(File));

    s.Save();
    EXPECT_EQ(Entries(), FactoryEntries);
    const std::string title = std::string(" ") + CFG::ApplType + " Application settings";
    const std::string rule(title.size(), '-');
    EXPECT_EQ(Content().substr(0, 4 * 2 + 3 * (2 + title.size()) + 2),
              "# " + rule + "\r\n# " + title + "\r\n# " + rule + "\r\n# \r\n");
    struct stat st;
    ASSERT_EQ(::stat(root(File).c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0111, 0u) << "a data file, not a program";
}

// Without the card no folder is made, nor said to have failed: the card's
// own check at the start says what is missing. A folder the card refuses is
// logged.
TEST_F(SettingsFile, WithoutTheCardNoFolderIsMade)
{
    const std::string opened = Tag + File + ": file open failure (default settings applied)\n";
    const struct
    {
        const char* what;
        void (*board)(BoardRoot&);
        std::string log;
    } cases[] = {
        {"no card", [](BoardRoot&) {}, opened},
        {"a bare mount point",
         [](BoardRoot& r) {
             r.WriteFile(CFG::MMCDevice, "");
             r.WriteFile(SettingsCard + "/" + Platform::UnmountedMarker, "");
         },
         opened},
        {"a file in the folder's place",
         [](BoardRoot& r) {
             r.WriteFile(CFG::MMCDevice, "");
             r.WriteFile(Folder, "");
         },
         opened + Tag + "Error creating folder \"" + Folder + "\"\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        BoardRoot board;
        c.board(board);
        Settings s;
        CaptureStdout();
        s.Load();
        EXPECT_EQ(GetCapturedStdout(), c.log);
        EXPECT_FALSE(std::filesystem::is_directory(board(Folder)));
    }
}

TEST_F(SettingsFile, EachFieldFallsBackOnItsOwn)
{
    Write(Valid("DisplayAutoDimTime = \"30\"\r\n"
                "DelOldestMea = \"YES\"\r\n"
                "FlowChartView = \"maybe\"\r\n"
                "SensorPassageTime = \"45x\"\r\n"
                "InspJobPassTime = \"---\"\r\n"
                "UnitPressure = \"psi\"\r\n"
                "UnitHumidity = \"Cels\"\r\n"
                "MeaRecentName = \"80,252,102,0\"\r\n"
                "LimitMinInletPress = \"1.500,---,22.000,0.150\"\r\n"
                "AutoMeaCCount = \"0x10\"\r\n"));
    Settings s;
    CaptureStdout();
    s.Load();
    EXPECT_EQ(GetCapturedStdout(), "");
    EXPECT_EQ(s.dsplAutoDimTime, 30);
    EXPECT_TRUE(s.delOldestMea);
    EXPECT_EQ(s.flowChartView, def.flowChartView);
    EXPECT_EQ(s.sensPassageTime, def.sensPassageTime);
    EXPECT_EQ(s.inspJobPassTime, 450);
    EXPECT_EQ(s.unitPressure, Pressure::PSI);
    EXPECT_EQ(s.unitHumidity, Humidity::CELS);
    EXPECT_EQ(s.meaRecentName, QString::fromUtf8("P\u00fcf"));
    EXPECT_EQ(std::string(BiC(s.limitMinInletPress)), "1.500,---,22.000,0.150");
    EXPECT_EQ(s.autoMeaCCount, 16);
    // Missing keys take their defaults.
    EXPECT_EQ(std::string(BiC(s.limitMaxInletPress)), std::string(BiC(def.limitMaxInletPress)));
    EXPECT_EQ(s.applLanguage, LangCC("DE"));
    EXPECT_EQ(s.autoMeaBInterval, 30);
}

TEST_F(SettingsFile, UnusableFilesGiveAllDefaults)
{
    const std::string other = std::string(CFG::ApplType) == "Orvane" ? "Pellix" : "Orvane";
    const std::string foreign = ".ApplType = \"" + other + "\"\r\nDisplayAutoDimTime = \"30\"\r\n";
    const std::string kept = Tag + "Damaged settings file kept as \"" + File + ".bad\"\n";
    struct
    {
        const char* what;
        std::string content;
        std::string log;
        bool keep;
    } cases[] = {
        {"empty", "", Tag + "Settings file empty\n", false},
        {"comments only", "# a comment\r\n\r\n",
         Tag + "Settings file rejected (application type mismatch)\n" + kept, true},
        {"no identification", "DisplayAutoDimTime = \"30\"\r\n",
         Tag + "Settings file rejected (application type mismatch)\n" + kept, true},
        {"another product", foreign, Tag + "Settings file rejected (application type mismatch)\n" + kept,
         true},
        {"syntax error", Valid("# c\r\nDisplayAutoDimTime = 30\r\n"),
         Tag + File + ": 3: syntax error\n" + kept, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(root(File + ".bad"));
        Write(c.content);
        Settings s;
        s.dsplAutoDimTime = 99;
        CaptureStdout();
        s.Load();
        EXPECT_EQ(GetCapturedStdout(), c.log);
        EXPECT_EQ(s.dsplAutoDimTime, 20);
        EXPECT_EQ(root.Exists(File + ".bad"), c.keep);
    }
}

// One damaged byte gives all defaults, and the orderly end then writes them:
// the operator's file stays beside the new one, and the next start that
// reads its file whole moves it one place older, out of the way of the next
// damage.
TEST_F(SettingsFile, ADamagedFileIsKeptBesideTheOneTheSaveWrites)
{
    const std::string damaged = Valid("DisplayAutoDimTime = \"30\"\r\nDelOldestMea = \"yes\x01\"\r\n");
    Write(damaged);
    root.WriteFile(File + ".bad.1", "a damaged file of an earlier run");
    Settings s;
    CaptureStdout();
    s.Load();
    EXPECT_EQ(GetCapturedStdout(), Tag + File + ": 3: syntax error\n" + Tag +
                                       "Damaged settings file kept as \"" + File + ".bad\"\n");
    s.Save();
    EXPECT_EQ(Entries(), FactoryEntries);
    EXPECT_EQ(root.ReadFile(File + ".bad"), damaged);
    EXPECT_EQ(root.ReadFile(File + ".bad.1"), "a damaged file of an earlier run");

    for (int start = 0; start < 2; ++start) {
        SCOPED_TRACE(start);
        CaptureStdout();
        s.Load();
        EXPECT_EQ(GetCapturedStdout(), "");
        EXPECT_FALSE(root.Exists(File + ".bad"));
        EXPECT_EQ(root.ReadFile(File + ".bad.1"), damaged);
        EXPECT_EQ(root.ReadFile(File + ".bad.2"), "a damaged file of an earlier run");
        EXPECT_FALSE(root.Exists(File + ".bad.3"));
    }
}

// A damaged file that could not be kept holds the only copy of the
// operator's settings: it is reported and stays as it is, neither the save
// nor a reset replaces it, and the copies kept before stay too.
TEST_F(SettingsFile, ADamagedFileThatCannotBeKeptIsReportedAndLeftInPlace)
{
    // Beyond 512 bytes, the most a file may grow on the full card.
    const std::string damaged =
        Valid("MeaSaveNumber = \"4711\"\r\n# " + std::string(600, '-') + "\r\nDisplayAutoDimTime = 30\r\n");
    const std::string tooLarge =
        Valid("MeaSaveNumber = \"4711\"\r\n# ") + std::string(CFG::SettFileMaxSize, '-') + "\r\n";
    const std::string syntax = Tag + File + ": 4: syntax error\n";
    const std::string large = Tag + File + ": file too large (default settings applied)\n";
    const struct
    {
        const char* what;
        std::string content;
        std::vector<std::string> copies; // kept before; a "/" at the end makes a folder
        bool full;
        std::string log;
        std::string keptAs;
    } cases[] = {
        {"a folder in the place of the first copy", damaged, {".bad/"}, false, syntax, ".bad"},
        {"a folder in the place of the first copy, the file to be moved",
         tooLarge,
         {".bad/"},
         false,
         large,
         ".bad"},
        {"a folder in the place of a later copy", damaged, {".bad", ".bad.1/"}, false, syntax, ".bad.1"},
        {"a folder in the place of the oldest copy",
         damaged,
         {".bad", ".bad.1", ".bad.2", ".bad.3/"},
         false,
         syntax,
         ".bad.1"},
        {"the card full", damaged, {}, true, syntax, ".bad"},
        {"the card full in a run", damaged, {".bad"}, true, syntax, ".bad.1"},
    };
    const auto folder = [this] {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(root(Folder)))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    };
    std::signal(SIGXFSZ, SIG_IGN);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(root(Folder));
        Write(c.content);
        for (const std::string& copy : c.copies) {
            if (copy.back() == '/')
                root.MakeDir(File + copy + "in-the-way");
            else
                root.WriteFile(File + copy, "kept as " + copy);
        }
        const std::vector<std::string> before = folder();

        rlimit old;
        ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
        if (c.full) {
            rlimit small = old;
            small.rlim_cur = 512;
            ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
        }
        Settings s;
        CaptureStdout();
        s.Load();
        const std::string log = GetCapturedStdout();
        ::setrlimit(RLIMIT_FSIZE, &old);
        EXPECT_EQ(log, c.log + Tag + "Error keeping damaged settings file as \"" + File + c.keptAs + "\"\n");
        EXPECT_EQ(s.meaSaveNumber, 1);

        s.dsplAutoDimTime = 40;
        CaptureStdout();
        s.Save();
        EXPECT_EQ(GetCapturedStdout(), Tag + "Settings file left as it was (damaged, not kept)\n");
        CaptureStdout();
        const bool reset = s.Reset();
        EXPECT_EQ(GetCapturedStdout(), Tag + "Settings file left as it was (damaged, not kept)\n");
        EXPECT_FALSE(reset);

        EXPECT_TRUE(Content() == c.content);
        EXPECT_EQ(folder(), before);
        for (const std::string& copy : c.copies) {
            if (copy.back() != '/') {
                EXPECT_EQ(root.ReadFile(File + copy), "kept as " + copy);
            }
        }
    }
}

TEST_F(SettingsFile, ADuplicateKeyLeavesOnlyItsSecondValue)
{
    Write(Valid("DisplayAutoDimTime = \"30\"\r\nDelOldestMea = \"yes\"\r\nDisplayAutoDimTime = \"40\"\r\n"));
    Settings s;
    CaptureStdout();
    s.Load();
    EXPECT_EQ(GetCapturedStdout(), Tag + File + ": 4: duplicate key 'DisplayAutoDimTime'\n" + Tag +
                                       "Damaged settings file kept as \"" + File + ".bad\"\n");
    EXPECT_EQ(s.dsplAutoDimTime, 40);
    EXPECT_FALSE(s.delOldestMea);
}

TEST_F(SettingsFile, OtherVersionsAndBoardsAreAccepted)
{
    Write(Valid(".ApplVers = \"V0.01\"\r\n.BoardType = \"99\"\r\nDisplayAutoDimTime = \"30\"\r\n"));
    Settings s;
    s.Load();
    EXPECT_EQ(s.dsplAutoDimTime, 30);
}

TEST_F(SettingsFile, SavesOnlyWhatDiffersFromTheFile)
{
    Settings s;
    s.Load();
    s.Save();
    const std::string factory = Content();

    // Unchanged settings leave the file alone.
    Age();
    s.Load();
    s.Save();
    EXPECT_TRUE(Untouched());

    // Comments and headline are not part of the settings.
    Write("# another headline\r\n" + factory + "# trailing comment\r\n");
    Age();
    s.Load();
    s.Save();
    EXPECT_TRUE(Untouched());

    // Keys that name no field are dropped by the next save.
    Write(factory + "Obsolete = \"1\"\r\n");
    Age();
    s.Load();
    s.Save();
    EXPECT_FALSE(Untouched());
    EXPECT_EQ(Content(), factory);

    Age();
    s.dsplAutoDimTime = 30;
    s.Save();
    EXPECT_FALSE(Untouched());
    EXPECT_EQ(Entries().at("DisplayAutoDimTime"), "30");
}

TEST_F(SettingsFile, ChangedSettingsReadBackAsSaved)
{
    Settings s = def;
    s.applLanguage = LangCC("FR");
    s.unitHumidity = Humidity::FAHRPR;
    s.unitTemperature = Temperature::FAHR;
    s.flowChartView = true;
    s.limitMaxHumidity = Humidity(VZ::FixPnt3(-40), VZ::FixPnt3(-40), VZ::FixPnt3(127), VZ::FixPnt3(16));
    s.limitMaxBkPress = Pressure(VZ::FixPnt3(0.02, VZ::ROUND), VZ::FixPnt3(2), VZ::FixPnt3(0.3, VZ::ROUND),
                                 VZ::FixPnt3(0.002, VZ::ROUND));
    s.meaSaveNumber = 9999;
    s.meaRecentName = QString::fromUtf8("Schaltfeld \u00c4 \"7\", 8");
    s.saveAllMsgAs = MTF_EXPORT_CSV;
    s.autoMeaCInterval = 120;
#if PRODUCT_ORVANE
    s.limitMaxSO2 = VZ::FixPnt3(2.5, VZ::ROUND);
#elif PRODUCT_PELLIX
    s.limitMinO2 = VZ::FixPnt2(4.25, VZ::ROUND);
    s.influenceO2Novec.y2 = VZ::FixPnt3(-0.4, VZ::ROUND);
#elif PRODUCT_TAVRIN
    s.limitMaxHe = VZ::FixPnt1(2.5, VZ::ROUND);
#endif
    root.MakeDir(Folder);
    s.Save();

    Settings back;
    back.Load();
    EXPECT_EQ(back.applLanguage, LangCC("FR"));
    EXPECT_EQ(back.unitHumidity, Humidity::FAHRPR);
    EXPECT_EQ(back.unitTemperature, Temperature::FAHR);
    EXPECT_TRUE(back.flowChartView);
    EXPECT_EQ(std::string(BiC(back.limitMaxHumidity)), "-40.000,-40.000,127.000,16.000,---,---");
    EXPECT_EQ(std::string(BiC(back.limitMaxBkPress)), "0.020,2.000,0.300,0.002");
    EXPECT_EQ(back.meaSaveNumber, 9999);
    EXPECT_EQ(back.meaRecentName, s.meaRecentName);
    EXPECT_EQ(back.saveAllMsgAs, MTF_EXPORT_CSV);
    EXPECT_EQ(back.autoMeaCInterval, 120);
#if PRODUCT_ORVANE
    EXPECT_EQ(std::string(BiC(back.limitMaxSO2)), "2.500");
#elif PRODUCT_PELLIX
    EXPECT_EQ(std::string(BiC(back.limitMinO2)), "4.25");
    EXPECT_EQ(std::string(BiC(back.influenceO2Novec)),
              "0.000,0.000,3.000,0.000,5.000,-0.400,8.000,0.000,25.000,0.000");
#elif PRODUCT_TAVRIN
    EXPECT_EQ(std::string(BiC(back.limitMaxHe)), "2.5");
#endif
    // Read back whole: saving again finds nothing to write.
    Age();
    back.Save();
    EXPECT_TRUE(Untouched());
}

TEST_F(SettingsFile, AnInvalidPassageTimeIsStoredAsMissingAndReadsAsItsDefault)
{
    Settings s = def;
    s.inspJobPassTime = VZ::INVALID;
    root.MakeDir(Folder);
    s.Save();
    EXPECT_EQ(Entries().at("InspJobPassTime"), "---");
    Settings back;
    back.Load();
    EXPECT_EQ(back.inspJobPassTime, 450);
}

TEST_F(SettingsFile, AFailedWriteKeepsTheOldFile)
{
    Settings s;
    s.Load();
    s.Save();
    const std::string before = Content();
    ASSERT_GT(before.size(), 512u);

    // The card fills up after 512 bytes of any new file.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit old;
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    rlimit small = old;
    small.rlim_cur = 512;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    s.dsplAutoDimTime = 30;
    CaptureStdout();
    s.Save();
    const std::string log = GetCapturedStdout();
    ::setrlimit(RLIMIT_FSIZE, &old);

    EXPECT_EQ(log, Tag + "Error writing settings file\n");
    EXPECT_EQ(Content(), before);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(root(Folder)), {}), 1);
}

TEST_F(SettingsFile, ResetReturnsToTheFactoryFile)
{
    Settings s = def;
    s.dsplAutoDimTime = 600;
    s.autoPumpBack = true;
    s.meaRecentName = "Feld 3";
    root.MakeDir(Folder);
    s.Save();
    EXPECT_NE(Entries(), FactoryEntries);

    s.Reset();
    EXPECT_EQ(Entries(), FactoryEntries);
    EXPECT_EQ(s.dsplAutoDimTime, 20);
    EXPECT_FALSE(s.autoPumpBack);
    EXPECT_TRUE(s.meaRecentName.isEmpty());
    // The dialog's second save after a reset writes nothing.
    Age();
    s.Save();
    EXPECT_TRUE(Untouched());
}

// A zero byte ends what the key-value reader takes in: the lines before it
// count, the file is damaged and kept, so that the settings after it are
// not lost unseen when the save replaces the file.
TEST_F(SettingsFile, AZeroByteIsDamageAndTheLinesBeforeItCount)
{
    const std::string kept = Tag + "Damaged settings file kept as \"" + File + ".bad\"\n";
    const std::string before = Valid("DisplayAutoDimTime = \"30\"\r\n");
    const std::string after = "MeaSaveNumber = \"4711\"\r\nUnitPressure = \"psi\"\r\n";
    struct
    {
        const char* what;
        std::string content;
        std::string log;
        int dimTime;
        VZ::SInt32 saveNumber;
    } cases[] = {
        {"a line of zeros", before + std::string(21, '\0') + "\r\n" + after, "3: zero byte\n", 30, 1},
        {"a zero within a value", before + "DelOldestMea = \"ye" + std::string(1, '\0') + "s\"\r\n" + after,
         "3: zero byte\n", 30, 1},
        {"zeros after the last line", before + after + std::string(512, '\0'), "5: zero byte\n", 30, 4711},
        {"zeros from the first byte", std::string(64, '\0') + before + after,
         "1: zero byte\n" + Tag + "Settings file rejected (application type mismatch)\n", 20, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(root(File + ".bad"));
        Write(c.content);
        Settings s;
        CaptureStdout();
        s.Load();
        EXPECT_EQ(GetCapturedStdout(), Tag + File + ": " + c.log + kept);
        EXPECT_EQ(s.dsplAutoDimTime, c.dimTime);
        EXPECT_EQ(s.meaSaveNumber, c.saveNumber);
        EXPECT_EQ(root.ReadFile(File + ".bad"), c.content);

        // The save writes a sound file, also when the entries read were all.
        s.Save();
        EXPECT_EQ(Content().find('\0'), std::string::npos);
        EXPECT_EQ(Entries().at("DisplayAutoDimTime"), std::to_string(c.dimTime));
    }
}

// Reading a file of any size at every start, and again at every save, costs
// time and memory the board does not have: a file beyond the bound is
// damaged, put aside as it is (a copy would cost as much again) and the
// defaults apply.
TEST_F(SettingsFile, AFileBeyondTheBoundIsPutAside)
{
    const std::string head = Valid("DisplayAutoDimTime = \"30\"\r\n# ");
    const std::string atBound = head + std::string(CFG::SettFileMaxSize - head.size() - 2, 'x') + "\r\n";
    Write(atBound);
    Settings s;
    CaptureStdout();
    s.Load();
    EXPECT_EQ(GetCapturedStdout(), "");
    EXPECT_EQ(s.dsplAutoDimTime, 30);

    const std::string beyond = atBound + "\n";
    Write(beyond);
    CaptureStdout();
    s.Load();
    EXPECT_EQ(GetCapturedStdout(), Tag + File + ": file too large (default settings applied)\n" + Tag +
                                       "Damaged settings file kept as \"" + File + ".bad\"\n");
    EXPECT_EQ(s.dsplAutoDimTime, 20);
    EXPECT_FALSE(root.Exists(File));
    EXPECT_EQ(root.ReadFile(File + ".bad"), beyond);
    s.Save();
    EXPECT_EQ(Entries(), FactoryEntries);
}

// A settings file that is there (or may be, on a card that is not there
// yet) but could not be read is no file of defaults: the end leaves it alone
// unless the operator changed a setting. Then a file the card brought late
// is read first and keeps its values, and one that still cannot be read is
// kept before the save writes.
TEST_F(SettingsFile, AFileThatCouldNotBeReadIsNotReplacedByDefaults)
{
    const std::string operatorFile = Valid("MeaSaveNumber = \"4711\"\r\nUnitPressure = \"psi\"\r\n");
    const std::string left = Tag + "Settings file left as it was (not read at start, no operator change)\n";
    const std::string readLate = Tag + "Settings file read before saving (not read at start)\n";
    const std::string kept = Tag + "Damaged settings file kept as \"" + File + ".bad\"\n";
    enum Change
    {
        NONE,
        SETTING,
        RESET
    };
    const struct
    {
        const char* what;
        bool cardLate; // else a folder stands in the file's place
        Change change;
        std::string log;
        const char* saveNumber; // in the file written
    } cases[] = {
        {"card late, nothing changed", true, NONE, left, nullptr},
        {"card late, a setting changed", true, SETTING, readLate, "4711"},
        {"card late, reset", true, RESET, readLate, "1"},
        {"unreadable, nothing changed", false, NONE, left, nullptr},
        {"unreadable, a setting changed", false, SETTING, kept, "1"},
        {"unreadable, reset", false, RESET, kept, "1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(root(Folder));
        if (c.cardLate)
            std::filesystem::remove(root(CFG::MMCDevice));
        else
            root.MakeDir(File + "/in-the-way");
        Settings s;
        CaptureStdout();
        s.Load();
        EXPECT_EQ(GetCapturedStdout().find(Tag + File + ": file open failure (default settings applied)\n"),
                  0u);
        EXPECT_EQ(s.meaSaveNumber, 1);
        if (c.cardLate) {
            root.WriteFile(CFG::MMCDevice, "");
            Write(operatorFile);
        }

        if (c.change == SETTING)
            s.dsplAutoDimTime = 30;
        CaptureStdout();
        bool stored = true;
        if (c.change == RESET)
            stored = s.Reset();
        else
            s.Save();
        EXPECT_EQ(GetCapturedStdout(), c.log);
        EXPECT_TRUE(stored);
        if (c.change == NONE) {
            EXPECT_EQ(c.cardLate ? Content() : "", c.cardLate ? operatorFile : "");
            EXPECT_EQ(root.Exists(File + "/in-the-way"), !c.cardLate);
            EXPECT_FALSE(root.Exists(File + ".bad"));
            continue;
        }
        EXPECT_EQ(root.Exists(File + ".bad"), !c.cardLate);
        EXPECT_EQ(root.Exists(File + ".bad/in-the-way"), !c.cardLate);
        EXPECT_EQ(Entries().at("DisplayAutoDimTime"), c.change == SETTING ? "30" : "20");
        EXPECT_EQ(Entries().at("MeaSaveNumber"), c.saveNumber);

        // Written once, the file is the program's again.
        Age();
        s.dsplAutoDimTime = 40;
        CaptureStdout();
        s.Save();
        EXPECT_EQ(GetCapturedStdout(), "");
        EXPECT_FALSE(Untouched());
        EXPECT_EQ(Entries().at("MeaSaveNumber"), c.saveNumber);
        EXPECT_EQ(root.Exists(File + ".bad"), !c.cardLate);
    }
}

// The card's device is there from the start, its file system mounted only
// later, over a bare mount point: the file the program could not see is the
// operator's. Nothing is made on the root file system under the mount point;
// once the card is mounted the file is read before the save, and the
// settings changed meanwhile are written over its values, the others kept.
TEST_F(SettingsFile, AFileOnACardMountedLateIsReadBeforeTheSave)
{
    const std::string operatorFile = Valid("MeaSaveNumber = \"4711\"\r\nInspJobPasses = \"7\"\r\n"
                                           "UnitPressure = \"psi\"\r\n");
    const std::string duplicate = Valid("MeaSaveNumber = \"4711\"\r\nInspJobPasses = \"7\"\r\n"
                                        "InspJobPasses = \"8\"\r\n");
    const std::string cardFile = "dev/card/Settings/" + std::string(CFG::SettFileName);
    const std::string left = Tag + "Settings file left as it was (not read at start, no operator change)\n";
    const std::string readLate = Tag + "Settings file read before saving (not read at start)\n";
    using Entries = std::map<std::string, std::string>;
    const struct
    {
        const char* what;
        std::string content;
        bool mountedLater;
        void (*change)(Settings&);
        std::string log;
        Entries written; // nothing written when empty
    } cases[] = {
        {"mounted, nothing changed", operatorFile, true, [](Settings&) {}, left, {}},
        {"mounted, a setting changed",
         operatorFile,
         true,
         [](Settings& s) { s.dsplAutoDimTime = 30; },
         readLate,
         {{"MeaSaveNumber", "4711"},
          {"InspJobPasses", "7"},
          {"UnitPressure", "psi"},
          {"DisplayAutoDimTime", "30"}}},
        {"mounted, a setting of the file changed",
         operatorFile,
         true,
         [](Settings& s) {
             s.unitPressure = Pressure::KPA;
             s.autoPumpBack = true;
         },
         readLate,
         {{"MeaSaveNumber", "4711"},
          {"InspJobPasses", "7"},
          {"UnitPressure", "kPa"},
          {"AutoPumpBack", "yes"}}},
        {"mounted, the file damaged",
         duplicate,
         true,
         [](Settings& s) { s.dsplAutoDimTime = 30; },
         Tag + File + ": 4: duplicate key 'InspJobPasses'\n" + Tag + "Damaged settings file kept as \"" +
             File + ".bad\"\n" + readLate,
         {{"MeaSaveNumber", "1"}, {"InspJobPasses", "8"}, {"DisplayAutoDimTime", "30"}}},
        {"never mounted, nothing changed", operatorFile, false, [](Settings&) {}, left, {}},
        {"never mounted, a setting changed",
         operatorFile,
         false,
         [](Settings& s) { s.dsplAutoDimTime = 30; },
         Tag + "Settings file not written (memory card not mounted)\n",
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        BoardRoot board;
        board.WriteFile(CFG::MMCDevice, "");
        board.WriteFile(SettingsCard + "/" + Platform::UnmountedMarker, "");
        board.WriteFile(cardFile, c.content);

        Settings s;
        CaptureStdout();
        s.Load();
        EXPECT_EQ(GetCapturedStdout(), Tag + File + ": file open failure (default settings applied)\n");
        EXPECT_EQ(s.meaSaveNumber, 1);
        EXPECT_FALSE(board.Exists(Folder));

        if (c.mountedLater) {
            ASSERT_EQ(Platform::Mount("/dev/card", SettingsCard.c_str(), "vfat", 0, ""), 0);
        }
        c.change(s);
        CaptureStdout();
        s.Save();
        EXPECT_EQ(GetCapturedStdout(), c.log);
        if (!c.mountedLater) {
            EXPECT_FALSE(board.Exists(Folder));
        }
        if (c.written.empty()) {
            EXPECT_EQ(board.ReadFile(cardFile), c.content);
            EXPECT_FALSE(board.Exists(cardFile + ".bad"));
            continue;
        }
        EXPECT_EQ(board.Exists(cardFile + ".bad") ? board.ReadFile(cardFile + ".bad") : "",
                  c.content == duplicate ? duplicate : "");
        // The factory values but for those of the file and the changes.
        Entries expected = FactoryEntries;
        for (const auto& [key, value] : c.written)
            expected[key] = value;
        VZ::KeyValue kv;
        ASSERT_TRUE(kv.Load(board(cardFile).c_str()));
        Entries written;
        for (VZ::KeyValue::Entry e = kv.First(); e.IsValid(); e.Next())
            written[std::string(e.GetKey())] = std::string(e.GetValue());
        EXPECT_EQ(written, expected);
    }
}

// Over a file that a card mounted late brought, only what the operator
// changed since the start is written. What the program adjusted on its own
// is no change of his, whether it came before or after his own; a setting
// he set back to its value at the start is none, and one he set to its
// factory value after the program had adjusted it is his. A measurement
// name he set brings its running number along.
TEST_F(SettingsFile, OnlyTheOperatorsChangesGoOverAFileReadLate)
{
    const std::string name = std::string(BiC(QStringLiteral("Trafo 7")));
    const std::string late = Valid("DisplayAutoDimTime = \"30\"\r\nMeaSaveNumber = \"57\"\r\n"
                                   "MeaRecentName = \"" +
                                   name + "\"\r\nUnitPressure = \"psi\"\r\n");
    const std::string left = Tag + "Settings file left as it was (not read at start, no operator change)\n";
    const std::string readLate = Tag + "Settings file read before saving (not read at start)\n";
    using Values = std::map<std::string, std::string>;
    using Adjustment = Settings::ProgramAdjustment;
    const struct
    {
        const char* what;
        void (*meanwhile)(Settings&);
        Values written; // over the file's entries; the file left as it was when empty
    } cases[] = {
        {"the program adjusts a setting the file holds",
         [](Settings& s) {
             const Adjustment a(s);
             s.dsplAutoDimTime = 600;
         },
         {}},
        {"the program adjusts settings the file lacks, in two turns",
         [](Settings& s) {
             {
                 const Adjustment a(s);
                 s.autoPumpBack = true;
             }
             const Adjustment a(s);
             s.sensPassageTime = 900;
         },
         {}},
        {"the operator changes a setting",
         [](Settings& s) { s.dsplAutoDimTime = 600; },
         {{"DisplayAutoDimTime", "600"}}},
        {"the operator changes one setting, the program another",
         [](Settings& s) {
             s.autoPumpBack = true;
             const Adjustment a(s);
             s.dsplAutoDimTime = 600;
         },
         {{"AutoPumpBack", "yes"}}},
        {"the program adjusts what the operator changed",
         [](Settings& s) {
             s.dsplAutoDimTime = 600;
             const Adjustment a(s);
             s.dsplAutoDimTime = 500;
         },
         {{"DisplayAutoDimTime", "500"}}},
        {"the operator changes what the program adjusted",
         [](Settings& s) {
             {
                 const Adjustment a(s);
                 s.dsplAutoDimTime = 600;
             }
             s.dsplAutoDimTime = 700;
         },
         {{"DisplayAutoDimTime", "700"}}},
        {"the operator sets the factory value of what the program adjusted",
         [](Settings& s) {
             {
                 const Adjustment a(s);
                 s.unitPressure = Pressure::KPA;
             }
             s.unitPressure = Pressure::BAR;
         },
         {{"UnitPressure", "bar"}}},
        {"the operator sets a setting back to its value at the start",
         [](Settings& s) {
             s.dsplAutoDimTime = 600;
             s.dsplAutoDimTime = 20;
         },
         {}},
        {"the operator sets a measurement name, its number restarting",
         [](Settings& s) {
             s.meaRecentName = QStringLiteral("Feld 2");
             s.meaSaveNumber = 1;
         },
         {{"MeaRecentName", std::string(BiC(QStringLiteral("Feld 2")))}, {"MeaSaveNumber", "1"}}},
        {"measurements counted under the file's name",
         [](Settings& s) { s.meaSaveNumber = 3; },
         {{"MeaSaveNumber", "3"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(root(SettingsCard));
        root.WriteFile(SettingsCard + "/" + Platform::UnmountedMarker, "");
        Write(late);
        Settings s;
        CaptureStdout();
        s.Load();
        GetCapturedStdout();
        ASSERT_EQ(s.dsplAutoDimTime, 20);

        c.meanwhile(s);
        std::filesystem::remove(root(SettingsCard + "/" + Platform::UnmountedMarker));
        CaptureStdout();
        s.Save();
        const std::string log = GetCapturedStdout();
        if (c.written.empty()) {
            EXPECT_EQ(log, left);
            EXPECT_EQ(Content(), late);
            continue;
        }
        EXPECT_EQ(log, readLate);
        Values expected = FactoryEntries;
        expected["DisplayAutoDimTime"] = "30";
        expected["MeaSaveNumber"] = "57";
        expected["MeaRecentName"] = name;
        expected["UnitPressure"] = "psi";
        for (const auto& [key, value] : c.written)
            expected[key] = value;
        EXPECT_EQ(Entries(), expected);
    }
}

// A settings file read from a bare mount point is not the card's: nothing
// is read there, and a card mounted later keeps its own file.
TEST_F(SettingsFile, AFileUnderABareMountPointIsNotTaken)
{
    root.WriteFile(SettingsCard + "/" + Platform::UnmountedMarker, "");
    Write(Valid("MeaSaveNumber = \"12\"\r\n"));
    Settings s;
    CaptureStdout();
    s.Load();
    GetCapturedStdout();
    EXPECT_EQ(s.meaSaveNumber, 1);
    CaptureStdout();
    s.Save();
    EXPECT_EQ(GetCapturedStdout(),
              Tag + "Settings file left as it was (not read at start, no operator change)\n");
    EXPECT_EQ(Content(), Valid("MeaSaveNumber = \"12\"\r\n"));
}

// In a run of damaged starts the save writes the defaults, and it is that
// file which the next start finds damaged: however long the run, the copy of
// the operator's own file stays, and the later ones take turns beside it. A
// start that reads its file whole ends the run.
TEST_F(SettingsFile, TheOperatorsFileOutlastsARunOfDamagedStarts)
{
    std::vector<std::string> found = {Valid("MeaSaveNumber = \"4711\"\r\nUnitPressure = psi\r\n")};
    Write(found.back());
    Settings s;
    for (int start = 0; start < 9; ++start) {
        SCOPED_TRACE(start);
        CaptureStdout();
        s.Load();
        const std::string log = GetCapturedStdout();
        const std::string keptAs = start == 0 ? ".bad" : ".bad.1";
        EXPECT_NE(log.find("Damaged settings file kept as \"" + File + keptAs + "\"\n"), std::string::npos)
            << log;
        EXPECT_EQ(s.meaSaveNumber, 1);
        // The operator sets something again, the end saves it, and the card
        // damages the file once more.
        s.dsplAutoDimTime = 30 + start;
        s.Save();
        found.push_back(Content() + "DelOldestMea = yes\r\n");
        Write(found.back());
    }
    EXPECT_EQ(root.ReadFile(File + ".bad"), found[0]);
    EXPECT_EQ(root.ReadFile(File + ".bad.1"), found[8]);
    EXPECT_EQ(root.ReadFile(File + ".bad.2"), found[7]);
    EXPECT_EQ(root.ReadFile(File + ".bad.3"), found[6]);
    EXPECT_FALSE(root.Exists(File + ".bad.4"));

    // Read whole, the file ends the run; the next damage is kept first.
    const std::string sound = Valid("MeaSaveNumber = \"12\"\r\n");
    Write(sound);
    s.Load();
    EXPECT_EQ(s.meaSaveNumber, 12);
    EXPECT_FALSE(root.Exists(File + ".bad"));
    EXPECT_EQ(root.ReadFile(File + ".bad.1"), found[0]);
    EXPECT_EQ(root.ReadFile(File + ".bad.2"), found[8]);
    EXPECT_EQ(root.ReadFile(File + ".bad.3"), found[7]);
    for (int start = 0; start < 5; ++start) {
        Write(start == 0 ? sound + "DelOldestMea = yes\r\n" : Content() + "DelOldestMea = yes\r\n");
        CaptureStdout();
        s.Load();
        GetCapturedStdout();
        s.Save();
    }
    EXPECT_EQ(root.ReadFile(File + ".bad"), sound + "DelOldestMea = yes\r\n");
}
