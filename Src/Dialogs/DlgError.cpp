#include "DlgError.h"

#include "DlgFrame.h"
#include "DlgRules.h"
#include "DlgStyle.h"
#include "ui_DlgError.h"
#include <QFontMetrics>

QSize MeasureText(const QSize& box, const QFont& font, const QString& text)
{
    const QFontMetrics fm(font);
    QString copy = text;
    copy.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    copy.replace(QLatin1String("<p>"), QLatin1String("\n"));
    const int lines = copy.count(QLatin1Char('\n')) + 1;
    QRect rect = fm.boundingRect(QRect(QPoint(0, 0), box),
                                 Qt::AlignJustify | Qt::TextWordWrap | Qt::TextShowMnemonic, text);
    rect.setHeight(rect.height() + lines * fm.height() / 3);
    return rect.size();
}

void FitAlertBox(QDialog* dlg, QLabel* body, const QString& text, int extraHeight)
{
    dlg->ensurePolished(); // the body's font comes from the style sheet
    const QSize size = MeasureText(QSize(450, 250), body->font(), text);
    dlg->resize(AlertBoxSize(size, extraHeight));
    QString display = text;
    body->setText(display.replace(QLatin1String("\n"), QLatin1String("<p>")));
}

DlgError::DlgError(QWidget* parent, Qt::WindowFlags flags) : QDialog(parent, flags), ui(new Ui::DlgError)
{
    ui->setupUi(this);
    setStyleSheet(QString::fromLatin1(DlgStyle::Error));
    ui->headerTxt->setText(ProductTitle());
    connect(ui->buttonClose, &QPushButton::clicked, this, &DlgError::OnCloseButton);
}

DlgError::~DlgError()
{
    delete ui;
}

void DlgError::Show(const QString& text, const QString& errNo)
{
    DlgError dlg(DlgParent(), Qt::FramelessWindowHint);
    DlgLightenScreen();
    dlg.ui->body->setAlignment(Qt::AlignCenter);
    FitAlertBox(&dlg, dlg.ui->body, text, 180);
    dlg.ui->errNoText->setText(errNo);
    CentreOnScreen(&dlg);
    dlg.exec();
}

void DlgError::OnCloseButton()
{
    close();
}
