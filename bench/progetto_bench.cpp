// Writing and reading the project file of a synthetic 10-floor building of 2000 walls: a save to
// the projects folder (flushed to disk), an undo snapshot in the working folder (not flushed),
// and a read that replaces the project in memory.
#include <benchmark/benchmark.h>

#include <stdexcept>
#include <string>

#include "banco_sessione.h"
#include "model/interventi.h"
#include "model/progetto_lettura.h"
#include "model/progetto_scrittura.h"
#include "model/sessione.h"

namespace {

using namespace rasolt;

// The synthetic building as "Prova", saved once in the projects folder.
struct Banco : bench::BancoSessione {
  Banco() {
    if (!ScriviProgetto(*s)) throw std::runtime_error("ScriviProgetto");
  }
};

void BM_ScriviProgetto(benchmark::State& stato) {
  Banco b;
  for (auto _ : stato)
    if (!ScriviProgetto(*b.s)) stato.SkipWithError("ScriviProgetto");
  stato.counters["pareti"] = b.s->modello.NumPareti();
}
BENCHMARK(BM_ScriviProgetto)->Unit(benchmark::kMillisecond);

void BM_ScriviIstantanea(benchmark::State& stato) {
  Banco b;
  b.s->NomeProgetto = "$0001";
  for (auto _ : stato)
    if (!ScriviProgetto(*b.s)) stato.SkipWithError("ScriviProgetto");
}
BENCHMARK(BM_ScriviIstantanea)->Unit(benchmark::kMillisecond);

void BM_LeggiProgetto(benchmark::State& stato) {
  Banco b;
  const std::string base = b.s->PercorsoProgetti + "Prova";
  for (auto _ : stato) {
    b.s->CodiceMessaggio = 0;
    LeggiProgetto(*b.s, base);
    if (b.s->CodiceMessaggio != 0) stato.SkipWithError("LeggiProgetto");
  }
  stato.counters["byte"] = static_cast<double>(std::filesystem::file_size(base + ".rsl"));
}
BENCHMARK(BM_LeggiProgetto)->Unit(benchmark::kMillisecond);

}  // namespace
