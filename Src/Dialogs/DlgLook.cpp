/*
 * Reads the dynamic properties of a dialog and its child widgets and sets frames and fonts by
 * them. The look is fixed at compile time in framed, which also picks the language choice's style
 * sheet.
 */
#include "DlgLook.h"

#include "DlgStyle.h"
#include <QFont>
#include <QFrame>
#include <QVariant>

namespace {

constexpr bool framed = CFG::DialogLook == DlgLookKind::FRAMED;

void SetPanel(QFrame* frame, const QString& kind)
{
    if (framed) {
        frame->setFrameShape(QFrame::StyledPanel);
        frame->setFrameShadow(QFrame::Raised);
    } else if (kind == QLatin1String("boxed")) {
        frame->setFrameShape(QFrame::Box);
        frame->setFrameShadow(QFrame::Plain);
    } else {
        // In the plain look any kind other than "boxed" ends here, not just "open".
        frame->setFrameShape(QFrame::NoFrame);
        frame->setFrameShadow(QFrame::Raised);
    }
}

void SetPanelFont(QWidget* w)
{
    if (!framed)
        return;
    QFont font;
    font.setFamily(QStringLiteral("Helvetica Sans"));
    font.setBold(false);
    font.setItalic(false);
    font.setWeight(50);
    w->setFont(font);
}

void ApplyTo(QWidget* w)
{
    // An unmarked widget gives an invalid value and keeps its frame as the form drew it.
    const QVariant panel = w->property("lookPanel");
    if (panel.isValid()) {
        if (auto* frame = qobject_cast<QFrame*>(w))
            SetPanel(frame, panel.toString());
    }
    if (w->property("lookFont").toBool())
        SetPanelFont(w);
}

} // namespace

void ApplyLook(QWidget* dlg)
{
    // findChildren() leaves out dlg itself.
    ApplyTo(dlg);
    for (QWidget* w : dlg->findChildren<QWidget*>())
        ApplyTo(w);
}

const char* LanguageStyle()
{
    return framed ? DlgStyle::LanguageFramed : DlgStyle::LanguagePlain;
}
