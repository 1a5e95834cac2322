/*
 * Opens and closes three companion windows that work on the same session and drawing state. An
 * opening first closes the other companions, then creates or reuses its own window, shows it and
 * raises it. The guarded pointers drop a window once it is destroyed, so the next opening builds a
 * new one.
 */
#include "drawing/ui/finestre_ausiliarie.h"

#include "drawing/legenda.h"
#include "drawing/stato_disegno.h"
#include "drawing/tipi_disegno.h"
#include "drawing/ui/galleria_qt.h"
#include "drawing/ui/legenda_qt.h"
#include "drawing/ui/parametri_disegno_qt.h"
#include "model/sessione.h"

namespace rasolt {

namespace {

template <class F>
void Chiudi(QPointer<F>& f) {
  if (f) f->close();
  // Destruction may come later than close, so clearing the pointer makes the window count as
  // closed at once.
  f = nullptr;
}

}  // namespace

FinestreAusiliarieDisegno::FinestreAusiliarieDisegno(Sessione& s, StatoDisegno& d, QWidget* principale)
    : s_(s), d_(d), principale_(principale) {}

FinestreAusiliarieDisegno::~FinestreAusiliarieDisegno() {
  ChiudiParametri();
  ChiudiLegenda();
  // Closing the gallery writes its place into the session, which must still be alive here.
  ChiudiGalleria();
}

FinestraParametriDisegno* FinestreAusiliarieDisegno::ApriParametri(int finestra) {
  ChiudiLegenda();
  ChiudiGalleria();
  // Unlike the other two, this window is rebuilt on each opening, because its redraw callback is
  // bound to one drawing window.
  ChiudiParametri();
  d_.FinestraGraficaAttiva = static_cast<int16_t>(finestra);
  parametri_ = new FinestraParametriDisegno(s_, d_, principale_, [this, finestra] {
    if (Ridisegna) Ridisegna(finestra);
  });
  parametri_->show();
  parametri_->raise();
  return parametri_;
}

FinestraLegenda* FinestreAusiliarieDisegno::ApriLegenda(int finestra) {
  ChiudiParametri();
  ChiudiGalleria();
  // The legend must exist before the redraw that fills it.
  if (!legenda_) legenda_ = new FinestraLegenda(d_, principale_);
  d_.FinestraGraficaAttiva = static_cast<int16_t>(finestra);
  // The legend is filled by the window's redraw; without one, from the type alone.
  if (Ridisegna) {
    Ridisegna(finestra);
  } else {
    DisegnaLegenda(s_, d_, TipoFinestra(s_, static_cast<int16_t>(finestra)));
    legenda_->Aggiorna();
  }
  legenda_->show();
  legenda_->raise();
  return legenda_;
}

FinestraGalleria* FinestreAusiliarieDisegno::ApriGalleria() {
  ChiudiLegenda();
  ChiudiParametri();
  // ControllaDimensioni is used only while the gallery is built, so setting it later does not move
  // an open one.
  if (!galleria_) galleria_ = new FinestraGalleria(s_, principale_, ControllaDimensioni);
  galleria_->show();
  galleria_->raise();
  galleria_->activateWindow();
  return galleria_;
}

FinestraParametriDisegno* FinestreAusiliarieDisegno::Parametri() const { return parametri_; }
FinestraLegenda* FinestreAusiliarieDisegno::Legenda() const { return legenda_; }
FinestraGalleria* FinestreAusiliarieDisegno::Galleria() const { return galleria_; }

void FinestreAusiliarieDisegno::ChiudiParametri() { Chiudi(parametri_); }
void FinestreAusiliarieDisegno::ChiudiLegenda() { Chiudi(legenda_); }
void FinestreAusiliarieDisegno::ChiudiGalleria() { Chiudi(galleria_); }

}  // namespace rasolt
