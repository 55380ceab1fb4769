#include "DlgNameList.h"

#include "CardReport.h"
#include "Conf.h"
#include "DlgFileList.h"
#include "DlgPlugUsbDev.h"
#include "DlgQuestion.h"
#include "DlgStatement.h"
#include "DlgStyle.h"
#include "NameListFile.h"
#include "Platform.h"
#include "StickFile.h"
#include "SysServices.h"
#include "VZFile.h"
#include <QEvent>
#include <QTextDocument>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// The "changed" state of the button row: the list may now differ from the
// caller's, so it is taken over or dropped, no longer just closed.
void ShowApplyDenyButtons(Ui::DlgNameList* ui)
{
    ui->buttonClose->hide();
    ui->buttonApply->show();
    ui->buttonDeny->show();
}

// A message holding a name from a list or a stick, for the message boxes,
// which take rich text: the name stays plain text, and the line breaks stay.
QString AsRichText(const QString& plain)
{
    return Qt::convertFromPlainText(plain, Qt::WhiteSpaceNormal);
}

bool Ask(const QString& question)
{
    return DlgQuestion::Show(question, DlgQuestion::YES_NO, DlgQuestion::REJECT_20);
}

void Inform(const QString& text)
{
    DlgStatement::Show(text, DlgStatement::CLOSE_20, true);
}

void Log(const char* line)
{
    std::printf("%s%s\n", CFG::LogTag, line);
    std::fflush(stdout);
}

// The list file's place on the memory card, whether the card is there or not.
VZ::String CardListFile()
{
    return VZ::PATH_Merge(CFG::MeaNameListPath, CFG::MeaNameListFile);
}

} // namespace

DlgNameList::DlgNameList(const QStringList& list, QWidget* parent)
    : DlgForm(DlgStyle::PickList, DlgTitle::OWN, parent), tmpList(list)
{
    ui.buttonApply->hide();
    ui.buttonDeny->hide();
    connect(ui.deleteEntry, &QToolButton::clicked, this, &DlgNameList::OnDeleteEntry);
    connect(ui.importList, &QToolButton::clicked, this, &DlgNameList::OnImportList);
    connect(ui.exportList, &QToolButton::clicked, this, &DlgNameList::OnExportList);
    connect(ui.deleteList, &QToolButton::clicked, this, &DlgNameList::OnDeleteList);
    for (QPushButton* button : {ui.buttonApply, ui.buttonClose, ui.buttonDeny})
        connect(button, &QPushButton::clicked, this, &DlgNameList::OnExitButton);
    ui.nameList->viewport()->installEventFilter(this);
    Fill();
    EnableListButtons();
    ShowCount();
}

VZ::String DlgNameList::ListFile()
{
    // Under a bare mount point the file would be the root file system's.
    return MMCMounted() ? CardListFile() : VZ::String();
}

bool DlgNameList::LoadForUpdate(const char* pathFile, QStringList& list)
{
    // Without the card nothing was read: the file it brings back may hold
    // names that an empty list must not replace.
    const bool cardThere = pathFile && *pathFile;
    return LoadNameList(pathFile, list) || (cardThere && !VZ::FILE_IsPresent(Platform::BoardPath(pathFile)));
}

void DlgNameList::KeepUnread(const char* pathFile)
{
    std::printf("%sName list file \"%s\" not read, left unchanged\n", CFG::LogTag, pathFile);
    std::fflush(stdout);
}

bool DlgNameList::LoadNameList(const char* pathFile, QStringList& list)
{
    list.clear();
    if (!pathFile || !*pathFile) {
        Log("Name list file not read (memory card not mounted)");
        return false;
    }
    VZ::Array<VZ::UInt08> content;
    if (!VZ::FILE_Read(Platform::BoardPath(pathFile), content, NameListFile::MaxFileBytes)) {
        Log("Error reading namelist file.");
        return false;
    }
    return TakeNameList(
        QByteArray::fromRawData(reinterpret_cast<const char*>(content.Adr()), content.GetSize()), list);
}

bool DlgNameList::TakeNameList(const QByteArray& content, QStringList& list)
{
    list.clear();
    if (!NameListFile::Decode(content, list)) {
        Log("Error reading namelist file.");
        return false;
    }
    if (list.size() > CFG::MeaNameListCap) {
        list.erase(list.begin() + CFG::MeaNameListCap, list.end());
        std::printf("%sNumber of entries in namelist reduced to %d.\n", CFG::LogTag, CFG::MeaNameListCap);
        std::fflush(stdout);
        Inform(AsRichText(tr("Liste der Namen wurde auf die\nHöchstmenge von %1 Einträgen begrenzt.")
                              .arg(CFG::MeaNameListCap)));
    }
    return true;
}

bool DlgNameList::SaveNameList(const char* pathFile, const QStringList& list)
{
    // The card may have gone since the caller took the path: under the bare
    // mount point the file would land on the root file system.
    if (!pathFile || !*pathFile || (CardListFile() == pathFile && !MMCMounted())) {
        Log("Name list file not written (memory card not mounted)");
        CardReport::TellMissing();
        return false;
    }
    const QByteArray bytes = NameListFile::Encode(list);
    bool full = false;
    if (VZ::FILE_Write(Platform::BoardPath(pathFile), reinterpret_cast<const VZ::UInt08*>(bytes.constData()),
                       bytes.size(), full))
        return true;
    ReportWriteFailure(full);
    // A list the card did not take is gone with the editor or the keyboard:
    // the operator is told whatever the card's reason.
    if (!full)
        CardReport::TellWriteRefused();
    return false;
}

void DlgNameList::ReportWriteFailure(bool full)
{
    if (full) {
        Log("Writing failed, no space left on device");
        Inform(tr("Wechseldatenträger ist voll"));
    } else {
        Log("Error writing measurement namelist file.");
    }
}

bool DlgNameList::SaveToStick(const VZ::String& mntPoint, const QStringList& list)
{
    StickFile::Result result = StickFile::Result::FAILED;
    {
        StickFile::Folder root;
        if (root.OpenRoot(mntPoint)) {
            root.ClearLeftOvers();
            result = root.Write(QByteArray(CFG::MeaNameListFile), NameListFile::Encode(list));
        }
    } // the folder is closed before anyone unmounts the stick
    if (result == StickFile::Result::OK)
        return true;
    ReportWriteFailure(result == StickFile::Result::FULL);
    return false;
}

bool DlgNameList::Show(QStringList& list, QString& word, const Store& store)
{
    DlgNameList dlg(list);
    dlg.store = store;
    word.clear();
    if (dlg.Run() != QDialog::Accepted)
        return false;
    if (const QListWidgetItem* item = dlg.Picked())
        word = item->text();
    list = dlg.tmpList;
    return true;
}

bool DlgNameList::eventFilter(QObject* object, QEvent* event)
{
    if (object == ui.nameList->viewport() && event->type() == QEvent::MouseButtonRelease) {
        ui.deleteEntry->setEnabled(true);
        ShowApplyDenyButtons(&ui);
    }
    return DlgForm::eventFilter(object, event);
}

QListWidgetItem* DlgNameList::Picked() const
{
    // The view makes an entry current when it gains the focus, without
    // showing it picked: only the entry shown picked is the operator's.
    QListWidgetItem* item = ui.nameList->currentItem();
    return item && item->isSelected() ? item : nullptr;
}

void DlgNameList::Fill()
{
    ui.nameList->clear();
    ui.nameList->addItems(tmpList);
    ui.nameList->setCurrentRow(-1);
}

void DlgNameList::EnableListButtons()
{
    const bool any = !tmpList.isEmpty();
    ui.exportList->setEnabled(any);
    ui.deleteList->setEnabled(any);
}

void DlgNameList::ShowCount()
{
    ui.headerTxtNum->setText(QStringLiteral("(%1)").arg(tmpList.size()));
}

void DlgNameList::OnDeleteEntry()
{
    QListWidgetItem* item = Picked();
    if (!item)
        return;
    const QString entry = item->text();
    if (!Ask(AsRichText(tr("Eintrag\n\n%1\n\naus Liste entfernen?").arg(entry))))
        return;
    tmpList.removeOne(entry);
    delete ui.nameList->takeItem(ui.nameList->row(item));
    // The entry that took its place shows picked: the next delete names it.
    if (QListWidgetItem* next = ui.nameList->currentItem())
        next->setSelected(true);
    ui.deleteEntry->setEnabled(!tmpList.isEmpty());
    EnableListButtons();
    ShowApplyDenyButtons(&ui);
    ShowCount();
}

void DlgNameList::OnDeleteList()
{
    if (!Ask(tr("Liste der Messungsnamen komplett löschen?")))
        return;
    tmpList.clear();
    ui.nameList->clear();
    ui.deleteEntry->setEnabled(false);
    EnableListButtons();
    ShowApplyDenyButtons(&ui);
    ShowCount();
}

void DlgNameList::OnExportList()
{
    if (!Ask(tr("Liste der Messungsnamen exportieren?")))
        return;
    Log("Export name list");
    VZ::String mntPoint;
    if (!DlgPlugUsbDev::Show(mntPoint))
        return;
    const bool saved = SaveToStick(mntPoint, tmpList);
    Unmount(mntPoint);
    Inform(saved ? tr("Kopiervorgang abgeschlossen") : tr("Kopiervorgang fehlgeschlagen"));
}

void DlgNameList::OnImportList()
{
    if (!Ask(tr("Liste mit Messungsnamen importieren?")))
        return;
    Log("Import name list");
    VZ::String mntPoint;
    if (!DlgPlugUsbDev::Show(mntPoint))
        return;
    const QString message = ImportFromStick(mntPoint);
    Unmount(mntPoint);
    if (!message.isEmpty())
        Inform(message);
    ShowCount();
}

QString DlgNameList::ImportFromStick(const VZ::String& mntPoint)
{
    StickFile::Folder root;
    std::vector<StickFile::Entry> files;
    if (!root.OpenRoot(mntPoint) || !root.List(QByteArrayLiteral(".csv"), files)) {
        Log("Directory read error");
        return AsRichText(tr("Fehler ...\n\nInhalt des USB Wechseldatenträgers\nkann nicht gelesen werden"));
    }
    if (files.empty()) {
        Log("No \"csv\" file found");
        return tr("Keine Datei mit Endung \".csv\" vorgefunden");
    }
    // The picker shows texts; each text leads back to the bytes of its own
    // entry, which are what is opened.
    StickFile::MakeDisplaysDistinct(files);
    QStringList names;
    for (const StickFile::Entry& file : files)
        names << file.display;
    QString picked;
    if (!DlgFileList::Show(tr("Verfügbare Dateien"), names, picked))
        return QString();
    const StickFile::Entry* file = StickFile::FindByDisplay(files, picked);
    if (!file)
        return QString();
    QByteArray content;
    QStringList read;
    bool readable = root.Read(file->name, NameListFile::MaxFileBytes, content);
    if (!readable)
        Log("Error reading namelist file.");
    readable = readable && TakeNameList(content, read);
    if (!readable) {
        std::printf("%sError reading file %s\n", CFG::LogTag, file->display.toUtf8().constData());
        std::fflush(stdout);
        return AsRichText(tr("Datei \"%1\" kann nicht gelesen werden").arg(file->display));
    }
    tmpList = read;
    // Sorted by the characters' codes, as the view sorts.
    std::sort(tmpList.begin(), tmpList.end());
    Fill();
    EnableListButtons();
    ShowApplyDenyButtons(&ui);
    std::printf("%sList (%d entries) imported\n", CFG::LogTag, int(tmpList.size()));
    std::fflush(stdout);
    return tmpList.isEmpty() ? tr("Keine Einträge gefunden") : tr("%1 Einträge gefunden").arg(tmpList.size());
}

void DlgNameList::OnExitButton()
{
    // "Übernehmen" and "Schliessen" take the working copy over.
    if (sender() == ui.buttonDeny) {
        reject();
        return;
    }
    // A changed list that was not stored stays before the operator, whom
    // the store has told why: closing now would drop it unseen. Left
    // unchanged ("Schliessen"), nothing of the operator's is lost.
    if (store && !store(tmpList) && sender() == ui.buttonApply)
        return;
    accept();
}
