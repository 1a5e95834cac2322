#pragma once
// The seismic benchmarks' bench: the synthetic 10-floor building on a full grid of 6 × 6 bays
// (252 walls and strips a floor) with the parameters of a seismic run, and the timing of every
// row of a stage table.
#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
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
#include "model/opzioni_calcolo.h"
#include "model/parametri_calcolo.h"
#include "model/sessione.h"
#include "model/valori_iniziali.h"

namespace rasolt::bench {

// Domain step `passo` (parameter 13).
struct BancoSismico : BancoSessione {
  explicit BancoSismico(float passo) {
    OpzioniEdificio o;
    o.piani = 10;
    o.paretiPerPiano = 252;
    CostruisciEdificioSintetico(s->modello, o);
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
    v.ParametriCalcolo(kParametroDivisoreTensione) = 5;
    v.ParametriCalcolo(kParametroPressioneVento) = 50;
    v.ParametriCalcolo(kParametroDepressioneVento) = 25;
    v.ParametriCalcolo(kParametroCapacitaPortante) = 3;
    // Seismicity grade S = 9, coefficients R, ε, i of 1, β1 = 2, β2 = 1: K = 0.14.
    for (auto [i, valore] : {std::pair{kParametroGradoSismicita, 9.0f},
                             {kParametroCSic, 1.0f},
                             {kParametroRisposta, 1.0f},
                             {kParametroFondazione, 1.0f},
                             {kParametroBeta1, 2.0f},
                             {kParametroBeta2, 1.0f},
                             {kParametroProtezione, 1.0f}})
      v.ParametriCalcolo(i) = valore;
    v.ParametriCalcolo(kParametroPassoDominio) = passo;
    v.OpzioniCalcolo(kOpzioneSezioneBase) = true;
    v.OpzioniCalcolo(kOpzioneFrpEuroCodice6) = true;
    CalcolaCoefficientiSismici(v);
    ScriviParametriCalcolo(v);
  }
};

// Every row timed into `tempi` under its name; the rows not built do nothing.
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

// The benchmark's runs: the static run (not timed) hands its run over to the seismic run (timed),
// with `dopoStatica` in between; then every seismic row's time per run from 5 ms up as a counter,
// with the number of walls. A run that stops with a message ends the benchmark with it.
inline void CorriSismica(benchmark::State& stato, BancoSessione& b, const TabellaFasiStatiche& ts,
                         const TabellaFasiSismiche& tz, const std::map<std::string, double>& sismica,
                         const std::function<void(Sessione&)>& dopoStatica = nullptr) {
  Sessione& s = *b.s;
  for (auto _ : stato) {
    stato.PauseTiming();
    s.SismicaRichiesta = true;
    std::unique_ptr<Calcolo> c = EseguiAnalisiStatica(s, ts);
    if (!c) {
      stato.SkipWithError(("statica fermata con il codice " + std::to_string(s.UltimoCodiceMostrato)).c_str());
      break;
    }
    if (dopoStatica) dopoStatica(s);
    stato.ResumeTiming();
    EseguiAnalisiSismica(s, std::move(c), tz);
    if (s.UltimoCodiceMostrato != 0 && s.RisultatiSismicaNonValidi) {
      const auto messaggi = b.ui.Eventi(EventoUI::Tipo::Messaggio);
      stato.SkipWithError(("sismica fermata con il codice " + std::to_string(s.UltimoCodiceMostrato) + ": " +
                           (messaggi.empty() ? std::string() : messaggi.back().testo))
                              .c_str());
      break;
    }
  }
  const double n = static_cast<double>(stato.iterations());
  for (const auto& [nome, secondi] : sismica)
    if (n > 0 && secondi / n >= 0.005) stato.counters[nome] = secondi / n;
  stato.counters["pareti"] = s.modello.NumPareti();
}

}  // namespace rasolt::bench
