#include "BackgroundPicture.h"

#include <QEvent>
#include <QPainter>
#include <QPixmap>
#include <QVariant>
#include <QWidget>

namespace {

// Paints the picture first thing in each paint event of the widget it
// watches: after its background, before its own drawing and its children.
class Painter : public QObject
{
public:
    explicit Painter(QWidget* widget) : widget(widget) { widget->installEventFilter(this); }

    void Show(const QString& name)
    {
        if (name == file)
            return;
        file = name;
        // Decoded at the first paint that shows it: a widget on a page not
        // shown yet costs no decoding at start-up.
        picture = QPixmap();
        decoded = false;
        widget->update();
    }
    const QString& File() const { return file; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != widget || event->type() != QEvent::Paint)
            return false;
        if (!decoded) {
            picture = QPixmap(file);
            decoded = true;
        }
        if (!picture.isNull()) {
            const QRect area = widget->contentsRect();
            QPainter painter(widget);
            painter.drawPixmap(area.x() + (area.width() - picture.width()) / 2,
                               area.y() + (area.height() - picture.height()) / 2, picture);
        }
        return false;
    }

private:
    QWidget* widget;
    QString file;
    QPixmap picture;
    bool decoded = true;
};

// The painter hangs on the widget by a property, not as its child: the
// widget's children stay its widgets.
const char PainterProperty[] = "_backgroundPicture";

Painter* PainterOf(const QWidget* widget)
{
    return dynamic_cast<Painter*>(widget->property(PainterProperty).value<QObject*>());
}

} // namespace

void ShowBackgroundPicture(QWidget* widget, const QString& file)
{
    Painter* painter = PainterOf(widget);
    if (!painter) {
        painter = new Painter(widget);
        widget->setProperty(PainterProperty, QVariant::fromValue(static_cast<QObject*>(painter)));
        QObject::connect(widget, &QObject::destroyed, [painter] { delete painter; });
    }
    painter->Show(file);
}

QString BackgroundPicture(const QWidget* widget)
{
    const Painter* painter = PainterOf(widget);
    return painter ? painter->File() : QString();
}
