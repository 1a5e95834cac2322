// The static run of the synthetic 10-floor building on a full grid of 6 × 6 bays (252 walls and
// strips a floor, every slab bounded by walls) whose floors all have wind in X and in Y, so that
// each floor's checks take 180 wind passes. The run goes through the program's
// own stage table; each stage's time is summed into a counter (seconds per run), so the report
// shows where the run's time goes.
#include <benchmark/benchmark.h>

#include <chrono>
#include <map>
#include <string>

#include "analysis/statica/analisi_statica.h"
#include "analysis/statica/fasi_statiche.h"
#include "banco_sessione.h"
#include "model/opzioni_calcolo.h"
#include "model/parametri_calcolo.h"
#include "model/sessione.h"

namespace {

using namespace rasolt;

struct Banco : bench::BancoSessione {
  Banco() {
    bench::CostruisciGrigliaCompleta(s->modello);
    Sessione& v = *s;
    v.NonMostrareMessaggi = true;
    v.ParametriCalcolo(kParametroDivisoreTensione) = 5;
    v.ParametriCalcolo(kParametroPressioneVento) = 50;
    v.ParametriCalcolo(kParametroDepressioneVento) = 25;
    v.ParametriCalcolo(kParametroCapacitaPortante) = 3;
    v.OpzioniCalcolo(kOpzioneSezioneBase) = true;
    v.OpzioniCalcolo(kOpzioneFrpEuroCodice6) = true;
    for (int k = 1; k <= v.modello.NumPiani(); ++k) v.modello.Piani(k).VentoX = v.modello.Piani(k).VentoY = true;
    ScriviParametriCalcolo(v);
  }
};

// The program's table with every stage timed into `tempi` under its row number and name (the
// wind passes' own rows are timed inside the row that runs them); the overturning of the setti,
// not part of this measure, does nothing.
TabellaFasiStatiche TabellaCronometrata(std::map<std::string, double>& tempi) {
  TabellaFasiStatiche t = TabellaFasiStatichePredefinita();
  t.Imposta(PassoStatico::RibaltamentoSetti, [](Sessione&, Calcolo&, int16_t) {});
  int riga = 0;
  for (FaseStatica& f : t.fasi) {
    FunzioneFase originale = f.esegui;
    ++riga;
    const std::string nome = (riga < 10 ? "0" : "") + std::to_string(riga) + " " + f.nome;
    f.esegui = [&tempi, originale, nome](Sessione& s, Calcolo& c, int16_t piano) {
      const auto inizio = std::chrono::steady_clock::now();
      originale(s, c, piano);
      tempi[nome] += std::chrono::duration<double>(std::chrono::steady_clock::now() - inizio).count();
    };
  }
  return t;
}

void BM_AnalisiStaticaVentoXY(benchmark::State& stato) {
  Banco b;
  std::map<std::string, double> tempi;
  const TabellaFasiStatiche t = TabellaCronometrata(tempi);
  for (auto _ : stato) {
    EseguiAnalisiStatica(*b.s, t);
    if (b.s->CodiceMessaggio != 0) {
      stato.SkipWithError(("la prova si è fermata con il codice " + std::to_string(b.s->CodiceMessaggio) + " al piano " +
                           std::to_string(b.s->PianoErrore) + ", solaio " + std::to_string(b.s->SolaioErrore))
                              .c_str());
      break;
    }
  }
  const double n = static_cast<double>(stato.iterations());
  for (const auto& [nome, secondi] : tempi)
    if (n > 0 && secondi / n >= 0.005) stato.counters[nome] = secondi / n;
  stato.counters["pareti"] = b.s->modello.NumPareti();
}
BENCHMARK(BM_AnalisiStaticaVentoXY)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
