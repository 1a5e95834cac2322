// The navigator, window 18, offscreen: opened by the Modifica bar, its nodes, its files and buttons.
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <vector>

#include "drawing/ui/finestre_ausiliarie.h"
#include "model/stato_finestre.h"
#include "programma_prova.h"
#include "shell/barre.h"
#include "shell/barre_qt.h"
#include "shell/finestra_navigatore.h"
#include "platform/numeri.h"
#include "shell/navigatore.h"

namespace rasolt::test {

namespace {

// A data window that records the deferred commands it runs.
class FinestraComandi : public FinestraFiglia {
 public:
  // The name given to RegistraComandoDifferito must match the one registered just before it: the
  // code %MO is tied to that name, and the name to the lambda that counts.
  FinestraComandi(int numero, const char* titolo) : FinestraFiglia(numero) {
    setWindowTitle(QString::fromUtf8(titolo));
    RegistraProcedura("mnuModificaOttimizza_Click", [this](int) { ++ottimizza; });
    RegistraComandoDifferito("%MO", "mnuModificaOttimizza_Click");
  }
  int ottimizza = 0;
};

// Goes through the toolbar as a user would, then lets pending events run. The result is null when
// the window is absent or of another type, and the pointer must be taken again after a close.
FinestraNavigatore* ApriNavigatore(Programma& p) {
  p.principale->PremiPulsante(BarraModifica, 4);
  QCoreApplication::processEvents();
  return dynamic_cast<FinestraNavigatore*>(p.principale->Finestra(FinNavigatore));
}

}  // namespace

class NavigatoreQtTest : public QObject {
  Q_OBJECT

 private slots:
  void apertoDallaBarraModifica() {
    Programma p("Es-Progetti/Casa-Nuova.rsl");
    FinestraNavigatore* n = ApriNavigatore(p);
    QVERIFY(n);
    QCOMPARE(n->windowTitle(), QStringLiteral(" Gestione Progetto"));
    QMdiSubWindow* sotto = p.Sotto(FinNavigatore);
    QCOMPARE(sotto->pos().x(), 0);
    // The others beside it.
    QVERIFY(p.Sotto(FinProgetto)->pos().x() >= sotto->width() - 2);
    QVERIFY(n->Albero()->topLevelItemCount() >= 8);
    QCOMPARE(n->Dati()->text(), QStringLiteral("Progetto"));
    n->Albero()->expandAll();
    QVERIFY(p.principale->grab().save(QString::fromStdString(CartellaImmagini()) + "/navigatore.png"));
    // "Salva progetto" presses the Standard button that saves.
    p.s.ProgettoModificato = true;
    // Node keys join the level and the node's number: Liv2_1107 is node 1107 on level 2. The flag
    // falling to false shows that the save ran.
    n->EseguiNodo(QStringLiteral("Liv2_1107"));
    QVERIFY(!p.s.ProgettoModificato);
    QCOMPARE(n->Stato()->text(), QStringLiteral(" Comando eseguito"));
    // Its own buttons of Modifica and Gestione Finestre, none of Standard; Varie as the project
    // window left it.
    const auto accesi = [&p](int barra) {
      // Button numbers start at 1 and Fine() is the last one, so the loop includes it; the result
      // lists the enabled buttons in rising order.
      std::vector<int> v;
      for (int i = 1; i <= p.principale->StatoBarre().Abilitati[barra].Fine(); ++i)
        if (p.principale->StatoBarre().Abilitati[barra](i)) v.push_back(i);
      return v;
    };
    p.principale->AreaMdi()->setActiveSubWindow(sotto);
    QCoreApplication::processEvents();
    QCOMPARE(accesi(BarraStandard), std::vector<int>{});
    QCOMPARE(accesi(BarraModifica), (std::vector<int>{3, 4, 5}));
    QCOMPARE(accesi(BarraGestioneFinestre).size(), std::size_t{21});
    QCOMPARE(accesi(BarraVarie), (std::vector<int>{11, 12, 13}));
  }

  void comandoLasciatoAllaFinestraPareti() {
    // Declared before p because the factory keeps a reference to it and runs when the window is
    // opened, which is after the registration has returned.
    FinestraComandi* pareti = nullptr;
    // This callback runs after RegistraFinestreShell, so the registration of FinPareti made here
    // is the later one and opens the recording window.
    Programma p("Es-Progetti/Casa-Nuova.rsl", [&](FinestraPrincipale& principale) {
      principale.RegistraFinestra(FinPareti, [&](FinestraPrincipale&) -> FinestraFiglia* {
        return pareti = new FinestraComandi(FinPareti, " Dati Pareti");
      });
    });
    FinestraNavigatore* n = ApriNavigatore(p);
    n->EseguiNodo(QStringLiteral("Liv3_33"));
    QCoreApplication::processEvents();
    QVERIFY(pareti);
    // The navigator leaves a deferred command and the window runs it once open. Exactly 1 excludes
    // a second run, and the empty ComandoDifferito shows it was used up.
    QCOMPARE(pareti->ottimizza, 1);
    QVERIFY(p.s.Finestre().ComandoDifferito.empty());
    // The gallery node: the project window opens the gallery of a project saved on disk.
    n->EseguiNodo(QStringLiteral("Liv3_198"));
    QCoreApplication::processEvents();
    QVERIFY(p.principale->Ausiliarie().Galleria());
    QVERIFY(p.s.Finestre().ComandoDifferito.empty());
    // Node 62 with the slabs as the data window active last: not executable, nothing opens.
    p.principale->ImpostaFinestraDatiAttiva(FinSolai);
    p.principale->MostraFinestra(FinNavigatore);
    const int aperte = static_cast<int>(p.principale->FinestreAperte().size());
    n->EseguiNodo(QStringLiteral("Liv3_62"));
    QCOMPARE(n->Stato()->text(), QStringLiteral(" Comando non eseguibile"));
    QCOMPARE(static_cast<int>(p.principale->FinestreAperte().size()), aperte);
  }

  void nodoDisabilitatoEFileMancanti() {
    Programma p("Es-Progetti/Casa-Nuova.rsl");
    // Messages go to the recorder instead of a modal box, which would stop the test waiting for an
    // answer.
    p.ui.ImpostaSostituto(&p.risposte);
    // The tree is read when the navigator opens, so the file is replaced first. Its first line is
    // the number of nodes that follow, here 2.
    ScriviByte(p.s.PercorsoFiles + kFileNavigatore,
               "2\r\n1001,0,0,0,\"Standard\",-1,0,0,0,0\r\n1107,1,7,3,\"Salva progetto\",0,1001,1,0,-1\r\n");
    FinestraNavigatore* n = ApriNavigatore(p);
    QTreeWidgetItem* spento = n->Nodo(QStringLiteral("Liv2_1107"));
    QVERIFY(spento);
    QCOMPARE(spento->foreground(0).color(), QColor(128, 0, 0));
    p.s.ProgettoModificato = true;
    // The node exists but is disabled, so nothing is saved and the flag stays true, unlike the
    // same node in the first slot.
    n->EseguiNodo(QStringLiteral("Liv2_1107"));
    QVERIFY(p.s.ProgettoModificato);
    // No personal layout yet: -336. A short one sets its nodes and says so.
    n->Pulsante(QStringLiteral("cmdCaricaNavigatore"))->click();
    QCOMPARE(p.s.UltimoCodiceMostrato, int16_t(kCodicePersonaleNavigatore));
    // Both cases show the same code, so it is cleared to prove that the second message is a new
    // one.
    p.s.UltimoCodiceMostrato = 0;
    ScriviByte(p.s.PercorsoFiles + kFilePersonaleNavigatore, "1,-1\r\n");
    // The layout has one entry for two nodes: -1 expands the first, and the absent second brings
    // up the message.
    n->Pulsante(QStringLiteral("cmdCaricaNavigatore"))->click();
    QVERIFY(n->Nodo(QStringLiteral("Liv1_1001"))->isExpanded());
    QCOMPARE(p.s.UltimoCodiceMostrato, int16_t(kCodicePersonaleNavigatore));
    // Without its tree file the navigator opens empty, after a message naming the file.
    p.principale->ChiudiFinestra(FinNavigatore);
    p.s.Finestre().StatiFinestre(FinNavigatore).Aperta = false;
    CancellaFile(p.s.PercorsoFiles + kFileNavigatore);
    // Earlier messages are dropped so that the count of 1 covers the reopening alone.
    p.risposte.AzzeraEventi();
    n = ApriNavigatore(p);
    QVERIFY(n);
    QCOMPARE(n->Albero()->topLevelItemCount(), 0);
    const auto m = p.risposte.Eventi(EventoUI::Tipo::Messaggio);
    QCOMPARE(m.size(), std::size_t(1));
    QVERIFY(m[0].testo.find(kFileNavigatore) != std::string::npos);
  }

  void larghezzaECaratteri() {
    Programma p("Es-Progetti/Casa-Nuova.rsl");
    FinestraNavigatore* n = ApriNavigatore(p);
    const float area = p.s.Finestre().Area.LarghezzaAreaLavoro;
    n->CambiaLarghezza();
    const int32_t diciotto = p.s.Finestre().StatiFinestre(FinNavigatore).Larghezza;
    QCOMPARE(diciotto, CLng(0.18 * p.s.Finestre().Area.LarghezzaAreaLavoro));
    // The first call gives 18 percent of the work area; four more come back to that width, so the
    // widths repeat in a cycle.
    for (int i = 0; i < 4; ++i) n->CambiaLarghezza();
    QCOMPARE(p.s.Finestre().StatiFinestre(FinNavigatore).Larghezza, diciotto);
    (void)area;
    p.s.Finestre().CaratteriPiccoli = false;
    p.s.Finestre().DimensioneCaratteriNavigatore = 8;
    // With CaratteriPiccoli off, 8 is not reduced further. The window is then looked up again
    // rather than used through the old pointer.
    n->Riduci();
    QCoreApplication::processEvents();
    QCOMPARE(p.s.Finestre().DimensioneCaratteriNavigatore, int16_t(8));
    n = dynamic_cast<FinestraNavigatore*>(p.principale->Finestra(FinNavigatore));
    QVERIFY(n);
    QCOMPARE(n->Albero()->font().pointSize(), 8);
  }
};

RASOLT_PROVA_QT(NavigatoreQtTest);

}  // namespace rasolt::test

#include "navigatore_qt_test.moc"
