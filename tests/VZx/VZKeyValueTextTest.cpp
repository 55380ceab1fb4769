/*
 * Checks the text form of key and value entries without files: Compose turns a headline and a
 * sorted list into text, Parse reads text into a list, and IsKey and IsValue decide what an entry
 * may contain. The helpers translate between lists and plain pairs, so the case tables can state
 * whole results. Parse reports trouble through two rows counted from 1, with INVALID for none, and
 * its failures also change the list. A round trip and a text too large to compose complete the
 * picture.
 */
#include "VZKeyValueText.h"

#include "TestText.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using namespace VZ;
using TestText::S;
using TestText::Str;
using namespace VZ::KeyValueText;

namespace {

typedef std::vector<std::pair<std::string, std::string>> Pairs;

Pairs PairsOf(const Entries& list)
{
    Pairs p;
    for (Entries::Handle h = list.First(); !h.IsNil(); h.Next())
        p.emplace_back(Str(h.GetKey()), Str(h.Entry()));
    return p;
}

// Fills the list directly, without asking IsKey or IsValue, so the pairs must already be valid
// where the text is to be parsed again.
Entries EntriesOf(const Pairs& pairs)
{
    Entries list;
    for (const auto& p : pairs)
        list.InsertUnique(S(p.first), S(p.second));
    return list;
}

std::string Composed(const std::string& headline, const Pairs& pairs)
{
    // The old content must be replaced, not extended; otherwise each expected text would begin
    // with it.
    String text("old");
    EXPECT_TRUE(Compose(S(headline), EntriesOf(pairs), text));
    return Str(text);
}

} // namespace

TEST(VZKeyValueText, ComposeWritesHeadlineThenSortedAlignedLinesWithCrLf)
{
    const Pairs entries = {{"a", "1"}, {"ccc", "3"}, {"B", "2"}};
    const std::string body = "B   = \"2\"\r\na   = \"1\"\r\nccc = \"3\"\r\n";
    // A line feed alone splits the headline, so "end\n" gives a second, empty comment line.
    // Characters that do not belong in a comment line become dots: in the third case the tab,
    // 0xE4, 0x7F and the carriage return each turn into one.
    struct
    {
        const char* headline;
        std::string head;
    } cases[] = {
        {"", ""},
        {"x\ny", "# x\r\n# y\r\n"},
        {"a\tb\xE4\x7F\r", "# a.b...\r\n"},
        {"end\n", "# end\r\n# \r\n"},
        {"\n\n", "# \r\n# \r\n# \r\n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Composed(c.headline, entries), c.head + body) << c.headline;
    // Without headline and entries the text is empty, with no stray line end.
    EXPECT_EQ(Composed("", {}), "");
    EXPECT_EQ(Composed("only", {}), "# only\r\n");
}

TEST(VZKeyValueText, ParseAcceptsLineEndsCommentsAndLooseSpacing)
{
    // The text is a std::string with a length so that it can go on past a zero byte. In that case
    // 17 bytes are passed, and what follows the zero is ignored instead of being reported as an
    // error.
    struct
    {
        const char* what;
        std::string text;
        Pairs entries;
    } cases[] = {
        {"LF", "a = \"1\"\nb = \"2\"\n", {{"a", "1"}, {"b", "2"}}},
        {"CR", "a = \"1\"\rb = \"2\"\r", {{"a", "1"}, {"b", "2"}}},
        {"CR LF, no final line end", "a = \"1\"\r\nb = \"2\"", {{"a", "1"}, {"b", "2"}}},
        {"no blanks around =", "a=\"1\"", {{"a", "1"}}},
        {"tabs and blanks everywhere", " \ta\t =\t \"1\" \t\n", {{"a", "1"}}},
        {"trailing comment", "a = \"1\"   # one\nb = \"2\"#two", {{"a", "1"}, {"b", "2"}}},
        {"value with # and =", "a = \"#1 = x\"", {{"a", "#1 = x"}}},
        {"comment and empty lines", "# head\n\n   \n# a = \"1\"\nb = \"2\"", {{"b", "2"}}},
        {"empty value stores nothing", "a = \"\"\nb = \"2\"", {{"b", "2"}}},
        {"zero byte ends the text", std::string("a = \"1\"\n\0garbage", 17), {{"a", "1"}}},
        {"value over two lines", "a = \"x\r\ny\"\n", {{"a", "x\r\ny"}}},
        {"empty text", "", {}},
        {"longest key", std::string(255, 'k') + " = \"1\"", {{std::string(255, 'k'), "1"}}},
        {"longest value", "v = \"" + std::string(65535, 'x') + "\"", {{"v", std::string(65535, 'x')}}},
    };
    for (const auto& c : cases) {
        Entries list;
        // The caller sets both rows to INVALID beforehand, and a successful parse must leave them
        // so.
        SInt32 eRow = INVALID, dRow = INVALID;
        EXPECT_TRUE(Parse(S(c.text), list, eRow, dRow)) << c.what;
        EXPECT_EQ(eRow, INVALID) << c.what;
        EXPECT_EQ(dRow, INVALID) << c.what;
        EXPECT_EQ(PairsOf(list), c.entries) << c.what;
    }
}

TEST(VZKeyValueText, ParseReportsTheRowOfAnErrorOrRepeatedKey)
{
    // CR LF is one line end, a lone CR or LF is one as well: in the mixed case row 1 holds a, rows
    // 2 to 4 are empty and b c is row 5. Line ends inside quotes do not count, and a value that is
    // not closed is reported at the row where it starts.
    struct
    {
        const char* what;
        std::string text;
        // No case sets both rows. Parse stops at the first trouble, so a repeated key in row 2
        // hides the syntax error in row 3.
        SInt32 eRow, dRow;
        // After a syntax error nothing is left; after a repeated key just that key with its second
        // value, although other entries were read before it.
        Pairs left;
    } cases[] = {
        {"unquoted value", "a = \"1\"\nb = 2\n", 2, INVALID, {}},
        {"missing =", "a = \"1\"\n\nb \"2\"\n", 3, INVALID, {}},
        {"line begins with =", "# c\n= \"2\"\n", 2, INVALID, {}},
        {"key with ?", "a? = \"1\"", 1, INVALID, {}},
        {"key with *", "a*b = \"1\"", 1, INVALID, {}},
        {"key alone", "a = \"1\"\r\nkey\r\n", 2, INVALID, {}},
        {"text after the closing quote", "a = \"1\" x\n", 1, INVALID, {}},
        {"second quoted value", "a = \"1\" \"2\"", 1, INVALID, {}},
        {"value runs to the end", "a = \"1\nb = 2\n", 1, INVALID, {}},
        {"character 0x7F in value", "a = \"\x7F\"", 1, INVALID, {}},
        {"byte order mark",
         "\xEF\xBB\xBF"
         "a = \"1\"",
         1,
         INVALID,
         {}},
        {"CR LF counts one row, lone CR and LF one each", "a = \"1\"\r\n\r\r\n\nb c", 5, INVALID, {}},
        {"line ends inside a value are no rows", "a = \"x\ny\nz\"\nb\n", 2, INVALID, {}},
        {"key longer than 255", "a = \"1\"\n" + std::string(256, 'k') + " = \"1\"", 2, INVALID, {}},
        {"key of a million characters", std::string(1000000, 'k') + " = \"1\"", 1, INVALID, {}},
        {"value longer than 64 KiB", "\nv = \"" + std::string(65536, 'x') + "\"", 2, INVALID, {}},
        {"key twice",
         "# h\nk = \"1\"\nx = \"2\"\n\ny = \"3\"\n# c\nk = \"7\"\nz = \"9\"\n",
         INVALID,
         7,
         {{"k", "7"}}},
        {"duplicate before a syntax error", "k = \"1\"\nk = \"2\"\n?\n", INVALID, 2, {{"k", "2"}}},
    };
    for (const auto& c : cases) {
        // The held entry is missing from each expected result, so a failed parse also discards
        // what the list contained before. Callers who need the old entries have to parse into a
        // separate list.
        Entries list = EntriesOf({{"held", "before"}});
        SInt32 eRow = INVALID, dRow = INVALID;
        EXPECT_FALSE(Parse(S(c.text), list, eRow, dRow)) << c.what;
        EXPECT_EQ(eRow, c.eRow) << c.what;
        EXPECT_EQ(dRow, c.dRow) << c.what;
        EXPECT_EQ(PairsOf(list), c.left) << c.what;
    }
}

TEST(VZKeyValueText, ParseAddsToHeldEntriesAndAHeldKeyCountsAsRepeated)
{
    Entries list = EntriesOf({{"held", "1"}});
    SInt32 eRow = INVALID, dRow = INVALID;
    EXPECT_TRUE(Parse(S("new = \"2\"\n"), list, eRow, dRow));
    EXPECT_EQ(PairsOf(list), (Pairs{{"held", "1"}, {"new", "2"}}));
    // The leading line end puts held in row 2. Its new value replaces the old one, and the entry
    // new from the first call is dropped.
    EXPECT_FALSE(Parse(S("\nheld = \"3\"\n"), list, eRow, dRow));
    EXPECT_EQ(dRow, 2);
    EXPECT_EQ(PairsOf(list), (Pairs{{"held", "3"}}));
}

TEST(VZKeyValueText, ComposedTextsParseBackToTheSameEntries)
{
    // Holds the longest permitted key and value, 255 and 65535 characters, next to values with
    // quoted line ends, # and =. The long key also pads the other lines to its width.
    const Pairs entries = {
        {"Gas.SF6-Limit_1", "97.5"},
        {"Name", "Schaltanlage M\xE4rz #2 = 'neu'"},
        {"Note", "line one\r\nline two\nline three"},
        {"Tab", "a\tb\x07\x0D"},
        {"Z", " "},
        {"a", "\xA1\xFF~"},
        {std::string(255, 'k'), std::string(65535, '\xFF')},
    };
    const std::string text = Composed("Measurement\nsecond line", entries);
    Entries back;
    SInt32 eRow = INVALID, dRow = INVALID;
    ASSERT_TRUE(Parse(S(text), back, eRow, dRow));
    EXPECT_EQ(PairsOf(back), PairsOf(EntriesOf(entries)));
    // Composing again must give the identical text; the headline is passed once more because Parse
    // skips comment lines.
    EXPECT_EQ(Composed("Measurement\nsecond line", PairsOf(back)), text);
}

TEST(VZKeyValueText, KeysAndValuesWithinTheirCharactersAndBounds)
{
    // Keys have 1 to 255 characters and exclude blanks and the signs # * = ?. Values may be empty,
    // reach 65535 characters and also take 0x07 to 0x0D and bytes from 0xA1. The double quote is
    // allowed in a key but not in a value, where it would end the text.
    struct
    {
        std::string text;
        bool key, value;
    } cases[] = {
        {"", false, true},
        {"a", true, true},
        {"!~", true, true},
        {std::string(255, 'k'), true, true},
        {std::string(256, 'k'), false, true},
        {std::string(65535, 'v'), false, true},
        {std::string(65536, 'v'), false, false},
        {"a b", false, true},
        {"a#", false, true},
        {"*", false, true},
        {"a=b", false, true},
        {"?", false, true},
        {"a\tb", false, true},
        {"\xE4", false, true},
        {" \x07\x0D\xA1\xFF", false, true},
        {"a\"b", true, false},
        {"\x7F", false, false},
        {"\x01", false, false},
        {"\x06", false, false},
        {"\x0E", false, false},
        {"\x80", false, false},
        {"\xA0", false, false},
        {std::string("a\0", 2), false, false},
    };
    for (const auto& c : cases) {
        // The message shows at most 20 characters and the length, as some cases are 65536
        // characters long.
        EXPECT_EQ(IsKey(S(c.text)), c.key) << c.text.substr(0, 20) << " (" << c.text.size() << ")";
        EXPECT_EQ(IsValue(S(c.text)), c.value) << c.text.substr(0, 20) << " (" << c.text.size() << ")";
    }
}

// A key far beyond the bound, which only a caller past the checks can hold,
// under thousands of entries: the text would exceed what a file holds, and
// composing it fails instead of overflowing its length count.
TEST(VZKeyValueText, ATextLongerThanAFileMayHoldIsRefused)
{
    Entries list;
    // InsertUnique does not check the key, so the list accepts a length that IsKey refuses.
    list.InsertUnique(S(std::string(1000000, 'k')), S("1"));
    // Each line is padded to the long key: 1000000 characters plus 8 for the sign, the quoted
    // value and the line end. The 2201 lines come to about 2.2e9 characters, more than the
    // 2147483647 an SInt32 can count.
    for (int i = 0; i < 2200; ++i)
        list.InsertUnique(String::Print(SInt32(i)), S("v"));
    String text("old");
    EXPECT_FALSE(Compose(String(), list, text));
    // A refusal also clears the old text, so nothing outdated or half composed can be mistaken for
    // a result.
    EXPECT_TRUE(text.IsEmpty());
}
