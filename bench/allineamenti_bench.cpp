// Alignment generation, numbering along the alignments, the analysis table, mesh splitting and
// duplicate removal on synthetic buildings of 500 walls per floor (and 5000, to show the growth). Each iteration starts from a
// fresh copy of the building, made outside the timed part.
#include <benchmark/benchmark.h>

#include "edificio_sintetico.h"
#include "model/allineamenti.h"
#include "model/allineamenti_calcolo.h"
#include "model/duplicati.h"
#include "model/numerazione_elementi.h"
#include "model/sessione.h"
#include "platform/servizi_ui.h"

namespace {

using namespace rasolt;

// The order of the members matters: the session is built from ui, so ui must be declared first,
// which also makes it outlive the session.
struct Banco {
  ServiziUIScriptati ui;
  Sessione s{ui, PercorsiDi("/nonesiste")};
};

Modello Edificio(int piani, int pareti, bool nomi) {
  Modello m;
  bench::OpzioniEdificio o;
  o.piani = piani;
  o.paretiPerPiano = pareti;
  o.nomiAllineamenti = nomi;
  bench::CostruisciEdificioSintetico(m, o);
  return m;
}

// Runs `passo` on a fresh copy of `origine` in every iteration.
template <class Passo>
void SuCopie(benchmark::State& stato, const Modello& origine, Passo passo) {
  // One session serves all iterations. Only the model and the recorded interface events are reset,
  // so any other session state that a step changes carries over to the next iteration.
  Banco b;
  for (auto _ : stato) {
    stato.PauseTiming();
    b.s.modello = origine;
    b.ui.AzzeraEventi();
    stato.ResumeTiming();
    passo(b.s);
    benchmark::DoNotOptimize(b.s.modello.Pareti.Dati().data());
  }
  // Counts the walls of the source model, so the reported rate is walls per second, whatever the
  // step adds or removes.
  stato.SetItemsProcessed(stato.iterations() * origine.NumPareti());
}

void BM_GeneraAllineamenti(benchmark::State& stato) {
  // The ranges follow the order of ArgNames: 0 is the floors, 1 the reorder flag, 2 the walls per
  // floor.
  const bool riordina = stato.range(1) != 0;
  const Modello origine = Edificio(static_cast<int>(stato.range(0)), static_cast<int>(stato.range(2)), false);
  SuCopie(stato, origine, [&](Sessione& s) { GeneraAllineamenti(s, riordina); });
}

void BM_EliminaParetiDoppie(benchmark::State& stato) {
  Modello origine = Edificio(1, static_cast<int>(stato.range(0)), true);
  // One wall in ten repeated at the end of the floor.
  const int n = origine.NumPareti();
  // The count n is taken before the loop, so the added copies are not copied in turn. With 500
  // walls, i runs 1, 11, ... 491 and adds 50 duplicates.
  for (int i = 1; i <= n; i += 10) {
    const int j = origine.Piani(1).UltimaParete + 1;
    InserisciParete(origine, 1, j);
    origine.Pareti(j) = origine.Pareti(i);
  }
  SuCopie(stato, origine, [&](Sessione& s) {
    s.PresenzaStrisce = true;
    EliminaParetiDoppie(s);
  });
}

void BM_NumeraElementiGiaOrdinati(benchmark::State& stato) {
  const int modo = static_cast<int>(stato.range(0));
  Modello origine = Edificio(1, 500, true);
  // Numbers the source once, untimed, with the same mode, so every timed copy starts already
  // numbered.
  NumeraElementi(origine, 1, modo);
  SuCopie(stato, origine, [&](Sessione& s) { NumeraElementi(s.modello, 1, modo); });
}

void BM_ElaboraAllineamenti(benchmark::State& stato) {
  Modello m = Edificio(static_cast<int>(stato.range(0)), 500, true);
  for (auto _ : stato) {
    // Runs again and again on the same model, without fresh copies, so from the second iteration
    // it starts from a model already processed.
    ElaboraAllineamenti(m);
    benchmark::DoNotOptimize(m.Allineamenti.Dati().data());
  }
  stato.SetItemsProcessed(stato.iterations() * m.NumPareti());
}

void BM_LeggiListaAllineamenti(benchmark::State& stato) {
  Modello m = Edificio(1, 500, true);
  ElaboraAllineamenti(m);
  int16_t conta = 0;
  Vettore0<std::string> nomi;
  for (auto _ : stato) {
    // One iteration reads the lists of all the slabs, hence the item count by slabs below; the
    // counter and the name array are reused from call to call.
    for (const Solaio& s : m.Solai) LeggiListaAllineamenti(m, s.Maglia, conta, nomi);
    benchmark::DoNotOptimize(nomi.Dati().data());
  }
  stato.SetItemsProcessed(stato.iterations() * m.NumSolai());
}

}  // namespace

// Each Args triple is floors, reorder flag, walls per floor. {1, 1, 500} against {1, 1, 5000}
// shows the growth with ten times the walls, and against {1, 0, 500} the cost of reordering.
BENCHMARK(BM_GeneraAllineamenti)
    ->ArgNames({"piani", "riordina", "pareti"})
    ->Args({1, 0, 500})
    ->Args({1, 1, 500})
    ->Args({5, 1, 500})
    ->Args({1, 1, 5000})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EliminaParetiDoppie)->ArgName("pareti")->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NumeraElementiGiaOrdinati)->ArgName("modo")->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ElaboraAllineamenti)->ArgName("piani")->Arg(1)->Arg(5)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LeggiListaAllineamenti)->Unit(benchmark::kMicrosecond);
