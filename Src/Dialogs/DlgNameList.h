#pragma once
// The measurement-name list: its file's only reader and writer, and the
// editor in which the operator tidies the list and picks a name.
//
// The editor is not built yet: Show stands in for it and answers as if the
// operator had left it with "Verwerfen".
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
    // missing, not a regular file, larger than NameListFile::MaxFileBytes or
    // unreadable.
    static bool LoadNameList(const char* pathFile, QStringList& list);

    // Writes list as the whole file at pathFile (a board path); false when
    // that failed (a full medium is shown to the operator).
    static bool SaveNameList(const char* pathFile, const QStringList& list);

    // The editor of a copy of list, in which the operator may pick an entry;
    // word is emptied first. True when taken over: list is the edited copy
    // and word the picked entry; false: list unchanged.
    static bool Show(QStringList& list, QString& word);
};
