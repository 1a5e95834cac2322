/*
 * Drives one window's animation with a timer. Scegli hands the chosen item to ScegliAnimazione and
 * starts or stops the timer by the outcome; each tick then runs Passo, which steps the shared
 * drawing state and calls the window's hooks. Ferma and the destructor end it, and the check marks
 * are refreshed from a_ after each choice or stop.
 */
#include "drawwin/animazione_finestra.h"

#include <QAction>
#include <utility>

#include "drawing/stato_disegno.h"
#include "model/messaggi.h"
#include "model/sessione.h"
#include "platform/errori.h"

namespace rasolt {

AnimazioneFinestra::AnimazioneFinestra(Sessione& s, StatoDisegno& d, int16_t finestra, GanciAnimazione ganci)
    : s_(s), d_(d), g_(std::move(ganci)) {
  a_.finestra = finestra;
  timer_.setInterval(500);
  QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] { Passo(); });
}

AnimazioneFinestra::~AnimazioneFinestra() {
  timer_.stop();
  FermaAnimazione(s_, d_, a_);
}

void AnimazioneFinestra::ImpostaVoci(std::vector<QAction*> voci) {
  voci_ = std::move(voci);
  for (QAction* v : voci_) v->setCheckable(true);
  Spunte();
}

void AnimazioneFinestra::Spunte() {
  // Entry k stands for item k + 1, so item 3 ticks entry 2 and an item of 0 clears them all.
  for (std::size_t k = 0; k < voci_.size(); ++k) voci_[k]->setChecked(a_.voce == static_cast<int16_t>(k + 1));
}

EsitoAnimazione AnimazioneFinestra::Scegli(int16_t voce) {
  if (g_.primaDellaScelta) g_.primaDellaScelta(voce);
  // Kept before the choice, which may change a_.voce; the redraw test below needs the item that
  // was running.
  const int16_t precedente = a_.voce;
  const EsitoAnimazione esito = ScegliAnimazione(s_, d_, a_, voce);
  Spunte();
  if (esito == EsitoAnimazione::Avviata) {
    timer_.setInterval(IntervalloAnimazione(a_.finestra, voce));
    timer_.start();
  } else {
    timer_.stop();
  }
  if (g_.blocca) g_.blocca(a_.InCorso());
  // The alignment and seismic-direction items redraw when they stop, so the picture shows no
  // alignment or direction left over from the last tick.
  const bool ridisegna = esito == EsitoAnimazione::Fermata &&
                         (a_.finestra == kFinestra3D ? precedente == Animazione3DAllineamenti
                                                     : precedente == Animazione2DAllineamenti ||
                                                           precedente == Animazione2DDirezioneSismica);
  if (ridisegna && g_.ridisegna) g_.ridisegna();
  return esito;
}

void AnimazioneFinestra::Passo() {
  if (!a_.InCorso()) {
    timer_.stop();
    return;
  }
  try {
    PassoAnimazione(s_, d_, a_);
    // The hook comes between step and redraw, so the controls already show the value about to be
    // drawn.
    if (g_.dopoPasso) g_.dopoPasso(a_);
    if (g_.ridisegna) g_.ridisegna();
  } catch (const ErroreRunTime& e) {
    // A drawing that fails would fail at every tick: the animation stops before the message.
    Ferma();
    MostraErroreRunTime(s_, e);
  }
}

bool AnimazioneFinestra::Ferma() {
  timer_.stop();
  const bool correva = FermaAnimazione(s_, d_, a_);
  d_.AnimazioneInCorso = false;
  Spunte();
  // The unlock does not depend on correva, so calling this with nothing running also leaves the
  // window unlocked.
  if (g_.blocca) g_.blocca(false);
  return correva;
}

}  // namespace rasolt
