// The measurement table: how it follows the folder through the index cache
// (added, changed, deleted, foreign files; a damaged cache; the cache written
// only when needed), what its model shows, how views keep their rows, and a
// save loop killed at random moments.
#include "MeaTable.h"

#include "BoardRoot.h"
#include "CardMount.h"
#include "Conf.h"
#include "MeaSample.h"
#include "Platform.h"
#include "PrintIt.h"
#include "Resources.h"
#include "VZFile.h"

#include <QFile>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QSignalSpy>
#include <QTableView>
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <poll.h>
#include <random>
#include <string>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using Names = std::vector<std::string>;

// Missing amounts in a cache line.
#if PRODUCT_TAVRIN
const std::string NO_AMOUNTS = "---|---";
#else
const std::string NO_AMOUNTS = "---";
#endif

class MeaTableTest : public ::testing::Test
{
protected:
    void SetUp() override { root.MakeDir(Folder()); }

    static std::string Folder() { return Platform::BoardPath(std::string(CFG::MeaFilesFolder)); }
    static std::string Cache()
    {
        return Platform::BoardPath(std::string(CFG::MeaHdrPath)) + "/" + CFG::MeaHdrFile;
    }
    std::string File(const std::string& name) const { return Folder() + "/" + name; }

    void Save(const std::string& name, int n) const { ASSERT_TRUE(SampleMea(n).Save(name.c_str())); }

    // The cache file's identity: every write replaces the file.
    static ino_t CacheInode()
    {
        struct stat st;
        return ::stat(Cache().c_str(), &st) == 0 ? st.st_ino : 0;
    }

    // Updates and tells how many files were loaded for it.
    int Update()
    {
        testing::internal::CaptureStdout();
        table.Update();
        const std::string out = testing::internal::GetCapturedStdout();
        int loaded = 0;
        for (size_t at = out.find("Header updated for"); at != std::string::npos;
             at = out.find("Header updated for", at + 1))
            ++loaded;
        return loaded;
    }

    static Names Rows(const MeaTable& t)
    {
        Names names;
        for (int r = 0; r < t.GetSize(); ++r)
            names.push_back(std::string(t[r]->GetFileName()));
        return names;
    }

    // The cache's lines as the entries of the rows would give them.
    static std::string ExpectedCache(const MeaTable& t)
    {
        VZ::KeyValue kv;
        for (int r = 0; r < t.GetSize(); ++r) {
            VZ::String name, line;
            t[r]->Export(name, line);
            kv(name, line);
        }
        kv.Save("expected.dat");
        VZ::String text;
        VZ::FILE_Read("expected.dat", text);
        return std::string(text);
    }

    BoardRoot root;
    MeaTable table;
};

TEST_F(MeaTableTest, EmptyFolderGetsAnEmptyCacheAndNothingMore)
{
    EXPECT_EQ(Update(), 0);
    EXPECT_TRUE(table.IsEmpty());
    EXPECT_EQ(table.rowCount(), 0);
    ASSERT_TRUE(root.Exists(Cache()));
    EXPECT_EQ(root.ReadFile(Cache()), "");
    const ino_t inode = CacheInode();
    EXPECT_EQ(Update(), 0);
    EXPECT_EQ(CacheInode(), inode);
}

TEST_F(MeaTableTest, FollowsAddedChangedDeletedAndForeignFiles)
{
    Save("D150601T101304A.mea", 3);
    Save("D150601T101204A.mea", 1);
    Save("D150601T101504A.mea", 2);
    EXPECT_EQ(Update(), 3);
    const Names added = {"D150601T101204A.mea", "D150601T101504A.mea", "D150601T101304A.mea"};
    EXPECT_EQ(Rows(table), added); // by measurement time, not by name
    EXPECT_EQ(root.ReadFile(Cache()), ExpectedCache(table));
    ino_t inode = CacheInode();

    // Nothing changed: nothing loaded, nothing written.
    EXPECT_EQ(Update(), 0);
    EXPECT_EQ(Rows(table), added);
    EXPECT_EQ(CacheInode(), inode);

    // A changed file is loaded again and moves to its new place.
    Mea changed = SampleMea(9);
    changed.name = QStringLiteral("Geändert");
    ASSERT_TRUE(changed.Save("D150601T101504A.mea"));
    EXPECT_EQ(Update(), 1);
    EXPECT_EQ(Rows(table), Names({"D150601T101204A.mea", "D150601T101304A.mea", "D150601T101504A.mea"}));
    EXPECT_EQ(table[2]->GetMeaName(), QStringLiteral("Geändert"));
    EXPECT_NE(CacheInode(), inode);
    EXPECT_EQ(root.ReadFile(Cache()), ExpectedCache(table));
    inode = CacheInode();

    // A deleted file's row goes without loading anything.
    ASSERT_TRUE(VZ::FILE_Delete(File("D150601T101204A.mea").c_str()));
    EXPECT_EQ(Update(), 0);
    EXPECT_EQ(Rows(table), Names({"D150601T101304A.mea", "D150601T101504A.mea"}));
    EXPECT_NE(CacheInode(), inode);
    EXPECT_EQ(root.ReadFile(Cache()), ExpectedCache(table));

    // Foreign files: upper-case extension listed; other names, folders and
    // the cache itself not; unreadable and modified files with their marks.
    Save("D150601T101404A.MEA", 2);
    root.WriteFile(File("notes.txt"), "x");
    root.MakeDir(File("folder.mea"));
    root.WriteFile(File("junk.mea"), "no measurement");
    std::string text = root.ReadFile(File("D150601T101304A.mea"));
    text.replace(text.find("\"41\""), 4, "\"401\"");
    root.WriteFile(File("D150601T101304A.mea"), text);
    EXPECT_EQ(Update(), 3);
    EXPECT_EQ(Rows(table),
              Names({"D150601T101404A.MEA", "D150601T101304A.mea", "D150601T101504A.mea", "junk.mea"}));
    EXPECT_EQ(table[0]->GetStatus(), MeaHeader::ACCEPTED);
    EXPECT_EQ(table[1]->GetStatus(), MeaHeader::MODIFIED);
    EXPECT_EQ(table[3]->GetStatus(), MeaHeader::REJECTED);
    EXPECT_EQ(table.data(table.index(1, 1), Qt::ForegroundRole).value<QBrush>(), QBrush(Qt::red));
    EXPECT_EQ(table.data(table.index(3, 0), Qt::ForegroundRole).value<QBrush>(), QBrush(Qt::gray));
    EXPECT_FALSE(table.data(table.index(0, 2), Qt::ForegroundRole).isValid());
    EXPECT_EQ(root.ReadFile(Cache()), ExpectedCache(table));
    EXPECT_EQ(Update(), 0);
}

TEST_F(MeaTableTest, DamagedCacheOrRefusedLinesAreRepaired)
{
    Save("D150601T101204A.mea", 1);
    Save("D150601T101304A.mea", 2);
    EXPECT_EQ(Update(), 2);
    const std::string good = root.ReadFile(Cache());

    root.WriteFile(Cache(), "garbage \" line\r\n");
    EXPECT_EQ(Update(), 2);
    EXPECT_EQ(root.ReadFile(Cache()), good);

    // A line of the wrong number of fields: that file counts as new.
    std::string text = good;
    text.replace(text.find("|P|A"), 4, "|P|A|A");
    root.WriteFile(Cache(), text);
    EXPECT_EQ(Update(), 1);
    EXPECT_EQ(root.ReadFile(Cache()), good);
    EXPECT_EQ(Rows(table), Names({"D150601T101204A.mea", "D150601T101304A.mea"}));

    // An entry for a file that is no longer there goes.
    text = good;
    const std::string line = text.substr(0, text.find("\r\n") + 2);
    text.insert(0, "D000101T000000A.mea" + line.substr(line.find(' ')));
    root.WriteFile(Cache(), text);
    EXPECT_EQ(Update(), 0);
    EXPECT_EQ(root.ReadFile(Cache()), good);

    // A cache far larger than any is not read, but rebuilt.
    ASSERT_EQ(::truncate(Cache().c_str(), 8 << 20), 0);
    EXPECT_EQ(Update(), 2);
    EXPECT_EQ(root.ReadFile(Cache()), good);
}

// A damaged line of the cache is refused on its own: its file is loaded again
// and the line written as it should be, while the lines around it are still
// taken. A line is trusted only when it reads back to its very text and is
// the only one that names its file.
TEST_F(MeaTableTest, DamagedCacheLineIsRefusedAndTheOthersStillTaken)
{
    const Names files = {"D150601T101204A.mea", "D150601T101304A.mea", "D150601T101404A.mea"};
    for (int n = 0; n < 3; ++n)
        Save(files[n], n + 1);
    EXPECT_EQ(Update(), 3);
    const std::string good = root.ReadFile(Cache());
    std::vector<std::string> lines;
    for (int r = 0; r < table.GetSize(); ++r) {
        VZ::String name, line;
        table[r]->Export(name, line);
        lines.push_back(std::string(line));
    }
    // The middle line from its key to its closing quote, and the last key.
    const size_t from = good.find(files[1]);
    const size_t to = good.find("\r\n", from) - 1;
    const size_t lastKey = good.find(files[2]);
    ASSERT_EQ(good[to], '"');
    ASSERT_NE(lastKey, std::string::npos);

    const struct
    {
        const char* damage;
        std::function<void(std::string&)> apply;
        int loaded;
    } cases[] = {
        {"two flipped bits: status A to @, month 06 to 07",
         [&](std::string& t) {
             t[to - 1] ^= 0x01;
             t[t.find("2015-06", from) + 6] ^= 0x01;
         },
         1},
        {"a status of no known form", [&](std::string& t) { t[to - 1] = 'a'; }, 1},
        {"a size not in the writer's form", [&](std::string& t) { t.insert(t.find('"', from) + 1, "0"); }, 1},
        {"a zero byte in the name", [&](std::string& t) { t[t.find("|77,", from) + 1] = '\0'; }, 1},
        {"a zero byte at the line start", [&](std::string& t) { t[from] = '\0'; }, 1},
        {"no closing quote", [&](std::string& t) { t.erase(to, 1); }, 1},
        // The last line names the middle file: neither line is trusted.
        {"a file named twice", [&](std::string& t) { t.replace(lastKey, files[1].size(), files[1]); }, 2},
    };
    for (const auto& c : cases) {
        std::string text = good;
        c.apply(text);
        root.WriteFile(Cache(), text);
        EXPECT_EQ(Update(), c.loaded) << c.damage;
        EXPECT_EQ(Rows(table), files) << c.damage;
        for (int r = 0; r < table.GetSize() && r < int(lines.size()); ++r) {
            VZ::String name, line;
            table[r]->Export(name, line);
            EXPECT_EQ(std::string(line), lines[size_t(r)]) << c.damage << ", row " << r;
        }
        EXPECT_EQ(root.ReadFile(Cache()), good) << c.damage;
        EXPECT_EQ(Update(), 0) << c.damage;
    }
}

// A card that takes no cache (read-only, say) lists its measurements all the
// same, each loaded from its file, and says once that the cache is missing.
TEST_F(MeaTableTest, CardThatTakesNoCacheListsItsFilesAllTheSame)
{
    Save("D150601T101204A.mea", 1);
    Save("D150601T101304A.mea", 2);
    // Root is not bound by the folder's mode: the child that lists gives up
    // its rights first.
    ASSERT_EQ(::chmod(root.Path().c_str(), 0755), 0);
    for (const char* name : {"D150601T101204A.mea", "D150601T101304A.mea"})
        ASSERT_EQ(::chmod(File(name).c_str(), 0644), 0);
    ASSERT_EQ(::chmod(Folder().c_str(), 0555), 0);
    int out[2];
    ASSERT_EQ(::pipe(out), 0);
    std::fflush(stdout);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(out[0]);
        ::dup2(out[1], STDOUT_FILENO);
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
            ::_exit(2);
        if (::access(Folder().c_str(), W_OK) == 0 || ::access(Folder().c_str(), R_OK | X_OK) != 0)
            ::_exit(2);
        table.Update();
        for (int r = 0; r < table.GetSize(); ++r)
            std::printf("row %s %d\n", static_cast<const char*>(table[r]->GetFileName()),
                        int(table[r]->GetStatus()));
        std::fflush(stdout);
        ::_exit(0);
    }
    ::close(out[1]);
    std::string log;
    char buffer[512];
    for (ssize_t n; (n = ::read(out[0], buffer, sizeof(buffer))) > 0;)
        log.append(buffer, size_t(n));
    ::close(out[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_EQ(::chmod(Folder().c_str(), 0755), 0);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 2)
        GTEST_SKIP() << "no way here to list the folder without the right to write to it";
    ASSERT_EQ(WEXITSTATUS(status), 0) << log;

    const std::string accepted = " " + std::to_string(int(MeaHeader::ACCEPTED)) + "\n";
    EXPECT_NE(log.find("row D150601T101204A.mea" + accepted), std::string::npos) << log;
    EXPECT_NE(log.find("row D150601T101304A.mea" + accepted), std::string::npos) << log;
    const std::string missing = "Error creating header file";
    ASSERT_NE(log.find(missing), std::string::npos) << log;
    EXPECT_EQ(log.find(missing, log.find(missing) + 1), std::string::npos) << log;
    EXPECT_EQ(log.find("Error writing file"), std::string::npos) << log;
    EXPECT_FALSE(root.Exists(Cache()));
}

// File names come from the card as they are. One that cannot be a key of the
// cache (a blank, a line end, "=") stays out of it and is loaded by every
// listing; it never breaks the cache's lines for the others.
TEST_F(MeaTableTest, NamesTheCacheCannotHoldAreListedAndLoadedEachTime)
{
    Save("D150601T101204A.mea", 1);
    Save("a b.mea", 2);
    Save("x\r\nD150601T101204A.mea = \"1|2\".mea", 3);
    Save("q=.mea", 4);
    Save("a\"b.mea", 5); // a quote may stand in a key
    const Names rows = {"D150601T101204A.mea", "a b.mea", "x\r\nD150601T101204A.mea = \"1|2\".mea", "q=.mea",
                        "a\"b.mea"};
    EXPECT_EQ(Update(), 5);
    EXPECT_EQ(Rows(table), rows);
    const std::string cache = root.ReadFile(Cache());
    EXPECT_EQ(cache, ExpectedCache(table));
    VZ::KeyValue kv;
    ASSERT_TRUE(kv.Load(Cache().c_str()));
    EXPECT_EQ(kv.GetCount(), 2);
    EXPECT_TRUE(kv.Has("D150601T101204A.mea"));
    EXPECT_TRUE(kv.Has("a\"b.mea"));

    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(Update(), 3);
        EXPECT_EQ(Rows(table), rows);
        for (int r = 0; r < table.GetSize(); ++r)
            EXPECT_EQ(table[r]->GetStatus(), MeaHeader::ACCEPTED) << r;
        EXPECT_EQ(root.ReadFile(Cache()), cache);
    }
}

TEST_F(MeaTableTest, ModelTextsIconsAndHeaders)
{
    Mea today = SampleMea(1);
    today.dateTime = VZ::DateTime::Now();
    ASSERT_TRUE(today.Save("today.mea"));
    Save("D150601T101304A.mea", 1);
    Update();
    ASSERT_EQ(table.GetSize(), 2);
    EXPECT_EQ(table.columnCount(), 3);
    EXPECT_EQ(table.data(table.index(0, 0), Qt::DisplayRole).toString(), PrintDate(VZ::Date(1, 6, 2015)));
    EXPECT_EQ(table.data(table.index(1, 0), Qt::DisplayRole).toString(), QStringLiteral("heute"));
    EXPECT_EQ(table.data(table.index(1, 1), Qt::DisplayRole).toString(), QStringLiteral("M1"));
    EXPECT_FALSE(table.data(table.index(1, 2), Qt::DisplayRole).isValid());
    EXPECT_FALSE(table.data(table.index(1, 0), Qt::DecorationRole).isValid());
    InitResources();
    EXPECT_FALSE(table.data(table.index(1, 2), Qt::DecorationRole).value<QIcon>().isNull());
    EXPECT_EQ(table.data(table.index(0, 0), Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
    EXPECT_EQ(table.data(table.index(0, 1), Qt::TextAlignmentRole).toInt(),
              int(Qt::AlignLeft | Qt::AlignVCenter));
    EXPECT_EQ(table.data(table.index(0, 2), Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
    EXPECT_FALSE(table.data(table.index(0, 1), Qt::ToolTipRole).isValid());
    EXPECT_FALSE(table.data(table.index(2, 1), Qt::DisplayRole).isValid());

    EXPECT_EQ(table.headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Datum"));
    EXPECT_EQ(table.headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Name"));
    EXPECT_FALSE(table.headerData(2, Qt::Horizontal, Qt::DisplayRole).isValid());
    EXPECT_FALSE(table.headerData(0, Qt::Vertical, Qt::DisplayRole).isValid());
    EXPECT_FALSE(table.headerData(0, Qt::Horizontal, Qt::DecorationRole).isValid());

    EXPECT_EQ(table[-1], nullptr);
    EXPECT_EQ(table[table.GetSize()], nullptr);
    EXPECT_NE(table[0], nullptr);

    const struct
    {
        const char* resultStatus;
        const char* icon;
    } icons[] = {{"P|A", ":/TImg/Images/Mea_Passed_A.png"},     {"F|A", ":/TImg/Images/Mea_Failed_A.png"},
                 {"---|A", ":/TImg/Images/Mea_NoResult_A.png"}, {"P|M", ":/TImg/Images/Mea_Modified_A.png"},
                 {"P|R", ":/TImg/Images/Mea_Damaged_A.png"},    {"P|---", ":/TImg/Images/Mea_Damaged_A.png"}};
    for (const auto& c : icons) {
        MeaHeader h;
        ASSERT_TRUE(h.Import("x.mea", ("1|---|---|0|" + NO_AMOUNTS + "|" + c.resultStatus).c_str()));
        EXPECT_STREQ(MeaTable::ResultIcon(h), c.icon) << c.resultStatus;
        EXPECT_TRUE(QFile::exists(QString::fromLatin1(c.icon))) << c.icon;
    }
}

TEST_F(MeaTableTest, ViewsKeepTheirMeasurementAcrossUpdates)
{
    Save("A.mea", 1);
    Save("B.mea", 2);
    Save("C.mea", 3);
    QTableView view;
    view.setModel(&table);
    QSignalSpy before(&table, &QAbstractItemModel::layoutAboutToBeChanged);
    QSignalSpy after(&table, &QAbstractItemModel::layoutChanged);
    Update();
    EXPECT_EQ(before.count(), 1);
    EXPECT_EQ(after.count(), 1);
    QItemSelectionModel* sel = view.selectionModel();
    sel->setCurrentIndex(table.index(1, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    ASSERT_EQ(table[sel->currentIndex().row()]->GetFileName(), "B.mea");

    // Rows come and go around the selected one: it stays on its file.
    ASSERT_TRUE(VZ::FILE_Delete(File("A.mea").c_str()));
    Save("D.mea", 0);
    Save("E.mea", 5);
    Save("F.mea", -1);
    Update();
    EXPECT_EQ(Rows(table), Names({"F.mea", "D.mea", "B.mea", "C.mea", "E.mea"}));
    EXPECT_EQ(view.verticalHeader()->count(), 5);
    ASSERT_TRUE(sel->currentIndex().isValid());
    EXPECT_EQ(table[sel->currentIndex().row()]->GetFileName(), "B.mea");
    ASSERT_EQ(sel->selectedRows().size(), 1);
    EXPECT_EQ(sel->selectedRows()[0].row(), 2);

    // The selected file goes: nothing is selected, rather than its neighbour.
    ASSERT_TRUE(VZ::FILE_Delete(File("B.mea").c_str()));
    Update();
    EXPECT_FALSE(sel->currentIndex().isValid());
    EXPECT_TRUE(sel->selectedRows().isEmpty());

    // A failing update empties the table and says so as well.
    sel->setCurrentIndex(table.index(0, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    std::filesystem::remove_all(root(CFG::MeaHdrPath));
    testing::internal::CaptureStdout();
    table.Update();
    EXPECT_NE(testing::internal::GetCapturedStdout().find("Error creating header file"), std::string::npos);
    EXPECT_EQ(before.count(), 4);
    EXPECT_EQ(after.count(), 4);
    EXPECT_TRUE(table.IsEmpty());
    EXPECT_EQ(view.verticalHeader()->count(), 0);
    EXPECT_FALSE(sel->currentIndex().isValid());
}

TEST_F(MeaTableTest, MissingFolderIsCreatedWhenTheCardIsThere)
{
    std::filesystem::remove_all(root(CFG::MeaHdrPath));
    root.WriteFile("dev/mmcblk0p1", "");
    root.WriteFile("dev/mmcblk0", "");
    root.MakeDir("mnt/isdcard");
    EXPECT_EQ(Update(), 0);
    EXPECT_TRUE(root.Exists(Cache()));
    EXPECT_TRUE(table.IsEmpty());
}

// A bare mount point is a folder of the root file system: what lies there is
// not the card's, and nothing is made there, for a card that is present but
// not mounted either. The card mounted later is listed and indexed as usual.
TEST_F(MeaTableTest, ABareMountPointIsNeitherListedNorWritten)
{
    const std::string folder = CFG::MeaFilesFolder;
    const std::string mountPoint = CardMountPoint();
    const std::string cache = std::string(CFG::MeaHdrPath) + "/" + CFG::MeaHdrFile;
    const struct
    {
        const char* what;
        bool folderLeft; // a measurement folder on the root file system, with a file
    } cases[] = {{"the bare mount point alone", false}, {"a folder left on the root file system", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        BoardRoot board;
        MeaTable bare;
        board.WriteFile(CFG::MMCDevice, "");
        if (c.folderLeft) {
            board.MakeDir(folder);
            Save("D150601T101304A.mea", 1);
        }
        board.WriteFile(BareCardMarker(), "");
        testing::internal::CaptureStdout();
        bare.Update();
        testing::internal::GetCapturedStdout();
        EXPECT_TRUE(bare.IsEmpty());
        EXPECT_FALSE(board.Exists(cache));
        EXPECT_EQ(board.Exists(folder), c.folderLeft);
        std::vector<std::string> left;
        for (const auto& e : std::filesystem::recursive_directory_iterator(board(mountPoint)))
            left.push_back(e.path().lexically_relative(board(mountPoint)).string());
        std::sort(left.begin(), left.end());
        EXPECT_EQ(left, c.folderLeft ? Names({Platform::UnmountedMarker, "Measurements",
                                              "Measurements/D150601T101304A.mea"})
                                     : Names{Platform::UnmountedMarker});

        board.MakeDir("dev/card/Measurements");
        ASSERT_EQ(Platform::Mount("/dev/card", mountPoint.c_str(), "vfat", 0, ""), 0);
        Save("D150601T101305A.mea", 2);
        testing::internal::CaptureStdout();
        bare.Update();
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(Rows(bare), Names{"D150601T101305A.mea"});
        EXPECT_TRUE(board.Exists("dev/card/Measurements/" + std::string(CFG::MeaHdrFile)));
    }
}

// Power lost while measurements are saved and listed: a child saves and
// lists in a loop and is killed at random moments. What it leaves are whole,
// accepted files, and a cache that the next listing brings in line. The
// board root lies in memory where there is one: a killed process loses
// nothing that reached the file system, and the loop runs faster there.
class MeaTableKilled : public MeaTableTest
{
protected:
    static void SetUpTestSuite()
    {
        const char* tmp = std::getenv("TMPDIR");
        oldTmp = tmp ? tmp : "";
        hadTmp = tmp != nullptr;
        if (::access("/dev/shm", W_OK) == 0)
            ::setenv("TMPDIR", "/dev/shm", 1);
    }
    static void TearDownTestSuite()
    {
        if (hadTmp)
            ::setenv("TMPDIR", oldTmp.c_str(), 1);
        else
            ::unsetenv("TMPDIR");
    }
    static std::string oldTmp;
    static bool hadTmp;
};
std::string MeaTableKilled::oldTmp;
bool MeaTableKilled::hadTmp = false;

TEST_F(MeaTableKilled, SaveLoopLeavesWholeAcceptedFilesAndARepairableCache)
{
    // The kills follow the child's progress, not the clock, so that a slow
    // machine sees them at the same places: after 0 to 2 rounds of saving
    // and listing, somewhere within the next one.
    std::mt19937 random(20240305);
    std::uniform_int_distribution<int> passes(0, 2);
    std::uniform_int_distribution<int> delayUs(0, 20000);
    const int rounds = 12;
    for (int round = 0; round < rounds; ++round) {
        int progress[2];
        ASSERT_EQ(::pipe(progress), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);
            ::close(progress[0]);
            std::freopen("/dev/null", "w", stdout);
            for (int n = round * 1000;; ++n) {
                const VZ::String name = Mea::CreateFilename();
                if (!name.IsEmpty())
                    SampleMea(n).Save(name);
                MeaTable t;
                t.Update();
                if (::write(progress[1], "x", 1) != 1)
                    ::_exit(1);
            }
        }
        ::close(progress[1]);
        bool gone = false;
        for (int pass = passes(random); pass > 0 && !gone; --pass) {
            pollfd p = {progress[0], POLLIN, 0};
            char c;
            gone = ::poll(&p, 1, 30000) != 1 || ::read(progress[0], &c, 1) != 1;
        }
        ::usleep(useconds_t(delayUs(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ::close(progress[0]);
        ASSERT_FALSE(gone) << "the saving child made no progress";
        ASSERT_TRUE(WIFSIGNALED(status));
    }

    VZ::List<VZ::FileInfo> files;
    ASSERT_TRUE(VZ::DIR_List((Folder() + "/*.mea").c_str(), files, VZ::DIR_FILES));
    ASSERT_GT(files.GetCount(), 0);
    for (VZ::List<VZ::FileInfo>::Handle f = files.First(); !f.IsNil(); f.Next()) {
        Mea m;
        EXPECT_EQ(m.Load(VZ::PATH_GetFile(f().pathFile)), Mea::ACCEPTED) << f().pathFile;
    }
    Update();
    ASSERT_EQ(table.GetSize(), files.GetCount());
    for (int r = 0; r < table.GetSize(); ++r) {
        EXPECT_EQ(table[r]->GetStatus(), MeaHeader::ACCEPTED);
        MeaHeader fresh;
        ASSERT_TRUE(fresh.Setup(table[r]->GetFileName()));
        VZ::String n1, l1, n2, l2;
        fresh.Export(n1, l1);
        table[r]->Export(n2, l2);
        EXPECT_EQ(l1, l2) << n1;
    }
    EXPECT_EQ(root.ReadFile(Cache()), ExpectedCache(table));
    EXPECT_EQ(Update(), 0);
}

} // namespace
