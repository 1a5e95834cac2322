// The plan window's mouse tools on a floor of 2000 walls (the synthetic building, one floor) at
// 1600 × 1200: a pointer move with the vertex hint (the kept plan put back and the vertex
// marked), a step of the real-time pan (the picture cleared and the floor drawn again) and a
// selection window over every wall, alone and with the redraw that follows it.
#include <benchmark/benchmark.h>

#include <stdexcept>

#include "banco_sessione.h"
#include "drawing/aggiornamento.h"
#include "drawing/stato_disegno.h"
#include "drawwin/immagine_disegno.h"
#include "drawwin/strumenti_pianta.h"
#include "model/opzioni_calcolo.h"
#include "model/parametri_calcolo.h"

namespace {

using namespace rasolt;

struct AmbienteBanco : AmbienteStrumenti {
  explicit AmbienteBanco(SuperficieFinestra& p) : p_(p) {}
  void SegnaVertice(Sessione& s, StatoDisegno& d, const Punto* vertice) override { pianta_.Segna(s, d, p_, vertice); }
  SuperficieFinestra& p_;
  PiantaMemorizzata pianta_;
};

struct Banco : bench::BancoSessione {
  Banco() : p(nullptr, 1600, 1200), a(p), t(*s, d, a) {
    bench::OpzioniEdificio o;
    o.piani = 1;
    o.paretiPerPiano = 2000;
    bench::CostruisciEdificioSintetico(s->modello, o);
    s->ParametriCalcolo(kParametroDivisoreTensione) = 5;
    ScriviParametriCalcolo(*s);
    s->Disegno.TipoDisegno2D = 41;
    s->PianoGrafica2D = 1;
    InizializzaGrafica(*s, d);
    p.ScalaFinestra();
    d.Finestra2D.Superficie = &p;
    d.FinestraGraficaAttiva = kFinestra2D;
    d.RiadattaVista = true;
    AggiornaVista(*s, d);
    if (s->UltimoCodiceMostrato != 0 || d.ScalaCorrente == 0) throw std::runtime_error("the plan was not drawn");
  }
  // A pointer event at a fraction of the picture.
  EventoPuntatore In(double fx, double fy, int pulsante = 1) {
    return {static_cast<float>(p.UnitaX(fx * p.LarghezzaPixel())), static_cast<float>(p.UnitaY(fy * p.AltezzaPixel())),
            pulsante, 0};
  }
  StatoDisegno d;
  SuperficieFinestra p;
  AmbienteBanco a;
  StrumentiPianta t;
};

void MovimentoConVertici(benchmark::State& stato) {
  AssicuraApplicazioneGrafica();
  Banco b;
  b.d.SezioniReali = true;
  b.d.DisegnaVertici = true;
  int k = 0;
  for (auto _ : stato) {
    b.t.Mosso(b.In(0.2 + 0.6 * (k % 97) / 97.0, 0.3 + 0.4 * (k % 89) / 89.0));
    ++k;
  }
}

void PassoPanTempoReale(benchmark::State& stato) {
  AssicuraApplicazioneGrafica();
  Banco b;
  b.t.Premuto(b.In(0.5, 0.5, 4));
  int k = 0;
  for (auto _ : stato) {
    // Back and forth by ten pixels, so the view stays on the floor.
    b.t.Mosso(b.In(k % 2 ? 0.5 : 0.5 + 10.0 / 1600, 0.5, 4));
    ++k;
  }
}

// The box over the whole picture: `ridisegno` 0 measures the selection alone (the picture
// detached, so the windows' redraw that follows draws nothing), 1 with that redraw.
void SelezioneFinestra(benchmark::State& stato) {
  AssicuraApplicazioneGrafica();
  Banco b;
  b.t.Attiva(StrumentiPianta::Strumento::SelezionaFinestra);
  const EventoPuntatore da = b.In(0.001, 0.001), a = b.In(0.999, 0.999);
  if (stato.range(0) == 0) b.d.Finestra2D.Superficie = nullptr;
  for (auto _ : stato) {
    b.t.Premuto(da);
    b.t.Mosso(a);
    b.t.Rilasciato(a);
  }
  int scelte = 0;
  for (const Parete& p : b.s->modello.Pareti) scelte += p.Selezionato;
  if (scelte != b.s->modello.NumPareti()) stato.SkipWithError("not every wall was selected");
}

}  // namespace

BENCHMARK(MovimentoConVertici)->Unit(benchmark::kMillisecond);
BENCHMARK(PassoPanTempoReale)->Unit(benchmark::kMillisecond);
BENCHMARK(SelezioneFinestra)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
