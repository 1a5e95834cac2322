// The library tables of the Files folder (materials of both building kinds, slab types, the FRP
// catalogue, the standard rows appended to old projects), all given the same bytes: each
// reader either replaces its table, leaving no wall or slab pointing past it, or raises its
// run-time error with the model as it was.
#include <cstdint>
#include <string>

#include "fuzz/banco_prova.h"
#include "model/librerie.h"
#include "platform/errori.h"

namespace rasolt::fuzz {
namespace {

void ControllaRiferimenti(const Modello& m) {
  for (const Parete& p : m.Pareti) Verifica(p.Materiale <= m.NumMateriali(), "parete oltre la tabella dei materiali");
  for (const Solaio& sol : m.Solai) Verifica(sol.TipoSolaio <= m.NumTipiSolaio(), "solaio oltre la tabella dei solai");
}

template <class Lettore>
void LeggiOLasciaTutto(Sessione& s, Lettore leggi, const char* tabella) {
  const StatoSessione prima = StatoSessione::Di(s);
  try {
    leggi(s);
    ControllaRiferimenti(s.modello);
  } catch (const ErroreRunTime&) {
    Verifica(StatoSessione::Di(s) == prima, std::string(tabella) + " rifiutata ha cambiato la sessione");
  }
}

}  // namespace
}  // namespace rasolt::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t n) {
  using namespace rasolt;
  using namespace rasolt::fuzz;
  static Banco& b = BancoConProgetto();
  Sessione& s = b.s();
  const std::string_view byte(reinterpret_cast<const char*>(dati), n);
  for (const char* file : {"Mat-New.tab", "Mat-Old.tab", "Mat-Old.std", "Sol.tab", kFileProdottiFRP})
    b.ScriviIngresso(s.PercorsoFiles + file, byte);
  const auto materiali = [](Sessione& t) { LeggiTabellaMateriali(t, "tab"); };
  const auto solai = [](Sessione& t) { LeggiTabellaSolai(t, "tab"); };
  LeggiOLasciaTutto(s, materiali, "Mat-New.tab");
  s.modello.Edificio.Nuovo = false;
  LeggiOLasciaTutto(s, materiali, "Mat-Old.tab");
  LeggiOLasciaTutto(s, AggiungiMaterialiStandard, "Mat-Old.std");
  LeggiOLasciaTutto(s, solai, "Sol.tab");
  LeggiOLasciaTutto(s, LeggiProdottiFRP, kFileProdottiFRP);
  b.Ripristina({});
  return 0;
}
