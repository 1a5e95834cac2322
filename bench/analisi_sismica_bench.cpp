// The POR passes of every floor of the synthetic 10-floor building on a full grid of 6 × 6 bays
// (252 walls and strips a floor): the static run hands its run over, then the seismic run goes
// through the program's stage table with only the global stages and the POR passes at work (the
// stages of the other checks do nothing). Argument: the domain step, parameter 13 (45° by
// default, 1° the finest). Each stage's time is summed into a counter (seconds per run), and the
// POR method's own time apart from the pass around it, so the report shows where the time goes.
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>

#include "analysis/calcolo.h"
#include "analysis/sismica/analisi_sismica.h"
#include "analysis/sismica/fasi_sismiche.h"
#include "analysis/statica/analisi_statica.h"
#include "analysis/statica/fasi_statiche.h"
#include "banco_sismica.h"

namespace {

using namespace rasolt;

void BM_PassatePor(benchmark::State& stato) {
  bench::BancoSismico b(static_cast<float>(stato.range(0)));
  std::map<std::string, double> statica, sismica;
  TabellaFasiStatiche ts = TabellaFasiStatichePredefinita();
  bench::Cronometra<TabellaFasiStatiche, FaseStatica>(ts, statica, "");
  TabellaFasiSismiche tz = TabellaFasiSismichePredefinita();
  bench::Cronometra<TabellaFasiSismiche, FaseSismica>(tz, sismica, "");
  for (auto _ : stato) {
    stato.PauseTiming();
    b.s->SismicaRichiesta = true;
    std::unique_ptr<Calcolo> c = EseguiAnalisiStatica(*b.s, ts);
    if (!c) {
      stato.SkipWithError(("statica fermata con il codice " + std::to_string(b.s->UltimoCodiceMostrato)).c_str());
      break;
    }
    stato.ResumeTiming();
    EseguiAnalisiSismica(*b.s, std::move(c), tz);
    if (b.s->UltimoCodiceMostrato != 0 && b.s->RisultatiSismicaNonValidi) {
      const auto messaggi = b.ui.Eventi(EventoUI::Tipo::Messaggio);
      stato.SkipWithError(("sismica fermata con il codice " + std::to_string(b.s->UltimoCodiceMostrato) + ": " +
                           (messaggi.empty() ? std::string() : messaggi.back().testo))
                              .c_str());
      break;
    }
  }
  const double n = static_cast<double>(stato.iterations());
  for (const auto& [nome, secondi] : sismica)
    if (n > 0 && secondi / n >= 0.005) stato.counters[nome] = secondi / n;
  stato.counters["pareti"] = b.s->modello.NumPareti();
}
BENCHMARK(BM_PassatePor)->Arg(45)->Arg(1)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
