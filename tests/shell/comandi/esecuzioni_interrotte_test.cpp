// Runs stopped by force at each of their steps on the projects folder: a child process runs the
// command and is killed just before its n-th rename or deletion there, for n = 1, 2, ... until
// the command ends whole. After each kill the results on disk are those of one run: the previous
// ones, or the new ones, or none; never a mix, never a file cut short.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "analysis/esperto/calcolo_esperto.h"
#include "analysis/esperto/coefficienti.h"
#include "arresto_passi.h"
#include "model/comando_salva.h"
#include "model/progetto_carica.h"
#include "model/residui.h"
#include "model/sessione.h"
#include "platform/cartelle.h"
#include "report/risultati_esperto.h"
#include "shell/comandi/comandi_analisi.h"
#include "shell/comandi/esegui_esperto.h"
#include "supporto/supporto.h"

namespace rasolt {
namespace {

namespace fs = std::filesystem;
using test::LeggiByte;
using test::ScriviByte;

constexpr const char* kVecchio = "il risultato precedente\r\n";
constexpr const char* kAssente = "-";

// The bytes of a file, or "-" when it is missing.
std::string Contenuto(const std::string& percorso) { return EsisteFile(percorso) ? LeggiByte(percorso) : kAssente; }

// A file directly in `cartella`.
bool DirettamenteIn(const std::string& percorso, const std::string& cartella) {
  return percorso.rfind(cartella, 0) == 0 && percorso.find('/', cartella.size()) == std::string::npos;
}

// The names of the files of a folder.
std::set<std::string> Presenti(const std::string& cartella) {
  std::set<std::string> nomi;
  for (const auto& f : fs::directory_iterator(cartella)) nomi.insert(f.path().filename().string());
  return nomi;
}

// Every file of the folder was there before the run, is one of the run's own, or is a temporary
// file that the next start removes, never a project of its own.
void SoloAttesiOResidui(const std::string& cartella, const std::set<std::string>& presenti,
                        const std::set<std::string>& attesi) {
  for (const auto& f : fs::directory_iterator(cartella)) {
    const std::string nome = f.path().filename().string();
    EXPECT_TRUE(presenti.count(nome) || attesi.count(nome) || NomeResiduo(nome)) << nome;
  }
}

struct Banco {
  void Apri(const char* progetto) {
    s.PercorsoProgetti = s.PercorsoProgramma + "/Es-Progetti/";
    s.NomeProgetto = progetto;
    ASSERT_TRUE(CaricaProgetto(s));
  }
  std::string Progetti() const { return s.PercorsoProgetti; }

  test::Ambiente amb;
  Sessione& s = amb.s();
};

// The seismic run writes the project, then the static bundle, then the seismic one. Killed at any
// step, the pair on disk is the previous pair, the previous static bundle alone, the new static
// bundle alone, or the new pair.
TEST(EsecuzioniInterrotte, SeismicRun) {
  Banco b;
  b.Apri("Casa-Nuova");
  EseguiSismica(b.s);
  ASSERT_FALSE(b.s.RisultatiSismicaNonValidi);
  const std::string base = b.Progetti() + "Casa-Nuova";
  const std::string nuovaStatica = LeggiByte(base + ".ast"), nuovaSismica = LeggiByte(base + ".asm");
  const auto nome = [&](const std::string& byte, const std::string& nuovo) {
    return byte == kVecchio ? "vecchio" : byte == nuovo ? "nuovo" : byte == kAssente ? "assente" : "altro";
  };

  const std::set<std::string> presenti = Presenti(b.Progetti());
  std::vector<std::string> stati;
  for (int passo = 1; passo < 50; ++passo) {
    ScriviByte(base + ".ast", kVecchio);
    ScriviByte(base + ".asm", kVecchio);
    const bool ucciso = test::EseguiFinoAlPasso([&](const std::string& p) { return DirettamenteIn(p, b.Progetti()); },
                                                passo, [&] { EseguiSismica(b.s); });
    const std::string stato = std::string(nome(Contenuto(base + ".ast"), nuovaStatica)) + "/" +
                              nome(Contenuto(base + ".asm"), nuovaSismica);
    stati.push_back(stato);
    SoloAttesiOResidui(b.Progetti(), presenti, {"Casa-Nuova.rsl", "Casa-Nuova.ast", "Casa-Nuova.asm"});
    if (!ucciso) break;
  }
  const std::set<std::string> ammessi = {"vecchio/vecchio", "vecchio/assente", "nuovo/assente", "nuovo/nuovo"};
  for (std::size_t i = 0; i < stati.size(); ++i) EXPECT_TRUE(ammessi.count(stati[i])) << "step " << i + 1 << ": " << stati[i];
  // Every state is met on the way, in this order: the steps are the project, the removal of the
  // old seismic bundle, the static bundle and the seismic bundle.
  EXPECT_EQ(stati, (std::vector<std::string>{"vecchio/vecchio", "vecchio/vecchio", "vecchio/assente", "nuovo/assente",
                                              "nuovo/nuovo"}));
}

// Save-as over a project that has results of its own: the replaced project's bundles go before
// the new project file is written, so no step leaves them beside it.
TEST(EsecuzioniInterrotte, SaveAsOverAProjectWithResults) {
  Banco b;
  b.Apri("Casa-Nuova");
  const std::string base = b.Progetti() + "Casa-Esistente";
  const std::string progettoAltro = LeggiByte(base + ".rsl");
  ServiziUIScriptati ui({b.Progetti() + "Casa-Esistente.rsl", "Si"});
  ServiziUI& prima = b.s.ImpostaUI(ui);
  bool finito = false;
  for (int passo = 1; passo < 50 && !finito; ++passo) {
    SCOPED_TRACE("step " + std::to_string(passo));
    ScriviByte(base + ".rsl", progettoAltro);
    for (const char* e : {".ast", ".asm", ".ase"}) ScriviByte(base + e, kVecchio);
    finito = !test::EseguiFinoAlPasso([&](const std::string& p) { return DirettamenteIn(p, b.Progetti()); }, passo,
                                      [&] { SalvataggioConNome(b.s); });
    if (LeggiByte(base + ".rsl") == progettoAltro) continue;
    for (const char* e : {".ast", ".asm", ".ase"}) EXPECT_NE(Contenuto(base + e), kVecchio) << e;
  }
  EXPECT_TRUE(finito);
  b.s.ImpostaUI(prima);
}

// The expert system's files of one search: the .ase, the chosen configuration with its results
// and the results report.
struct FileEsperto {
  std::string ase, rsl, ast, asm_, rapporto;
};

class EspertoInterrotto : public ::testing::Test, public Banco {
 protected:
  void SetUp() override {
    Apri("Casa-Esistente");
    EseguiSismica(s);
    // The previous search's files beside the seismic results, and the project opened again: every
    // result counts as valid, so that the save at the start of the command keeps them.
    Vecchi();
    Apri("Casa-Esistente");
    ASSERT_FALSE(s.RisultatiSismicaNonValidi);
    ASSERT_FALSE(s.RisultatiEspertoNonValidi);
  }
  std::string Base() const { return Progetti() + "Casa-Esistente"; }
  std::string Rapporto() const { return s.PercorsoOutput + "Casa-Esistente/" + kFileRisultatiEsperto; }
  void Vecchi() {
    const std::string base = s.PercorsoProgramma + "/Es-Progetti/Casa-Esistente";
    ScriviByte(base + ".ase", "0.5,0.5,9999,9999,0.5,0.5,0.5,0.7\r\n");
    for (const char* e : {"_Esperto.rsl", "_Esperto.ast", "_Esperto.asm"}) ScriviByte(base + e, kVecchio);
    CreaCartella(s.PercorsoOutput + "Casa-Esistente");
    ScriviByte(s.PercorsoOutput + "Casa-Esistente/" + kFileRisultatiEsperto, kVecchio);
  }
  FileEsperto Leggi() const {
    return {Contenuto(Base() + ".ase"), Contenuto(Base() + "_Esperto.rsl"), Contenuto(Base() + "_Esperto.ast"),
            Contenuto(Base() + "_Esperto.asm"), Contenuto(Rapporto())};
  }
  bool Osservato(const std::string& p) const {
    return DirettamenteIn(p, Progetti()) || p.rfind(Rapporto(), 0) == 0;
  }
};

// A search that chooses `scelti` interventions, then asks whether to go on: "Si" ends it (with
// the final analysis of the chosen configuration), "No" stops it. Killed at each step, the .ase
// is the previous search's, with its companions or without them, or the new one, whole, never
// beside a companion of the previous search.
TEST_F(EspertoInterrotto, EachStepOfASearch) {
  struct Caso {
    const char* nome;
    int scelti;
    const char* risposta;
  };
  for (const Caso& c : {Caso{"ended with two interventions", 2, "Si"}, Caso{"stopped by the user", 1, "No"},
                        Caso{"declined at the first question", 0, "No"}}) {
    SCOPED_TRACE(c.nome);
    const auto ricerca = [&c](Sessione& x, CalcoloEsperto&, const ServiziRicerca& r) {
      x.modello.Pareti(1).Spessore += 0.1f;
      r.SalvaCopia(x);
      for (int16_t k = 1; k <= c.scelti; ++k) r.AggiungiRiga(x, {k, 1, k, 0, 5, LeggiCoefficientiEsperto(x)});
      return r.ProseguiDopoPrimaAnalisi(x, 1) ? EsitoRicerca::Conclusa : EsitoRicerca::FermataUtente;
    };
    // Each child answers from a copy of this list: the start, the question after the first
    // analysis, and the offer to see the results.
    ServiziUIScriptati ui({"Si", c.risposta, "No"});
    ServiziUI& prima = s.ImpostaUI(ui);

    const std::set<std::string> presenti = Presenti(Progetti());
    std::vector<FileEsperto> stati;
    for (int passo = 1; passo < 100; ++passo) {
      Vecchi();
      for (const char* e : {".rsl", ".ast", ".asm"}) CancellaFile(Progetti() + "_$Esperto" + e);
      const bool ucciso = test::EseguiFinoAlPasso([this](const std::string& p) { return Osservato(p); }, passo,
                                                  [&] { EseguiAnalisiEsperto(s, {}, ricerca); });
      stati.push_back(Leggi());
      SoloAttesiOResidui(Progetti(), presenti, {"Casa-Esistente.rsl", "Casa-Esistente.ast", "Casa-Esistente.asm",
                                      "Casa-Esistente.ase", "Casa-Esistente_Esperto.rsl",
                                      "Casa-Esistente_Esperto.ast", "Casa-Esistente_Esperto.asm",
                                      "Casa-Esistente_Esperto.bmp"});
      if (!ucciso) break;
    }
    s.ImpostaUI(prima);
    ASSERT_GT(stati.size(), 3u);
    const FileEsperto& fine = stati.back();
    const auto righe = test::Righe(fine.ase);
    ASSERT_EQ(righe.size(), static_cast<std::size_t>(c.scelti + 1));
    const bool finale = std::string(c.risposta) == "Si";
    for (const std::string* f : {&fine.rsl, &fine.ast, &fine.asm_, &fine.rapporto})
      EXPECT_EQ(*f == kAssente, !finale) << "the new search's own configuration and report, when it ended";
    bool vecchioVisto = false, nuovoVisto = false;
    for (std::size_t i = 0; i < stati.size(); ++i) {
      SCOPED_TRACE("step " + std::to_string(i + 1));
      const FileEsperto& e = stati[i];
      const bool vecchio = e.ase == "0.5,0.5,9999,9999,0.5,0.5,0.5,0.7\r\n";
      ASSERT_TRUE(vecchio || e.ase == fine.ase) << e.ase;
      vecchioVisto = vecchioVisto || vecchio;
      nuovoVisto = nuovoVisto || !vecchio;
      for (const std::string* f : {&e.rsl, &e.ast, &e.asm_, &e.rapporto}) {
        if (vecchio) {
          EXPECT_TRUE(*f == kVecchio || *f == kAssente) << "the previous search's companion, or none";
        }
        else EXPECT_NE(*f, kVecchio) << "a companion of the previous search beside the new .ase";
      }
    }
    EXPECT_TRUE(vecchioVisto && nuovoVisto);
  }
}

}  // namespace
}  // namespace rasolt
