/*
 * Lays the floor grid under a one-button toolbar and connects its logic to the drawings and the
 * other windows. Changes made through the button or an undo run in the logic first, then
 * DopoComando reloads the rows and restores the grid position kept in the session. Activating the
 * window takes the same path, so it shows the floors as they are by then.
 */
#include "editors/walls/ui/finestra_piani.h"

#include <QToolBar>
#include <QToolButton>

#include "drawing/aggiornamento.h"
#include "drawing/stato_disegno.h"
#include "model/finestre.h"
#include "model/sessione.h"
#include "model/stato_finestre.h"
#include "platform/qt/griglia_qt.h"

namespace rasolt {

FinestraPiani::FinestraPiani(ContestoFinestre contesto) : FinestraDati(std::move(contesto), kNumero) {
  Sessione& s = c_.s;
  logica_ = std::make_unique<GrigliaPiani>(s);
  logica_->ChiudiFinestra = [this](int n) {
    if (c_.chiudi) c_.chiudi(n);
  };
  logica_->AggiornaDisegni = [this] {
    // The 3D drawing is refreshed on a floor above 0 or in the global view, the 2D one only on a
    // floor above 0; each also needs its surface. With 2D on floor 0 and VistaGlobale3D set, only
    // the 3D one is redrawn.
    if (!c_.disegno) return;
    StatoDisegno& d = *c_.disegno;
    if (d.Finestra3D.Superficie && (c_.s.PianoGrafica3D > 0 || d.VistaGlobale3D)) AggiornaGrafica3D(c_.s, d);
    if (d.Finestra2D.Superficie && c_.s.PianoGrafica2D > 0) AggiornaGrafica2D(c_.s, d);
  };
  logica_->SuModifica = [this](bool si) { AbilitaMenu(!si); };
  auto* barra = new QToolBar(this);
  altezze_ = new QToolButton(barra);
  altezze_->setObjectName(QStringLiteral("cmdAltezze"));
  altezze_->setText(QStringLiteral("H pareti = H piano + H solaio"));
  barra->addWidget(altezze_);
  connect(altezze_, &QToolButton::clicked, this, [this] {
    logica_->AltezzePareti();
    DopoComando();
  });
  PosaGriglia(*logica_, barra);
  // Reaching a new cell turns back on the menus that SuModifica switched off for an edit.
  griglia_->SuCellaCambiata = [this](int, int) {
    AbilitaMenu(true);
    RicordaPosizione();
  };
  s.Finestre().PosizionePiani.PrimaRiga = 0;
  s.Finestre().PosizionePiani.RigaVisibile = 1;
  s.Finestre().PosizionePiani.RigaCorrente = 2;
  CostruisciMenu();
  // The logic catches up with the restored data before the drawings are shown, and the rows are
  // reloaded last.
  RegistraProcedura("AnnullaRipristinaPiani", [this](int) {
    logica_->DopoAnnulla();
    if (c_.mostra) {
      c_.mostra(FinGrafica3D);
      c_.mostra(FinGrafica2D);
    }
    DopoComando();
  });
  RegistraProcedura("ShowPiani", [this](int) { ShowPiani(); });
  ShowPiani();
}

FinestraPiani::~FinestraPiani() { RicordaPosizione(); }

PosizioneGriglia& FinestraPiani::Posizione() { return c_.s.Finestre().PosizionePiani; }

InsiemiAbilitati FinestraPiani::Abilitati() const {
  InsiemiAbilitati a;
  a.Standard = Intervalli({{6, 8}, {13, 14}, {18, 22}, {24, 24}, {31, 31}});
  a.Modifica = {4, 6, 7};
  a.GestioneFinestre = Intervalli({{1, 1}, {3, 3}, {5, 11}, {13, 21}});
  return a;
}

void FinestraPiani::CostruisciMenu() {
  AggiungiMenu(MenuFile());
  AggiungiMenu(MenuEsegui(QStringLiteral("&Esegui"), false));
  AggiungiMenu(MenuFinestra(true));
}

void FinestraPiani::ShowPiani() {
  logica_->ShowPiani();
  setWindowTitle(QString::fromStdString(logica_->Didascalia()));
  griglia_->Ricarica();
}

// The reload comes first, so that the position is applied to the new rows.
void FinestraPiani::DopoComando() {
  ShowPiani();
  PosizionaCella();
}

void FinestraPiani::Attivata() { DopoComando(); }

}  // namespace rasolt
