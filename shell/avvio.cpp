#include "shell/avvio.h"

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "model/comando_apri.h"
#include "model/comando_comune.h"
#include "model/comando_salva.h"
#include "model/librerie.h"
#include "model/messaggi.h"
#include "model/progetti_recenti.h"
#include "model/progetto_carica.h"
#include "model/progetto_formato.h"
#include "model/sessione.h"
#include "model/stato_finestre.h"
#include "platform/cartelle.h"
#include "platform/errori.h"
#include "platform/file_testo.h"
#include "platform/testo.h"

namespace rasolt {

namespace {

namespace fs = std::filesystem;

// The start-project file holds one short line.
constexpr std::size_t kLimiteProgettoAvvio = 64u << 10;
constexpr int kBandeSplash = 64;

// Runs one step of the start; a step that fails on a file or its data is skipped and the next
// one runs.
template <class F>
void Passo(F&& f) {
  try {
    f();
  } catch (const ErroreRunTime&) {
  }
}

std::string CartellaProgettiInstallazione(const ImpostazioniSessione& s) { return PercorsiDi(s.PercorsoProgramma).PercorsoProgetti; }

// The first line of the start-project file, or "" when there is none.
std::string LeggiProgettoAvvio(const ImpostazioniSessione& s) {
  const std::string file = s.PercorsoFiles + kFileProgettoAvvio;
  if (!EsisteFile(file)) return {};
  try {
    LettoreTesto f = LettoreTesto::DaFile(file, kLimiteProgettoAvvio);
    return std::string(Rifila(f.LeggiRiga()));
  } catch (const ErroreRunTime&) {
    return {};
  }
}

// A .rsl file named on the command line, its path taken from the current folder, that lies in
// one of the project folders. One that is no project file, is missing or lies elsewhere is said
// in its message, and the start goes on without it.
void ProgettoDaRigaComando(Sessione& s, std::string_view riga) {
  constexpr int16_t kFuoriCartelleProgetti = -150;
  constexpr int16_t kTipoFileNonRiconosciuto = -151;
  if (!riga.empty() && riga.front() == '"') riga.remove_prefix(1);
  if (!riga.empty() && riga.back() == '"') riga.remove_suffix(1);
  if (riga.empty()) return;
  std::error_code e;
  const fs::path percorso = fs::absolute(fs::path(riga), e).lexically_normal();
  if (e || Minuscolo(percorso.extension().string()) != ".rsl") {
    MostraCodice(s, kTipoFileNonRiconosciuto);
    return;
  }
  if (!EsisteFile(percorso.string())) {
    MostraErroreRunTime(s, ErroreRunTime(ErrFileNonTrovato, percorso.string()));
    return;
  }
  std::string sottocartella, file;
  if (!CartellaProgettoAmmessa(s, percorso.string(), sottocartella, file)) {
    MostraCodice(s, kFuoriCartelleProgetti);
    return;
  }
  s.PercorsoProgetti = SenzaSeparatoreFinale(s.PercorsoProgramma) + "/" + sottocartella + "/";
  s.NomeProgetto = file.substr(0, file.size() - 4);
  AggiornaRecentFileList(s);
}

bool Carica(Sessione& s) {
  try {
    return CaricaProgetto(s);
  } catch (const ErroreRunTime& e) {
    MostraErroreRunTime(s, e);
    return false;
  }
}

}  // namespace

std::optional<ArgomentiAvvio> LeggiArgomentiAvvio(const std::vector<std::string>& argomenti, std::string& errore) {
  ArgomentiAvvio a;
  for (std::size_t i = 0; i < argomenti.size(); ++i) {
    const std::string& x = argomenti[i];
    if (x == "--home") {
      if (i + 1 >= argomenti.size()) {
        errore = "manca il valore di --home";
        return std::nullopt;
      }
      a.home = argomenti[++i];
    } else if (x == "--smoke") {
      a.smoke = true;
    } else if (x.rfind("--", 0) == 0) {
      errore = "opzione sconosciuta " + x;
      return std::nullopt;
    } else if (!a.progetto.empty()) {
      errore = "un solo progetto alla volta: " + x;
      return std::nullopt;
    } else {
      a.progetto = x;
    }
  }
  return a;
}

bool PiattaformaFuoriSchermoPerProva(const std::vector<std::string>& argomenti) {
  const auto impostata = [](const char* nome) {
    const char* v = std::getenv(nome);
    return v && *v;
  };
  if (std::find(argomenti.begin(), argomenti.end(), "--smoke") == argomenti.end()) return false;
  if (impostata("DISPLAY") || impostata("WAYLAND_DISPLAY") || impostata("QT_QPA_PLATFORM")) return false;
  return ::setenv("QT_QPA_PLATFORM", "offscreen", 1) == 0;
}

std::vector<BandaSplash> BandeSplash(int altezza) {
  std::vector<BandaSplash> bande;
  if (altezza <= 0) return bande;
  const int passo = std::max(1, altezza / kBandeSplash);
  for (int i = 0; i <= altezza; i += passo)
    bande.push_back({i - 1, i + passo, 255 - static_cast<int>((static_cast<long>(altezza - i) * 255) / altezza)});
  return bande;
}

void ImpostaValoriIniziali(Sessione& s) {
  Passo([&s] { RicostruisciMatriceVerifiche(s); });
  Passo([&s] { LeggiProdottiFRP(s); });
  s.Finestre().DimensioneCaratteriNavigatore = s.Finestre().CaratteriPiccoli ? 10 : 8;
}

void ChiudiFinestreAvvio(Sessione& s) {
  for (int i = 1; i <= kNumFinestre; ++i)
    if ((i >= FinPiani && i <= FinTabSol) || i == FinGalleria) s.Finestre().StatiFinestre(i).Aperta = false;
}

bool ScegliProgettoAvvio(Sessione& s, std::string rigaComando) {
  s.NomeProgetto = NomeAnonimo;
  ProgettoDaRigaComando(s, rigaComando);
  const std::string avvio = LeggiProgettoAvvio(s);
  if (Maiuscolo(avvio) == kProgettoAvvioAnonimo) return true;
  const std::string progetti = CartellaProgettiInstallazione(s);
  if (NomeSemplice(avvio) && EsisteFile(progetti + avvio + ".rsl")) {
    s.PercorsoProgetti = progetti;
    s.NomeProgetto = avvio;
  }
  return false;
}

void CaricaProgettoAvvio(Sessione& s, bool anonimoDaAvvio) {
  if (!Carica(s) && !ProgettoAnonimo(s)) {
    // Its message has been shown: the start goes on with the new-project template.
    s.CodiceMessaggio = 0;
    s.NomeProgetto = NomeAnonimo;
    s.PercorsoProgetti = CartellaProgettiInstallazione(s);
    Carica(s);
  }
  s.CodiceMessaggio = 0;
  OsservatoreProgramma& o = s.Osservatore();
  // The caption stays " Rasolt" only while the template the start file asked for is open.
  if (!anonimoDaAvvio || !ProgettoAnonimo(s)) o.AggiornaTitoloProgramma();
  o.MostraCommento(s.modello.CommentoProgetto);
  o.TipoEdificio();
  if (!ProgettoAnonimo(s)) Passo([&s] { LeggiRisultatiArchiviati(s); });
}

}  // namespace rasolt
