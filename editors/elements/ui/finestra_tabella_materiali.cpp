#include "editors/elements/ui/finestra_tabella_materiali.h"

#include <QColorDialog>
#include <QMenu>
#include <QTableView>
#include <QVBoxLayout>

#include "editors/walls/griglia_pareti.h"
#include "editors/walls/ui/menu_dati.h"
#include "model/comando_salva.h"
#include "model/finestre.h"
#include "model/sessione.h"
#include "model/stato_finestre.h"
#include "platform/qt/griglia_qt.h"
#include "platform/qt/twips.h"

namespace rasolt {
namespace {

constexpr int Ctrl(Qt::Key tasto) { return (Qt::CTRL | tasto).toCombined(); }

// The colour as the table holds it (red in the low byte) and back.
QColor Qt(int32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }
int32_t DaQt(const QColor& c) { return ColoreRGB(c.red(), c.green(), c.blue()); }

}  // namespace

FinestraTabellaMateriali::FinestraTabellaMateriali(ContestoFinestre contesto)
    : FinestraFiglia(kNumero), c_(std::move(contesto)) {
  logica_ = std::make_unique<GrigliaTabellaMateriali>(c_.s);
  griglia_ = new GrigliaQt(*logica_, c_.s.PercorsoFiles, this);
  logica_->ScegliColore = [this](int32_t iniziale) -> std::optional<int32_t> {
    const QColor c = QColorDialog::getColor(Qt(iniziale), this);
    if (!c.isValid()) return std::nullopt;
    return DaQt(c);
  };
  griglia_->SuCellaCambiata = [this](int, int) {
    AbilitaMenu(true);
    logica_->Posizione = griglia_->LeggiPosizione();
    // The current row is drawn bold.
    griglia_->AggiornaCelle();
  };
  auto* strato = new QVBoxLayout(this);
  strato->setContentsMargins(0, 0, 0, 0);
  strato->addWidget(griglia_);
  CostruisciMenu();
  const auto riga = [this](std::function<void()> f) {
    return [this, f = std::move(f)](int) {
      logica_->Posizione = griglia_->LeggiPosizione();
      f();
      ShowTabMat();
      PosizionaCella();
    };
  };
  RegistraProcedura("AggiungiTabMat", riga([this] { logica_->Aggiungi(); }));
  RegistraProcedura("EliminaTabMat", riga([this] { logica_->Elimina(logica_->Posizione.RigaCorrente); }));
  const double tpp = TwipsPerPixel(this);
  setMinimumSize(Pixel(3000, tpp), Pixel(std::max<int>(c_.s.Finestre().Area.AltezzaMinimaFinestre, 600), tpp));
  ShowTabMat();
}

QWidget* FinestraTabellaMateriali::Griglia() { return griglia_->Vista(); }

InsiemiAbilitati FinestraTabellaMateriali::Abilitati() const {
  InsiemiAbilitati a;
  a.Standard = {31};
  a.Modifica = {4, 20, 22, 23};
  a.GestioneFinestre = Intervalli({{1, 3}, {5, 7}, {9, 11}, {13, 21}});
  return a;
}

QAction* FinestraTabellaMateriali::Azione(const QString& nome) const { return AzioneMenu(Menu(), nome); }

void FinestraTabellaMateriali::CostruisciMenu() {
  GrigliaTabellaMateriali& g = *logica_;
  // Each entry works on the position the grid shows, then shows the table at the one it leaves.
  const auto v = [this](QMenu* m, const char* nome, const QString& testo, std::function<void()> f, int tasto = 0,
                        int spunta = -1) {
    return VoceMenu(this, c_.s, m, nome, testo, [this, f = std::move(f)] {
      logica_->Posizione = griglia_->LeggiPosizione();
      f();
      ShowTabMat();
      PosizionaCella();
    }, tasto, spunta);
  };
  const auto mostra = [this](int n) {
    return [this, n] {
      if (c_.mostra) c_.mostra(n);
    };
  };
  auto* file = new QMenu(QStringLiteral("&File"), this);
  v(file, "mnuFileProgetto", QStringLiteral("Finestra Proge&tto"), mostra(FinProgetto));
  v(file, "mnuFileSalva", QStringLiteral("&Salva"), [this] { SalvataggioFile(c_.s); },
    (Qt::SHIFT | Qt::Key_F12).toCombined());
  AggiungiMenu(file);
  auto* modifica = new QMenu(QStringLiteral("&Modifica"), this);
  v(modifica, "mnuModificaAggiungi", QStringLiteral("&Aggiungi"), [&g] { g.Aggiungi(); }, Ctrl(Qt::Key_A));
  v(modifica, "mnuModificaInserisci", QStringLiteral("&Inserisci"), [&g] { g.Inserisci(g.Posizione.RigaCorrente); },
    Ctrl(Qt::Key_I));
  v(modifica, "mnuModificaElimina", QStringLiteral("&Elimina"), [&g] { g.Elimina(g.Posizione.RigaCorrente); },
    Ctrl(Qt::Key_Y));
  v(modifica, "mnuModificaColore", QStringLiteral("&Colore..."), [&g] { g.Pulsante(g.Posizione.RigaCorrente - 1, 1); });
  AggiungiMenu(modifica);
  auto* opzioni = new QMenu(QStringLiteral("&Opzioni"), this);
  v(opzioni, "mnuOpzioniDM2008", QStringLiteral("Aggiungi materiali D.M.14.1.2008"),
    [&g] { g.AggiungiMaterialiDM2008(); });
  v(opzioni, "mnuOpzioniSalvaUtente", QStringLiteral("S&alva come Tabella Utente"), [&g] { g.SalvaUtente(); });
  v(opzioni, "mnuOpzioniTabellaUtente", QStringLiteral("Carica Tabella &Utente"), [&g] { g.CaricaLibreria("tab"); });
  v(opzioni, "mnuOpzioniTabellaStandard", QStringLiteral("Carica &Tabella Standard"),
    [&g] { g.CaricaLibreria("std"); });
  opzioni->addSeparator();
  const auto didascalie = DidascalieMat(g.Nuovo());
  for (int k = 0; k < 3; ++k) {
    const std::string nome = "mnuOpzioniMat" + std::to_string(k + 1);
    v(opzioni, nome.c_str(), QString::fromUtf8(didascalie[static_cast<std::size_t>(k)]), [this, &g, k, nome] {
      g.Mat[static_cast<std::size_t>(k)] = Azione(QString::fromStdString(nome))->isChecked();
    }, 0, 1);
  }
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
              {"mnuFinestraTabellaSolai", "Tabella S&olai", Ctrl(Qt::Key_O), FinTabSol},
              {"mnuFinestraGrafica2D", "Grafica &2D", Ctrl(Qt::Key_F2), FinGrafica2D},
              {"mnuFinestraGrafica3D", "Grafica &3D", Ctrl(Qt::Key_F3), FinGrafica3D},
              {"mnuFinestraRelazione", "&Relazione", Ctrl(Qt::Key_R), FinRelazione}};
  for (const auto& x : voci)
    VoceMenu(this, c_.s, finestra, x.nome, QString::fromUtf8(x.testo), mostra(x.numero), x.tasto);
  finestra->addSeparator();
  VoceMenu(this, c_.s, finestra, "mnuFinestraSovrapponi", QStringLiteral("Sovrapponi"),
           [this] { if (c_.sovrapponi) c_.sovrapponi(); });
  VoceMenu(this, c_.s, finestra, "mnuFinestraAffianca", QStringLiteral("Affianca"),
           [this] { if (c_.affianca) c_.affianca(); });
  VoceMenu(this, c_.s, finestra, "mnuFinestraDisponi", QStringLiteral("Disponi"),
           [this] { if (c_.disponi) c_.disponi(kNumero); });
  AggiungiMenu(finestra);
}

void FinestraTabellaMateriali::AbilitaMenu(bool abilita) {
  for (QMenu* m : Menu())
    if (m->title() != QStringLiteral("&File")) m->menuAction()->setEnabled(abilita);
  if (c_.abilitaBarre) c_.abilitaBarre(abilita);
}

void FinestraTabellaMateriali::ShowTabMat() {
  logica_->ShowTabMat();
  setWindowTitle(QString::fromStdString(logica_->Didascalia()));
  griglia_->Ricarica();
}

void FinestraTabellaMateriali::PosizionaCella() {
  PosizioneGriglia p = logica_->Posizione;
  p.PrimaRiga = std::max(0, p.PrimaRiga);
  griglia_->ImpostaPosizione(p);
}

void FinestraTabellaMateriali::Attivata() {
  Sessione& s = c_.s;
  const Modello& m = s.modello;
  PosizioneGriglia& p = logica_->Posizione;
  // The material of the wall window's current wall, when that window is open.
  int riga = 0;
  if (s.Finestre().StatiFinestre(FinPareti).Aperta && s.PianoPareti >= 1 && s.PianoPareti <= m.NumPiani()) {
    const int i = m.Piani(s.PianoPareti).PrimaParete + s.Finestre().PosizionePareti.RigaCorrente - 1;
    if (i >= 1 && i <= m.NumPareti()) riga = m.Pareti(i).Materiale;
  }
  if (riga < 1 || riga > m.NumMateriali()) {
    riga = 0;
    if (inCaricamento_) riga = p.RigaCorrente >= 1 && p.RigaCorrente <= m.NumMateriali() ? p.RigaCorrente : 1;
  }
  if (riga > 0) {
    p.RigaCorrente = riga;
    p.PrimaRiga = PrimaRigaPerRiga(riga - 1, m.NumMateriali(), std::max(1, griglia_->RigheVisibili()));
    p.RigaVisibile = riga - 1 - p.PrimaRiga;
  }
  inCaricamento_ = false;
  ShowTabMat();
  PosizionaCella();
}

void FinestraTabellaMateriali::Disattivata() { logica_->Posizione = griglia_->LeggiPosizione(); }

}  // namespace rasolt
