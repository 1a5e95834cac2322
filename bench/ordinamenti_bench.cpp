// Quicksort with indices over 100k keys in the shapes the analysis meets: already sorted,
// reversed, random, and few distinct values. Each iteration copies the keys before sorting.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>

#include "model/ordinamenti.h"

namespace {

using rasolt::Vettore;

// Benchmarks an indexed sort on key arrays of a chosen shape. The enumerators travel as plain
// integers, registered as the second argument and read back with range(1), to the switch in
// Chiavi. Keys and index vector are built before the timed loop, and the two benchmarks differ in
// the flag given to the sort.
enum Forma { Ordinate, Invertite, Casuali, PocheDistinte };

// The fixed seed gives every run the same keys. Positions count from 1: with n = 100000, Ordinate
// holds 1 to 100000 and Invertite 99999 down to 0.
Vettore<float> Chiavi(int n, int forma) {
  Vettore<float> k(n);
  std::mt19937 caso(42);
  for (int i = 1; i <= n; ++i) {
    switch (forma) {
      case Ordinate: k(i) = static_cast<float>(i); break;
      case Invertite: k(i) = static_cast<float>(n - i); break;
      case Casuali: k(i) = std::uniform_real_distribution<float>(0, 1000)(caso); break;
      // Both bounds are included, so 100000 keys share ten values, about 10000 copies of each.
      default: k(i) = static_cast<float>(std::uniform_int_distribution<int>(0, 9)(caso)); break;
    }
  }
  return k;
}

void BM_OrdinaRapidoConIndici(benchmark::State& stato) {
  const int n = static_cast<int>(stato.range(0));
  const Vettore<float> origine = Chiavi(n, static_cast<int>(stato.range(1)));
  Vettore<int32_t> indici(n);
  for (auto _ : stato) {
    // This copy falls inside the timed region, so its cost is part of the figure.
    Vettore<float> k = origine;
    rasolt::OrdinaRapidoConIndici(n, k, false, indici);
    benchmark::DoNotOptimize(k.Dati().data());
    benchmark::DoNotOptimize(indici.Dati().data());
  }
  stato.SetItemsProcessed(stato.iterations() * n);
}

void BM_OrdinaRapidoDecrescente(benchmark::State& stato) {
  const int n = static_cast<int>(stato.range(0));
  const Vettore<float> origine = Chiavi(n, static_cast<int>(stato.range(1)));
  Vettore<int32_t> indici(n);
  for (auto _ : stato) {
    Vettore<float> k = origine;
    rasolt::OrdinaRapidoConIndici(n, k, true, indici);
    benchmark::DoNotOptimize(k.Dati().data());
  }
  stato.SetItemsProcessed(stato.iterations() * n);
}

}  // namespace

BENCHMARK(BM_OrdinaRapidoConIndici)
    ->ArgNames({"n", "forma"})
    ->Args({100000, Ordinate})
    ->Args({100000, Invertite})
    ->Args({100000, Casuali})
    ->Args({100000, PocheDistinte})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OrdinaRapidoDecrescente)
    ->ArgNames({"n", "forma"})
    ->Args({100000, Ordinate})
    ->Args({100000, Invertite})
    ->Unit(benchmark::kMillisecond);
