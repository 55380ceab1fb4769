#pragma once
// The O2 cross influence on the Novec 4710 reading, edited as two rows: the
// O2 points above, their Novec corrections below. Only the three inner points
// are edited; the outer O2 points are shown as whole numbers and kept, and
// the correction at the last point continues the slope of the third segment.
// "Anwenden" puts the shown table into the settings, "Abbrechen" leaves them.
#include "DlgBase.h"
#include "InfluenceMatrix.h"
#include "ui_DlgInfluenceO2Novec.h"

class DlgInfluenceO2Novec : public DlgForm<Ui::DlgInfluenceO2Novec>
{
    Q_OBJECT

public:
    // Shows the table of the settings.
    explicit DlgInfluenceO2Novec(QWidget* parent = DlgParent());

    // The table as the form shows it now.
    InfluenceMatrix FromSpinBoxes() const;

    // True when applied: the settings then hold the new table.
    static bool Show();

private:
    void ToSpinBoxes(const InfluenceMatrix& table);

private slots:
    void OnValueO2Changed(const QString& text);
    void OnValueNovecChanged(const QString& text);
    void OnClose();
};

// The dialog's decisions, apart from its widgets.
namespace InfluenceO2NovecRules {

// The smallest distance, in percent O2, between neighbouring inner points.
VZ::FixPnt3 MinO2Distance();

// After the operator moved the inner O2 point `changed` (1 to 3: x1 to x3),
// pushes its neighbours away so that x1 < x2 < x3 stay at least
// MinO2Distance() apart; points exactly that far apart stay.
void KeepO2Apart(InfluenceMatrix& table, int changed);

// The correction at the last point: the third segment's slope continued from
// x3 to x4, limited to -100..100; 100 when the segment has no width.
double LastCorrection(const InfluenceMatrix& table);

// An outer point's text: "%1%" with v rounded half away from zero to a whole
// number, "---%" when it is missing.
QString OuterText(const VZ::FixPnt3& v);
// The last point's correction as text: "%1%" with LastCorrection() rounded
// half away from zero to one decimal, "---%" when a point it follows from is
// missing.
QString LastCorrectionText(const InfluenceMatrix& table);
// The value of such a text; VZ::INVALID when it holds no number.
VZ::FixPnt3 OuterValue(const QString& text);

} // namespace InfluenceO2NovecRules
