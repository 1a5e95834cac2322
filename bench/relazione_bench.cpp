// The calculation report of a synthetic 10-floor building of 2000 walls: the interactive report
// with every chapter ticked, and the per-chapter files an analysis writes after its run. Until the
// analysis runs in the set-up and every chapter has its writer, both end at the first chapter
// not yet available, as the program does; the figures then cover the header, the comment, the
// standards and what the chapters written so far cost.
#include <benchmark/benchmark.h>

#include <string>

#include "banco_sessione.h"
#include "model/sessione.h"
#include "platform/cartelle.h"
#include "report/capitoli.h"
#include "report/relazione.h"
#include "report/relazione_rtf.h"

namespace {

using namespace rasolt;

// The synthetic building with the report's templates of the shipped Files folder, every print
// option set and "Ripeti Stampa" ticked, so that no question is asked.
struct Banco : bench::BancoSessione {
  Banco() {
    for (const char* file : {kFileIntestazioneRtf, kFileChiusuraRtf, "02rtf.txt"})
      CopiaFile(CartellaDatiInstallati() + "/Files/" + file, s->PercorsoFiles + file);
    s->modello.CommentoProgetto = "Edificio di prova\r\nDieci piani, duemila pareti";
    for (int i = 0; i < kNumCapitoli; ++i) s->OpzioniStampa(i) = true;
    s->RipetiStampa = true;
  }
};

void BM_RelazioneCompleta(benchmark::State& stato) {
  Banco b;
  for (auto _ : stato) ScriviRelazione(*b.s, false);
}
BENCHMARK(BM_RelazioneCompleta)->Unit(benchmark::kMillisecond);

void BM_CapitoliRelazione(benchmark::State& stato) {
  Banco b;
  for (auto _ : stato) ScriviCapitoliRelazione(*b.s, -1);
}
BENCHMARK(BM_CapitoliRelazione)->Unit(benchmark::kMillisecond);

}  // namespace
