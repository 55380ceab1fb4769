#pragma once
// The Orvane dialogs: raised panels, twelve languages, and the depot and
// the container named by their gas (SF6).
// Included by DlgLook.h only.

namespace CFG {

constexpr DlgLookKind DialogLook = DlgLookKind::FRAMED;

// The language choice, in the order of its list.
constexpr DlgLanguageEntry DialogLanguages[] = {
    {"Deutsch", "DE"}, {"English", "UK"},  {"English (US)", "US"}, {"Français", "FR"},
    {"Español", "ES"}, {"Italiano", "IT"}, {"Český", "CZ"},        {"Português (BR)", "BR"},
    {"Suomi", "FI"},   {"日本語", "JP"},   {" 汉语", "CN"},        {"한국어", "KR"},
};

// The headings of the start choice's two columns (rich text, translated).
constexpr char MeaStartDepotText[] =
    QT_TRANSLATE_NOOP("DlgMeaStart", "<b>Messung mit internem SF<sub>6</sub>-Depot</b>");
constexpr char MeaStartContainerText[] = QT_TRANSLATE_NOOP(
    "DlgMeaStart",
    "<b>Messung mit externem SF<sub>6</sub>-Behälter</b><i><br>an Anschluss <b>3</b> (drucklos)</i>");

} // namespace CFG
