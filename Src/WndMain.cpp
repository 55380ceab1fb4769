#include "WndMain.h"

#include "WndStyle.h"
#include "ui_WndMain.h"

WndMain::WndMain(QWidget* parent, Qt::WindowFlags flags) : QMainWindow(parent, flags), ui(new Ui::WndMain)
{
    setStyleSheet(QString::fromUtf8(WndStyle::Window));
    ui->setupUi(this);
}

WndMain::~WndMain()
{
    delete ui;
}
