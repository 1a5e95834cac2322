// The files of a local mechanism beside a project named for mechanism 2: the input's
// NUL-separated parts are <base>_Cinematismi.cn1, .cn2 and .ris; every drawing type is then
// drawn in the 3D window on a recording picture. No input may crash or hang the drawing; a file
// that is short or garbled leaves its values at 0, shows no message and the engine writes no file.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "drawing/aggiornamento.h"
#include "drawing/osservatore_disegno.h"
#include "drawing/stato_disegno.h"
#include "drawing/tipi_disegno.h"
#include "fuzz/banco_prova.h"
#include "model/parametri_calcolo.h"
#include "platform/superficie_registrata.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t n) {
  using namespace rasolt;
  using namespace rasolt::fuzz;
  static Banco& b = BancoConRisultati();
  Sessione& s = b.s();
  std::string_view ingresso(reinterpret_cast<const char*>(dati), n);
  const char* const estensioni[] = {".cn1", ".cn2", ".ris"};
  for (int i = 0; i < 3; ++i) {
    const std::size_t nul = i < 2 ? ingresso.find('\0') : std::string_view::npos;
    b.ScriviIngresso(s.PercorsoProgetti + std::string(kNomeProgetto) + "_Cinematismi" + estensioni[i],
                     ingresso.substr(0, nul));
    ingresso = nul == std::string_view::npos ? std::string_view() : ingresso.substr(nul + 1);
  }
  s.NomeProgetto = std::string(kNomeProgetto) + "_Cinematismo_2";
  // Every drawing reads the calculation parameters of the project's working folder.
  ScriviParametriCalcolo(s);

  StatoDisegno d;
  InizializzaGrafica(s, d);
  SuperficieRegistrata vista(400, 300);
  vista.ScalaFinestra();
  d.Finestra3D.Superficie = &vista;
  bool riconosciuto = false;
  {
    OsservatoreDisegno osservatore(s, d);
    for (int16_t tipo = 1; tipo <= kNumTipiDisegno; ++tipo) {
      if (!*NomeTipoDisegno(tipo)) continue;
      s.Disegno.TipoDisegno3D = tipo;
      s.PianoGrafica3D = 1;
      d.RiadattaVista = true;
      s.UltimoCodiceMostrato = 0;
      AggiornaGrafica3D(s, d);
      Verifica(s.UltimoCodiceMostrato == 0 || s.UltimoCodiceMostrato == -1016 || s.UltimoCodiceMostrato == -211,
               "un disegno 3D ha mostrato un messaggio diverso da -1016");
      Verifica(s.CodiceMessaggio == 0, "un disegno 3D ha lasciato un messaggio in sospeso");
      riconosciuto = riconosciuto || d.ModalitaCinematismo;
    }
    Verifica(riconosciuto, "il progetto del cinematismo non è stato riconosciuto");
  }
  b.Ripristina({"Servizio/"});
  return 0;
}
