#pragma once
// The statement box: a text with one close button; it can close itself
// after a set number of seconds.
#include "DlgFrame.h"
#include <QDialog>
#include <QTimer>

namespace Ui {
class DlgStatement;
}

class DlgStatement : public QDialog, public DlgCloseTimeout
{
    Q_OBJECT

public:
    // Shows text (plain or rich, already translated) until it is closed;
    // alignCenter centres it, else it stands at the left edge.
    static void Show(const QString& text, TimeoutOpt timeoutOpt, bool alignCenter);

private:
    DlgStatement(QWidget* parent, Qt::WindowFlags flags);
    ~DlgStatement() override;
    void Resize();

    Ui::DlgStatement* ui;
    QTimer timer;

private slots:
    void OnTimeout();
    void OnCloseButton();
};
