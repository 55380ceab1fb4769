#pragma once
// The editor of the ambient-air-pressure correction grid: shows the grid as
// a table, imports a grid file from a USB stick, exports the grid to one,
// sets it to zero or back to the factory table, and applies the result.
//
// The editor works on a copy. Import, zero and factory table only note what
// the grid file is to become; "Anwenden" does it (the file written whole or
// removed) and hands the copy back, so that a cancelled edit leaves both the
// grid in use and the file of the next start as they were. A file that
// cannot be written keeps the editor open.
#include "DlgBase.h"
#include "Function2D.h"
#include "VZString.h"
#include "ui_DlgGridPointArray2D.h"

#include <QString>

class DlgGridPointArray2D : public DlgForm<Ui::DlgGridPointArray2D>
{
    Q_OBJECT

public:
    // What "Anwenden" does to the grid file.
    enum class FileAction
    {
        KEEP,  // nothing: the file is as the grid in use came from it
        WRITE, // the editor's grid is written
        REMOVE // the file is removed: the next start loads the factory table
    };

    // The editor of a copy of grid, its table filled.
    explicit DlgGridPointArray2D(const Function2D& grid, QWidget* parent = DlgParent());

    // True when applied: grid is the edited copy and the grid file follows
    // it. False: grid and file unchanged.
    static bool Show(Function2D& grid);

    // The whole file at path (a resource or a path of this machine), decoded
    // as UTF-8; false, with text empty, when it is no regular file, cannot be
    // opened or is larger than GridPoints::MaxFileBytes.
    static bool loadFile(const QString& path, QString& text);
    // Replaces the file at path (a path of this machine) by text encoded as
    // UTF-8, whole or not at all; false when the text is longer than
    // GridPoints::MaxFileBytes characters or the write failed.
    static bool saveFile(const QString& path, const QString& text);

    // The grid file in the settings folder, as a path of this machine; empty
    // while the memory card's file system is not mounted (MMCMounted): the
    // factory table is then in use, and the file is neither written nor
    // removed.
    static QString GridFile();
    // The factory table, a resource: in use while no grid file is.
    static constexpr char FactoryTable[] = ":/DefaultGridPointFile1.cfg";

    // Shows the editor's grid in the table.
    void Setup();

    const Function2D& Grid() const { return grid; }
    FileAction Pending() const { return pending; }

private slots:
    void OnImportGridPoints();
    void OnExportGridPoints();
    void OnZeriozeGridPoints();
    void OnClearGridPoints();
    void OnClose();

private:
    // Reads the import file from the stick at mntPoint into read; the message
    // to show, empty when it was read.
    QString ReadFromStick(const VZ::String& mntPoint, Function2D& read);
    // Writes or removes the grid file as pending says; false, reported to
    // the operator, when that failed.
    bool CommitFile();

    Function2D grid;
    FileAction pending = FileAction::KEEP;
};
