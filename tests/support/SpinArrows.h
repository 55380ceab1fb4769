#pragma once
// Taps and holds the arrows of a spin box where its style draws them, as a
// finger does: pressed and let go in place.
//
//     TapArrow(*box, QStyle::SC_SpinBoxUp);
//     EXPECT_EQ(Marked(*box), QString());
//     EXPECT_EQ(HeldArrowStops(*box, QStyle::SC_SpinBoxDown, "limit"), "");
#include <QAbstractSpinBox>
#include <QEventLoop>
#include <QLineEdit>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QTest>
#include <QTimer>
#include <string>

// The middle of the arrow sc (QStyle::SC_SpinBoxUp or QStyle::SC_SpinBoxDown)
// of box.
inline QPoint ArrowCenter(QAbstractSpinBox& box, QStyle::SubControl sc)
{
    QStyleOptionSpinBox opt;
    opt.initFrom(&box);
    opt.frame = box.hasFrame();
    opt.buttonSymbols = box.buttonSymbols();
    opt.subControls =
        QStyle::SC_SpinBoxFrame | QStyle::SC_SpinBoxEditField | QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown;
    opt.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
    return box.style()->subControlRect(QStyle::CC_SpinBox, &opt, sc, &box).center();
}

// Taps the arrow sc of box in its middle.
inline void TapArrow(QAbstractSpinBox& box, QStyle::SubControl sc)
{
    QTest::mouseClick(&box, Qt::LeftButton, {}, ArrowCenter(box, sc));
}

// Holds the arrow at the point at of box down until the box's value has
// changed changes times, at most limitMs milliseconds, and lets it go; gives
// how often the value changed meanwhile. A held arrow steps once at once and
// then again and again after a moment (Qt's repeat), so that anything fewer
// than a few changes in that time means that the repeat stopped.
inline int HoldArrow(QSpinBox& box, const QPoint& at, int changes, int limitMs = 20000)
{
    int changed = 0;
    QEventLoop loop;
    const QMetaObject::Connection counting =
        QObject::connect(&box, QOverload<int>::of(&QSpinBox::valueChanged), &loop, [&] {
            if (++changed >= changes)
                loop.quit();
        });
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
    QTest::mousePress(&box, Qt::LeftButton, {}, at);
    if (changed < changes) {
        limit.start(limitMs);
        loop.exec();
    }
    QTest::mouseRelease(&box, Qt::LeftButton, {}, at);
    QObject::disconnect(counting);
    return changed;
}

inline int HoldArrow(QSpinBox& box, QStyle::SubControl sc, int changes, int limitMs = 20000)
{
    return HoldArrow(box, ArrowCenter(box, sc), changes, limitMs);
}

// Holds the arrow sc of box until its value has changed three times: the
// empty text when it did, else what happened, beginning with what, for a
// test's list of the boxes whose repeat stopped.
inline std::string HeldArrowStops(QSpinBox& box, QStyle::SubControl sc, const std::string& what)
{
    const QString before = box.text();
    const int changes = HoldArrow(box, sc, 3);
    if (changes >= 3)
        return {};
    return what + (sc == QStyle::SC_SpinBoxUp ? ": up from \"" : ": down from \"") + before.toStdString() +
           "\": " + std::to_string(changes) + " changes, to \"" + box.text().toStdString() + "\"";
}

// The part of box's value shown marked as a selection.
inline QString Marked(const QAbstractSpinBox& box)
{
    return box.findChild<const QLineEdit*>()->selectedText();
}
