// The names of a USB stick's folder listing as the name-list import offers
// them: any bytes, split at zero bytes into names as a listing would hold
// them. Every display text is free of control, format and separator
// characters, the texts are distinct once made so, and each picked text
// leads back to the bytes of its own entry.
#include "StickFile.h"

#include <QChar>
#include <QList>
#include <QString>
#include <QVector>
#include <cstdint>
#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::vector<StickFile::Entry> entries;
    const QByteArray all(reinterpret_cast<const char*>(data), int(size));
    for (const QByteArray& name : all.split('\0')) {
        if (!StickFile::IsEntryName(name)) {
            if (name.size() > 0 && name != "." && name != ".." && !name.contains('/'))
                std::abort();
            continue;
        }
        entries.push_back({name, StickFile::DisplayName(name)});
    }
    for (const StickFile::Entry& e : entries)
        for (const uint c : e.display.toUcs4()) {
            const QChar::Category cat = QChar::category(c);
            if (cat == QChar::Other_Control || cat == QChar::Other_Format || cat == QChar::Separator_Line ||
                cat == QChar::Separator_Paragraph || cat == QChar::Other_Surrogate)
                std::abort();
        }
    StickFile::MakeDisplaysDistinct(entries);
    for (const StickFile::Entry& e : entries) {
        const StickFile::Entry* found = StickFile::FindByDisplay(entries, e.display);
        if (!found || found != &e)
            std::abort();
    }
    return 0;
}
