#include "MeaTable.h"

#include "Conf.h"
#include "Platform.h"
#include "PrintIt.h"
#include "SysServices.h"
#include "VZFile.h"
#include "VZKeyValue.h"
#include "VZKeyValueText.h"
#include "VZSkipList.h"

#include <QBrush>
#include <QHash>
#include <QIcon>
#include <cstdio>
#include <cstring>

namespace {

// Takes one line of the cache text, without its line end, into lines (file
// name to cache line). False when the line is neither blank, nor a comment,
// nor an entry of a file no other line names; a file named again keeps an
// empty line, so that none of its lines counts.
bool TakeCacheLine(const char* from, const char* to, VZ::KeyValueText::Entries& lines)
{
    const size_t n = size_t(to - from);
    // The key-value reader would take a zero byte for the end of the text.
    if (std::memchr(from, 0, n))
        return false;
    const VZ::String line(from, VZ::SInt32(n));
    VZ::KeyValueText::Entries one;
    VZ::SInt32 syntaxErr, dblEntry;
    if (!VZ::KeyValueText::Parse(line, one, syntaxErr, dblEntry))
        return false;
    if (one.IsEmpty()) {
        const char* c = line;
        while (*c == ' ' || *c == '\t')
            ++c;
        return *c == 0 || *c == '#';
    }
    VZ::KeyValueText::Entries::Handle h;
    if (!lines.InsertUnique(one.First().GetKey(), h)) {
        h.Entry().SetEmpty();
        return false;
    }
    h.Entry() = one.First().Entry();
    return true;
}

} // namespace

MeaTable::MeaTable(QObject* parent) : QAbstractTableModel(parent) {}

MeaTable::~MeaTable() = default;

int MeaTable::rowCount(const QModelIndex&) const
{
    return GetSize();
}

int MeaTable::columnCount(const QModelIndex&) const
{
    return 3;
}

const MeaHeader* MeaTable::operator[](int row) const
{
    if (row < 0 || row >= GetSize())
        return nullptr;
    return &table[row].Entry();
}

const char* MeaTable::ResultIcon(const MeaHeader& header)
{
    switch (header.GetStatus()) {
    case MeaHeader::ACCEPTED:
        switch (header.GetMeaResult()) {
        case Mea::PASSED:
            return ":/TImg/Images/Mea_Passed_A.png";
        case Mea::FAILED:
            return ":/TImg/Images/Mea_Failed_A.png";
        default:
            return ":/TImg/Images/Mea_NoResult_A.png";
        }
    case MeaHeader::MODIFIED:
        return ":/TImg/Images/Mea_Modified_A.png";
    default:
        return ":/TImg/Images/Mea_Damaged_A.png";
    }
}

bool MeaTable::ReadCache(const VZ::Array<VZ::UInt08>& text, VZ::List<MeaHeader>& entries)
{
    if (text.IsEmpty())
        return true;
    bool clean = true;
    VZ::KeyValueText::Entries lines;
    const char* const end = reinterpret_cast<const char*>(text.Adr()) + text.GetSize();
    for (const char* at = reinterpret_cast<const char*>(text.Adr()); at < end; ++at) {
        const char* stop = at;
        while (stop < end && *stop != '\r' && *stop != '\n')
            ++stop;
        if (!TakeCacheLine(at, stop, lines))
            clean = false;
        at = stop;
    }
    for (VZ::KeyValueText::Entries::Handle l = lines.First(); !l.IsNil(); l.Next()) {
        if (l.Entry().IsEmpty())
            continue; // a file named by more than one line, counted there
        VZ::List<MeaHeader>::Handle h = entries.Append();
        VZ::String name, again;
        if (h().Import(l.GetKey(), l.Entry()))
            h().Export(name, again);
        if (again != l.Entry()) {
            entries.Remove(h, false);
            clean = false;
        }
    }
    return clean;
}

QVariant MeaTable::data(const QModelIndex& index, int role) const
{
    const MeaHeader* h = (*this)[index.row()];
    if (!h || index.column() < 0 || index.column() > 2)
        return QVariant();
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
        if (column == 0) {
            const VZ::Date date = h->GetMeaTime().GetDate();
            return date == VZ::Date::Today() ? tr("heute") : PrintDate(date);
        }
        if (column == 1)
            return h->GetMeaName();
        return QVariant();
    case Qt::DecorationRole:
        if (column == 2)
            return QIcon(QString::fromLatin1(ResultIcon(*h)));
        return QVariant();
    case Qt::TextAlignmentRole:
        if (column == 1)
            return int(Qt::AlignLeft | Qt::AlignVCenter);
        return int(Qt::AlignHCenter | Qt::AlignVCenter);
    case Qt::ForegroundRole:
        if (h->GetStatus() == MeaHeader::REJECTED)
            return QBrush(Qt::gray);
        if (h->GetStatus() == MeaHeader::MODIFIED)
            return QBrush(Qt::red);
        return QVariant();
    default:
        return QVariant();
    }
}

QVariant MeaTable::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QVariant();
    if (section == 0)
        return tr("Datum");
    if (section == 1)
        return tr("Name");
    return QVariant();
}

void MeaTable::Update()
{
    // The views learn of every change; what they hold on to (the current
    // row, a selection) follows its file to its new row, or goes with it.
    emit layoutAboutToBeChanged();
    const QModelIndexList before = persistentIndexList();
    QVector<QByteArray> files;
    files.reserve(before.size());
    for (const QModelIndex& i : before) {
        const MeaHeader* h = (*this)[i.row()];
        files.append(h ? QByteArray(h->GetFileName()) : QByteArray());
    }

    Rebuild();

    QHash<QByteArray, int> rows;
    if (!before.isEmpty())
        for (int r = 0; r < GetSize(); ++r)
            rows.insert(QByteArray(table[r].Entry().GetFileName()), r);
    QModelIndexList after;
    after.reserve(before.size());
    for (int i = 0; i < before.size(); ++i) {
        const auto row = rows.constFind(files[i]);
        after.append(files[i].isNull() || row == rows.constEnd() ? QModelIndex()
                                                                 : index(*row, before[i].column()));
    }
    changePersistentIndexList(before, after);
    emit layoutChanged();
}

bool MeaTable::CardChanged() const
{
    return updated && MMCMounted() != cardMounted;
}

bool MeaTable::Rebuild()
{
    table.SetEmpty();
    list.SetEmpty();

    // Under a bare mount point the folder, its cache and its files are the
    // root file system's, hidden once the card is mounted: the list stays
    // empty and nothing is made there.
    updated = true;
    cardMounted = MMCMounted();
    if (!cardMounted)
        return false;
    if (MMCAvailable() && !VZ::DIR_IsPresent(Platform::BoardPath(CFG::MeaHdrPath)) &&
        !VZ::DIR_Create(Platform::BoardPath(CFG::MeaHdrPath))) {
        std::printf("%sError creating folder \"%s\"\n", CFG::LogTag, CFG::MeaHdrPath);
        return false;
    }

    const VZ::String cachePath = VZ::PATH_Merge(CFG::MeaHdrPath, CFG::MeaHdrFile);
    VZ::KeyValue cache;
    cache.fileName = Platform::BoardPath(cachePath);
    // A card that takes no cache (read-only, say) still lists its files,
    // each loaded from the file itself.
    const bool writable = VZ::FILE_IsPresent(cache.fileName) || cache.Save();
    if (!writable)
        std::printf("%sError creating header file \"%s\"\n", CFG::LogTag,
                    static_cast<const char*>(cachePath));

    // What the cache knows, line by line; a refused line is dropped (its
    // file then counts as new) and the cache written again.
    bool changed = false;
    VZ::Array<VZ::UInt08> text;
    if (VZ::FILE_Read(cache.fileName, text, CFG::MeaHdrFileMaxSize) && !ReadCache(text, list))
        changed = true;
    text.SetEmpty();

    // What the folder holds, by file name.
    VZ::List<VZ::FileInfo> listing;
    // The card's own folder: left-overs of interrupted writes go.
    if (!VZ::DIR_List(Platform::BoardPath(VZ::PATH_Merge(CFG::MeaFilesFolder, "*")), listing, VZ::DIR_FILES,
                      VZ::DIR_CLEAR_LEFTOVERS)) {
        // Not an empty folder: the cache stays as it is for the next listing.
        std::printf("%sError listing folder \"%s\"\n", CFG::LogTag, CFG::MeaFilesFolder);
        list.SetEmpty();
        return false;
    }
    VZ::SkipList<VZ::String, VZ::FileInfo> files;
    for (VZ::List<VZ::FileInfo>::Handle f = listing.First(); !f.IsNil(); f.Next())
        if (f().pathFile.Matches("*.mea", false))
            files.InsertUnique(VZ::PATH_GetFile(f().pathFile), f());

    // Entries of unchanged files stay, changed files are read again, entries
    // of vanished files go.
    VZ::List<MeaHeader>::Handle h = list.First();
    while (!h.IsNil()) {
        VZ::SkipList<VZ::String, VZ::FileInfo>::Handle f;
        if (!files.Find(h().GetFileName(), f)) {
            list.Remove(h, true);
            changed = true;
            continue;
        }
        if (f.Entry().size != h().GetFileSize() || f.Entry().modTime != h().GetFileTime()) {
            h().Setup(f.GetKey());
            changed = true;
        }
        files.Remove(f, true);
        h.Next();
    }

    // The rest is new.
    while (!files.IsEmpty()) {
        VZ::List<MeaHeader>::Handle n = list.Append();
        n().Setup(files.Last().GetKey());
        files.RemoveLast();
        changed = true;
    }

    list.Sort();
    table.SetSize(list.GetCount());
    VZ::SInt32 row = 0;
    for (VZ::List<MeaHeader>::Handle e = list.First(); !e.IsNil(); e.Next())
        table[row++] = e;

    if (changed && writable) {
        for (VZ::List<MeaHeader>::Handle e = list.First(); !e.IsNil(); e.Next()) {
            VZ::String name, line;
            e().Export(name, line);
            cache(name, line);
        }
        if (!cache.Save())
            std::printf("%sError writing file \"%s\"\n", CFG::LogTag, static_cast<const char*>(cachePath));
    }
    return true;
}
