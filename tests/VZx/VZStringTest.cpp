/*
 * Checks the Latin-1 string class through its public operations: ordering, character classes,
 * construction, copying, in-place edits, substrings, searching, splitting and wildcard matching.
 * Most tests run a table of inputs and expected results through one loop, and print the inputs
 * when a case fails. Results are compared as text, but several tests also compare buffer
 * addresses, because sharing and reuse of buffers is part of what is pinned down here. Each test
 * builds its own strings, so their order does not matter.
 */
#include "VZString.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace VZ;

namespace {

// Latin-1 letters used below, spelled out so that the sources stay ASCII.
#define AUML "\xC4"
// Each letter is a literal of its own because a hex escape takes in all hex digits after it: SZLIG
// "e" is two characters, while "\xDFe" would be one escape too large for a char.
#define OUML "\xD6"
#define UUML "\xDC"
#define auml "\xE4"
#define ouml "\xF6"
#define uuml "\xFC"
#define SZLIG "\xDF"
#define EACUTE "\xE9"

// Copies the list front to back into standard strings, empty pieces included, so that a whole
// split result can be compared with one expected vector.
std::vector<std::string> Pieces(const List<String>& list)
{
    std::vector<std::string> out;
    for (List<String>::Handle h = list.First(); !h.IsNil(); h.Next())
        out.push_back(static_cast<const char*>(h()));
    return out;
}

} // namespace

// Compare must give exactly -1, 0 or 1, as the results are tested for equality. An umlaut sorts as
// its base vowel and sharp s as "ss": against "Strase", the sixth character is 's' against 'e',
// hence 1. Case still counts ('a' is 97, 'B' is 66), an accented letter such as 0xE9 keeps its
// unsigned byte value and lands after 'z', and null sorts after the empty text.
TEST(VZString, CollationFoldsUmlautsAndSharpS)
{
    struct
    {
        const char* a;
        const char* b;
        int expect;
    } cases[] = {
        {AUML "pfel", "Apfel", 0},
        {"Apfel", AUML "pfel", 0},
        {"Stra" SZLIG "e", "Strasse", 0},
        {"Strasse", "Stra" SZLIG "e", 0},
        {"Strase", "Stra" SZLIG "e", -1},
        {"Stra" SZLIG "e", "Strase", 1},
        {SZLIG, "s", 1},
        {SZLIG, "st", -1},
        {"a" SZLIG SZLIG, "assss", 0},
        {OUML "l", "Ol", 0},
        {UUML "ber", "Uber", 0},
        {auml ouml uuml, "aou", 0},
        {auml, "b", -1},
        {"a", "B", 1},
        {"ab", "abc", -1},
        {"abc", "ab", 1},
        {EACUTE, "z", 1},
        {"", "", 0},
        {"", "a", -1},
        {nullptr, nullptr, 0},
        {nullptr, "", 1},
        {"", nullptr, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Compare(c.a, c.b), c.expect) << (c.a ? c.a : "(null)") << " vs " << (c.b ? c.b : "(null)");

    // The ordering operators follow the collation, so this text is both <= and >= "Strasse" and
    // yet not equal to it. Code that mixes ordering with == must allow for that.
    const String sz("Stra" SZLIG "e");
    EXPECT_TRUE(sz <= "Strasse");
    EXPECT_TRUE(sz >= "Strasse");
    EXPECT_FALSE(sz < "Strasse");
    EXPECT_TRUE(sz > String("Strase"));
    // The umlaut folds to 'a' (97), which is above 'Z' (90), so capitals come first.
    EXPECT_TRUE(String("Zebra") < String(auml "rger"));
    EXPECT_NE(sz, String("Strasse")); // equality stays byte-exact
}

// The table probes the edges of the letter ranges. 0xD7 and 0xF7 lie between letters but are none
// themselves, so the case offset of 0x20 must not turn one into the other. 0xDF is a letter
// without a single-byte capital and maps to itself; 0xFF is expected to be left alone and not to
// count as a letter.
TEST(VZString, Latin1CharacterClasses)
{
    struct
    {
        unsigned char c, upper, lower;
        bool letter;
    } cases[] = {
        {'a', 'A', 'a', true},     {'z', 'Z', 'z', true},     {'A', 'A', 'a', true},
        {'Z', 'Z', 'z', true},     {'@', '@', '@', false},    {'[', '[', '[', false},
        {'`', '`', '`', false},    {'{', '{', '{', false},    {'5', '5', '5', false},
        {0xC0, 0xC0, 0xE0, true},  {0xD6, 0xD6, 0xF6, true},  {0xD7, 0xD7, 0xD7, false},
        {0xD8, 0xD8, 0xF8, true},  {0xDE, 0xDE, 0xFE, true},  {0xDF, 0xDF, 0xDF, true},
        {0xE0, 0xC0, 0xE0, true},  {0xE4, 0xC4, 0xE4, true},  {0xF6, 0xD6, 0xF6, true},
        {0xF7, 0xF7, 0xF7, false}, {0xF8, 0xD8, 0xF8, true},  {0xFE, 0xDE, 0xFE, true},
        {0xFF, 0xFF, 0xFF, false}, {0xBF, 0xBF, 0xBF, false},
    };
    for (const auto& c : cases) {
        // Plain char may be signed, so 0xC4 could come back as -60; the cast to UInt08 makes it
        // comparable with the table.
        EXPECT_EQ(UInt08(String::UpperOf(char(c.c))), c.upper) << int(c.c);
        EXPECT_EQ(UInt08(String::LowerOf(char(c.c))), c.lower) << int(c.c);
        EXPECT_EQ(String::IsLetter(char(c.c)), c.letter) << int(c.c);
    }
    EXPECT_TRUE(String::IsDigit('0'));
    EXPECT_TRUE(String::IsDigit('9'));
    // '/' and ':' are the direct neighbours of '0' and '9'.
    EXPECT_FALSE(String::IsDigit('/'));
    EXPECT_FALSE(String::IsDigit(':'));
    // Case changes work byte by byte and keep the length: sharp s does not grow to "SS", nor does
    // "SSE" shrink when lowered.
    EXPECT_EQ(String("Gr" ouml SZLIG "e x").Upper(), "GR" OUML SZLIG "E X");
    EXPECT_EQ(String("GR" OUML "SSE \xD7").Lower(), "gr" ouml "sse \xD7");
}

TEST(VZString, EmptyStringsShareOneTextAndOwnNothing)
{
    // Four ways to an empty string: default, empty text with a limit, null, and a limit of 0. All
    // must yield the same address, not just equal text.
    const String a, b("", 5), c(nullptr), d("abcdef", 0);
    const char* shared = a;
    for (const String* s : {&b, &c, &d}) {
        EXPECT_TRUE(s->IsEmpty());
        EXPECT_EQ(static_cast<const char*>(*s), shared);
    }
    EXPECT_EQ(*shared, '\0');

    // Every edit that leaves nothing returns the string to the shared text.
    String e("   ");
    EXPECT_EQ(static_cast<const char*>(e.Trim()), shared);
    e = "abc";
    EXPECT_EQ(static_cast<const char*>(e.Chop(10)), shared);
    e = " \t\f";
    EXPECT_EQ(static_cast<const char*>(e.Simplify()), shared);
    e = "x";
    e.SetLen(0);
    EXPECT_EQ(static_cast<const char*>(e), shared);
    e = "x";
    e = nullptr;
    EXPECT_EQ(static_cast<const char*>(e), shared);
    e = "xy";
    e = String();
    EXPECT_EQ(static_cast<const char*>(e), shared);
    EXPECT_EQ(static_cast<const char*>(String("ab").Mid(1, 1)), shared);

    // Equality takes null as the empty text, unlike Compare, which puts null after it.
    EXPECT_TRUE(a == nullptr);
    EXPECT_TRUE(a == "");
    EXPECT_FALSE(a != nullptr);
    EXPECT_FALSE(String("a") == nullptr);
}

// A limit cuts only when it lies between 0 and the text length. Negative values, INVALID among
// them, and values past the end take the whole text, so 3 gives "abc" while -1 and 99 give
// "abcdef".
TEST(VZString, ConstructionLimits)
{
    struct
    {
        const char* text;
        SInt32 limit;
        const char* expect;
    } cases[] = {
        {"abcdef", 3, "abc"},    {"abcdef", INVALID, "abcdef"}, {"abcdef", -1, "abcdef"},
        {"abcdef", 6, "abcdef"}, {"abcdef", 99, "abcdef"},      {"abcdef", 0, ""},
        {nullptr, 3, ""},
    };
    for (const auto& c : cases) {
        const String s(c.text, c.limit);
        EXPECT_EQ(s, c.expect) << c.limit;
        EXPECT_EQ(s.GetLen(), SInt32(std::string(c.expect).size()));
    }
    // A limit shorter than the text never reads past it.
    const char unterminated[3] = {'x', 'y', 'z'};
    EXPECT_EQ(String(unterminated, 2), "xy");

    // The length is not found by looking for the first zero: a string made from the zero character
    // has length 1.
    const String nul('\0');
    EXPECT_EQ(nul.GetLen(), 1);
    EXPECT_EQ(nul[0], '\0');
}

TEST(VZString, CopiesAreDeepAndAssignmentIsSafe)
{
    String a("hello");
    String b(a);
    EXPECT_NE(static_cast<const char*>(a), static_cast<const char*>(b));
    b[0] = 'j';
    EXPECT_EQ(a, "hello");
    EXPECT_EQ(b, "jello");

    // Equal lengths reuse the buffer.
    const char* buf = a;
    a = b;
    EXPECT_EQ(static_cast<const char*>(a), buf);
    EXPECT_EQ(a, "jello");

    a = a;
    EXPECT_EQ(a, "jello");
    a = static_cast<const char*>(a);
    EXPECT_EQ(a, "jello");
    // The source overlaps the destination, so the text has to be taken before the old buffer is
    // overwritten or released: "jello" from index 2 on is "llo".
    a = a.Adr() + 2; // a text inside the own buffer
    EXPECT_EQ(a, "llo");

    String c("ab");
    // Here the appended text is the string's own, and must survive the growth of the buffer.
    c += c;
    EXPECT_EQ(c, "abab");
    c += String();
    EXPECT_EQ(c, "abab");
    EXPECT_EQ(String() + "x", "x");
    EXPECT_EQ("pre" + String("fix"), "prefix");
    EXPECT_EQ(String("a") + String('b') + "c", "abc");

    String d("left"), e;
    // Swapping with an empty string hands over the shared empty text as well, which d then points
    // to.
    d.SwapResources(e);
    EXPECT_TRUE(d.IsEmpty());
    EXPECT_EQ(static_cast<const char*>(d), static_cast<const char*>(String()));
    EXPECT_EQ(e, "left");
}

// An unchanged length leaves buffer and text alone. With a fill character a new length yields that
// character throughout, not the old text padded: "abc" becomes "-----". Without one, only the
// length and the closing zero are relied on, and the caller writes the characters through Adr.
TEST(VZString, SetLenKeepsOrReplacesTheBuffer)
{
    String s("abc");
    const char* buf = s;
    s.SetLen(3);
    EXPECT_EQ(static_cast<const char*>(s), buf);
    EXPECT_EQ(s, "abc");

    s.SetLen(5, '-');
    EXPECT_EQ(s, "-----");
    s.SetLen(2);
    EXPECT_EQ(s.GetLen(), 2);
    EXPECT_EQ(s.Adr()[2], '\0');
    s.Adr()[0] = 'o';
    s.Adr()[1] = 'k';
    EXPECT_EQ(s, "ok");
    // A negative length counts as 0.
    s.SetLen(-4);
    EXPECT_TRUE(s.IsEmpty());
}

// Mid takes the range from (included) to to (excluded) and clips it to the text: -3..2 gives "ab",
// 5..99 gives "f", and a reversed or empty range gives "".
TEST(VZString, Substrings)
{
    const String s("abcdef");
    struct
    {
        SInt32 from, to;
        const char* expect;
    } mids[] = {
        {2, 4, "cd"},     {-3, 2, "ab"}, {4, 2, ""}, {6, 9, ""},
        {0, 6, "abcdef"}, {5, 99, "f"},  {3, 3, ""}, {0, -1, ""},
    };
    for (const auto& c : mids)
        EXPECT_EQ(s.Mid(c.from, c.to), c.expect) << c.from << ".." << c.to;
    // Right takes a start index, Rest a number of characters at the end: with 4, Right gives "ef"
    // and Rest gives "cdef".
    EXPECT_EQ(s.Right(4), "ef");
    EXPECT_EQ(s.Right(-2), "abcdef");
    EXPECT_EQ(s.Rest(4), "cdef");
    EXPECT_EQ(s.Rest(10), "abcdef");
    EXPECT_EQ(s.Rest(0), "");
    EXPECT_EQ(s.Left(10), "abcdef");
    EXPECT_EQ(s.Left(2), "ab");
    EXPECT_EQ(s.Left(0), "");
    EXPECT_EQ(s.First(), 'a');
    EXPECT_EQ(s.Last(), 'f');
}

// Trim removes only blanks and TABs at the ends. Simplify also treats form feed and vertical TAB
// as blanks and reduces each run to one blank, but CR and LF count as text, so the blanks on
// either side of a CR stay as two separate runs. Chop drops n characters from the end; n of 0 or
// less changes nothing.
TEST(VZString, InPlaceEdits)
{
    enum Op
    {
        TRIM,
        SIMPLIFY,
        CHOP
    };
    struct
    {
        Op op;
        const char* in;
        SInt32 n;
        const char* expect;
    } cases[] = {
        {TRIM, " \t ab c \t", 0, "ab c"},
        {TRIM, "   ", 0, ""},
        {TRIM, "x", 0, "x"},
        {TRIM, "\fx\r\n", 0, "\fx\r\n"},
        {SIMPLIFY, "\f a \t\v b  ", 0, "a b"},
        {SIMPLIFY, "a\r\nb", 0, "a\r\nb"},
        {SIMPLIFY, "a  \r  b", 0, "a \r b"},
        {SIMPLIFY, "ab", 0, "ab"},
        {CHOP, "abc", 10, ""},
        {CHOP, "abc", 3, ""},
        {CHOP, "abc", 1, "ab"},
        {CHOP, "abc", 0, "abc"},
        {CHOP, "abc", -1, "abc"},
        {CHOP, "", 2, ""},
    };
    for (const auto& c : cases) {
        String s(c.in);
        const char* before = s;
        const String& r = c.op == TRIM ? s.Trim() : c.op == SIMPLIFY ? s.Simplify() : s.Chop(c.n);
        EXPECT_EQ(&r, &s);
        EXPECT_EQ(s, c.expect) << c.op << " '" << c.in << "'";
        EXPECT_EQ(s.GetLen(), SInt32(std::string(c.expect).size()));
        // An emptied string points to the shared text, so only the others can keep their address.
        if (!s.IsEmpty()) {
            EXPECT_EQ(static_cast<const char*>(s), before) << "edits work in the existing buffer";
        }
    }
    String r("a.b.c");
    EXPECT_EQ(r.Replace('.', '/'), "a/b/c");
}

// The position is both input and output: the search starts there, and it ends as the place of the
// match or as INVALID. The start must lie inside the text even for an empty search text, which is
// found at 5 in six characters but not at 6.
TEST(VZString, FindAndContains)
{
    const String s("abcabc");
    struct
    {
        const char* text;
        SInt32 from;
        bool found;
        SInt32 pos;
    } cases[] = {
        {"c", 3, true, 5},
        {"c", 6, false, INVALID},
        {"bc", 0, true, 1},
        {"bc", 2, true, 4},
        {"abc", 1, true, 3},
        {"abcd", 0, false, INVALID},
        {"", 0, true, 0},
        {"", 5, true, 5},
        {"", 6, false, INVALID},
        {"a", -1, false, INVALID},
        {nullptr, 0, false, INVALID},
    };
    for (const auto& c : cases) {
        SInt32 pos = c.from;
        EXPECT_EQ(s.Find(c.text, pos), c.found) << (c.text ? c.text : "(null)") << " from " << c.from;
        EXPECT_EQ(pos, c.pos) << (c.text ? c.text : "(null)") << " from " << c.from;
    }

    // Contains looks for any single character of the set, not for the set as a text; a null or
    // empty set matches nothing.
    EXPECT_TRUE(String("a;b").Contains(",;"));
    EXPECT_FALSE(String("ab").Contains(",;"));
    EXPECT_FALSE(String("ab").Contains(nullptr));
    EXPECT_FALSE(String("ab").Contains(""));
    EXPECT_FALSE(String().Contains(",;"));
}

// Without skipping, n separators give n + 1 pieces: "a,,b," has three and yields four, two of them
// empty, and an empty text yields one empty piece. Each character of seps separates on its own;
// null or empty seps leave the text whole.
TEST(VZString, Split)
{
    struct
    {
        const char* text;
        const char* seps;
        bool skipEmpty;
        std::vector<std::string> expect;
    } cases[] = {
        {"a,,b,", ",", false, {"a", "", "b", ""}},
        {"a,,b,", ",", true, {"a", "b"}},
        {"", ",", false, {""}},
        {"", ",", true, {}},
        {"a;b,c", ",;", false, {"a", "b", "c"}},
        {",", ",", false, {"", ""}},
        {",", ",", true, {}},
        {"a,b", nullptr, false, {"a,b"}},
        {"a,b", "", true, {"a,b"}},
        {"one two", " ", false, {"one", "two"}},
    };
    // One list serves all cases and starts with a leftover entry, so Split must replace the old
    // content rather than append to it.
    List<String> list;
    list.Append()() = "stale";
    for (const auto& c : cases) {
        String(c.text).Split(c.seps, list, c.skipEmpty);
        EXPECT_EQ(Pieces(list), c.expect) << "'" << c.text << "' skip " << c.skipEmpty;
        EXPECT_EQ(list.GetCount(), SInt32(c.expect.size()));
    }
}

// The pattern must cover the whole text. '*' stands for any run, even an empty one, and '?' for
// exactly one character. A backslash makes '*', '?' or another backslash literal; before any other
// character or at the end it makes the pattern match nothing. The star may have to give up its
// first fit: in "a.mea.mea" the first ".mea" is not at the end, so the star must reach further to
// "a.mea".
TEST(VZString, WildcardMatching)
{
    struct
    {
        const char* pattern;
        const char* text;
        bool caseSens;
        bool expect;
    } cases[] = {
        {"*.mea", "2015-03-01.MEA", false, true},
        {"*.mea", "2015-03-01.MEA", true, false},
        {"*.mea", "x.mea.bak", false, false},
        {"*.mea", "a.mea.mea", true, true},
        {"a?c", "abc", true, true},
        {"a?c", "ac", true, false},
        {"*?", "x", true, true},
        {"*?", "xyz", true, true},
        {"*?", "", true, false},
        {"?*", "x", true, true},
        {"a*?", "a", true, false},
        {"a*?", "ab", true, true},
        {"?", "", true, false},
        {"a?", "abc", true, false},
        {"*b?", "abc", true, true},
        {"*", "", true, true},
        {"**", "xy", true, true},
        {"", "", true, true},
        {"", "a", true, false},
        {"abc", "abc", true, true},
        {"abc", "abcd", true, false},
        {"abc", "ab", true, false},
        {"a*b*c", "aXbYc", true, true},
        {"a*b*c", "aXbYcZ", true, false},
        {"*a", "ba", true, true},
        {"*a", "ab", true, false},
        {"*ab*ab", "xabyabab", true, true},
        {"\\*", "*", true, true},
        {"\\*", "x", true, false},
        {"\\*", "**", true, false},
        {"a\\?", "a?", true, true},
        {"a\\?", "ab", true, false},
        {"\\\\", "\\", true, true},
        {"a\\", "a\\", true, false},
        {"a\\", "a", true, false},
        {"\\a", "a", true, false},
        {"*\\?x", "a?b?x", true, true},
        // The escaped star stays literal when the first occurrence fails.
        {"*\\*c", "x*cdc", true, false},
        {"*\\*c", "x*cd*c", true, true},
        {AUML "*", auml "b", false, true},
        {AUML "*", auml "b", true, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(String(c.text).Matches(c.pattern, c.caseSens), c.expect)
            << "pattern '" << c.pattern << "' text '" << c.text << "' caseSens " << c.caseSens;
    // A null pattern fails even on the empty text, which an empty pattern does match.
    EXPECT_FALSE(String("").Matches(nullptr, true));
    EXPECT_FALSE(String("a").Matches(nullptr, false));
}

// Index 2 of "ab" is the closing zero: reachable through Adr, but refused by the index operator.
// Last on an empty string has no valid index and trips the same condition.
TEST(VZStringDeathTest, IndexOutsideTheTextAsserts)
{
    const String s("ab");
    EXPECT_DEATH(s[2], "index >= 0 && index < length");
    EXPECT_DEATH(String().Last(), "index >= 0 && index < length");
}
