#include "VZKeyValueText.h"

#include "VZList.h"

#include <cstring>

namespace VZ {
namespace KeyValueText {

namespace {

typedef unsigned char Byte;

bool IsWhiteSpace(char c)
{
    return c == ' ' || c == '\t';
}

bool IsEndOfLine(char c)
{
    return c == 0 || c == '\n' || c == '\r';
}

void SkipWhiteSpace(const char*& c)
{
    while (IsWhiteSpace(*c))
        ++c;
}

void SkipToEndOfLine(const char*& c)
{
    while (!IsEndOfLine(*c))
        ++c;
}

// One line: an empty line, a comment line or an entry. The cursor stops on
// the line's end character. False on a syntax error.
bool Decompose(const char*& c, String& key, String& val)
{
    key.SetEmpty();
    val.SetEmpty();
    SkipWhiteSpace(c);
    if (IsEndOfLine(*c))
        return true;
    if (*c == '#') {
        SkipToEndOfLine(c);
        return true;
    }
    const char* k = c;
    for (; !IsWhiteSpace(*c) && *c != '='; ++c)
        if (!IsKeyChar(*c) || c - k >= MAX_KEY_LEN)
            return false;
    const SInt32 keyLen = SInt32(c - k);
    if (keyLen == 0)
        return false;
    SkipWhiteSpace(c);
    if (*c++ != '=')
        return false;
    SkipWhiteSpace(c);
    if (*c++ != '"')
        return false;
    // Line ends are value characters: a value may run over several lines.
    const char* v = c;
    for (; *c != '"'; ++c)
        if (!IsValChar(*c) || c - v >= MAX_VALUE_LEN)
            return false;
    const SInt32 valLen = SInt32(c - v);
    ++c;
    SkipWhiteSpace(c);
    if (*c == '#')
        SkipToEndOfLine(c);
    if (!IsEndOfLine(*c))
        return false;
    key = String(k, keyLen);
    val = String(v, valLen);
    return true;
}

// Appends bytes at the write position of a buffer sized beforehand.
class Writer
{
public:
    explicit Writer(char* buffer) : p(buffer) {}
    void Put(const char* s, SInt32 n)
    {
        if (n > 0)
            std::memcpy(p, s, size_t(n));
        p += n;
    }
    void Put(const String& s) { Put(s, s.GetLen()); }
    void Fill(char c, SInt32 n)
    {
        for (; n > 0; --n)
            *p++ = c;
    }

private:
    char* p;
};

const char LINE_END[] = "\r\n";
const char HEAD_START[] = "# ";
const char ASSIGN[] = " = \"";
const char ENTRY_END[] = "\"\r\n";

} // namespace

bool IsKeyChar(char c)
{
    const Byte b = Byte(c);
    return b >= 0x21 && b <= 0x7E && b != '#' && b != '*' && b != '=' && b != '?';
}

bool IsValChar(char c)
{
    const Byte b = Byte(c);
    if (b == '"')
        return false;
    return (b >= 0x07 && b <= 0x0D) || (b >= 0x20 && b <= 0x7E) || b >= 0xA1;
}

bool IsKey(const String& key)
{
    if (key.IsEmpty() || key.GetLen() > MAX_KEY_LEN)
        return false;
    for (SInt32 i = 0; i < key.GetLen(); ++i)
        if (!IsKeyChar(key[i]))
            return false;
    return true;
}

bool IsValue(const String& value)
{
    if (value.GetLen() > MAX_VALUE_LEN)
        return false;
    for (SInt32 i = 0; i < value.GetLen(); ++i)
        if (!IsValChar(value[i]))
            return false;
    return true;
}

bool Parse(const String& text, Entries& list, SInt32& eRow, SInt32& dRow)
{
    // Counted in 64 bits: a text of 2^31 - 1 line ends ends on row 2^31. A
    // row with an entry on it lies within the SInt32 range.
    SInt64 row = 1;
    String key, val;
    for (const char* c = text; *c;) {
        if (!Decompose(c, key, val)) {
            list.SetEmpty();
            eRow = SInt32(row);
            return false;
        }
        if (!key.IsEmpty() && !val.IsEmpty() && !list.InsertUnique(key, val)) {
            list.SetEmpty();
            list.InsertUnique(key, val);
            dRow = SInt32(row);
            return false;
        }
        while (*c == '\r' || *c == '\n') {
            if (c[0] == '\r' && c[1] == '\n')
                ++c;
            ++c;
            ++row;
        }
    }
    return true;
}

bool Compose(const String& headline, const Entries& list, String& text)
{
    text.SetEmpty();
    List<String> lines;
    if (!headline.IsEmpty())
        headline.Split("\n", lines, false);
    SInt32 keyWidth = 0;
    for (Entries::Handle h = list.First(); !h.IsNil(); h.Next())
        keyWidth = Max(keyWidth, h.GetKey().GetLen());

    // Counted in 64 bits: many entries under one long key add up past any
    // 32-bit count long before memory runs out.
    SInt64 total = 0;
    for (List<String>::Handle h = lines.First(); !h.IsNil(); h.Next())
        total += 2 + SInt64(h.Entry().GetLen()) + 2;
    for (Entries::Handle h = list.First(); !h.IsNil(); h.Next())
        total += SInt64(keyWidth) + 4 + h.Entry().GetLen() + 3;
    if (total > MAX_TEXT_LEN || !text.TrySetLen(SInt32(total)))
        return false;

    Writer w(text.Adr());
    for (List<String>::Handle h = lines.First(); !h.IsNil(); h.Next()) {
        String& line = h.Entry();
        // Only printable ASCII in comments, so that they read back as such.
        for (SInt32 i = 0; i < line.GetLen(); ++i)
            if (Byte(line[i]) < 0x20 || Byte(line[i]) > 0x7E)
                line[i] = '.';
        w.Put(HEAD_START, 2);
        w.Put(line);
        w.Put(LINE_END, 2);
    }
    for (Entries::Handle h = list.First(); !h.IsNil(); h.Next()) {
        w.Put(h.GetKey());
        w.Fill(' ', keyWidth - h.GetKey().GetLen());
        w.Put(ASSIGN, 4);
        w.Put(h.Entry());
        w.Put(ENTRY_END, 3);
    }
    return true;
}

} // namespace KeyValueText
} // namespace VZ
