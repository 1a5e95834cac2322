// The plan of a floor of 2000 walls (the synthetic building, one floor), drawing type 40 with
// filled polygons: the whole refresh (colours of every floor, the plan with its labels, the
// title) to a recording picture and to a 1600 × 1200 image, and the plan alone as the 2D window
// redraws it at every mouse move while the vertex marker follows the cursor.
#include <benchmark/benchmark.h>

#include <memory>

#include "banco_sessione.h"
#include "drawing/aggiornamento.h"
#include "drawing/pianta.h"
#include "drawing/stato_disegno.h"
#include "model/opzioni_calcolo.h"
#include "model/parametri_calcolo.h"
#include "platform/immagine/superficie_immagine.h"
#include "platform/superficie_registrata.h"

namespace {

using namespace rasolt;

struct Banco : bench::BancoSessione {
  explicit Banco(SuperficieDisegno& superficie) {
    bench::OpzioniEdificio o;
    o.piani = 1;
    o.paretiPerPiano = 2000;
    bench::CostruisciEdificioSintetico(s->modello, o);
    s->ParametriCalcolo(kParametroDivisoreTensione) = 5;
    ScriviParametriCalcolo(*s);
    s->Disegno.TipoDisegno2D = 40;
    s->PianoGrafica2D = 1;
    s->Disegno.OpzioniDisegno(24) = true;
    InizializzaGrafica(*s, d);
    superficie.ScalaFinestra();
    d.Finestra2D.Superficie = &superficie;
    d.FinestraGraficaAttiva = kFinestra2D;
    d.RiadattaVista = true;
    AggiornaVista(*s, d);
    if (s->UltimoCodiceMostrato != 0) throw std::runtime_error("the plan was not drawn");
  }
  StatoDisegno d;
};

void AggiornamentoRegistrato(benchmark::State& stato) {
  SuperficieRegistrata p(1600, 1200);
  Banco b(p);
  for (auto _ : stato) {
    // The recording keeps every primitive: each drawing starts from an empty one.
    stato.PauseTiming();
    p.Azzera();
    stato.ResumeTiming();
    AggiornaVista(*b.s, b.d);
  }
  stato.counters["primitive"] = static_cast<double>(p.Primitive().size());
}

void AggiornamentoImmagine(benchmark::State& stato) {
  AssicuraApplicazioneGrafica();
  SuperficieImmagine p(1600, 1200);
  Banco b(p);
  for (auto _ : stato) AggiornaVista(*b.s, b.d);
}

void MovimentoMouse(benchmark::State& stato) {
  AssicuraApplicazioneGrafica();
  SuperficieImmagine p(1600, 1200);
  Banco b(p);
  for (auto _ : stato) DisegnaPianta2D(*b.s, b.d);
}

BENCHMARK(AggiornamentoRegistrato)->Unit(benchmark::kMillisecond);
BENCHMARK(AggiornamentoImmagine)->Unit(benchmark::kMillisecond);
BENCHMARK(MovimentoMouse)->Unit(benchmark::kMillisecond);

}  // namespace
