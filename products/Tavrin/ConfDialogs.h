#pragma once
// The Tavrin dialogs: plain boxes, four languages, and the depot and the
// container without the name of a gas.
// Included by DlgLook.h only.

namespace CFG {

constexpr DlgLookKind DialogLook = DlgLookKind::PLAIN;

// The language choice, in the order of its list.
constexpr DlgLanguageEntry DialogLanguages[] = {
    {"Deutsch", "DE"},
    {"English", "UK"},
    {"English (US)", "US"},
    {"Français", "FR"},
};

// The headings of the start choice's two columns (rich text, translated).
constexpr char MeaStartDepotText[] = QT_TRANSLATE_NOOP("DlgMeaStart", "<b>Messung mit internem Depot</b>");
constexpr char MeaStartContainerText[] = QT_TRANSLATE_NOOP(
    "DlgMeaStart", "<b>Messung mit externem Behälter</b><i><br>an Anschluss <b>3</b> (drucklos)</i>");

} // namespace CFG
