// The wall window's command menus (rows, selection, typed commands, unify, copies between
// floors, floor moves, referencing, flags) over ComandiPareti, the command box, and the
// procedures the toolbars and the navigator call.
#include <QMenu>

#include "editors/walls/rinforzo_muratura.h"
#include "editors/walls/ui/dialogo_pannello.h"
#include "editors/walls/ui/dialogo_selezione.h"
#include "editors/walls/ui/finestra_pareti.h"
#include "editors/walls/ui/scambio_finestre.h"
#include "exchange/file_scambio.h"
#include "exchange/importazione.h"
#include "model/finestre.h"
#include "model/sessione.h"
#include "model/stato_finestre.h"
#include "platform/qt/griglia_qt.h"

namespace rasolt {
namespace {

// The shortcut travels as a plain int, so key and modifier are packed together; 0 stands for no
// shortcut.
constexpr int Ctrl(Qt::Key tasto) { return (Qt::CTRL | tasto).toCombined(); }
constexpr int Maiusc(Qt::Key tasto) { return (Qt::SHIFT | tasto).toCombined(); }

}  // namespace

void FinestraPareti::AvviaComando(const std::string& parola) {
  // The word is captured by reference, so the function is good only while the caller's string
  // lives.
  ApriCasella(parola, [this, &parola] { return comandi_->Avvia(parola); });
}

void FinestraPareti::AggiungiDaDisegno() {
  if (AggiungiDalDisegno(c_)) ShowPareti();
}

// The grid is reloaded before the cell is placed, since the position refers to the new floor's
// rows.
void FinestraPareti::DopoComando() {
  setWindowTitle(QString::fromStdString(logica_->Didascalia()));
  griglia_->Ricarica();
  PosizionaCella();
  AggiornaMenuPiani();
}

// StatoMenuPiani answers in the order of the names below, so the two must be changed together. The
// copy items depend only on there being a floor above or below: with a single floor, 1 < 1 and 1 >
// 1 are both false and all six are disabled. An item that is not found is passed over.
void FinestraPareti::AggiornaMenuPiani() {
  const auto stato = comandi_->StatoMenuPiani();
  const char* nomi[] = {"mnuSpostaSup", "mnuSpostaInf", "mnuSpostaUltimo", "mnuSpostaTerreno"};
  for (int k = 0; k < 4; ++k)
    if (QAction* a = Azione(QString::fromUtf8(nomi[k]))) a->setEnabled(stato[static_cast<std::size_t>(k)]);
  const int p = c_.s.PianoPareti, n = c_.s.modello.NumPiani();
  for (const char* nome : {"mnuCopiaPianoSup", "mnuCopiaAlPianoSup", "mnuCopiaDalPianoSup"})
    if (QAction* a = Azione(QString::fromUtf8(nome))) a->setEnabled(p < n);
  for (const char* nome : {"mnuCopiaPianoInf", "mnuCopiaAlPianoInf", "mnuCopiaDalPianoInf"})
    if (QAction* a = Azione(QString::fromUtf8(nome))) a->setEnabled(p > 1);
}

void FinestraPareti::CostruisciMenuComandi(QMenu* modifica, QMenu* opzioni, QMenu* disegna) {
  Sessione& s = c_.s;
  // The menu actions keep this reference, so the object behind comandi_ must live as long as the
  // menus and must not be replaced after they are built.
  ComandiPareti& k = *comandi_;
  // The callback is tested when it is used, not here, so it may be set after the menus are built.
  k.ChiudiFinestra = [this](int n) {
    if (c_.chiudi) c_.chiudi(n);
  };
  // Without this hook Seleziona returns false and does nothing.
  k.DialogoSelezione = [this](CriteriScelti& scelti) { return SelezionaElementi(window(), true, scelti); };
  // Lets ControlloSelezione accept columns selected in the grid, which the command object cannot
  // see by itself.
  k.ColonneSelezionate = [this] { return griglia_->ColonneSelezionate(); };
  // Commands on the walls pass through Comando. The items given a bare function, such as the
  // command box, the floor moves and the column jumps, take care of their own steps.
  const auto cmd = [this](std::function<void()> f) { return Comando(std::move(f)); };
  // A spunta of -1 is for a plain item; the improvement switches pass 0 or 1 as their starting
  // tick.
  const auto v = [this](QMenu* m, const char* nome, const char* testo, std::function<void()> f, int tasto = 0,
                        int spunta = -1) { return Voce(m, nome, QString::fromUtf8(testo), std::move(f), tasto, spunta); };

  // Modifica: rows, selection, undo, alignments.
  VociRighe(modifica, k, {"parete", "pareti", "sele&zionate"});
  v(modifica, "mnuModificaEliminaTutto", "Elimina t&utto", cmd([&k] { k.EliminaTutto(); }));
  modifica->addSeparator();
  v(modifica, "mnuModificaSeleziona", "&Seleziona...", cmd([&k] { k.Seleziona(); }));
  v(modifica, "mnuModificaSelezionaNonSelezionate", "Seleziona pareti non selezionate",
    cmd([&k] { k.InvertiSelezione(); }));
  // Both selections are cleared. If the grid's columns stayed selected, ControlloSelezione would
  // still report a selection.
  v(modifica, "mnuModificaDeseleziona", "&Deseleziona", cmd([this, &k] {
      griglia_->PulisciSelezioneColonne();
      k.Deseleziona();
    }));
  modifica->addSeparator();
  v(modifica, "mnuModificaAnnulla", "Annulla", cmd([&k] { k.Annulla(); }), Ctrl(Qt::Key_Z));
  v(modifica, "mnuModificaRipristina", "Ripristina", cmd([&k] { k.Ripristina(); }));
  VoceAttivaAnnulla(modifica, QStringLiteral("Attiva Annulla/Ripristina"));
  modifica->addSeparator();
  v(modifica, "mnuModificaOttimizza", "&Ottimizza Allineamenti", cmd([&k] { k.OttimizzaAllineamentiChiesto(); }));
  v(modifica, "mnuModificaOrigine", "Ottimizza origine assi &XY", cmd([&k] { k.OttimizzaOrigine(); }));

  // Edit: the typed commands of the command box.
  auto* edit = new QMenu(QStringLiteral("&Edit"), this);
  // One table feeds two menus: entries whose name starts with mnuOpzioni are skipped here and
  // added to the options menu further down. A new command therefore finds its menu by its name
  // alone.
  for (const ComandoEdit& e : ComandiEditPareti()) {
    if (std::string(e.menu).rfind("mnuOpzioni", 0) == 0) continue;
    // The word is copied into the lambda, which runs long after this loop has ended.
    v(edit, e.menu, e.didascalia, [this, parola = std::string(e.parola)] { AvviaComando(parola); });
    if (std::string(e.parola) == "DIVIDI" || std::string(e.parola) == "COPIA SELEZIONE") edit->addSeparator();
  }
  v(edit, "mnuEditRettangolare", "Sezione Rettan&golare (pareti selezionate)", cmd([&k] { k.SezioneRettangolare(); }));
  v(edit, "mnuEditPannello", "Pa&nnello Portante...", cmd([&k] { k.Pannello(); }));
  // Set after the item that needs it, which is enough because the command runs only on a click.
  k.DialogoPannello = [this](int indice, int piano) { return MostraTrasformazioneSezione(window(), c_.s, indice, piano); };
  AggiungiMenu(edit);

  // Unifica: the commands and their scope.
  QMenu* unifica = MenuUnifica(k);
  v(unifica, "mnuUnificaSpessori", "&Spessori", cmd([&k] { k.UnificaSpessori(); }));
  v(unifica, "mnuUnificaBaricentri", "&Baricentri", cmd([&k] { k.UnificaBaricentri(); }));
  v(unifica, "mnuUnificaAltezze", "&Altezze", cmd([&k] { k.UnificaAltezze(); }));
  v(unifica, "mnuUnificaMateriali", "&Materiali", cmd([&k] { k.UnificaMateriali(); }));
  VociAmbito(unifica,
             {{"mnuUnificaSeguenti", "Pareti se&guenti"},
              {"mnuUnificaSelezione", "Pareti sele&zionate"},
              {"mnuUnificaTutto", "&Tutte le pareti"}},
             1, k.Ambito);
  AggiungiMenu(unifica);

  // Copia: floors and the selection between floors.
  auto* copia = new QMenu(QStringLiteral("&Copia"), this);
  // The argument says whether the other floor is the one below.
  v(copia, "mnuCopiaPianoSup", "Piano &Superiore", cmd([&k] { k.CopiaPiano(false); }));
  v(copia, "mnuCopiaPianoInf", "Piano &Inferiore", cmd([&k] { k.CopiaPiano(true); }));
  copia->addSeparator();
  // The first argument chooses the floor below, the second imports instead of exporting: false,
  // true brings the selection from the floor above.
  v(copia, "mnuCopiaAlPianoSup", "Esporta Selezione: nel Piano S&uperiore", cmd([&k] { k.CopiaSelezione(false, false); }));
  v(copia, "mnuCopiaAlPianoInf", ">    nel Piano In&feriore", cmd([&k] { k.CopiaSelezione(true, false); }));
  v(copia, "mnuCopiaDalPianoSup", "Importa Selezione: dal Piano Su&periore", cmd([&k] { k.CopiaSelezione(false, true); }));
  v(copia, "mnuCopiaDalPianoInf", ">    dal Piano Inf&eriore", cmd([&k] { k.CopiaSelezione(true, true); }));
  copia->addSeparator();
  Interruttore(copia, "mnuCopiaStessaNumerazione", QStringLiteral("&numerazione invariata per le pareti esportate"),
               k.StessaNumerazione, 0);
  AggiungiMenu(copia);

  // Sposta: floors and column groups.
  auto* sposta = new QMenu(QStringLiteral("S&posta"), this);
  // Takes a function and not a number, because the target depends on the floor shown at the click.
  // From floor 3 the upper floor is 4; a number worked out here would stay fixed at the value of
  // the moment the menu was built.
  const auto piano = [this, &k](std::function<int()> dove) {
    return [this, &k, dove = std::move(dove)] {
      // The position is saved while the old floor is still current. When the move is refused the
      // window is left as it is, without the refresh of DopoComando.
      RicordaPosizione();
      if (!k.SpostaPareti(dove())) return;
      DopoComando();
    };
  };
  v(sposta, "mnuSpostaSup", "Piano &Superiore", piano([this] { return c_.s.PianoPareti + 1; }), Qt::Key_F6);
  v(sposta, "mnuSpostaInf", "Piano &Inferiore", piano([this] { return c_.s.PianoPareti - 1; }), Qt::Key_F5);
  v(sposta, "mnuSpostaUltimo", "&Ultimo Piano", piano([this] { return c_.s.modello.NumPiani(); }), Maiusc(Qt::Key_F6));
  v(sposta, "mnuSpostaTerreno", "Piano &1", piano([] { return 1; }), Maiusc(Qt::Key_F5));
  sposta->addSeparator();
  // The number is the first column of each group. The names in the next array follow the same
  // order and are paired by index.
  const std::pair<const char*, int> gruppi[] = {{"Identifica&zione", 1}, {"&Geometria", 8}, {"&Materiali", 19},
                                                {"&Vincoli", 29},         {"Caric&hi", 32},   {"S&etti", 45}};
  const char* nomiGruppi[] = {"mnuSpostaIdentificazione", "mnuSpostaGeometria", "mnuSpostaMateriali",
                              "mnuSpostaVincoli",         "mnuSpostaCarichi",   "mnuSpostaSetti"};
  for (int g = 0; g < 6; ++g)
    v(sposta, nomiGruppi[g], gruppi[g].first, [this, colonna = gruppi[g].second] {
      // Starts from the grid's live position, so the row is kept. Setting the first visible column
      // together with the current one brings the group to the left edge, instead of just somewhere
      // in view.
      PosizioneGriglia p = griglia_->LeggiPosizione();
      p.Colonna = static_cast<int16_t>(colonna);
      p.PrimaColonna = static_cast<int16_t>(colonna);
      Posizione() = p;
      PosizionaCella();
    });
  AggiungiMenu(sposta);

  // Esegui: referencing, the exchange file and the project's own drawing.
  auto* esegui = new QMenu(QStringLiteral("&Esegui"), this);
  v(esegui, "mnuEseguiRiferisciSFT", "Ri&ferisci alle pareti (S F T)", cmd([&k] { k.RiferisciSFT(); }));
  v(esegui, "mnuEseguiRiferisciAllin", "&Riferisci agli allineamenti", cmd([&k] { k.RiferisciAllineamenti(); }));
  esegui->addSeparator();
  v(esegui, "mnuEseguiEsporta", "Esporta &Pareti Selezionate", [this] { EsternoPareti(c_.s); });
  v(esegui, "mnuEseguiAggiungiDXF", "A&ggiungi Pareti e Fondazioni da file DXF...", [this] { AggiungiDaDisegno(); });
  v(esegui, "mnuEseguiScalaDXFIn", "Scala per input da file DXF...", [this] { ScalaInputDxf(c_.s); });
  AggiungiMenu(esegui);

  // Opzioni: flags from the selection, the floor's dH, tie rods and anchorage.
  opzioni->addSeparator();
  const char* portanti[] = {"mnuOpzioniPortantiSoloSelez", "mnuOpzioniPortantiAncheSelez",
                            "mnuOpzioniPortantiEscludiSelez"};
  const char* controvento[] = {"mnuOpzioniControventoSoloSelez", "mnuOpzioniControventoAncheSelez",
                               "mnuOpzioniControventoEscludiSelez"};
  const char* dopo[] = {">    Anche Selezione", ">    Escludi Selezione"};
  // The counter is also the mode of FlagDaSelezione: 1 only the selection, 2 also, 3 exclude. The
  // shared captions start at m 2, hence the index m - 2, which is not evaluated for m 1.
  for (int m = 1; m <= 3; ++m)
    v(opzioni, portanti[m - 1], m == 1 ? "Pareti Portanti: Solo Selezione" : dopo[m - 2],
      cmd([&k, m] { k.FlagDaSelezione(true, m); }));
  for (int m = 1; m <= 3; ++m)
    v(opzioni, controvento[m - 1], m == 1 ? "Pareti di Controvento: Solo Selezione" : dopo[m - 2],
      cmd([&k, m] { k.FlagDaSelezione(false, m); }));
  opzioni->addSeparator();
  // The other half of the command table, left out of the Edit menu above.
  for (const ComandoEdit& e : ComandiEditPareti())
    if (std::string(e.menu).rfind("mnuOpzioni", 0) == 0)
      v(opzioni, e.menu, e.didascalia, [this, parola = std::string(e.parola)] { AvviaComando(parola); });

  // Opzioni: heights from the floor and the tie-rod steels among the switches of the window.
  const auto prima = [opzioni](QAction* a, QAction* davanti) {
    // Without the item to stand before, the action stays at the end of the menu, where it was
    // added. Removing an action from a menu does not destroy it, so it can be inserted again.
    if (!davanti) return;
    opzioni->removeAction(a);
    opzioni->insertAction(davanti, a);
  };
  // Both height items go right before this one, so they appear in the order in which they are
  // added: H first, then Hs.
  QAction* hf = Azione(QStringLiteral("mnuOpzioniHf"));
  prima(v(opzioni, "mnuOpzioniH", "&H parete = H piano", cmd([&k] { k.AltezzaDaPiano(false); })), hf);
  prima(v(opzioni, "mnuOpzioniHs", "H parete = H ( &piano + solaio )", cmd([&k] { k.AltezzaDaPiano(true); })), hf);
  // Nothing opens when there is no file to show or the window has no viewer for it.
  prima(v(opzioni, "mnuOpzioniTipi", "Tipi di a&cciaio per Tiranti...", [this, &k] {
          if (const std::optional<std::string> f = k.FileTiranti(); f && c_.mostraFile)
            c_.mostraFile(*f, "Tipi di acciaio per tiranti");
        }), Azione(QStringLiteral("mnuOpzioniMat1")));
  // Strengthening of the current wall: Circolare 21745/1981, then the D.M. 14.1.2008 switches
  // (kept in the session, pressed on the Varie toolbar too) and their application.
  opzioni->addSeparator();
  v(opzioni, "mnuOpzioniIntonaco", "Circ.21745/1981: Applica: Intonaco armato", cmd([&k] { k.Circolare21745(true); }));
  v(opzioni, "mnuOpzioniIniezioni", ">    Iniezioni cementizie", cmd([&k] { k.Circolare21745(false); }));
  opzioni->addSeparator();
  // The order must be that of the improvement table, because position m here becomes switch m of
  // Miglioramento and coefficient m of the row. Swapping two entries would tick one improvement
  // and apply another.
  const std::pair<const char*, const char*> miglioramenti[] = {
      {"mnuOpzioniMalta", "D.M. 14.1.2008: Malta buona"},     {"mnuOpzioniSottili", ">    Giunti sottili (<10 mm)"},
      {"mnuOpzioniRicorsi", ">    Ricorsi o listature"},      {"mnuOpzioniConness", ">    Connessione trasversale"},
      {"mnuOpzioniScadente", ">    Nucleo scadente e/o ampio"}, {"mnuOpzioniIniez", ">    Iniezioni di miscele leganti"},
      {"mnuOpzioniIntarm", ">    Intonaco armato"}};
  for (int m = 1; m <= kNumMiglioramenti; ++m)
    v(opzioni, miglioramenti[m - 1].first, miglioramenti[m - 1].second, [this, m, nome = miglioramenti[m - 1].first] {
      // Qt has already flipped the tick when this runs, so the new state is copied into the
      // session and the toolbars are refreshed from there. The wall itself is not changed here.
      // The captured name points to a literal, which outlives the local array.
      Miglioramento(c_.s, m) = Azione(QString::fromUtf8(nome))->isChecked();
      if (c_.aggiornaBarre) c_.aggiornaBarre();
    }, 0, Miglioramento(s, m));
  v(opzioni, "mnuOpzioniApplica", "Applica alla parete", cmd([&k] { k.ApplicaAllaParete(); }));
  opzioni->addSeparator();
  v(opzioni, "mnuOpzioniPianoCa", "Piano in &Muratura / Cemento Armato", cmd([&k] { k.PianoMuraturaCA(); }));

  // Disegna: the drawn flags.
  disegna->addSeparator();
  const std::pair<const char*, const char*> disegni[] = {{"mnuDisegnaTutte", "&Tutte le pareti"},
                                                         {"mnuDisegnaSoloSelez", "Solo Selezione"},
                                                         {"mnuDisegnaAncheSelez", "Anche Selezione"},
                                                         {"mnuDisegnaEscludiSelez", "Escludi Selezione"},
                                                         {"mnuDisegnaAssemblate", "Predisposte per &Assemblaggio"}};
  // The index is the mode of Disegna, 0 to 4, so this list cannot be reordered on its own. The
  // last entry draws the walls that share label and alignment with another wall of their floor.
  for (int m = 0; m < 5; ++m) v(disegna, disegni[m].first, disegni[m].second, cmd([&k, m] { k.Disegna(m); }));
}

// Gives the window's commands names by which other windows can call them. The names are the only
// link, so one that is changed here must be changed where it is called too. Each function receives
// an int, which only SpostaPareti uses, as the floor to go to.
void FinestraPareti::RegistraProcedureComandi() {
  ComandiPareti& k = *comandi_;
  const auto reg = [this](const char* nome, std::function<void(int)> f) { RegistraComando(nome, std::move(f)); };
  reg("SpostaPareti", [&k](int p) { k.SpostaPareti(p); });
  reg("AnnullaRipristinaPareti", [&k](int) { k.DopoAnnulla(); });
  reg("mnuModificaSeleziona_Click", [&k](int) { k.Seleziona(); });
  // Clears the grid's columns as well, like the menu item of the same name.
  reg("mnuModificaDeseleziona_Click", [this, &k](int) {
    griglia_->PulisciSelezioneColonne();
    k.Deseleziona();
  });
  // The scope is set first, since UnificaColonna is given only the column. That column is read at
  // the call, so the command acts on wherever the cell is then.
  reg("UnificaSeguenti", [this, &k](int) {
    k.Ambito = AmbitoUnifica::Seguenti;
    k.UnificaColonna(Posizione().Colonna);
  });
  reg("UnificaSelezione", [this, &k](int) {
    k.Ambito = AmbitoUnifica::Selezionate;
    k.UnificaColonna(Posizione().Colonna);
  });
  // The names follow the order add, insert, delete.
  RegistraRighe(k, {"AggiungiPareti", "InserisciParete", "EliminaParete"});
  reg("mnuEditRettangolare_Click", [&k](int) { k.SezioneRettangolare(); });
  reg("mnuModificaOttimizza_Click", [&k](int) { k.OttimizzaAllineamentiChiesto(); });
  reg("mnuModificaOrigine_Click", [&k](int) { k.OttimizzaOrigine(); });
  reg("EsternoPareti", [this](int) { EsternoPareti(c_.s); });
  reg("mnuEseguiAggiungiDXF_Click", [this](int) { AggiungiDaDisegno(); });
  // Pairs each procedure with the word typed in the command box, so a toolbar button and the
  // keyboard go through the same AvviaComando.
  const std::pair<const char*, const char*> battute[] = {
      {"mnuEditSposta_Click", "SPOSTA"},   {"mnuEditStira_Click", "STIRA"},         {"mnuEditCopia_Click", "COPIA"},
      {"mnuEditUnisci_Click", "UNISCI"},   {"mnuEditDividi_Click", "DIVIDI"},       {"mnuEditCircolare_Click", "CERCHIO"},
      {"mnuOpzioniTiro_Click", "TIRO"},    {"mnuOpzioniAncoraggio_Click", "ANCORAGGIO"}};
  // The word is stored as a string inside the lambda, and AvviaComando can refer to it safely
  // while the procedure runs.
  for (auto [nome, parola] : battute) RegistraProcedura(nome, [this, p = std::string(parola)](int) { AvviaComando(p); });
  // The deferred commands of the navigator and the main window, by the menus' access keys.
  const std::pair<const char*, const char*> differiti[] = {
      {"%MO", "mnuModificaOttimizza_Click"}, {"%MX", "mnuModificaOrigine_Click"}, {"%OO", "mnuOpzioniTiro_Click"},
      {"%OV", "mnuOpzioniAncoraggio_Click"}, {"%ES", "mnuEditSposta_Click"},      {"%ET", "mnuEditStira_Click"},
      {"%EC", "mnuEditCopia_Click"},         {"%EU", "mnuEditUnisci_Click"},      {"%ED", "mnuEditDividi_Click"}};
  // Each key text leads to a procedure by name, not to a function: "%MO" reaches
  // mnuModificaOttimizza_Click and through it OttimizzaAllineamentiChiesto. The names must
  // therefore match those registered above.
  for (auto [testo, procedura] : differiti) RegistraComandoDifferito(testo, procedura);
  // The options and the panel from the toolbars and the navigator run the menu items, so the
  // switches' ticks follow.
  for (const char* nome : {"mnuEditPannello", "mnuOpzioniH", "mnuOpzioniHs", "mnuOpzioniTipi", "mnuOpzioniIntonaco",
                           "mnuOpzioniIniezioni", "mnuOpzioniMalta", "mnuOpzioniSottili", "mnuOpzioniRicorsi",
                           "mnuOpzioniConness", "mnuOpzioniScadente", "mnuOpzioniIniez", "mnuOpzioniIntarm",
                           "mnuOpzioniApplica", "mnuOpzioniPianoCa", "mnuFinestraRinforzi"})
    RegistraProcedura(std::string(nome) + "_Click", [this, nome](int) {
      // Triggering the item flips a checkable one before its function reads isChecked. Calling the
      // function directly would leave the tick alone and store the old state again. The item is
      // looked up at each call, so a missing one does nothing, and a disabled one does not run
      // either.
      if (QAction* a = Azione(QString::fromUtf8(nome))) a->trigger();
    });
  // These two are registered apart from the list above because their procedures come from the loop
  // just before.
  RegistraComandoDifferito("%OH", "mnuOpzioniH_Click");
  RegistraComandoDifferito("%OC", "mnuOpzioniTipi_Click");
}

}  // namespace rasolt
