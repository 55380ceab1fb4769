/*
 * Checks how KeyValue, a sorted collection of text entries, is changed, copied, compared, saved to
 * a file and loaded back. The fixture writes and reads files under its root by the same relative
 * names that Load and Save receive, so the tests can compare exact bytes. Entries are read back
 * with Walk, and load results arrive as a return value plus two row numbers, one for a syntax
 * error and one for a repeated key. The grammar has its own tests; here the concern is what
 * reaches the file and what the collection holds after success or failure.
 */
#include "VZKeyValue.h"

#include "BoardRoot.h"
#include "TestText.h"
#include "VZFile.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using namespace VZ;
using TestText::S;
using TestText::Str;

namespace {

typedef std::vector<std::pair<std::string, std::string>> Pairs;

// Collects the entries in the order First and Next deliver them, so comparing two results checks
// the order as well as the content.
Pairs Walk(const KeyValue& kv)
{
    Pairs p;
    for (KeyValue::Entry e = kv.First(); e.IsValid(); e.Next())
        p.emplace_back(Str(e.GetKey()), Str(e.GetValue()));
    return p;
}

// The test framework builds a new fixture, and with it a new root, for each test.
class VZKeyValueTest : public ::testing::Test
{
protected:
    void Write(const std::string& content) { root.WriteFile("kv.dat", content); }
    std::string Read(const char* name = "kv.dat") { return root.ReadFile(name); }

    BoardRoot root;
};

} // namespace

TEST_F(VZKeyValueTest, SaveWritesTheComposedTextWhole)
{
    // The entries go in unsorted and come out in byte order, capitals first. Keys are padded to
    // the longest one, so B and a get two more blanks to match ccc.
    KeyValue kv;
    ASSERT_TRUE(kv(S("a"), S("1")));
    ASSERT_TRUE(kv(S("ccc"), S("3")));
    ASSERT_TRUE(kv(S("B"), S("2")));
    kv.headline = "x\ny";
    ASSERT_TRUE(kv.Save(S("kv.dat")));
    EXPECT_EQ(Read(), "# x\r\n# y\r\nB   = \"2\"\r\na   = \"1\"\r\nccc = \"3\"\r\n");
    EXPECT_EQ(Str(kv.fileName), "kv.dat");

    // Without an argument, Save uses fileName. No entries and no headline make an empty file,
    // which is a success.
    KeyValue none;
    none.fileName = "empty.dat";
    ASSERT_TRUE(none.Save());
    EXPECT_EQ(Read("empty.dat"), "");

    // Save does not create a missing folder but fails.
    EXPECT_FALSE(kv.Save(S("missing/kv.dat")));
}

TEST_F(VZKeyValueTest, SavedFileLoadsBackByteForByte)
{
    KeyValue kv;
    // Listed in ascending byte order, because Walk's result is compared as a sequence. The values
    // hold what could upset a parser: #, =, line ends, control characters and bytes above 0x7F.
    const Pairs entries = {
        {"Gas.SF6-Limit_1", "97.5"},
        {"Name", "Schaltanlage M\xE4rz #2 = 'neu'"},
        {"Note", "line one\r\nline two\nline three"},
        {"Tab", "a\tb\x07\x0D"},
        {"Z", " "},
        {"a", "\xA1\xFF~"},
    };
    for (const auto& e : entries)
        ASSERT_TRUE(kv(S(e.first), S(e.second))) << e.first;
    kv.headline = "Measurement\nsecond line";
    ASSERT_TRUE(kv.Save(S("one.dat")));

    KeyValue back;
    // Both rows start at 0, so the checks below prove that Load itself sets them to INVALID when
    // there is nothing to report.
    SInt32 eRow = 0, dRow = 0;
    ASSERT_TRUE(back.Load(S("one.dat"), eRow, dRow));
    EXPECT_EQ(eRow, INVALID);
    EXPECT_EQ(dRow, INVALID);
    EXPECT_TRUE(back == kv);
    EXPECT_EQ(Walk(back), entries);
    EXPECT_TRUE(back.headline.IsEmpty()) << "loading leaves the headline alone";
    // Without this the second file would lack its comment lines and differ from the first.
    back.headline = kv.headline;
    ASSERT_TRUE(back.Save(S("two.dat")));
    EXPECT_EQ(Read("two.dat"), Read("one.dat"));

    // A file in the saved form, written by hand, comes out unchanged.
    const std::string canonical = "# settings\r\n"
                                  "Language     = \"de\"\r\n"
                                  "UnitPressure = \"bar\"\r\n"
                                  "x            = \"1, 2, 3\"\r\n";
    Write(canonical);
    // Load has remembered the name, so the later Save without an argument writes to the same file.
    KeyValue hand;
    ASSERT_TRUE(hand.Load(S("kv.dat")));
    hand.headline = "settings";
    ASSERT_TRUE(hand.Save());
    EXPECT_EQ(Read(), canonical);
}

TEST_F(VZKeyValueTest, LoadReportsTheRowOfAnErrorOrRepeatedKey)
{
    struct
    {
        const char* what;
        std::string text;
        SInt32 eRow, dRow;
        // The entries expected afterwards. A syntax error empties the collection, earlier entries
        // included; a repeated key leaves that key alone, with its latest value.
        Pairs left;
    } cases[] = {
        {"entries",
         "a = \"1\"\r\nb = \"2\"\n",
         INVALID,
         INVALID,
         {{"a", "1"}, {"b", "2"}, {"held", "before"}}},
        {"unquoted value", "a = \"1\"\nb = 2\n", 2, INVALID, {}},
        {"key of a million characters",
         "a = \"1\"\n" + std::string(1000000, 'k') + " = \"1\"",
         2,
         INVALID,
         {}},
        {"key twice", "# h\nk = \"1\"\nk = \"7\"\n", INVALID, 3, {{"k", "7"}}},
    };
    for (const auto& c : cases) {
        Write(c.text);
        KeyValue kv;
        // An entry from before the load shows whether a failure also drops what was already held.
        ASSERT_TRUE(kv(S("held"), S("before")));
        SInt32 eRow = 0, dRow = 0;
        EXPECT_EQ(kv.Load(S("kv.dat"), eRow, dRow), c.eRow == INVALID && c.dRow == INVALID) << c.what;
        EXPECT_EQ(eRow, c.eRow) << c.what;
        EXPECT_EQ(dRow, c.dRow) << c.what;
        EXPECT_EQ(Walk(kv), c.left) << c.what;
    }
}

TEST_F(VZKeyValueTest, AFileAboveTheReadersBoundIsNotRead)
{
    // This text is 9 bytes long, so the bounds 8 and 9 below show that the limit is inclusive.
    Write("a = \"1\"\r\n");
    KeyValue kv;
    SInt32 eRow = 0, dRow = 0;
    EXPECT_FALSE(kv.Load(S("kv.dat"), eRow, dRow, 8));
    // No row is reported because the text was not parsed; a false result with both rows INVALID
    // means that the file was not read.
    EXPECT_EQ(eRow, INVALID);
    EXPECT_EQ(dRow, INVALID);
    EXPECT_TRUE(kv.IsEmpty());
    EXPECT_TRUE(kv.Load(S("kv.dat"), eRow, dRow, 9));
    EXPECT_EQ(Walk(kv), (Pairs{{"a", "1"}}));
}

TEST_F(VZKeyValueTest, LoadAddsToHeldEntries)
{
    KeyValue kv;
    ASSERT_TRUE(kv(S("held"), S("1")));
    SInt32 eRow = 0, dRow = 0;
    EXPECT_FALSE(kv.Load(S("missing.dat"), eRow, dRow));
    EXPECT_EQ(eRow, INVALID);
    EXPECT_EQ(dRow, INVALID);
    EXPECT_EQ(Walk(kv), (Pairs{{"held", "1"}})) << "an unreadable file changes nothing";
    // The name is stored even though reading failed, so a later call without an argument refers to
    // the missing file.
    EXPECT_EQ(Str(kv.fileName), "missing.dat");

    Write("new = \"2\"\n");
    EXPECT_TRUE(kv.Load(S("kv.dat")));
    EXPECT_EQ(Walk(kv), (Pairs{{"held", "1"}, {"new", "2"}}));
    kv.fileName = "kv.dat";
    // Loading the same file twice therefore fails, and held is lost along with the success.
    EXPECT_FALSE(kv.Load()) << "a key held already counts as repeated";
    EXPECT_EQ(Walk(kv), (Pairs{{"new", "2"}}));

    root.MakeDir("folder");
    EXPECT_FALSE(kv.Load(S("folder"), eRow, dRow));
    EXPECT_EQ(eRow, INVALID);
}

TEST_F(VZKeyValueTest, SettingChecksKeysAndValues)
{
    KeyValue kv;
    ASSERT_TRUE(kv(S("k"), S("v")));
    // The zero byte needs a string built with its length, as a plain literal would end there. The
    // last key has 256 characters, one more than allowed.
    const std::string badKeys[] = {"", "a b", "a=b", std::string("a\0", 2), std::string(256, 'k')};
    for (const std::string& key : badKeys)
        EXPECT_FALSE(kv(S(key), S("x"))) << key.substr(0, 20);
    const std::string badValues[] = {"a\"b", "\x7F", std::string("a\0", 2), std::string(65536, 'v')};
    // Each refused value is tried on an existing key and on a new one: the first must keep its old
    // value, the second must not appear.
    for (const std::string& value : badValues) {
        EXPECT_FALSE(kv(S("k"), S(value))) << value.substr(0, 20);
        EXPECT_FALSE(kv(S("new"), S(value))) << value.substr(0, 20);
    }
    EXPECT_EQ(Walk(kv), (Pairs{{"k", "v"}})) << "refused settings change nothing";

    EXPECT_TRUE(kv(S("k"), S("w")));
    EXPECT_EQ(Str(kv(S("k"))), "w");
    EXPECT_TRUE(kv(S("!~"), S(" \x07\x0D\xA1\xFF")));
    EXPECT_TRUE(kv.Has(S("!~")));
    EXPECT_EQ(kv.GetCount(), 2);
    // Since an empty value cannot be stored, an empty result means that the key is absent.
    EXPECT_EQ(Str(kv(S("absent"))), "");
    EXPECT_FALSE(kv.Has(S("absent")));

    EXPECT_TRUE(kv(S("k"), S(""))) << "an empty value removes the key";
    EXPECT_FALSE(kv.Has(S("k")));
    EXPECT_FALSE(kv(S("k"), S(""))) << "nothing to remove";
    EXPECT_EQ(Str(kv.First().GetKey()), "!~");
    EXPECT_EQ(Str(kv.Last().GetKey()), "!~");
    kv.SetEmpty();
    EXPECT_TRUE(kv.IsEmpty());
    EXPECT_FALSE(kv.First().IsValid());
    EXPECT_FALSE(kv.Last().IsValid());
}

TEST_F(VZKeyValueTest, CopyAndCompareTheEntriesOnly)
{
    KeyValue a;
    a.fileName = "a.dat";
    a.headline = "A";
    ASSERT_TRUE(a(S("x"), S("1")));
    ASSERT_TRUE(a(S("y"), S("2")));

    KeyValue b(a);
    EXPECT_TRUE(a == b);
    EXPECT_EQ(Str(b.fileName), "a.dat");
    EXPECT_EQ(Str(b.headline), "A");
    b.fileName = "b.dat";
    b.headline = "B";
    EXPECT_TRUE(a == b) << "file name and headline are not compared";
    // Changing the copy must leave a as it was; the walk of a at the end relies on this too.
    ASSERT_TRUE(b(S("y"), S("3")));
    EXPECT_TRUE(a != b);
    ASSERT_TRUE(b(S("y"), S("2")));
    ASSERT_TRUE(b(S("z"), S("2")));
    EXPECT_FALSE(a == b);
    // After these three steps b holds w and y while a holds x and y, so a comparison by count or
    // by values alone would call them equal.
    ASSERT_TRUE(b(S("z"), S("")));
    ASSERT_TRUE(b(S("x"), S("")));
    ASSERT_TRUE(b(S("w"), S("1")));
    EXPECT_FALSE(a == b) << "same count, other key";

    b = a;
    EXPECT_EQ(Walk(b), Walk(a));
    EXPECT_EQ(Str(b.fileName), "a.dat");
    // Self-assignment must keep the entries; an assignment that cleared its target before copying
    // would lose them.
    const KeyValue& self = b;
    b = self;
    EXPECT_EQ(Walk(b), (Pairs{{"x", "1"}, {"y", "2"}}));
}
