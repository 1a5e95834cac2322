// The drawings of a project's results: the input's NUL-separated parts are the static bundle
// .ast, the seismic bundle .asm and the expert system's results .ase beside the project, then the
// project file and seismic bundle of its existing state; the bundles are unpacked, and every
// drawing type is then refreshed in both drawing windows on a recording picture. No input may crash or hang a drawing; a drawing that fails shows message -1016 (or
// -211 for the out-of-plane types) and the engine writes no file.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "drawing/aggiornamento.h"
#include "drawing/osservatore_disegno.h"
#include "drawing/stato_disegno.h"
#include "drawing/tipi_disegno.h"
#include "fuzz/banco_prova.h"
#include "model/archivio_risultati.h"
#include "model/riepiloghi_risultati.h"
#include "platform/errori.h"
#include "platform/superficie_registrata.h"

namespace rasolt::fuzz {
namespace {

// Refreshes window `finestra` on type `tipo`; only the drawing's own messages may be shown.
void Aggiorna(Sessione& s, StatoDisegno& d, int16_t finestra, int16_t tipo) {
  TipoFinestra(s, finestra) = tipo;
  PianoFinestra(s, finestra) = TipoDiFondazione(tipo) ? 0 : 1;
  d.RiadattaVista = true;
  s.UltimoCodiceMostrato = 0;
  if (finestra == kFinestra3D)
    AggiornaGrafica3D(s, d);
  else
    AggiornaGrafica2D(s, d);
  const int16_t codice = s.UltimoCodiceMostrato;
  Verifica(codice == 0 || codice == -1016 || codice == -211, "un disegno ha mostrato un messaggio diverso da -1016");
  Verifica(s.CodiceMessaggio == 0, "un disegno ha lasciato un messaggio in sospeso");
}

// The input cut at its first `n` - 1 NUL bytes; the last part keeps the rest.
std::vector<std::string_view> Parti(std::string_view ingresso, std::size_t n) {
  std::vector<std::string_view> parti;
  while (parti.size() + 1 < n) {
    const std::size_t nul = ingresso.find('\0');
    if (nul == std::string_view::npos) break;
    parti.push_back(ingresso.substr(0, nul));
    ingresso.remove_prefix(nul + 1);
  }
  parti.push_back(ingresso);
  return parti;
}

}  // namespace
}  // namespace rasolt::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t n) {
  using namespace rasolt;
  using namespace rasolt::fuzz;
  static Banco& b = BancoConRisultati();
  Sessione& s = b.s();
  const std::string_view ingresso(reinterpret_cast<const char*>(dati), n);
  const std::vector<std::string_view> parti = Parti(ingresso, 5);
  // The two bundles as the bundle readers take them: the static one, a NUL, the seismic one.
  ScriviFascicoli(b, parti.size() < 2 ? ingresso : ingresso.substr(0, parti[0].size() + 1 + parti[1].size()));
  if (parti.size() > 2) b.ScriviIngresso(PercorsoProgetto(b, ".ase"), parti[2]);
  if (parti.size() > 3) {
    s.NomeStatoAttuale = "Esistente";
    b.ScriviIngresso(s.PercorsoProgetti + "Esistente.rsl", parti[3]);
  }
  if (parti.size() > 4) b.ScriviIngresso(s.PercorsoProgetti + "Esistente.asm", parti[4]);

  const EsitoEstrazione esito = EstraiFileRisultati(s);
  s.RisultatiStaticaNonValidi = !esito.statica;
  s.RisultatiSismicaNonValidi = !esito.sismica;
  try {
    LeggiRiepiloghi(s);
  } catch (const ErroreRunTime&) {
    // A summary that cannot be read leaves the check arrays as they were.
  }

  StatoDisegno d;
  InizializzaGrafica(s, d);
  SuperficieRegistrata pianta(400, 300), vista(400, 300);
  pianta.ScalaFinestra();
  vista.ScalaFinestra();
  d.Finestra2D.Superficie = &pianta;
  d.Finestra3D.Superficie = &vista;
  {
    OsservatoreDisegno osservatore(s, d);
    for (int16_t tipo = 1; tipo <= kNumTipiDisegno; ++tipo) {
      if (!*NomeTipoDisegno(tipo)) continue;
      Aggiorna(s, d, kFinestra2D, tipo);
      Aggiorna(s, d, kFinestra3D, tipo);
    }
  }
  b.Ripristina({"Servizio/"});
  return 0;
}
