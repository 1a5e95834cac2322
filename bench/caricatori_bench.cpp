// A result drawing of the synthetic 10-floor building of 2000 walls: the refresh of the Por
// drawing (type 17) on floor 1, from its group files (13 and each floor's 35, written here as
// the seismic run leaves them) through the loaders, the colours of every floor and the plan to a
// recording picture.
#include <benchmark/benchmark.h>

#include <stdexcept>
#include <string>

#include "banco_sessione.h"
#include "drawing/aggiornamento.h"
#include "drawing/stato_disegno.h"
#include "model/file_gruppi.h"
#include "model/opzioni_disegno.h"
#include "model/parametri_calcolo.h"
#include "platform/superficie_registrata.h"

namespace {

using namespace rasolt;

// Group 13 is written once for the whole building, one line a floor, while group 35 is a separate
// file for each floor, holding the check results first and the displacements after the SPOSTAMENTI
// line. The fields carry no names, so their order and types must stay as the loaders expect them.
void ScriviRisultati(Sessione& s) {
  const Modello& m = s.modello;
  InizializzaFileGruppi(s);
  {
    ScrittoreGruppo g(s, "13", -1);
    g.Intero(0).FineRiga();
    for (int k = 1; k <= m.NumPiani(); ++k) {
      for (int i = 0; i < 7; ++i) g.Singolo(0);
      g.Singolo(4.5).Singolo(5).Intero(0).Singolo(10).Singolo(5).Singolo(10.5).Singolo(5.5).FineRiga();
    }
    g.Chiudi();
  }
  for (int k = 1; k <= m.NumPiani(); ++k) {
    const Piano& p = m.Piani(k);
    ScrittoreGruppo g(s, "35", k);
    g.Riga("CDC 5");
    g.Intero(k).Testo("X").FineRiga();
    g.Singolo(1e6).Singolo(10.5).Singolo(5.5).Singolo(11).Singolo(6).Singolo(0).Singolo(0).Singolo(0).Singolo(3).FineRiga();
    g.Intero(k).Testo("SLU X").Intero(-1).FineRiga();
    g.Intero(1).Intero(2).Intero(3).FineRiga();
    g.Singolo(250000).Singolo(0).Singolo(1.2).FineRiga();
    g.Singolo(0.25).Singolo(0.2).Singolo(1.25).FineRiga();
    // The values vary with the wall's place on its floor, so that the walls do not all get the
    // same result: n = 3 writes 1203, 5030, 0.603 and 200, while n = 4 writes 1204, 5040, 0.604
    // and 10, since 200 goes to one wall in three.
    for (int w = p.PrimaParete; w <= p.UltimaParete; ++w) {
      const int n = w - p.PrimaParete;
      g.Intero(w).Singolo(1200 + n).Singolo(5000 + 10 * n).Singolo(0.5).Singolo(0.6 + 0.001 * n).Singolo(800).Singolo(
          350).Intero(n % 3 == 0 ? 200 : 10).Intero(1);
      g.FineRiga();
    }
    g.Riga("SPOSTAMENTI");
    g.Riga("CDC 5");
    g.Riga("X");
    g.Singolo(1.5).Singolo(2.5).Lungo(1500).FineRiga();
    // Here the first value follows w itself and not the place on the floor, so it keeps growing
    // from floor to floor.
    for (int w = p.PrimaParete; w <= p.UltimaParete; ++w)
      g.Intero(w).Singolo(1 + 0.001 * w).Singolo(2).Lungo(99999).FineRiga();
    g.Chiudi();
  }
}

// The result files and the settings must be in place before the first AggiornaVista, which already
// needs them. `d` keeps a bare pointer to the surface, so the caller's surface must outlive this
// object.
struct Banco : bench::BancoSessione {
  explicit Banco(SuperficieDisegno& superficie) {
    Sessione& t = *s;
    ScriviParametriCalcolo(t);
    ScriviRisultati(t);
    t.VerificheAttive.Ridimensiona(t.modello.NumPiani());
    for (auto& riga : t.VerificheAttive) {
      riga = Vettore<bool>(26);
      riga(17) = true;
    }
    t.Disegno.TipoDisegno2D = 17;
    // Load combination 5 and direction X match the "CDC 5" and "X" entries that ScriviRisultati
    // puts in each group 35 file.
    t.Disegno.CombinazioneCarico = 5;
    t.Disegno.DirezioneSismicaX = true;
    ImpostaGruppo(t.Disegno.OpzioniStatoLimite, 2);
    t.PianoGrafica2D = 1;
    InizializzaGrafica(t, d);
    superficie.ScalaFinestra();
    d.Finestra2D.Superficie = &superficie;
    d.FinestraGraficaAttiva = kFinestra2D;
    d.RiadattaVista = true;
    AggiornaVista(t, d);
    // A refresh that ended with a message would otherwise be timed as if it had drawn.
    if (t.UltimoCodiceMostrato != 0) throw std::runtime_error("the Por drawing was not drawn");
  }
  StatoDisegno d;
};

// The surface is declared before the bench, so it is destroyed after it. The first drawing happens
// in the constructor, outside the timed loop.
void AggiornamentoPor(benchmark::State& stato) {
  SuperficieRegistrata p(1600, 1200);
  Banco b(p);
  for (auto _ : stato) {
    stato.PauseTiming();
    p.Azzera();
    stato.ResumeTiming();
    AggiornaVista(*b.s, b.d);
  }
  // The picture is emptied before each refresh, so this counts the primitives of the last one and
  // not a running total.
  stato.counters["primitive"] = static_cast<double>(p.Primitive().size());
}

BENCHMARK(AggiornamentoPor)->Unit(benchmark::kMillisecond);

}  // namespace
