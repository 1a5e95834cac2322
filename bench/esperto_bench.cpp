// The expert system's whole run on the shipped Casa-Esistente (a small two-floor building), with
// 4 and 10 intervention proposals, its trials on one worker and on every processor.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "analysis/esperto/prove_parallele.h"
#include "analysis/verifiche.h"
#include "model/classificazione_piani.h"
#include "model/comando_comune.h"
#include "model/interventi.h"
#include "model/progetto_carica.h"
#include "model/sessione.h"
#include "platform/cartelle.h"
#include "platform/servizi_ui.h"
#include "shell/comandi/comandi_analisi.h"
#include "shell/comandi/esegui_esperto.h"

namespace rasolt {
namespace {

// An installation with the shipped examples and Casa-Esistente saved with `proposte` proposals
// (its own three, then injections on the first piers that can take them) and seismic results.
struct BancoEsperto {
  explicit BancoEsperto(int proposte) {
    std::string modello = (std::filesystem::temp_directory_path() / "rasolt-bench-XXXXXX").string();
    if (!::mkdtemp(modello.data())) throw std::runtime_error("mkdtemp");
    radice = modello;
    s = std::make_unique<Sessione>(ui, PreparaCartelle(radice + "/Rasolt", CartellaDatiInstallati()));
    s->InizializzaMatriceVerifiche = [](Sessione& x) { InizializzaMatriceVerifiche(x); };
    s->PercorsoProgetti = s->PercorsoProgramma + "/Es-Progetti/";
    s->NomeProgetto = "Casa-Esistente";
    Apri();
    Modello& m = s->modello;
    InizializzaInterventi(m);
    for (int w = 1; w <= m.NumPareti() && Proposte() < proposte; ++w) {
      Intervento& iv = m.Interventi(w);
      if (m.Pareti(w).CodiceTipologia != TipoMaschio || iv.ResistenzaTaglioParete >= 11 || iv.Iniezioni) continue;
      iv.Iniezioni = true;
    }
    if (Proposte() != proposte) throw std::runtime_error("proposte");
    EseguiSismica(*s);
    if (s->RisultatiSismicaNonValidi) throw std::runtime_error("analisi sismica");
    ArchiviaProgetto(*s);
  }
  ~BancoEsperto() {
    std::error_code ec;
    std::filesystem::remove_all(radice, ec);
  }
  void Apri() {
    if (!CaricaProgetto(*s)) throw std::runtime_error("Casa-Esistente");
    DeterminaTipoEdificio(s->modello);
  }
  int Proposte() {
    ControllaInterventiPareti(s->modello);
    ControllaInterventiGlobali(*s);
    ScriviProposteInterventi(*s);
    return s->NumProposteGlobali + s->NumPropostePareti;
  }
  std::string radice;
  ServiziUIScriptati ui;
  std::unique_ptr<Sessione> s;
};

// Args: proposals, workers (0 every processor).
void BM_SistemaEsperto(benchmark::State& state) {
  BancoEsperto b(static_cast<int>(state.range(0)));
  b.s->LavoratoriEsperto = static_cast<int16_t>(state.range(1));
  int16_t scelti = 0;
  for (auto _ : state) {
    state.PauseTiming();
    b.Apri();
    EseguiSismica(*b.s);
    b.ui.AzzeraEventi();
    for (const char* r : {"Si", "Si"}) b.ui.AggiungiRisposta(r);
    state.ResumeTiming();
    EseguiAnalisiEsperto(*b.s);
    scelti = b.s->NumInterventiScelti;
  }
  state.counters["lavoratori"] = NumeroLavoratoriEsperto(*b.s);
  state.counters["interventi"] = scelti;
}
BENCHMARK(BM_SistemaEsperto)
    ->ArgsProduct({{4, 10}, {1, 0}})
    ->ArgNames({"proposte", "lavoratori"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(0.01);

}  // namespace
}  // namespace rasolt
