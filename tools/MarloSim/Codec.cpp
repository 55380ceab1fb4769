/*
 * Converts between the device's texts and binary values, without any state of its own.
 * ParseRequest turns a request line into a Request, and FormatAnswer builds the reply from that
 * same Request and the bytes read. Request lines go through the strict digit reader, which takes
 * upper case only, while control texts go through the one that takes either case. The parsers
 * return false for text they refuse, and some have changed their output argument by then, so a
 * result counts only after true.
 */
#include "Codec.h"

#include <cstdio>

namespace MarloSim {

namespace {

int UpperHexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

int AnyHexValue(char c)
{
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return UpperHexValue(c);
}

// n upper-case hexadecimal digits at pos.
bool Fixed(const std::string& s, size_t pos, int n, std::uint32_t& value)
{
    if (pos + size_t(n) > s.size())
        return false;
    value = 0;
    for (int i = 0; i < n; ++i) {
        const int d = UpperHexValue(s[pos + size_t(i)]);
        if (d < 0)
            return false;
        // Moves the digits so far up by four bits: "40" gives 4, then 4 * 16 + 0 = 64. Eight
        // digits just fill the 32 bits.
        value = value * 16u + std::uint32_t(d);
    }
    return true;
}

// Writes exactly the given number of digits, highest first, and drops higher bits of value. With
// two digits the shifts are 4 and 0, so 0x1A becomes "1A".
void AppendHex(std::string& s, std::uint32_t value, int digits)
{
    static const char HEX[] = "0123456789ABCDEF";
    for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4)
        s += HEX[(value >> shift) & 0x0F];
}

} // namespace

// Works by position: the location stands at 2 to 9, the count at 11 and 12. These 13 characters
// are the shortest valid line, so the size is tested before anything is indexed.
bool ParseRequest(const std::string& line, Request& req)
{
    // R LLLLLLLL NN [DD ...]
    if (line.size() < 13 || (line[0] != 'R' && line[0] != 'W') || line[1] != ' ' || line[10] != ' ')
        return false;
    std::uint32_t loc, count;
    if (!Fixed(line, 2, 8, loc) || !Fixed(line, 11, 2, count) || count < 1 || count > 0x40)
        return false;
    req = Request();
    req.write = line[0] == 'W';
    req.loc = loc;
    req.count = int(count);
    size_t pos = 13;
    if (req.write) {
        for (int i = 0; i < req.count; ++i, pos += 3) {
            std::uint32_t b;
            if (pos >= line.size() || line[pos] != ' ' || !Fixed(line, pos + 1, 2, b))
                return false;
            req.data.push_back(std::uint8_t(b));
        }
    }
    // A read has to end at 13 and a write right after its last byte, at 19 for two bytes. A
    // trailing blank or a line end makes the request invalid.
    return pos == line.size();
}

// For a read, bytes must hold at least req.count elements, as they are indexed without a check;
// for a write it is ignored.
std::string FormatAnswer(const Request& req, const std::vector<std::uint8_t>& bytes)
{
    std::string s = req.write ? "w " : "r ";
    AppendHex(s, req.loc, 8);
    s += ' ';
    AppendHex(s, std::uint32_t(req.count), 2);
    if (!req.write) {
        for (int i = 0; i < req.count; ++i) {
            s += ' ';
            AppendHex(s, bytes[size_t(i)], 2);
        }
    }
    return s;
}

std::string Escape(const std::string& raw)
{
    std::string s;
    for (unsigned char c : raw) {
        switch (c) {
        case '\r':
            s += "\\r";
            break;
        case '\n':
            s += "\\n";
            break;
        case '\t':
            s += "\\t";
            break;
        case '\v':
            s += "\\v";
            break;
        case '\f':
            s += "\\f";
            break;
        case '\0':
            s += "\\0";
            break;
        // Doubled because Unescape would otherwise take a lone backslash as the start of an
        // escape.
        case '\\':
            s += "\\\\";
            break;
        default:
            if (c < 0x20 || c >= 0x7F) {
                s += "\\x";
                AppendHex(s, c, 2);
            } else {
                s += char(c);
            }
        }
    }
    return s;
}

bool Unescape(const std::string& text, std::string& raw)
{
    raw.clear();
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            raw += text[i];
            continue;
        }
        if (++i >= text.size())
            return false;
        switch (text[i]) {
        case 'r':
            raw += '\r';
            break;
        case 'n':
            raw += '\n';
            break;
        case 't':
            raw += '\t';
            break;
        case 'v':
            raw += '\v';
            break;
        case 'f':
            raw += '\f';
            break;
        case '0':
            raw += '\0';
            break;
        case '\\':
            raw += '\\';
            break;
        case 'x': {
            // A digit missing at the end of the text counts as -1, like a wrong one. Exactly two
            // digits are taken, so "\x411" gives 'A' and then '1'.
            const int hi = i + 1 < text.size() ? AnyHexValue(text[i + 1]) : -1;
            const int lo = i + 2 < text.size() ? AnyHexValue(text[i + 2]) : -1;
            if (hi < 0 || lo < 0)
                return false;
            raw += char(hi * 16 + lo);
            i += 2;
            break;
        }
        default:
            return false;
        }
    }
    return true;
}

std::string Hex(const std::vector<std::uint8_t>& bytes)
{
    std::string s;
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (i)
            s += ' ';
        AppendHex(s, bytes[i], 2);
    }
    return s;
}

// Puts "0x" before each word for ParseInt, so "A" and "0a" both give 10, and a word with its own
// sign or prefix fails. An empty text succeeds with no bytes.
bool ParseHexBytes(const std::string& text, std::vector<std::uint8_t>& bytes)
{
    bytes.clear();
    for (const std::string& w : Words(text)) {
        long long v;
        if (!ParseInt("0x" + w, v) || v > 0xFF)
            return false;
        bytes.push_back(std::uint8_t(v));
    }
    return true;
}

// The sign comes before the prefix, so "-0x10" gives -16. The magnitude may reach 0xFFFFFFFF;
// callers narrow the result to their own range.
bool ParseInt(const std::string& text, long long& value)
{
    size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        negative = text[i++] == '-';
    int base = 10;
    if (text.compare(i, 2, "0x") == 0 || text.compare(i, 2, "0X") == 0) {
        base = 16;
        i += 2;
    }
    if (i >= text.size())
        return false;
    unsigned long long v = 0;
    for (; i < text.size(); ++i) {
        const int d =
            base == 16 ? AnyHexValue(text[i]) : (text[i] >= '0' && text[i] <= '9' ? text[i] - '0' : -1);
        if (d < 0)
            return false;
        v = v * unsigned(base) + unsigned(d);
        if (v > 0xFFFFFFFFull)
            return false;
    }
    value = negative ? -(long long)v : (long long)v;
    return true;
}

// Collects the digits as one integer and then scales it to three decimals: "1.5" gives 15, then
// 150 and 1500. decimals stays -1 until a point is seen.
bool ParseMilli(const std::string& text, long long& value)
{
    size_t i = 0;
    const bool negative = i < text.size() && text[i] == '-';
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        ++i;
    long long v = 0;
    int digits = 0, decimals = -1;
    for (; i < text.size(); ++i) {
        if (text[i] == '.' && decimals < 0) {
            decimals = 0;
            continue;
        }
        // A fourth decimal is refused, not rounded, and a second point fails as a non-digit. The
        // limit on v keeps the multiplications within 64 bits.
        if (text[i] < '0' || text[i] > '9' || decimals == 3 || v > 1000000000000LL)
            return false;
        v = v * 10 + (text[i] - '0');
        ++digits;
        if (decimals >= 0)
            ++decimals;
    }
    // ".5" passes as 500, while "5." and "." fail.
    if (digits == 0 || decimals == 0)
        return false;
    for (int k = decimals < 0 ? 0 : decimals; k < 3; ++k)
        v *= 10;
    value = negative ? -v : v;
    return true;
}

// Works on the unsigned magnitude, since negating the smallest long long would overflow. The sign
// is printed apart because -500 / 1000 is 0 and would lose it.
std::string FormatMilli(long long value)
{
    char buf[32];
    const unsigned long long a = value < 0 ? 0ull - (unsigned long long)value : (unsigned long long)value;
    std::snprintf(buf, sizeof buf, "%s%llu.%03llu", value < 0 ? "-" : "", a / 1000, a % 1000);
    return buf;
}

bool ParseVersion(const std::string& text, std::uint8_t& bcd)
{
    std::string t = text;
    if (!t.empty() && (t[0] == 'V' || t[0] == 'v'))
        t.erase(0, 1);
    if (t.size() == 3 && t[1] == '.' && t[0] >= '0' && t[0] <= '9' && t[2] >= '0' && t[2] <= '9') {
        bcd = std::uint8_t((t[0] - '0') * 16 + (t[2] - '0'));
        return true;
    }
    long long raw;
    if (text.compare(0, 2, "0x") == 0 && ParseInt(text, raw) && raw >= 0 && raw <= 0xFF) {
        bcd = std::uint8_t(raw);
        return true;
    }
    return false;
}

// The hexadecimal form, used when a nibble is above 9, is one that ParseVersion reads back to the
// same byte.
std::string FormatVersion(std::uint8_t bcd)
{
    char buf[16];
    if ((bcd >> 4) > 9 || (bcd & 0x0F) > 9)
        std::snprintf(buf, sizeof buf, "0x%02X", bcd);
    else
        std::snprintf(buf, sizeof buf, "%d.%d", bcd >> 4, bcd & 0x0F);
    return buf;
}

std::vector<std::string> Words(const std::string& line)
{
    std::vector<std::string> words;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t'))
            ++i;
        size_t j = i;
        while (j < line.size() && line[j] != ' ' && line[j] != '\t')
            ++j;
        if (j > i)
            words.push_back(line.substr(i, j - i));
        i = j;
    }
    return words;
}

std::uint32_t GetBE(const std::uint8_t* b, int n)
{
    std::uint32_t v = 0;
    for (int i = 0; i < n; ++i)
        v = (v << 8) | b[i];
    return v;
}

// Fills from the last byte backwards and drops higher bits, so -60 in two bytes becomes FF C4.
void PutBE(std::uint8_t* b, int n, std::uint32_t v)
{
    for (int i = n - 1; i >= 0; --i, v >>= 8)
        b[i] = std::uint8_t(v & 0xFF);
}

} // namespace MarloSim
