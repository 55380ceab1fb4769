#include "DlgFileList.h"

#include "DlgStyle.h"

DlgFileList::DlgFileList(const QString& title, const QStringList& list, QWidget* parent)
    : DlgChoice(DlgStyle::PickList, DlgTitle::OWN, false, parent)
{
    Offer({{ui.buttonOk, true, Accepted}, {ui.buttonCancel, false, Rejected}});
    ui.headerTxt->setText(title);
    // The texts may come from anywhere (names on a stick): shown as they are.
    ui.headerTxt->setTextFormat(Qt::PlainText);
    ui.fileNameList->addItems(list);
    // "Ok" without a touch takes the text shown first.
    if (ui.fileNameList->count() > 0)
        ui.fileNameList->setCurrentRow(0);
}

bool DlgFileList::Show(const QString& title, const QStringList& list, QString& text)
{
    DlgFileList dlg(title, list);
    if (dlg.Run() != QDialog::Accepted)
        return false;
    if (const QListWidgetItem* item = dlg.ui.fileNameList->currentItem())
        text = item->text();
    return true;
}
