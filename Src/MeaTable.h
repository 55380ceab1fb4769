#pragma once
// The index of all stored measurement files, and the table model behind the
// list of stored measurements: one row per "*.mea" file of the measurement
// folder, ordered by measurement time (then file name; entries without a
// time last), with three columns: date, name, result icon.
//
// Update brings the index in line with the folder through the index cache
// ".meaHdrs.dat" (one line per file, see MeaHeader): files whose size and
// modification time are unchanged come from the cache, only new or changed
// files are loaded and verified, entries of vanished files go, and the cache
// is written again only when something changed. Every change of the rows is
// announced to the views as a layout change in which each persistent index
// (a selection, the current row) follows its file, or becomes invalid when
// the file is gone. GUI thread only.
#include "MeaHeader.h"
#include "VZArray.h"
#include "VZList.h"

#include <QAbstractTableModel>

class MeaTable : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit MeaTable(QObject* parent = nullptr);
    ~MeaTable() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // Synchronises the index, the cache file and the folder.
    void Update();
    // Whether the memory card's file system came or went since the last
    // Update, so that the rows no longer show what the card holds; false
    // before the first Update.
    bool CardChanged() const;

    bool IsEmpty() const { return GetSize() == 0; }
    int GetSize() const { return table.GetSize(); }
    // The entry of a row; null outside 0 to GetSize() - 1. Valid until the
    // next Update.
    const MeaHeader* operator[](int row) const;

    // The resource image of an entry's result icon.
    static const char* ResultIcon(const MeaHeader& header);

    // Appends to entries, in file name order, what the text of the index
    // cache gives. Each line stands alone and is trusted only when it reads
    // back to its very text (which also refuses a status it does not know)
    // and is the only line that names its file; a line holding a zero byte
    // or breaking the key-value form gives nothing either, while the lines
    // around it still count. The file of a refused line is then loaded
    // again. False when a line was refused (the cache is worth writing).
    static bool ReadCache(const VZ::Array<VZ::UInt08>& text, VZ::List<MeaHeader>& entries);

private:
    // The index without the signals; false when the card is not mounted or
    // the folder cannot be made or listed (the table is then empty). A cache
    // that cannot be written leaves the rows as the files give them.
    bool Rebuild();

    VZ::List<MeaHeader> list;
    VZ::Array<VZ::List<MeaHeader>::Handle> table;
    bool updated = false;
    bool cardMounted = false; // at the last Update
};
