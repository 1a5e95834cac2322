#pragma once
// The pictures of the toolbar buttons, by the image numbers the button files use: an icon of
// the freedesktop theme installed with the program (Breeze) where one fits, else a small tile
// drawn with the button's short label. Image 231 is the blank tile.
#include <QIcon>
#include <QString>
#include <cstdint>

namespace rasolt {

// The theme the icons come from (set once, before the bars are built).
void ImpostaTemaIcone();
// The picture of image `numero` at the bars' size; a null icon for 0 (no image) and numbers the
// program does not know.
QIcon IconaImmagine(int16_t numero);

// The picture of a menu item's key (the text after "|#" of an icon-menu caption): the image of the
// toolbar button of the same command where there is one; a null icon for a key the program lacks.
QIcon IconaMenu(const QString& chiave);
// The icon a child window (numbers 1 to 15) puts on itself: its toolbar picture with a green tick
// when it shows its data as they are, an orange round arrow when it must be refreshed.
QIcon IconaFinestra(int numero, bool aggiornata);

// The check mark of a check item in its mark's colour (a Long &HBBGGRR): a tick when ticked, an
// empty box when not.
QIcon IconaSpunta(int32_t colore, bool spuntata);

}  // namespace rasolt
