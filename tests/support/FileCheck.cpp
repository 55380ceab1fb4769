/*
 * Parses three file formats strictly and checks a signature over one of them. Each reader loads
 * the whole file into memory and walks it once, giving up at the first byte that breaks the
 * format. The key-value reader advances one shared position through the line parser, and the
 * signature check works on the sorted entries it returns. The CSV and name-list readers return an
 * empty result on failure, so a caller cannot tell a malformed file from one without content.
 */
#include "FileCheck.h"

#include <QFile>
#include <cstdlib>

namespace FileCheck {

namespace {

bool ReadBytes(const QString& path, QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    bytes = file.readAll();
    return true;
}

bool Blank(char c)
{
    return c == ' ' || c == '\t';
}

bool LineEnd(char c)
{
    return c == '\r' || c == '\n';
}

// A key: printable ASCII without blank, '#', '*', '=' and '?'.
bool KeyChar(char ch)
{
    const auto c = static_cast<unsigned char>(ch);
    return c > 0x20 && c < 0x7F && c != '#' && c != '*' && c != '=' && c != '?';
}

// One line from pos (which ends at its end): an empty or comment line gives
// an empty key.
bool Line(const QByteArray& text, int& pos, std::string& key, std::string& value)
{
    key.clear();
    value.clear();
    const int n = text.size();
    while (pos < n && Blank(text[pos]))
        ++pos;
    // pos stays on the line end; ReadKeyValues consumes it.
    if (pos == n || LineEnd(text[pos]))
        return true;
    if (text[pos] == '#') {
        while (pos < n && !LineEnd(text[pos]))
            ++pos;
        return true;
    }
    while (pos < n && KeyChar(text[pos]))
        key += text[pos++];
    while (pos < n && Blank(text[pos]))
        ++pos;
    if (key.empty() || pos == n || text[pos] != '=')
        return false;
    ++pos;
    while (pos < n && Blank(text[pos]))
        ++pos;
    if (pos == n || text[pos] != '"')
        return false;
    ++pos;
    while (pos < n && text[pos] != '"') {
        const auto c = static_cast<unsigned char>(text[pos]);
        // The range 0x07 to 0x0D includes CR and LF, so a quoted value may run over several lines.
        // There is no escape: the next quote ends the value.
        const bool valueChar = (c >= 0x07 && c <= 0x0D) || (c >= 0x20 && c <= 0x7E) || c >= 0xA1;
        if (!valueChar)
            return false;
        value += text[pos++];
    }
    if (pos == n)
        return false;
    ++pos;
    while (pos < n && Blank(text[pos]))
        ++pos;
    // Only blanks may follow the closing quote; even a comment there fails the line.
    return pos == n || LineEnd(text[pos]);
}

// Feeds one byte, lowest bit first, into a reflected CRC-32 register. Start value and final
// inversion are left to the caller, so calls can be chained over separate pieces of data.
std::uint32_t Crc(std::uint32_t reg, unsigned char byte)
{
    reg ^= byte;
    for (int bit = 0; bit < 8; ++bit)
        reg = (reg & 1) ? (reg >> 1) ^ 0xEDB88320u : reg >> 1;
    return reg;
}

// The stored signature text as a number: blanks around, hexadecimal after
// "0x" or "0X", else decimal; 32 bits at most.
bool SignatureValue(const std::string& text, std::uint32_t& value)
{
    size_t b = text.find_first_not_of(" \t");
    size_t e = text.find_last_not_of(" \t");
    if (b == std::string::npos)
        return false;
    std::string digits = text.substr(b, e - b + 1);
    // Base 10 is set explicitly so that a leading zero does not mean octal: "010" is ten.
    int base = 10;
    if (digits.size() > 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) {
        digits = digits.substr(2);
        base = 16;
    }
    // Ten characters hold the largest 32-bit value, 4294967295, and keep strtoull far from
    // overflowing its 64 bits.
    if (digits.empty() || digits.size() > 10)
        return false;
    char* end = nullptr;
    const unsigned long long v = std::strtoull(digits.c_str(), &end, base);
    // strtoull itself takes a sign and stops quietly at the first foreign character, hence the
    // checks on both ends of the text.
    if (*end != '\0' || digits[0] == '-' || digits[0] == '+' || v > 0xFFFFFFFFull)
        return false;
    value = std::uint32_t(v);
    return true;
}

} // namespace

bool ReadKeyValues(const QString& path, Entries& entries)
{
    entries.clear();
    QByteArray text;
    if (!ReadBytes(path, text))
        return false;
    int pos = 0;
    while (pos < text.size()) {
        std::string key, value;
        // On success pos is at a line end or at the end of the text, so the steps below always
        // advance and the loop terminates.
        if (!Line(text, pos, key, value))
            return false;
        // An entry with an empty value is not stored, so callers see it as an absent key. emplace
        // refuses a key already present, which makes a repetition an error.
        if (!key.empty() && !value.empty() && !entries.emplace(key, value).second)
            return false;
        // CR LF, a lone CR or a lone LF ends the line.
        if (pos < text.size() && text[pos] == '\r')
            ++pos;
        if (pos < text.size() && text[pos] == '\n')
            ++pos;
    }
    return true;
}

bool SignatureAccepted(const QString& path, const char* ident, const std::uint8_t (&salt)[4],
                       std::uint8_t addend)
{
    Entries entries;
    if (!ReadKeyValues(path, entries))
        return false;
    const auto id = entries.find("A-Ident");
    const auto sig = entries.find("A-Signature");
    std::uint32_t stored = 0;
    if (id == entries.end() || id->second != ident || sig == entries.end() ||
        !SignatureValue(sig->second, stored))
        return false;
    std::uint32_t reg = 0xFFFFFFFFu;
    // The map iterates in key order, so the order of lines in the file does not affect the result.
    for (const auto& entry : entries) {
        if (entry.first == "A-Signature")
            continue;
        for (const char c : entry.second)
            reg = Crc(reg, static_cast<unsigned char>(c));
    }
    // The sum is cut to eight bits: a salt byte 0xF0 with addend 0x20 feeds 0x10.
    for (const std::uint8_t s : salt)
        reg = Crc(reg, static_cast<unsigned char>((s + addend) & 0xFF));
    return reg == stored;
}

std::vector<Row> CsvRows(const QString& path)
{
    QByteArray bytes;
    if (!ReadBytes(path, bytes) || bytes.startsWith("\xEF\xBB\xBF"))
        return {};
    std::vector<Row> rows;
    int pos = 0;
    const int n = bytes.size();
    while (pos < n) {
        Row row;
        for (;;) {
            if (bytes[pos] != '"')
                return {};
            QByteArray field;
            for (++pos;; ++pos) {
                // A field must close on its own line; a line end inside the quotes rejects the
                // whole file.
                if (pos == n || LineEnd(bytes[pos]))
                    return {};
                if (bytes[pos] != '"') {
                    // A doubled quote is tested before a closing one, so "a""b" yields a"b.
                    field += bytes[pos];
                } else if (pos + 1 < n && bytes[pos + 1] == '"') {
                    field += '"';
                    ++pos;
                } else {
                    ++pos;
                    break;
                }
            }
            // Decoded only once complete, since a multi-byte UTF-8 character arrives byte by byte.
            row.push_back(QString::fromUtf8(field));
            if (pos < n && bytes[pos] == ',') {
                ++pos;
                continue;
            }
            // The last row needs its CR LF too; without it the file is rejected.
            if (pos + 1 < n && bytes[pos] == '\r' && bytes[pos + 1] == '\n') {
                pos += 2;
                break;
            }
            return {};
        }
        rows.push_back(row);
    }
    return rows;
}

QStringList NameList(const QString& path)
{
    QByteArray bytes;
    // The even size guarantees that every low byte read below has its high byte.
    if (!ReadBytes(path, bytes) || !bytes.startsWith("\xFF\xFE") || bytes.size() % 2 != 0)
        return {};
    QString text;
    for (int i = 2; i < bytes.size(); i += 2)
        text += QChar(
            ushort(static_cast<unsigned char>(bytes[i]) | static_cast<unsigned char>(bytes[i + 1]) << 8));
    QStringList names;
    if (text.isEmpty())
        return names;
    // The split ignores quotes, so a name containing a comma falls into pieces that fail the check
    // below and void the list.
    for (const QString& quoted : text.split(QLatin1Char(','))) {
        // The size check stops a lone quote from counting as both the opening and the closing one.
        if (quoted.size() < 2 || !quoted.startsWith(QLatin1Char('"')) || !quoted.endsWith(QLatin1Char('"')))
            return {};
        names << quoted.mid(1, quoted.size() - 2);
    }
    return names;
}

} // namespace FileCheck
