/*
 * Opens a dialog modally and lets only the first end of a run count. Run clears the ended flag
 * before exec, and done sets it before closing, so a second done is dropped until the next Run.
 * Frame dresses a form already set up and centres it last, at the size it then has.
 */
#include "DlgBase.h"

#include <QAbstractSpinBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>

namespace {

class MarkOffOnRelease : public QObject
{
public:
    // The box is the parent, so the filter is deleted with it.
    explicit MarkOffOnRelease(QAbstractSpinBox* box) : QObject(box), edit(box->findChild<QLineEdit*>())
    {
        box->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonRelease && edit)
            edit->deselect();
        return QObject::eventFilter(watched, event);
    }

private:
    QLineEdit* edit;
};

} // namespace

DlgBase::DlgBase(QWidget* parent) : QDialog(parent, Qt::FramelessWindowHint) {}

int DlgBase::Run()
{
    DlgLightenScreen();
    ended = false;
    return exec();
}

void DlgBase::done(int result)
{
    if (ended)
        return;
    ended = true;
    QDialog::done(result);
}

void DlgBase::Frame(const char* style, QLabel* header)
{
    ApplyLook(this);
    ArrowsLeaveNoMark(this);
    setStyleSheet(QString::fromLatin1(style));
    if (header)
        header->setText(ProductTitle());
    CentreOnScreen(this);
}

void ArrowsLeaveNoMark(QWidget* within)
{
    for (QAbstractSpinBox* box : within->findChildren<QAbstractSpinBox*>())
        new MarkOffOnRelease(box);
}
