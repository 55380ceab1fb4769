#include "MeaHeader.h"

#include "BiC.h"
#include "Conf.h"
#include "Platform.h"
#include "VZFile.h"
#include "VZList.h"

#include <cstdio>
#include <cstring>

namespace {

// Size, file time, measurement time, name, the amounts, result and status.
const VZ::SInt32 CacheFields = 6 + MeaHeader::AmountCount;

} // namespace

VZ::String BiC(MeaHeader::Status value)
{
    switch (value) {
    case MeaHeader::ACCEPTED:
        return "A";
    case MeaHeader::REJECTED:
        return "R";
    case MeaHeader::MODIFIED:
        return "M";
    default:
        return "---";
    }
}

void BiC(const VZ::String& text, MeaHeader::Status& value)
{
    if (text == "A")
        value = MeaHeader::ACCEPTED;
    else if (text == "R")
        value = MeaHeader::REJECTED;
    else if (text == "M")
        value = MeaHeader::MODIFIED;
    else
        value = MeaHeader::DEVOID;
}

bool MeaHeader::operator==(const MeaHeader& o) const
{
    return meaTime == o.meaTime && std::strcmp(fileName, o.fileName) == 0;
}

bool MeaHeader::operator<(const MeaHeader& o) const
{
    if (meaTime != o.meaTime)
        return meaTime < o.meaTime;
    return VZ::Compare(fileName, o.fileName) < 0;
}

void MeaHeader::SetEmpty()
{
    fileName = VZ::String();
    fileSize = VZ::INVALID;
    fileTime = VZ::DateTime();
    meaTime = VZ::DateTime();
    meaName = QString();
    for (VZ::FixPnt1& amount : meaAmounts)
        amount = VZ::FixPnt1();
    // Written to the cache line like every field, so it has a value too.
    meaResult = Mea::NO_RESULT;
    status = DEVOID;
}

bool MeaHeader::Setup(const VZ::String& name)
{
    std::printf("%sHeader updated for \"%s\"\n", CFG::LogTag, static_cast<const char*>(name));
    SetEmpty();
    // Named even when it cannot be read, so that its row can be told apart,
    // deleted and transferred like any other.
    fileName = name;
    VZ::FileInfo info;
    if (!VZ::FILE_ReadInfo(Platform::BoardPath(VZ::PATH_Merge(CFG::MeaFilesFolder, name)), info))
        return false;
    // What is no regular file is kept with its listed size and time, so that
    // it is not read again at every listing.
    fileSize = info.size;
    fileTime = info.modTime;
    if (info.type != VZ::FT_REGULAR)
        return false;
    Mea mea;
    switch (mea.Load(name)) {
    case Mea::ACCEPTED:
        status = ACCEPTED;
        break;
    case Mea::REJECTED:
        status = REJECTED;
        break;
    case Mea::MODIFIED:
        status = MODIFIED;
        break;
    }
    meaTime = mea.dateTime;
    meaName = mea.name;
    for (int i = 0; i < AmountCount; ++i)
        meaAmounts[i] = mea.*IndexedAmounts[i];
    meaResult = mea.result;
    return true;
}

bool MeaHeader::Import(const VZ::String& name, const VZ::String& line)
{
    SetEmpty();
    VZ::List<VZ::String> pieces;
    line.Split("|", pieces, false);
    if (pieces.GetCount() != CacheFields)
        return false;
    fileName = name;
    VZ::List<VZ::String>::Handle h = pieces.First();
    auto next = [&h]() -> const VZ::String& {
        const VZ::String& piece = h.Entry();
        h.Next();
        return piece;
    };
    BiC(next(), fileSize, VZ::INVALID);
    BiC(next(), fileTime);
    BiC(next(), meaTime);
    BiC(next(), meaName, QString());
    for (VZ::FixPnt1& amount : meaAmounts)
        BiC(next(), amount, VZ::FixPnt1());
    BiC(next(), meaResult);
    BiC(next(), status);
    return true;
}

void MeaHeader::Export(VZ::String& name, VZ::String& line) const
{
    name = fileName;
    const VZ::String bar("|");
    line = BiC(fileSize) + bar + BiC(fileTime) + bar + BiC(meaTime) + bar + BiC(meaName) + bar;
    for (const VZ::FixPnt1& amount : meaAmounts)
        line += BiC(amount) + bar;
    line += BiC(meaResult) + bar + BiC(status);
}
