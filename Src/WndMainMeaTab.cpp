// The main window's measurements tab: the list of stored measurements, the
// preview, viewing, transfer and deletion.
#include "WndMain.h"

#include "Conf.h"
#include "DlgMeaCopy.h"
#include "DlgQuestion.h"
#include "DlgSaveAs.h"
#include "DlgStatement.h"
#include "DlgViewMea.h"
#include "Mea.h"
#include "Platform.h"
#include "Settings.h"
#include "SysServices.h"
#include "VZFile.h"
#include "ui_WndMain.h"

#include <QEvent>
#include <QHeaderView>
#include <QTableWidgetItem>
#include <algorithm>
#include <cstdio>

namespace {

// Keeps the measurements tab in step with the files on the memory card. UpdateMeaTab refreshes the
// index meaTable and the controls that depend on it, while OnMeaTable takes a selected row on to
// the buttons and to ShowMeaPreview, which reads the file itself. Viewing, transfer and deletion
// start from the current row or from the whole list, and the dialogs for viewing and transfer are
// reached through a replaceable table of functions. Header pointers taken from meaTable are good
// only until its next update, so deletion copies the name first and refreshes the index last.
WndMeaTabDialogs RealMeaTabDialogs()
{
    WndMeaTabDialogs d;
    d.viewMea = DlgViewMea::Show;
    // DlgSaveAs::Show also wants a timeout option; the lambda fixes it, so that callers pass only
    // the header and the format.
    d.saveAs = [](const QString& header, MeaTransFormat& format) {
        return DlgSaveAs::Show(header, format, DlgSaveAs::REJECT_40);
    };
    d.meaCopy = DlgMeaCopy::Show;
    return d;
}

WndMeaTabDialogs meaTabDialogs = RealMeaTabDialogs();

// Deletes a file of the memory card; a failure is logged. A file under a
// bare mount point is not the card's and stays.
bool DeleteMeaFile(const char* pathFile)
{
    if (!MMCMounted()) {
        std::printf("%sMeasurement file %s not deleted (memory card not mounted)\n", CFG::LogTag, pathFile);
        return false;
    }
    if (VZ::FILE_Delete(pathFile))
        return true;
    std::printf("%sError deleting measurement file %s\n", CFG::LogTag, pathFile);
    return false;
}

} // namespace

// Hands out the table itself, not a copy: an entry replaced here is what the slots below call
// until ResetWndMeaTabDialogs() puts the real dialogs back.
WndMeaTabDialogs& MeaTabDialogs()
{
    return meaTabDialogs;
}

void ResetWndMeaTabDialogs()
{
    meaTabDialogs = RealMeaTabDialogs();
}

void WndMain::UpdateMeaTab()
{
    // First, because the counts and the empty checks below must be those of the refreshed index.
    meaTable.Update();
    const bool selected = ui->meaTable->currentIndex().row() >= 0;
    ui->meaView->setEnabled(selected);
    ui->meaTransferOne->setEnabled(selected);
    ui->meaDelOne->setEnabled(selected);
    ui->meaDelAll->setEnabled(!meaTable.IsEmpty());
    ui->meaTransferAll->setEnabled(!meaTable.IsEmpty());
    // More files than the capacity (copied onto the card by hand) show a full
    // bar; the bar ignores a value beyond its range.
    ui->meaCapacity->setValue(std::min(meaTable.GetSize(), ui->meaCapacity->maximum()));
    // The number is not clamped as the bar is: with a maximum of 200 and 203 files, the bar stands
    // at 200 and the text reads 203.
    ui->meaNum->setText(QString::number(meaTable.GetSize()));
}

// Fills the two-column preview with one row for each exported item of the measurement; a null
// header empties it.
void WndMain::ShowMeaPreview(const MeaHeader* header)
{
    QTableWidget* preview = ui->meaPreview;
    if (!header) {
        preview->clear();
        return;
    }
    // A file that cannot be read previews as an empty record.
    Mea mea;
    mea.Load(header->GetFileName());
    VZ::List<Mea::Item> list;
    mea.Export(list, true);
    // Spans belong to row positions, not to the items: one left from the previous measurement
    // would hide the value of an ordinary line now standing where a heading was.
    preview->clearSpans();
    preview->setRowCount(int(list.GetCount()));
    // The labels' column as wide as its widest label, so that no label is
    // cut; the values take the rest.
    int labels = preview->horizontalHeader()->defaultSectionSize();
    int row = 0;
    for (VZ::List<Mea::Item>::Handle h = list.First(); !h.IsNil(); h.Next(), ++row) {
        const Mea::Item& line = h.Entry();
        auto* name = new QTableWidgetItem(line.name);
        auto* value = new QTableWidgetItem(line.value);
        if (line.type == '*') {
            // Any other result leaves the line without a colour.
            if (mea.result == Mea::PASSED || mea.result == Mea::FAILED) {
                const QBrush brush(mea.result == Mea::PASSED ? QColor(80, 255, 80) : QColor(255, 110, 110));
                name->setBackground(brush);
                value->setBackground(brush);
            }
        } else if (line.type == '-') {
            StyleReportHeading(name, value);
        }
        // The table takes ownership of both items and deletes those they replace. They have to be
        // in place before the width is measured below, as the size hint is read from the model.
        preview->setItem(row, 0, name);
        preview->setItem(row, 1, value);
        // A heading has no value: it takes the whole row.
        if (line.type == '-')
            preview->setSpan(row, 0, 1, 2);
        else
            labels = std::max(labels, preview->sizeHintForIndex(preview->model()->index(row, 0)).width() +
                                          preview->showGrid());
    }
    // The width started at the default section size, so it never falls below that: with a default
    // of 100 and hints of 80 and 130, a shown grid adds its one pixel and gives 131.
    preview->setColumnWidth(0, labels);
}

// Refreshes the preview on a release over the table, even when the current row stays the same. The
// event is passed on to the base class, so the table still handles it.
bool WndMain::eventFilter(QObject* watched, QEvent* event)
{
    // ui is tested before it is dereferenced, as events can reach the filter while there is none.
    if (event->type() == QEvent::MouseButtonRelease && ui && watched == ui->meaTable->viewport())
        OnMeaTable(ui->meaTable->currentIndex());
    return QMainWindow::eventFilter(watched, event);
}

// An invalid index counts as no selection: the buttons for a single measurement go off and the
// preview is emptied.
void WndMain::OnMeaTable(const QModelIndex& index)
{
    const MeaHeader* header = index.isValid() ? meaTable[index.row()] : nullptr;
    ui->meaTransferOne->setEnabled(header != nullptr);
    ui->meaView->setEnabled(header != nullptr);
    ui->meaDelOne->setEnabled(header != nullptr);
    ui->meaDelAll->setEnabled(!meaTable.IsEmpty());
    ShowMeaPreview(header);
}

void WndMain::OnMeaView()
{
    const int row = ui->meaTable->currentIndex().row();
    // The row is -1 without a current index; leaving here also keeps the busy display from being
    // raised for nothing.
    if (row < 0)
        return;
    ShowBusy();
    meaTabDialogs.viewMea(meaTable[row]);
}

// Serves both transfer buttons and tells them apart by sender(), so a direct call does nothing.
void WndMain::OnMeaTransfer()
{
    QString header;
    VZ::String pathFilter;
    MeaTransFormat* format = nullptr;
    if (sender() == ui->meaTransferOne) {
        header = tr("Ausgewählte Messung übertragen?");
        const MeaHeader* entry = meaTable[ui->meaTable->currentIndex().row()];
        if (!entry)
            return;
        pathFilter = VZ::PATH_Merge(CFG::MeaFilesFolder, entry->GetFileName());
        // A pointer into the settings: a format changed in the dialog is kept there, separately
        // for one measurement and for all.
        format = &settings.saveOneMsgAs;
    } else if (sender() == ui->meaTransferAll) {
        header = meaTable.GetSize() == 1
                     ? tr("Messung übertragen?")
                     : tr("Alle vorhandenen %1 Messungen übertragen?").arg(meaTable.GetSize());
        pathFilter = VZ::PATH_Merge(CFG::MeaFilesFolder, "*.mea");
        format = &settings.saveAllMsgAs;
    } else {
        return;
    }
    if (!meaTabDialogs.saveAs(header, *format))
        return;
    if (meaTabDialogs.meaCopy(pathFilter, *format))
        StatusMsg(tr("Übertragung abgeschlossen"));
    else
        StatusMsg(tr("Übertragung abgebrochen"));
}

// Serves both delete buttons by sender(). Deleting several measurements takes two confirmations, a
// single one only the first.
void WndMain::OnMeaDel()
{
    if (sender() == ui->meaDelOne) {
        const MeaHeader* entry = meaTable[ui->meaTable->currentIndex().row()];
        if (!entry)
            return;
        if (!DlgQuestion::Show(tr("Ausgewählte Messung löschen?"), DlgQuestion::YES_NO,
                               DlgQuestion::REJECT_20))
            return;
        // The entry lives until the update below.
        const VZ::String name = entry->GetFileName();
        std::printf("%sMeasurement file %s deleted\n", CFG::LogTag, static_cast<const char*>(name));
        if (DeleteMeaFile(Platform::BoardPath(VZ::PATH_Merge(CFG::MeaFilesFolder, name))))
            StatusMsg(tr("Messung gelöscht"));
        else
            DlgStatement::Show(tr("<b>Fehler ...</b><br>Messung konnte nicht gelöscht werden."),
                               DlgStatement::CLOSE_40, true);
        // The index is refreshed before the current row is read again; otherwise the preview could
        // be asked for the file just deleted.
        UpdateMeaTab();
        OnMeaTable(ui->meaTable->currentIndex());
    } else if (sender() == ui->meaDelAll) {
        const int rows = meaTable.GetSize();
        if (rows < 1)
            return;
        const QString question =
            rows == 1 ? tr("Messung löschen?") : tr("Alle vorhandenen %1 Messungen löschen?").arg(rows);
        if (!DlgQuestion::Show(question, DlgQuestion::YES_NO, DlgQuestion::REJECT_20))
            return;
        // With one row the left side already decides, and the second question is not shown.
        if (rows == 1 ||
            DlgQuestion::Show(tr("Das Löschen der Messungen kann nicht rückgängig gemacht werden.\n\n"
                                 "Messungen wirklich löschen?\n"),
                              DlgQuestion::YES_NO, DlgQuestion::REJECT_20)) {
            VZ::List<VZ::FileInfo> files;
            int failed = 0;
            // A folder that cannot be listed deleted nothing.
            if (!VZ::DIR_List(Platform::BoardPath(VZ::PATH_Merge(CFG::MeaFilesFolder, "*")), files,
                              VZ::DIR_FILES)) {
                std::printf("%sError listing measurement files\n", CFG::LogTag);
                std::fflush(stdout);
                // The indexed rows stand for the failures: 5 rows give the message with the number
                // 5, 1 row the singular one.
                failed = rows;
            }
            // Goes through the folder, not the index, so a matching file missing from the list is
            // deleted too. Files of other names are neither deleted nor counted.
            for (VZ::List<VZ::FileInfo>::Handle h = files.First(); !h.IsNil(); h.Next())
                if (h.Entry().pathFile.Matches("*.mea", false) && !DeleteMeaFile(h.Entry().pathFile))
                    ++failed;
            if (failed == 0)
                StatusMsg(tr("Alle Messungen gelöscht"));
            else if (failed == 1)
                DlgStatement::Show(tr("<b>Fehler ...</b><br>Messung konnte nicht gelöscht werden."),
                                   DlgStatement::CLOSE_40, true);
            else
                DlgStatement::Show(
                    tr("<b>Fehler ...</b><br>%1 Messungen konnten nicht gelöscht werden.").arg(failed),
                    DlgStatement::CLOSE_40, true);
            OnMeaTable(QModelIndex());
        }
        // Reached even when the second question was declined. After a deletion it sets the buttons
        // for all measurements anew, since OnMeaTable above still judged them by the old index.
        UpdateMeaTab();
    }
}
