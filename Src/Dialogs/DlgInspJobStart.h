#pragma once
// The choice of an inspection test sequence: pumping back to port 1 (BD) or
// passing on to port 2 (BE), each with its passes and the flow time of a
// pass, the circulation (H) or the drying (I). It opens with the sequence
// chosen last and hands the choice back; the settings keep it for the next
// time only when it is started. Its texts are the service technician's and
// read the same in every language.
#include "DlgBase.h"
#include "Types.h"
#include "ui_DlgInspJobStart.h"

class DlgInspJobStart : public DlgForm<Ui::DlgInspJobStart>
{
    Q_OBJECT

public:
    // The dialog with the sequence, passes and flow time of the settings.
    explicit DlgInspJobStart(QWidget* parent = DlgParent());

    // The sequence of the first checked box and the values of the boxes,
    // kept in the settings (IJ_NONE, nothing kept, when none is checked).
    InspJob Take();

    // IJ_BD or IJ_BE with passes and flow time, IJ_H, IJ_I, or IJ_NONE when
    // cancelled; passNo 0.
    static InspJob Show();

private slots:
    // The factory's sequence, passes and flow time in the boxes; the
    // settings stay as they are.
    void OnSetFactoryDefaults();
    // The flow time's step follows the value shown.
    void OnSensPassageTime(const QString& text);
    void OnExitButton();

private:
    // Sets the flow time, its step first: the step of the value to come,
    // then the value on it, then the step the value shown asks for.
    void SetPassTime(VZ::SInt32 seconds);
};
