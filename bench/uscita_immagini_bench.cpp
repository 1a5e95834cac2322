// The picture files of the drawing windows on the synthetic building of 10 floors and 2000
// walls (pauses off): the DXF plan of every floor (numbers, centres, labels, alignments, wall
// groups, dimensions and hatch), the DXF 3D view, a 1600 × 1200 bitmap, and the automatic
// series of bitmaps at 1600 × 1200.
#include <benchmark/benchmark.h>

#include "banco_sessione.h"
#include "drawing/aggiornamento.h"
#include "drawing/stato_disegno.h"
#include "drawing/uscita/generazione_immagini.h"
#include "drawing/uscita/salva_immagine.h"
#include "model/opzioni_calcolo.h"
#include "model/parametri_calcolo.h"
#include "platform/cartelle.h"
#include "platform/immagine/superficie_immagine.h"

namespace {

using namespace rasolt;

// Times picture export from a session drawn onto two in-memory surfaces. The DXF and bitmap
// benchmarks draw once through Disegna and then time only the export, while the automatic series
// gets its redraws through Finestre. AssicuraApplicazioneGrafica comes before each Banco, whose
// constructor creates the surfaces.
struct Banco : bench::BancoSessione {
  Banco() : p2(1600, 1200), p3(1600, 1200) {
    for (const char* file : {"StarDxfA.txt", "StarDxfB.txt", "StopDxf.txt", "ColorCad.txt"})
      CopiaFile(CartellaDatiInstallati() + "/Files/" + file, s->PercorsoFiles + file);
    s->ParametriCalcolo(kParametroDivisoreTensione) = 5;
    ScriviParametriCalcolo(*s);
    for (int k : {0, 1, 2, 3, 4, 12, 24}) s->Disegno.OpzioniDisegno(k) = true;
    InizializzaGrafica(*s, d);
    for (SuperficieImmagine* p : {&p2, &p3}) p->ScalaFinestra();
    // The drawing state holds plain pointers to members of this Banco, so the surfaces must stay
    // at the same address while it is in use.
    d.Finestra2D.Superficie = &p2;
    d.Finestra3D.Superficie = &p3;
    d.Finestra2D.NomiEstesi = d.Finestra3D.NomiEstesi = false;
  }
  // Any window other than kFinestra3D sets the 2D type. The type, the active window and the refit
  // flag are all set before AggiornaVista.
  void Disegna(int16_t finestra, int16_t tipo) {
    (finestra == kFinestra3D ? s->Disegno.TipoDisegno3D : s->Disegno.TipoDisegno2D) = tipo;
    d.FinestraGraficaAttiva = finestra;
    d.RiadattaVista = true;
    AggiornaVista(*s, d);
  }
  SuperficieImmagine p2, p3;
  StatoDisegno d;
};

void PiantaDxf(benchmark::State& stato) {
  AssicuraApplicazioneGrafica();
  Banco b;
  b.Disegna(kFinestra2D, 40);
  for (auto _ : stato) SalvaFileDXF(*b.s, b.d, std::string("pianta"));
}

void Vista3DDxf(benchmark::State& stato) {
  AssicuraApplicazioneGrafica();
  Banco b;
  b.Disegna(kFinestra3D, 41);
  for (auto _ : stato) SalvaFileDXF(*b.s, b.d, std::string("vista"));
}

void ImmagineBmp(benchmark::State& stato) {
  AssicuraApplicazioneGrafica();
  Banco b;
  b.Disegna(kFinestra2D, 40);
  // The benchmark hides the library function of the same name from ordinary lookup; the call finds
  // it through the namespace of its argument's type.
  for (auto _ : stato) benchmark::DoNotOptimize(ImmagineBmp(b.p2));
}

class Finestre : public FinestreImmagini {
 public:
  void Attiva(Sessione&, StatoDisegno& d, int16_t finestra) override { d.FinestraGraficaAttiva = finestra; }
  // Picks the redraw from its argument, not from the active window.
  void Ridisegna(Sessione& s, StatoDisegno& d, int16_t finestra) override {
    d.RiadattaVista = true;
    if (finestra == kFinestra3D)
      AggiornaGrafica3D(s, d);
    else
      AggiornaGrafica2D(s, d);
  }
};

void SerieAutomatica(benchmark::State& stato) {
  AssicuraApplicazioneGrafica();
  Banco b;
  Finestre f;
  for (auto _ : stato) {
    // The four answers are queued afresh before each generation, within the timed loop.
    for (int i = 0; i < 4; ++i) b.ui.AggiungiRisposta("Si");
    GeneraImmaginiAutomatiche(*b.s, b.d, f);
  }
}

}  // namespace

BENCHMARK(PiantaDxf)->Unit(benchmark::kMillisecond);
BENCHMARK(Vista3DDxf)->Unit(benchmark::kMillisecond);
// The name may denote two overloads here; the function type that registration expects selects the
// benchmark.
BENCHMARK(ImmagineBmp)->Unit(benchmark::kMillisecond);
// The fixed count keeps the library from repeating the series, so the figure is a single sample.
BENCHMARK(SerieAutomatica)->Unit(benchmark::kMillisecond)->Iterations(1);
