// The text of the measurement index cache as MeaTable::ReadCache reads it:
// the cache lies beside the measurements and may hold anything after a
// damage. Any text is read without fault, and what is read is checked against
// a small decoder of the cache's own here, built from the format rather than
// from the program: the same files with the same values, no row lost to a
// damaged neighbour (a zero byte, a broken line) and none taken that is not
// in the writer's form.
//
// A line is a row when it is key = "value" (blanks and tabs around the
// "=", before the key and after the closing quote, then maybe a comment)
// with a key and a value the format allows, the key named by no other such
// line, and the value in the form the writer gives: the fields joined by "|",
// each in its one written form. Blank and comment lines are no rows but no
// damage either; any other line is damage, and so is a line with a zero byte.
#include "MeaTable.h"

#include <cstdint>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

#if PRODUCT_TAVRIN
const std::size_t AMOUNTS = 2;
#else
const std::size_t AMOUNTS = 1;
#endif
const long long NONE = -2147483647LL - 1;
const long long MAX = 2147483647LL;

struct When
{
    bool valid = false;
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
};

struct Row
{
    long long size = NONE;
    When fileTime, meaTime;
    std::u16string name;
    long long amounts[AMOUNTS] = {};
    int result = 0; // 0 passed, 1 failed, 2 none
    int status = 0; // 0 accepted, 1 rejected, 2 modified, 3 none
};

std::vector<std::string> SplitAt(const std::string& text, char sep)
{
    std::vector<std::string> pieces(1);
    for (char c : text) {
        if (c == sep)
            pieces.emplace_back();
        else
            pieces.back() += c;
    }
    return pieces;
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// A decimal without sign or leading zero, at most max.
bool Natural(const std::string& t, long long max, long long& v)
{
    if (t.empty() || t.size() > 10 || (t[0] == '0' && t.size() > 1))
        return false;
    v = 0;
    for (char c : t) {
        if (!IsDigit(c))
            return false;
        v = v * 10 + (c - '0');
    }
    return v <= max;
}

// "---" or a whole number as printed: the size.
bool Whole(const std::string& t, long long& v)
{
    if (t == "---") {
        v = NONE;
        return true;
    }
    const bool minus = !t.empty() && t[0] == '-';
    if (!Natural(minus ? t.substr(1) : t, MAX, v) || (minus && v == 0))
        return false;
    v = minus ? -v : v;
    return true;
}

// "---" or tenths with one decimal as printed ("0.5", "-12.0"): an amount.
bool Tenths(const std::string& t, long long& v)
{
    if (t == "---") {
        v = NONE;
        return true;
    }
    const bool minus = !t.empty() && t[0] == '-';
    const std::string u = minus ? t.substr(1) : t;
    if (u.size() < 3 || u[u.size() - 2] != '.' || !IsDigit(u.back()))
        return false;
    long long whole;
    if (!Natural(u.substr(0, u.size() - 2), MAX / 10, whole))
        return false;
    v = whole * 10 + (u.back() - '0');
    if (v > MAX || (minus && v == 0))
        return false;
    v = minus ? -v : v;
    return true;
}

// "YYYY-MM-DDThh:mm:ss" of a real moment in the years 1700 to 9000, or the
// text of no time.
bool Moment(const std::string& t, When& w)
{
    w = When();
    if (t == "xxxx-xx-xxTxx:xx:xx")
        return true;
    const char form[] = "dddd-dd-ddTdd:dd:dd";
    if (t.size() != sizeof(form) - 1)
        return false;
    for (std::size_t i = 0; i < t.size(); ++i)
        if (form[i] == 'd' ? !IsDigit(t[i]) : t[i] != form[i])
            return false;
    auto num = [&t](std::size_t at, std::size_t n) {
        int v = 0;
        for (std::size_t i = at; i < at + n; ++i)
            v = v * 10 + (t[i] - '0');
        return v;
    };
    w.y = num(0, 4);
    w.mo = num(5, 2);
    w.d = num(8, 2);
    w.h = num(11, 2);
    w.mi = num(14, 2);
    w.s = num(17, 2);
    const bool leap = (w.y % 4 == 0 && w.y % 100 != 0) || w.y % 400 == 0;
    const int days[] = {31, leap ? 29 : 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    w.valid = w.y >= 1700 && w.y <= 9000 && w.mo >= 1 && w.mo <= 12 && w.d >= 1 && w.d <= days[w.mo - 1] &&
              w.h <= 23 && w.mi <= 59 && w.s <= 59;
    return w.valid;
}

// The UTF-16 code units as numbers, each followed by ",", then "0".
bool Name(const std::string& t, std::u16string& name)
{
    const std::vector<std::string> units = SplitAt(t, ',');
    if (units.back() != "0")
        return false;
    name.clear();
    for (std::size_t i = 0; i + 1 < units.size(); ++i) {
        long long v;
        if (!Natural(units[i], 65535, v) || v == 0)
            return false;
        name += char16_t(v);
    }
    return true;
}

bool OneOf(const std::string& t, const std::vector<std::string>& forms, int& v)
{
    for (std::size_t i = 0; i < forms.size(); ++i)
        if (t == forms[i]) {
            v = int(i);
            return true;
        }
    return false;
}

bool DecodeValue(const std::string& value, Row& row)
{
    const std::vector<std::string> f = SplitAt(value, '|');
    if (f.size() != 6 + AMOUNTS)
        return false;
    if (!Whole(f[0], row.size) || !Moment(f[1], row.fileTime) || !Moment(f[2], row.meaTime) ||
        !Name(f[3], row.name))
        return false;
    for (std::size_t a = 0; a < AMOUNTS; ++a)
        if (!Tenths(f[4 + a], row.amounts[a]))
            return false;
    return OneOf(f[4 + AMOUNTS], {"P", "F", "---"}, row.result) &&
           OneOf(f[5 + AMOUNTS], {"A", "R", "M", "---"}, row.status);
}

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}
bool IsKeyChar(unsigned char c)
{
    return c >= 0x21 && c <= 0x7E && c != '#' && c != '*' && c != '=' && c != '?';
}
bool IsValueChar(unsigned char c)
{
    return c != '"' && ((c >= 0x07 && c <= 0x0D) || (c >= 0x20 && c <= 0x7E) || c >= 0xA1);
}

enum Kind
{
    NOTHING, // blank or comment
    ENTRY,
    DAMAGE
};

// One line without its line end and without zero bytes.
Kind DecodeLine(const std::string& line, std::string& key, std::string& value)
{
    std::size_t i = 0;
    while (i < line.size() && IsBlank(line[i]))
        ++i;
    if (i == line.size() || line[i] == '#')
        return NOTHING;
    const std::size_t k = i;
    while (i < line.size() && !IsBlank(line[i]) && line[i] != '=')
        if (!IsKeyChar(static_cast<unsigned char>(line[i++])) || i - k > 255)
            return DAMAGE;
    key = line.substr(k, i - k);
    while (i < line.size() && IsBlank(line[i]))
        ++i;
    if (key.empty() || i == line.size() || line[i++] != '=')
        return DAMAGE;
    while (i < line.size() && IsBlank(line[i]))
        ++i;
    if (i == line.size() || line[i++] != '"')
        return DAMAGE;
    const std::size_t v = i;
    while (i < line.size() && line[i] != '"')
        if (!IsValueChar(static_cast<unsigned char>(line[i++])) || i - v > 65535)
            return DAMAGE;
    if (i == line.size())
        return DAMAGE;
    value = line.substr(v, i - v);
    ++i;
    while (i < line.size() && IsBlank(line[i]))
        ++i;
    if (i < line.size() && line[i] != '#')
        return DAMAGE;
    return value.empty() ? DAMAGE : ENTRY;
}

bool Same(const VZ::DateTime& t, const When& w)
{
    if (!w.valid)
        return !t.IsValid();
    return t.IsValid() && t.GetYear() == w.y && t.GetMonth() == w.mo && t.GetDay() == w.d &&
           t.GetHour() == w.h && t.GetMinute() == w.mi && t.GetSecond() == w.s;
}

bool Same(const MeaHeader& h, const Row& r)
{
    const QString name = h.GetMeaName();
    if (name.size() != int(r.name.size()))
        return false;
    for (int i = 0; i < name.size(); ++i)
        if (name[i].unicode() != r.name[std::size_t(i)])
            return false;
#if PRODUCT_ORVANE
    const long long amounts[] = {h.GetMeaAmountSF6().Eject()};
#elif PRODUCT_PELLIX
    const long long amounts[] = {h.GetMeaAmountNovec().Eject()};
#elif PRODUCT_TAVRIN
    const long long amounts[] = {h.GetMeaAmountSf6().Eject(), h.GetMeaAmountHe().Eject()};
#endif
    for (std::size_t a = 0; a < AMOUNTS; ++a)
        if (amounts[a] != r.amounts[a])
            return false;
    const int results[] = {Mea::PASSED, Mea::FAILED, Mea::NO_RESULT};
    const int statuses[] = {MeaHeader::ACCEPTED, MeaHeader::REJECTED, MeaHeader::MODIFIED, MeaHeader::DEVOID};
    return h.GetFileSize() == r.size && Same(h.GetFileTime(), r.fileTime) &&
           Same(h.GetMeaTime(), r.meaTime) && int(h.GetMeaResult()) == results[r.result] &&
           int(h.GetStatus()) == statuses[r.status];
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // What the text should give.
    const std::string text(reinterpret_cast<const char*>(data), size);
    bool clean = true;
    std::map<std::string, std::string> values;
    std::set<std::string> repeated;
    std::size_t at = 0;
    while (at <= text.size()) {
        const std::size_t stop = text.find_first_of("\r\n", at);
        const std::string line = text.substr(at, stop == std::string::npos ? std::string::npos : stop - at);
        at = stop == std::string::npos ? text.size() + 1 : stop + 1;
        std::string key, value;
        const Kind kind = line.find('\0') != std::string::npos ? DAMAGE : DecodeLine(line, key, value);
        if (kind == DAMAGE)
            clean = false;
        else if (kind == ENTRY && !values.emplace(key, value).second) {
            repeated.insert(key);
            clean = false;
        }
    }
    std::map<std::string, Row> rows;
    for (const auto& v : values) {
        Row row;
        if (repeated.count(v.first) == 0 && DecodeValue(v.second, row))
            rows.emplace(v.first, row);
        else
            clean = false;
    }

    // What the program takes from it.
    VZ::Array<VZ::UInt08> content{VZ::SInt32(size)};
    for (std::size_t i = 0; i < size; ++i)
        content[VZ::SInt32(i)] = data[i];
    VZ::List<MeaHeader> entries;
    if (MeaTable::ReadCache(content, entries) != clean)
        std::abort();
    if (entries.GetCount() != VZ::SInt32(rows.size()))
        std::abort();
    std::set<std::string> seen;
    for (VZ::List<MeaHeader>::Handle h = entries.First(); !h.IsNil(); h.Next()) {
        const std::string name(h().GetFileName(), std::size_t(h().GetFileName().GetLen()));
        const auto row = rows.find(name);
        if (row == rows.end() || !seen.insert(name).second || !Same(h(), row->second))
            std::abort();
        // And it writes the line back as it stood.
        VZ::String key, line;
        h().Export(key, line);
        if (std::string(line, std::size_t(line.GetLen())) != values[name])
            std::abort();
    }
    return 0;
}
