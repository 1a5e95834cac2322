/*
 * Marks the selected rows and turns selections, edits and moves of the current row into redraws of
 * the plan and the 3D view. Ridisegna2D and Ridisegna3D must be set before AggiornaDisegni runs,
 * directly or as the callback of the shared Cambia. A view is drawn only if its menu check and its
 * flag are both on.
 */
#include "editors/walls/griglia_elementi.h"

#include "drawing/aggiornamento.h"
#include "drawing/stato_disegno.h"
#include "editors/walls/cambia.h"
#include "model/sessione.h"

namespace rasolt {

StileCella GrigliaElementi::Stile(int32_t riga, int colonna) const {
  StileCella st = AdattatoreGriglia::Stile(riga, colonna);
  if (riga >= 0 && riga < NumRighe() && Selezione(riga)) {
    st.Grassetto = true;
    st.Testo = ColoreRGB(0, 0, 255);
  }
  return st;
}

bool GrigliaElementi::Selezionata(int32_t riga) const { return riga >= 0 && riga < NumRighe() && Selezione(riga); }

void GrigliaElementi::InvertiSelezione(const std::vector<int32_t>& righe) {
  for (int32_t r : righe)
    if (r >= 0 && r < NumRighe()) {
      bool& selezionato = Selezione(r);
      selezionato = !selezionato;
    }
  Ridisegna2D = Ridisegna3D = true;
  AggiornaDisegni(false);
}

void GrigliaElementi::Cambia(bool comandiUndo, bool daRicalcolare) {
  rasolt::Cambia(s_, politica_, comandiUndo, daRicalcolare, [this] { AggiornaDisegni(false); });
}

void GrigliaElementi::AggiornaDisegni(bool eseguiOttimizza) {
  if (!disegno_) return;
  StatoDisegno& d = *disegno_;
  const bool scalaVariabile = s_.Disegno.OpzioniDisegno(30);
  if (Aggiorna3D && Ridisegna3D && d.Finestra3D.Superficie) {
    if (eseguiOttimizza && scalaVariabile) d.RiadattaVista = true;
    AggiornaGrafica3D(s_, d);
  }
  if (!(Aggiorna2D && Ridisegna2D)) return;
  // Comes before the surface test, so the plan's centre is updated even with no plan to draw on.
  if (d.PanAutomatico) CentraPianta(d);
  if (!d.Finestra2D.Superficie) return;
  if (eseguiOttimizza && scalaVariabile) d.RiadattaVista = true;
  AggiornaGrafica2D(s_, d);
}

void GrigliaElementi::SegueRiga() {
  const bool evidenzia = s_.Disegno.OpzioniDisegno(26);
  // A panning plan moves its centre with the row, so it redraws even without the highlight.
  Ridisegna2D = evidenzia || (disegno_ && disegno_->PanAutomatico);
  Ridisegna3D = evidenzia;
  AggiornaDisegni(false);
}

}  // namespace rasolt
