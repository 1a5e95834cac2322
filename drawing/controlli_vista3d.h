#pragma once
// The view controls of the 3D window without the window: the four view boxes (angle, height,
// distance, explosion) with their keys, Enter, leaving and Esc, the up-down steps, the mouse
// wheel, the turn about the floor's centre of masses, the elevation view that faces the
// alignment of the current wall or foundation, the standard view and the global view.
#include <cstddef>
#include <cstdint>
#include <string>

#include "drawing/stato_disegno.h"

namespace rasolt {

struct ProgettoSessione;

class Sessione;

// The box the up-down acts on.
enum CasellaVista : int16_t { CasellaAngolo = 1, CasellaAltezza = 2, CasellaDistanza = 3, CasellaEsploso = 4 };

// What the 3D window keeps of its view beside the engine's state: the box the up-down acts on
// and the view point saved at load and when an elevation view starts.
struct ControlliVista3D {
  int16_t CasellaVistaAttiva = CasellaAngolo;
  float DistanzaSalvata = 100;
  float AngoloSalvato = 0;
  float AltezzaSalvata = 50;
};

// The longest text a view box takes.
std::size_t LunghezzaCasellaVista(int16_t casella);
// A typed character passes into the box: digits (in the height box also "-"), and only while
// the text is shorter than the box's longest or part of it is selected.
bool TastoCasellaVista(int16_t casella, char c, std::size_t lunghezza, bool selezione);
// The text the box shows for the current view (Esc and after a step): the angle in whole
// degrees, the height and distance as Singles, the explosion.
std::string TestoCasellaVista(const StatoDisegno& d, int16_t casella);

// The outcome of Enter or of leaving a box: the view changed (the window redraws) and the text
// the box is left with.
struct EsitoCasellaVista {
  bool accettato = false;
  std::string testo;
};
EsitoCasellaVista InvioCasellaVista(StatoDisegno& d, int16_t casella, const std::string& testo);
EsitoCasellaVista UscitaCasellaVista(StatoDisegno& d, int16_t casella, const std::string& testo);

// The up-down's next value of a box from v (Mod keeps the dividend's sign).
int16_t PassoSuGiu(int16_t casella, int16_t v, bool su);
// The up-down acts: not while an animation runs or the elevation view is on, except that the
// explosion steps up in the elevation view and steps down only with the global view.
bool SuGiuAttivo(const StatoDisegno& d, int16_t casella, bool su);
// One up-down click on the active box, whose text is `testo`: the new value into the view (the
// angle through the turn about G) and into `testo`; false when it does not act.
bool SuGiuVista(ProgettoSessione& s, StatoDisegno& d, int16_t casella, bool su, std::string& testo);

// The view turns to `gradi` about the centre of masses of the floor shown (floor 1 for the
// foundation level), which keeps its spot on the picture; a floor without one turns about the
// present target.
void RuotaVista3D(ProgettoSessione& s, StatoDisegno& d, double gradi);

// The mouse wheel by the keys held (4 Shift, 8 Ctrl, 12 both, 0 none): the box it changed
// (CasellaAngolo, CasellaAltezza, CasellaDistanza), -1 for a zoom, 0 when it did nothing. A
// zoom redraws; a step leaves the redraw to the caller.
int16_t RotellaVista3D(Sessione& s, StatoDisegno& d, int16_t tasti, int16_t rotazione);

// The elevation view is refused on the diagram, curve and domain types.
bool ProspettoAmmesso(int16_t tipo);
// The view faces the alignment of the current wall (or foundation on the foundation types): the
// element's angle (less 90 on an X alignment), only that alignment's elements drawn, its name
// as the caption's prefix. True in `pareti` / `fondazioni` when a flag of that kind changed.
void ImpostaProspetto(ProgettoSessione& s, StatoDisegno& d, bool& pareti, bool& fondazioni);
// Switches the elevation view: on, the view point is saved and the view faces the alignment
// (distance 1e10, height 0); off, the saved view point comes back. Refused types give -200
// (shown and cleared) and false.
bool CommutaProspetto(Sessione& s, StatoDisegno& d, ControlliVista3D& c, bool& pareti, bool& fondazioni);
// The view point saved by the window comes back.
void RipristinaVistaSalvata(StatoDisegno& d, const ControlliVista3D& c);
void SalvaVista(const StatoDisegno& d, ControlliVista3D& c);
// "Punto di Vista Standard": 315°, 50 m, 100 m, no explosion, elevation view off.
void VistaStandard3D(StatoDisegno& d);

// Makes the 3D window current and redraws it.
void Mostra3D(Sessione& s, StatoDisegno& d);

}  // namespace rasolt
