#include "editors/elements/ui/finestra_tabella_solai.h"

#include <QMenu>
#include <QTableView>
#include <QVBoxLayout>

#include "model/comando_salva.h"
#include "model/finestre.h"
#include "model/messaggi.h"
#include "model/sessione.h"
#include "model/stato_finestre.h"
#include "platform/errori.h"
#include "platform/qt/griglia_qt.h"
#include "platform/qt/twips.h"

namespace rasolt {
namespace {

constexpr int Ctrl(Qt::Key tasto) { return (Qt::CTRL | tasto).toCombined(); }

}  // namespace

FinestraTabellaSolai::FinestraTabellaSolai(ContestoFinestre contesto)
    : FinestraFiglia(kNumero), c_(std::move(contesto)) {
  logica_ = std::make_unique<GrigliaTabellaSolai>(c_.s);
  griglia_ = new GrigliaQt(*logica_, c_.s.PercorsoFiles, this);
  griglia_->SuCellaCambiata = [this](int, int) {
    AbilitaMenu(true);
    logica_->Posizione = griglia_->LeggiPosizione();
  };
  auto* strato = new QVBoxLayout(this);
  strato->setContentsMargins(0, 0, 0, 0);
  strato->addWidget(griglia_);
  CostruisciMenu();
  const auto riga = [this](std::function<void()> f) {
    return [this, f = std::move(f)](int) {
      logica_->Posizione = griglia_->LeggiPosizione();
      f();
      ShowTabSol();
      PosizionaCella();
    };
  };
  RegistraProcedura("AggiungiTabSol", riga([this] { logica_->Aggiungi(); }));
  RegistraProcedura("EliminaTabSol", riga([this] { logica_->Elimina(logica_->Posizione.RigaCorrente); }));
  const double tpp = TwipsPerPixel(this);
  setMinimumSize(Pixel(3000, tpp), Pixel(std::max<int>(c_.s.Finestre().Area.AltezzaMinimaFinestre, 600), tpp));
  ShowTabSol();
}

QWidget* FinestraTabellaSolai::Griglia() { return griglia_->Vista(); }

InsiemiAbilitati FinestraTabellaSolai::Abilitati() const {
  InsiemiAbilitati a;
  a.Standard = {31};
  a.Modifica = {4, 20, 22, 23};
  a.GestioneFinestre = {1, 2, 3, 5, 6, 7, 8, 10, 11, 13, 14, 15, 16, 17, 18, 19, 20};
  return a;
}

void FinestraTabellaSolai::CostruisciMenu() {
  const auto voce = [this](QMenu* m, const char* nome, const char* testo, std::function<void()> f, int tasto = 0) {
    QAction* a = m->addAction(QString::fromUtf8(testo));
    a->setObjectName(QString::fromUtf8(nome));
    if (tasto) a->setShortcut(QKeySequence(tasto));
    connect(a, &QAction::triggered, this, [this, f = std::move(f)] {
      try {
        logica_->Posizione = griglia_->LeggiPosizione();
        f();
        ShowTabSol();
        PosizionaCella();
      } catch (const ErroreRunTime& e) {
        MostraErroreRunTime(c_.s, e);
      }
    });
    return a;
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
  auto* modifica = new QMenu(QStringLiteral("&Modifica"), this);
  voce(modifica, "mnuModificaAggiungi", "&Aggiungi", [this] { logica_->Aggiungi(); }, Ctrl(Qt::Key_A));
  voce(modifica, "mnuModificaInserisci", "&Inserisci", [this] { logica_->Inserisci(logica_->Posizione.RigaCorrente); },
       Ctrl(Qt::Key_I));
  voce(modifica, "mnuModificaElimina", "&Elimina", [this] { logica_->Elimina(logica_->Posizione.RigaCorrente); },
       Ctrl(Qt::Key_Y));
  AggiungiMenu(modifica);
  auto* opzioni = new QMenu(QStringLiteral("&Opzioni"), this);
  voce(opzioni, "mnuOpzioniSalvaUtente", "S&alva come Tabella Utente", [this] { logica_->SalvaUtente(); });
  voce(opzioni, "mnuOpzioniTabellaUtente", "Carica Tabella &Utente", [this] { logica_->CaricaLibreria("tab"); });
  voce(opzioni, "mnuOpzioniTabellaStandard", "Carica &Tabella Standard", [this] { logica_->CaricaLibreria("std"); });
  AggiungiMenu(opzioni);
  auto* finestra = new QMenu(QStringLiteral("Fi&nestra"), this);
  const struct {
    const char* nome;
    const char* testo;
    int tasto;
    int numero;
  } voci[] = {{"mnuFinestraProgetto", "Prog&etto", Ctrl(Qt::Key_E), FinProgetto},
              {"mnuFinestraPiani", "Pia&ni", Ctrl(Qt::Key_N), FinPiani},
              {"mnuFinestraPareti", "&Pareti", Ctrl(Qt::Key_P), FinPareti},
              {"mnuFinestraFondazioni", "&Fondazioni", Ctrl(Qt::Key_F), FinFondazioni},
              {"mnuFinestraSolai", "&Solai", Ctrl(Qt::Key_S), FinSolai},
              {"mnuFinestraTabellaMateriali", "&Tabella Materiali", Ctrl(Qt::Key_T), FinTabMat},
              {"mnuFinestraGrafica2D", "Grafica &2D", Ctrl(Qt::Key_F2), FinGrafica2D},
              {"mnuFinestraGrafica3D", "Grafica &3D", Ctrl(Qt::Key_F3), FinGrafica3D},
              {"mnuFinestraRelazione", "&Relazione", Ctrl(Qt::Key_R), FinRelazione}};
  for (const auto& v : voci) {
    QAction* a = finestra->addAction(QString::fromUtf8(v.testo));
    a->setObjectName(QString::fromUtf8(v.nome));
    a->setShortcut(QKeySequence(v.tasto));
    connect(a, &QAction::triggered, this, mostra(v.numero));
  }
  finestra->addSeparator();
  connect(finestra->addAction(QStringLiteral("Sovrapponi")), &QAction::triggered, this,
          [this] { if (c_.sovrapponi) c_.sovrapponi(); });
  connect(finestra->addAction(QStringLiteral("Affianca")), &QAction::triggered, this,
          [this] { if (c_.affianca) c_.affianca(); });
  connect(finestra->addAction(QStringLiteral("Disponi")), &QAction::triggered, this,
          [this] { if (c_.disponi) c_.disponi(kNumero); });
  AggiungiMenu(finestra);
}

QAction* FinestraTabellaSolai::Azione(const QString& nome) const {
  for (QMenu* m : Menu())
    for (QAction* a : m->actions())
      if (a->objectName() == nome) return a;
  return nullptr;
}

void FinestraTabellaSolai::AbilitaMenu(bool abilita) {
  for (QMenu* m : Menu())
    if (m->title() != QStringLiteral("&File") && m->title() != QStringLiteral("&Opzioni"))
      m->menuAction()->setEnabled(abilita);
  if (c_.abilitaBarre) c_.abilitaBarre(abilita);
}

void FinestraTabellaSolai::ShowTabSol() {
  logica_->ShowTabSol();
  setWindowTitle(QString::fromStdString(logica_->Didascalia()));
  griglia_->Ricarica();
}

void FinestraTabellaSolai::PosizionaCella() { griglia_->ImpostaPosizione(logica_->Posizione); }

void FinestraTabellaSolai::Attivata() {
  ShowTabSol();
  logica_->AzzeraPosizione();
  PosizionaCella();
}

void FinestraTabellaSolai::Disattivata() { logica_->Posizione = griglia_->LeggiPosizione(); }

}  // namespace rasolt
