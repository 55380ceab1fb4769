/*
 * Edits three inner O2 points and their corrections, with the arithmetic kept free of widgets in
 * InfluenceO2NovecRules. Each edit makes a full round: FromSpinBoxes() reads the form into a
 * matrix, KeepO2Apart() moves neighbours if an O2 point changed, and ToSpinBoxes() shows the
 * result without setting off new edits. Between edits the form itself is the only store; the
 * settings are read in the constructor and written in OnClose().
 */
#include "DlgInfluenceO2Novec.h"

#include "DlgStyle.h"
#include "PrintIt.h"
#include "Settings.h"

#include <QSignalBlocker>
#include <algorithm>

using VZ::FixPnt3;

namespace InfluenceO2NovecRules {

FixPnt3 MinO2Distance()
{
    return FixPnt3(0.5, VZ::ROUND);
}

namespace {

FixPnt3 Plus(const FixPnt3& a, const FixPnt3& b)
{
    return FixPnt3::Inlay(a.Eject() + b.Eject());
}

// The marker is compared in the raw value that Eject() gives, before any conversion to a number.
bool Missing(const FixPnt3& v)
{
    return v.Eject() == VZ::INVALID;
}

} // namespace

// Pushes outward from the moved point, which itself stays put. The order matters, as the second
// test must see the neighbour already moved: with x1 = 5, x2 = 5.2 and x3 = 5.8, case 1 sets x2 to
// 5.5, and only then does 5.5 + 0.5 exceed 5.8 and set x3 to 6.
void KeepO2Apart(InfluenceMatrix& t, int changed)
{
    const FixPnt3 d = MinO2Distance();
    switch (changed) {
    case 1:
        if (Plus(t.x1, d) > t.x2)
            t.x2 = Plus(t.x1, d);
        if (Plus(t.x2, d) > t.x3)
            t.x3 = Plus(t.x2, d);
        break;
    case 2:
        if (t.x2 - d < t.x1)
            t.x1 = t.x2 - d;
        if (Plus(t.x2, d) > t.x3)
            t.x3 = Plus(t.x2, d);
        break;
    case 3:
        if (t.x3 - d < t.x2)
            t.x2 = t.x3 - d;
        if (t.x2 - d < t.x1)
            t.x1 = t.x2 - d;
        break;
    default:
        break;
    }
}

double LastCorrection(const InfluenceMatrix& t)
{
    // Guards the division below against a segment of zero width.
    if (t.x3.ToDouble() == t.x2.ToDouble())
        return 100;
    // With (10, 1), (20, 2) and x4 = 100 this gives 2 + 1 / 10 * 80 = 10. A steep, narrow segment
    // soon meets the limit: (19.5, 1) and (20, 3) would give 323 and are cut to 100.
    const double c = t.y3.ToDouble() + (t.y3.ToDouble() - t.y2.ToDouble()) /
                                           (t.x3.ToDouble() - t.x2.ToDouble()) *
                                           (t.x4.ToDouble() - t.x3.ToDouble());
    return std::clamp(c, -100.0, 100.0);
}

QString OuterText(const FixPnt3& v)
{
    return QStringLiteral("%1%").arg(PrintNum(VZ::FixPnt0(v, VZ::ROUND)));
}

QString LastCorrectionText(const InfluenceMatrix& t)
{
    // Tested before calculating, because the marker would otherwise enter the formula as a number.
    // The first inner point has no influence and is not looked at.
    for (const FixPnt3* v : {&t.x2, &t.y2, &t.x3, &t.y3, &t.x4}) {
        if (Missing(*v))
            return QStringLiteral("---%");
    }
    return QStringLiteral("%1%").arg(PrintNum(VZ::FixPnt1(LastCorrection(t), VZ::ROUND)));
}

FixPnt3 OuterValue(const QString& text)
{
    bool ok = false;
    // Drops the percent sign at the end: "21%" gives 21, while "---%" leaves "---", which is no
    // number.
    const double v = text.left(text.size() - 1).toDouble(&ok);
    return ok ? FixPnt3(v, VZ::ROUND) : FixPnt3();
}

} // namespace InfluenceO2NovecRules

using namespace InfluenceO2NovecRules;

namespace {

// Without the block, each box set by ToSpinBoxes() would call the change slots again while the
// remaining boxes still hold old values.
void SetQuietly(QFixP3SpinBox* box, const FixPnt3& v)
{
    // Showing a table is no edit of it.
    const QSignalBlocker block(box);
    box->setValue(v);
}

} // namespace

DlgInfluenceO2Novec::DlgInfluenceO2Novec(QWidget* parent) : DlgForm(DlgStyle::Choice, DlgTitle::OWN, parent)
{
    // The ranges leave room for the distance on each side, so that a pushed
    // neighbour always fits its own box.
    const FixPnt3 d = MinO2Distance();
    // With d = 0.5 the ranges become 0.5 to 19, 1 to 19.5 and 1.5 to 20. Moving the first point to
    // 19 thus pushes the others to 19.5 and 20, exactly their upper ends.
    const FixPnt3 lowest(0.5, VZ::ROUND), highest(VZ::SInt32(20));
    struct Range
    {
        QFixP3SpinBox* box;
        FixPnt3 min, max;
    } const o2[] = {
        {ui.setO2A, lowest, highest - d - d},
        {ui.setO2B, Plus(lowest, d), highest - d},
        {ui.setO2C, Plus(Plus(lowest, d), d), highest},
    };
    for (const Range& r : o2) {
        r.box->SetOutputType(VZ::FixPnt::FixP2);
        r.box->SetRaster(FixPnt3(0.01, VZ::ROUND));
        r.box->setRange(r.min, r.max);
    }
    for (QFixP3SpinBox* box : {ui.setNovecA, ui.setNovecB, ui.setNovecC}) {
        box->SetOutputType(VZ::FixPnt::FixP1);
        box->SetRaster(FixPnt3(0.1, VZ::ROUND));
        box->setRange(FixPnt3(VZ::SInt32(-3)), FixPnt3(VZ::SInt32(3)));
    }

    connect(ui.buttonApply, &QPushButton::clicked, this, &DlgInfluenceO2Novec::OnClose);
    connect(ui.buttonCancel, &QPushButton::clicked, this, &DlgInfluenceO2Novec::OnClose);
    // Connected after the ranges are set, as setting a range can shift a box's value and report
    // that as a change.
    for (QFixP3SpinBox* box : {ui.setO2A, ui.setO2B, ui.setO2C})
        connect(box, &QSpinBox::textChanged, this, &DlgInfluenceO2Novec::OnValueO2Changed);
    for (QFixP3SpinBox* box : {ui.setNovecA, ui.setNovecB, ui.setNovecC})
        connect(box, &QSpinBox::textChanged, this, &DlgInfluenceO2Novec::OnValueNovecChanged);

    ToSpinBoxes(settings.influenceO2Novec);
}

bool DlgInfluenceO2Novec::Show()
{
    DlgInfluenceO2Novec dlg;
    return dlg.Run() == QDialog::Accepted;
}

void DlgInfluenceO2Novec::ToSpinBoxes(const InfluenceMatrix& t)
{
    ui.O20Label->setText(OuterText(t.x0));
    ui.novec0Label->setText(OuterText(t.y0));
    SetQuietly(ui.setO2A, t.x1);
    SetQuietly(ui.setNovecA, t.y1);
    SetQuietly(ui.setO2B, t.x2);
    SetQuietly(ui.setNovecB, t.y2);
    SetQuietly(ui.setO2C, t.x3);
    SetQuietly(ui.setNovecC, t.y3);
    ui.O2100Label->setText(OuterText(t.x4));
    // The last segment continues the slope of the third one.
    ui.novec100Label->setText(LastCorrectionText(t));
}

InfluenceMatrix DlgInfluenceO2Novec::FromSpinBoxes() const
{
    // The outer values go round through their shown texts: x0, y0 and x4
    // whole numbers, y4 with one decimal.
    InfluenceMatrix t;
    t.x0 = OuterValue(ui.O20Label->text());
    t.y0 = OuterValue(ui.novec0Label->text());
    t.x4 = OuterValue(ui.O2100Label->text());
    // May still be the text from before the current edit; the change slots pass the matrix on to
    // ToSpinBoxes(), which ignores y4 and works the label out anew.
    t.y4 = OuterValue(ui.novec100Label->text());
    t.x1 = ui.setO2A->value();
    t.y1 = ui.setNovecA->value();
    t.x2 = ui.setO2B->value();
    t.y2 = ui.setNovecB->value();
    t.x3 = ui.setO2C->value();
    t.y3 = ui.setNovecC->value();
    return t;
}

void DlgInfluenceO2Novec::OnValueO2Changed(const QString&)
{
    const QObject* from = sender();
    const int changed = from == ui.setO2A ? 1 : from == ui.setO2B ? 2 : from == ui.setO2C ? 3 : 0;
    if (changed == 0)
        return;
    InfluenceMatrix t = FromSpinBoxes();
    KeepO2Apart(t, changed);
    ToSpinBoxes(t);
}

void DlgInfluenceO2Novec::OnValueNovecChanged(const QString&)
{
    // Not an idle round: it recalculates the correction at the last point, which depends on the
    // second and third corrections.
    ToSpinBoxes(FromSpinBoxes());
}

void DlgInfluenceO2Novec::OnClose()
{
    if (sender() == ui.buttonApply) {
        settings.influenceO2Novec = FromSpinBoxes();
        accept();
    } else {
        reject();
    }
}
