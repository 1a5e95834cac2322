// Check-up, static run and seismic run of the synthetic building made complete for the analysis
// (bench/edificio_analizzabile.h), with wind in X and Y on every floor and the standard
// parameters of ParamCal.txt. Arguments: floors, walls in all, domain step in degrees (0 keeps
// the standard step). The seismic run is the static run with the seismic checks followed by the
// seismic analysis, as the seismic command runs them; BM_AnalisiCompleta runs the three in turn,
// as an engineer does, each stage's time a counter (seconds per run).
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <utility>

#include "analysis/calcolo.h"
#include "analysis/sismica/analisi_sismica.h"
#include "analysis/statica/analisi_statica.h"
#include "analysis/statica/check_up.h"
#include "banco_sessione.h"
#include "model/opzioni_calcolo.h"
#include "model/parametri_calcolo.h"
#include "model/sessione.h"

namespace {

using namespace rasolt;

struct Banco : bench::BancoSessione {
  explicit Banco(const benchmark::State& stato)
      : bench::BancoSessione(static_cast<int>(stato.range(0)), static_cast<int>(stato.range(1))) {
    Sessione& v = *s;
    // No check-up inside the static run: the check-up is timed on its own.
    v.NonMostrareMessaggi = true;
    if (stato.range(2) > 0) {
      v.ParametriCalcolo(kParametroPassoDominio) = static_cast<float>(stato.range(2));
      ScriviParametriCalcolo(v);
    }
  }
  // A run that stops with a message ends the benchmark with it.
  bool Fermato(benchmark::State& stato, const char* analisi) {
    if (s->UltimoCodiceMostrato == 0 && s->CodiceMessaggio == 0) return false;
    if (std::string(analisi) == "sismica" && !s->RisultatiSismicaNonValidi) return false;
    stato.SkipWithError((std::string(analisi) + " fermata con il codice " +
                         std::to_string(s->UltimoCodiceMostrato ? s->UltimoCodiceMostrato : s->CodiceMessaggio))
                            .c_str());
    return true;
  }
  bool CheckUp(benchmark::State& stato) {
    s->UltimoCodiceMostrato = 0;
    EseguiCheckUpDati(*s, false);
    return !Fermato(stato, "check-up");
  }
  bool Statica(benchmark::State& stato) {
    s->UltimoCodiceMostrato = 0;
    s->SismicaRichiesta = false;
    EseguiAnalisiStatica(*s);
    return !Fermato(stato, "statica");
  }
  bool Sismica(benchmark::State& stato) {
    s->UltimoCodiceMostrato = 0;
    s->SismicaRichiesta = true;
    std::unique_ptr<Calcolo> c = EseguiAnalisiStatica(*s);
    if (!c) return !Fermato(stato, "statica della sismica");
    EseguiAnalisiSismica(*s, std::move(c));
    return !Fermato(stato, "sismica");
  }
};

void Conta(benchmark::State& stato, const Banco& b) { stato.counters["pareti"] = b.s->modello.NumPareti(); }

void BM_CheckUp(benchmark::State& stato) {
  Banco b(stato);
  for (auto _ : stato)
    if (!b.CheckUp(stato)) break;
  Conta(stato, b);
}

void BM_Statica(benchmark::State& stato) {
  Banco b(stato);
  for (auto _ : stato)
    if (!b.Statica(stato)) break;
  Conta(stato, b);
}

void BM_Sismica(benchmark::State& stato) {
  Banco b(stato);
  for (auto _ : stato)
    if (!b.Sismica(stato)) break;
  Conta(stato, b);
}

void BM_AnalisiCompleta(benchmark::State& stato) {
  Banco b(stato);
  double tempi[3] = {};
  const auto cronometra = [](double& somma, auto&& fase) {
    const auto inizio = std::chrono::steady_clock::now();
    const bool ok = fase();
    somma += std::chrono::duration<double>(std::chrono::steady_clock::now() - inizio).count();
    return ok;
  };
  for (auto _ : stato)
    if (!cronometra(tempi[0], [&] { return b.CheckUp(stato); }) ||
        !cronometra(tempi[1], [&] { return b.Statica(stato); }) ||
        !cronometra(tempi[2], [&] { return b.Sismica(stato); }))
      break;
  const double n = static_cast<double>(stato.iterations());
  if (n > 0) {
    stato.counters["check-up"] = tempi[0] / n;
    stato.counters["statica"] = tempi[1] / n;
    stato.counters["sismica"] = tempi[2] / n;
  }
  Conta(stato, b);
}

// Floors and walls in all: 1, 3 and 10 floors with 20, 200 and 2000 walls, where a floor gets at
// least 4 walls; the domain step standard and 1°.
void Edifici(benchmark::internal::Benchmark* b, bool conPasso) {
  for (int piani : {1, 3, 10})
    for (int pareti : {20, 200, 2000}) {
      if (pareti / piani < 4) continue;
      b->Args({piani, pareti, 0});
      if (conPasso) b->Args({piani, pareti, 1});
    }
  b->ArgNames({"piani", "pareti", "passo"})->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_CheckUp)->Apply([](benchmark::internal::Benchmark* b) { Edifici(b, false); });
BENCHMARK(BM_Statica)->Apply([](benchmark::internal::Benchmark* b) { Edifici(b, false); });
BENCHMARK(BM_Sismica)->Apply([](benchmark::internal::Benchmark* b) { Edifici(b, true); });
BENCHMARK(BM_AnalisiCompleta)->Apply([](benchmark::internal::Benchmark* b) { Edifici(b, true); });

}  // namespace
