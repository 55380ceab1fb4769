/*
 * Checks how name lists pass between bytes and entries, without opening the editor. Contents go
 * into files under a board root, are loaded through DlgNameList and compared as whole lists, so
 * order, upper case and dropped duplicates count. Files that are no list must give false, an empty
 * list and a single log line. The failed writes get a fresh memory card for each case, with an
 * obstacle set before or after the path is taken, and compare the log, the box shown and the old
 * file. The last test uses NameListFile alone.
 */
#include "DlgNameList.h"
#include "BoardRoot.h"
#include "CardMount.h"
#include "Conf.h"
#include "DialogFixture.h"
#include "LogTag.h"
#include "NameListFile.h"
#include "VZFile.h"

#include <QLabel>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <string>
#include <unistd.h>

using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStdout;

namespace {

// The path as the program sees it; the tests write the same file through root, without the leading
// slash.
const char ListFile[] = "/mnt/usb-storage/names.csv";

std::string Utf16(const std::u16string& text, bool bigEndian)
{
    // Neither mark holds a zero byte, so building it from a plain literal loses nothing.
    std::string bytes = bigEndian ? std::string("\xFE\xFF") : std::string("\xFF\xFE");
    for (const char16_t c : text) {
        const char hi = char(c >> 8), lo = char(c & 0xFF);
        // The braces make a string of exactly two bytes, zeros included: "Ö" is 00 D6 or D6 00.
        // Appending them as C text would stop at the zero.
        bytes += bigEndian ? std::string{hi, lo} : std::string{lo, hi};
    }
    return bytes;
}

// Gives "N0;N1;" for 0 and 2. The separator at the end adds no entry, because empty ones are
// dropped on loading.
std::string NumberedText(int from, int count)
{
    std::string text;
    for (int i = from; i < from + count; ++i)
        text += "N" + std::to_string(i) + ";";
    return text;
}

// The entries expected from NumberedText with the same arguments, as long as the cap does not cut
// them.
QStringList NumberedList(int from, int count)
{
    QStringList list;
    for (int i = from; i < from + count; ++i)
        list << QStringLiteral("N%1").arg(i);
    return list;
}

class NameListTest : public DialogFixture
{
protected:
    BoardRoot root;
};

// Closes every statement that opens and keeps its text.
struct Statements
{
    // The label's text as set, markup included. The handler keeps a pointer to this object, which
    // must therefore outlive the boxes.
    QStringList texts;
    void Watch()
    {
        WhenOpen([this](QDialog& dlg) {
            if (QLabel* body = dlg.findChild<QLabel*>(QStringLiteral("body")))
                texts << body->text();
            // Load and save wait for the box, so it has to be closed for them to return.
            dlg.close();
        });
    }
};

} // namespace

TEST_F(NameListTest, ReadsEveryFormOfTheFile)
{
    const struct
    {
        const char* what;
        // A mark FF FE or FE FF selects UTF-16; anything else is read as one Latin-1 character per
        // byte. The UTF-8 mark EF BB BF therefore turns into three characters of the first entry,
        // with "ï" raised to "Ï".
        std::string content;
        // Upper case comes before the search for duplicates, so abc and Abc are one entry. Outer
        // quotes go, however many there are, inner ones stay, and a run of blanks shrinks to one:
        // " a  b " in quotes gives " A B ". Each forbidden character becomes an underscore, and
        // half a surrogate pair becomes U+FFFD.
        QStringList entries;
    } cases[] = {
        {"written list, UTF-16 little-endian",
         Utf16(u"\"MESSSTELLE 1\",\"ÜBERGABE\"", false),
         {"MESSSTELLE 1", "ÜBERGABE"}},
        {"UTF-16 big-endian", Utf16(u"\"feld a\",\"Öl\"", true), {"FELD A", "ÖL"}},
        {"odd last byte of UTF-16 ignored", Utf16(u"ab", false) + "c", {"AB"}},
        {"byte-order mark alone", Utf16(u"", false), {}},
        {"Latin-1 bytes, UTF-8 mark read as characters",
         "\xEF\xBB\xBF"
         "a\xE4",
         {"\xC3\x8F\xC2\xBB\xC2\xBF"
          "A\xC3\x84"}},
        {"every separator", "a;b,c\rd\ne\r\n;;f", {"A", "B", "C", "D", "E", "F"}},
        {"forbidden characters", "a:b=c*d?e\\f/g", {"A_B_C_D_E_F_G"}},
        {"the mixed file", "abc;Abc,\"x y\" ,\"\xE4:b\"\r\n\"\"\"q\"\"\"", {"ABC", "X Y", "\xC3\x84_B", "Q"}},
        {"blanks inside quotes stay, outside go", "  \" a  b \"  ", {" A B "}},
        {"inner quotes stay", "a\"b", {"A\"B"}},
        {"duplicates and empties dropped in file order", "b;a;;\"\";  ;b;c;a", {"B", "A", "C"}},
        {"empty file", "", {}},
        {"half a surrogate pair is no character, the rest still upper case",
         Utf16(u"x\xD800y,\xDC00z", true),
         {"X\xEF\xBF\xBDY", "\xEF\xBF\xBDZ"}},
    };
    for (const auto& c : cases) {
        root.WriteFile("mnt/usb-storage/names.csv", c.content);
        // Loading must replace what the list held, not append to it.
        QStringList list = {"stale"};
        EXPECT_TRUE(DlgNameList::LoadNameList(ListFile, list)) << c.what;
        EXPECT_EQ(list, c.entries) << c.what;
    }
}

TEST_F(NameListTest, AFileThatIsNoListGivesFalseAndAnEmptyList)
{
    // Both sides of the limit: one byte more is refused, exactly MaxFileBytes is still read.
    root.WriteFile("mnt/usb-storage/big.csv", std::string(NameListFile::MaxFileBytes + 1, 'a'));
    root.WriteFile("mnt/usb-storage/limit.csv", std::string(NameListFile::MaxFileBytes, 'a'));
    root.MakeDir("mnt/usb-storage/folder.csv");
    // A source that never ends and has no useful size: the loader must refuse it instead of
    // reading on.
    ASSERT_EQ(::symlink("/dev/zero", root("/mnt/usb-storage/zero.csv").c_str()), 0);
    for (const char* file : {"/mnt/usb-storage/missing.csv", "/mnt/usb-storage/folder.csv",
                             "/mnt/usb-storage/big.csv", "/mnt/usb-storage/zero.csv"}) {
        QStringList list = {"stale"};
        CaptureStdout();
        const bool loaded = DlgNameList::LoadNameList(file, list);
        // Compared as a whole, so a second line or another wording fails as well.
        EXPECT_EQ(GetCapturedStdout(), Tag + "Error reading namelist file.\n") << file;
        EXPECT_FALSE(loaded) << file;
        EXPECT_TRUE(list.isEmpty()) << file;
    }
    QStringList list;
    EXPECT_TRUE(DlgNameList::LoadNameList("/mnt/usb-storage/limit.csv", list));
    // The file has no separator, so all its bytes form one long entry.
    EXPECT_EQ(list.size(), 1);
}

// A zero character is no text: a file that holds one is damaged (a block
// of zeros, a byte-order mark turned to zeros), is no list and is left as
// it is by a caller that would write the list back, instead of being
// replaced by the entries before the zero or by none.
TEST_F(NameListTest, AFileWithAZeroCharacterIsNoList)
{
    // Built by count, since a literal with a zero in it would end there when turned into a string.
    const std::string zero(1, '\0');
    const struct
    {
        const char* what;
        // With its mark turned to zeros a UTF-16 file is read as Latin-1, and the zeros are met
        // there. In the two cases with an intact mark the added bytes form a whole character
        // U+0000 followed by "C", in the byte order of that file.
        std::string content;
    } cases[] = {
        {"Latin-1 with a zero byte", "a;b" + zero + ";c;d"},
        {"Latin-1 beginning with zeros", std::string(8, '\0') + "a;b"},
        {"UTF-16 whose mark became zeros", zero + zero + Utf16(u"\"A\",\"B\"", false).substr(2)},
        {"UTF-16 little-endian with a zero character",
         Utf16(u"\"A\",\"B\"", false) + zero + zero + "C" + zero},
        {"UTF-16 big-endian with a zero character", Utf16(u"\"A\"", true) + zero + zero + zero + "C"},
    };
    for (const auto& c : cases) {
        root.WriteFile("mnt/usb-storage/names.csv", c.content);
        QStringList list = {"stale"};
        CaptureStdout();
        const bool loaded = DlgNameList::LoadNameList(ListFile, list);
        EXPECT_EQ(GetCapturedStdout(), Tag + "Error reading namelist file.\n") << c.what;
        EXPECT_FALSE(loaded) << c.what;
        EXPECT_TRUE(list.isEmpty()) << c.what;
        // Refusing matters most here: a caller that went on with an empty list and wrote it back
        // would destroy the damaged file's remaining entries.
        EXPECT_FALSE(DlgNameList::LoadForUpdate(ListFile, list)) << c.what;
    }

    // An odd last byte of UTF-16 is no character, whatever it holds.
    root.WriteFile("mnt/usb-storage/names.csv", Utf16(u"\"A\",\"B\"", false) + zero);
    QStringList list;
    EXPECT_TRUE(DlgNameList::LoadNameList(ListFile, list));
    EXPECT_EQ(list, (QStringList{"A", "B"}));
}

// The cap counts different entries, not texts in the file. N0 to N449 followed by N300 to N449 are
// 600 texts but only 450 entries, so nothing is cut and no notice appears; 501 different ones lose
// the last, and exactly 500 pass.
TEST_F(NameListTest, MoreThanTheCapIsCutWithOneNotice)
{
    const struct
    {
        std::string content;
        QStringList entries;
        bool notice;
    } cases[] = {
        {NumberedText(0, 501), NumberedList(0, 500), true},
        {NumberedText(0, 600), NumberedList(0, 500), true},
        {NumberedText(0, 500), NumberedList(0, 500), false},
        {NumberedText(0, 450) + NumberedText(300, 150), NumberedList(0, 450), false},
    };
    for (const auto& c : cases) {
        root.WriteFile("mnt/usb-storage/names.csv", c.content);
        Statements statements;
        if (c.notice)
            statements.Watch();
        QStringList list;
        CaptureStdout();
        const bool loaded = DlgNameList::LoadNameList(ListFile, list);
        const std::string log = GetCapturedStdout();
        EXPECT_TRUE(loaded);
        EXPECT_EQ(list, c.entries);
        if (c.notice) {
            EXPECT_EQ(log, Tag + "Number of entries in namelist reduced to 500.\n");
            // The box takes rich text: its line break is kept as markup.
            ASSERT_EQ(statements.texts.size(), 1);
            // The tag is matched only up to "<br", so its closing may be written either way.
            const std::string shown = statements.texts[0].toStdString();
            EXPECT_EQ(shown.rfind("<p>Liste der Namen wurde auf die<br", 0), 0u) << shown;
            EXPECT_NE(shown.find("Höchstmenge von 500 Einträgen begrenzt."), std::string::npos) << shown;
        } else {
            EXPECT_EQ(log, "");
        }
    }
}

TEST_F(NameListTest, WritesUtf16LittleEndianQuotedAndReadsBackUnchanged)
{
    root.MakeDir("mnt/usb-storage");
    // An empty list still gives a file, the two bytes of the mark, and not a missing or
    // zero-length one.
    EXPECT_TRUE(DlgNameList::SaveNameList("/mnt/usb-storage/out.csv", {}));
    EXPECT_EQ(root.ReadFile("mnt/usb-storage/out.csv"), std::string("\xFF\xFE"));

    const QStringList list = {"TRAFO  2", "Ä\"B", "", "FELD A"};
    // Saving writes the entries as they are: the double blank, the empty entry and the inner
    // quote, which is not doubled, all reach the file.
    EXPECT_TRUE(DlgNameList::SaveNameList("/mnt/usb-storage/out.csv", list));
    EXPECT_EQ(root.ReadFile("mnt/usb-storage/out.csv"),
              Utf16(u"\"TRAFO  2\",\"Ä\"B\",\"\",\"FELD A\"", false));
    QStringList read;
    EXPECT_TRUE(DlgNameList::LoadNameList("/mnt/usb-storage/out.csv", read));
    // Cleaning happens on loading: the two blanks become one and the empty entry disappears, while
    // the inner quote survives because only outer quotes are removed.
    EXPECT_EQ(read, (QStringList{"TRAFO 2", "Ä\"B", "FELD A"}));
    QStringList again;
    EXPECT_TRUE(DlgNameList::SaveNameList("/mnt/usb-storage/out.csv", read));
    EXPECT_TRUE(DlgNameList::LoadNameList("/mnt/usb-storage/out.csv", again));
    // Once loaded, a list is in its final form, so saving and loading it again changes nothing.
    EXPECT_EQ(again, read);
}

namespace {

// Stands in for the write call and fails with the given errno. The code is a template argument
// because a plain function has no place to carry it; each value makes a function of its own.
template <int Err> ssize_t Refused(int, const void*, size_t)
{
    errno = Err;
    return -1;
}

} // namespace

// The list file lies on the memory card: a list the card does not take is
// gone with the editor or the keyboard, so the operator is told, whatever
// the card's reason, and the old file stays. The writer looks at the card
// when it writes: a path taken while the card was there writes nothing once
// the card's file system has gone from the mount point, and a card missing
// when its path was taken is told as missing, whatever it looks like since.
TEST_F(NameListTest, AFailedWriteIsReportedAndKeepsTheOldFile)
{
    const std::string file = std::string(CFG::MeaNameListPath) + "/" + CFG::MeaNameListFile;
    const QString missing = CardMissingBox();
    const QString access = CardAccessBox();
    const std::string notWritten = Tag + "Error writing measurement namelist file.\n";
    // A missing card leaves two lines, the refusal of the writer and the finding about the card.
    const std::string notMounted = Tag + "Name list file not written (memory card not mounted)\n" + Tag +
                                   "Internal memory card missing or failure\n";
    // The marker file makes the mount point count as bare, that is, without the card's file
    // system; removing it brings the card back.
    const auto bare = [](BoardRoot& r) { r.WriteFile(BareCardMarker(), ""); };
    const auto back = [](BoardRoot& r) { std::filesystem::remove(r(BareCardMarker())); };
    const struct
    {
        const char* what;
        // Runs before the path is taken, sincePathTaken after it. The same change is thus tried on
        // both sides of that moment.
        std::function<void(BoardRoot&)> obstacle;
        // With nullptr the real write stays in use, for the cases where the card's state alone
        // must stop the save.
        VZ::FileInternal::WriteCall write;
        std::string log;
        QString shown;
        // Does nothing by default; only the two cases in which the card goes or returns in between
        // set it.
        std::function<void(BoardRoot&)> sincePathTaken = [](BoardRoot&) {};
    } cases[] = {
        {"memory card not mounted", bare, nullptr, notMounted, missing},
        {"memory card gone since the path was taken", [](BoardRoot&) {}, nullptr, notMounted, missing, bare},
        {"memory card back since the path was taken", bare, nullptr, notMounted, missing, back},
        {"read-only medium", [](BoardRoot&) {}, Refused<EROFS>, notWritten, access},
        {"a write that fails otherwise", [](BoardRoot&) {}, Refused<EIO>, notWritten, access},
#if PRODUCT_ORVANE
        // Orvane's check of the card finds it read-only by its measurement folder.
        {"a card the check finds read-only",
         [](BoardRoot& r) { std::filesystem::remove_all(r(CFG::MeaFilesFolder)); }, Refused<EROFS>,
         notWritten + Tag + "Internal memory card is read-only\n", access},
#endif
        {"full medium", [](BoardRoot&) {}, Refused<ENOSPC>, Tag + "Writing failed, no space left on device\n",
         QStringLiteral("Wechseldatenträger ist voll")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        BoardRoot card;
        card.WriteFile(CFG::MMCDevice, "");
        card.MakeDir(CFG::MeaFilesFolder);
        // Written before the obstacle, while the card still takes files, so each case has an old
        // list to lose.
        card.WriteFile(file, "old");
        c.obstacle(card);
        Statements statements;
        statements.Watch();
        // Kept in a variable so that the card can change between taking the path and writing. The
        // card's state at this moment still counts: a card that was missing here is reported as
        // missing even if it is back by the time of the save.
        const VZ::String path = DlgNameList::ListFile();
        c.sincePathTaken(card);
        // Taken after both changes to the card, so any difference later comes from the save alone.
        const auto before = UnderCardMountPoint(card);
        VZ::FileInternal::SetWriteCall(c.write);
        CaptureStdout();
        const bool saved = DlgNameList::SaveNameList(path, {"A"});
        const std::string log = GetCapturedStdout();
        // Put back before the checks, or the next case and later tests would write through the
        // failing call.
        VZ::FileInternal::SetWriteCall(nullptr);
        EXPECT_FALSE(saved);
        EXPECT_EQ(log, c.log);
        // Exactly one box for each failure, with the text for its reason.
        EXPECT_EQ(statements.texts, QStringList{c.shown});
        EXPECT_EQ(card.ReadFile(file), "old");
        // Nothing new may remain under the mount point either, such as a partly written file.
        EXPECT_EQ(UnderCardMountPoint(card), before);
    }
}

TEST(NameListEntry, ATypedNameEntersTheListAsOneEntryFirst)
{
    // Separators inside a typed name become underscores, or the name would fall into several
    // entries when the file is read back; the blank stays.
    EXPECT_EQ(NameListFile::Entry(QStringLiteral("A,B;C D")), QStringLiteral("A_B_C D"));

    const struct
    {
        QStringList list;
        QString entry;
        QStringList after;
    } cases[] = {
        {{}, "NEU", {"NEU"}},
        {{"A", "B", "C"}, "B", {"B", "A", "C"}},
        {{"A", "B", "C"}, "A", {"A", "B", "C"}},
        {{"A", "B", "C"}, "b", {"b", "A", "B"}},
        {{"A", "B", "C"}, "", {"", "A", "B"}},
        {{"A", "B", "C"}, "C", {"C", "A", "B"}},
    };
    for (const auto& c : cases) {
        QStringList list = c.list;
        // With room for 3, an entry already present moves to the front and the length stays, as B
        // does in A, B, C. A new one pushes the last out. The comparison is exact: "b" is not "B",
        // so C goes, and an empty text counts as an entry too.
        NameListFile::PutFirst(list, c.entry, 3);
        EXPECT_EQ(list, c.after) << c.entry.toStdString();
    }
}
