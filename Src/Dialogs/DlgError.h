#pragma once
// The error box: an orange box that reports a job ended by an error, with
// the state tag of the job as error number. No time-out: the operator closes
// it.
#include <QDialog>
#include <QFont>
#include <QSize>

namespace Ui {
class DlgError;
}

class DlgError : public QDialog
{
    Q_OBJECT

public:
    // text: plain text with "\n" line breaks; errNo is shown after "Nr:".
    static void Show(const QString& text, const QString& errNo);

private:
    DlgError(QWidget* parent, Qt::WindowFlags flags);
    ~DlgError() override;

    Ui::DlgError* ui;

private slots:
    void OnCloseButton();
};

// The size text needs when wrapped into the width of box, with a third of a
// line height of extra room for each line (the paragraphs the text becomes).
// Shared by the error box and the low-battery alert.
QSize MeasureText(const QSize& box, const QFont& font, const QString& text);

class QLabel;
// Sizes the error box or the alert dlg to text, measured in body's font, with
// extraHeight for its other parts, and shows text in body with each line
// break as a paragraph.
void FitAlertBox(QDialog* dlg, QLabel* body, const QString& text, int extraHeight);
