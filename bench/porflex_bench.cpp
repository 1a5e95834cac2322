// The PorFlex passes of every floor of the synthetic building (an existing one, so the strips,
// here each named with the two piers beside it, couple its piers), after the Por passes: the
// static run hands its run over, then the seismic run goes through the program's stage table
// with checks 17 and 18 applying. Argument: the angular step of the PorFlex passes, parameter 14
// (45° by default, 1° the finest). Each stage's time is summed into a counter (seconds per run).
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
#include "model/opzioni_calcolo.h"
#include "model/parametri_calcolo.h"

namespace {

using namespace rasolt;

// Each strip named after the piers before and after it on its side ("S<i>/<j>", floor numbers).
void NominaStrisce(Modello& m) {
  for (int k = 1; k <= m.NumPiani(); ++k) {
    const Piano& p = m.Piani(k);
    for (int i = p.PrimaParete + 1; i < p.UltimaParete; ++i)
      if (m.Pareti(i).CodiceTipologia == TipoStriscia) {
        const int primo = i - 1 - p.PrimaParete + 1;
        m.Pareti(i).Tipologia = "S" + std::to_string(primo) + "/" + std::to_string(primo + 2);
      }
  }
}

void BM_PassatePorFlex(benchmark::State& stato) {
  bench::BancoSismico b(45);
  Sessione& s = *b.s;
  s.ParametriCalcolo(kParametroPassoPorFlex) = static_cast<float>(stato.range(0));
  ScriviParametriCalcolo(s);
  NominaStrisce(s.modello);
  std::map<std::string, double> statica, sismica;
  TabellaFasiStatiche ts = TabellaFasiStatichePredefinita();
  bench::Cronometra<TabellaFasiStatiche, FaseStatica>(ts, statica, "");
  TabellaFasiSismiche tz = TabellaFasiSismichePredefinita();
  bench::Cronometra<TabellaFasiSismiche, FaseSismica>(tz, sismica, "");
  bench::CorriSismica(stato, b, ts, tz, sismica, [](Sessione& v) {
    for (const int c : {17, 18}) v.VerificheAttive(0)(c) = true;
  });
}
BENCHMARK(BM_PassatePorFlex)->Arg(45)->Arg(1)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
