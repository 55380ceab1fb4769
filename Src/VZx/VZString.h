#pragma once
// Owning 8-bit text string with Latin-1 character rules. An empty string
// points at one shared read-only empty text and owns no buffer, so empty
// strings, cleared strings and empty pieces cost no allocation.
#include "VZList.h"
#include "VZTypeDefs.h"

namespace VZ {

// Collation of 8-bit texts: unsigned bytes, case-sensitive, with the German
// umlauts folded onto their base letters and ß read as "ss". A null text sorts
// after every text. Returns -1, 0 or 1.
int Compare(const char* a, const char* b);

class FixPnt;

class String
{
public:
    String();
    String(const String& s);
    String(char c);
    // The whole text for a negative limit (INVALID is the usual one).
    String(const char* text, SInt32 limit = INVALID);
    ~String();

    operator const char*() const { return buffer; }
    char* Adr() const { return buffer; }
    char& operator[](SInt32 index) const
    {
        VZ_ASSERT(index >= 0 && index < length);
        return buffer[index];
    }
    char& First() const { return (*this)[0]; }
    char& Last() const { return (*this)[length - 1]; }

    bool IsEmpty() const { return length == 0; }
    SInt32 GetLen() const { return length; }
    void SetEmpty();
    // Keeps the buffer (and its content) when the length is already n;
    // otherwise the characters between index 0 and n are left for the caller.
    // Running out of memory is a programming error here; where the length
    // comes from outside (a file), TrySetLen is the one to use.
    void SetLen(SInt32 n);
    // The same, but memory that cannot be had gives false and an empty string.
    bool TrySetLen(SInt32 n);
    void SetLen(SInt32 n, char c);
    void SwapResources(String& other);

    String& operator=(const String& s);
    String& operator=(const char* text);
    String operator+(const String& s) const;
    String& operator+=(const String& s);

    bool operator==(const String& s) const;
    bool operator!=(const String& s) const { return !(*this == s); }
    bool operator==(const char* text) const;
    bool operator!=(const char* text) const { return !(*this == text); }
    bool operator>(const char* text) const { return Compare(buffer, text) > 0; }
    bool operator>=(const char* text) const { return Compare(buffer, text) >= 0; }
    bool operator<(const char* text) const { return Compare(buffer, text) < 0; }
    bool operator<=(const char* text) const { return Compare(buffer, text) <= 0; }

    // Substrings clamp their indices and never fail.
    String Mid(SInt32 from, SInt32 to) const;
    String Left(SInt32 n) const { return Mid(0, n); }
    String Right(SInt32 i) const { return Mid(i, length); }
    String Rest(SInt32 n) const { return Right(length - n); }

    // In-place edits; none of them allocates.
    const String& Trim();
    const String& Simplify();
    const String& Chop(SInt32 n);
    const String& Replace(char from, char to);

    // True when any character of the string is one of chars.
    bool Contains(const char* chars) const;
    bool Find(const char* text, SInt32& pos) const;
    void Split(const char* separators, List<String>& pieces, bool skipEmpty) const;
    String Upper() const;
    String Lower() const;
    bool Matches(const char* pattern, bool caseSens) const;

    // Number texts never depend on a locale: the decimal separator is the
    // point and integers have no group separators. Blank means space or tab.
    // Integers are parsed strictly: the whole text, blanks around, decimal or
    // "0x" hexadecimal (unsigned only), overflow refused. On failure the
    // signed 32-bit and fixed-point variants give INVALID, the smaller
    // integers 0; a double keeps its value for a null, blank or failed
    // hexadecimal text and becomes 0.0 for a failed decimal one.
    static bool Parse(const char* text, UInt32& v);
    static bool Parse(const char* text, SInt32& v);
    static bool Parse(const char* text, UInt08& v);
    static bool Parse(const char* text, SInt08& v);
    static bool Parse(const char* text, UInt16& v);
    static bool Parse(const char* text, SInt16& v);
    static bool Parse(const char* text, double& v);
    static bool Parse(const char* text, FixPnt& v);

    static String Print(UInt32 v);
    static String Print(SInt32 v);
    static String Print(UInt64 v);
    static String Print(SInt64 v);
    // Exactly the number's decimals; INVALID prints as its raw value would.
    static String Print(const FixPnt& v);
    // d decimals, halves rounded away from zero; d above 9 or INVALID gives
    // the general notation.
    static String Print(double v, SInt32 d);
    // Fixed-width upper-case hexadecimal without prefix.
    static String PrintHex(UInt08 v);
    static String PrintHex(UInt16 v);
    static String PrintHex(UInt32 v);
    static String PrintHex(UInt64 v);

    static char UpperOf(char c);
    static char LowerOf(char c);
    static bool IsDigit(char c) { return c >= '0' && c <= '9'; }
    static bool IsLetter(char c);

private:
    void Adopt(const char* text, SInt32 n);

    SInt32 length;
    char* buffer;
};

String operator+(const char* a, const String& b);

} // namespace VZ
