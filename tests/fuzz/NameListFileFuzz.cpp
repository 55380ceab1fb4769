// The measurement-name list file as the reader takes it from the settings
// folder or a USB stick. Any bytes give what a decoder of the file format of
// its own, below, gives: the same verdict (a zero character makes a file no
// list) and the same entries. Those entries are clean (non-empty, none of
// the separators or ":=*?\/", no repeats), and what is read writes and reads
// back to the same list, so that a list never changes by being saved.
#include "NameListFile.h"

#include <QChar>
#include <QString>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <vector>

namespace {

typedef std::vector<char16_t> Units;

// The code units of the file: UTF-16 by its byte-order mark (an odd last
// byte is no unit), else one unit per byte.
Units CodeUnits(const std::uint8_t* data, std::size_t size)
{
    Units units;
    const bool big = size >= 2 && data[0] == 0xFE && data[1] == 0xFF;
    const bool little = size >= 2 && data[0] == 0xFF && data[1] == 0xFE;
    if (!big && !little) {
        units.assign(data, data + size);
        return units;
    }
    for (std::size_t i = 2; i + 1 < size; i += 2)
        units.push_back(char16_t(big ? data[i] << 8 | data[i + 1] : data[i + 1] << 8 | data[i]));
    return units;
}

bool IsHigh(char16_t u)
{
    return u >= 0xD800 && u <= 0xDBFF;
}
bool IsLow(char16_t u)
{
    return u >= 0xDC00 && u <= 0xDFFF;
}

// Half a surrogate pair stands for no character: the replacement character.
void ReplaceLoneHalves(Units& units)
{
    for (std::size_t i = 0; i < units.size(); ++i) {
        if (IsHigh(units[i]) && i + 1 < units.size() && IsLow(units[i + 1]))
            ++i;
        else if (IsHigh(units[i]) || IsLow(units[i]))
            units[i] = 0xFFFD;
    }
}

bool IsSpace(char16_t u)
{
    return QChar(u).isSpace();
}

// The units as they stand (QString::fromUtf16 would take a leading U+FEFF or
// U+FFFE for a byte-order mark).
QString Text(const Units& units)
{
    return QString(reinterpret_cast<const QChar*>(units.data()), int(units.size()));
}

// One part between separators: white space trimmed and inner runs made one
// blank, then the double quotes at either end removed.
Units Clean(const Units& part)
{
    Units out;
    bool gap = false;
    for (const char16_t u : part) {
        if (IsSpace(u)) {
            gap = !out.empty();
            continue;
        }
        if (gap)
            out.push_back(u' ');
        gap = false;
        out.push_back(u);
    }
    const auto from = std::find_if(out.begin(), out.end(), [](char16_t u) { return u != u'"'; });
    auto to = out.end();
    while (to > from && *(to - 1) == u'"')
        --to;
    return Units(from, to);
}

// The entries as the file format describes them; false for no list.
bool Oracle(const std::uint8_t* data, std::size_t size, QStringList& entries)
{
    Units units = CodeUnits(data, size);
    if (std::find(units.begin(), units.end(), char16_t(0)) != units.end())
        return false;
    ReplaceLoneHalves(units);
    // Upper case as Qt has it; the rest is the format's own.
    const QString upper = Text(units).toUpper();
    units.assign(upper.utf16(), upper.utf16() + upper.size());

    std::set<Units> seen;
    Units part;
    units.push_back(u';');
    for (char16_t u : units) {
        if (u == u':' || u == u'=' || u == u'*' || u == u'?' || u == u'\\' || u == u'/')
            u = u'_';
        if (u != u';' && u != u',' && u != u'\r' && u != u'\n') {
            part.push_back(u);
            continue;
        }
        const Units entry = Clean(part);
        part.clear();
        if (entry.empty() || !seen.insert(entry).second)
            continue;
        entries.append(Text(entry));
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > std::size_t(NameListFile::MaxFileBytes))
        return 0;
    QStringList list = {QStringLiteral("stale")};
    const bool read = NameListFile::Decode(QByteArray(reinterpret_cast<const char*>(data), int(size)), list);
    QStringList expected;
    if (read != Oracle(data, size, expected) || list != expected)
        std::abort();
    if (!read)
        return 0;
    std::set<QString> seen;
    for (const QString& entry : list) {
        if (entry.isEmpty() || !seen.insert(entry).second)
            std::abort();
        for (const QChar c : entry)
            if (QStringLiteral(";,\r\n:=*?\\/").contains(c))
                std::abort();
    }
    QStringList again;
    if (!NameListFile::Decode(NameListFile::Encode(list), again) || again != list)
        std::abort();
    return 0;
}
