#pragma once
// The product's look of the dialogs and the product's own parts of their
// forms. The look is one constant per product (CFG::DialogLook in
// ConfDialogs.h): Orvane's raised panels, or the plain boxes of Pellix and
// Tavrin. A form marks the widgets that follow it with dynamic properties:
//   lookPanel "boxed"  a frame: a raised panel, or a plain box
//   lookPanel "open"   a frame: a raised panel, or no frame at all
//   lookFont  true     a label: in the panels' own font, or the form's
// and ApplyLook sets them for the product, once, as the dialog is built.
class QWidget;

enum class DlgLookKind
{
    FRAMED,
    PLAIN
};

// One entry of the language choice: its name as it stands in the list (in
// its own language, never translated) and its code, which also names the
// flag picture.
struct DlgLanguageEntry
{
    const char* name;
    const char* code;
};

#include <QtGlobal>

#include "ConfDialogs.h"

// Sets the marked widgets of dlg (and dlg itself) to the product's look.
void ApplyLook(QWidget* dlg);

// The language choice's style sheet in the product's look.
const char* LanguageStyle();
