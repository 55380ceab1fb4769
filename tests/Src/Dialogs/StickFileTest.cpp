/*
 * Exercises the file operations on a USB stick: opening a folder, writing, copying, listing,
 * reading and clearing left-overs, then the rules for entry names and their displayed texts. The
 * fixture mounts a device folder of a board root, so a test acts through the mount point and
 * checks the result on the device's side. A target is either replaced whole or stays as it was,
 * and links on the stick lead nowhere. Listed entries carry both the name's bytes, by which a file
 * is read, and a display text, which is made distinct so that a picked text leads back to one
 * entry.
 */
#include "StickFile.h"
#include "BoardRoot.h"
#include "Platform.h"

#include <QString>
#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <string>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// A stick "dev/sda1" mounted at the mount point for the whole test.
class StickFileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        root.MakeDir("dev/sda1");
        root.MakeDir("mnt/usb-storage");
        ASSERT_EQ(Platform::Mount("/dev/sda1", MountPoint, "vfat", MS_SYNCHRONOUS, ""), 0);
    }
    void TearDown() override { Platform::Unmount(MountPoint, MNT_FORCE); }

    // Every name in a folder of the board root, hidden ones included.
    std::vector<std::string> Names(const std::string& rel) const
    {
        std::vector<std::string> names;
        // A folder that cannot be opened gives an empty list, the same as an empty folder.
        if (DIR* d = ::opendir(root(rel).c_str())) {
            while (const dirent* e = ::readdir(d))
                if (std::string(e->d_name) != "." && std::string(e->d_name) != "..")
                    names.push_back(e->d_name);
            ::closedir(d);
        }
        return names;
    }
    bool IsLink(const std::string& rel) const
    {
        // lstat looks at the link itself, where stat would report the file it points at.
        struct stat st;
        return ::lstat(root(rel).c_str(), &st) == 0 && S_ISLNK(st.st_mode);
    }

    BoardRoot root;
};

// Bytes of every value, zeros included, over more than two copy blocks.
std::string Pattern(int size)
{
    std::string bytes(size_t(size), '\0');
    unsigned v = 12345;
    for (char& c : bytes) {
        // Unsigned arithmetic wraps, and the start value is fixed, so each run gets the same
        // bytes. The byte is taken from bits 16 to 23, as the low bits of such a generator repeat
        // after short periods.
        v = v * 1103515245u + 12345u;
        c = char(v >> 16);
    }
    return bytes;
}

} // namespace

TEST_F(StickFileTest, WritesAndCopiesReplaceTheTargetWholeAndLeaveNoTemporaryFile)
{
    root.WriteFile("dev/sda1/Measurements/A.mea", "old content that is longer than the new one");
    // Two full blocks and a rest of 123 bytes, so the copy has to loop and to end on a partial
    // block.
    const std::string source = Pattern(2 * StickFile::CopyBlock + 123);
    root.WriteFile("mnt/sdcard-i/Measurements/B.mea", source);

    StickFile::Folder folder;
    ASSERT_TRUE(folder.OpenSub(MountPoint, "Measurements", true));
    EXPECT_EQ(folder.Write("A.mea", "new"), StickFile::Result::OK);
    EXPECT_EQ(folder.Copy("/mnt/sdcard-i/Measurements/B.mea", "B.mea"), StickFile::Result::OK);
    // A missing source is FAILED, not FULL, and the listing below shows that it leaves no C.mea
    // behind.
    EXPECT_EQ(folder.Copy("/mnt/sdcard-i/Measurements/missing.mea", "C.mea"), StickFile::Result::FAILED);

    EXPECT_EQ(root.ReadFile("dev/sda1/Measurements/A.mea"), "new");
    EXPECT_EQ(root.ReadFile("dev/sda1/Measurements/B.mea"), source);
    std::vector<std::string> names = Names("dev/sda1/Measurements");
    // readdir gives the names in no fixed order. The exact comparison also catches a temporary
    // file that was left, since Names keeps hidden ones.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"A.mea", "B.mea"}));
}

TEST_F(StickFileTest, AFolderIsCreatedOnceAndAnythingElseOfItsNameFails)
{
    StickFile::Folder folder;
    // Without the create flag a missing folder stays missing; the next two calls create it and
    // then open the existing one.
    EXPECT_FALSE(folder.OpenSub(MountPoint, "MeasurementsCSV", false));
    EXPECT_TRUE(folder.OpenSub(MountPoint, "MeasurementsCSV", true));
    EXPECT_TRUE(folder.OpenSub(MountPoint, "MeasurementsCSV", true));
    // A regular file now has the folder's name, so it can be neither opened as a folder nor
    // created.
    root.WriteFile("dev/sda1/Measurements", "a file");
    EXPECT_FALSE(folder.OpenSub(MountPoint, "Measurements", true));
    // These would name the mount point itself, its parent, a deeper path or nothing, instead of
    // one folder directly below it.
    for (const char* bad : {"..", ".", "a/b", ""})
        EXPECT_FALSE(folder.OpenSub(MountPoint, bad, true)) << bad;
}

TEST_F(StickFileTest, LinksOnTheStickAreNeverFollowed)
{
    root.WriteFile("outside/secret.txt", "board data");
    root.MakeDir("outside/folder");
    // Three links that lead off the stick: one to a folder, one to be read and one to be written
    // over.
    ASSERT_EQ(::symlink(root("outside/folder").c_str(), root("dev/sda1/Measurements").c_str()), 0);
    ASSERT_EQ(::symlink(root("outside/secret.txt").c_str(), root("dev/sda1/names.csv").c_str()), 0);
    ASSERT_EQ(::symlink(root("outside/secret.txt").c_str(), root("dev/sda1/target.csv").c_str()), 0);
    // A folder whose name ends like a list file, to show that the extension alone does not make an
    // entry.
    root.MakeDir("dev/sda1/folder.csv");
    root.WriteFile("dev/sda1/plain.CSV", "\"A\"");

    StickFile::Folder sub;
    EXPECT_FALSE(sub.OpenSub(MountPoint, "Measurements", true)) << "a linked target folder";

    StickFile::Folder stick;
    ASSERT_TRUE(stick.OpenRoot(MountPoint));
    QByteArray content;
    EXPECT_FALSE(stick.Read("names.csv", 1000, content)) << "a linked file";
    // A refused read hands out no bytes.
    EXPECT_TRUE(content.isEmpty());
    EXPECT_FALSE(stick.Read("folder.csv", 1000, content));

    // Writing replaces the link itself, never the file it points at.
    EXPECT_EQ(stick.Write("target.csv", "stick data"), StickFile::Result::OK);
    EXPECT_FALSE(IsLink("dev/sda1/target.csv"));
    EXPECT_EQ(root.ReadFile("dev/sda1/target.csv"), "stick data");
    EXPECT_EQ(root.ReadFile("outside/secret.txt"), "board data");
    // Nothing was created through the linked folder either, although OpenSub was allowed to
    // create.
    EXPECT_TRUE(Names("outside/folder").empty());

    // Only regular files are offered.
    std::vector<StickFile::Entry> entries;
    ASSERT_TRUE(stick.List(".csv", entries));
    std::vector<QByteArray> names;
    for (const StickFile::Entry& e : entries)
        names.push_back(e.name);
    std::sort(names.begin(), names.end());
    // The capital extension matches too. The names.csv link and folder.csv are left out, while
    // target.csv is listed because the write above turned it from a link into a regular file.
    EXPECT_EQ(names, (std::vector<QByteArray>{"plain.CSV", "target.csv"}));
}

TEST_F(StickFileTest, AFullStickFailsAsFullAndKeepsWhatWasThere)
{
    root.WriteFile("dev/sda1/Measurements/A.mea", "old");
    root.WriteFile("mnt/sdcard-i/Measurements/B.mea", Pattern(100));
    // The rule names the device's path, not the mount point, so it holds for this stick alone.
    root.WriteFile("platform.fail", "write /dev/sda1/\n");

    StickFile::Folder folder;
    ASSERT_TRUE(folder.OpenSub(MountPoint, "Measurements", true));
    EXPECT_EQ(folder.Write("A.mea", "new"), StickFile::Result::FULL);
    EXPECT_EQ(folder.Copy("/mnt/sdcard-i/Measurements/B.mea", "B.mea"), StickFile::Result::FULL);
    // An empty file needs no write.
    EXPECT_EQ(folder.Write("E.mea", ""), StickFile::Result::OK);

    EXPECT_EQ(root.ReadFile("dev/sda1/Measurements/A.mea"), "old");
    std::vector<std::string> names = Names("dev/sda1/Measurements");
    std::sort(names.begin(), names.end());
    // B.mea is absent: the failed copy left neither a part of the target nor a temporary file.
    EXPECT_EQ(names, (std::vector<std::string>{"A.mea", "E.mea"}));
    const std::vector<std::string> record = root.PlatformRecord();
    // The record names the target A.mea, not the temporary file that the write goes through.
    EXPECT_NE(std::find(record.begin(), record.end(),
                        "write /dev/sda1/Measurements/A.mea -> failed: No space left on device"),
              record.end());

    // Another stick's folder is not full.
    root.MakeDir("dev/sdb1");
    // The other stick takes over the same mount point, but its path /dev/sdb1/ does not match the
    // rule for /dev/sda1/.
    ASSERT_EQ(Platform::Unmount(MountPoint, MNT_FORCE), 0);
    ASSERT_EQ(Platform::Mount("/dev/sdb1", MountPoint, "vfat", MS_SYNCHRONOUS, ""), 0);
    StickFile::Folder other;
    ASSERT_TRUE(other.OpenRoot(MountPoint));
    EXPECT_EQ(other.Write("A.mea", "new"), StickFile::Result::OK);
}

// A write cut by a power loss leaves ".<name>~<pid>-<n>.vzpart" in the
// folder, which any PC shows. Clearing the folder removes those of every
// target, and only names of that form; a temporary file that a writer holds,
// in another process or in this one while it copies, stays.
TEST_F(StickFileTest, ClearingRemovesWhatCutWritesLeftAndKeepsWritesInProgress)
{
    const std::string dir = "dev/sda1/Measurements/";
    const char* const leftOvers[] = {".A.mea~123-1.vzpart", ".D150101T101010A.csv~99999-42.vzpart",
                                     ".b~1-2.vzpart"};
    // Each of these misses the form in some part: no leading dot, no name before the tilde, no
    // second number, text behind the suffix, or no suffix at all. B.mea is an ordinary finished
    // file.
    const char* const others[] = {"REPORT~2024-03",    "a.mea~123-1",     ".~1-2.vzpart", ".keep~1.vzpart",
                                  ".keep~1-2.vzpartx", "keep~1-2.vzpart", "B.mea"};
    for (const char* name : leftOvers)
        root.WriteFile(dir + name, "partial");
    for (const char* name : others)
        root.WriteFile(dir + name, "data");
    root.WriteFile(dir + ".held~7-8.vzpart", "another writer's");
    const int held = ::open(root(dir + ".held~7-8.vzpart").c_str(), O_RDONLY);
    ASSERT_GE(held, 0);
    // A flock lock belongs to the open file, not to the process, so a second open of the same file
    // in this process meets it as a conflict. That lets the test stand in for another writer.
    ASSERT_EQ(::flock(held, LOCK_EX), 0);

    StickFile::Folder folder;
    EXPECT_FALSE(folder.ClearLeftOvers()) << "no folder open";
    ASSERT_TRUE(folder.OpenSub(MountPoint, "Measurements", true));

    // A copy that waits for its source in the middle of its write.
    const std::string fifo = root("mnt/sdcard-i/Measurements/pipe.mea");
    root.MakeDir("mnt/sdcard-i/Measurements");
    // A pipe as the source gives the test control over the copy: reading blocks until bytes are
    // written, and the copy sees the end only when the writing side closes.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    StickFile::Result copied = StickFile::Result::FAILED;
    std::thread copier([&] { copied = folder.Copy("/mnt/sdcard-i/Measurements/pipe.mea", "C.mea"); });
    // Opening a pipe for writing blocks until a reader has it open, so past this line the copier
    // has opened its source.
    const int source = ::open(fifo.c_str(), O_WRONLY);
    ASSERT_GE(source, 0);
    ASSERT_EQ(::write(source, "first", 5), 5);
    // The name holds a process id and a counter, so it is found by its start; an empty string
    // means that there is none.
    auto inProgress = [&] {
        for (const std::string& name : Names(dir))
            if (name.rfind(".C.mea~", 0) == 0)
                return name;
        return std::string();
    };
    // The first block is in the temporary file once its size shows it.
    std::string temp;
    struct stat st = {};
    // Looks the name up anew in each round, because the file may not exist yet. The size must
    // reach the 5 bytes of "first", or the clearing could run before the copy has begun to write.
    while ((temp = inProgress()).empty() || ::stat(root(dir + temp).c_str(), &st) != 0 || st.st_size < 5)
        std::this_thread::yield();

    EXPECT_TRUE(folder.ClearLeftOvers());
    // The same name must still be there, not just some temporary file of that target.
    EXPECT_EQ(inProgress(), temp) << "this process's copy in progress";
    // These 7 bytes and the close that follows let the copy finish: 5 + 7 bytes make "first
    // second".
    ASSERT_EQ(::write(source, " second", 7), 7);
    ::close(source);
    // The result is written by the other thread and may be read only after the join.
    copier.join();
    EXPECT_EQ(copied, StickFile::Result::OK);
    EXPECT_EQ(root.ReadFile(dir + "C.mea"), "first second");

    for (const char* name : leftOvers)
        EXPECT_FALSE(root.Exists(dir + name)) << name;
    for (const char* name : others)
        EXPECT_TRUE(root.Exists(dir + name)) << name;
    EXPECT_TRUE(root.Exists(dir + ".held~7-8.vzpart"));
    ::close(held);
    // Closing the descriptor released the lock, so the file no longer counts as held.
    EXPECT_TRUE(folder.ClearLeftOvers());
    EXPECT_FALSE(root.Exists(dir + ".held~7-8.vzpart")) << "released, it is a left-over too";
    EXPECT_TRUE(inProgress().empty());
}

TEST_F(StickFileTest, AnEntryIsReadByItsListingBytes)
{
    // In Latin-1 the byte E4 is "ä". In UTF-8 it would start a sequence of three bytes, but "n"
    // cannot continue one.
    root.WriteFile("dev/sda1/\xE4nderung.csv", "latin"); // no valid UTF-8
    // The literal is split because the "b" and "e" that follow are hexadecimal digits and would
    // extend the escape \xBC.
    root.WriteFile("dev/sda1/\xC3\xBC"
                   "bergabe.csv",
                   "utf8"); // valid UTF-8
    root.WriteFile("dev/sda1/big.csv", std::string(101, 'x'));
    StickFile::Folder stick;
    ASSERT_TRUE(stick.OpenRoot(MountPoint));
    std::vector<StickFile::Entry> entries;
    ASSERT_TRUE(stick.List(".csv", entries));
    ASSERT_EQ(entries.size(), 3u);
    for (const StickFile::Entry& e : entries) {
        QByteArray content;
        if (e.name == "big.csv") {
            // The limit is inclusive: 101 bytes are refused at 100 and read at 101.
            EXPECT_FALSE(stick.Read(e.name, 100, content));
            EXPECT_TRUE(stick.Read(e.name, 101, content));
            continue;
        }
        ASSERT_TRUE(stick.Read(e.name, 100, content)) << e.name.constData();
        if (e.name.startsWith('\xE4')) {
            EXPECT_EQ(content, "latin");
            EXPECT_EQ(e.display, QStringLiteral("änderung.csv"));
        } else {
            EXPECT_EQ(content, "utf8");
            EXPECT_EQ(e.display, QStringLiteral("übergabe.csv"));
        }
        // The text turned back into 8-bit names a different file or none.
        EXPECT_NE(e.display.toLatin1() == e.name, e.display.toUtf8() == e.name);
    }
}

TEST(StickFileNames, EntryNamesAndTheirPlainTextDisplay)
{
    for (const char* bad : {"", ".", "..", "a/b", "/"})
        EXPECT_FALSE(StickFile::IsEntryName(bad)) << bad;
    // The length is given because a plain literal would end at the zero byte and become "a", which
    // is a valid name.
    EXPECT_FALSE(StickFile::IsEntryName(QByteArray("a\0b", 3)));
    // Three dots are an ordinary name, and a byte that is no valid UTF-8 is allowed as well.
    for (const char* good : {"...", ".csv", "a b.csv", "\xFF"})
        EXPECT_TRUE(StickFile::IsEntryName(good)) << good;

    const QString bad(QChar::ReplacementCharacter);
    // Control characters, the direction override and the line separator each show as one
    // replacement character, while markup stays as it is. A name that is no valid UTF-8 is read as
    // Latin-1 throughout: ED A0 80 would encode U+D800, which UTF-8 forbids, so ED and A0 stay
    // characters and 80, a control, is replaced.
    const struct
    {
        QByteArray name;
        QString display;
    } cases[] = {
        {"liste.csv", "liste.csv"},
        {"<b>fett</b>.csv", "<b>fett</b>.csv"},
        {"a\nb.csv", "a" + bad + "b.csv"},
        {"a\tb\x7F.csv", "a" + bad + "b" + bad + ".csv"},
        {"\xE2\x80\xAE"
         "vsc.exe",
         bad + "vsc.exe"},                                                    // right-to-left override
        {"\xE2\x80\xA8x", bad + "x"},                                         // line separator
        {"x\x85y", "x" + bad + "y"},                                          // C1 control as Latin-1
        {"\xED\xA0\x80.csv", QString::fromLatin1("\xED\xA0") + bad + ".csv"}, // encoded surrogate: Latin-1
    };
    for (const auto& c : cases)
        EXPECT_EQ(StickFile::DisplayName(c.name), c.display) << c.name.constData();
}

TEST(StickFileNames, APickedDisplayNamesOneEntry)
{
    std::vector<StickFile::Entry> entries;
    // Three names differ only in a control character and so get the same display; b.csv between
    // them must not use up a number.
    for (const char* name : {"a\n.csv", "a\r.csv", "b.csv", "a\t.csv"})
        entries.push_back({name, StickFile::DisplayName(name)});
    StickFile::MakeDisplaysDistinct(entries);
    const QString a = QStringLiteral("a") + QChar(QChar::ReplacementCharacter) + QStringLiteral(".csv");
    EXPECT_EQ(entries[0].display, a);
    EXPECT_EQ(entries[1].display, a + " (2)");
    EXPECT_EQ(entries[2].display, "b.csv");
    EXPECT_EQ(entries[3].display, a + " (3)");
    for (const StickFile::Entry& e : entries) {
        // The way back from a picked text: each distinct display must lead to the name it was made
        // from.
        const StickFile::Entry* found = StickFile::FindByDisplay(entries, e.display);
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->name, e.name);
    }
    EXPECT_EQ(StickFile::FindByDisplay(entries, "c.csv"), nullptr);
}

// The numbering as the operator sees it: the first of a display keeps it,
// each further one takes the lowest free number, also past texts that other
// entries have of themselves.
TEST(StickFileNames, AlikeDisplaysAreNumberedInListingOrder)
{
    // Only entries further up block a number. In "a", "a", "a (2)" the second takes "a (2)", and
    // the third, whose own text is now taken, becomes "a (2) (2)"; in "a (2)", "a", "a" the last
    // one has to move on to "a (3)".
    const struct
    {
        std::vector<QString> displays;
        std::vector<QString> distinct;
    } cases[] = {
        {{"a", "a", "a"}, {"a", "a (2)", "a (3)"}},
        {{"a (2)", "a", "a"}, {"a (2)", "a", "a (3)"}},
        {{"a", "a", "a (2)"}, {"a", "a (2)", "a (2) (2)"}},
        {{"a (2)", "a (2)", "a", "a", "a"}, {"a (2)", "a (2) (2)", "a", "a (3)", "a (4)"}},
        {{"b", "a", "b", "a (3)", "a", "a"}, {"b", "a", "b (2)", "a (3)", "a (2)", "a (4)"}},
        {{"x", "x (3)", "x", "x", "x (3)"}, {"x", "x (3)", "x (2)", "x (4)", "x (3) (2)"}},
        {{"a (2) (2)", "a (2)", "a", "a (2)", "a"}, {"a (2) (2)", "a (2)", "a", "a (2) (3)", "a (3)"}},
        {{"c.csv", "d.csv"}, {"c.csv", "d.csv"}},
    };
    for (const auto& c : cases) {
        std::vector<StickFile::Entry> entries;
        for (const QString& display : c.displays)
            entries.push_back({display.toUtf8(), display});
        StickFile::MakeDisplaysDistinct(entries);
        std::vector<QString> distinct;
        for (const StickFile::Entry& e : entries)
            distinct.push_back(e.display);
        EXPECT_EQ(distinct, c.distinct) << c.displays.front().toStdString();
    }
}

// Names that differ only in control characters all show alike. Numbering
// them tries each number once, not every number again for every entry.
TEST(StickFileNames, ManyAlikeDisplaysAreNumberedInOnePass)
{
    const QString alike = QStringLiteral("a\uFFFD\uFFFD\uFFFD.csv");
    // These two have the numbers 5 and 9 in their own texts, so the numbering of the others must
    // step over both.
    std::vector<StickFile::Entry> entries = {{"a (5).csv", alike + " (5)"}, {"a (9).csv", alike + " (9)"}};
    for (int i = 0; i < 2000; ++i) {
        QByteArray name = "a";
        // Writes i as three digits to base 31, each moved to the control characters 1 to 31, so no
        // zero byte occurs. With 31 * 31 * 31 = 29791 combinations the 2000 names all differ; i =
        // 32 gives the bytes 2, 2, 1.
        for (int k = i, digits = 0; digits < 3; k /= 31, ++digits)
            name += char(1 + k % 31);
        entries.push_back({name + ".csv", StickFile::DisplayName(name + ".csv")});
        ASSERT_EQ(entries.back().display, alike);
    }
    long tries = -1;
    StickFile::MakeDisplaysDistinct(entries, &tries);
    // 2002 entries may take 6006 tries. Starting again at 2 for each entry would take about two
    // million.
    EXPECT_LE(tries, 3 * long(entries.size()));
    int n = 1;
    for (size_t i = 2; i < entries.size(); ++i, ++n) {
        // n is the number expected at i. Entry 2 has n = 1 and keeps the plain text, entry 5 gets
        // 4, and entry 6 would get 5 but gets 6; in the same way 9 becomes 10.
        if (n == 5 || n == 9)
            ++n;
        ASSERT_EQ(entries[i].display, n == 1 ? alike : alike + QStringLiteral(" (%1)").arg(n)) << i;
    }
}
