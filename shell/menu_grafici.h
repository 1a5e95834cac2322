#pragma once
// The menus of the windows with icon menus on: an entry with a picture key shows the key's
// picture and carries the caption markup "|#" + key; a switch shows its check mark in the colour
// of its state and carries the markup "|^" + colour, renewed at every change of its tick. The
// markup is kept in the entry's property kProprietaDidascalia; the text shown stays plain.
#include <QList>
#include <functional>
#include <string_view>

class QAction;
class QMenu;

namespace rasolt {

inline constexpr const char* kProprietaDidascalia = "rasolt_didascalia";

// The entry shows the picture of `chiave` (a key ending in a bar names the same picture).
void MarcaIconaMenu(QAction* a, std::string_view chiave);
// The switch's check mark in the colour of its state, now and at every toggle.
void MarcaSpuntaMenu(QAction* a);
// The marks of every entry of a window's menus (sub-menus included), by the entry's name: its
// picture key ("" for none), else whether it is a switch with a coloured check mark. A window's
// load runs it with icon menus on.
void EtichettaMenu(const QList<QMenu*>& menu, const std::function<std::string_view(std::string_view)>& chiave,
                   const std::function<bool(std::string_view)>& spunta);

}  // namespace rasolt
