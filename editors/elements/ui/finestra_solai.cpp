#include "editors/elements/ui/finestra_solai.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QMenu>
#include <QTableView>
#include <QVBoxLayout>

#include "drawing/stato_disegno.h"
#include "editors/walls/ui/menu_dati.h"
#include "model/allineamenti_calcolo.h"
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
#include "platform/servizi_ui.h"

namespace rasolt {
namespace {

constexpr int Ctrl(Qt::Key tasto) { return (Qt::CTRL | tasto).toCombined(); }

}  // namespace

FinestraSolai::FinestraSolai(ContestoFinestre contesto) : FinestraFiglia(kNumero), c_(std::move(contesto)) {
  Sessione& s = c_.s;
  s.PianoSolai = 1;
  logica_ = std::make_unique<GrigliaSolai>(s, c_.disegno);
  comandi_ = std::make_unique<ComandiSolai>(*logica_);
  griglia_ = new GrigliaQt(*logica_, s.PercorsoFiles, this);
  casella_ = new CasellaComando(this);
  auto* strato = new QVBoxLayout(this);
  strato->setContentsMargins(0, 0, 0, 0);
  strato->addWidget(griglia_);
  griglia_->SuCellaCambiata = [this](int riga, int) {
    AbilitaMenu(true);
    const int prima = c_.s.Finestre().PosizioneSolai.RigaCorrente;
    c_.s.Finestre().PosizioneSolai = griglia_->LeggiPosizione();
    if (c_.disegno) c_.disegno->SolaioCorrente = static_cast<int16_t>(riga + 1);
    if (riga + 1 == prima) return;
    logica_->Ridisegna2D = c_.s.Disegno.OpzioniDisegno(26) || (c_.disegno && c_.disegno->PanAutomatico);
    logica_->AggiornaDisegni(false);
  };
  griglia_->SuScorrimento = [this] { casella_->Chiudi(); };
  casella_->SuChiusura = [this] {
    c_.s.UI().BarraDiStato("", Colore::Nero, Colore::GrigioChiaro, false);
    AbilitaMenu(true);
  };
  casella_->SuInvio = [this](const std::string&, const std::string& testo) {
    comandi_->Spinta(testo);
    DopoComando();
  };
  if (c_.disegno) c_.disegno->FinestraSolaiAperta = true;
  CostruisciMenu();
  const auto reg = [this](const char* nome, std::function<void(int)> f) {
    RegistraProcedura(nome, [this, f = std::move(f)](int a) {
      c_.s.Finestre().PosizioneSolai = griglia_->LeggiPosizione();
      f(a);
      DopoComando();
    });
  };
  ComandiSolai& k = *comandi_;
  reg("SpostaSolai", [&k](int l) { k.SpostaSolai(l); });
  reg("AnnullaRipristinaSolai", [&k](int) { k.DopoAnnulla(); });
  reg("mnuModificaCopia_Click", [&k](int) { k.Copia(); });
  reg("mnuModificaIncolla_Click", [&k](int) { k.Incolla(); });
  reg("mnuModificaTaglia_Click", [&k](int) { k.Taglia(); });
  reg("InserisciSolaio", [&k](int) { k.Inserisci(); });
  reg("AggiungiSolai", [&k](int n) { k.Aggiungi(n); });
  reg("EliminaSolaio", [&k](int) { k.Elimina(); });
  reg("mnuModificaEliminaSelezione_Click", [&k](int) { k.EliminaSelezione(); });
  reg("mnuModificaSelezionaTutti_Click", [&k](int) { k.SelezionaTutti(); });
  reg("mnuModificaDeseleziona_Click", [this, &k](int) {
    griglia_->PulisciSelezioneColonne();
    k.Deseleziona();
  });
  reg("mnuUnificaColonna_Click", [this, &k](int) { k.UnificaColonna(c_.s.Finestre().PosizioneSolai.Colonna); });
  // The Modifica bar's "Unifica seguenti" and "Unifica selezione": the scope ticked, then the column.
  const auto unifica = [this, &k](AmbitoSolai ambito, const char* voce) {
    return [this, &k, ambito, voce](int) {
      k.Ambito = ambito;
      if (QAction* a = Azione(QString::fromLatin1(voce))) a->setChecked(true);
      k.UnificaColonna(c_.s.Finestre().PosizioneSolai.Colonna);
    };
  };
  reg("UnificaSeguenti", unifica(AmbitoSolai::Seguenti, "mnuUnificaSeguenti"));
  reg("UnificaSelezione", unifica(AmbitoSolai::Selezionati, "mnuUnificaSelezione"));
  RegistraProcedura("ShowSolai", [this](int) { ShowSolai(); });
  const double tpp = TwipsPerPixel(this);
  setMinimumSize(Pixel(3000, tpp), Pixel(std::max<int>(s.Finestre().Area.AltezzaMinimaFinestre, 600), tpp));
  ShowSolai();
  ControlloMenu();
}

FinestraSolai::~FinestraSolai() { c_.s.Finestre().PosizioneSolai = griglia_->LeggiPosizione(); }

void FinestraSolai::closeEvent(QCloseEvent* e) {
  // The drawing state may be gone when the program ends: only a real close clears the flag.
  if (c_.disegno) c_.disegno->FinestraSolaiAperta = false;
  FinestraFiglia::closeEvent(e);
}

QWidget* FinestraSolai::Griglia() { return griglia_->Vista(); }

InsiemiAbilitati FinestraSolai::Abilitati() const {
  InsiemiAbilitati a;
  a.Standard = Intervalli({{6, 8}, {13, 14}, {18, 31}});
  a.Modifica = Intervalli({{4, 4}, {6, 12}, {19, 24}, {27, 30}});
  a.GestioneFinestre = Intervalli({{1, 3}, {5, 5}, {7, 11}, {13, 21}});
  return a;
}

void FinestraSolai::DopoComando() {
  ShowSolai();
  PosizionaCella();
}

void FinestraSolai::AvviaSpinta() {
  c_.s.Finestre().PosizioneSolai = griglia_->LeggiPosizione();
  const std::optional<std::string> prompt = comandi_->AvviaSpinta();
  if (!prompt) return;
  c_.s.UI().BarraDiStato(*prompt, Colore::Nero, Colore::VerdeChiaro, false);
  AbilitaMenu(false);
  casella_->Apri(griglia_->Vista(), "SPINTA");
}

void FinestraSolai::ControlloMenu() {
  const int l = c_.s.PianoSolai, n = c_.s.modello.NumPiani();
  for (const char* nome : {"mnuSpostaSup", "mnuSpostaUltimo", "mnuCopiaPianoSup"})
    if (QAction* a = Azione(QString::fromUtf8(nome))) a->setEnabled(l < n);
  for (const char* nome : {"mnuSpostaInf", "mnuSpostaTerreno", "mnuCopiaPianoInf"})
    if (QAction* a = Azione(QString::fromUtf8(nome))) a->setEnabled(l > 0);
}

void FinestraSolai::CostruisciMenu() {
  ComandiSolai& k = *comandi_;
  const auto v = [this](QMenu* m, const char* nome, const char* testo, std::function<void()> f, int tasto = 0,
                        int spunta = -1) {
    return VoceMenu(this, c_.s, m, nome, QString::fromUtf8(testo), std::move(f), tasto, spunta);
  };
  const auto cmd = [this](std::function<void()> f) {
    return [this, f = std::move(f)] {
      c_.s.Finestre().PosizioneSolai = griglia_->LeggiPosizione();
      f();
      DopoComando();
    };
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
  v(file, "mnuFileProgetto", "Finestra Proge&tto", mostra(FinProgetto));
  v(file, "mnuFileSalva", "&Salva", [this] { SalvataggioFile(c_.s); }, (Qt::SHIFT | Qt::Key_F12).toCombined());
  AggiungiMenu(file);

  auto* esegui = new QMenu(QStringLiteral("&Esegui"), this);
  v(esegui, "mnuEseguiCheckUp", "Chec&k-up Dati", progetto("EseguiCheckUp"), Ctrl(Qt::Key_K));
  v(esegui, "mnuEseguiStatica", "Analisi &Statica", progetto("EseguiStatica"), Qt::Key_F7);
  v(esegui, "mnuEseguiSismica", "&Analisi Sismica", progetto("EseguiSismica"), Qt::Key_F8);
  v(esegui, "mnuEseguiAllin", "&Elenco Allineamenti", progetto("MostraElencoAllineamenti"));
  AggiungiMenu(esegui);

  auto* modifica = new QMenu(QStringLiteral("&Modifica"), this);
  v(modifica, "mnuModificaAnnulla", "Annulla", cmd([&k] { k.Annulla(); }), Ctrl(Qt::Key_Z));
  v(modifica, "mnuModificaRipristina", "Ripristina", cmd([&k] { k.Ripristina(); }));
  v(modifica, "mnuModificaAttivaUndo", "Attiva Annulla/Ripristina ", [this] {
    Sessione& x = c_.s;
    const bool attivo = Azione(QStringLiteral("mnuModificaAttivaUndo"))->isChecked();
    if (!attivo)
      for (int i = 1; i <= x.NumSalvataggiAnnulla; ++i) CancellaCartellaServizio(x, NomeIstantanea(i));
    ImpostaAnnullaAttivo(x, attivo);
  }, 0, c_.s.AnnullaAttivo);
  modifica->addSeparator();
  v(modifica, "mnuModificaAggiungi", "&Aggiungi solaio", cmd([&k] { k.Aggiungi(1); }), Ctrl(Qt::Key_A));
  v(modifica, "mnuModificaAggiungiRighe", "A&ggiungi più solai", cmd([&k] { k.Aggiungi(0); }));
  v(modifica, "mnuModificaInserisci", "&Inserisci solaio", cmd([&k] { k.Inserisci(); }), Ctrl(Qt::Key_I));
  modifica->addSeparator();
  v(modifica, "mnuModificaTaglia", "&Taglia", cmd([&k] { k.Taglia(); }), Ctrl(Qt::Key_X));
  v(modifica, "mnuModificaCopia", "&Copia", cmd([&k] { k.Copia(); }), Ctrl(Qt::Key_C));
  v(modifica, "mnuModificaIncolla", "Inco&lla", cmd([&k] { k.Incolla(); }), Ctrl(Qt::Key_V));
  modifica->addSeparator();
  v(modifica, "mnuModificaElimina", "&Elimina solaio", cmd([&k] { k.Elimina(); }), Ctrl(Qt::Key_Y));
  v(modifica, "mnuModificaEliminaSelezione", "Elimina solai sele&zionati", cmd([&k] { k.EliminaSelezione(); }));
  v(modifica, "mnuModificaEliminaTutto", "Elimina t&utto", cmd([&k] { k.EliminaTutto(); }));
  modifica->addSeparator();
  v(modifica, "mnuModificaSelezionaTutti", "&Seleziona tutti", cmd([&k] { k.SelezionaTutti(); }));
  v(modifica, "mnuModificaSelezionaPerTipo", "Seleziona per tip&o solai", cmd([&k] { k.SelezionaPerTipo(); }));
  v(modifica, "mnuModificaDeseleziona", "&Deseleziona", cmd([this, &k] {
      griglia_->PulisciSelezioneColonne();
      k.Deseleziona();
    }));
  AggiungiMenu(modifica);

  auto* sposta = new QMenu(QStringLiteral("S&posta"), this);
  const auto livello = [this, &k](std::function<int()> dove) {
    return [this, &k, dove = std::move(dove)] {
      c_.s.Finestre().PosizioneSolai = griglia_->LeggiPosizione();
      if (!k.SpostaSolai(dove())) return;
      DopoComando();
      ControlloMenu();
    };
  };
  v(sposta, "mnuSpostaSup", "Piano &Superiore", livello([this] { return c_.s.PianoSolai + 1; }), Qt::Key_F6);
  v(sposta, "mnuSpostaInf", "Piano &Inferiore", livello([this] { return c_.s.PianoSolai - 1; }), Qt::Key_F5);
  v(sposta, "mnuSpostaUltimo", "&Ultimo Piano", livello([this] { return c_.s.modello.NumPiani(); }),
    (Qt::SHIFT | Qt::Key_F6).toCombined());
  v(sposta, "mnuSpostaTerreno", "Piano &1", livello([] { return 1; }), (Qt::SHIFT | Qt::Key_F5).toCombined());
  v(sposta, "mnuSpostaFondazioni", "&Fondazioni", livello([] { return 0; }),
    (Qt::CTRL | Qt::SHIFT | Qt::Key_F5).toCombined());
  AggiungiMenu(sposta);

  auto* copia = new QMenu(QStringLiteral("&Copia"), this);
  v(copia, "mnuCopiaPianoSup", "Piano &Superiore", cmd([&k] { k.CopiaPiano(false); }));
  v(copia, "mnuCopiaPianoInf", "Piano &Inferiore", cmd([&k] { k.CopiaPiano(true); }));
  AggiungiMenu(copia);

  auto* unifica = new QMenu(QStringLiteral("&Unifica"), this);
  v(unifica, "mnuUnificaColonna", "&Colonna", cmd([this, &k] { k.UnificaColonna(c_.s.Finestre().PosizioneSolai.Colonna); }),
    Ctrl(Qt::Key_U));
  v(unifica, "mnuUnificaCarichi", "Caric&hi", cmd([&k] { k.UnificaCarichi(); }));
  unifica->addSeparator();
  auto* gruppo = new QActionGroup(this);
  const std::pair<const char*, const char*> ambiti[] = {{"mnuUnificaSeguenti", "Solai se&guenti"},
                                                        {"mnuUnificaSelezione", "Solai sele&zionati"},
                                                        {"mnuUnificaTutto", "&Tutti i solai"}};
  for (int a = 0; a < 3; ++a)
    gruppo->addAction(
        v(unifica, ambiti[a].first, ambiti[a].second, [&k, a] { k.Ambito = static_cast<AmbitoSolai>(a); }, 0, a == 0));
  AggiungiMenu(unifica);

  auto* opzioni = new QMenu(QStringLiteral("&Opzioni"), this);
  v(opzioni, "mnuOpzioniPareti", "Input Maglie per &Pareti", [this] {
    logica_->MagliePerPareti = Azione(QStringLiteral("mnuOpzioniPareti"))->isChecked();
  }, 0, 0);
  v(opzioni, "mnuOpzioniSpinta", "&Spinta da solaio inclinato...", [this] { AvviaSpinta(); });
  v(opzioni, "mnuOpzioniMonoBidi", "Solai &Mono- / Bi- direzionali", cmd([&k] { k.MonoBidi(); }));
  opzioni->addSeparator();
  const auto colonne = [this](int tipo) {
    return [this, tipo] {
      if (ColonneTabella(*griglia_, c_.s, tipo, kNumColonneSolai, c_.s.Finestre().PosizioneSolai)) PosizionaCella();
    };
  };
  v(opzioni, "mnuOpzioniTabellaCompleta", "&Tabella completa", colonne(1));
  v(opzioni, "mnuOpzioniNascondiColonne", "&Nascondi colonne", colonne(3));
  AggiungiMenu(opzioni);

  auto* disegna = new QMenu(QStringLiteral("&Disegna"), this);
  v(disegna, "mnuDisegna2D", "Aggiorna &2D", [this] {
    logica_->Aggiorna2D = Azione(QStringLiteral("mnuDisegna2D"))->isChecked();
  }, 0, 1);
  v(disegna, "mnuDisegnaSoloSelez", "Aree: Solo Selezione", [this] {
    if (c_.disegno) c_.disegno->SoloSelezioneSolai = Azione(QStringLiteral("mnuDisegnaSoloSelez"))->isChecked();
    logica_->Ridisegna2D = true;
    logica_->AggiornaDisegni(false);
  }, 0, 0);
  AggiungiMenu(disegna);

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
              {"mnuFinestraTabellaMateriali", "&Tabella Materiali", Ctrl(Qt::Key_T), FinTabMat},
              {"mnuFinestraTabellaSolai", "Tabella S&olai", Ctrl(Qt::Key_O), FinTabSol},
              {"mnuFinestraGrafica2D", "Grafica &2D", Ctrl(Qt::Key_F2), FinGrafica2D},
              {"mnuFinestraGrafica3D", "Grafica &3D", Ctrl(Qt::Key_F3), FinGrafica3D},
              {"mnuFinestraRelazione", "&Relazione", Ctrl(Qt::Key_R), FinRelazione}};
  for (const auto& x : voci) v(finestra, x.nome, x.testo, mostra(x.numero), x.tasto);
  finestra->addSeparator();
  v(finestra, "mnuFinestraSovrapponi", "Sovrapponi", [this] { if (c_.sovrapponi) c_.sovrapponi(); });
  v(finestra, "mnuFinestraAffianca", "Affianca", [this] { if (c_.affianca) c_.affianca(); });
  v(finestra, "mnuFinestraDisponi", "Disponi", [this] { if (c_.disponi) c_.disponi(kNumero); });
  AggiungiMenu(finestra);
}

QAction* FinestraSolai::Azione(const QString& nome) const { return AzioneMenu(Menu(), nome); }

void FinestraSolai::AbilitaMenu(bool abilita) {
  for (QMenu* m : Menu()) m->menuAction()->setEnabled(abilita);
  if (c_.abilitaBarre) c_.abilitaBarre(abilita);
}

void FinestraSolai::ShowSolai() {
  logica_->ShowSolai();
  setWindowTitle(QString::fromStdString(logica_->Didascalia()));
  griglia_->Ricarica();
}

void FinestraSolai::PosizionaCella() {
  PosizioneGriglia p = c_.s.Finestre().PosizioneSolai;
  p.PrimaRiga = std::max(0, p.PrimaRiga);
  griglia_->ImpostaPosizione(p);
}

void FinestraSolai::Attivata() {
  Sessione& s = c_.s;
  if (QAction* undo = Azione(QStringLiteral("mnuModificaAttivaUndo"))) undo->setChecked(s.AnnullaAttivo);
  ElaboraAllineamenti(s.modello);
  ShowSolai();
  PosizionaCella();
  if (s.PianoGrafica2D != s.PianoSolai) {
    // The 2D drawing follows the level shown, as a level move does.
    const int16_t livello = s.PianoSolai;
    s.PianoSolai = s.PianoGrafica2D;
    comandi_->SpostaSolai(livello);
    PosizionaCella();
  }
}

void FinestraSolai::Disattivata() {
  casella_->Chiudi();
  c_.s.Finestre().PosizioneSolai = griglia_->LeggiPosizione();
}

}  // namespace rasolt
