#pragma once
// The measurement-name list: its file's only reader and writer, and the
// editor in which the operator tidies the list, carries it to and from a USB
// stick and picks a name.
#include "DlgBase.h"
#include "VZString.h"
#include "ui_DlgNameList.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

class DlgNameList : public DlgForm<Ui::DlgNameList>
{
    Q_OBJECT

public:
    // The editor of a working copy of list.
    explicit DlgNameList(const QStringList& list, QWidget* parent = DlgParent());

    // Reads the list file at pathFile (a board path) into list, as
    // NameListFile::Decode cleans it, cut to CFG::MeaNameListCap entries with
    // a notice to the operator. False, with list empty, when the file is
    // missing, not a regular file, larger than NameListFile::MaxFileBytes,
    // unreadable or not decoded cleanly.
    static bool LoadNameList(const char* pathFile, QStringList& list);

    // The list file on the memory card (a board path); while the card's file
    // system is not mounted (MMCMounted) the empty path, which no file
    // function opens: the list then reads empty and is not written. The card
    // may go and come back while an editor or the keyboard is open, so a
    // writer asks for the path when it writes.
    static VZ::String ListFile();

    // LoadNameList for a caller that will write the list back: true when
    // that is allowed, i.e. the file was read or the card holds none. A file
    // that is there but could not be read (damaged, too large), or that was
    // not read because the card was not mounted, is left alone rather than
    // replaced by a list that holds nothing of the operator's; KeepUnread
    // logs that.
    static bool LoadForUpdate(const char* pathFile, QStringList& list);
    static void KeepUnread(const char* pathFile);

    // Writes list as the whole file at pathFile (a board path on the memory
    // card, ListFile()); false when that failed, which the operator is told:
    // a card whose file system is not mounted (also one gone since the path
    // was taken) as missing, a full medium, else the card's report
    // (CardReport::TellWriteRefused).
    static bool SaveNameList(const char* pathFile, const QStringList& list);

    // Takes the edited list over where it is kept; false when that failed
    // and the operator has been told.
    using Store = std::function<bool(const QStringList& list)>;

    // The editor of a copy of list, in which the operator may pick an entry;
    // word is emptied first. True when left with "Übernehmen" or
    // "Schliessen": list is the edited copy and word the picked entry (empty
    // when none is picked); false: list unchanged. With store, leaving with
    // either button stores the edited copy first; when "Übernehmen" (the
    // list changed) cannot store it, the editor stays open.
    static bool Show(QStringList& list, QString& word, const Store& store = Store());

    // The working copy as the editor holds it now.
    const QStringList& WorkingCopy() const { return tmpList; }

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private slots:
    void OnDeleteEntry();
    void OnImportList();
    void OnExportList();
    void OnDeleteList();
    void OnExitButton();

private:
    // The list of a file's bytes, as LoadNameList takes it.
    static bool TakeNameList(const QByteArray& content, QStringList& list);
    // Logs and shows why a write of the list failed.
    static void ReportWriteFailure(bool full);
    // Writes the list into the stick's root folder, never through a link.
    static bool SaveToStick(const VZ::String& mntPoint, const QStringList& list);
    // Reads the stick file the operator picks into list; the text to show
    // afterwards, empty for none.
    QString ImportFromStick(const VZ::String& mntPoint);

    // The entry the operator has picked: the current entry while it shows
    // as picked.
    QListWidgetItem* Picked() const;
    void Fill();
    void EnableListButtons();
    void ShowCount();

    QStringList tmpList;
    Store store;
};
