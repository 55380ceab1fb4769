#pragma once
// The network address keypad: an IPv4 address in dotted form edited on the
// touch screen with digit keys, a dot key, a clear and a delete key. "Ok"
// can be pressed only while the line holds a valid address. The keypad only
// edits the text; the caller applies it.
#include "DlgBase.h"
#include "VZString.h"
#include "ui_DlgIPAdr.h"

// Whether text is an IPv4 address the keypad accepts: one that SetIpAdr
// can apply (PlainIpAdr, SysServices.h).
bool IsValidIPAdr(const VZ::String& text);

class DlgIPAdr : public DlgChoice<Ui::DlgIPAdr, bool>
{
    Q_OBJECT

public:
    // The keypad with ipAdr in the line, the cursor at its end.
    explicit DlgIPAdr(const VZ::String& ipAdr, QWidget* parent = DlgParent());

    // Opens the keypad on ipAdr. True after "Ok", with the line's text
    // (Latin-1, as typed) in ipAdr; false after "Abbrechen", ipAdr unchanged.
    static bool Show(VZ::String& ipAdr);

    // The line's text as the caller gets it.
    VZ::String Text() const;

private slots:
    // The clear and the delete key.
    void OnEditButton();
    // A digit or the dot: typed at the cursor.
    void OnNumButton();

private:
    void UpdateOk();
};
