// The POR passes of every floor of the synthetic 10-floor building on a full grid of 6 × 6 bays
// (252 walls and strips a floor): the static run hands its run over, then the seismic run goes
// through the program's stage table with only the global stages and the POR passes at work (the
// stages of the other checks do nothing). Argument: the domain step, parameter 13 (45° by
// default, 1° the finest). Each stage's time is summed into a counter (seconds per run), and the
// POR method's own time apart from the pass around it, so the report shows where the time goes.
#include <benchmark/benchmark.h>

#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "analysis/calcolo.h"
#include "analysis/sismica/analisi_sismica.h"
#include "analysis/sismica/fasi_sismiche.h"
#include "analysis/statica/analisi_statica.h"
#include "analysis/statica/fasi_statiche.h"
#include "banco_sessione.h"
#include "model/indici_piani.h"
#include "model/parametri_calcolo.h"
#include "model/sessione.h"
#include "model/valori_iniziali.h"

namespace {

using namespace rasolt;

struct Banco : bench::BancoSessione {
  explicit Banco(float passo) {
    bench::OpzioniEdificio o;
    o.piani = 10;
    o.paretiPerPiano = 252;
    bench::CostruisciEdificioSintetico(s->modello, o);
    Sessione& v = *s;
    Modello& m = v.modello;
    // Each floor's perimeter, which gives its area to the simplified dimensioning.
    for (int k = 1; k <= m.NumPiani(); ++k) {
      const int sl = m.Piani(k).UltimoSolaio + 1;
      InserisciSolaio(m, k, sl);
      InizializzaSolaio(m, sl, k);
      m.Solai(sl).Schema = 'E';
      m.Solai(sl).Maglia = "1Y 7X 7Y 1X";
    }
    v.NonMostrareMessaggi = true;
    v.ParametriCalcolo(1) = 5;
    v.ParametriCalcolo(2) = 50;
    v.ParametriCalcolo(3) = 25;
    v.ParametriCalcolo(22) = 3;
    // Seismicity grade S = 9, coefficients R, ε, i of 1, β1 = 2, β2 = 1: K = 0.14.
    for (auto [i, valore] : {std::pair{4, 9.0f}, {5, 1.0f}, {6, 1.0f}, {7, 1.0f}, {8, 2.0f}, {9, 1.0f}, {10, 1.0f}})
      v.ParametriCalcolo(i) = valore;
    v.ParametriCalcolo(13) = passo;
    v.OpzioniCalcolo(10) = true;
    v.OpzioniCalcolo(40) = true;
    CalcolaCoefficientiSismici(v);
    ScriviParametriCalcolo(v);
  }
};

// Every row timed into `tempi` under its name; the rows of the other checks do nothing.
template <typename Tabella, typename Fase>
void Cronometra(Tabella& t, std::map<std::string, double>& tempi, const char* prefisso) {
  for (Fase& f : t.fasi) {
    FunzioneFase originale = f.esegui;
    if (!originale) originale = [](Sessione&, Calcolo&, int16_t) {};
    const std::string nome = prefisso + f.nome;
    f.esegui = [&tempi, originale, nome](Sessione& s, Calcolo& c, int16_t piano) {
      const auto inizio = std::chrono::steady_clock::now();
      originale(s, c, piano);
      tempi[nome] += std::chrono::duration<double>(std::chrono::steady_clock::now() - inizio).count();
    };
  }
}

void BM_PassatePor(benchmark::State& stato) {
  Banco b(static_cast<float>(stato.range(0)));
  std::map<std::string, double> statica, sismica;
  TabellaFasiStatiche ts = TabellaFasiStatichePredefinita();
  Cronometra<TabellaFasiStatiche, FaseStatica>(ts, statica, "");
  TabellaFasiSismiche tz = TabellaFasiSismichePredefinita();
  Cronometra<TabellaFasiSismiche, FaseSismica>(tz, sismica, "");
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
