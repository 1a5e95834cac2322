#include "editors/elements/ui/finestra_fondazioni.h"
#include "editors/walls/ui/scambio_finestre.h"
#include "exchange/file_scambio.h"
#include "exchange/importazione.h"

#include <QActionGroup>
#include <QFile>
#include <QMenu>
#include <QTableView>
#include <QVBoxLayout>

#include "drawing/stato_disegno.h"
#include "editors/walls/ui/dialogo_selezione.h"
#include "editors/walls/ui/menu_dati.h"
#include "model/annulla.h"
#include "model/comando_salva.h"
#include "model/finestre.h"
#include "model/sessione.h"
#include "model/stato_finestre.h"
#include "platform/qt/casella_comando.h"
#include "platform/qt/griglia_qt.h"
#include "platform/qt/twips.h"
#include "platform/servizi_ui.h"

namespace rasolt {
namespace {

constexpr int Ctrl(Qt::Key tasto) { return (Qt::CTRL | tasto).toCombined(); }

}  // namespace

FinestraFondazioni::FinestraFondazioni(ContestoFinestre contesto) : FinestraFiglia(kNumero), c_(std::move(contesto)) {
  Sessione& s = c_.s;
  logica_ = std::make_unique<GrigliaFondazioni>(s, c_.disegno);
  comandi_ = std::make_unique<ComandiFondazioni>(*logica_);
  griglia_ = new GrigliaQt(*logica_, s.PercorsoFiles, this);
  casella_ = new CasellaComando(this);
  QPixmap vertici;
  if (const QString p = QString::fromStdString(s.PercorsoFiles + "VERTICI.bmp"); QFile::exists(p) && vertici.load(p))
    griglia_->ImpostaImmagine(ColFondVertici, vertici);
  auto* strato = new QVBoxLayout(this);
  strato->setContentsMargins(0, 0, 0, 0);
  strato->addWidget(griglia_);
  InizioTabella(s.Finestre().PosizioneFondazioni);
  logica_->ApriVertici = [this](int32_t) {
    c_.s.Finestre().PosizioneFondazioni = griglia_->LeggiPosizione();
    if (c_.mostra) c_.mostra(PostoVertici);
  };
  logica_->SuModifica = [this](bool si) { AbilitaMenu(!si); };
  griglia_->SuCellaCambiata = [this](int riga, int) {
    AbilitaMenu(true);
    c_.s.Finestre().PosizioneFondazioni = griglia_->LeggiPosizione();
    if (riga == rigaPrecedente_) return;
    rigaPrecedente_ = riga;
    // The drawings highlight or follow the current foundation.
    logica_->Ridisegna2D = c_.s.Disegno.OpzioniDisegno(26) || (c_.disegno && c_.disegno->PanAutomatico);
    logica_->Ridisegna3D = c_.s.Disegno.OpzioniDisegno(26);
    logica_->AggiornaDisegni(false);
  };
  griglia_->SuScorrimento = [this] { casella_->Chiudi(); };
  casella_->SuChiusura = [this] {
    c_.s.UI().BarraDiStato("", Colore::Nero, Colore::GrigioChiaro, false);
    AbilitaMenu(true);
  };
  casella_->SuInvio = [this](const std::string& parola, const std::string& testo) {
    comandi_->Esegui(parola, testo);
    DopoComando();
  };
  comandi_->DialogoSelezione = [this](CriteriScelti& scelti) { return SelezionaElementi(window(), false, scelti); };
  comandi_->MostraDisegni = [this] {
    if (!c_.mostra) return;
    c_.mostra(FinGrafica3D);
    c_.mostra(FinGrafica2D);
  };
  CostruisciMenu();
  RegistraProcedure();
  const double tpp = TwipsPerPixel(this);
  setMinimumSize(Pixel(3000, tpp), Pixel(std::max<int>(s.Finestre().Area.AltezzaMinimaFinestre, 600), tpp));
  ShowFondazioni();
}

FinestraFondazioni::~FinestraFondazioni() { c_.s.Finestre().PosizioneFondazioni = griglia_->LeggiPosizione(); }

QWidget* FinestraFondazioni::Griglia() { return griglia_->Vista(); }

InsiemiAbilitati FinestraFondazioni::Abilitati() const {
  InsiemiAbilitati a;
  a.Standard = Intervalli({{6, 8}, {13, 14}, {18, 24}, {31, 31}});
  a.Modifica = Intervalli({{4, 4}, {6, 30}});
  a.GestioneFinestre = Intervalli({{1, 3}, {6, 11}, {13, 21}});
  a.Varie = Intervalli({{1, 2}, {11, 13}});
  return a;
}

QAction* FinestraFondazioni::Azione(const QString& nome) const { return AzioneMenu(Menu(), nome); }

void FinestraFondazioni::AbilitaMenu(bool abilita) {
  for (QMenu* m : Menu()) m->menuAction()->setEnabled(abilita);
  if (c_.abilitaBarre) c_.abilitaBarre(abilita);
}

void FinestraFondazioni::ShowFondazioni() {
  logica_->ShowFondazioni();
  setWindowTitle(QString::fromStdString(logica_->Didascalia()));
  griglia_->Ricarica();
}

void FinestraFondazioni::PosizionaCella() {
  PosizioneGriglia p = c_.s.Finestre().PosizioneFondazioni;
  p.PrimaRiga = std::max(0, p.PrimaRiga);
  griglia_->ImpostaPosizione(p);
  rigaPrecedente_ = griglia_->RigaCorrente();
}

void FinestraFondazioni::AggiungiDaDisegno() {
  if (AggiungiDalDisegno(c_)) ShowFondazioni();
}

void FinestraFondazioni::DopoComando() {
  ShowFondazioni();
  PosizionaCella();
}

void FinestraFondazioni::AvviaComando(const std::string& parola) {
  Sessione& s = c_.s;
  s.Finestre().PosizioneFondazioni = griglia_->LeggiPosizione();
  const std::optional<std::string> prompt = comandi_->Avvia(parola);
  if (!prompt) return;
  s.UI().BarraDiStato(*prompt, Colore::Nero, Colore::VerdeChiaro, false);
  AbilitaMenu(false);
  casella_->Apri(griglia_->Vista(), parola);
}

void FinestraFondazioni::RicostruisciGriglia() {
  c_.s.Finestre().PosizioneFondazioni = griglia_->LeggiPosizione();
  ShowFondazioni();
  logica_->Ridisegna2D = logica_->Ridisegna3D = true;
  ControllaDisegnoFondazioni(c_.s);
  logica_->Cambia(false, true);
  PosizionaCella();
}

void FinestraFondazioni::Attivata() {
  Sessione& s = c_.s;
  if (QAction* undo = Azione(QStringLiteral("mnuModificaAttivaUndo"))) undo->setChecked(s.AnnullaAttivo);
  if (s.GrigliaFondazioniValida) {
    // The first selected foundation becomes current and comes into view.
    logica_->GrigliaDaFondazioni();
    const int32_t j = logica_->PrimaSelezionata();
    if (j >= 0) {
      PosizioneGriglia& p = s.Finestre().PosizioneFondazioni;
      p.RigaCorrente = j + 1;
      p.PrimaRiga = PrimaRigaPerRiga(j, logica_->NumRighe(), griglia_->RigheVisibili());
      p.RigaVisibile = j - p.PrimaRiga;
    }
  }
  ShowFondazioni();
  PosizionaCella();
  logica_->SincronizzaDisegni();
}

void FinestraFondazioni::Disattivata() {
  casella_->Chiudi();
  c_.s.Finestre().PosizioneFondazioni = griglia_->LeggiPosizione();
}

void FinestraFondazioni::CostruisciMenu() {
  Sessione& s = c_.s;
  ComandiFondazioni& k = *comandi_;
  const auto v = [this](QMenu* m, const char* nome, const char* testo, std::function<void()> f, int tasto = 0,
                        int spunta = -1) {
    return VoceMenu(this, c_.s, m, nome, QString::fromUtf8(testo), std::move(f), tasto, spunta);
  };
  // A command on the position the grid shows, then the grid at the position it leaves.
  const auto cmd = [this](std::function<void()> f) {
    return [this, f = std::move(f)] {
      c_.s.Finestre().PosizioneFondazioni = griglia_->LeggiPosizione();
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
  const auto battuta = [this](const char* parola) { return [this, parola] { AvviaComando(parola); }; };

  auto* file = new QMenu(QStringLiteral("&File"), this);
  v(file, "mnuFileProgetto", "Finestra Proge&tto", mostra(FinProgetto));
  v(file, "mnuFileSalva", "&Salva", [&s] { SalvataggioFile(s); }, (Qt::SHIFT | Qt::Key_F12).toCombined());
  AggiungiMenu(file);

  auto* esegui = new QMenu(QStringLiteral("Ese&gui"), this);
  v(esegui, "mnuEseguiCheckUp", "Chec&k-up Dati", progetto("EseguiCheckUp"), Ctrl(Qt::Key_K));
  v(esegui, "mnuEseguiStatica", "Analisi &Statica", progetto("EseguiStatica"), Qt::Key_F7);
  v(esegui, "mnuEseguiSismica", "&Analisi Sismica", progetto("EseguiSismica"), Qt::Key_F8);
  v(esegui, "mnuEseguiAllin", "&Elenco Allineamenti", progetto("MostraElencoAllineamenti"));
  esegui->addSeparator();
  v(esegui, "mnuEseguiRiferisciAllin", "&Riferisci agli allineamenti", cmd([&k] { k.RiferisciAllineamenti(); }));
  // The exchange file and the project's own drawing.
  v(esegui, "mnuEseguiEsporta", "Esporta &Fondazioni Selezionate", [this] { EsternoFondazioni(c_.s); });
  v(esegui, "mnuEseguiAggiungiDXF", "A&ggiungi Pareti e Fondazioni da file DXF...", [this] { AggiungiDaDisegno(); });
  v(esegui, "mnuEseguiScalaDXFIn", "Scala per input da file DXF...", [this] { ScalaInputDxf(c_.s); });
  AggiungiMenu(esegui);

  auto* modifica = new QMenu(QStringLiteral("&Modifica"), this);
  v(modifica, "mnuModificaAnnulla", "Annulla", cmd([&k] { k.Annulla(); }), Ctrl(Qt::Key_Z));
  v(modifica, "mnuModificaRipristina", "Ripristina", cmd([&k] { k.Ripristina(); }));
  v(modifica, "mnuModificaAttivaUndo", "Attiva Annulla/Ripristina", [this] {
    Sessione& x = c_.s;
    const bool attivo = Azione(QStringLiteral("mnuModificaAttivaUndo"))->isChecked();
    if (!attivo)
      for (int i = 1; i <= x.NumSalvataggiAnnulla; ++i) CancellaCartellaServizio(x, NomeIstantanea(i));
    ImpostaAnnullaAttivo(x, attivo);
  }, 0, s.AnnullaAttivo);
  modifica->addSeparator();
  v(modifica, "mnuModificaAggiungi", "&Aggiungi fondazione", cmd([&k] { k.Aggiungi(1); }), Ctrl(Qt::Key_A));
  v(modifica, "mnuModificaAggiungiRighe", "A&ggiungi più fondazioni", cmd([&k] { k.Aggiungi(0); }));
  v(modifica, "mnuModificaInserisci", "&Inserisci fondazione", cmd([&k] { k.Inserisci(); }), Ctrl(Qt::Key_I));
  modifica->addSeparator();
  v(modifica, "mnuModificaTaglia", "&Taglia", cmd([&k] { k.Taglia(); }), Ctrl(Qt::Key_X));
  v(modifica, "mnuModificaCopia", "&Copia", cmd([&k] { k.Copia(); }), Ctrl(Qt::Key_C));
  v(modifica, "mnuModificaIncolla", "Inco&lla", cmd([&k] { k.Incolla(); }), Ctrl(Qt::Key_V));
  modifica->addSeparator();
  v(modifica, "mnuModificaElimina", "&Elimina fondazione", cmd([&k] { k.Elimina(); }), Ctrl(Qt::Key_Y));
  v(modifica, "mnuModificaEliminaSelezione", "Elimina fondazioni sele&zionate", cmd([&k] { k.EliminaSelezione(); }));
  v(modifica, "mnuModificaEliminaTutto", "Elimina t&utto", cmd([this, &k] {
      k.EliminaTutto();
      griglia_->Vista()->setFocus();
    }));
  modifica->addSeparator();
  v(modifica, "mnuModificaSeleziona", "&Seleziona...", cmd([&k] { k.Seleziona(); }));
  v(modifica, "mnuModificaSelezionaNonSelezionate", "Seleziona fondazioni non selezionate",
    cmd([&k] { k.InvertiSelezione(); }));
  v(modifica, "mnuModificaDeseleziona", "&Deseleziona", cmd([this, &k] {
      griglia_->PulisciSelezioneColonne();
      k.Deseleziona();
    }));
  AggiungiMenu(modifica);

  auto* unifica = new QMenu(QStringLiteral("&Unifica"), this);
  v(unifica, "mnuUnificaColonna", "&Colonna", cmd([this, &k] { k.UnificaColonna(c_.s.Finestre().PosizioneFondazioni.Colonna); }),
    Ctrl(Qt::Key_U));
  v(unifica, "mnuUnificaLarghezza", "&Larghezza", cmd([&k] { k.UnificaLarghezza(); }));
  v(unifica, "mnuUnificaBaricentri", "&Baricentri", cmd([&k] { k.UnificaBaricentri(); }));
  unifica->addSeparator();
  auto* gruppo = new QActionGroup(this);
  const std::pair<const char*, const char*> ambiti[] = {{"mnuUnificaSeguenti", "Fondazioni se&guenti"},
                                                        {"mnuUnificaSelezione", "Fondazioni sele&zionate"},
                                                        {"mnuUnificaTutto", "&Tutte le fondazioni"}};
  for (int a = 0; a < 3; ++a)
    gruppo->addAction(v(unifica, ambiti[a].first, ambiti[a].second,
                        [&k, a] { k.Ambito = static_cast<AmbitoUnifica>(a); }, 0, a == 0));
  AggiungiMenu(unifica);

  auto* opzioni = new QMenu(QStringLiteral("&Opzioni"), this);
  v(opzioni, "mnuOpzioniCreaDaPareti", "Crea &Fondazioni da Pareti", cmd([&k] { k.CreaDaPareti(); }));
  v(opzioni, "mnuOpzioniAllineamento", "&Allineamento...", battuta("ALLINEAMENTO"));
  v(opzioni, "mnuOpzioniContinue", "Fonda&zioni Continue", [this, &k] {
    k.Continue = Azione(QStringLiteral("mnuOpzioniContinue"))->isChecked();
  }, 0, k.Continue);
  v(opzioni, "mnuOpzioniLeggiParete", "Leggi &Parete...", battuta("LEGGI PARETE"));
  v(opzioni, "mnuOpzioniSigla", "Riferisci &Sigla alle Pareti", cmd([&k] { k.RiferisciSigla(); }));
  opzioni->addSeparator();
  const auto colonne = [this](int tipo) {
    return [this, tipo] {
      if (ColonneTabella(*griglia_, c_.s, tipo, kNumColonneFondazioni, c_.s.Finestre().PosizioneFondazioni)) PosizionaCella();
    };
  };
  v(opzioni, "mnuOpzioniTabellaCompleta", "&Tabella completa", colonne(1));
  v(opzioni, "mnuOpzioniNascondiColonne", "&Nascondi colonne", colonne(3));
  AggiungiMenu(opzioni);

  auto* edit = new QMenu(QStringLiteral("&Edit"), this);
  v(edit, "mnuEditSposta", "&Sposta...", battuta("SPOSTA"));
  v(edit, "mnuEditStira", "S&tira...", battuta("STIRA"));
  v(edit, "mnuEditCopia", "&Copia...", battuta("COPIA"));
  v(edit, "mnuEditUnisci", "&Unisci...", battuta("UNISCI"));
  v(edit, "mnuEditDividi", "&Dividi...", battuta("DIVIDI"));
  edit->addSeparator();
  v(edit, "mnuEditSpostaSelez", "Sposta &fondazioni selezionate...", battuta("SPOSTA SELEZIONE"));
  v(edit, "mnuEditCopiaSelez", "Co&pia fondazioni selezionate...", battuta("COPIA SELEZIONE"));
  edit->addSeparator();
  v(edit, "mnuEditAllarga", "Allarga: fond&azione corrente...", battuta("ALLARGA FONDAZIONE"));
  v(edit, "mnuEditAllargaSelez", ">   fondazioni se&lezionate...", battuta("ALLARGA SELEZIONE"));
  v(edit, "mnuEditAllargaTutto", ">   tutte le f&ondazioni...", battuta("ALLARGA TUTTO"));
  edit->addSeparator();
  v(edit, "mnuEditCircolare", "Se&zione Circolare (palo)...", battuta("CERCHIO"));
  v(edit, "mnuEditRettangolare", "Sezione Rettan&golare", cmd([&k] { k.SezioneRettangolare(); }));
  AggiungiMenu(edit);

  auto* disegna = new QMenu(QStringLiteral("&Disegna"), this);
  v(disegna, "mnuDisegna2D", "Aggiorna &2D", [this] {
    logica_->Aggiorna2D = Azione(QStringLiteral("mnuDisegna2D"))->isChecked();
  }, 0, 1);
  v(disegna, "mnuDisegna3D", "Aggiorna &3D", [this] {
    logica_->Aggiorna3D = Azione(QStringLiteral("mnuDisegna3D"))->isChecked();
  }, 0, 1);
  disegna->addSeparator();
  const std::pair<const char*, const char*> disegni[] = {{"mnuDisegnaTutte", "&Tutte le fondazioni"},
                                                         {"mnuDisegnaSoloSelez", "Solo Selezione"},
                                                         {"mnuDisegnaAncheSelez", "Anche Selezione"},
                                                         {"mnuDisegnaEscludiSelez", "Escludi Selezione"}};
  for (int m = 0; m < 4; ++m) v(disegna, disegni[m].first, disegni[m].second, cmd([&k, m] { k.Disegna(m); }));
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
              {"mnuFinestraSolai", "&Solai", Ctrl(Qt::Key_S), FinSolai},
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

void FinestraFondazioni::RegistraProcedure() {
  ComandiFondazioni& k = *comandi_;
  const auto reg = [this](const char* nome, std::function<void(int)> f) {
    RegistraProcedura(nome, [this, f = std::move(f)](int a) {
      c_.s.Finestre().PosizioneFondazioni = griglia_->LeggiPosizione();
      f(a);
      DopoComando();
    });
  };
  reg("AnnullaRipristinaFondazioni", [&k](int) { k.DopoAnnulla(); });
  reg("mnuModificaSeleziona_Click", [&k](int) { k.Seleziona(); });
  reg("mnuModificaDeseleziona_Click", [this, &k](int) {
    griglia_->PulisciSelezioneColonne();
    k.Deseleziona();
  });
  reg("UnificaSeguenti", [this, &k](int) {
    k.Ambito = AmbitoUnifica::Seguenti;
    if (QAction* a = Azione(QStringLiteral("mnuUnificaSeguenti"))) a->setChecked(true);
    k.UnificaColonna(c_.s.Finestre().PosizioneFondazioni.Colonna);
  });
  reg("UnificaSelezione", [this, &k](int) {
    k.Ambito = AmbitoUnifica::Selezionate;
    if (QAction* a = Azione(QStringLiteral("mnuUnificaSelezione"))) a->setChecked(true);
    k.UnificaColonna(c_.s.Finestre().PosizioneFondazioni.Colonna);
  });
  reg("EsternoFondazioni", [this](int) { EsternoFondazioni(c_.s); });
  reg("mnuEseguiAggiungiDXF_Click", [this](int) { AggiungiDaDisegno(); });
  reg("AggiungiFondazioni", [&k](int n) { k.Aggiungi(n); });
  reg("InserisciFondazione", [&k](int) { k.Inserisci(); });
  reg("EliminaFondazione", [&k](int) { k.Elimina(); });
  reg("mnuModificaEliminaSelezione_Click", [&k](int) { k.EliminaSelezione(); });
  reg("mnuModificaTaglia_Click", [&k](int) { k.Taglia(); });
  reg("mnuModificaCopia_Click", [&k](int) { k.Copia(); });
  reg("mnuModificaIncolla_Click", [&k](int) { k.Incolla(); });
  reg("mnuEditRettangolare_Click", [&k](int) { k.SezioneRettangolare(); });
  reg("mnuOpzioniCreaDaPareti_Click", [&k](int) { k.CreaDaPareti(); });
  RegistraProcedura("ShowFondazioni", [this](int) { ShowFondazioni(); });
  RegistraProcedura("RicostruisciGriglia", [this](int) { RicostruisciGriglia(); });
  const std::pair<const char*, const char*> battute[] = {
      {"mnuEditSposta_Click", "SPOSTA"}, {"mnuEditStira_Click", "STIRA"},   {"mnuEditCopia_Click", "COPIA"},
      {"mnuEditUnisci_Click", "UNISCI"}, {"mnuEditDividi_Click", "DIVIDI"}, {"mnuEditAllargaTutto_Click", "ALLARGA TUTTO"},
      {"mnuEditCircolare_Click", "CERCHIO"}};
  for (auto [nome, parola] : battute) RegistraProcedura(nome, [this, p = std::string(parola)](int) { AvviaComando(p); });
  // The deferred commands of the navigator and the main window, by the menus' access keys.
  const std::pair<const char*, const char*> differiti[] = {
      {"%OF", "mnuOpzioniCreaDaPareti_Click"}, {"%ES", "mnuEditSposta_Click"}, {"%ET", "mnuEditStira_Click"},
      {"%EC", "mnuEditCopia_Click"},           {"%EU", "mnuEditUnisci_Click"}, {"%ED", "mnuEditDividi_Click"},
      {"%EO", "mnuEditAllargaTutto_Click"}};
  for (auto [testo, procedura] : differiti) RegistraComandoDifferito(testo, procedura);
}

}  // namespace rasolt
