/*
 * Runs the editor dialog on the member grid, a copy made in the constructor. The import, export,
 * zero and reset handlers each ask first, work on that copy and then call Setup(), which rebuilds
 * the whole table from it. Whoever replaces grid must also set pending, because OnClose() hands
 * only that note to CommitFile() to decide what happens to the grid file. The stick is mounted for
 * just one import or export and is unmounted before a message box opens.
 */
#include "DlgGridPointArray2D.h"

#include "Conf.h"
#include "DlgPlugUsbDev.h"
#include "DlgQuestion.h"
#include "DlgStatement.h"
#include "DlgStyle.h"
#include "GridPointRules.h"
#include "Platform.h"
#include "StickFile.h"
#include "SysServices.h"
#include "VZFile.h"

#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QHeaderView>
#include <QTableWidgetItem>
#include <cstdio>

namespace {

// On a false answer every caller returns before it has touched the grid, the pending note or a
// file.
bool Ask(const QString& question)
{
    return DlgQuestion::Show(question, DlgQuestion::YES_NO, DlgQuestion::REJECT_10);
}

void Inform(const QString& text, DlgStatement::TimeoutOpt timeout = DlgStatement::CLOSE_40)
{
    DlgStatement::Show(text, timeout, true);
}

// Flushed at once, since stdout is buffered when it leads to a pipe or a file and the line would
// otherwise show up late.
void Log(const char* line)
{
    std::printf("%s%s\n", CFG::LogTag, line);
    std::fflush(stdout);
}

// A grid file that could not be written, logged and told by its name; a
// file of the memory card is not even tried while the card's file system is
// not mounted.
void ReportWriteFailure(const char* file, bool tried = true)
{
    if (tried)
        std::printf("%sFailed to create file: \"%s\"\n", CFG::LogTag, file);
    else
        std::printf("%sFile \"%s\" not written (memory card not mounted)\n", CFG::LogTag, file);
    std::fflush(stdout);
    Inform(DlgGridPointArray2D::tr("<b>Fehler</b>:<p>Stützpunktdatei \"%1\" konnte nicht geschrieben werden.")
               .arg(QLatin1String(file)));
}

// A cell of the table: centred; the axes bold on light grey.
QTableWidgetItem* Cell(const QString& text, bool axis)
{
    // Created without an owner; the table takes it over in setItem() and deletes it when cleared.
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignCenter);
    if (axis) {
        QFont font = item->font();
        font.setBold(true);
        item->setFont(font);
        item->setBackground(QColor(Qt::lightGray));
    }
    return item;
}

} // namespace

DlgGridPointArray2D::DlgGridPointArray2D(const Function2D& edited, QWidget* parent)
    : DlgForm(DlgStyle::GridEditor, DlgTitle::OWN, parent), grid(edited)
{
    connect(ui.importGridPoints, &QToolButton::clicked, this, &DlgGridPointArray2D::OnImportGridPoints);
    connect(ui.exportGridPoints, &QToolButton::clicked, this, &DlgGridPointArray2D::OnExportGridPoints);
    connect(ui.zeriozeGridPoints, &QToolButton::clicked, this, &DlgGridPointArray2D::OnZeriozeGridPoints);
    connect(ui.clearGridPoints, &QToolButton::clicked, this, &DlgGridPointArray2D::OnClearGridPoints);
    // Both buttons lead to the same slot, which tells them apart by sender().
    connect(ui.buttonApply, &QPushButton::clicked, this, &DlgGridPointArray2D::OnClose);
    connect(ui.buttonCancel, &QPushButton::clicked, this, &DlgGridPointArray2D::OnClose);
    Setup();
}

bool DlgGridPointArray2D::Show(Function2D& grid)
{
    DlgGridPointArray2D dlg(grid);
    if (dlg.Run() != QDialog::Accepted)
        return false;
    // Reached only after CommitFile() has succeeded, so the caller's grid never changes while the
    // file operation that belongs to it is still open.
    grid = dlg.grid;
    return true;
}

QString DlgGridPointArray2D::GridFile()
{
    // Under a bare mount point the file would be the root file system's.
    if (!MMCMounted())
        return QString();
    return Platform::BoardPath(
        QStringLiteral("%1/%2").arg(QLatin1String(CFG::SettFileFolder), QLatin1String(CFG::GridPointFile1)));
}

bool DlgGridPointArray2D::loadFile(const QString& path, QString& text)
{
    text.clear();
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return false;
    // Checked before reading: the limit given to read() alone would cut a larger file short and
    // pass off its beginning as the whole.
    if (file.size() > GridPoints::MaxFileBytes)
        return false;
    text = QString::fromUtf8(file.read(GridPoints::MaxFileBytes));
    return true;
}

bool DlgGridPointArray2D::saveFile(const QString& path, const QString& text)
{
    // GridFile() gives an empty path while the card is not mounted; refusing it here lets
    // CommitFile() treat that case as a failed write.
    if (path.isEmpty() || text.size() > GridPoints::MaxFileBytes)
        return false;
    const QByteArray bytes = text.toUtf8();
    // Written under a temporary name and renamed over the file: a failed
    // write leaves the file as it was.
    return VZ::FILE_Write(QFile::encodeName(path).constData(),
                          reinterpret_cast<const VZ::UInt08*>(bytes.constData()), bytes.size());
}

// Lays the grid out as a graph: y axis in column 0, x axis in the last row, y index 0 at the
// bottom. With 3 x points and 2 y points the table has 4 columns and 3 rows; value (0, 0) goes to
// row 1, column 1, and value (2, 1) to row 0, column 3. An empty grid leaves just the corner cell.
void DlgGridPointArray2D::Setup()
{
    ui.gridPointTag->setText(grid.tag());
    const QVector<double>& x = grid.xAxisGridPoints();
    const QVector<double>& y = grid.yAxisGridPoints();
    const int nx = x.size(), ny = y.size();
    QTableWidget* table = ui.gridPointTable;
    table->clear();
    table->setColumnCount(nx + 1);
    table->setRowCount(ny + 1);

    table->setItem(ny, 0,
                   Cell(QStringLiteral("%1 %2 / %3 %4")
                            .arg(QStringLiteral("hPa"), QString(QChar(0x2191)), QStringLiteral("%"),
                                 QString(QChar(0x2192))),
                        true));
    // Done while the corner cell is the only item, so the y values filled in below have no part in
    // this width.
    table->resizeColumnToContents(0);
    for (int i = 0; i < nx; ++i) {
        QTableWidgetItem* item = Cell(GridPoints::Print(x[i]), true);
        item->setFlags(item->flags() & ~Qt::ItemIsSelectable);
        table->setItem(ny, i + 1, item);
        table->setColumnWidth(i + 1, 75);
    }
    for (int j = 0; j < ny; ++j)
        table->setItem(ny - 1 - j, 0, Cell(GridPoints::Print(y[j]), true));
    for (int k = 0; k < ny; ++k) {
        for (int i = 0; i < nx; ++i)
            table->setItem(ny - 1 - k, i + 1, Cell(GridPoints::Print(grid.gridPointValue(i, k)), false));
    }
    // Export is offered only for a grid with points; each handler that changes the grid calls
    // Setup() and so brings this up to date.
    ui.exportGridPoints->setEnabled(!grid.isEmpty());
}

QString DlgGridPointArray2D::ReadFromStick(const VZ::String& mntPoint, Function2D& read)
{
    QByteArray content;
    bool found = false;
    {
        // Never through a link: the stick's file is read as the stick holds it.
        StickFile::Folder root;
        // Read() runs only on a folder that could be opened. The enclosing block ends the folder's
        // life before the caller unmounts the stick, which an open folder could keep busy.
        found = root.OpenRoot(mntPoint) &&
                root.Read(QByteArray(CFG::GridPointFile1), GridPoints::MaxFileBytes, content);
    }
    // A root that cannot be opened and a file that cannot be read both end here, with the same
    // message.
    if (!found) {
        std::printf("%sNo such file: \"%s\"\n", CFG::LogTag, CFG::GridPointFile1);
        std::fflush(stdout);
        return tr("<b>Fehler</b>:<p>Stützpunktdatei \"%1\" nicht gefunden.")
            .arg(QLatin1String(CFG::GridPointFile1));
    }
    switch (GridPoints::ReadGrid(QString::fromUtf8(content), read)) {
    case GridPoints::Read::NOT_PARSED:
        Log("Failure: Currupt grid point file.");
        return tr("<b>Fehler</b>:<p>Format der Stützpunkte fehlerhaft.");
    case GridPoints::Read::TOO_LARGE:
        Log("Maximum gridpoint-Array size exceeded (max. 6x6).");
        return tr("<b>Fehler</b>:<p>Maximal 6x6 Stützpunkte.");
    case GridPoints::Read::OK:
        break;
    }
    Log("Grid point file imported successfully.");
    return QString();
}

void DlgGridPointArray2D::OnImportGridPoints()
{
    if (!Ask(tr("Tabelle mit Stützpunktwerten von USB-Medium laden?")))
        return;
    Log("Import 2D grid points");
    VZ::String mntPoint;
    if (!DlgPlugUsbDev::Show(mntPoint))
        return;
    Function2D read;
    const QString failure = ReadFromStick(mntPoint, read);
    // Unmounted before any box: the operator may pull the stick meanwhile.
    Unmount(VZ::String(CFG::UsbMountPoint));
    if (!failure.isEmpty()) {
        Inform(failure);
    } else {
        const GridPoints::Verdict verdict = GridPoints::CheckGrid(read);
        // Messages are shown whether or not the grid is accepted, so an accepted grid may come
        // with remarks. A refused one leaves grid and pending as they were.
        for (const QString& message : verdict.messages)
            Inform(message);
        if (verdict.accepted) {
            grid = read;
            // Set together with the grid: otherwise "Anwenden" would hand back the imported grid
            // while the file kept the earlier one.
            pending = FileAction::WRITE;
            Log("Grid points successfully imported.");
            Inform(tr("Stützpunkte erfolgreich importiert."));
        }
    }
    Setup();
}

// Exports the editor's copy, including changes not yet applied, and leaves pending alone: the
// stick's file has no bearing on the grid file.
void DlgGridPointArray2D::OnExportGridPoints()
{
    if (!Ask(tr("Tabelle mit Stützpunktwerten auf USB-Medium speichern?")))
        return;
    Log("Export 2D grid points to USB-medium");
    VZ::String mntPoint;
    if (!DlgPlugUsbDev::Show(mntPoint))
        return;
    const QString text = grid.toString();
    // Starts as a failure, so a text that is too long and a stick that cannot be opened need no
    // branch of their own below.
    StickFile::Result result = StickFile::Result::FAILED;
    if (text.size() <= GridPoints::MaxFileBytes) {
        // Written whole under a temporary name, never through a link.
        StickFile::Folder root;
        if (root.OpenRoot(mntPoint))
            result = root.Write(QByteArray(CFG::GridPointFile1E), text.toUtf8());
    } // the folder is closed before the stick is unmounted
    Unmount(mntPoint);
    if (result == StickFile::Result::OK) {
        std::printf("%sGrid points successfully exported to: \"%s\"\n", CFG::LogTag, CFG::GridPointFile1E);
        std::fflush(stdout);
        Inform(tr("Stützpunktdatei \"%1\" geschrieben.").arg(QLatin1String(CFG::GridPointFile1E)),
               DlgStatement::CLOSE_10);
    } else {
        ReportWriteFailure(CFG::GridPointFile1E);
    }
    Setup();
}

void DlgGridPointArray2D::OnZeriozeGridPoints()
{
    if (!Ask(tr("Alle Stützpunktwerte löschen?")))
        return;
    Log("Grid points table removed");
    grid.clear();
    // One point at (0, 0) rather than no point: value() demands a grid that is not empty, and
    // outside the grid it holds the edge value. For x = 20 and y = 980 both axes yield index 0, so
    // the result is 0, as for any other input.
    grid.setAxisGridPoints({0.0}, {0.0});
    grid.gridPointValue(0, 0) = 0.0;
    pending = FileAction::WRITE;
    Setup();
}

void DlgGridPointArray2D::OnClearGridPoints()
{
    if (!Ask(tr("Alle Stützpunktwerte auf Werkseinstellungen zurücksetzen?")))
        return;
    Log("Default grid points applied");
    QString text;
    loadFile(QLatin1String(FactoryTable), text);
    grid.fromString(text);
    // The latest note wins: a reset after an import turns WRITE into REMOVE, and an import after a
    // reset turns it back.
    pending = FileAction::REMOVE;
    Setup();
}

bool DlgGridPointArray2D::CommitFile()
{
    // Asked for at the moment of applying, so the card's state now counts, not its state when the
    // dialog was opened.
    const QString path = GridFile();
    switch (pending) {
    // Succeeds even without a mounted card, since no file is needed.
    case FileAction::KEEP:
        return true;
    case FileAction::WRITE:
        if (saveFile(path, grid.toString()))
            return true;
        break;
    case FileAction::REMOVE:
        // A file that does not exist counts as removed. The path is tested first, because without
        // the card nothing can be said about the file.
        if (!path.isEmpty() && (!QFile::exists(path) || QFile::remove(path)))
            return true;
        break;
    }
    ReportWriteFailure(CFG::GridPointFile1, !path.isEmpty());
    return false;
}

void DlgGridPointArray2D::OnClose()
{
    // Any other sender, a direct call included, takes the path of applying.
    if (sender() == ui.buttonCancel) {
        reject();
        return;
    }
    if (!Ask(tr("Umgebungsdruckkorrektur anwenden?")))
        return;
    // The dialog stays open with pending unchanged, so the operator can try again or cancel.
    if (!CommitFile())
        return;
    pending = FileAction::KEEP;
    accept();
}
