// The continuous soil-stress colouring of one raft of 20 × 15 m at cells of 5 cm (120,000 cells)
// on a 1600 × 1200 image, as the foundation plan draws it for a rigid foundation plane.
#include <benchmark/benchmark.h>

#include <stdexcept>

#include "banco_sessione.h"
#include "drawing/aggiornamento.h"
#include "drawing/diagrammi.h"
#include "drawing/stato_disegno.h"
#include "model/geometria_elemento.h"
#include "model/indici_piani.h"
#include "model/modello.h"
#include "model/valori_iniziali.h"
#include "model/parametri_calcolo.h"
#include "platform/immagine/superficie_immagine.h"

namespace {

using namespace rasolt;

// The raft replaces the synthetic building. A full refresh with type 42 prepares the view first;
// only then are stresses, colour scale and type 3 set by hand, so no analysis has to run.
struct Banco : bench::BancoSessione {
  explicit Banco(SuperficieDisegno& superficie) {
    Sessione& t = *s;
    Modello& m = t.modello;
    m = Modello();
    ImpostaNumeroPiani(m, 1);
    InserisciFondazione(m, 1);
    InizializzaFondazione(m, 1);
    Fondazione& f = m.Fondazioni(1);
    f.Lx = 20;
    f.Ly = 15;
    // The centre is half of each side, 20 / 2 and 15 / 2, so the raft covers 0 to 20 by 0 to 15
    // and the stress points below fall on its corners.
    f.Xg = 10;
    f.Yg = 7.5f;
    AggiornaGeometriaFondazione(f, true, false);
    ScriviParametriCalcolo(t);
    t.Disegno.TipoDisegno2D = 42;
    t.Disegno.RettificaRettangoli = 5;
    t.PianoGrafica2D = 0;
    InizializzaGrafica(t, d);
    superficie.ScalaFinestra();
    d.Finestra2D.Superficie = &superficie;
    d.FinestraGraficaAttiva = kFinestra2D;
    d.RiadattaVista = true;
    AggiornaVista(t, d);
    if (t.UltimoCodiceMostrato != 0) throw std::runtime_error("the foundation plan was not drawn");
    DisegnoFondazione& r = d.DisegnoFondazioni(1);
    // Three corners not in line are enough to fix a plane: with these values the fourth corner,
    // (0, 15), would lie at 0.5 + 2.5 - 1.5 = 1.5. All of them fall within the scale from 0.5 to
    // 3.
    r.PuntiTensione = {{0, 0}, {20, 0}, {20, 15}};
    r.Tensioni = {0.5f, 1.5f, 2.5f};
    d.ValoreMinimoScala = 0.5f;
    d.ValoreMassimoScala = 3;
    t.Disegno.TipoDisegno2D = 3;
  }
  StatoDisegno d;
};

// The loop calls the foundation drawing directly, leaving the rest of the refresh out of the time.
void ColorazioneContinua(benchmark::State& stato) {
  AssicuraApplicazioneGrafica();
  SuperficieImmagine p(1600, 1200);
  Banco b(p);
  for (auto _ : stato) DisegnaFondazioni2D(*b.s, b.d, 1);
}

BENCHMARK(ColorazioneContinua)->Unit(benchmark::kMillisecond);

}  // namespace
