#pragma once
// What the drawing-type dialog and the drawing-parameter window show and decide, without the
// windows: the type options enabled by the checks that were run, the headings, the option of
// the current type, the resolution of a confirmed choice (with the overturning-group test), and
// the parameter window's caption, load combinations and captions for a type.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "drawing/stato_disegno.h"
#include "drawing/tipi_disegno.h"

namespace rasolt {

struct ProgettoSessione;

class Sessione;

// One option of the drawing-type dialog: its type code and caption.
struct OpzioneTipoDisegno {
  int16_t codice;
  const char* didascalia;
};
// The options in the frame's order: data, static analysis, seismic analysis, expert system.
const std::vector<OpzioneTipoDisegno>& OpzioniTipoDisegno();

inline constexpr int kNumEtichetteTipo = 13;

struct VoceDialogo {
  std::string testo;
  bool abilitata = true;
};

// The drawing-type dialog as it opens for the current window and its type.
struct SceltaTipoDisegno {
  std::string didascalia;
  std::array<bool, kNumTipiDisegno + 1> abilitata{};  // by type code
  std::array<VoceDialogo, kNumEtichetteTipo> etichette;  // lblDisegni(0..12)
  int16_t selezionata = 0;  // the option of the type's base type, 0 none
};
SceltaTipoDisegno PreparaSceltaTipoDisegno(const Sessione& s, const StatoDisegno& d, int16_t tipo);

// The dialog confirmed on option `scelta`: the type becomes the one chosen, resolved by the
// drawing options (4 and 12 only when the building's overturning groups exist: otherwise, or
// when their file cannot be read, message -210 and the previous type stays), the view refits
// when the drawing group changes, and the toolbars and windows are brought in step.
void ConfermaSceltaTipoDisegno(Sessione& s, StatoDisegno& d, int16_t& tipo, int16_t scelta);

// The drawing-parameter window as it opens for a type in a window.
struct SchedaParametriDisegno {
  std::string didascalia;
  std::array<VoceDialogo, 7> combinazioni;  // optCombCar(0..6)
  int16_t combinazione = 0;                 // the one selected
  std::array<std::string, 2> direzioni;     // optDirezione(0..1)
  std::array<std::string, 3> grandezze;     // chkDise(35..37)
};
SchedaParametriDisegno PreparaParametriDisegno(const ProgettoSessione& s, int16_t tipo, int16_t finestra);

}  // namespace rasolt
