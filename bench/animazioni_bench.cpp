// One tick of the 3D window's rotation animation on the synthetic building of 10 floors and
// 2000 walls, drawn by type with filled hidden faces: the next angle, the turn about the floor's centre of masses (its rigidities), the
// view point and the whole 3D drawing on a 1600 × 1200 image. The 100 ms timer holds while a tick
// takes less.
#include <benchmark/benchmark.h>

#include <stdexcept>

#include "banco_sessione.h"
#include "drawing/aggiornamento.h"
#include "drawing/animazioni.h"
#include "drawing/controlli_vista3d.h"
#include "drawing/stato_disegno.h"
#include "model/opzioni_calcolo.h"
#include "model/parametri_calcolo.h"
#include "platform/immagine/superficie_immagine.h"

namespace {

using namespace rasolt;

void PassoRotazione3D(benchmark::State& stato) {
  AssicuraApplicazioneGrafica();
  bench::BancoSessione b;
  Sessione& s = *b.s;
  StatoDisegno d;
  SuperficieImmagine p(1600, 1200);
  // The walls by type, filled, with hidden faces: the 3D view's heaviest ordinary drawing.
  s.ParametriCalcolo(kParametroDivisoreTensione) = 5;
  ScriviParametriCalcolo(s);
  s.Disegno.TipoDisegno3D = 40;
  s.Disegno.OpzioniDisegno(31) = true;
  s.Disegno.OpzioniDisegno(46) = true;
  s.PianoGrafica3D = 1;
  InizializzaGrafica(s, d);
  p.ScalaFinestra();
  d.Finestra3D.Superficie = &p;
  d.FinestraGraficaAttiva = kFinestra3D;
  d.VistaGlobale3D = true;
  d.RiadattaVista = true;
  AggiornaVista(s, d);
  if (s.UltimoCodiceMostrato != 0) throw std::runtime_error("the 3D view was not drawn");
  Animazione a;
  a.finestra = kFinestra3D;
  if (ScegliAnimazione(s, d, a, Animazione3DRotazione) != EsitoAnimazione::Avviata)
    throw std::runtime_error("the rotation did not start");
  for (auto _ : stato) {
    PassoAnimazione(s, d, a);
    Mostra3D(s, d);
  }
  stato.counters["angolo"] = a.AngoloAnimazione;
}

BENCHMARK(PassoRotazione3D)->Unit(benchmark::kMillisecond);

}  // namespace
