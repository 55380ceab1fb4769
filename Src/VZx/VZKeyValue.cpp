#include "VZKeyValue.h"

#include "VZFile.h"

#include <cstring>

namespace VZ {

namespace {

typedef unsigned char Byte;

bool IsWhiteSpace(char c)
{
    return c == ' ' || c == '\t';
}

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
        if (!IsKeyChar(*c))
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
        if (!IsValChar(*c))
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

// Adds the entries of text to list; parsing ends at the first zero byte.
bool Parse(const String& text, KeyValue::Entries& list, SInt32& eRow, SInt32& dRow)
{
    SInt32 row = 1;
    String key, val;
    for (const char* c = text; *c;) {
        if (!Decompose(c, key, val)) {
            list.SetEmpty();
            eRow = row;
            return false;
        }
        if (!key.IsEmpty() && !val.IsEmpty() && !list.InsertUnique(key, val)) {
            list.SetEmpty();
            list.InsertUnique(key, val);
            dRow = row;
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

// The whole file text: headline lines, then the entries with the equals
// signs in one column.
String Compose(const String& headline, const KeyValue::Entries& list)
{
    List<String> lines;
    if (!headline.IsEmpty())
        headline.Split("\n", lines, false);
    SInt32 keyWidth = 0;
    for (KeyValue::Entries::Handle h = list.First(); !h.IsNil(); h.Next())
        keyWidth = Max(keyWidth, h.GetKey().GetLen());

    SInt32 total = 0;
    for (List<String>::Handle h = lines.First(); !h.IsNil(); h.Next())
        total += 2 + h.Entry().GetLen() + 2;
    for (KeyValue::Entries::Handle h = list.First(); !h.IsNil(); h.Next())
        total += keyWidth + 5 + h.Entry().GetLen() + 2;

    String text;
    text.SetLen(total);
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
    for (KeyValue::Entries::Handle h = list.First(); !h.IsNil(); h.Next()) {
        w.Put(h.GetKey());
        w.Fill(' ', keyWidth - h.GetKey().GetLen());
        w.Put(ASSIGN, 4);
        w.Put(h.Entry());
        w.Put(ENTRY_END, 3);
    }
    return text;
}

const String EMPTY_VALUE;

} // namespace

const KeyValue& KeyValue::operator=(const KeyValue& other)
{
    if (&other == this)
        return *this;
    list.SetEmpty();
    fileName = other.fileName;
    headline = other.headline;
    list = other.list;
    return *this;
}

bool KeyValue::operator==(const KeyValue& other) const
{
    if (GetCount() != other.GetCount())
        return false;
    Entry a = First(), b = other.First();
    for (; a.IsValid() && b.IsValid(); a.Next(), b.Next())
        if (a.GetKey() != b.GetKey() || a.GetValue() != b.GetValue())
            return false;
    return true;
}

const String& KeyValue::operator()(const String& key) const
{
    Entries::Handle h;
    return list.Find(key, h) ? h.Entry() : EMPTY_VALUE;
}

bool KeyValue::operator()(const String& key, const String& value)
{
    if (key.IsEmpty())
        return false;
    for (SInt32 i = 0; i < key.GetLen(); ++i)
        if (!IsKeyChar(key[i]))
            return false;
    for (SInt32 i = 0; i < value.GetLen(); ++i)
        if (!IsValChar(value[i]))
            return false;
    if (value.IsEmpty())
        return list.Remove(key);
    Entries::Handle h;
    list.InsertUnique(key, h);
    h.Entry() = value;
    return true;
}

bool KeyValue::Load()
{
    return Load(fileName);
}

bool KeyValue::Load(const String& fn)
{
    SInt32 r1, r2;
    return Load(fn, r1, r2);
}

bool KeyValue::Load(const String& fn, SInt32& sytaxErr, SInt32& dblEntry)
{
    fileName = fn;
    sytaxErr = dblEntry = INVALID;
    String text;
    if (!FILE_Read(fileName, text))
        return false;
    return Parse(text, list, sytaxErr, dblEntry);
}

bool KeyValue::Save() const
{
    return FILE_Write(fileName, Compose(headline, list));
}

bool KeyValue::Save(const String& fn)
{
    fileName = fn;
    return Save();
}

} // namespace VZ
