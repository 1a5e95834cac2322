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
  // The checks of the passes, other than the methods, do nothing here.
  for (FaseSismica& f : tz.fasi)
    if (f.sezione == SezioneSismica::Passata && f.giro != GiroFase::Metodo) f.esegui = nullptr;
  bench::Cronometra<TabellaFasiSismiche, FaseSismica>(tz, sismica, "");
  bench::CorriSismica(stato, b, ts, tz, sismica);
}
BENCHMARK(BM_PassatePor)->Arg(45)->Arg(1)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
