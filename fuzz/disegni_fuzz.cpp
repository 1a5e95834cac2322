// The drawings of a project's results: the result bundles .ast and .asm beside a project (the
// input up to its first NUL byte is the static bundle, what follows it the seismic one) are
// unpacked, and every drawing type is then refreshed in both drawing windows on a recording
// picture. No input may crash or hang a drawing; a drawing that fails shows message -1016 (or
// -211 for the out-of-plane types) and the engine writes no file.
#include <cstdint>
#include <string>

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

}  // namespace
}  // namespace rasolt::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t n) {
  using namespace rasolt;
  using namespace rasolt::fuzz;
  static Banco& b = BancoConRisultati();
  Sessione& s = b.s();
  ScriviFascicoli(b, std::string_view(reinterpret_cast<const char*>(dati), n));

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
