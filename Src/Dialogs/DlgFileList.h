#pragma once
// The list picker: the operator picks one text out of a list of texts, shown
// sorted. It knows nothing of what the texts name; the name-list import
// offers the files of the USB stick with it.
#include "DlgBase.h"
#include "ui_DlgFileList.h"
#include <QString>
#include <QStringList>

class DlgFileList : public DlgChoice<Ui::DlgFileList, bool>
{
    Q_OBJECT

public:
    // The picker under title with the texts of list, sorted, the first
    // shown text current.
    DlgFileList(const QString& title, const QStringList& list, QWidget* parent = DlgParent());

    // True on "Ok" with text the current entry's text (unchanged when no
    // entry is current); false on "Abbrechen", text unchanged.
    static bool Show(const QString& title, const QStringList& list, QString& text);
};
