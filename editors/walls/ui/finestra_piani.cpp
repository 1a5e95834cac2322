#include "editors/walls/ui/finestra_piani.h"

#include <QMenu>
#include <QMdiSubWindow>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "drawing/aggiornamento.h"
#include "drawing/stato_disegno.h"
#include "model/comando_salva.h"
#include "model/finestre.h"
#include "model/sessione.h"
#include "model/stato_finestre.h"
#include "platform/errori.h"
#include "model/messaggi.h"
#include "platform/qt/griglia_qt.h"
#include "platform/qt/twips.h"

namespace rasolt {
namespace {

std::vector<int> Da(std::initializer_list<std::pair<int, int>> intervalli) {
  std::vector<int> v;
  for (auto [a, b] : intervalli)
    for (int i = a; i <= b; ++i) v.push_back(i);
  return v;
}

constexpr int Ctrl(Qt::Key tasto) { return (Qt::CTRL | tasto).toCombined(); }

}  // namespace

FinestraPiani::FinestraPiani(ContestoFinestre contesto) : FinestraFiglia(kNumero), c_(std::move(contesto)) {
  Sessione& s = c_.s;
  logica_ = std::make_unique<GrigliaPiani>(s);
  logica_->ChiudiFinestra = [this](int n) {
    if (c_.chiudi) c_.chiudi(n);
  };
  logica_->AggiornaDisegni = [this] {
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
    ShowPiani();
    PosizionaCella();
  });
  griglia_ = new GrigliaQt(*logica_, s.PercorsoFiles, this);
  griglia_->SuCellaCambiata = [this](int, int) {
    AbilitaMenu(true);
    c_.s.Finestre().PosizionePiani = griglia_->LeggiPosizione();
  };
  auto* strato = new QVBoxLayout(this);
  strato->setContentsMargins(0, 0, 0, 0);
  strato->setSpacing(0);
  strato->addWidget(barra);
  strato->addWidget(griglia_);
  s.Finestre().PosizionePiani.PrimaRiga = 0;
  s.Finestre().PosizionePiani.RigaVisibile = 1;
  s.Finestre().PosizionePiani.RigaCorrente = 2;
  CostruisciMenu();
  RegistraProcedura("AnnullaRipristinaPiani", [this](int) {
    logica_->DopoAnnulla();
    if (c_.mostra) {
      c_.mostra(FinGrafica3D);
      c_.mostra(FinGrafica2D);
    }
    ShowPiani();
    PosizionaCella();
  });
  RegistraProcedura("ShowPiani", [this](int) { ShowPiani(); });
  const double tpp = TwipsPerPixel(this);
  setMinimumSize(Pixel(3000, tpp), Pixel(std::max<int>(s.Finestre().Area.AltezzaMinimaFinestre, 600), tpp));
  ShowPiani();
}

FinestraPiani::~FinestraPiani() { c_.s.Finestre().PosizionePiani = griglia_->LeggiPosizione(); }

QWidget* FinestraPiani::Griglia() { return griglia_->Vista(); }

InsiemiAbilitati FinestraPiani::Abilitati() const {
  InsiemiAbilitati a;
  a.Standard = Da({{6, 8}, {13, 14}, {18, 22}, {24, 24}, {31, 31}});
  a.Modifica = {4, 6, 7};
  a.GestioneFinestre = Da({{1, 1}, {3, 3}, {5, 11}, {13, 21}});
  return a;
}

void FinestraPiani::CostruisciMenu() {
  const auto voce = [this](QMenu* m, const char* nome, const char* testo, std::function<void()> f, int tasto = 0) {
    QAction* a = m->addAction(QString::fromUtf8(testo));
    a->setObjectName(QString::fromUtf8(nome));
    if (tasto) a->setShortcut(QKeySequence(tasto));
    connect(a, &QAction::triggered, this, [this, f = std::move(f)] {
      try {
        f();
      } catch (const ErroreRunTime& e) {
        MostraErroreRunTime(c_.s, e);
      }
    });
    return a;
  };
  const auto progetto = [this](const char* procedura) {
    return [this, procedura] {
      if (!c_.mostra) return;
      if (FinestraFiglia* p = c_.mostra(FinProgetto)) p->EseguiProcedura(procedura);
    };
  };
  const auto mostra = [this](int n) {
    return [this, n] {
      if (c_.mostra) c_.mostra(n);
    };
  };
  auto* file = new QMenu(QStringLiteral("&File"), this);
  voce(file, "mnuFileProgetto", "Finestra Proge&tto", mostra(FinProgetto));
  voce(file, "mnuFileSalva", "&Salva", [this] { SalvataggioFile(c_.s); }, (Qt::SHIFT | Qt::Key_F12).toCombined());
  AggiungiMenu(file);
  auto* esegui = new QMenu(QStringLiteral("&Esegui"), this);
  voce(esegui, "mnuEseguiCheckUp", "Chec&k-up Dati", progetto("EseguiCheckUp"), Ctrl(Qt::Key_K));
  voce(esegui, "mnuEseguiStatica", "Analisi &Statica", progetto("EseguiStatica"), Qt::Key_F7);
  voce(esegui, "mnuEseguiSismica", "&Analisi Sismica", progetto("EseguiSismica"), Qt::Key_F8);
  AggiungiMenu(esegui);
  auto* finestra = new QMenu(QStringLiteral("Fi&nestra"), this);
  voce(finestra, "mnuFinestraProgetto", "Prog&etto", mostra(FinProgetto), Ctrl(Qt::Key_E));
  voce(finestra, "mnuFinestraPareti", "&Pareti", mostra(FinPareti), Ctrl(Qt::Key_P));
  voce(finestra, "mnuFinestraFondazioni", "&Fondazioni", mostra(FinFondazioni), Ctrl(Qt::Key_F));
  voce(finestra, "mnuFinestraSolai", "&Solai", mostra(FinSolai), Ctrl(Qt::Key_S));
  voce(finestra, "mnuFinestraTabellaMateriali", "&Tabella Materiali", mostra(FinTabMat), Ctrl(Qt::Key_T));
  voce(finestra, "mnuFinestraTabellaSolai", "Tabella S&olai", mostra(FinTabSol), Ctrl(Qt::Key_O));
  voce(finestra, "mnuFinestraGrafica2D", "Grafica &2D", mostra(FinGrafica2D), Ctrl(Qt::Key_F2));
  voce(finestra, "mnuFinestraGrafica3D", "Grafica &3D", mostra(FinGrafica3D), Ctrl(Qt::Key_F3));
  voce(finestra, "mnuFinestraRelazione", "&Relazione", mostra(FinRelazione), Ctrl(Qt::Key_R));
  finestra->addSeparator();
  voce(finestra, "mnuFinestraSovrapponi", "Sovrapponi", [this] { if (c_.sovrapponi) c_.sovrapponi(); });
  voce(finestra, "mnuFinestraAffianca", "Affianca", [this] { if (c_.affianca) c_.affianca(); });
  voce(finestra, "mnuFinestraDisponi", "Disponi", [this] {
    if (c_.disponi) c_.disponi(kNumero);
    if (c_.mostra)
      for (int n : {int(FinGrafica2D), int(FinGrafica3D), kNumero}) c_.mostra(n);
  });
  AggiungiMenu(finestra);
}

QAction* FinestraPiani::Azione(const QString& nome) const {
  for (QMenu* m : Menu())
    for (QAction* a : m->actions())
      if (a->objectName() == nome) return a;
  return nullptr;
}

void FinestraPiani::AbilitaMenu(bool abilita) {
  for (QMenu* m : Menu()) m->menuAction()->setEnabled(abilita);
  if (c_.abilitaBarre) c_.abilitaBarre(abilita);
}

void FinestraPiani::ShowPiani() {
  logica_->ShowPiani();
  setWindowTitle(QString::fromStdString(logica_->Didascalia()));
  griglia_->Ricarica();
}

void FinestraPiani::PosizionaCella() {
  PosizioneGriglia p = c_.s.Finestre().PosizionePiani;
  p.PrimaRiga = std::max(0, p.PrimaRiga);
  griglia_->ImpostaPosizione(p);
}

void FinestraPiani::Attivata() {
  ShowPiani();
  PosizionaCella();
}

void FinestraPiani::Disattivata() { c_.s.Finestre().PosizionePiani = griglia_->LeggiPosizione(); }

}  // namespace rasolt
