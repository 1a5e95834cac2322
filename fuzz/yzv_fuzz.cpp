// The YZV program's data files imported into a new project. The input holds the files separated
// by NUL bytes: .DE, .DP, then .D1 to .Dk, .D0, .S1 to .Sk (k from the number of parts). A set
// that is refused leaves the session exactly as it was, with a message; one that is imported
// gives a coherent model that saves.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "exchange/importazione.h"
#include "fuzz/banco_prova.h"
#include "model/indici_piani.h"
#include "model/progetto_scrittura.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t n) {
  using namespace rasolt::fuzz;
  static Banco& b = BancoConProgetto();
  rasolt::Sessione& s = b.s();
  std::vector<std::string_view> parti;
  const std::string_view ingresso(reinterpret_cast<const char*>(dati), n);
  for (std::size_t inizio = 0;;) {
    const std::size_t fine = ingresso.find('\0', inizio);
    parti.push_back(ingresso.substr(inizio, fine == std::string_view::npos ? std::string_view::npos : fine - inizio));
    if (fine == std::string_view::npos) break;
    inizio = fine + 1;
  }
  const std::size_t piani = parti.size() >= 3 ? (parti.size() - 3) / 2 : 0;
  std::vector<std::string> estensioni = {".DE", ".DP"};
  for (std::size_t k = 1; k <= piani; ++k) estensioni.push_back(".D" + std::to_string(k));
  estensioni.push_back(".D0");
  for (std::size_t k = 1; k <= piani; ++k) estensioni.push_back(".S" + std::to_string(k));
  for (std::size_t i = 0; i < parti.size() && i < estensioni.size(); ++i)
    b.ScriviIngresso(PercorsoProgetto(b, estensioni[i]), parti[i]);

  s.NomeFileImportazione = kNomeProgetto;
  if (rasolt::ImportaDaFile(s, "yzv")) {
    std::string motivo;
    Verifica(rasolt::ModelloCoerente(s.modello, &motivo), "modello importato incoerente: " + motivo);
    Verifica(rasolt::ScriviProgetto(s), "un progetto importato non si salva");
  } else {
    Verifica(s.CodiceMessaggio != 0, "importazione rifiutata senza codice di messaggio");
    Verifica(StatoSessione::Di(s) == b.Partenza(), "file rifiutati hanno cambiato il progetto in memoria");
  }
  b.Ripristina({"Progetti/", "Servizio/"});
  return 0;
}
