#pragma once
// The markup of the menus' captions when icon menus are on: a picture key after "|#" and, for a
// check item, the colour of its check mark after "|^" (16711680 ticked, 8421376 not). The Qt menus
// turn the marks into an icon and a coloured check; the text shown never holds them.
#include <string>
#include <string_view>

namespace rasolt {

// The caption with its picture key: caption + "|#" + key.
std::string ConIcona(std::string_view didascalia, std::string_view chiave);

// The colour mark of a check item for its state, replacing any mark at the end of the caption
// (the text from its last "|^" on). With icon menus off the caption is returned plain of it.
std::string RinnovaSpunta(std::string_view didascalia, bool spuntata, bool menuGrafici);

// The colour value of a check mark: palette colour 9 ticked, 3 not (&HBBGGRR).
long ColoreSpunta(bool spuntata);

// The picture key the project window gives one of its menu items, "" for the items that keep a
// plain caption.
std::string_view ChiaveIconaProgetto(std::string_view nome);

// Whether the item is one of the project window's check items that carry a colour mark.
bool VoceConSpunta(std::string_view nome);

// The picture key a data window gives the entry of that name, "" for an entry with a plain caption.
std::string_view ChiaveIconaDati(std::string_view nome);
// Whether a data window's entry of that name is a switch with a coloured check mark.
bool SpuntaColorataDati(std::string_view nome);

// The caption as the menu shows it: without its "|#" and "|^" marks.
std::string DidascaliaSenzaMarche(std::string_view didascalia);

}  // namespace rasolt
