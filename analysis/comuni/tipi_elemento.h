#pragma once
// The questions every stage of a run, and the windows, ask of an element: its kind and the
// direction of its alignment.
#include <string_view>

#include "model/modello.h"
#include "model/record.h"

namespace rasolt {

// Vertical elements: masonry pier, RC wall, RC column, steel column, reinforced masonry.
inline bool ElementoVerticale(int16_t codice) {
  return (codice >= TipoMaschio && codice <= TipoPilastroAcciaio) || codice == TipoMuraturaArmata;
}
inline bool ElementoMuratura(int16_t codice) { return codice == TipoMaschio || codice == TipoMuraturaArmata; }

inline bool NomeConX(std::string_view allineamento) { return allineamento.find('X') != std::string_view::npos; }
inline bool NomeConY(std::string_view allineamento) { return allineamento.find('Y') != std::string_view::npos; }

// The building's first masonry element (pier or reinforced masonry) in wall order, whose
// compressive strength the simplified rules compare with; none when the building has none.
inline const Parete* PrimaMuratura(const Modello& m) {
  for (const Parete& p : m.Pareti)
    if (ElementoMuratura(p.CodiceTipologia)) return &p;
  return nullptr;
}

}  // namespace rasolt
