// Materiali2008.txt under "Aggiungi materiali D.M.14.1.2008" of the materials table on an
// existing building: either every material the count names is appended after the table as it
// was, or the reader's error is shown and the session is left as it was.
#include <cstdint>
#include <string>

#include "editors/elements/tabella_materiali.h"
#include "fuzz/banco_prova.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t n) {
  using namespace rasolt;
  using namespace rasolt::fuzz;
  static Banco& b = BancoConProgetto();
  Sessione& s = b.s();
  b.ScriviIngresso(s.PercorsoFiles + "Materiali2008.txt", std::string_view(reinterpret_cast<const char*>(dati), n));
  s.modello.Edificio.Nuovo = false;
  s.AnnullaAttivo = false;
  const StatoSessione prima = StatoSessione::Di(s);
  const int righe = s.modello.NumMateriali();
  GrigliaTabellaMateriali g(s);
  const int aggiunti = g.AggiungiMaterialiDM2008();
  if (aggiunti == 0) {
    Verifica(StatoSessione::Di(s) == prima, "Materiali2008.txt rifiutato ha cambiato la sessione");
  } else {
    Verifica(s.modello.NumMateriali() == righe + aggiunti, "materiali aggiunti diversi dal conteggio");
    for (int i = 1; i <= righe; ++i)
      Verifica(s.modello.Materiali(i) == prima.modello.Materiali(i), "materiale esistente cambiato");
  }
  b.Ripristina({});
  return 0;
}
