/*
 * Joins the foundation grid's logic and its command object to one window. The constructor builds
 * the logic, then the commands over it, then the grid, the command box, the menus and the named
 * procedures; menus and procedures end in the same command methods. A command that needs typed
 * input goes through AvviaComando, and the text entered comes back to comandi_->Esegui.
 * ShowFondazioni refreshes rows, title and view, while the current cell is kept apart in the
 * session, so it outlasts the window.
 */
#include "editors/elements/ui/finestra_fondazioni.h"

#include <QFile>
#include <QMenu>
#include <QTableView>

#include "drawing/stato_disegno.h"
#include "editors/walls/ui/dialogo_selezione.h"
#include "editors/walls/ui/scambio_finestre.h"
#include "exchange/file_scambio.h"
#include "exchange/importazione.h"
#include "model/finestre.h"
#include "model/sessione.h"
#include "model/stato_finestre.h"
#include "platform/qt/griglia_qt.h"

namespace rasolt {
namespace {

// Packs Ctrl and the key in one int, the form in which CostruisciMenu passes shortcuts on.
constexpr int Ctrl(Qt::Key tasto) { return (Qt::CTRL | tasto).toCombined(); }

}  // namespace

// The context is moved into the base, so the body reads it through c_ and never through
// `contesto`. The commands hold on to *logica_, which therefore has to be built first; being
// declared first, it is also destroyed last.
FinestraFondazioni::FinestraFondazioni(ContestoFinestre contesto) : FinestraDati(std::move(contesto), kNumero) {
  Sessione& s = c_.s;
  logica_ = std::make_unique<GrigliaFondazioni>(s, c_.disegno);
  comandi_ = std::make_unique<ComandiFondazioni>(*logica_);
  PosaGriglia(*logica_);
  CreaCasella([this](const std::string& parola, const std::string& testo) { comandi_->Esegui(parola, testo); }, true);
  // The test order matters: the file's existence is checked first, then load() fills `vertici` as
  // part of the condition. With the picture missing or unreadable the column keeps no image and
  // the window still opens.
  QPixmap vertici;
  if (const QString p = QString::fromStdString(s.PercorsoFiles + "VERTICI.bmp"); QFile::exists(p) && vertici.load(p))
    griglia_->ImpostaImmagine(ColFondVertici, vertici);
  InizioTabella(s.Finestre().PosizioneFondazioni);
  // The row argument is not used: the position is written to the session before the vertices are
  // shown, and the current foundation is found there.
  logica_->ApriVertici = [this](int32_t) {
    RicordaPosizione();
    if (c_.mostra) c_.mostra(PostoVertici);
  };
  // The sense is inverted: true while a cell is being edited gives AbilitaMenu(false), and the end
  // of the edit turns the menus on again.
  logica_->SuModifica = [this](bool si) { AbilitaMenu(!si); };
  griglia_->SuCellaCambiata = [this](int riga, int) { CellaElemento(riga, *logica_); };
  comandi_->DialogoSelezione = [this](CriteriScelti& scelti) { return SelezionaElementi(window(), false, scelti); };
  // The 2D drawing is asked for last, after the 3D one. An empty `mostra` has to be tested, since
  // calling an empty std::function throws.
  comandi_->MostraDisegni = [this] {
    if (!c_.mostra) return;
    c_.mostra(FinGrafica3D);
    c_.mostra(FinGrafica2D);
  };
  // Menus and procedures keep references to *comandi_, so the command object must exist by now and
  // must not be replaced while the window lives.
  CostruisciMenu();
  RegistraProcedure();
  ShowFondazioni();
}

// The body runs before the members are destroyed, so the grid's logic is still there while the
// position is saved.
FinestraFondazioni::~FinestraFondazioni() { RicordaPosizione(); }

// A reference into the session and not a copy: whoever writes through it changes the stored
// position at once.
PosizioneGriglia& FinestraFondazioni::Posizione() { return c_.s.Finestre().PosizioneFondazioni; }

InsiemiAbilitati FinestraFondazioni::Abilitati() const {
  InsiemiAbilitati a;
  a.Standard = Intervalli({{6, 8}, {13, 14}, {18, 24}, {31, 31}});
  a.Modifica = Intervalli({{4, 4}, {6, 30}});
  a.GestioneFinestre = Intervalli({{1, 3}, {6, 11}, {13, 21}});
  a.Varie = Intervalli({{1, 2}, {11, 13}});
  return a;
}

// The logic goes first, because the caption and the reloaded view both read what it prepares. The
// current cell is not restored here; callers that need it call PosizionaCella afterwards.
void FinestraFondazioni::ShowFondazioni() {
  logica_->ShowFondazioni();
  setWindowTitle(QString::fromStdString(logica_->Didascalia()));
  griglia_->Ricarica();
}

// A false result leaves the grid as it stands, without a reload.
void FinestraFondazioni::AggiungiDaDisegno() {
  if (AggiungiDalDisegno(c_)) ShowFondazioni();
}

void FinestraFondazioni::DopoComando() {
  ShowFondazioni();
  PosizionaCella();
}

// The lambda holds `parola` by reference, so it is valid only during this call: ApriCasella has to
// run it before returning and must not store it.
void FinestraFondazioni::AvviaComando(const std::string& parola) {
  ApriCasella(parola, [this, &parola] { return comandi_->Avvia(parola); });
}

// The position is saved before the reload and put back at the end, so the user stays on the same
// cell while the rows are rebuilt.
void FinestraFondazioni::RicostruisciGriglia() {
  RicordaPosizione();
  ShowFondazioni();
  // Both flags are raised before Cambia, so that a drawing update it starts covers the 2D and the
  // 3D view.
  logica_->Ridisegna2D = logica_->Ridisegna3D = true;
  ControllaDisegnoFondazioni(c_.s);
  logica_->Cambia(false, true);
  PosizionaCella();
}

void FinestraFondazioni::Attivata() {
  AggiornaVoceAnnulla();
  // With the grid still valid, the rows are read from the foundations before the selection is
  // searched, otherwise the index found could refer to old rows. A negative index means that none
  // is selected, and the current cell then stays where it was.
  if (c_.s.GrigliaFondazioniValida) {
    // The first selected foundation becomes current and comes into view.
    logica_->GrigliaDaFondazioni();
    if (const int32_t j = logica_->PrimaSelezionata(); j >= 0) PortaInVista(j, logica_->NumRighe());
  }
  // Done on both paths, and the position after it, since PortaInVista may have moved the current
  // row. The drawings are aligned last, once the current cell is settled.
  ShowFondazioni();
  PosizionaCella();
  logica_->SincronizzaDisegni();
}

// The entries capture `k` by reference, which binds to the command object and not to the local
// name, so they stay good after this method returns.
void FinestraFondazioni::CostruisciMenu() {
  ComandiFondazioni& k = *comandi_;
  const auto v = [this](QMenu* m, const char* nome, const char* testo, std::function<void()> f, int tasto = 0,
                        int spunta = -1) { return Voce(m, nome, QString::fromUtf8(testo), std::move(f), tasto, spunta); };
  // The pointer is copied into the entry, so `parola` must be a string literal or something that
  // lives as long. AvviaComando receives a temporary string made from it at each click.
  const auto battuta = [this](const char* parola) { return [this, parola] { AvviaComando(parola); }; };

  AggiungiMenu(MenuFile());

  QMenu* esegui = MenuEsegui(QStringLiteral("Ese&gui"), true);
  esegui->addSeparator();
  v(esegui, "mnuEseguiRiferisciAllin", "&Riferisci agli allineamenti", Comando([&k] { k.RiferisciAllineamenti(); }));
  // The exchange file and the project's own drawing.
  v(esegui, "mnuEseguiEsporta", "Esporta &Fondazioni Selezionate", [this] { EsternoFondazioni(c_.s); });
  // Not wrapped in Comando: AggiungiDaDisegno refreshes the grid itself, and only when something
  // was added.
  v(esegui, "mnuEseguiAggiungiDXF", "A&ggiungi Pareti e Fondazioni da file DXF...", [this] { AggiungiDaDisegno(); });
  v(esegui, "mnuEseguiScalaDXFIn", "Scala per input da file DXF...", [this] { ScalaInputDxf(c_.s); });
  AggiungiMenu(esegui);

  auto* modifica = new QMenu(QStringLiteral("&Modifica"), this);
  v(modifica, "mnuModificaAnnulla", "Annulla", Comando([&k] { k.Annulla(); }), Ctrl(Qt::Key_Z));
  v(modifica, "mnuModificaRipristina", "Ripristina", Comando([&k] { k.Ripristina(); }));
  VoceAttivaAnnulla(modifica, QStringLiteral("Attiva Annulla/Ripristina"));
  modifica->addSeparator();
  VociRighe(modifica, k, {"fondazione", "fondazioni", "sele&zionate"});
  v(modifica, "mnuModificaEliminaTutto", "Elimina t&utto", Comando([this, &k] {
      k.EliminaTutto();
      griglia_->Vista()->setFocus();
    }));
  modifica->addSeparator();
  v(modifica, "mnuModificaSeleziona", "&Seleziona...", Comando([&k] { k.Seleziona(); }));
  v(modifica, "mnuModificaSelezionaNonSelezionate", "Seleziona fondazioni non selezionate",
    Comando([&k] { k.InvertiSelezione(); }));
  // The view has a column selection of its own, apart from the selected foundations, so both have
  // to be cleared.
  v(modifica, "mnuModificaDeseleziona", "&Deseleziona", Comando([this, &k] {
      griglia_->PulisciSelezioneColonne();
      k.Deseleziona();
    }));
  AggiungiMenu(modifica);

  QMenu* unifica = MenuUnifica(k);
  v(unifica, "mnuUnificaLarghezza", "&Larghezza", Comando([&k] { k.UnificaLarghezza(); }));
  v(unifica, "mnuUnificaBaricentri", "&Baricentri", Comando([&k] { k.UnificaBaricentri(); }));
  VociAmbito(unifica,
             {{"mnuUnificaSeguenti", "Fondazioni se&guenti"},
              {"mnuUnificaSelezione", "Fondazioni sele&zionate"},
              {"mnuUnificaTutto", "&Tutte le fondazioni"}},
             0, k.Ambito);
  AggiungiMenu(unifica);

  auto* opzioni = new QMenu(QStringLiteral("&Opzioni"), this);
  v(opzioni, "mnuOpzioniCreaDaPareti", "Crea &Fondazioni da Pareti", Comando([&k] { k.CreaDaPareti(); }));
  v(opzioni, "mnuOpzioniAllineamento", "&Allineamento...", battuta("ALLINEAMENTO"));
  Interruttore(opzioni, "mnuOpzioniContinue", QStringLiteral("Fonda&zioni Continue"), k.Continue, k.Continue);
  v(opzioni, "mnuOpzioniLeggiParete", "Leggi &Parete...", battuta("LEGGI PARETE"));
  v(opzioni, "mnuOpzioniSigla", "Riferisci &Sigla alle Pareti", Comando([&k] { k.RiferisciSigla(); }));
  opzioni->addSeparator();
  // `tipo` is 1 for the full table and 3 to hide columns. The cell is placed again only when
  // ColonneTabella returns true.
  const auto colonne = [this](int tipo) {
    return [this, tipo] {
      if (ColonneTabella(*griglia_, c_.s, tipo, kNumColonneFondazioni, Posizione())) PosizionaCella();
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
  v(edit, "mnuEditRettangolare", "Sezione Rettan&golare", Comando([&k] { k.SezioneRettangolare(); }));
  AggiungiMenu(edit);

  auto* disegna = new QMenu(QStringLiteral("&Disegna"), this);
  Interruttore(disegna, "mnuDisegna2D", QStringLiteral("Aggiorna &2D"), logica_->Aggiorna2D, 1);
  Interruttore(disegna, "mnuDisegna3D", QStringLiteral("Aggiorna &3D"), logica_->Aggiorna3D, 1);
  disegna->addSeparator();
  const std::pair<const char*, const char*> disegni[] = {{"mnuDisegnaTutte", "&Tutte le fondazioni"},
                                                         {"mnuDisegnaSoloSelez", "Solo Selezione"},
                                                         {"mnuDisegnaAncheSelez", "Anche Selezione"},
                                                         {"mnuDisegnaEscludiSelez", "Escludi Selezione"}};
  // The place in the array is the mode given to Disegna: 0 all, 1 only the selection, 2 also the
  // selection, 3 without it. Reordering the entries would change what each one draws.
  for (int m = 0; m < 4; ++m) v(disegna, disegni[m].first, disegni[m].second, Comando([&k, m] { k.Disegna(m); }));
  AggiungiMenu(disegna);

  AggiungiMenu(MenuFinestra());
}

// Gives commands a name under which code outside the window can start them. The handlers written
// here ignore their int argument.
void FinestraFondazioni::RegistraProcedure() {
  ComandiFondazioni& k = *comandi_;
  const auto reg = [this](const char* nome, std::function<void(int)> f) { RegistraComando(nome, std::move(f)); };
  reg("AnnullaRipristinaFondazioni", [&k](int) { k.DopoAnnulla(); });
  reg("mnuModificaSeleziona_Click", [&k](int) { k.Seleziona(); });
  reg("mnuModificaDeseleziona_Click", [this, &k](int) {
    griglia_->PulisciSelezioneColonne();
    k.Deseleziona();
  });
  reg("UnificaSeguenti", [this, &k](int) {
    // The scope is set before UnificaColonna, which takes no scope of its own. Writing k.Ambito
    // does not move the tick in the menu, so the entry is ticked by hand to keep the two in
    // agreement.
    k.Ambito = AmbitoUnifica::Seguenti;
    if (QAction* a = Azione(QStringLiteral("mnuUnificaSeguenti"))) a->setChecked(true);
    k.UnificaColonna(Posizione().Colonna);
  });
  reg("UnificaSelezione", [this, &k](int) {
    k.Ambito = AmbitoUnifica::Selezionate;
    if (QAction* a = Azione(QStringLiteral("mnuUnificaSelezione"))) a->setChecked(true);
    k.UnificaColonna(Posizione().Colonna);
  });
  reg("EsternoFondazioni", [this](int) { EsternoFondazioni(c_.s); });
  reg("mnuEseguiAggiungiDXF_Click", [this](int) { AggiungiDaDisegno(); });
  RegistraRighe(k, {"AggiungiFondazioni", "InserisciFondazione", "EliminaFondazione"});
  reg("mnuEditRettangolare_Click", [&k](int) { k.SezioneRettangolare(); });
  reg("mnuOpzioniCreaDaPareti_Click", [&k](int) { k.CreaDaPareti(); });
  // These two methods already refresh the grid themselves, so they are registered as plain
  // procedures.
  RegistraProcedura("ShowFondazioni", [this](int) { ShowFondazioni(); });
  RegistraProcedura("RicostruisciGriglia", [this](int) { RicostruisciGriglia(); });
  const std::pair<const char*, const char*> battute[] = {
      {"mnuEditSposta_Click", "SPOSTA"}, {"mnuEditStira_Click", "STIRA"},   {"mnuEditCopia_Click", "COPIA"},
      {"mnuEditUnisci_Click", "UNISCI"}, {"mnuEditDividi_Click", "DIVIDI"}, {"mnuEditAllargaTutto_Click", "ALLARGA TUTTO"},
      {"mnuEditCircolare_Click", "CERCHIO"}};
  // Each closure owns its copy of the word, so the reference AvviaComando takes stays valid for
  // the whole call.
  for (auto [nome, parola] : battute) RegistraProcedura(nome, [this, p = std::string(parola)](int) { AvviaComando(p); });
  // The deferred commands of the navigator and the main window, by the menus' access keys.
  const std::pair<const char*, const char*> differiti[] = {
      {"%OF", "mnuOpzioniCreaDaPareti_Click"}, {"%ES", "mnuEditSposta_Click"}, {"%ET", "mnuEditStira_Click"},
      {"%EC", "mnuEditCopia_Click"},           {"%EU", "mnuEditUnisci_Click"}, {"%ED", "mnuEditDividi_Click"},
      {"%EO", "mnuEditAllargaTutto_Click"}};
  // The letters follow the marked keys of menu and entry: "%OF" is the O of "&Opzioni" and the F
  // of "Crea &Fondazioni da Pareti". Each procedure named in the table is registered above, so a
  // name changed there has to change here too.
  for (auto [testo, procedura] : differiti) RegistraComandoDifferito(testo, procedura);
}

}  // namespace rasolt
