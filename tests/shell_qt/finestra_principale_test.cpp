/*
 * Starts the program on a session of its own and exercises the main window: title, menus, recent
 * projects, child windows, layout commands and exit. All tests but the last two, on the splash and
 * the numeric separators, build a `Programma`, whose optional callbacks register window factories
 * and prepare files on disk. A modal dialog is answered by a callback given to `QuandoModale`
 * before the action that opens it, because that action does not return until the dialog closes.
 * Many checks compare a widget with its entry in the session's table of window states, which is
 * kept in twips and converted with `TwipsPerPixel`.
 */
#include "model/stato_finestre.h"
#include "shell/finestra_principale.h"

#include <QAbstractButton>
#include <QAction>
#include <QFileDialog>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTest>
#include <clocale>
#include <cstdio>
#include <filesystem>

#include "app/comandi.h"
#include "model/sessione.h"
#include "platform/cartelle.h"
#include "platform/numeri.h"
#include "platform/qt/barra_stato.h"
#include "platform/qt/finestra_figlia.h"
#include "platform/qt/servizi_ui_qt.h"
#include "platform/qt/twips.h"
#include "programma_prova.h"
#include "prova_qt.h"
#include "shell/avvio_programma.h"
#include "shell/finestra_progetto.h"
#include "shell/posizioni_finestre.h"
#include "shell/splash.h"
#include "supporto/supporto.h"

namespace rasolt::test {

namespace fs = std::filesystem;

// A window of a later part of the program, as the tests need one: a menu, a procedure, a deferred command.
class FinestraFinta : public FinestraFiglia {
 public:
  // Ties the deferred command "%FX" to the procedure "Conta", so a run of that command shows up as
  // one more in `chiamate`. "Somma" adds its argument, which shows that the number passed by the
  // caller arrives.
  FinestraFinta(int numero, const char* titolo) : FinestraFiglia(numero) {
    setWindowTitle(QString::fromUtf8(titolo));
    auto* m = new QMenu(QStringLiteral("Finta"), this);
    AggiungiMenu(m);
    RegistraProcedura("Conta", [this](int) { ++chiamate; });
    RegistraProcedura("Somma", [this](int n) { chiamate += n; });
    RegistraComandoDifferito("%FX", "Conta");
  }
  // Starts at 0 in each instance, so a count back at 0 reveals that the window was built anew.
  int chiamate = 0;
};

class FinestraPrincipaleTest : public QObject {
  Q_OBJECT

 private slots:
  void avvioSulProgettoDiEsempio() {
    Programma p("Es-Progetti/Casa-Nuova.rsl");
    QVERIFY(p.principale->windowTitle().startsWith(" Rasolt 2012.04.1: Casa-Nuova  ( "));
    // "[*]" is Qt's placeholder for the modified mark: it stays in the title text, and
    // `isWindowModified` decides whether the mark is displayed.
    QVERIFY(p.principale->windowTitle().endsWith("[*]"));
    QVERIFY(!p.principale->isWindowModified());
    QVERIFY(p.Progetto());
    QCOMPARE(p.Progetto()->windowTitle(), QStringLiteral(" Dati Progetto"));
    QCOMPARE(p.principale->FinestraAttiva(), p.Progetto());
    QCOMPARE(p.MenuBarra(), (QStringList{"&File", "Ese&gui", "&Opzioni", "&Esperto", "Fi&nestra", "Man&uali",
                                          "Normati&va", "&?"}));
    // The editor returns lines ending in \n while the model's comment may hold \r\n, so the
    // model's text is converted before comparing.
    QCOMPARE(p.Progetto()->Commento()->toPlainText(),
             QString::fromStdString(p.s.modello.CommentoProgetto).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    QCOMPARE(p.principale->Stato()->Contenuto().testo, std::string(" Versione 2012.04.1 "));
    // The project window lies in the lower band, as wide as the work area.
    const double tpp = TwipsPerPixel(p.principale.get());
    const StatoFinestra& f = p.s.Finestre().StatiFinestre(1);
    QVERIFY(f.Aperta);
    QCOMPARE(f.Sopra, p.s.Finestre().Area.TopZonaDati);
    QCOMPARE(p.Sotto(1)->geometry(), QRect(0, Pixel(f.Sopra, tpp), Pixel(f.Larghezza, tpp), Pixel(f.Altezza, tpp)));
    // One pixel of tolerance absorbs the rounding from twips to pixels.
    QVERIFY(std::abs(Pixel(f.Larghezza, tpp) - p.principale->AreaMdi()->viewport()->width()) <= 1);
    p.principale->grab().save(QString::fromStdString(CartellaImmagini() + "/finestra_principale.png"));
  }

  void unaModificaMostraIlSegno() {
    Programma p("Es-Progetti/Casa-Nuova.rsl");
    // Setting the text alone must carry the change to the model, the modified flag and the title
    // mark; no events are processed before the checks.
    p.Progetto()->Commento()->setPlainText(QStringLiteral("nuovo commento"));
    QVERIFY(p.s.ProgettoModificato);
    QVERIFY(p.principale->isWindowModified());
    QCOMPARE(p.s.modello.CommentoProgetto, std::string("nuovo commento"));
    QVERIFY(p.s.RisultatiStaticaNonValidi == true);  // the example has no results: nothing changes there
  }

  void recentiNelMenuFile() {
    const char* nomi[] = {"Uno", "Due", "Tre", "Quattro", "Cinque"};
    // The third argument writes the projects and the list to disk during construction, since the
    // menu is read straight afterwards.
    Programma cinque("", {}, [&](Sessione& s) {
      std::string lista;
      for (const char* n : nomi) {
        fs::copy_file(s.PercorsoProgramma + "/Es-Progetti/Casa-Nuova.rsl", s.PercorsoProgetti + n + ".rsl");
        lista += std::string(n) + "\r\n";
      }
      ScriviByte(s.PercorsoFiles + "Progetti.rfl", lista);
    });
    // Five names are listed but the menu takes the first four, numbered from 1; Cinque is left
    // out.
    QCOMPARE(cinque.Recenti(), (QStringList{"&1 Uno", "&2 Due", "&3 Tre", "&4 Quattro"}));
    QVERIFY(cinque.Progetto()->Azione("mnuFileArray0")->isVisible());
    // Four blank lines must give no entries at all, not four empty ones, and `mnuFileArray0` is
    // hidden too.
    Programma vuoti("", {}, [](Sessione& s) { ScriviByte(s.PercorsoFiles + "Progetti.rfl", "\r\n\r\n\r\n\r\n"); });
    QVERIFY(vuoti.Recenti().isEmpty());
    QVERIFY(!vuoti.Progetto()->Azione("mnuFileArray0")->isVisible());
  }

  void apriConIlDialogo() {
    Programma p("Es-Progetti/Casa-Nuova.rsl");
    const QString altro = QString::fromStdString(p.s.PercorsoProgramma + "/Es-Progetti/Casa-Esistente.rsl");
    QuandoModale([&](QWidget* w) {
      auto* d = qobject_cast<QFileDialog*>(w);
      QVERIFY(d);
      d->selectFile(altro);
      // `accept` is protected in QFileDialog but public in QDialog, so the call goes through the
      // base class; being virtual, it still runs the file dialog's own version.
      static_cast<QDialog*>(d)->accept();
    });
    p.Progetto()->Azione("mnuFileApri")->trigger();
    QVERIFY(p.principale->windowTitle().startsWith(" Rasolt 2012.04.1: Casa-Esistente  "));
    // The project just opened goes to the top and the one open before it moves down to second
    // place.
    QCOMPARE(p.Recenti(), (QStringList{"&1 Casa-Esistente", "&2 Casa-Nuova"}));
    QCOMPARE(p.Progetto()->Commento()->toPlainText(),
             QString::fromStdString(p.s.modello.CommentoProgetto).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
  }

  void vociInAttesaDellaLoroFinestraOComando() {
    Programma p;
    // No factory is registered here, so the window entries are disabled; the next test registers
    // one for `FinSolai` and finds its entry enabled. The list is compared in order, so a new
    // disabled entry has to be added at its place.
    QCOMPARE(p.Progetto()->VociDisabilitate(),
             (QStringList{"mnuEseguiRslTvk", "mnuFinestraPiani",
                          "mnuFinestraPareti", "mnuFinestraFondazioni", "mnuFinestraSolai",
                          "mnuFinestraTabellaMateriali", "mnuFinestraTabellaSolai", "mnuFinestraGrafica2D",
                          "mnuFinestraGrafica3D", "mnuManualiNovita", "mnuNormativaEC6", "mnuNormativaEC8"}));
  }

  void leScorciatoieDelProgrammaEIComandiDifferiti() {
    // Reassigned each time the factory runs, so it points to the latest slabs window. After the
    // window is closed and before it is shown again it must not be used.
    FinestraFinta* solai = nullptr;
    Programma p("", [&](FinestraPrincipale& principale) {
      principale.RegistraFinestra(FinSolai, [&](FinestraPrincipale&) -> FinestraFiglia* {
        return solai = new FinestraFinta(FinSolai, " Dati Solai");
      });
    });
    QVERIFY(p.Progetto()->Azione("mnuFinestraSolai")->isEnabled());
    // Left pending before the window exists: showing the slabs window is what runs it, through
    // "Conta", and then empties it.
    p.s.Finestre().ComandoDifferito = "%FX";
    // Ctrl+S shows the slabs window, whatever desktop habit says.
    QTest::keyClick(p.principale.get(), Qt::Key_S, Qt::ControlModifier);
    QVERIFY(solai);
    QCOMPARE(p.principale->FinestraAttiva(), static_cast<FinestraFiglia*>(solai));
    QCOMPARE(p.MenuBarra(), QStringList{"Finta"});
    QVERIFY(p.s.Finestre().StatiFinestre(FinSolai).Aperta);
    QCOMPARE(solai->chiamate, 1);
    QVERIFY(p.s.Finestre().ComandoDifferito.empty());
    // Back to the project window, which closes the data windows, and again to the slabs: the
    // command ran once.
    p.principale->MostraFinestra(1);
    QCOMPARE(p.MenuBarra().front(), QStringLiteral("&File"));
    QVERIFY(!p.s.Finestre().StatiFinestre(FinSolai).Aperta);
    p.principale->MostraFinestra(FinSolai);
    // This is a second instance, built when the window was shown again. The 0 shows that the
    // command, already consumed, did not run on it.
    QCOMPARE(solai->chiamate, 0);
    QVERIFY(p.principale->ChiamaProcedura(FinSolai, "Somma", 5));
    QCOMPARE(solai->chiamate, 5);
    // An unregistered name gives false instead of failing, so callers can tell whether the
    // procedure ran.
    QVERIFY(!p.principale->ChiamaProcedura(FinSolai, "Nessuna"));
    // Closed by the user: the table entry says so.
    p.Sotto(FinSolai)->close();
    QCoreApplication::processEvents();
    QVERIFY(!p.s.Finestre().StatiFinestre(FinSolai).Aperta);
  }

  void laFinestraProgettoNonSiChiude() {
    Programma p;
    // The close request is refused: window 1 must remain, and its table entry must still say open.
    p.Sotto(1)->close();
    QCoreApplication::processEvents();
    QVERIFY(p.principale->Finestra(1));
    QVERIFY(p.s.Finestre().StatiFinestre(1).Aperta);
  }

  void iComandiDiDisposizione() {
    Programma p;
    const double tpp = TwipsPerPixel(p.principale.get());
    QMdiSubWindow* progetto = p.Sotto(1);
    progetto->move(30, 40);
    // A move made on the widget is written back to the table in twips. At 15 twips per pixel, for
    // example, 30 and 40 pixels become 450 and 600.
    QCOMPARE(p.s.Finestre().StatiFinestre(1).Sinistra, CLng(30 * tpp));
    QCOMPARE(p.s.Finestre().StatiFinestre(1).Sopra, CLng(40 * tpp));
    // Undoes the move above, so that the two commands below start from the standard lower band at
    // full width.
    p.principale->DisponiStandard();
    p.principale->Allunga(1);  // lower band → full height
    QCOMPARE(progetto->y(), 0);
    QCOMPARE(progetto->height(), Pixel(p.s.Finestre().Area.AltezzaAreaLavoro, tpp));
    p.principale->Allarga(1);  // full width → left half
    QCOMPARE(progetto->width(), Pixel(p.s.Finestre().Area.LarghezzaAreaLavoro / 2, tpp));
  }

  void affiancaInStriscePieneLarghe() {
    Programma p("", [](FinestraPrincipale& principale) {
      // `n` is captured by value because the factory runs later, when the loop variable no longer
      // exists.
      for (int n : {FinPiani, FinSolai})
        principale.RegistraFinestra(n, [n](FinestraPrincipale&) -> FinestraFiglia* { return new FinestraFinta(n, " F"); });
    });
    p.principale->MostraFinestra(FinPiani);
    p.principale->MostraFinestra(FinSolai);
    p.principale->Affianca();
    const QSize area = p.principale->AreaMdi()->viewport()->size();
    // Three strips one above the other fill the area (a height not divisible by three leaves a
    // pixel to one of them).
    QList<QPair<int, int>> strisce;
    for (int n : {int(FinProgetto), int(FinPiani), int(FinSolai)}) {
      QCOMPARE(p.Sotto(n)->width(), area.width());
      // An area 601 pixels high, for instance, gives strips of 200, 200 and 201, each within one
      // pixel of a third.
      QVERIFY(std::abs(p.Sotto(n)->height() - area.height() / 3) <= 1);
      strisce << qMakePair(p.Sotto(n)->y(), p.Sotto(n)->height());
    }
    // Sorted by top edge, since the test does not fix which window takes which strip. The checks
    // that follow then prove there is no gap or overlap: each strip starts where the one before
    // ends, and the last ends at the bottom of the area.
    std::sort(strisce.begin(), strisce.end());
    QCOMPARE(strisce[0].first, 0);
    QCOMPARE(strisce[1].first, strisce[0].second);
    QCOMPARE(strisce[2].first, strisce[1].first + strisce[1].second);
    QCOMPARE(strisce[2].first + strisce[2].second, area.height());
  }

  void esciDalMenuChiedeConferma() {
    Programma p("Es-Progetti/Casa-Nuova.rsl");
    QString domanda;
    QuandoModale([&](QWidget* w) {
      auto* box = qobject_cast<QMessageBox*>(w);
      domanda = box->text();
      box->button(QMessageBox::No)->click();
    });
    p.Progetto()->Azione("mnuFileEsci")->trigger();
    QCOMPARE(domanda, QStringLiteral(" Si desidera veramente uscire da Rasolt ? "));
    QVERIFY(p.principale->isVisible());
    // Answering No must leave no trace: the positions file is written only once the exit is
    // confirmed.
    QVERIFY(!fs::exists(p.s.PercorsoFiles + kFilePosizioniFinestre));
    // Closing the main window is the same command.
    QuandoModale([](QWidget* w) { qobject_cast<QMessageBox*>(w)->button(QMessageBox::Yes)->click(); });
    p.principale->close();
    QVERIFY(!p.principale->isVisible());
    QVERIFY(fs::exists(p.s.PercorsoFiles + kFilePosizioniFinestre));
    // Tested in this order so that `Sotto(1)` is asked for only while some window is still open.
    QVERIFY(p.principale->FinestreAperte().empty() || !p.Sotto(1)->isVisible());
  }

  void loSplashVaDalNeroAlBlu() {
    FinestraSplash splash(QString(), false);
    splash.resize(640, 480);
    const QImage immagine = splash.grab().toImage();
    immagine.save(QString::fromStdString(CartellaImmagini() + "/splash.png"));
    // Samples near the top and bottom rows of a 480 pixel image. Row 477 is not quite the last, so
    // its blue need only exceed 250 rather than reach 255.
    QCOMPARE(immagine.pixelColor(5, 2), QColor(0, 0, 0));
    QVERIFY(immagine.pixelColor(5, 477).blue() > 250);
    QCOMPARE(immagine.pixelColor(5, 477).red(), 0);
  }

  void separatoriNumericiFissi() {
    // Copied into a string because the buffer `setlocale` returns may be overwritten by the next
    // call.
    const std::string precedente = std::setlocale(LC_ALL, nullptr);
    // The Italian locale writes decimals with a comma: without `FissaSeparatoriNumerici`, 3.5
    // would print as "3,5" and `strtod` would stop at 3. Where the locale is missing the test is
    // skipped, as it would prove nothing.
    if (!std::setlocale(LC_ALL, "it_IT.UTF-8")) QSKIP("it_IT.UTF-8 is not installed");
    FissaSeparatoriNumerici();
    char testo[16];
    std::snprintf(testo, sizeof testo, "%.1f", 3.5);
    const double letto = std::strtod("3.5", nullptr);
    const double qt = QLocale().toDouble(QStringLiteral("3.5"));
    // Restored before the checks, because a failing QCOMPARE returns at once and would leave the
    // Italian locale set for whatever runs next.
    std::setlocale(LC_ALL, precedente.c_str());
    QCOMPARE(QString(testo), QStringLiteral("3.5"));
    QCOMPARE(letto, 3.5);
    QCOMPARE(qt, 3.5);
    QCOMPARE(Val("3.5"), 3.5);
  }
};

RASOLT_PROVA_QT(FinestraPrincipaleTest);

}  // namespace rasolt::test

#include "finestra_principale_test.moc"
