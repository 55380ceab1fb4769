#include "VZString.h"

#include <cstring>
#include <new>

namespace VZ {

namespace {

// The one empty text of every empty string; it is never written.
const char emptyText[1] = {'\0'};

inline char* EmptyText()
{
    return const_cast<char*>(emptyText);
}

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
    bool secondS = false;

    UInt08 Take()
    {
        const UInt08 c = Byte(*p);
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

    bool Match(const char* p, const char* s, bool star) const
    {
        if (*p == '\0')
            return *s == '\0';
        if (*p == '*') {
            while (*p == '*')
                ++p;
            return *p == '\0' || Match(p, s, true);
        }
        if (*p == '?') {
            if (*s == '\0')
                return false;
            ++s;
            ++p;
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
        while (!EndsRun(p))
            p += (*p == '\\') ? 2 : 1;
        return p;
    }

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

String::String(const String& s) : length(0), buffer(EmptyText())
{
    Adopt(s.buffer, s.length);
}

String::String(char c) : length(0), buffer(EmptyText())
{
    SetLen(1);
    buffer[0] = c;
}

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

void String::Adopt(const char* text, SInt32 n)
{
    SetLen(n);
    if (n > 0)
        std::memmove(buffer, text, size_t(n));
}

void String::SetEmpty()
{
    if (buffer != emptyText)
        delete[] buffer;
    buffer = EmptyText();
    length = 0;
}

void String::SetLen(SInt32 n)
{
    if (n == length)
        return;
    SetEmpty();
    if (n <= 0)
        return;
    buffer = new (std::nothrow) char[size_t(n) + 1];
    VZ_ASSERT(buffer != nullptr);
    length = n;
    buffer[0] = '\0';
    buffer[n] = '\0';
}

void String::SetLen(SInt32 n, char c)
{
    SetLen(n);
    if (length > 0)
        std::memset(buffer, c, size_t(length));
}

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

String operator+(const char* a, const String& b)
{
    return String(a) + b;
}

String& String::operator+=(const String& s)
{
    if (s.length == 0)
        return *this;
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

bool String::operator==(const char* text) const
{
    if (!text)
        return length == 0;
    const size_t n = strnlen(text, size_t(length) + 1);
    return n == size_t(length) && std::memcmp(buffer, text, n) == 0;
}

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
    if (end == begin) {
        SetEmpty();
        return *this;
    }
    std::memmove(buffer, buffer + begin, size_t(end - begin));
    length = end - begin;
    buffer[length] = '\0';
    return *this;
}

const String& String::Simplify()
{
    SInt32 out = 0;
    bool pendingBlank = false;
    for (SInt32 in = 0; in < length; ++in) {
        if (IsWhite(buffer[in])) {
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

bool String::Matches(const char* pattern, bool caseSens) const
{
    if (!pattern || !EscapesValid(pattern))
        return false;
    return Matcher(caseSens).Match(pattern, buffer, false);
}

char String::UpperOf(char c)
{
    const UInt08 b = Byte(c);
    if ((b >= 'a' && b <= 'z') || (b >= 0xE0 && b <= 0xFE && b != 0xF7))
        return char(b - 32);
    return c;
}

char String::LowerOf(char c)
{
    const UInt08 b = Byte(c);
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

} // namespace VZ
