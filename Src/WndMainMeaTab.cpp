// The main window's measurements tab: the list of stored measurements, the
// preview, viewing, transfer and deletion.
#include "WndMain.h"

#include "ui_WndMain.h"

void WndMain::UpdateMeaTab()
{
    meaTable.Update();
}

void WndMain::ShowMeaPreview(const MeaHeader*) {}

bool WndMain::eventFilter(QObject* watched, QEvent* event)
{
    return QMainWindow::eventFilter(watched, event);
}

void WndMain::OnMeaTable(const QModelIndex&) {}

void WndMain::OnMeaView() {}

void WndMain::OnMeaTransfer() {}

void WndMain::OnMeaDel() {}
