// The DXF templates of the Files folder, which the user may edit: the input's NUL-separated parts
// are StarDxfA.txt, StarDxfB.txt and StopDxf.txt; the plan of the loaded project is then saved as
// DXF. No input may crash the writer; the file holds no more than the templates can make of it
// beside the drawing; nothing is written outside the project's output folder.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "drawing/aggiornamento.h"
#include "drawing/stato_disegno.h"
#include "drawing/uscita/salva_immagine.h"
#include "fuzz/banco_prova.h"
#include "platform/cartelle.h"
#include "platform/file_testo.h"
#include "platform/superficie_registrata.h"

namespace {

std::vector<std::string_view> Parti(std::string_view ingresso) {
  std::vector<std::string_view> parti;
  while (parti.size() < 2) {
    const std::size_t nul = ingresso.find('\0');
    if (nul == std::string_view::npos) break;
    parti.push_back(ingresso.substr(0, nul));
    ingresso.remove_prefix(nul + 1);
  }
  parti.push_back(ingresso);
  while (parti.size() < 3) parti.emplace_back();
  return parti;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t n) {
  using namespace rasolt;
  using namespace rasolt::fuzz;
  static Banco& b = BancoConProgetto();
  Sessione& s = b.s();
  const std::vector<std::string_view> parti = Parti(std::string_view(reinterpret_cast<const char*>(dati), n));
  const char* const nomi[] = {"StarDxfA.txt", "StarDxfB.txt", "StopDxf.txt"};
  for (int i = 0; i < 3; ++i) b.ScriviIngresso(s.PercorsoFiles + nomi[i], parti[static_cast<std::size_t>(i)]);

  StatoDisegno d;
  InizializzaGrafica(s, d);
  SuperficieRegistrata pianta(400, 300);
  pianta.ScalaFinestra();
  d.Finestra2D.Superficie = &pianta;
  s.Disegno.TipoDisegno2D = 41;
  s.PianoGrafica2D = 1;
  d.RiadattaVista = true;
  AggiornaGrafica2D(s, d);
  s.UltimoCodiceMostrato = 0;
  SalvaFileDXF(s, d, std::string("modelli"));
  const std::string percorso = s.PercorsoOutput + s.NomeProgetto + "/modelli.dxf";
  if (EsisteFile(percorso)) {
    // Each template line gives at most 16 lines of at most 32 bytes; the layers and the plan
    // are the same whatever the templates.
    const std::size_t limite = 512 * (n + 3) + (1u << 20);
    Verifica(LeggiByteFile(percorso, 64u << 20).size() <= limite, "il DXF cresce oltre quanto i modelli consentono");
  } else {
    Verifica(s.UltimoCodiceMostrato != 0, "nessun DXF e nessun messaggio");
  }
  b.Ripristina({"Output/Fuzz/"});
  return 0;
}
