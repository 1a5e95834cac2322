// The report window reads its file again on every activation: the rich-text reader on the full
// report of the synthetic 10-floor building of 2000 walls (every chapter ticked; the report ends
// at the first chapter not yet written, as the program does). Throughput in bytes per second.
#include <benchmark/benchmark.h>

#include <string>

#include "banco_sessione.h"
#include "model/sessione.h"
#include "platform/cartelle.h"
#include "platform/file_testo.h"
#include "report/capitoli.h"
#include "report/relazione.h"
#include "report/relazione_rtf.h"
#include "report/rtf_documento.h"

namespace {

using namespace rasolt;

std::string RelazioneDelBanco() {
  bench::BancoSessione b;
  for (const char* file : {kFileIntestazioneRtf, kFileChiusuraRtf, "02rtf.txt"})
    CopiaFile(CartellaDatiInstallati() + "/Files/" + file, b.s->PercorsoFiles + file);
  for (int i = 0; i < kNumCapitoli; ++i) b.s->OpzioniStampa(i) = true;
  b.s->RipetiStampa = true;
  b.s->NomeFileRelazione = "Banco";
  ScriviRelazione(*b.s, false);
  return LeggiByteFile(b.s->PercorsoOutput + b.s->NomeProgetto + "/Banco.rtf", 1u << 30);
}

void BM_LetturaRelazione(benchmark::State& stato) {
  const std::string byte = RelazioneDelBanco();
  for (auto _ : stato) benchmark::DoNotOptimize(LeggiRtf(byte));
  stato.SetBytesProcessed(static_cast<int64_t>(stato.iterations()) * static_cast<int64_t>(byte.size()));
  stato.counters["byte"] = static_cast<double>(byte.size());
}
BENCHMARK(BM_LetturaRelazione)->Unit(benchmark::kMillisecond);

void BM_ScritturaRelazione(benchmark::State& stato) {
  const DocumentoRtf d = LeggiRtf(RelazioneDelBanco());
  for (auto _ : stato) benchmark::DoNotOptimize(ScriviRtf(d));
}
BENCHMARK(BM_ScritturaRelazione)->Unit(benchmark::kMillisecond);

}  // namespace
