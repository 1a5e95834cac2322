// The 3D view of the synthetic building of 10 floors, drawing type 40 filled with the hidden
// faces ordered far to near over all floors: the whole refresh (extents, colours, solids, labels,
// title) to a recording picture and to a 1600 × 1200 image.
#include <benchmark/benchmark.h>

#include <stdexcept>

#include "banco_sessione.h"
#include "drawing/aggiornamento.h"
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
    o.piani = 10;
    bench::CostruisciEdificioSintetico(s->modello, o);
    s->ParametriCalcolo(kParametroDivisoreTensione) = 5;
    ScriviParametriCalcolo(*s);
    s->Disegno.TipoDisegno3D = 40;
    s->Disegno.OpzioniDisegno(31) = true;
    s->Disegno.OpzioniDisegno(46) = true;
    InizializzaGrafica(*s, d);
    superficie.ScalaFinestra();
    d.Finestra3D.Superficie = &superficie;
    d.FinestraGraficaAttiva = kFinestra3D;
    d.RiadattaVista = true;
    AggiornaVista(*s, d);
    if (s->UltimoCodiceMostrato != 0) throw std::runtime_error("the 3D view was not drawn");
  }
  StatoDisegno d;
};

void Vista3DRegistrata(benchmark::State& stato) {
  SuperficieRegistrata p(1600, 1200);
  Banco b(p);
  for (auto _ : stato) {
    stato.PauseTiming();
    p.Azzera();
    stato.ResumeTiming();
    AggiornaVista(*b.s, b.d);
  }
  stato.counters["primitive"] = static_cast<double>(p.Primitive().size());
}

void Vista3DImmagine(benchmark::State& stato) {
  AssicuraApplicazioneGrafica();
  SuperficieImmagine p(1600, 1200);
  Banco b(p);
  for (auto _ : stato) AggiornaVista(*b.s, b.d);
}

BENCHMARK(Vista3DRegistrata)->Unit(benchmark::kMillisecond);
BENCHMARK(Vista3DImmagine)->Unit(benchmark::kMillisecond);

}  // namespace
