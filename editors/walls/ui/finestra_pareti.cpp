#include "editors/walls/ui/finestra_pareti.h"
#include "editors/walls/ui/menu_dati.h"

#include <QFile>
#include <QMenu>
#include <QHeaderView>
#include <QMdiSubWindow>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "drawing/stato_disegno.h"
#include "drawing/tipi_disegno.h"
#include "model/annulla.h"
#include "model/comando_salva.h"
#include "model/finestre.h"
#include "model/messaggi.h"
#include "model/sessione.h"
#include "model/stato_finestre.h"
#include "platform/errori.h"
#include "platform/qt/casella_comando.h"
#include "platform/qt/griglia_qt.h"
#include "platform/qt/twips.h"

namespace rasolt {
namespace {

QString Q(const std::string& t) { return QString::fromStdString(t); }

constexpr int kLarghezzaMinima = 3000;  // twips

struct VoceFinestra {
  const char* nome;
  const char* testo;
  int tasto;
  int finestra;
};

constexpr int Ctrl(Qt::Key tasto) { return (Qt::CTRL | tasto).toCombined(); }

const VoceFinestra kVociFinestra[] = {
    {"mnuFinestraProgetto", "&Progetto", 0, FinProgetto},
    {"mnuFinestraPiani", "Pia&ni", Ctrl(Qt::Key_N), FinPiani},
    {"mnuFinestraFondazioni", "&Fondazioni", Ctrl(Qt::Key_F), FinFondazioni},
    {"mnuFinestraSolai", "&Solai", Ctrl(Qt::Key_S), FinSolai},
    {"mnuFinestraTabellaMateriali", "&Tabella Materiali", Ctrl(Qt::Key_T), FinTabMat},
    {"mnuFinestraTabellaSolai", "Tabella S&olai", Ctrl(Qt::Key_O), FinTabSol},
    {"mnuFinestraGrafica2D", "Grafica &2D", Ctrl(Qt::Key_F2), FinGrafica2D},
    {"mnuFinestraGrafica3D", "Grafica &3D", Ctrl(Qt::Key_F3), FinGrafica3D},
    {"mnuFinestraRelazione", "&Relazione", Ctrl(Qt::Key_R), FinRelazione},
};

// A floor-0 drawing type as its storey counterpart (3 → 1, 11 → the floor's default check,
// 42 → 41, 44 → 43, 87 → 40).
int16_t TipoPianoDaFondazione(Sessione& s, StatoDisegno& d, int16_t piano, int16_t tipo) {
  switch (tipo) {
    case 3: return 1;
    case 11: {
      int16_t t = tipo;
      ImpostaTipoDisegnoPiano(s, d, piano, t);
      return t;
    }
    case 42: return 41;
    case 44: return 43;
    case 87: return 40;
    default: return tipo;
  }
}

}  // namespace

FinestraPareti::FinestraPareti(ContestoFinestre contesto) : FinestraFiglia(kNumero), c_(std::move(contesto)) {
  Sessione& s = c_.s;
  s.PianoPareti = 1;
  logica_ = std::make_unique<GrigliaPareti>(s, c_.disegno);
  comandi_ = std::make_unique<ComandiPareti>(*logica_);
  griglia_ = new GrigliaQt(*logica_, s.PercorsoFiles, this);
  casella_ = new CasellaComando(this);
  QPixmap vertici;
  if (const QString p = Q(s.PercorsoFiles + "VERTICI.bmp"); QFile::exists(p) && vertici.load(p))
    griglia_->ImpostaImmagine(ColVertici, vertici);
  auto* strato = new QVBoxLayout(this);
  strato->setContentsMargins(0, 0, 0, 0);
  strato->addWidget(griglia_);
  s.Finestre().PosizionePareti.PrimaRiga = 0;
  s.Finestre().PosizionePareti.RigaVisibile = 0;
  s.Finestre().PosizionePareti.RigaCorrente = 1;
  logica_->ApriVertici = [this](int32_t) {
    // The vertex window takes the current wall.
    c_.s.Finestre().PosizionePareti = griglia_->LeggiPosizione();
    if (c_.mostra) c_.mostra(PostoVertici);
  };
  logica_->SuModifica = [this](bool si) { AbilitaMenu(!si); };
  griglia_->SuCellaCambiata = [this](int riga, int colonna) { CellaCambiata(riga, colonna); };
  CostruisciMenu();
  RegistraProcedura("ShowPareti", [this](int) { ShowPareti(); });
  RegistraProcedura("RicostruisciGriglia", [this](int) { RicostruisciGriglia(); });
  RegistraProcedura("ColonneTabella", [this](int tipo) { ColonneTabella(tipo); });
  RegistraProcedureComandi();
  const double tpp = TwipsPerPixel(this);
  setMinimumSize(Pixel(kLarghezzaMinima, tpp), Pixel(std::max<int>(s.Finestre().Area.AltezzaMinimaFinestre, 600), tpp));
  ShowPareti();
}

FinestraPareti::~FinestraPareti() {
  c_.s.Finestre().PosizionePareti = griglia_->LeggiPosizione();
  // An edit closed while the window (or the main window) is torn down reaches no other window.
  inChiusura_ = true;
}

QWidget* FinestraPareti::Griglia() { return griglia_->Vista(); }

InsiemiAbilitati FinestraPareti::Abilitati() const {
  InsiemiAbilitati a;
  a.Standard = Intervalli({{6, 8}, {13, 14}, {18, 28}, {30, 31}});
  a.Modifica = Intervalli({{4, 4}, {6, 17}, {19, 30}});
  a.GestioneFinestre = Intervalli({{1, 2}, {4, 11}, {13, 21}});
  a.Varie = Intervalli({{1, 20}});
  return a;
}

void FinestraPareti::CostruisciMenu() {
  Sessione& s = c_.s;
  const bool nuovo = logica_->Nuovo();
  const auto voce = [this](QMenu* m, const char* nome, const QString& testo, std::function<void()> f, int tasto = 0,
                           int spunta = -1) { return Voce(m, nome, testo, std::move(f), tasto, spunta); };

  auto* file = new QMenu(QStringLiteral("&File"), this);
  voce(file, "mnuFileProgetto", QStringLiteral("Finestra &Progetto"), [this] { if (c_.mostra) c_.mostra(FinProgetto); });
  voce(file, "mnuFileSalva", QStringLiteral("&Salva progetto"), [&s] { SalvataggioFile(s); },
       (Qt::SHIFT | Qt::Key_F12).toCombined());
  AggiungiMenu(file);

  auto* modifica = new QMenu(QStringLiteral("&Modifica"), this);
  AggiungiMenu(modifica);

  auto* opzioni = new QMenu(QStringLiteral("&Opzioni"), this);
  voce(opzioni, "mnuOpzioniTabellaCompleta", QStringLiteral("Tabella completa"), [this] { ColonneTabella(1); });
  voce(opzioni, "mnuOpzioniTabellaRidotta", QStringLiteral("Tabella ridotta"), [this] { ColonneTabella(2); });
  voce(opzioni, "mnuOpzioniNascondiColonne", QStringLiteral("Nascondi colonne"), [this] { ColonneTabella(3); });
  opzioni->addSeparator();
  voce(opzioni, "mnuOpzioniHf", QStringLiteral("H &f = H i"), [this] {
    logica_->Opzioni().HfUgualeHi = Azione(QStringLiteral("mnuOpzioniHf"))->isChecked();
  }, 0, logica_->Opzioni().HfUgualeHi);
  // The geometry refresh reads the switch too: it lives in the session.
  s.HCalcoloAutomatica = true;
  voce(opzioni, "mnuOpzioniHcalc", QStringLiteral("H calc &automatica"), [this] {
    logica_->ImpostaHCalcoloAutomatica(Azione(QStringLiteral("mnuOpzioniHcalc"))->isChecked());
  }, 0, 1);
  const auto mat = DidascalieMat(nuovo);
  for (int k = 0; k < 3; ++k) {
    const std::string nome = "mnuOpzioniMat" + std::to_string(k + 1);
    voce(opzioni, nome.c_str(), QString::fromUtf8(mat[k]), [this, k, nome] {
      logica_->Opzioni().Mat[k] = Azione(Q(nome))->isChecked();
    }, 0, logica_->Opzioni().Mat[k]);
  }
  AggiungiMenu(opzioni);

  auto* disegna = new QMenu(QStringLiteral("&Disegna"), this);
  voce(disegna, "mnuDisegna2D", QStringLiteral("Aggiorna 2D"), [this] {
    logica_->Aggiorna2D = Azione(QStringLiteral("mnuDisegna2D"))->isChecked();
  }, 0, 1);
  voce(disegna, "mnuDisegna3D", QStringLiteral("Aggiorna 3D"), [this] {
    logica_->Aggiorna3D = Azione(QStringLiteral("mnuDisegna3D"))->isChecked();
  }, 0, 1);
  AggiungiMenu(disegna);
  CostruisciMenuComandi(modifica, opzioni, disegna);

  auto* finestra = new QMenu(QStringLiteral("Fi&nestra"), this);
  for (const VoceFinestra& v : kVociFinestra) {
    QAction* a = voce(finestra, v.nome, QString::fromUtf8(v.testo), [this, n = v.finestra] {
      if (auto* sotto = qobject_cast<QMdiSubWindow*>(parentWidget()); sotto && (sotto->isMinimized() || sotto->isMaximized()))
        sotto->showNormal();
      if (c_.mostra) c_.mostra(n);
    }, v.tasto);
    a->setEnabled(static_cast<bool>(c_.mostra));
  }
  voce(finestra, "mnuFinestraRinforzi", QStringLiteral("R&inforzi Pareti"), [this] {
    const DatiEdificio& e = c_.s.modello.Edificio;
    if (!e.MuraturaOrdinaria || e.PannelliPortanti) {
      c_.s.CodiceMessaggio = -81;
      MostraMessaggio(c_.s);
      return;
    }
    if (c_.mostra) c_.mostra(FinRinforzi);
  });
  finestra->addSeparator();
  voce(finestra, "mnuFinestraSovrapponi", QStringLiteral("Sovrapponi"), [this] { if (c_.sovrapponi) c_.sovrapponi(); });
  voce(finestra, "mnuFinestraAffianca", QStringLiteral("Affianca"), [this] { if (c_.affianca) c_.affianca(); });
  voce(finestra, "mnuFinestraDisponi", QStringLiteral("Disponi"), [this] {
    if (c_.disponi) c_.disponi(kNumero);
    if (c_.mostra)
      for (int n : {int(FinGrafica2D), int(FinGrafica3D), kNumero}) c_.mostra(n);
  });
  AggiungiMenu(finestra);
}

QAction* FinestraPareti::Voce(QMenu* m, const char* nome, const QString& testo, std::function<void()> f, int tasto,
                              int spunta) {
  return VoceMenu(this, c_.s, m, nome, testo, std::move(f), tasto, spunta);
}

QAction* FinestraPareti::Azione(const QString& nome) const { return AzioneMenu(Menu(), nome); }
void FinestraPareti::AbilitaMenu(bool abilita) {
  for (QMenu* m : Menu()) m->menuAction()->setEnabled(abilita);
  if (c_.abilitaBarre && !inChiusura_) c_.abilitaBarre(abilita);
}

void FinestraPareti::ShowPareti() {
  logica_->ShowPareti();
  setWindowTitle(Q(logica_->Didascalia()));
  griglia_->Ricarica();
}

void FinestraPareti::PosizionaCella() {
  PosizioneGriglia p = c_.s.Finestre().PosizionePareti;
  p.PrimaRiga = std::max(0, p.PrimaRiga);
  griglia_->ImpostaPosizione(p);
  rigaPrecedente_ = griglia_->RigaCorrente();
}

void FinestraPareti::Attivata() {
  Sessione& s = c_.s;
  if (QAction* undo = Azione(QStringLiteral("mnuModificaAttivaUndo"))) undo->setChecked(s.AnnullaAttivo);
  AggiornaMenuPiani();
  if (s.GrigliaParetiValida) {
    // The first selected wall of the floor becomes current and comes into view.
    logica_->GrigliaDaPareti();
    const int32_t j = logica_->PrimaSelezionata();
    if (j >= 0) {
      PosizioneGriglia& p = s.Finestre().PosizionePareti;
      p.RigaCorrente = j + 1;
      p.PrimaRiga = PrimaRigaPerRiga(j, logica_->NumRighe(), griglia_->RigheVisibili());
      p.RigaVisibile = j - p.PrimaRiga;
    }
  }
  ShowPareti();
  PosizionaCella();
  SincronizzaDisegni();
}

void FinestraPareti::SincronizzaDisegni() {
  Sessione& s = c_.s;
  if (!c_.disegno) return;
  StatoDisegno& d = *c_.disegno;
  logica_->Ridisegna2D = s.PianoGrafica2D != s.PianoPareti;
  if (logica_->Ridisegna2D) {
    if (s.PianoGrafica2D == 0)
      s.Disegno.TipoDisegno2D = TipoPianoDaFondazione(s, d, s.PianoPareti, s.Disegno.TipoDisegno2D);
    s.PianoGrafica2D = s.PianoPareti;
  }
  logica_->Ridisegna3D = s.PianoGrafica3D != s.PianoPareti;
  if (logica_->Ridisegna3D) {
    if (s.PianoGrafica3D == 0)
      s.Disegno.TipoDisegno3D = TipoPianoDaFondazione(s, d, s.PianoPareti, s.Disegno.TipoDisegno3D);
    s.PianoGrafica3D = s.PianoPareti;
  }
  if ((logica_->Ridisegna2D && d.Finestra2D.Superficie) || (logica_->Ridisegna3D && d.Finestra3D.Superficie))
    logica_->AggiornaDisegni(true);
}

void FinestraPareti::Disattivata() {
  casella_->Chiudi();
  c_.s.Finestre().PosizionePareti = griglia_->LeggiPosizione();
}

void FinestraPareti::CellaCambiata(int riga, int /*colonna*/) {
  AbilitaMenu(true);
  c_.s.Finestre().PosizionePareti = griglia_->LeggiPosizione();
  if (riga == rigaPrecedente_) return;
  rigaPrecedente_ = riga;
  // The drawings highlight or follow the current wall.
  const bool evidenzia = c_.s.Disegno.OpzioniDisegno(26);
  const bool pan = c_.disegno && c_.disegno->PanAutomatico;
  logica_->Ridisegna2D = evidenzia || pan;
  logica_->Ridisegna3D = evidenzia;
  if (logica_->Ridisegna2D || logica_->Ridisegna3D) logica_->AggiornaDisegni(false);
}

void FinestraPareti::ColonneTabella(int tipo) {
  if (rasolt::ColonneTabella(*griglia_, c_.s, tipo, kNumColonnePareti, c_.s.Finestre().PosizionePareti, ColonnaTabellaRidotta,
                             ColLx))
    PosizionaCella();
}

void FinestraPareti::RicostruisciGriglia() {
  c_.s.Finestre().PosizionePareti = griglia_->LeggiPosizione();
  ShowPareti();
  logica_->Ridisegna2D = logica_->Ridisegna3D = true;
  logica_->ControllaDisegnoPareti();
  logica_->Cambia(false, true);
  PosizionaCella();
}

}  // namespace rasolt
