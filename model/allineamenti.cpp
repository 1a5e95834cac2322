/*
 * Rewrites the alignment names and labels of walls and foundations in the session's model and, for
 * the optimisation, their angles and sides. The generation first collects the elements floor by
 * floor, with slot 0 for the foundations, then names one group after another with shared running
 * counters and ends by rebuilding the table. The optimisation first gives each element with
 * positive sides a name of its own, then runs the generation without reordering and last updates
 * the slab meshes, which hold element indices in between.
 */
#include "model/allineamenti.h"

#include <algorithm>
#include <string>
#include <vector>

#include "model/allineamenti_calcolo.h"
#include "model/avanzamento_modello.h"
#include "model/gruppo_allineamenti.h"
#include "model/maglie_solai.h"
#include "model/numerazione_elementi.h"
#include "model/riferimenti.h"
#include "model/sessione.h"
#include "model/valori.h"
#include "platform/numeri.h"
#include "platform/testo.h"
#include "platform/servizi_ui.h"

namespace rasolt {
namespace {

// Labels 1X, 2X, ... for texts holding "X" and 1Y, 2Y, ... for the others, in index order.
template <class T, class Salta>
void NumeraSigle(Vettore<T>& elementi, int prima, int ultima, Salta salta) {
  // The two letters count separately: texts 1X, 2Y, 3X get the labels 1X, 1Y, 2X. A skipped
  // element loses its label and uses up no number.
  int32_t x = 0, y = 0;
  for (int i = prima; i <= ultima; ++i) {
    T& e = elementi(i);
    if (salta(e)) {
      e.Sigla.clear();
      continue;
    }
    e.Sigla = Contiene(e.Allineamento, 'X') ? Testo(++x) + "X" : Testo(++y) + "Y";
  }
}

// Ends the progress frame and restores the status bar and pointer, also when a step fails.
class FinestraOttimizzazione {
 public:
  explicit FinestraOttimizzazione(ServiziUI& ui) : ui_(ui) {
    ui_.BarraDiStato("Ottimizzazione Allineamenti in corso.", Colore::Nero, Colore::GialloChiaro, false);
    ui_.Clessidra(true);
    ui_.AvanzamentoApri(" Ottimizzazione Allineamenti");
  }
  ~FinestraOttimizzazione() {
    ui_.AvanzamentoChiudi();
    ui_.BarraDiStato("", Colore::Nero, Colore::Bianco, false);
    ui_.Clessidra(false);
  }
  FinestraOttimizzazione(const FinestraOttimizzazione&) = delete;
  FinestraOttimizzazione& operator=(const FinestraOttimizzazione&) = delete;

 private:
  ServiziUI& ui_;
};

}  // namespace

void GeneraAllineamenti(Sessione& sessione, bool riordina, AvanzamentoModello& avanzamento) {
  Modello& m = sessione.modello;
  PreparaIndiciPareti(m);
  const int n = m.NumPiani();
  // Everything read from the texts is read before anything changes: a text that cannot be read
  // stops the generation with the model as it was.
  std::vector<std::vector<ElementoAllineamento>> piani(static_cast<std::size_t>(n) + 1);
  for (int k = 1; k <= n; ++k)
    for (int i = m.Piani(k).PrimaParete; i <= m.Piani(k).UltimaParete; ++i)
      piani[static_cast<std::size_t>(k)].emplace_back(m.Pareti(i));
  for (Fondazione& f : m.Fondazioni)
    if (f.CodiceTipologia != FondazionePalo) piani[0].emplace_back(f);

  avanzamento.MostraFaseElaborazione("Generazione Allineamenti");
  // The counters are shared by all the floors and the foundations, so they must not be reset
  // inside the loop.
  ContatoriAllineamenti contatori;
  m.Allineamenti.Svuota();

  for (int k = 1; k <= n; ++k) {
    AssegnaGruppoAllineamenti(m, piani[static_cast<std::size_t>(k)], contatori);
    if (riordina) {
      avanzamento.MostraFaseElaborazione("Ordinamento delle Pareti negli Allineamenti: Piano " + Testo(k));
      NumeraElementi(m, k, NumerazioneAllineamenti);
      // Labels follow index order, so this has to come after NumeraElementi has put the floor's
      // walls in their new order.
      NumeraSigle(m.Pareti, m.Piani(k).PrimaParete, m.Piani(k).UltimaParete, [](const Parete&) { return false; });
    }
    // The loop covers the middle third of the progress: with a total of 90 and three floors it
    // shows 30, 40 and 50, and 60 follows after the foundations. The first third belongs to
    // RiorganizzaAllineamenti when the optimisation runs both.
    avanzamento.AggiornaAvanzamento(CLng(avanzamento.AvanzamentoTotale * (1.0 / 3 + (k - 1.0) / n / 3)));
  }

  for (Fondazione& f : m.Fondazioni)
    if (f.CodiceTipologia == FondazionePalo) f.Allineamento.clear();
  AssegnaGruppoAllineamenti(m, piani[0], contatori);
  if (riordina) {
    avanzamento.MostraFaseElaborazione("Ordinamento delle Fondazioni negli Allineamenti");
    NumeraElementi(m, 0, NumerazioneAllineamenti);
    NumeraSigle(m.Fondazioni, 1, m.NumFondazioni(),
                [](const Fondazione& f) { return f.CodiceTipologia == FondazionePalo; });
  }

  avanzamento.AggiornaAvanzamento(CLng(avanzamento.AvanzamentoTotale * 2.0 / 3));
  ElaboraAllineamenti(m);
  AttendiSecondi(sessione.UI(), 0.5f);
}

void GeneraAllineamenti(Sessione& sessione, bool riordina) {
  AvanzamentoModello avanzamento(sessione, 3 * sessione.modello.NumPareti());
  GeneraAllineamenti(sessione, riordina, avanzamento);
}

void RiorganizzaAllineamenti(Sessione& sessione, AvanzamentoModello& avanzamento) {
  Modello& m = sessione.modello;
  PreparaIndiciPareti(m);
  avanzamento.AvanzamentoTotale = 3 * m.NumPareti();
  avanzamento.MostraFaseElaborazione("Riorganizzazione di Allineamenti e Sigle");

  // The table is derived from the names: rebuilt here so that every mesh name the elements carry
  // now is found, whatever was edited since it was last built.
  ElaboraAllineamenti(m);
  // This must precede the renaming below: the meshes still carry the old names, which the elements
  // are about to lose.
  ConvertiMaglieInIndici(m);

  ContatoriAllineamenti contatori;
  auto rinomina = [&](auto& e) {
    // An element without two positive sides keeps its angle, label and text, and takes no number.
    if (!(e.Lx > 0 && e.Ly > 0)) return;
    // Each quarter turn exchanges the sides, so the element covers the same area: angle 120 with
    // Lx 3 and Ly 0.3 becomes angle 30 with Lx 0.3 and Ly 3, hence a Y name such as 1Y30. An angle
    // of -45 becomes 45.
    while (e.Angolo > 45) {
      e.Angolo = static_cast<int16_t>(e.Angolo - 90);
      std::swap(e.Lx, e.Ly);
    }
    while (e.Angolo <= -45) {
      e.Angolo = static_cast<int16_t>(e.Angolo + 90);
      std::swap(e.Lx, e.Ly);
    }
    // A square element counts as X.
    const bool lungoY = e.Lx < e.Ly;
    e.Sigla = lungoY ? Testo(++contatori.y) + "Y" : Testo(++contatori.x) + "X";
    e.Allineamento = e.Sigla;
    if (e.Angolo != 0) e.Allineamento += Testo(e.Angolo);
  };
  // Foundations are numbered first and the walls carry on from there: after three X foundations
  // the first X wall is 4X.
  for (Fondazione& f : m.Fondazioni) rinomina(f);
  for (int k = 1; k <= m.NumPiani(); ++k)
    for (int i = m.Piani(k).PrimaParete; i <= m.Piani(k).UltimaParete; ++i) rinomina(m.Pareti(i));

  avanzamento.AggiornaAvanzamento(m.NumPareti());
  AttendiSecondi(sessione.UI(), 0.5f);
}

void OttimizzaAllineamenti(Sessione& sessione) {
  // The steps below change the model in place, so a full copy is the only way back if one of them
  // throws.
  const Modello prima = sessione.modello;
  FinestraOttimizzazione finestra(sessione.UI());
  try {
    AvanzamentoModello avanzamento(sessione);
    RiorganizzaAllineamenti(sessione, avanzamento);
    // Without reordering the elements keep their places, so the indices now held by the slab
    // meshes still point to the same elements.
    GeneraAllineamenti(sessione, false, avanzamento);
    AggiornaMaglieSolai(sessione, avanzamento);
  } catch (...) {
    sessione.modello = prima;
    throw;
  }
}

}  // namespace rasolt
