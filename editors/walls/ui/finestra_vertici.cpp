/*
 * Hosts an EditorVertici in a grid with its own small toolbar, and ends itself through a single
 * exit. Chiudi, Conferma and the loss of activation all settle the editor first and then call
 * Scarica, which permits the close and queues it. The main toolbars are switched off by the
 * constructor and on activation, and come back on in the destructor.
 */
#include "editors/walls/ui/finestra_vertici.h"

#include <QAction>
#include <QHeaderView>
#include <QMdiSubWindow>
#include <QTableView>
#include <QMenu>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include "drawing/aggiornamento.h"
#include "drawing/stato_disegno.h"
#include "model/finestre.h"
#include "model/sessione.h"
#include "platform/qt/griglia_qt.h"
#include "platform/qt/twips.h"

namespace rasolt {

FinestraVertici::FinestraVertici(ContestoFinestre contesto, bool diParete, int indice)
    : FinestraFiglia(kNumero), c_(std::move(contesto)) {
  ImpostaVoceTabella(PostoVertici);
  ImpostaChiudibile(false);
  StatoDisegno* disegno = c_.disegno;
  Sessione& s = c_.s;
  // The callback captures the session and the drawing pointer rather than the window, and does
  // nothing without a drawing.
  editor_ = std::make_unique<EditorVertici>(s, diParete, indice, [&s, disegno] {
    if (disegno) AggiornaDisegni(s, *disegno);
  });
  setWindowTitle(QString::fromStdString(editor_->Didascalia()));
  // The form's menus are there, all disabled.
  for (const char* titolo : {"&File", "Ese&gui", "&Modifica", "&Sposta", "&Copia", "&Unifica", "&Opzioni", "&Edit",
                             "&Disegna", "Fi&nestra", "&?"}) {
    auto* m = new QMenu(QString::fromUtf8(titolo), this);
    m->menuAction()->setEnabled(false);
    AggiungiMenu(m);
  }
  barra_ = new QToolBar(this);
  barra_->setToolButtonStyle(Qt::ToolButtonTextOnly);
  const auto pulsante = [this](const char* testo, const char* suggerimento, void (FinestraVertici::*f)()) {
    QAction* a = barra_->addAction(QString::fromUtf8(testo));
    a->setToolTip(QString::fromUtf8(suggerimento));
    a->setStatusTip(QStringLiteral(" %1 ").arg(QString::fromUtf8(suggerimento)));
    connect(a, &QAction::triggered, this, [this, f] { (this->*f)(); });
    return a;
  };
  pulsante("Chiudi", "Chiudi", &FinestraVertici::Chiudi);
  barra_->addSeparator();
  pulsante("Conferma", "Conferma", &FinestraVertici::Conferma);
  barra_->addSeparator();
  QAction* unifica = pulsante("Unifica Altezze", "Per Pareti: Unifica Altezze", &FinestraVertici::UnificaAltezze);
  // Unifying heights applies to walls only, so the button is disabled for a foundation.
  unifica->setEnabled(diParete);
  griglia_ = new GrigliaQt(*editor_, s.PercorsoFiles, this);
  auto* strato = new QVBoxLayout(this);
  strato->setContentsMargins(0, 0, 0, 0);
  strato->setSpacing(0);
  strato->addWidget(barra_);
  strato->addWidget(griglia_, 1);
  editor_->Posizione = {1, 0, 0, 0, 1, 0};
  griglia_->ImpostaPosizione(editor_->Posizione);
  // The grid is as wide as its columns plus 50 twips (350 from five vertices on), five rows high.
  const double tpp = TwipsPerPixel(this);
  int colonne = 0;
  for (const ColonnaGriglia& c : editor_->Colonne()) colonne += c.Larghezza;
  // The column widths are taken in pixels from the grid itself; only the surplus of
  // LarghezzaGriglia over the columns' sum is converted from twips. Columns adding up to 3000 in a
  // grid of 3050 leave 50 twips to convert.
  const int larghezza = griglia_->LarghezzaColonne() + Pixel(editor_->LarghezzaGriglia() - colonne, tpp);
  const int alto = griglia_->Vista()->horizontalHeader()->sizeHint().height() +
                   5 * griglia_->Vista()->verticalHeader()->defaultSectionSize() + Pixel(60, tpp);
  griglia_->setMinimumSize(larghezza, alto);
  setMinimumWidth(std::max(Pixel(3000, tpp), larghezza));
  if (c_.abilitaBarre) c_.abilitaBarre(false);
}

// The editor is unloaded while the session and window are still usable, then the toolbars return.
FinestraVertici::~FinestraVertici() {
  editor_->Scarica();
  if (c_.abilitaBarre) c_.abilitaBarre(true);
}

QWidget* FinestraVertici::Griglia() { return griglia_->Vista(); }

void FinestraVertici::Attivata() {
  if (c_.abilitaBarre) c_.abilitaBarre(false);
}

void FinestraVertici::Disattivata() {
  // Leaving the window keeps its edits and records them as Conferma does.
  if (editor_->Scaricato()) return;
  editor_->ConfermaModifiche();
  Scarica();
}

// The base class goes first; after it the window confirms and closes just as when it loses
// activation.
void FinestraVertici::RegistraModifiche() {
  FinestraFiglia::RegistraModifiche();
  Disattivata();
}

// Unlike Conferma, this does not call ConfermaModifiche before closing.
void FinestraVertici::Chiudi() {
  editor_->Chiudi();
  Scarica();
}

void FinestraVertici::Conferma() {
  editor_->ConfermaModifiche();
  Scarica();
}

void FinestraVertici::UnificaAltezze() {
  editor_->UnificaAltezze(griglia_->RigaCorrente());
  // The editor has changed heights behind the grid, so the cells must be read again.
  griglia_->AggiornaCelle();
}

void FinestraVertici::Scarica() {
  // PuoChiudere returns this flag, so it has to be set before the close is attempted.
  chiusura_ = true;
  // The sub-window closes once the event that got here is over.
  if (auto* sotto = qobject_cast<QMdiSubWindow*>(parentWidget()))
    QTimer::singleShot(0, sotto, [sotto] { sotto->close(); });
}

}  // namespace rasolt
