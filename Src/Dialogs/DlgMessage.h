#pragma once
// The message boxes: a text under the product title with a close button, or
// with two answers. One box in four variants, each with its own form and
// colour:
//   STATEMENT  a statement; closes itself after a positive time-out
//   LOW_BATT   the low-battery alert (red, an empty battery); as a statement
//   ERROR      a job ended by an error (orange), with its error number
//   QUESTION   "Ja"/"Nein" or "Ok"/"Abbrechen"; a time-out answers by its
//              sign, yes for a positive one, no for a negative one
// DlgStatement, DlgLowBatt, DlgError and DlgQuestion are its entry points.
#include "DlgBase.h"
#include "ui_DlgError.h"
#include "ui_DlgLowBatt.h"
#include "ui_DlgQuestion.h"
#include "ui_DlgStatement.h"
#include <QTimer>
#include <variant>

class DlgMessage : public DlgBase
{
    Q_OBJECT

public:
    enum class Kind
    {
        STATEMENT,
        LOW_BATT,
        ERROR,
        QUESTION
    };
    struct Input
    {
        Kind kind = Kind::STATEMENT;
        // Already translated. Statement and question: plain or rich text;
        // alert and error: plain text with "\n" line breaks.
        QString text;
        // Centred, else at the left edge (the error box always centres).
        bool alignCenter = true;
        // Seconds until the box closes or answers itself; 0: never.
        int timeout = 0;
        // Question: "Ja"/"Nein", else "Ok"/"Abbrechen".
        bool yesNo = false;
        // Error: the number shown after "Nr:".
        QString errNo;
    };

    explicit DlgMessage(const Input& in, QWidget* parent = DlgParent());

    // Shows the box until it is closed or answered: true when accepted (the
    // question's first button or its positive time-out).
    static bool Show(const Input& in);

private:
    void OnTimeout();

    std::variant<Ui::DlgStatement, Ui::DlgLowBatt, Ui::DlgError, Ui::DlgQuestion> ui;
    QTimer timer;
    int timeout;
};
