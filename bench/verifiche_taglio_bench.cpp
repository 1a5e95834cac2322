// The shear checks of every floor of the synthetic 10-floor building (252 walls and strips a
// floor): D.M. 20.11.1987 on deformable and on rigid floors (with the search for the largest
// partialised shear, up to l/3 steps a pier and combination) and Circ. 21745 on deformable floors,
// each over the directions of the resistance domain. Only the global stages and these three rows
// work; checks 15, 20 and 22 apply to every floor. Argument: the domain step, parameter 13 (45° by
// default, 1° the finest). Each row's time is a counter (seconds per run).
#include <benchmark/benchmark.h>

#include <map>
#include <string>

#include "analysis/sismica/fasi_sismiche.h"
#include "analysis/statica/fasi_statiche.h"
#include "banco_sismica.h"

namespace {

using namespace rasolt;

void BM_VerificheTaglio(benchmark::State& stato) {
  bench::BancoSismico b(static_cast<float>(stato.range(0)));
  std::map<std::string, double> statica, sismica;
  TabellaFasiStatiche ts = TabellaFasiStatichePredefinita();
  bench::Cronometra<TabellaFasiStatiche, FaseStatica>(ts, statica, "");
  TabellaFasiSismiche tz = TabellaFasiSismichePredefinita();
  for (FaseSismica& f : tz.fasi) {
    const bool taglio = f.passo == PassoSismico::TaglioDM87Rigidi || f.passo == PassoSismico::TaglioDM87Deformabili ||
                        f.passo == PassoSismico::TaglioCircolareDeformabili;
    if (f.sezione != SezioneSismica::Iniziale && !taglio) f.esegui = nullptr;
  }
  bench::Cronometra<TabellaFasiSismiche, FaseSismica>(tz, sismica, "");
  bench::CorriSismica(stato, b, ts, tz, sismica, [](Sessione& s) {
    for (int k = 0; k <= s.modello.NumPiani(); ++k) {
      for (int v = 15; v <= 26; ++v) s.VerificheAttive(k)(v) = false;
      for (const int v : {15, 20, 22}) s.VerificheAttive(k)(v) = true;
    }
  });
}
BENCHMARK(BM_VerificheTaglio)->Arg(45)->Arg(1)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
