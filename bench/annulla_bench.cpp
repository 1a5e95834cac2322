// Undo snapshots of a synthetic 10-floor building of 2000 walls: the snapshot every accepted
// edit takes (without a depth bound, and with bounds that move the chain down on every
// snapshot), the same chain moved down by copies instead of renames, and the reload of a
// snapshot that undo and redo do.
#include <benchmark/benchmark.h>

#include <stdexcept>
#include <string>

#include "banco_sessione.h"
#include "model/annulla.h"
#include "model/parametri_calcolo.h"
#include "model/sessione.h"

namespace {

using namespace rasolt;

// The synthetic building as "Prova", with its working parameter file.
struct Banco : bench::BancoSessione {
  Banco() {
    if (!ScriviParametriCalcolo(*s)) throw std::runtime_error("ScriviParametriCalcolo");
  }
};

// Argument: MaxSalvataggiAnnulla. With a bound, the chain is first filled up to it, so that every
// measured snapshot moves it down.
void BM_SalvaProgettoRecuperabile(benchmark::State& stato) {
  Banco b;
  Sessione& s = *b.s;
  s.MaxSalvataggiAnnulla = static_cast<int16_t>(stato.range(0));
  for (int i = 0; i < s.MaxSalvataggiAnnulla; ++i) SalvaProgettoRecuperabile(s);
  for (auto _ : stato) {
    // Without a bound the chain grows; it starts again before its numbers run out.
    if (s.MaxSalvataggiAnnulla <= 0 && s.PosizioneAnnulla >= 500) {
      stato.PauseTiming();
      CancellaIstantanee(s);
      stato.ResumeTiming();
    }
    if (!SalvaProgettoRecuperabile(s)) stato.SkipWithError("SalvaProgettoRecuperabile");
  }
  stato.counters["pareti"] = s.modello.NumPareti();
}
BENCHMARK(BM_SalvaProgettoRecuperabile)->Arg(-1)->Arg(10)->Arg(50)->Unit(benchmark::kMillisecond);

// The chain of `profondita` snapshots moved down by one with copies, file by file, as against
// the renames SalvaProgettoRecuperabile does: what the bound costs without the new snapshot.
void BM_CatenaCopiata(benchmark::State& stato) {
  Banco b;
  Sessione& s = *b.s;
  const int profondita = static_cast<int>(stato.range(0));
  for (int i = 0; i < profondita; ++i) SalvaProgettoRecuperabile(s);
  for (auto _ : stato)
    for (int i = 1; i < profondita; ++i)
      for (const char* e : {".Pc", ".rsl"})
        CopiaFile(s.PercorsoServizio + NomeIstantanea(i + 1) + e, s.PercorsoServizio + NomeIstantanea(i) + e);
}
BENCHMARK(BM_CatenaCopiata)->Arg(10)->Arg(50)->Unit(benchmark::kMillisecond);

// Undo and redo between two snapshots: each reload reads the whole project and its parameters.
void BM_RecuperaProgetto(benchmark::State& stato) {
  Banco b;
  Sessione& s = *b.s;
  SalvaProgettoRecuperabile(s);
  SalvaProgettoRecuperabile(s);
  for (auto _ : stato) {
    s.PosizioneAnnulla = static_cast<int16_t>(3 - s.PosizioneAnnulla);
    if (!RecuperaProgetto(s)) stato.SkipWithError("RecuperaProgetto");
  }
}
BENCHMARK(BM_RecuperaProgetto)->Unit(benchmark::kMillisecond);

}  // namespace
