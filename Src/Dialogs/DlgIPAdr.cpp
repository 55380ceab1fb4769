#include "DlgIPAdr.h"

#include "DlgStyle.h"
#include "SysServices.h"
#include <QPushButton>

bool IsValidIPAdr(const VZ::String& text)
{
    return !PlainIpAdr(text).IsEmpty();
}

DlgIPAdr::DlgIPAdr(const VZ::String& ipAdr, QWidget* parent)
    : DlgChoice(DlgStyle::Keypad, DlgTitle::OWN, false, parent)
{
    Offer({{ui.buttonOk, true, Accepted}, {ui.buttonCancel, false, Rejected}});
    connect(ui.buttonClr, &QPushButton::clicked, this, &DlgIPAdr::OnEditButton);
    connect(ui.buttonDel, &QPushButton::clicked, this, &DlgIPAdr::OnEditButton);
    for (QPushButton* key : {ui.button00, ui.button01, ui.button02, ui.button03, ui.button04, ui.button05,
                             ui.button06, ui.button07, ui.button08, ui.button09, ui.buttonDot})
        connect(key, &QPushButton::clicked, this, &DlgIPAdr::OnNumButton);
    // The line also takes a tap and, where one is plugged, a keyboard: "Ok"
    // follows every change of the text, the keys' included.
    connect(ui.lineEdit, &QLineEdit::textChanged, this, &DlgIPAdr::UpdateOk);
    ui.lineEdit->setText(QString::fromLatin1(ipAdr));
    ui.lineEdit->end(false);
    // An empty address changes no text: "Ok" is set for it here.
    UpdateOk();
}

bool DlgIPAdr::Show(VZ::String& ipAdr)
{
    DlgIPAdr dlg(ipAdr);
    dlg.Run();
    if (!dlg.Chosen())
        return false;
    ipAdr = dlg.Text();
    return true;
}

VZ::String DlgIPAdr::Text() const
{
    return VZ::String(ui.lineEdit->text().toLatin1().constData());
}

void DlgIPAdr::OnEditButton()
{
    if (sender() == ui.buttonClr)
        ui.lineEdit->clear();
    else
        ui.lineEdit->backspace();
}

void DlgIPAdr::OnNumButton()
{
    // insert() replaces a selection and keeps to the line's maximum length.
    if (const auto* key = qobject_cast<const QPushButton*>(sender()))
        ui.lineEdit->insert(key->text());
}

void DlgIPAdr::UpdateOk()
{
    ui.buttonOk->setEnabled(IsValidIPAdr(Text()));
}
