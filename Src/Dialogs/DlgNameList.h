#pragma once
// The measurement-name list: its file's only reader and writer, and the
// editor in which the operator tidies the list and picks a name.
//
// The editor is not built yet: Show stands in for it and answers as if the
// operator had left it with "Verwerfen".
#include "VZString.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

class DlgNameList
{
    Q_DECLARE_TR_FUNCTIONS(DlgNameList)

public:
    // Reads the list file at pathFile (a board path) into list, as
    // NameListFile::Decode cleans it, cut to CFG::MeaNameListCap entries with
    // a notice to the operator. False, with list empty, when the file is
    // missing, not a regular file, larger than NameListFile::MaxFileBytes,
    // unreadable or not decoded cleanly.
    static bool LoadNameList(const char* pathFile, QStringList& list);

    // The list file on the memory card (a board path).
    static VZ::String ListFile();

    // LoadNameList for a caller that will write the list back: true when
    // that is allowed, i.e. the file was read or is not there. A file that is
    // there but could not be read (damaged, too large) is left alone rather
    // than replaced; KeepUnreadable logs that.
    static bool LoadForUpdate(const char* pathFile, QStringList& list);
    static void KeepUnreadable(const char* pathFile);

    // Writes list as the whole file at pathFile (a board path); false when
    // that failed (a full medium is shown to the operator).
    static bool SaveNameList(const char* pathFile, const QStringList& list);

    // The editor of a copy of list, in which the operator may pick an entry;
    // word is emptied first. True when taken over: list is the edited copy
    // and word the picked entry; false: list unchanged.
    static bool Show(QStringList& list, QString& word);
};
