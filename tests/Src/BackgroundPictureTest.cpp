// The picture under a widget's children: it looks as a style sheet's image
// rule draws it, centred where the widget is larger, and stays when the
// style sheets above the widget change.
#include "BackgroundPicture.h"
#include "Resources.h"

#include <QFrame>
#include <QImage>
#include <QLabel>
#include <gtest/gtest.h>

namespace {

const QString ChartA = QStringLiteral(":/TImg/Images/Device_Chart_A.png");
const QString ChartB = QStringLiteral(":/TImg/Images/Device_Chart_B.png");

// A frame as the chart's: no frame of its own, a label laid over the picture.
QFrame* Frame(QWidget* parent, QSize size)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(QStringLiteral("chartFrame"));
    frame->setFrameShape(QFrame::NoFrame);
    frame->setFixedSize(size);
    auto* label = new QLabel(QStringLiteral("1.013 bar"), frame);
    label->move(220, 80);
    return frame;
}

QImage Render(QWidget* widget)
{
    QImage image(widget->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    widget->render(&image);
    return image;
}

} // namespace

TEST(BackgroundPicture, LooksAsTheStyleSheetImageItReplaces)
{
    InitResources();
    for (const QSize size : {QSize(700, 300), QSize(761, 341)}) {
        SCOPED_TRACE(size.width());
        QWidget parent;
        parent.setStyleSheet(QStringLiteral("QWidget { background: rgb(77, 92, 134); }\n"
                                            "QLabel, QFrame { font-size: 16px; background: none; }"));
        QFrame* sheet = Frame(&parent, size);
        sheet->setStyleSheet(QStringLiteral("QFrame#chartFrame\n{image: url(%1);\n}").arg(ChartA));
        QFrame* drawn = Frame(&parent, size);
        ShowBackgroundPicture(drawn, ChartA);
        const QImage expected = Render(sheet);
        EXPECT_TRUE(Render(drawn) == expected);

        // Styled anew from above: the picture stays.
        parent.setStyleSheet(parent.styleSheet() + QStringLiteral("\nQLabel { color: black; }"));
        EXPECT_TRUE(Render(drawn) == Render(sheet));
    }
}

TEST(BackgroundPicture, ShowsTheFileLastGiven)
{
    InitResources();
    QWidget parent;
    QFrame* frame = Frame(&parent, QSize(700, 300));
    EXPECT_TRUE(BackgroundPicture(frame).isEmpty());
    for (const QString& file : {ChartA, ChartB, ChartB, ChartA}) {
        ShowBackgroundPicture(frame, file);
        EXPECT_EQ(BackgroundPicture(frame), file);
        QWidget bare;
        QFrame* reference = Frame(&bare, QSize(700, 300));
        reference->setStyleSheet(QStringLiteral("QFrame#chartFrame{image: url(%1);}").arg(file));
        EXPECT_TRUE(Render(frame) == Render(reference)) << file.toStdString();
    }
}
