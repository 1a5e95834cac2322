#pragma once
// Drawing types 1..87: their names, base types and drawing groups; the validation of the
// windows' types against the analyses run, the resolution of a chosen type into the type drawn
// by the drawing options, the default type of a floor, the load-combination range of a type,
// the limit-state letter and the title line of a drawing.
#include <cstdint>
#include <initializer_list>
#include <string>

#include "drawing/stato_disegno.h"

namespace rasolt {

struct ProgettoSessione;

class Sessione;

inline constexpr int16_t kNumTipiDisegno = 87;

// A type (or code) within a..b, both included; one of the values listed.
inline bool Tra(int t, int a, int b) { return t >= a && t <= b; }
inline bool In(int t, std::initializer_list<int> valori) {
  for (int v : valori)
    if (t == v) return true;
  return false;
}

// The name of a type as titles, captions and legends show it ("" for the codes without a
// name and for codes outside 1..87).
const char* NomeTipoDisegno(int16_t tipo);
// The base type: the option of the drawing-type dialog the type derives from (for 1..26 also
// the check that tells whether it can be shown); 0 for the codes without a name.
int16_t TipoDisegnoBase(int16_t tipo);

enum class GruppoDisegno { Immagine, DiagrammaForze, Curva };
// Floor-force diagram (27, 32, 45..49), force-displacement curve (28, 33, 37) or picture.
GruppoDisegno GruppoDi(int16_t tipo);
// Foundation drawings, shown on floor 0: 3, 11, 42, 44, 87.
bool TipoDiFondazione(int16_t tipo);

// The type and the floor a drawing window (6 or 7) shows.
int16_t& TipoFinestra(ProgettoSessione& s, int16_t finestra);
int16_t& PianoFinestra(ProgettoSessione& s, int16_t finestra);

// Check k applies to floor `piano` (0 = the whole building); false outside the summary's range.
bool VerificaAttivaSuPiano(const ProgettoSessione& s, int piano, int k);

// Replaces each window's type that cannot be shown by 41 (walls: materials) or 42
// (foundations: materials): results out of date, calculation options, checks not run.
void ControllaTipoDisegno(ProgettoSessione& s);

// Resolves a chosen or drawn type into the type to draw by the drawing options; sets the floor
// of the current window for foundation types, the limit-state letter and the pen widths.
void AdeguaTipoDisegno(ProgettoSessione& s, StatoDisegno& d, int16_t& tipo);

// The default type of a floor (25 for a floor without masonry, else the first in-plane check
// active on it among 15, 17, 18, 20, 22, 24, else the type given), then resolved.
void ImpostaTipoDisegnoPiano(ProgettoSessione& s, StatoDisegno& d, int16_t piano, int16_t& tipo);

// Brings the load combination into the range of the type.
void AdeguaCombinazioneCarico(ProgettoSessione& s, int16_t tipo);

// The limit-state letter of the highest limit-state option on ("E" when none is).
void ImpostaLetteraStatoLimite(ProgettoSessione& s);
// The "check state" preset: limit states 0..3 off, 4 on, letter "V".
void ImpostaStatoLimiteVerifica(ProgettoSessione& s);

// A change of drawing group between two types asks the next refresh to refit the view.
void ControllaCambioGruppo(StatoDisegno& d, int16_t tipoNuovo, int16_t tipoVecchio);

// Builds TitoloDisegno for the type in the current window and that window's caption; the
// direction labels follow calculation parameter 12 every time. While pictures are generated
// automatically the status bar shows the title.
void ImpostaTitoloDisegno(Sessione& s, StatoDisegno& d, int16_t tipo);

}  // namespace rasolt
