#pragma once
// Taps the arrows of a spin box where its style draws them, as a finger
// does: pressed and let go in place.
//
//     TapArrow(*box, QStyle::SC_SpinBoxUp);
//     EXPECT_EQ(Marked(*box), QString());
#include <QAbstractSpinBox>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QTest>

// Taps the arrow sc (QStyle::SC_SpinBoxUp or QStyle::SC_SpinBoxDown) of box
// in its middle.
inline void TapArrow(QAbstractSpinBox& box, QStyle::SubControl sc)
{
    QStyleOptionSpinBox opt;
    opt.initFrom(&box);
    opt.frame = box.hasFrame();
    opt.buttonSymbols = box.buttonSymbols();
    opt.subControls =
        QStyle::SC_SpinBoxFrame | QStyle::SC_SpinBoxEditField | QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown;
    opt.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
    const QRect arrow = box.style()->subControlRect(QStyle::CC_SpinBox, &opt, sc, &box);
    QTest::mouseClick(&box, Qt::LeftButton, {}, arrow.center());
}

// The part of box's value shown marked as a selection.
inline QString Marked(const QAbstractSpinBox& box)
{
    return box.findChild<const QLineEdit*>()->selectedText();
}
