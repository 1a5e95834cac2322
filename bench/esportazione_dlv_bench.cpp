// The equivalent-frame export of the 10-floor building of 2000 walls (rigid links inside the
// alignments and at corners and crossings), files included: the space frame, and the plane frames
// of every alignment.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "banco_sessione.h"
#include "exchange/esportazione_dlv.h"
#include "model/allineamenti_calcolo.h"
#include "model/sessione.h"

namespace rasolt::bench {
namespace {

void Esporta(benchmark::State& stato, bool piani) {
  BancoSessione b;
  Sessione& s = *b.s;
  ElaboraAllineamenti(s.modello);
  for (int i = 1; i <= 11; ++i) s.OpzioniEsportazione(i) = 0;
  s.OpzioniEsportazione(3) = -1;
  s.OpzioniEsportazione(10) = -1;
  s.OpzioniEsportazione(2) = 3;
  s.ModalitaConversioneDxf = true;  // no question about long walls
  for (auto _ : stato) {
    std::filesystem::remove_all(b.radice + "/Dlv");
    const EsitoEsportazioneDLV e = EseguiEsportazioneDLV(s, piani);
    if (e.Interrotta || e.FileScritti.empty()) stato.SkipWithError("esportazione non eseguita");
    stato.counters["file"] = static_cast<double>(e.FileScritti.size());
  }
}

void BM_Esportazione3D(benchmark::State& stato) { Esporta(stato, false); }
void BM_Esportazione2D(benchmark::State& stato) { Esporta(stato, true); }

BENCHMARK(BM_Esportazione3D)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Esportazione2D)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace rasolt::bench
