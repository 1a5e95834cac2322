// A DXF drawing imported into a new project and added to the open one, through the import's own
// entry points on a temporary installation, the questions answered by their defaults (scale 100,
// rectangles yes, heights 300, 100, 100): a drawing that is refused, or that adds nothing, leaves
// the session exactly as it was, with a message for a refusal; one that is imported gives a
// coherent model that saves.
#include <cstddef>
#include <cstdint>
#include <string>

#include "exchange/dxf_importazione.h"
#include "exchange/importazione.h"
#include "fuzz/banco_prova.h"
#include "model/indici_piani.h"
#include "model/progetto_scrittura.h"

namespace rasolt::fuzz {
namespace {

void ControllaEsito(Banco& b, bool importato, bool conMessaggio) {
  Sessione& s = b.s();
  if (!importato) {
    Verifica(!conMessaggio || s.CodiceMessaggio != 0, "importazione rifiutata senza codice di messaggio");
    Verifica(StatoSessione::Di(s) == b.Partenza(), "un disegno rifiutato ha cambiato il progetto in memoria");
    return;
  }
  std::string motivo;
  Verifica(ModelloCoerente(s.modello, &motivo), "modello importato incoerente: " + motivo);
  Verifica(ScriviProgetto(s), "un progetto importato non si salva");
}

}  // namespace
}  // namespace rasolt::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t n) {
  using namespace rasolt::fuzz;
  static Banco& b = BancoConProgetto();
  rasolt::Sessione& s = b.s();
  const std::string_view ingresso(reinterpret_cast<const char*>(dati), n);

  // A new project from the drawing (the project in memory stands for the template).
  s.ScalaDxfIngresso = 100;
  s.NomeFileImportazione = kNomeProgetto;
  b.ScriviIngresso(PercorsoProgetto(b, ".dxf"), ingresso);
  ControllaEsito(b, rasolt::ImportaDaFile(s, "dxf"), true);
  b.Ripristina({"Progetti/", "Servizio/"});

  // The same drawing's "$" layers added to the open project.
  b.ScriviIngresso(PercorsoProgetto(b, ".dxf"), ingresso);
  const bool aggiunti = rasolt::LeggiParetiFondazioniDXF(s, true);
  ControllaEsito(b, aggiunti, false);
  b.Ripristina({"Progetti/", "Servizio/"});
  return 0;
}
