/*
 * Builds one message box from an Input: the kind selects the form held in the variant, a visit
 * sets up that form and its buttons, then the box is fitted to its text, centred and given its
 * time-out. Show runs it and reports acceptance. When the timer fires, a question answers itself
 * by the time-out's sign, while the other boxes just close.
 */
#include "DlgMessage.h"

#include "DlgRules.h"
#include "DlgStyle.h"
#include <QCoreApplication>

namespace {

// What tells the variants apart besides their forms: the style sheet, and how
// the box takes the height of its text (an alert box: also its width, with
// the given room for its other parts; otherwise only the height).
struct Variant
{
    const char* style;
    int alertExtraHeight;
};

// Indexed by the value of Kind, so the rows must keep the order of its enumerators.
const Variant variants[] = {
    {DlgStyle::Statement, 0},
    {DlgStyle::Alarm, 220},
    {DlgStyle::Error, 180},
    {DlgStyle::Question, 0},
};

} // namespace

DlgMessage::DlgMessage(const Input& in, QWidget* parent) : DlgBase(parent), timeout(in.timeout)
{
    switch (in.kind) {
    case Kind::STATEMENT:
        ui.emplace<Ui::DlgStatement>();
        break;
    case Kind::LOW_BATT:
        ui.emplace<Ui::DlgLowBatt>();
        break;
    case Kind::ERROR:
        ui.emplace<Ui::DlgError>();
        break;
    case Kind::QUESTION:
        ui.emplace<Ui::DlgQuestion>();
        break;
    }
    const Variant& variant = variants[int(in.kind)];
    QLabel* body = nullptr;
    // The lambda is compiled once for each form, so widgets that only some forms have must stay
    // behind if constexpr.
    std::visit(
        [&](auto& form) {
            form.setupUi(this);
            Frame(variant.style, form.headerTxt);
            // The forms are unrelated types; keeping the label's pointer lets the layout steps
            // below work without another visit.
            body = form.body;
            using Form = std::decay_t<decltype(form)>;
            if constexpr (std::is_same_v<Form, Ui::DlgQuestion>) {
                const char* accept = in.yesNo ? QT_TRANSLATE_NOOP("DlgQuestion", "Ja")
                                              : QT_TRANSLATE_NOOP("DlgQuestion", "Ok");
                const char* reject = in.yesNo ? QT_TRANSLATE_NOOP("DlgQuestion", "Nein")
                                              : QT_TRANSLATE_NOOP("DlgQuestion", "Abbrechen");
                // The texts belong to the context "DlgQuestion", which this class's own tr would
                // not search, so the context is given by hand.
                form.buttonAccept->setText(QCoreApplication::translate("DlgQuestion", accept));
                form.buttonReject->setText(QCoreApplication::translate("DlgQuestion", reject));
                connect(form.buttonAccept, &QPushButton::clicked, this, &QDialog::accept);
                connect(form.buttonReject, &QPushButton::clicked, this, &QDialog::reject);
            } else {
                connect(form.buttonClose, &QPushButton::clicked, this, &QDialog::close);
            }
            if constexpr (std::is_same_v<Form, Ui::DlgError>)
                form.errNoText->setText(in.errNo);
        },
        ui);
    if (in.alignCenter || in.kind == Kind::ERROR)
        body->setAlignment(Qt::AlignCenter);
    if (variant.alertExtraHeight > 0) {
        FitAlertBox(this, body, in.text, variant.alertExtraHeight);
    } else {
        body->setText(in.text);
        FitMessageBoxHeight(this, body);
    }
    // Centring comes after the fitting, because the position depends on the final size.
    CentreOnScreen(this);

    // An error box gets 0 whatever its Input says, so its timer never starts and it waits for the
    // operator.
    const int seconds = in.kind == Kind::QUESTION ? QuestionTimeoutSeconds(timeout)
                        : in.kind == Kind::ERROR  ? 0
                                                  : CloseTimeoutSeconds(timeout);
    connect(&timer, &QTimer::timeout, this, &DlgMessage::OnTimeout);
    if (seconds > 0)
        timer.start(seconds * DlgSecond());
}

bool DlgMessage::Show(const Input& in)
{
    DlgMessage dlg(in);
    return dlg.Run() == QDialog::Accepted;
}

void DlgMessage::OnTimeout()
{
    // Closing does not accept, so Show returns false for these boxes whether the timer or the
    // button closed them.
    if (!std::holds_alternative<Ui::DlgQuestion>(ui)) {
        close();
        return;
    }
    switch (QuestionTimeoutAnswer(timeout)) {
    case TimeoutAnswer::ACCEPT:
        accept();
        break;
    case TimeoutAnswer::REJECT:
        reject();
        break;
    case TimeoutAnswer::NONE:
        break;
    }
}
