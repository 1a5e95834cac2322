/*
 * Catches exceptions that escape event handling, reports them with the command that led there and
 * puts back the project kept before the user's input. notify wraps the delivery of events and
 * counts how deeply they nest; at depth zero a user's input first calls `inizio`, which copies the
 * project, and an escaped exception then goes to `errore`. CollegaGestoreErrori supplies both
 * callbacks, which share one kept copy, and removes them when the main window is destroyed.
 */
#include "shell/applicazione.h"

#include <QAbstractButton>
#include <QAction>
#include <QEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QToolButton>
#include <QWidget>
#include <exception>
#include <memory>

#include "model/errore_inatteso.h"
#include "model/osservatore.h"
#include "model/sessione.h"
#include "shell/finestra_principale.h"

namespace rasolt {

namespace {

// The events by which the user starts a command.
bool InputUtente(const QEvent* e) {
  // `inizio` copies the whole model, so frequent events such as mouse moves and repaints are left
  // out. The release counts as well as the press because Qt buttons fire on release.
  switch (e->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Shortcut:
    case QEvent::Close:
    case QEvent::Drop:
      return true;
    default:
      return false;
  }
}

// An action with object name "mnuSalva" and text "&Salva" gives "mnuSalva (Salva)"; without an
// object name, just "Salva".
std::string NomeAzione(const QAction* a) {
  QString testo = a->text();
  testo.remove(QLatin1Char('&'));
  if (a->objectName().isEmpty()) return testo.trimmed().toStdString();
  return (a->objectName() + QStringLiteral(" (") + testo.trimmed() + QStringLiteral(")")).toStdString();
}

// The project as it was before an input, to put back when the input's command failed halfway.
struct ProgettoConservato {
  Modello modello;
  // Compared with the session's values to tell whether the same project is still open, not written
  // back.
  std::string nome, cartella;
  // The last three mirror the session's "NonValidi" flags, so true means that the results are not
  // valid.
  bool modificato = false, statica = true, sismica = true, esperto = true;
};

}  // namespace

// QApplication keeps using argc and argv, so both must outlive this object.
ApplicazioneRasolt::ApplicazioneRasolt(int& argc, char** argv) : QApplication(argc, argv) {}

bool ApplicazioneRasolt::notify(QObject* destinatario, QEvent* evento) {
  // Input in a dialog that a command runs arrives while that command's event is still being
  // delivered, so the depth is above zero and the copy taken before the command is not
  // overwritten.
  const bool esterno = profondita_ == 0;
  if (esterno && gestore_.inizio && InputUtente(evento)) gestore_.inizio();
  ++profondita_;
  std::string testo;
  try {
    const bool r = QApplication::notify(destinatario, evento);
    // The depth must come down on every way out, here and in both catches; otherwise no later
    // event would count as outermost.
    --profondita_;
    return r;
  } catch (const std::exception& e) {
    --profondita_;
    if (!gestore_.errore) throw;
    testo = TestoEccezione(e);
  } catch (...) {
    --profondita_;
    if (!gestore_.errore) throw;
    testo = "eccezione sconosciuta";
  }
  // This call lies outside the try, so whatever the handler itself throws leaves notify.
  gestore_.errore(DescriviComando(destinatario, evento), testo, esterno);
  return true;
}

std::string DescriviComando(QObject* destinatario, QEvent* evento) {
  std::string comando;
  if (const auto* a = qobject_cast<QAction*>(destinatario)) {
    comando = NomeAzione(a);
  } else if (const auto* m = qobject_cast<QMenu*>(destinatario); m && m->activeAction()) {
    comando = NomeAzione(m->activeAction());
  } else if (const auto* t = qobject_cast<QToolButton*>(destinatario); t && t->defaultAction()) {
    // QToolButton is also a QAbstractButton, so it is tried first to name the command by its
    // action.
    comando = NomeAzione(t->defaultAction());
  } else if (const auto* b = qobject_cast<QAbstractButton*>(destinatario)) {
    // A button that shows only an icon has no text and is named by its tooltip.
    comando = (b->text().isEmpty() ? b->toolTip() : b->text()).remove(QLatin1Char('&')).trimmed().toStdString();
  }
  // Reached when the receiver is of another kind or its label is empty: the event itself is named
  // instead.
  if (comando.empty()) {
    switch (evento->type()) {
      case QEvent::KeyPress: {
        const auto* k = static_cast<const QKeyEvent*>(evento);
        comando = "tasto " + QKeySequence(k->keyCombination()).toString().toStdString();
        break;
      }
      case QEvent::Close: comando = "chiusura"; break;
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick: comando = "clic"; break;
      default: comando = "evento " + std::to_string(static_cast<int>(evento->type())); break;
    }
  }
  // "[*]" is Qt's placeholder for the modified mark, which windowTitle() returns unreplaced.
  if (const auto* w = qobject_cast<QWidget*>(destinatario); w && w->window() && !w->window()->windowTitle().isEmpty())
    comando += ", finestra \"" + w->window()->windowTitle().remove(QStringLiteral("[*]")).trimmed().toStdString() + "\"";
  return comando;
}

void CollegaGestoreErrori(FinestraPrincipale& principale) {
  auto* app = dynamic_cast<ApplicazioneRasolt*>(QCoreApplication::instance());
  if (!app) return;
  Sessione& s = principale.S();
  // Shared by the two callbacks: the one writes it, the other reads it.
  auto conservato = std::make_shared<ProgettoConservato>();
  ApplicazioneRasolt::Gestore g;
  g.inizio = [&s, conservato] {
    conservato->modello = s.modello;
    conservato->nome = s.NomeProgetto;
    conservato->cartella = s.PercorsoProgetti;
    conservato->modificato = s.ProgettoModificato;
    conservato->statica = s.RisultatiStaticaNonValidi;
    conservato->sismica = s.RisultatiSismicaNonValidi;
    conservato->esperto = s.RisultatiEspertoNonValidi;
  };
  g.errore = [&s, conservato](const std::string& comando, const std::string& testo, bool esterno) {
    MostraErroreInatteso(s, "rasolt", comando, testo);
    // An inner exception is only reported: the outer command is still running and goes on with the
    // present model.
    if (!esterno) return;
    // Another project put in place whole by the input (an open, a new project) stays: its name,
    // parameters and undo chain go with it, and the previous model alone would be a mix of both.
    if (s.NomeProgetto != conservato->nome || s.PercorsoProgetti != conservato->cartella) return;
    try {
      s.modello = conservato->modello;
      // The active data window rebuilds its grid from the project put back.
      s.Osservatore().RicaricaDopoAnnulla();
      // The flags follow the reload, so the kept values stand whatever the reload did to them; the
      // drawings and toolbars are refreshed last, from the final state.
      s.ProgettoModificato = conservato->modificato;
      s.RisultatiStaticaNonValidi = conservato->statica;
      s.RisultatiSismicaNonValidi = conservato->sismica;
      s.RisultatiEspertoNonValidi = conservato->esperto;
      s.Osservatore().AggiornaDisegni();
      s.Osservatore().AggiornaBarreStrumenti();
    } catch (const std::exception& e) {
      // A failure while putting the project back gets its own message instead of escaping from
      // notify.
      MostraErroreInatteso(s, "rasolt", "ripristino del progetto dopo " + comando, TestoEccezione(e));
    }
  };
  app->ImpostaGestore(std::move(g));
  // The session goes with the main window: so does the handler.
  QObject::connect(&principale, &QObject::destroyed, app, [app] { app->ImpostaGestore({}); });
}

}  // namespace rasolt
