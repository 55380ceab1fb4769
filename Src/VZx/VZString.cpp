/*
 * Implements an owned, zero-terminated byte string together with its collation, wildcard matching
 * and conversion to and from number texts. A string holds either its own heap block or one shared
 * empty text, and its length leaves out the closing NUL. SetLen and TrySetLen discard the old
 * content when the length changes, so code that still needs it builds a second string and swaps,
 * while Trim, Simplify and Chop shorten in place. Integer parsing ends in the UInt32 reader, with
 * sign and range checks wrapped around it; fixed-point parsing goes through double. Decimal
 * integers are printed backwards into a local buffer, and the fixed-point and double printers pad
 * and join such digit runs. Letters above 0x7F are handled as single bytes at their Latin-1
 * positions.
 */
#include "VZString.h"

#include "VZFixPnt.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <new>

namespace VZ {

namespace {

// The one empty text of every empty string; it is never written.
const char emptyText[1] = {'\0'};

// The cast only lets the shared text stand in the non-const buffer pointer. Any method that writes
// to buffer must first make sure that length is above zero.
inline char* EmptyText()
{
    return const_cast<char*>(emptyText);
}

// Plain char may be signed; the conversion keeps codes from 0x80 up positive, so that range checks
// and ordering work on them.
inline UInt08 Byte(char c)
{
    return UInt08(c);
}

// Ä Ö Ü ä ö ü fold onto their base letters; ß is handled by the caller.
inline UInt08 FoldUmlaut(UInt08 c)
{
    switch (c) {
    case 0xC4:
        return 'A';
    case 0xD6:
        return 'O';
    case 0xDC:
        return 'U';
    case 0xE4:
        return 'a';
    case 0xF6:
        return 'o';
    case 0xFC:
        return 'u';
    default:
        return c;
    }
}

// One side of the collation walk: ß yields 's' twice before it is left.
struct CollationCursor
{
    const char* p;
    // True between the two 's' of one ß, while p still points at that ß.
    bool secondS = false;

    UInt08 Take()
    {
        const UInt08 c = Byte(*p);
        // The end is not stepped over, so further calls keep returning 0 and the shorter text of a
        // comparison stays at its end.
        if (c == 0)
            return 0;
        if (c == 0xDF) {
            if (secondS)
                ++p;
            secondS = !secondS;
            return 's';
        }
        ++p;
        return FoldUmlaut(c);
    }
};

inline bool IsBlankOrTab(char c)
{
    return c == ' ' || c == '\t';
}

// Wider than IsBlankOrTab, but line breaks do not count: Simplify keeps them as ordinary
// characters.
inline bool IsWhite(char c)
{
    return c == ' ' || c == '\t' || c == '\v' || c == '\f';
}

// NUL is never a member of a character set given as zero-terminated text.
inline bool InSet(char c, const char* set)
{
    for (; *set; ++set)
        if (*set == c)
            return true;
    return false;
}

// Wildcard matcher. An escape may only precede '*', '?' or a backslash; the
// caller checks that once for the whole pattern.
class Matcher
{
public:
    explicit Matcher(bool caseSens) : caseSens(caseSens) {}

    // Consumes the pattern piece by piece: a group of stars, one '?', or a literal run up to the
    // next wildcard. star means that a '*' came before, so text characters may be skipped ahead of
    // the next run; matching a literal run clears it again.
    bool Match(const char* p, const char* s, bool star) const
    {
        if (*p == '\0')
            return *s == '\0';
        if (*p == '*') {
            // Neighbouring stars mean the same as one. A star at the very end accepts whatever
            // text is left, without looking at it.
            while (*p == '*')
                ++p;
            return *p == '\0' || Match(p, s, true);
        }
        if (*p == '?') {
            if (*s == '\0')
                return false;
            ++s;
            ++p;
            // After "*?" the pending star takes the remaining text, so "*?" matches every text of
            // at least one character, while a plain '?' must meet the last one.
            if (*p == '\0')
                return star || *s == '\0';
            return Match(p, s, star);
        }
        const char* rest = RunEnd(p);
        if (!star) {
            const char* after = RunAt(p, s);
            return after && Match(rest, after, false);
        }
        // Leftmost occurrence first; the escapes of the run stay escapes on
        // every retry.
        const SInt32 n = RunLength(p);
        // n is at least 1 here, and the loop stops once fewer than n characters are left. With
        // "*ab" on "aab" the run fails at the first 'a', then matches at the second with left = 2.
        for (SInt32 left = SInt32(std::strlen(s)); left >= n; --left, ++s) {
            const char* after = RunAt(p, s);
            if (after && Match(rest, after, false))
                return true;
        }
        return false;
    }

private:
    bool Same(char a, char b) const { return caseSens ? a == b : String::LowerOf(a) == String::LowerOf(b); }

    static bool EndsRun(const char* p) { return *p == '\0' || *p == '*' || *p == '?'; }

    static const char* RunEnd(const char* p)
    {
        // A backslash and the character behind it are stepped over as a pair, so an escaped star
        // does not end the run. This relies on EscapesValid: a lone backslash at the end would
        // carry p past the NUL.
        while (!EndsRun(p))
            p += (*p == '\\') ? 2 : 1;
        return p;
    }

    // Counts text characters, not pattern characters: the run a\*b has four characters in the
    // pattern but length 3.
    static SInt32 RunLength(const char* p)
    {
        SInt32 n = 0;
        for (; !EndsRun(p); ++n)
            p += (*p == '\\') ? 2 : 1;
        return n;
    }

    // The text position after the literal run at p when it matches at s,
    // otherwise null.
    const char* RunAt(const char* p, const char* s) const
    {
        while (!EndsRun(p)) {
            if (*p == '\\')
                ++p;
            if (*s == '\0' || !Same(*p, *s))
                return nullptr;
            ++p;
            ++s;
        }
        return s;
    }

    bool caseSens;
};

// A backslash right before the NUL fails the check below, so the loop never steps beyond the end
// of the pattern.
bool EscapesValid(const char* p)
{
    for (; *p; ++p) {
        if (*p != '\\')
            continue;
        ++p;
        if (*p != '*' && *p != '?' && *p != '\\')
            return false;
    }
    return true;
}

} // namespace

// Orders by folded byte values and stays case-sensitive. A null text sorts behind every other
// text, and two nulls are equal. Because of the folding, 0 does not mean identical bytes: "Maß"
// and "Mass" compare equal, as do "Bär" and "Bar". Use operator== for an exact comparison.
int Compare(const char* a, const char* b)
{
    if (!a)
        return b ? 1 : 0;
    if (!b)
        return -1;
    CollationCursor ca{a}, cb{b};
    for (;;) {
        const UInt08 x = ca.Take();
        const UInt08 y = cb.Take();
        if (x != y)
            return x < y ? -1 : 1;
        if (x == 0)
            return 0;
    }
}

String::String() : length(0), buffer(EmptyText()) {}

// The members start out as a valid empty string because Adopt goes through SetLen, which looks at
// both of them and may release the buffer.
String::String(const String& s) : length(0), buffer(EmptyText())
{
    Adopt(s.buffer, s.length);
}

String::String(char c) : length(0), buffer(EmptyText())
{
    SetLen(1);
    buffer[0] = c;
}

// A negative limit takes the text up to its NUL. A positive limit takes at most that many
// characters, and the text then needs no NUL within them.
String::String(const char* text, SInt32 limit) : length(0), buffer(EmptyText())
{
    if (!text || limit == 0)
        return;
    const size_t n = limit < 0 ? std::strlen(text) : strnlen(text, size_t(limit));
    Adopt(text, SInt32(n));
}

String::~String()
{
    SetEmpty();
}

// Copies n characters into this string. The text must not lie in the own buffer unless n equals
// the current length, because SetLen otherwise releases that buffer before the copy. With equal
// length the block stays, and memmove copes with the overlap.
void String::Adopt(const char* text, SInt32 n)
{
    SetLen(n);
    if (n > 0)
        std::memmove(buffer, text, size_t(n));
}

void String::SetEmpty()
{
    // The shared empty text does not come from the heap and must never reach delete[].
    if (buffer != emptyText)
        delete[] buffer;
    buffer = EmptyText();
    length = 0;
}

void String::SetLen(SInt32 n)
{
    const bool done = TrySetLen(n);
    VZ_ASSERT(done);
}

// Leaves the string with n characters of room plus the NUL. An unchanged length keeps block and
// content; any other length drops the content, and the new characters are unset apart from the
// first. Zero or a negative n gives the empty string, and so does a failed allocation, which is
// the one case that returns false.
bool String::TrySetLen(SInt32 n)
{
    if (n == length)
        return true;
    SetEmpty();
    if (n <= 0)
        return true;
    char* const b = new (std::nothrow) char[size_t(n) + 1];
    if (!b)
        return false;
    buffer = b;
    length = n;
    buffer[0] = '\0';
    buffer[n] = '\0';
    return true;
}

void String::SetLen(SInt32 n, char c)
{
    SetLen(n);
    // Fills by length, not by n, so nothing is written into the shared empty text when the string
    // ended up empty.
    if (length > 0)
        std::memset(buffer, c, size_t(length));
}

// Exchanges the blocks without copying. Callers swap with a local string, whose destructor then
// releases the old block.
void String::SwapResources(String& other)
{
    Swap(length, other.length);
    Swap(buffer, other.buffer);
}

String& String::operator=(const String& s)
{
    if (this != &s)
        Adopt(s.buffer, s.length);
    return *this;
}

String& String::operator=(const char* text)
{
    if (!text) {
        SetEmpty();
        return *this;
    }
    if (text == buffer)
        return *this;
    // The text may lie inside the own buffer: copy it before releasing.
    String copy(text);
    SwapResources(copy);
    return *this;
}

String String::operator+(const String& s) const
{
    String r(*this);
    r += s;
    return r;
}

// A null a counts as empty text, since the constructor accepts it.
String operator+(const char* a, const String& b)
{
    return String(a) + b;
}

String& String::operator+=(const String& s)
{
    if (s.length == 0)
        return *this;
    // The result is built in a separate block, and s is read completely before the swap, so
    // appending a string to itself works.
    String joined;
    joined.SetLen(length + s.length);
    std::memcpy(joined.buffer, buffer, size_t(length));
    std::memcpy(joined.buffer + length, s.buffer, size_t(s.length));
    SwapResources(joined);
    return *this;
}

bool String::operator==(const String& s) const
{
    return length == s.length && std::memcmp(buffer, s.buffer, size_t(length)) == 0;
}

// A null text equals the empty string. At most length + 1 characters of text are examined, which
// is enough to tell that it is longer.
bool String::operator==(const char* text) const
{
    if (!text)
        return length == 0;
    const size_t n = strnlen(text, size_t(length) + 1);
    return n == size_t(length) && std::memcmp(buffer, text, n) == 0;
}

// Takes the half-open range from..to, clamped to the string: characters 1 to 3 of "Hello" give
// "el". An empty or reversed range gives an empty string.
String String::Mid(SInt32 from, SInt32 to) const
{
    if (from < 0)
        from = 0;
    if (to > length)
        to = length;
    String r;
    if (from >= length || to <= from)
        return r;
    r.Adopt(buffer + from, to - from);
    return r;
}

const String& String::Trim()
{
    SInt32 begin = 0;
    while (begin < length && IsBlankOrTab(buffer[begin]))
        ++begin;
    SInt32 end = length;
    while (end > begin && IsBlankOrTab(buffer[end - 1]))
        --end;
    // Returning here also covers the empty string, so the writes below never touch the shared
    // empty text.
    if (end == begin) {
        SetEmpty();
        return *this;
    }
    // Source and target overlap, hence memmove. The block keeps its old size and only length
    // shrinks.
    std::memmove(buffer, buffer + begin, size_t(end - begin));
    length = end - begin;
    buffer[length] = '\0';
    return *this;
}

// Drops white space at both ends and turns each inner stretch into one blank, so " a \t b "
// becomes "a b". It works in place because out never overtakes in: a blank is written only after
// at least one white character was skipped.
const String& String::Simplify()
{
    SInt32 out = 0;
    bool pendingBlank = false;
    for (SInt32 in = 0; in < length; ++in) {
        if (IsWhite(buffer[in])) {
            // White space before the first kept character leaves no blank. A blank at the end
            // stays pending and is never written.
            pendingBlank = out > 0;
            continue;
        }
        if (pendingBlank)
            buffer[out++] = ' ';
        pendingBlank = false;
        buffer[out++] = buffer[in];
    }
    if (out == 0) {
        SetEmpty();
        return *this;
    }
    length = out;
    buffer[length] = '\0';
    return *this;
}

const String& String::Chop(SInt32 n)
{
    if (n <= 0 || length == 0)
        return *this;
    if (n >= length) {
        SetEmpty();
        return *this;
    }
    length -= n;
    buffer[length] = '\0';
    return *this;
}

const String& String::Replace(char from, char to)
{
    for (SInt32 i = 0; i < length; ++i)
        if (buffer[i] == from)
            buffer[i] = to;
    return *this;
}

bool String::Contains(const char* chars) const
{
    if (!chars)
        return false;
    for (SInt32 i = 0; i < length; ++i)
        if (InSet(buffer[i], chars))
            return true;
    return false;
}

// pos is the start of the search on entry and the place of the hit on return; a failed search sets
// it to INVALID. To go on to the next hit, call again with pos + 1. An empty text is found at pos
// itself, provided pos lies inside the string.
bool String::Find(const char* text, SInt32& pos) const
{
    if (text && pos >= 0 && pos < length) {
        const SInt32 n = SInt32(std::strlen(text));
        for (SInt32 i = pos; i + n <= length; ++i) {
            if (std::memcmp(buffer + i, text, size_t(n)) == 0) {
                pos = i;
                return true;
            }
        }
    }
    pos = INVALID;
    return false;
}

void String::Split(const char* separators, List<String>& pieces, bool skipEmpty) const
{
    pieces.SetEmpty();
    SInt32 start = 0;
    // Runs one step past the last character so that the end of the string closes the final piece.
    // "a;;b" split at ';' gives "a", "" and "b", or just "a" and "b" with skipEmpty. An empty
    // string gives one empty piece without skipEmpty, and null separators leave the whole string
    // as one piece.
    for (SInt32 i = 0; i <= length; ++i) {
        if (i < length && !(separators && InSet(buffer[i], separators)))
            continue;
        if (!skipEmpty || i > start)
            pieces.Append()() = Mid(start, i);
        start = i + 1;
    }
}

String String::Upper() const
{
    String r(*this);
    for (SInt32 i = 0; i < r.length; ++i)
        r.buffer[i] = UpperOf(r.buffer[i]);
    return r;
}

String String::Lower() const
{
    String r(*this);
    for (SInt32 i = 0; i < r.length; ++i)
        r.buffer[i] = LowerOf(r.buffer[i]);
    return r;
}

// The pattern must cover the whole string, not just a part of it. A null pattern or one with an
// invalid escape matches nothing.
bool String::Matches(const char* pattern, bool caseSens) const
{
    if (!pattern || !EscapesValid(pattern))
        return false;
    return Matcher(caseSens).Match(pattern, buffer, false);
}

char String::UpperOf(char c)
{
    const UInt08 b = Byte(c);
    // Upper and lower case lie 32 apart in both ranges. 0xF7 is the division sign, not a letter,
    // and ß at 0xDF lies outside the range, so it stays as it is.
    if ((b >= 'a' && b <= 'z') || (b >= 0xE0 && b <= 0xFE && b != 0xF7))
        return char(b - 32);
    return c;
}

char String::LowerOf(char c)
{
    const UInt08 b = Byte(c);
    // 0xD7 is the multiplication sign and must not be shifted.
    if ((b >= 'A' && b <= 'Z') || (b >= 0xC0 && b <= 0xDE && b != 0xD7))
        return char(b + 32);
    return c;
}

bool String::IsLetter(char c)
{
    const UInt08 b = Byte(c);
    return (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') ||
           (b >= 0xC0 && b <= 0xFE && b != 0xD7 && b != 0xF7);
}

// ---- Number texts ----

namespace {

// Decimal digits written backwards from end, which receives the NUL;
// returns the first digit.
template <class U> char* PrintDigits(U v, char* end)
{
    char* p = end;
    *p = '\0';
    // The loop body runs at least once, so zero prints as "0" instead of an empty text.
    do {
        *--p = char('0' + v % 10);
        v /= 10;
    } while (v != 0);
    return p;
}

// Right-aligned into buf[11]; at most 10 digits.
char* PrintUInt32(UInt32 v, char* buf)
{
    return PrintDigits(v, buf + 10);
}

// Right-aligned into buf[21]; at most 20 digits.
char* PrintUInt64(UInt64 v, char* buf)
{
    return PrintDigits(v, buf + 20);
}

// The magnitude is taken unsigned, so the smallest value prints too.
template <class S, class U> String PrintSigned(S v)
{
    // Room for the NUL, the 19 digits of the largest 64-bit magnitude and a minus sign.
    char buf[22];
    char* p = PrintDigits(v < 0 ? U(0) - U(v) : U(v), buf + 21);
    if (v < 0)
        *--p = '-';
    return String(p);
}

void PrintUInt08Hex(UInt08 v, char* buf)
{
    static const char digits[] = "0123456789ABCDEF";
    buf[0] = digits[v >> 4];
    buf[1] = digits[v & 0x0F];
    buf[2] = '\0';
}

// Fills the pairs from the right, taking the lowest byte first. The width is fixed, so the
// two-byte value 0x1F prints as "001F".
String PrintHexBytes(UInt64 v, int bytes)
{
    String r;
    r.SetLen(2 * bytes);
    for (int i = bytes - 1; i >= 0; --i) {
        char pair[3];
        PrintUInt08Hex(UInt08(v & 0xFF), pair);
        r[2 * i] = pair[0];
        r[2 * i + 1] = pair[1];
        v >>= 8;
    }
    return r;
}

inline const char* SkipBlanks(const char* p)
{
    while (IsBlankOrTab(*p))
        ++p;
    return p;
}

inline int HexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// Decimal number reader: sign, mantissa with at most one point, optional
// exponent. Reads at most 18 significant digits; later digits only shift the
// exponent. On success text is moved behind the number; a text without any
// digit fails and stays where it was.
bool ParseDouble(const char*& text, double& v)
{
    static const double powersOf10[] = {1e1, 1e2, 1e4, 1e8, 1e16, 1e32, 1e64, 1e128, 1e256};
    const SInt32 maxExponent = 511;
    const SInt32 maxMantissa = 127;

    v = 0.0;
    const char* p = SkipBlanks(text);
    const bool negative = *p == '-';
    if (*p == '-' || *p == '+')
        ++p;
    bool digits = false;
    while (*p == '0') {
        ++p;
        digits = true;
    }

    // The mantissa: its length in characters, the point included.
    SInt32 size = 0;
    SInt32 point = -1;
    for (; size < maxMantissa; ++size) {
        const char c = p[size];
        if (String::IsDigit(c))
            digits = true;
        else if (c == '.' && point < 0)
            point = size;
        else
            break;
    }
    // Something like "." or "-" has no digit and ends here; "5." and ".5" are accepted.
    if (!digits)
        return false;
    const char* mantissa = p;
    p += size;
    if (point < 0)
        point = size;
    else
        --size;
    // Position shift of the point relative to the last significant digit.
    SInt32 fracExp = point - size;
    if (size > 18) {
        // Digits beyond the 18th are dropped, and the shift makes up for them: a 20-digit whole
        // number gets the exponent 2.
        fracExp = point - 18;
        size = 18;
    }
    UInt32 frac1 = 0, frac2 = 0;
    bool nonZero = false;
    for (const char* m = mantissa; size > 0; --size, ++m) {
        if (*m == '.')
            ++m;
        // size counts the digits still to come, so the last nine go to frac2 and those before them
        // to frac1. Nine digits fit into 32 bits.
        UInt32& part = size > 9 ? frac1 : frac2;
        part = part * 10 + UInt32(*m - '0');
        nonZero = nonZero || *m != '0';
    }

    SInt32 exponent = 0;
    if (*p == 'E' || *p == 'e') {
        const char* e = p + 1;
        const bool expNegative = *e == '-';
        if (*e == '-' || *e == '+')
            ++e;
        // Without a digit behind it, the 'e' is not part of the number. p then stays on it, and
        // the caller sees it as trailing text.
        if (String::IsDigit(*e)) {
            for (; String::IsDigit(*e); ++e) {
                // Saturates long before overflow; the cap below applies anyway.
                if (exponent < 100000)
                    exponent = exponent * 10 + (*e - '0');
            }
            if (expNegative)
                exponent = -exponent;
            p = e;
        }
    }

    double value = 0.0;
    // Zero skips the scaling: a very large exponent can make scale infinite, and zero times
    // infinity would be NaN.
    if (nonZero) {
        value = 1.0e9 * double(frac1) + double(frac2);
        SInt32 exp10 = fracExp + exponent;
        const bool divide = exp10 < 0;
        if (divide)
            exp10 = -exp10;
        // 511 is the sum of all nine table exponents, so the cap keeps the loop inside the table.
        if (exp10 > maxExponent)
            exp10 = maxExponent;
        double scale = 1.0;
        // Each set bit of exp10 multiplies in one table entry; for 5 these are 1e1 and 1e4.
        for (const double* d = powersOf10; exp10 != 0; exp10 >>= 1, ++d)
            if (exp10 & 1)
                scale *= *d;
        value = divide ? value / scale : value * scale;
    }
    text = p;
    v = negative ? -value : value;
    return true;
}

} // namespace

// Accepts blanks and tabs around the number but not within it, in decimal or in hexadecimal after
// 0x. On failure v is 0, so only the result tells it from a parsed zero.
bool String::Parse(const char* text, UInt32& v)
{
    v = 0;
    if (!text)
        return false;
    const char* p = SkipBlanks(text);
    if (*p == '\0')
        return false;
    UInt32 radix = 10;
    if (p[0] == '0' && (p[1] == 'x' || p[1] == 'X')) {
        radix = 16;
        p += 2;
        if (*p == '\0' || IsBlankOrTab(*p))
            return false;
    }
    UInt64 value = 0;
    for (; *p != '\0' && !IsBlankOrTab(*p); ++p) {
        const int digit = radix == 16 ? HexValue(*p) : (IsDigit(*p) ? *p - '0' : -1);
        if (digit < 0)
            return false;
        value = value * radix + UInt32(digit);
        // Checking after every digit keeps value within 32 bits before the next step, so the
        // 64-bit product cannot overflow however long the text is.
        if (value > 4294967295u)
            return false;
    }
    if (*SkipBlanks(p) != '\0')
        return false;
    v = UInt32(value);
    return true;
}

bool String::Parse(const char* text, SInt32& v)
{
    v = INVALID;
    if (!text)
        return false;
    const char* p = SkipBlanks(text);
    if (*p == '\0')
        return false;
    const bool negative = *p == '-';
    if (*p == '-' || *p == '+') {
        ++p;
        // The digits follow the sign directly, and only in decimal.
        if (*p == '\0' || IsBlankOrTab(*p) || p[1] == 'x' || p[1] == 'X')
            return false;
    }
    UInt32 magnitude;
    if (!Parse(p, magnitude))
        return false;
    // This magnitude has no positive SInt32 counterpart, so it cannot be converted and negated.
    // The text "-2147483648" thus succeeds with v equal to INVALID; only the result separates it
    // from a failure.
    if (negative && magnitude == 2147483648u) {
        v = INVALID;
        return true;
    }
    if (magnitude > 2147483647u)
        return false;
    v = negative ? -SInt32(magnitude) : SInt32(magnitude);
    return true;
}

namespace {

// Reads in the 32-bit type and narrows only after the range check. A value outside lo..hi fails
// and leaves 0: "0xFF" is 255 and therefore no SInt08.
template <class I, class Wide> bool ParseInto(const char* text, I& v, Wide lo, Wide hi)
{
    v = 0;
    Wide wide;
    if (!String::Parse(text, wide) || wide < lo || wide > hi)
        return false;
    v = I(wide);
    return true;
}

} // namespace

bool String::Parse(const char* text, UInt08& v)
{
    return ParseInto<UInt08, UInt32>(text, v, 0, 255);
}

bool String::Parse(const char* text, SInt08& v)
{
    return ParseInto<SInt08, SInt32>(text, v, -128, 127);
}

bool String::Parse(const char* text, UInt16& v)
{
    return ParseInto<UInt16, UInt32>(text, v, 0, 65535);
}

bool String::Parse(const char* text, SInt16& v)
{
    return ParseInto<SInt16, SInt32>(text, v, -32768, 32767);
}

// Hexadecimal texts go through the UInt32 reader and so are whole numbers without a sign. Use v
// only after success: null, blank and bad hexadecimal texts leave it unchanged, while a failed
// decimal text sets it to 0.0.
bool String::Parse(const char* text, double& v)
{
    if (!text)
        return false;
    const char* p = SkipBlanks(text);
    if (*p == '\0')
        return false;
    if (p[0] == '0' && (p[1] == 'x' || p[1] == 'X')) {
        UInt32 hex;
        if (!Parse(p, hex))
            return false;
        v = hex;
        return true;
    }
    // ParseDouble stops behind the number, so anything but blanks or tabs after it makes the whole
    // text fail.
    if (!ParseDouble(p, v) || *SkipBlanks(p) != '\0') {
        v = 0.0;
        return false;
    }
    return true;
}

bool String::Parse(const char* text, FixPnt& v)
{
    double d;
    if (!Parse(text, d)) {
        v.Inject(INVALID);
        return false;
    }
    return FixPnt::Convert(d, v, ROUND);
}

String String::Print(UInt32 v)
{
    char buf[11];
    return String(PrintUInt32(v, buf));
}

String String::Print(SInt32 v)
{
    return PrintSigned<SInt32, UInt32>(v);
}

String String::Print(UInt64 v)
{
    char buf[21];
    return String(PrintUInt64(v, buf));
}

String String::Print(SInt64 v)
{
    return PrintSigned<SInt64, UInt64>(v);
}

String String::Print(const FixPnt& v)
{
    const SInt32 n = v.GetType();
    const SInt32 raw = v.Eject();
    if (n == 0)
        return Print(raw);
    // INVALID has the magnitude 2147483648, which UInt32 holds.
    char buf[11];
    const char* digits = PrintUInt32(raw < 0 ? 0u - UInt32(raw) : UInt32(raw), buf);
    const SInt32 count = SInt32(buf + 10 - digits);
    // At least one digit must stand before the point. With raw = 5 and n = 3, count is 1 and total
    // is 4, so the digits become 0005 and then 0.005.
    const SInt32 total = count < n + 1 ? n + 1 : count;
    const bool negative = v < 0.0;
    String r;
    r.SetLen((negative ? 1 : 0) + total + 1, '0');
    char* out = r.Adr();
    if (negative)
        *out++ = '-';
    // Zeros stay in front of the digits until there are n + 1 of them.
    std::memcpy(out + total - count, digits, size_t(count));
    // Moves the last n digits one place right to make room for the point; the ranges overlap.
    std::memmove(out + total - n + 1, out + total - n, size_t(n));
    out[total - n] = '.';
    return r;
}

String String::Print(double v, SInt32 d)
{
    double ip;
    double fp = std::modf(v, &ip);
    // Both parts carry the sign of v, and for values between -1 and 0 only fp shows it. It is
    // taken before rounding, so -0.001 with two digits prints as "-0.00".
    const bool negative = ip < 0 || fp < 0;
    ip = std::fabs(ip);
    fp = std::fabs(fp);
    // NaN fails every comparison and takes the general notation too.
    if (d > 9 || d == INVALID || !(ip <= 4294967295.0)) {
        char buf[208];
        if (gcvt(v, 199, buf) != buf)
            return String("?.??");
        return String(buf);
    }
    // Rounding up may carry the integer part past the 32-bit range.
    UInt64 whole = UInt64(ip);
    char wholeBuf[21];
    if (d <= 0) {
        if (fp >= 0.5)
            ++whole;
        const String digits(PrintUInt64(whole, wholeBuf));
        return negative ? "-" + digits : digits;
    }
    UInt32 m = 1;
    for (SInt32 i = 0; i < d; ++i)
        m *= 10;
    double fi;
    const double ff = std::modf(fp * m, &fi);
    UInt32 frac = UInt32(fi);
    if (ff >= 0.5)
        ++frac;
    // The fraction rounded up to a whole unit: 2.996 with two digits gives 100 of 100, so the
    // result is 3.00.
    if (frac == m) {
        ++whole;
        frac = 0;
    }
    const char* wholeDigits = PrintUInt64(whole, wholeBuf);
    char fracBuf[11];
    const char* fracDigits = PrintUInt32(frac, fracBuf);
    const SInt32 fracCount = SInt32(fracBuf + 10 - fracDigits);
    String r(negative ? "-" : "");
    r += wholeDigits;
    String fraction;
    fraction.SetLen(d, '0');
    // Puts the digits at the right end of the zeros. For 1.0625 with three digits frac is 63 after
    // rounding, and the fraction reads "063".
    std::memcpy(fraction.Adr() + d - fracCount, fracDigits, size_t(fracCount));
    r += "." + fraction;
    return r;
}

String String::PrintHex(UInt08 v)
{
    return PrintHexBytes(v, 1);
}

String String::PrintHex(UInt16 v)
{
    return PrintHexBytes(v, 2);
}

String String::PrintHex(UInt32 v)
{
    return PrintHexBytes(v, 4);
}

String String::PrintHex(UInt64 v)
{
    return PrintHexBytes(v, 8);
}

} // namespace VZ
