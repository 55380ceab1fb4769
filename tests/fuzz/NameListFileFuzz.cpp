// The measurement-name list file as the reader takes it from the settings
// folder or a USB stick: any bytes give clean entries (non-empty, none of the
// separators or ":=*?\/", no repeats), and what is read writes and reads
// back to the same list, so that a list never changes by being saved.
#include "NameListFile.h"

#include <QSet>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > std::size_t(NameListFile::MaxFileBytes))
        return 0;
    const QStringList list = NameListFile::Decode(QByteArray(reinterpret_cast<const char*>(data), int(size)));
    QSet<QString> seen;
    for (const QString& entry : list) {
        if (entry.isEmpty() || seen.contains(entry))
            std::abort();
        seen.insert(entry);
        for (const QChar c : entry)
            if (QStringLiteral(";,\r\n:=*?\\/").contains(c))
                std::abort();
    }
    if (NameListFile::Decode(NameListFile::Encode(list)) != list)
        std::abort();
    return 0;
}
