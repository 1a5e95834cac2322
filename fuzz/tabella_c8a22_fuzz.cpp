// TabC8A22.txt under "Applica alla parete" with every improvement switched on, on a wall of a
// D.M. 14.1.2008 material of each masonry type: either the wall takes finite values or the
// reader's error is shown and the session is left as it was.
#include <cmath>
#include <cstdint>
#include <string>

#include "editors/walls/comandi_pareti.h"
#include "editors/walls/griglia_pareti.h"
#include "editors/walls/rinforzo_muratura.h"
#include "fuzz/banco_prova.h"
#include "model/stato_finestre.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t n) {
  using namespace rasolt;
  using namespace rasolt::fuzz;
  static Banco& b = BancoConProgetto();
  Sessione& s = b.s();
  b.ScriviIngresso(s.PercorsoFiles + "TabC8A22.txt", std::string_view(reinterpret_cast<const char*>(dati), n));
  Modello& m = s.modello;
  if (m.NumPiani() < 1 || m.NumMateriali() < 1) return 0;
  const Piano& piano = m.Piani(1);
  if (piano.UltimaParete < piano.PrimaParete) return 0;
  m.Edificio.Nuovo = false;
  s.AnnullaAttivo = false;
  s.PianoPareti = 1;
  for (int k = 1; k <= kNumMiglioramenti; ++k) Miglioramento(s, k) = true;
  Parete& p = m.Pareti(piano.PrimaParete);
  p.Materiale = 1;
  for (int tipo = 1; tipo <= kNumTipiMuratura; ++tipo) {
    m.Materiali(1).Descrizione = (tipo < 10 ? "0" : "") + std::to_string(tipo) + "-LC 1 (D.M. 14.1.2008)";
    const StatoSessione prima = StatoSessione::Di(s);
    GrigliaPareti g(s, nullptr);
    g.ShowPareti();
    s.Finestre().PosizionePareti.RigaCorrente = 1;
    ComandiPareti c(g);
    if (c.ApplicaAllaParete()) {
      for (float v : {p.ResistenzaTaglio, p.ResistenzaCompressione, p.ResistenzaTrazione, p.ModuloElastico,
                      p.ModuloTaglio})
        Verifica(std::isfinite(v), "valore non finito sulla parete");
    } else {
      Verifica(StatoSessione::Di(s) == prima, "TabC8A22.txt rifiutata ha cambiato la sessione");
    }
  }
  b.Ripristina({});
  return 0;
}
