#pragma once
// The dialog kit. Every dialog of the program is a DlgBase: a frameless
// modal box on the main window (DlgParent), in one of the DlgStyle sheets,
// in the product's look, centred on the screen, that asks for full
// brightness when it opens. DlgForm adds the dialog's form, owned by value;
// DlgChoice a table of buttons and the result each of them ends the dialog
// with. A dialog's class then holds only its own behaviour.
//
// A dialog is built complete without being opened: its constructor takes the
// dialog's input and fills the form, so that its widgets can be checked
// before Run (or without it). Run opens it and returns when it closes.
#include "DlgFrame.h"
#include "DlgLook.h"
#include <QAbstractButton>
#include <QDialog>
#include <initializer_list>

class QLabel;

class DlgBase : public QDialog
{
    Q_OBJECT

public:
    // Asks for full brightness and runs the dialog modally: exec()'s result.
    int Run();
    // The first end of a run holds: a tap and a time-out (or two taps) that
    // fall due in one pass of the event loop end the dialog as the first of
    // them does, and the later one has no say.
    void done(int result) override;

protected:
    explicit DlgBase(QWidget* parent = DlgParent());
    // The dialog has ended since it was opened (or built): what ends it is
    // decided, and a handler that would still act on it leaves it alone.
    bool Ended() const { return ended; }
    // Puts the form just set up into the product's look and style (its spin
    // boxes' arrows leave no mark), shows the product title in header
    // (unless null) and centres the dialog.
    void Frame(const char* style, QLabel* header);

private:
    bool ended = false;
};

// Whether a form's header shows the product title or a text of its own.
enum class DlgTitle
{
    OWN,
    PRODUCT
};

template <class Form> class DlgForm : public DlgBase
{
protected:
    DlgForm(const char* style, DlgTitle title, QWidget* parent) : DlgBase(parent)
    {
        ui.setupUi(this);
        Frame(style, title == DlgTitle::PRODUCT ? ui.headerTxt : nullptr);
    }

    Form ui;
};

// A form whose buttons each end it with a result; any other close (the
// dialog rejected, closed by its window) leaves the result it was built with.
template <class Form, class Result> class DlgChoice : public DlgForm<Form>
{
public:
    Result Chosen() const { return chosen; }

protected:
    struct Option
    {
        QAbstractButton* button;
        Result result;
        // How the button ends the dialog: accepted or rejected.
        QDialog::DialogCode code;
    };

    DlgChoice(const char* style, DlgTitle title, Result none, QWidget* parent)
        : DlgForm<Form>(style, title, parent), chosen(none)
    {
    }

    void Offer(std::initializer_list<Option> options)
    {
        for (const Option& option : options) {
            QObject::connect(option.button, &QAbstractButton::clicked, this,
                             [this, result = option.result, code = option.code] { End(result, code); });
        }
    }

    // Ends the dialog with result, as a button of the table does.
    void End(Result result, QDialog::DialogCode code)
    {
        if (this->Ended())
            return;
        chosen = result;
        this->done(code);
    }

private:
    Result chosen;
};

// Takes the mark off the value of every spin box within the widget whenever
// an arrow is let go. The arrows select the value they step, and the box
// would keep it marked until it loses the focus (one that takes no focus
// from a tap, for good); a selection made otherwise (a keyboard's select-all
// before a new value is typed) stays.
void ArrowsLeaveNoMark(QWidget* within);
