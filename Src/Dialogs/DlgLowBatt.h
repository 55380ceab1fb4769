#pragma once
// The low-battery alert: a red box with an empty battery that asks for the
// charger and closes itself after a set number of seconds.
#include "DlgFrame.h"
#include <QDialog>
#include <QTimer>

namespace Ui {
class DlgLowBatt;
}

class DlgLowBatt : public QDialog, public DlgCloseTimeout
{
    Q_OBJECT

public:
    // text: plain text with "\n" line breaks. The caller decides afterwards
    // from the supply state what follows.
    static void Show(const QString& text, TimeoutOpt timeoutOpt, bool alignCenter);

private:
    DlgLowBatt(QWidget* parent, Qt::WindowFlags flags);
    ~DlgLowBatt() override;

    Ui::DlgLowBatt* ui;
    QTimer timer;

private slots:
    void OnTimeout();
    void OnCloseButton();
};
