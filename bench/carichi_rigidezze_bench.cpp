// The floor loads, weights and stiffness of the synthetic 10-floor building of 2000 walls: the
// stages of the static run's floor loop that carry the loads down (from the floor above, self
// weights, beams and strips, groups 12, 11 and 15 written to the working folder, floor weights
// and centres), the cumulative weights, and per floor the stiffness with its centre and torsion
// factors. Each iteration starts from fresh run records, prepared outside the timed part.
#include <benchmark/benchmark.h>

#include <memory>

#include "analysis/calcolo.h"
#include "analysis/prepara_elementi.h"
#include "analysis/rigidezze.h"
#include "analysis/statica/carichi_verticali.h"
#include "analysis/statica/pesi_piano.h"
#include "banco_sessione.h"
#include "model/file_gruppi.h"
#include "model/opzioni_calcolo.h"
#include "model/sessione.h"

namespace {

using namespace rasolt;

struct Banco : bench::BancoSessione {
  Banco() {
    s->ParametriCalcolo(kParametroDivisoreTensione) = 5;
    s->OpzioniCalcolo(kOpzioneSezioneBase) = true;
    InizializzaFileGruppi(*s);
  }
  // Run records over the building with the elements prepared as a run prepares them.
  std::unique_ptr<Calcolo> NuovoCalcolo() {
    auto c = std::make_unique<Calcolo>(*s);
    PreparaElementi(*c);
    return c;
  }
};

void CarichiPiano(Calcolo& c, int k, int n) {
  c.PianoCalcolo = static_cast<int16_t>(k);
  if (k > 0 && k < n) TrasmettiCarichiSovrastanti(c);
  CalcolaPesiPropri(c);
  if (k > 0) {
    CalcolaCarichiTravi(c);
    CalcolaCarichiStrisce(c);
    ArchiviaCarichiSovrastanti(c);
  }
  ArchiviaCarichiSolai(c);
  if (k > 0) CalcolaTensioniMedie(c);
  CalcolaPesiPiano(c);
  if (k > 0) {
    CalcolaBaricentroMasse(c, 2);
    CalcolaBaricentroGeometrico(c);
  }
}

void CarichiEdificio(Calcolo& c) {
  const int n = c.sessione.modello.NumPiani();
  for (int k = n; k >= 0; --k) CarichiPiano(c, k, n);
  CalcolaPesiTotaliPiano(c);
}

void BM_CarichiPesiPiani(benchmark::State& stato) {
  Banco b;
  for (auto _ : stato) {
    stato.PauseTiming();
    auto c = b.NuovoCalcolo();
    stato.ResumeTiming();
    CarichiEdificio(*c);
    benchmark::DoNotOptimize(c->PianiCalcolo(0).PesoCumulato);
    stato.PauseTiming();
    c.reset();
    stato.ResumeTiming();
  }
  stato.counters["pareti"] = b.s->modello.NumPareti();
}
BENCHMARK(BM_CarichiPesiPiani)->Unit(benchmark::kMillisecond);

// Stiffness and centres of every floor; argument 1 also assembles the walls of one label and
// stacks the heights of the floors below (options 16 and 17 with the flag), the slowest case.
void BM_RigidezzePiani(benchmark::State& stato) {
  Banco b;
  const bool opzioni = stato.range(0) != 0;
  b.s->OpzioniCalcolo(kOpzioneRigidezzaTrasversale) = true;
  b.s->OpzioniCalcolo(kOpzioneAssemblaggioPareti) = opzioni;
  b.s->OpzioniCalcolo(kOpzioneMensoleAccoppiate) = opzioni;
  auto c = b.NuovoCalcolo();
  CarichiEdificio(*c);
  const int n = b.s->modello.NumPiani();
  for (auto _ : stato) {
    for (int k = 1; k <= n; ++k) {
      c->PianoCalcolo = static_cast<int16_t>(k);
      CalcolaBaricentroMasse(*c, 1);
      CalcolaRigidezze(*c, true);
      CalcolaCentroRigidezze(*c);
    }
    benchmark::DoNotOptimize(c->StatoCalcolo.RigidezzaTorsionale);
  }
  stato.counters["pareti"] = b.s->modello.NumPareti();
}
BENCHMARK(BM_RigidezzePiani)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
