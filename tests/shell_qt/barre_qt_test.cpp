/*
 * Checks the Qt toolbars inside a working main window: which buttons are enabled, what hovering
 * shows and where a press ends. A press is routed to a shell action or to a procedure that a child
 * window has registered, and FinestraRegistrata plays such a window and notes the calls it gets.
 * Each test builds its own Programma, so session, undo position and open windows start afresh. The
 * last test tries the buttons of all bars against window numbers 1 to 15 and compares the
 * procedures nobody provides with a fixed list.
 */
#include <QAction>
#include <QMdiArea>
#include <QTest>
#include <QToolBar>
#include <algorithm>
#include <filesystem>
#include <set>
#include <tuple>

#include "model/annulla.h"
#include "model/stato_finestre.h"
#include "shell/barre.h"
#include "model/comando_comune.h"
#include "model/comando_salva.h"
#include "platform/qt/barra_stato.h"
#include "programma_prova.h"
#include "shell/barre.h"
#include "shell/barre_grafiche.h"
#include "shell/barre_qt.h"
#include "drawing/stato_disegno.h"
#include "shell/instradamento.h"

namespace rasolt::test {

// A window of a later part of the program that records the procedures the buttons reach.
class FinestraRegistrata : public FinestraFiglia {
 public:
  // Makes each given name callable and offers the bars the given button sets; with the default
  // sets it offers no buttons.
  FinestraRegistrata(int numero, std::vector<std::string> procedure, InsiemiAbilitati abilitati = {})
      : FinestraFiglia(numero), abilitati_(std::move(abilitati)) {
    setWindowTitle(QStringLiteral(" Finestra %1").arg(numero));
    // The name is copied into the lambda because the list it comes from is gone once the
    // constructor returns, long before a button calls it. An entry is the name and the argument,
    // such as "SpostaPareti 2".
    for (const std::string& p : procedure) RegistraProcedura(p, [this, p](int n) { chiamate.push_back(p + " " + std::to_string(n)); });
  }
  InsiemiAbilitati Abilitati() const override { return abilitati_; }
  // Filled in the order of the calls, so a test can check sequence and arguments together.
  std::vector<std::string> chiamate;

 private:
  InsiemiAbilitati abilitati_;
};

class BarreQtTest : public QObject {
  Q_OBJECT

  static QAction* Pulsante(Programma& p, int barra, int indice) { return p.principale->Barre()->Azione(barra, indice); }
  // Sends the Enter event straight to the button's widget, so the result does not depend on where
  // the real pointer is. sendEvent returns after the event is handled, which allows both the event
  // on the stack and a check of the status bar right after the call.
  static void Passa(Programma& p, int barra, int indice) {
    QWidget* w = p.principale->Barre()->Barra(barra)->widgetForAction(Pulsante(p, barra, indice));
    QEvent entra(QEvent::Enter);
    QCoreApplication::sendEvent(w, &entra);
  }

 private slots:
  void leBarreEIlProgetto() {
    Programma p("Es-Progetti/Casa-Nuova.rsl");
    // Project activation: the buttons that apply to the project window.
    const auto accesi = [&p](int barra) {
      // Collects the numbers of the buttons marked as applying to the active window. Buttons count
      // from 1, and this is the bars' stored state, not yet what the QAction shows.
      std::vector<int> v;
      for (int i = 1; i <= p.principale->StatoBarre().Abilitati[barra].Fine(); ++i)
        if (p.principale->StatoBarre().Abilitati[barra](i)) v.push_back(i);
      return v;
    };
    std::vector<int> standard;
    // Floor buttons such as 25, Piano Superiore, are left out: routed from the project window they
    // do not apply.
    for (int i : {5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 18, 19, 20, 21, 22, 24, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40})
      standard.push_back(i);
    QCOMPARE(accesi(BarraStandard), standard);
    QCOMPARE(accesi(BarraModifica), (std::vector<int>{4, 6, 7}));
    QCOMPARE(accesi(BarraGestioneFinestre), (std::vector<int>{2, 3, 5, 6, 7, 8, 9, 10, 11, 13, 14, 15, 16, 17, 18, 19}));
    QCOMPARE(accesi(BarraVarie), (std::vector<int>{11, 12, 13}));
    // What the project window offers is enabled; what waits for its window or command is not.
    QVERIFY(Pulsante(p, BarraStandard, 7)->isEnabled());
    QVERIFY(Pulsante(p, BarraModifica, 6)->isEnabled());
    QVERIFY(Pulsante(p, BarraStandard, 13)->isEnabled());
    QVERIFY(!Pulsante(p, BarraStandard, 25)->isEnabled());
    // Button 3 is in the set above, yet its action is off, because this program has no walls
    // window to show. A button needs both: it must apply and its target must be available.
    QVERIFY(!Pulsante(p, BarraGestioneFinestre, 3)->isEnabled());
    QVERIFY(Pulsante(p, BarraGestioneFinestre, 16)->isEnabled());
    QVERIFY(Pulsante(p, BarraVarie, 11)->isEnabled());
    // This indicator's tooltip carries a state: the loaded project has not been analysed.
    QCOMPARE(Pulsante(p, BarraStandard, 3)->toolTip(), QStringLiteral("Analisi NON eseguita"));
    // Hovering writes the tooltip on the status bar; a gap writes a blank on white.
    Passa(p, BarraStandard, 7);
    QCOMPARE(p.principale->Stato()->Contenuto(), (ContenutoBarraDiStato{" Salva progetto ", 0, 15, false}));
    // Button 8 is such a gap, although it counts as enabled in the list above.
    Passa(p, BarraStandard, 8);
    QCOMPARE(p.principale->Stato()->Contenuto(), (ContenutoBarraDiStato{"  ", 0, 15, false}));
    Passa(p, BarraVarie, 11);
    QCOMPARE(p.principale->Stato()->Contenuto(), (ContenutoBarraDiStato{" Disegna Tutto ", 1, 15, true}));
    // The picture is there to be looked at; no check depends on it.
    p.principale->grab().save(QString::fromStdString(CartellaImmagini() + "/barre.png"));
    // The window's own bar: its exit asks nothing for an unchanged project.
    QVERIFY(p.Progetto()->BarraPropria()->actions().front()->isEnabled());
  }

  void iComandiDelProgettoEAnnulla() {
    Programma p("Es-Progetti/Casa-Nuova.rsl");
    // Messages go to the test's own replies, so no dialog waits for a user.
    p.ui.ImpostaSostituto(&p.risposte);
    // The unit system is never changed here.
    p.principale->PremiPulsante(BarraStandard, 2);
    QCOMPARE(p.s.UltimoCodiceMostrato, int16_t(-99));
    // Undo at the first snapshot, redo at the last: messages -3 and -4, the position stays.
    ImpostaAnnullaAttivo(p.s, true);
    const int16_t posizione = p.s.PosizioneAnnulla;
    // With a single snapshot, position 1 is the first and the last at once, so both undo and redo
    // have nowhere to go.
    QCOMPARE(posizione, int16_t(1));
    p.principale->PremiPulsante(BarraModifica, 6);
    QCOMPARE(p.s.UltimoCodiceMostrato, int16_t(-3));
    p.principale->PremiPulsante(BarraModifica, 7);
    QCOMPARE(p.s.UltimoCodiceMostrato, int16_t(-4));
    QCOMPARE(p.s.PosizioneAnnulla, posizione);
    // A change, then undo: the building comes back whole, drawn as wall data.
    const std::string commento = p.s.modello.CommentoProgetto;
    p.s.modello.CommentoProgetto = "cambiato";
    // Any value but 41 would do: the check after the undo must see the type change to 41.
    p.s.Disegno.TipoDisegno2D = 17;
    // Records the changed state as the second snapshot, which gives the undo below something to go
    // back from.
    CambiaProgetto(p.s, false);
    QCOMPARE(p.s.PosizioneAnnulla, int16_t(2));
    p.principale->PremiPulsante(BarraModifica, 6);
    QCOMPARE(p.s.PosizioneAnnulla, int16_t(1));
    // The comment text is part of the model, so its return shows that the snapshot was loaded and
    // not only the position moved.
    QCOMPARE(p.s.modello.CommentoProgetto, commento);
    QCOMPARE(p.s.Disegno.TipoDisegno2D, int16_t(41));
    // Back to the state loaded: the project is unmodified, in the caption too.
    QVERIFY(!p.s.ProgettoModificato);
    QVERIFY(!p.principale->isWindowModified());
    // The reload must end with the project window active, where the undo was pressed.
    QCOMPARE(p.principale->FinestraAttiva(), static_cast<FinestraFiglia*>(p.Progetto()));
  }

  void iComandiDifferitiDelProgetto() {
    Programma p("Es-Progetti/Casa-Nuova.rsl");
    p.ui.ImpostaSostituto(&p.risposte);
    FinestraRegistrata* info = nullptr;
    // Registered only to have another window to go to: the deferred command runs when the project
    // window becomes active again, so the test must first leave it.
    p.principale->RegistraFinestra(FinInfo, [&](FinestraPrincipale&) -> FinestraFiglia* {
      return info = new FinestraRegistrata(FinInfo, {});
    });
    // "%FI" sets the start project, which must lie in Progetti: its refusal shows once.
    p.principale->MostraFinestra(FinInfo);
    // Set while the other window is active, or there would be no activation left to pick it up.
    p.s.Finestre().ComandoDifferito = "%FI";
    p.principale->MostraFinestra(FinProgetto);
    QVERIFY(p.s.Finestre().ComandoDifferito.empty());
    QCOMPARE(p.risposte.Eventi().size(), std::size_t(1));
    QCOMPARE(p.s.UltimoCodiceMostrato, int16_t(-1048));  // "Comando non eseguito"
    // Once: the second activation runs nothing.
    p.principale->MostraFinestra(FinInfo);
    p.principale->MostraFinestra(FinProgetto);
    // The count is still 1: the command was cleared by its first run, although that run was
    // refused.
    QCOMPARE(p.risposte.Eventi().size(), std::size_t(1));
    // An unknown text is cleared.
    p.principale->MostraFinestra(FinInfo);
    p.s.Finestre().ComandoDifferito = "%FZ";
    p.principale->MostraFinestra(FinProgetto);
    // An unknown command must not stay behind, or each later activation would meet it again.
    QVERIFY(p.s.Finestre().ComandoDifferito.empty());
  }

  void iClicArrivanoAlleProcedure() {
    FinestraRegistrata* pareti = nullptr;
    FinestraRegistrata* grafica = nullptr;
    // One set for each bar; the first three are for the standard, edit and window bars. Button 9
    // is offered here on purpose without a procedure behind it, which the check below relies on.
    const InsiemiAbilitati abilitatiPareti{{25, 26, 27, 28}, {8, 9, 20}, {12}, {}};
    Programma p("Es-Progetti/Casa-Nuova.rsl", [&](FinestraPrincipale& principale) {
      // The procedure names are given twice: here to the main window, and in the constructor,
      // which makes them callable.
      principale.RegistraFinestra(
          FinPareti,
          [&](FinestraPrincipale&) -> FinestraFiglia* {
            return pareti = new FinestraRegistrata(FinPareti, {"SpostaPareti", "mnuModificaSeleziona_Click"},
                                                   abilitatiPareti);
          },
          {"SpostaPareti", "mnuModificaSeleziona_Click"});
      principale.RegistraFinestra(
          FinGrafica2D, [&](FinestraPrincipale&) -> FinestraFiglia* {
            return grafica = new FinestraRegistrata(FinGrafica2D, {"Legenda2D", "ControlloMenu"});
          },
          {"Legenda2D", "ControlloMenu"});
    });
    p.principale->MostraFinestra(FinPareti);
    // Both pointers are read below, so both windows must exist by now. The 2D window is created
    // without the test showing it.
    QVERIFY(pareti && grafica);
    QCOMPARE(p.principale->NumeroAttiva(), int(FinPareti));
    QVERIFY(Pulsante(p, BarraModifica, 8)->isEnabled());
    QVERIFY(!Pulsante(p, BarraModifica, 9)->isEnabled());  // no window offers it yet
    QVERIFY(!Pulsante(p, BarraStandard, 29)->isEnabled());
    // Starting from floor 1, Piano Superiore must pass 2, the argument expected below.
    p.s.PianoPareti = 1;
    // trigger() takes the way of a click through the action's signal, while PremiPulsante further
    // down calls the main window directly.
    Pulsante(p, BarraStandard, 25)->trigger();
    Pulsante(p, BarraModifica, 8)->trigger();
    // The legend goes to the 2D window although the walls window is active, which is why the two
    // call lists are compared separately.
    Pulsante(p, BarraGestioneFinestre, 12)->trigger();
    QCOMPARE(pareti->chiamate, (std::vector<std::string>{"SpostaPareti 2", "mnuModificaSeleziona_Click 0"}));
    QCOMPARE(grafica->chiamate, (std::vector<std::string>{"Legenda2D 0"}));
    // "Fondazioni" does not apply to the walls window.
    p.principale->AzzeraComandoNonEseguibile();
    // The action itself is disabled, as checked above, so the press goes through the main window
    // to show that the routing refuses it as well.
    p.principale->PremiPulsante(BarraStandard, 29);
    QVERIFY(p.principale->ComandoNonEseguibile());
  }

  void laDisposizioneCompletaRidaIlFuoco() {
    Programma p("", [](FinestraPrincipale& principale) {
      for (int n : {int(FinGrafica2D), int(FinGrafica3D), int(FinInfo), int(FinRinforzi)})
        principale.RegistraFinestra(n, [n](FinestraPrincipale&) -> FinestraFiglia* { return new FinestraRegistrata(n, {}); });
    });
    // Both drawing windows are closed so that the full layout, button 16, starts without them; the
    // reinforcement window is then the active one and must be so again afterwards.
    for (int n : {FinGrafica2D, FinGrafica3D}) p.principale->ChiudiFinestra(n);
    p.principale->MostraFinestra(FinRinforzi);
    p.principale->PremiPulsante(BarraGestioneFinestre, 16);
    QCOMPARE(p.principale->NumeroAttiva(), int(FinRinforzi));
    // The same start as before, but from the information window, to which the focus must not
    // return.
    for (int n : {FinGrafica2D, FinGrafica3D}) p.principale->ChiudiFinestra(n);
    p.principale->MostraFinestra(FinInfo);
    p.principale->PremiPulsante(BarraGestioneFinestre, 16);
    QVERIFY(p.principale->NumeroAttiva() != int(FinInfo));
  }

  void leProcedureAncoraSenzaFinestra() {
    // The test registers no windows here, so what is missing is what the program itself does not
    // provide.
    Programma p;
    std::set<std::string> mancanti;
    // Every button for every window, with the 2D window's two ways of selecting.
    for (bool singola : {false, true}) {
      // Button 8 of the edit bar gives SelezionaFinestra or SelezionaSingola for the 2D window
      // depending on this flag, so a single pass would miss one of them.
      p.principale->Disegno().SelezioneSingola = singola;
      // Bars, buttons and windows all count from 1, so entry 0 of kPulsantiBarra is not read.
      for (int barra = 1; barra <= kNumBarre; ++barra)
        for (int i = 1; i <= kPulsantiBarra[barra]; ++i)
          for (int w = 1; w <= 15; ++w) {
            Comando c = Instrada(barra, i, w, p.s, p.principale->Disegno());
            // For the drawing bars Instrada gives only the action and the button number; window
            // and procedure are found in a second step. That step is repeated here, or the names
            // behind those buttons would never be looked up.
            if (c.azione == AzioneShell::BarraGrafica)
              std::tie(c.finestra, c.procedura) = ProceduraBarraGrafica(barra, i, FinestraBersaglio(barra, i, w));
            // An empty name means that there is no procedure to look for, as with most plain shell
            // actions. The set keeps one entry for a procedure reached from several buttons or
            // windows.
            if (!c.procedura.empty() && !p.principale->ProceduraDisponibile(c.finestra, c.procedura))
              mancanti.insert(std::to_string(c.finestra) + " " + c.procedura);
          }
    }
    // Each later part of the program removes the names it registers.
    const std::set<std::string> attese = {
        // the wall, floor and element editors (windows 2 to 5, 10, 11)
        "10 AggiungiTabMat",
        "10 EliminaTabMat",
        "11 AggiungiTabSol",
        "11 EliminaTabSol",
        "2 AnnullaRipristinaPiani",
        "3 AggiungiPareti",
        "3 AnnullaRipristinaPareti",
        "3 EliminaParete",
        "3 EsternoPareti",
        "3 InserisciParete",
        "3 SpostaPareti",
        "3 UnificaSeguenti",
        "3 UnificaSelezione",
        "3 mnuEditCircolare_Click",
        "3 mnuEditCopia_Click",
        "3 mnuEditDividi_Click",
        "3 mnuEditPannello_Click",
        "3 mnuEditRettangolare_Click",
        "3 mnuEditSposta_Click",
        "3 mnuEditStira_Click",
        "3 mnuEditUnisci_Click",
        "3 mnuEseguiAggiungiDXF_Click",
        "3 mnuFinestraRinforzi_Click",
        "3 mnuModificaCopia_Click",
        "3 mnuModificaDeseleziona_Click",
        "3 mnuModificaEliminaSelezione_Click",
        "3 mnuModificaIncolla_Click",
        "3 mnuModificaSeleziona_Click",
        "3 mnuModificaTaglia_Click",
        "3 mnuOpzioniAncoraggio_Click",
        "3 mnuOpzioniApplica_Click",
        "3 mnuOpzioniConness_Click",
        "3 mnuOpzioniIniez_Click",
        "3 mnuOpzioniIniezioni_Click",
        "3 mnuOpzioniIntarm_Click",
        "3 mnuOpzioniIntonaco_Click",
        "3 mnuOpzioniMalta_Click",
        "3 mnuOpzioniRicorsi_Click",
        "3 mnuOpzioniScadente_Click",
        "3 mnuOpzioniSottili_Click",
        "3 mnuOpzioniTiro_Click",
        "4 AggiungiFondazioni",
        "4 AnnullaRipristinaFondazioni",
        "4 EliminaFondazione",
        "4 EsternoFondazioni",
        "4 InserisciFondazione",
        "4 UnificaSeguenti",
        "4 UnificaSelezione",
        "4 mnuEditAllargaTutto_Click",
        "4 mnuEditCircolare_Click",
        "4 mnuEditCopia_Click",
        "4 mnuEditDividi_Click",
        "4 mnuEditRettangolare_Click",
        "4 mnuEditSposta_Click",
        "4 mnuEditStira_Click",
        "4 mnuEditUnisci_Click",
        "4 mnuEseguiAggiungiDXF_Click",
        "4 mnuModificaCopia_Click",
        "4 mnuModificaDeseleziona_Click",
        "4 mnuModificaEliminaSelezione_Click",
        "4 mnuModificaIncolla_Click",
        "4 mnuModificaSeleziona_Click",
        "4 mnuModificaTaglia_Click",
        "5 AggiungiSolai",
        "5 AnnullaRipristinaSolai",
        "5 EliminaSolaio",
        "5 InserisciSolaio",
        "5 SpostaSolai",
        "5 UnificaSeguenti",
        "5 UnificaSelezione",
        "5 mnuModificaCopia_Click",
        "5 mnuModificaDeseleziona_Click",
        "5 mnuModificaEliminaSelezione_Click",
        "5 mnuModificaIncolla_Click",
        "5 mnuModificaSelezionaTutti_Click",
        "5 mnuModificaTaglia_Click",
        // the drawing windows (6 and 7)
        "6 ConvertiScalaGrigi",
        "6 Legenda2D",
        "6 SalvaFileBMP",
        "6 SalvaFileDXF",
        "6 ScegliParametriDisegno2D",
        "6 ScegliTipoDisegno2D",
        "6 SelezionaFinestra",
        "6 SelezionaSingola",
        "6 mnuImmagineCopia_Click",
        "6 mnuImmagineDesel_Click",
        "7 ConvertiScalaGrigi",
        "7 ImmagineProspetto",
        "7 ImpostaVistaStandard",
        "7 ScegliParametriDisegno3D",
        "7 ScegliTipoDisegno3D",
        "7 mnuImmagineCopia_Click",
        "7 mnuOpzioniVistaAssonometria_Click",
        "7 mnuOpzioniVistaProspettiva_Click",
    };
    // The comparison works both ways: a missing procedure that is not listed fails it, and so does
    // a listed one that has since been registered.
    QCOMPARE(mancanti, attese);
  }
};

RASOLT_PROVA_QT(BarreQtTest);

}  // namespace rasolt::test

#include "barre_qt_test.moc"
