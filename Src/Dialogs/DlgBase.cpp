#include "DlgBase.h"

#include <QLabel>

DlgBase::DlgBase(QWidget* parent) : QDialog(parent, Qt::FramelessWindowHint) {}

int DlgBase::Run()
{
    DlgLightenScreen();
    return exec();
}

void DlgBase::Frame(const char* style, QLabel* header)
{
    ApplyLook(this);
    setStyleSheet(QString::fromLatin1(style));
    if (header)
        header->setText(ProductTitle());
    CentreOnScreen(this);
}
