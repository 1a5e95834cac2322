// The setti checks of a seismic run with the continuous beams on: the synthetic 10-floor building
// on a 6 × 6 grid, every pier of the first 30 of each floor a setto over all ten floors, so that
// the multiplier search repeats the beam analysis of every setto and both combinations until a
// section fails. The run records are those of the building's own static run.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "analysis/avanzamento.h"
#include "analysis/calcolo.h"
#include "analysis/statica/analisi_statica.h"
#include "analysis/statica/setti.h"
#include "banco_sessione.h"
#include "model/opzioni_calcolo.h"
#include "model/parametri_calcolo.h"
#include "model/sessione.h"

namespace {

using namespace rasolt;

constexpr int kSetti = 30;

struct Banco : bench::BancoSessione {
  Banco() {
    bench::CostruisciGrigliaCompleta(s->modello);
    Sessione& v = *s;
    Modello& m = v.modello;
    for (int k = 1; k <= m.NumPiani(); ++k) {
      for (int i = 0, w = m.Piani(k).PrimaParete; w <= m.Piani(k).UltimaParete && i < kSetti; ++w, ++i)
        if (m.Pareti(w).CodiceTipologia == TipoMaschio) m.Pareti(w).Setto = "S" + std::to_string(i);
    }
    v.NonMostrareMessaggi = true;
    v.ParametriCalcolo(kParametroDivisoreTensione) = 5;
    v.ParametriCalcolo(kParametroBeta1) = 2;
    v.ParametriCalcolo(kParametroBeta2) = 1;
    v.OpzioniCalcolo(kOpzioneSezioneBase) = true;
    v.OpzioniCalcolo(kOpzioneOrtogonaliSetti) = true;
    ScriviParametriCalcolo(v);
    v.SismicaRichiesta = true;
    calcolo = EseguiAnalisiStatica(v);
    if (calcolo) v.CoefficienteCCalc = 0.1f;
  }
  std::unique_ptr<Calcolo> calcolo;
};

void BM_RicercaMoltiplicatoreSetti(benchmark::State& stato) {
  Banco b;
  if (!b.calcolo) {
    stato.SkipWithError(("l'analisi statica si è fermata con il codice " + std::to_string(b.s->CodiceMessaggio)).c_str());
    return;
  }
  for (auto _ : stato) {
    b.s->CodiceMessaggio = FaseSettiDM87;
    VerificaAzioniOrtogonaliSetti(*b.calcolo, SettiDM87);
  }
  stato.counters["moltiplicatore"] = b.s->CoefficientiMinimi(13);
}
BENCHMARK(BM_RicercaMoltiplicatoreSetti)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
