#include "app/comandi.h"

#include <filesystem>
#include <string>
#include <string_view>

#include "model/comando_apri.h"
#include "model/messaggi.h"
#include "model/progetti_recenti.h"
#include "model/progetto_formato.h"
#include "model/sessione.h"
#include "platform/cartelle.h"
#include "platform/errori.h"
#include "platform/servizi_ui.h"
#include "platform/testo.h"

namespace rasolt {

namespace {

namespace fs = std::filesystem;

constexpr int16_t kFuoriCartelleProgetti = -150;
constexpr int16_t kTipoFileNonRiconosciuto = -151;

// Where a project named on the command line lies: a plain name in the projects folder, a path
// (from the installation folder, "Es-Progetti/Casa.rsl", or in full) directly in one of the
// installation's four project folders. A name without a dot stands for its .rsl file. The
// message code of a refused project, or 0.
int16_t RisolviProgetto(const ImpostazioniSessione& s, std::string progetto, std::string& cartella, std::string& nome) {
  const fs::path indicato(progetto);
  if (indicato.filename().string().find('.') == std::string::npos) progetto += ".rsl";

  fs::path percorso(progetto);
  const std::string file = percorso.filename().string();
  const std::string estensione = percorso.extension().string();
  if (Minuscolo(estensione) != ".rsl") return kTipoFileNonRiconosciuto;
  if (!percorso.has_parent_path()) {
    cartella = s.PercorsoProgetti;
  } else {
    const fs::path installazione = fs::path(s.PercorsoProgramma).lexically_normal();
    percorso = (percorso.is_absolute() ? percorso : installazione / percorso).lexically_normal();
    const fs::path sopra = percorso.parent_path();
    bool ammessa = false;
    for (const char* sotto : kCartelleProgetti) ammessa = ammessa || sopra == installazione / sotto;
    if (!ammessa) return kFuoriCartelleProgetti;
    cartella = sopra.string() + "/";
  }
  nome = file.substr(0, file.size() - estensione.size());
  if (!NomeSemplice(nome)) return kFuoriCartelleProgetti;
  return 0;
}

// Loads NomeProgetto of PercorsoProgetti as the open command loads a project (result bundles
// unpacked, first undo snapshot, drawing state reset) and lists it among the recent projects. A
// project that cannot be loaded (its message already shown) gives way to the new-project
// template, as the open command falls back to it. True when the project named was loaded.
bool CaricaProgettoBatch(Sessione& s) {
  const auto carica = [&s] {
    std::string estensione = "rsl";
    try {
      return ApriFile(s, estensione);
    } catch (const ErroreRunTime& e) {
      MostraErroreRunTime(s, e, false);
      return false;
    }
  };
  const bool caricato = carica();
  if (!caricato && !ProgettoAnonimo(s)) {
    s.CodiceMessaggio = 0;
    s.NomeProgetto = NomeAnonimo;
    carica();
  }
  if (caricato) AggiornaRecentFileList(s);
  s.UI().BarraDiStato("", Colore::Nero, Colore::GrigioChiaro, false);
  return caricato;
}

void RiapriProgetto(Sessione& s) { CaricaProgettoBatch(s); }

}  // namespace

bool ApriProgettoBatch(Sessione& s, const std::string& progetto) {
  std::string cartella = s.PercorsoProgetti, nome = NomeAnonimo;
  if (Minuscolo(progetto) != Minuscolo(NomeAnonimo)) {
    if (const int16_t codice = RisolviProgetto(s, progetto, cartella, nome)) {
      s.CodiceMessaggio = codice;
      MostraMessaggio(s, false);
      return false;
    }
  }
  s.PercorsoProgetti = cartella;
  s.NomeProgetto = nome;
  return CaricaProgettoBatch(s);
}

std::vector<ComandoBatch> ComandiProgetto() {
  return {
      {"riapri", "riapre il progetto dal suo file e mostra quale file è stato aperto", RiapriProgetto},
  };
}

}  // namespace rasolt
