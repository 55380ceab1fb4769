/*
 * Converts the list of measurement names between file bytes and entries, without touching a file
 * itself. Decode turns the bytes into text, replaces reserved characters and separators, then
 * splits, trims and drops repeats; Encode writes the quoted form that Decode reads back. PutFirst
 * compares and stores an entry as given, so a typed name has to pass Entry before it.
 */
#include "NameListFile.h"

#include <QSet>

namespace NameListFile {

namespace {

QString DecodeText(const QByteArray& bytes)
{
    const int n = bytes.size();
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.constData());
    const bool bigEndian = n >= 2 && b[0] == 0xFE && b[1] == 0xFF;
    const bool littleEndian = n >= 2 && b[0] == 0xFF && b[1] == 0xFE;
    if (!bigEndian && !littleEndian)
        return QString::fromLatin1(bytes.constData(), n); // every byte, zero bytes too
    // The two bytes of the mark are left out and the division rounds down: 7 bytes give (7 - 2) /
    // 2 = 2 characters, just as many as the loop below writes.
    QString text((n - 2) / 2, Qt::Uninitialized);
    QChar* out = text.data();
    for (int i = 2; i + 1 < n; i += 2) {
        const unsigned hi = bigEndian ? b[i] : b[i + 1];
        const unsigned lo = bigEndian ? b[i + 1] : b[i];
        *out++ = QChar(ushort(hi << 8 | lo));
    }
    // A half of a surrogate pair without its other half is no character:
    // upper-casing would run past it and leave the rest of the text as it
    // was, so the list would change by being saved and read again.
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        else if (c.isSurrogate())
            text[i] = QChar(QChar::ReplacementCharacter);
    }
    return text;
}

} // namespace

bool Decode(const QByteArray& bytes, QStringList& list)
{
    list.clear();
    QString text = DecodeText(bytes);
    if (text.contains(QChar(0)))
        return false;
    // Upper-casing comes before the search for repeats, so "abc" and "ABC" become one entry.
    text = text.toUpper();
    for (QChar& c : text) {
        switch (c.unicode()) {
        case ':':
        case '=':
        case '*':
        case '?':
        case '\\':
        case '/':
            c = QLatin1Char('_');
            break;
        case ',':
        case '\r':
        case '\n':
            c = QLatin1Char(';');
            break;
        default:
            break;
        }
    }
    QSet<QString> seen;
    const QChar quote(QLatin1Char('"'));
    for (const QStringRef& part : text.splitRef(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        QString entry = part.toString().simplified();
        int from = 0;
        while (from < entry.size() && entry[from] == quote)
            ++from;
        // Stopping at from keeps the length from going negative: an entry of two quotes alone has
        // from = 2 and to = 2 and becomes empty.
        int to = entry.size();
        while (to > from && entry[to - 1] == quote)
            --to;
        entry = entry.mid(from, to - from);
        if (entry.isEmpty() || seen.contains(entry))
            continue;
        seen.insert(entry);
        list.append(entry);
    }
    return true;
}

QByteArray Encode(const QStringList& list)
{
    // Written low byte first, the mark becomes FF FE, by which DecodeText knows the byte order.
    QString text(QChar(0xFEFF));
    for (int i = 0; i < list.size(); ++i) {
        if (i > 0)
            text += QLatin1Char(',');
        text += QLatin1Char('"') + list[i] + QLatin1Char('"');
    }
    QByteArray bytes;
    bytes.reserve(text.size() * 2);
    for (const QChar c : text) {
        bytes.append(char(c.unicode() & 0xFF));
        bytes.append(char(c.unicode() >> 8));
    }
    return bytes;
}

QString Entry(const QString& word)
{
    QString entry = word;
    entry.replace(QLatin1Char(','), QLatin1Char('_'));
    entry.replace(QLatin1Char(';'), QLatin1Char('_'));
    return entry;
}

void PutFirst(QStringList& list, const QString& entry, int cap)
{
    list.removeOne(entry);
    list.prepend(entry);
    // The second condition ends the loop for a negative cap, which even an empty list exceeds.
    while (list.size() > cap && !list.isEmpty())
        list.removeLast();
}

} // namespace NameListFile
