/*
 * Exercises the Qt implementation of the model's user-interface services against real widgets:
 * message boxes, input and file dialogs, the status bar, the progress window, the busy pointer,
 * pauses and the text window. The calls that show a modal window block until it closes, so each
 * test arms QuandoModale first; its lambda runs while the call waits, reads or operates the
 * window, and closes it. What the lambda saw goes into captured local variables and is compared
 * after the call returns. The last test instead replaces the windows with scripted answers.
 */
#include "platform/qt/servizi_ui_qt.h"

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QMainWindow>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "model/avanzamento_modello.h"
#include "model/sessione.h"
#include "platform/qt/barra_stato.h"
#include "platform/qt/colori.h"
#include "platform/qt/cornice_avanzamento.h"
#include "platform/qt/puntatore.h"
#include "platform/qt/twips.h"
#include "prova_qt.h"
#include "supporto/supporto.h"

namespace rasolt::test {

class ServiziUIQtTest : public QObject {
  Q_OBJECT

 private slots:
  // A style is a sum: the low part picks the buttons, the multiples of 16 the icon, and 256 the
  // second button as default. The first row is 52 = 4 + 48, Sì and No with the warning icon; the
  // last two columns are the button to click and the answer it must give.
  void riquadriConIPulsantiDelloStile_data() {
    QTest::addColumn<int>("stile");
    QTest::addColumn<QStringList>("pulsanti");
    QTest::addColumn<QString>("predefinito");
    QTest::addColumn<int>("icona");
    QTest::addColumn<QString>("premuto");
    QTest::addColumn<int>("risposta");
    QTest::newRow("exit question") << 52 << QStringList{"Sì", "No"} << "Sì" << int(QMessageBox::Warning) << "No"
                                   << int(RispNo);
    // 51 = 3 + 48: the same icon as above, with Annulla as a third button.
    QTest::newRow("save question") << 51 << QStringList{"Sì", "No", "Annulla"} << "Sì" << int(QMessageBox::Warning)
                                   << "Annulla" << int(RispAnnulla);
    QTest::newRow("second default") << 4 + 256 + 32 << QStringList{"Sì", "No"} << "No"
                                    << int(QMessageBox::Question) << "Sì" << int(RispSi);
    // With no button part in the style, OK is the one button and so the default.
    QTest::newRow("stop") << 16 << QStringList{"OK"} << "OK" << int(QMessageBox::Critical) << "OK" << int(RispOK);
    QTest::newRow("retry") << 5 + 64 << QStringList{"Riprova", "Annulla"} << "Riprova"
                           << int(QMessageBox::Information) << "Riprova" << int(RispRiprova);
  }
  void riquadriConIPulsantiDelloStile() {
    QFETCH(int, stile);
    QFETCH(QStringList, pulsanti);
    QFETCH(QString, predefinito);
    QFETCH(int, icona);
    QFETCH(QString, premuto);
    QFETCH(int, risposta);
    ServiziUIQt ui("2012.04.1");
    QStringList visti;
    QString testo, titolo, difetto;
    // No icon has the value -1, so the comparison fails if the lambda never reached a message box.
    int iconaVista = -1;
    QuandoModale([&](QWidget* w) {
      auto* box = qobject_cast<QMessageBox*>(w);
      QVERIFY(box);
      for (QAbstractButton* b : box->buttons()) visti << b->text();
      testo = box->text();
      titolo = box->windowTitle();
      iconaVista = box->icon();
      difetto = box->defaultButton() ? box->defaultButton()->text() : QString();
      // The click comes last because it closes the box: text, title, icon and default button must
      // be copied before it.
      for (QAbstractButton* b : box->buttons())
        if (b->text() == premuto) b->click();
    });
    // A lone carriage return and a CR LF pair must each become one line feed, while the spaces
    // around the title stay.
    const Risposta r = ui.Messaggio("prima riga\rseconda\r\nterza", stile, " Titolo ");
    // The order of the buttons is not under test, so both lists are sorted before comparing.
    visti.sort();
    pulsanti.sort();
    QCOMPARE(visti, pulsanti);
    QCOMPARE(difetto, predefinito);
    QCOMPARE(iconaVista, icona);
    QCOMPARE(testo, QStringLiteral("prima riga\nseconda\nterza"));
    QCOMPARE(titolo, QStringLiteral(" Titolo "));
    QCOMPARE(int(r), risposta);
  }

  void unaDomandaChiusaSenzaPulsanteAnnulla() {
    ServiziUIQt ui("2012.04.1");
    // The key goes to the box itself, with no button clicked; Escape must count as Annulla.
    QuandoModale([](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); });
    QCOMPARE(ui.Messaggio("?", 3, "t"), RispAnnulla);
  }

  void inserimento() {
    ServiziUIQt ui("2012.04.1");
    QuandoModale([](QWidget* w) {
      auto* d = qobject_cast<QInputDialog*>(w);
      QVERIFY(d);
      QCOMPARE(d->textValue(), QStringLiteral("predefinito"));
      d->setTextValue(QStringLiteral("12"));
      static_cast<QDialog*>(d)->accept();
    });
    QCOMPARE(ui.Inserimento("Quante?", "Titolo", "predefinito"), std::optional<std::string>("12"));
    // Cancelling must give an empty optional, which stays distinct from an accepted empty text.
    QuandoModale([](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); });
    QCOMPARE(ui.Inserimento("Quante?", "Titolo", ""), std::optional<std::string>());
  }

  // The input alternates description and patterns, separated by bars; the output joins the pairs
  // with ";;" and the patterns with spaces. A description that already ends with its patterns in
  // parentheses is kept, otherwise they are added: "Immagini|*.bmp;*.jpg" gives "Immagini (*.bmp
  // *.jpg)".
  void filtriDeiFileDialoghi() {
    QCOMPARE(FiltriFileDialogo("Progetti Rasolt (*.rsl)|*.rsl|Progetti compressi (*.z01)|*.z01"),
             std::string("Progetti Rasolt (*.rsl);;Progetti compressi (*.z01)"));
    QCOMPARE(FiltriFileDialogo("Immagini|*.bmp;*.jpg|Tutti|*.*"), std::string("Immagini (*.bmp *.jpg);;Tutti (*.*)"));
    QCOMPARE(FiltriFileDialogo(""), std::string());
  }

  void sceltaDiUnFile() {
    CartellaTemporanea t;
    ScriviByte(t / "Casa.rsl", "x");
    ServiziUIQt ui("2012.04.1");
    RichiestaFile r;
    r.titolo = "Apri";
    r.cartellaIniziale = t.Percorso();
    r.filtro = "Progetti Rasolt (*.rsl)|*.rsl";
    QStringList filtri;
    QuandoModale([&](QWidget* w) {
      auto* d = qobject_cast<QFileDialog*>(w);
      QVERIFY(d);
      filtri = d->nameFilters();
      d->selectFile(QString::fromStdString(t / "Casa.rsl"));
      // QFileDialog declares accept() protected, so the call goes through QDialog, where it is
      // public; being virtual, it still runs the file dialog's own version.
      static_cast<QDialog*>(d)->accept();
    });
    QCOMPARE(ui.ScegliFile(r), t / "Casa.rsl");
    QCOMPARE(filtri, QStringList{"Progetti Rasolt (*.rsl)"});
    QuandoModale([](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); });
    // A cancelled choice comes back as an empty path.
    QCOMPARE(ui.ScegliFile(r), std::string());
  }

  void barraDiStato() {
    ServiziUIQt ui("2012.04.1");
    BarraDiStatoQt barra;
    ui.ImpostaBarraDiStato(&barra);
    // Attaching the bar is enough to show the version text, in colour 8 on colour 15.
    QCOMPARE(barra.Contenuto(), (ContenutoBarraDiStato{" Versione 2012.04.1 ", 8, 15, false}));
    ui.BarraDiStato("  Apertura file in corso.  ", 1, 14, true);
    // Spaces around the text are reduced to one on each side.
    QCOMPARE(barra.Contenuto(), (ContenutoBarraDiStato{" Apertura file in corso. ", 1, 14, true}));
    QCOMPARE(barra.Etichetta()->text(), QStringLiteral(" Apertura file in corso. "));
    QVERIFY(barra.Etichetta()->font().bold());
    QCOMPARE(barra.Etichetta()->palette().color(QPalette::WindowText), ColoreTavolozzaQt(1));
    // An empty text restores the version line with its own grey on white, not bold; the colours
    // and the bold flag passed along with it are ignored.
    ui.BarraDiStato("", 0, 14, true);
    QCOMPARE(barra.Etichetta()->text(), QStringLiteral(" Versione 2012.04.1 "));
    QCOMPARE(barra.Etichetta()->palette().color(QPalette::WindowText), QColor(128, 128, 128));
    QCOMPARE(barra.palette().color(QPalette::Window), QColor(Qt::white));
    QVERIFY(!barra.Etichetta()->font().bold());
  }

  void avanzamentoConLaFinestraPrincipaleDisabilitata() {
    Ambiente amb;
    ServiziUIQt ui("2012.04.1");
    QMainWindow principale;
    principale.show();
    ui.ImpostaFinestraPrincipale(&principale);
    // This session is built on `ui`, so the progress the model reports reaches the window under
    // test; `amb` only supplies the program folder.
    Sessione s(ui, PercorsiDi(amb.s().PercorsoProgramma));
    AvanzamentoModello avanzamento(s, 46);
    ui.AvanzamentoApri(" Analisi Statica");
    avanzamento.MostraFaseElaborazione("Piano 1: Calcolo Pesi Propri");
    // 23 of the 46 steps declared above make 50 %, hence the halved bar width expected below.
    avanzamento.AggiornaAvanzamento(23);
    CorniceAvanzamento* c = ui.CorniceAperta();
    QVERIFY(c);
    QCOMPARE(c->Percentuale()->text(), QStringLiteral("50 %"));
    QCOMPARE(c->Riga1()->text(), QStringLiteral("Piano 1: Calcolo Pesi Propri"));
    QCOMPARE(c->LarghezzaBarra(), (Pixel(4692, TwipsPerPixel(c)) - 2) / 2);
    // The main window is blocked by disabling it, while the progress window has to stay enabled.
    QVERIFY(!principale.isEnabled());
    QVERIFY(ui.OspiteAvanzamento()->isEnabled());
    ui.OspiteAvanzamento()->grab().save(QString::fromStdString(CartellaImmagini() + "/avanzamento.png"));
    QCOMPARE(ui.OspiteAvanzamento()->windowTitle(), QStringLiteral(" Analisi Statica"));
    // No cancel: neither closing nor Escape ends it.
    ui.OspiteAvanzamento()->close();
    QTest::keyClick(ui.OspiteAvanzamento(), Qt::Key_Escape);
    QVERIFY(ui.OspiteAvanzamento()->isVisible());
    // This call alone ends the progress window, and it must also enable the main window again.
    ui.AvanzamentoChiudi();
    QVERIFY(!ui.CorniceAperta());
    QVERIFY(principale.isEnabled());
  }

  // Guards nest: when `b` ends, the pointer must stay busy for `a`, and the normal pointer returns
  // only after the outermost guard has gone. With no guard alive, Clessidra switches the pointer
  // on and off directly.
  void puntatoreOccupato() {
    QVERIFY(!PuntatoreOccupato::Attivo());
    {
      PuntatoreOccupato a;
      {
        PuntatoreOccupato b;
        QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
      }
      QVERIFY(PuntatoreOccupato::Attivo());
      ServiziUIQt ui("2012.04.1");
      ui.Clessidra(false);  // the model's "normal pointer" does not end a guard
      QVERIFY(PuntatoreOccupato::Attivo());
    }
    QVERIFY(!QApplication::overrideCursor());
    PuntatoreOccupato::Clessidra(true);
    QVERIFY(QApplication::overrideCursor());
    PuntatoreOccupato::Clessidra(false);
    QVERIFY(!QApplication::overrideCursor());
  }

  void pause() {
    ServiziUIQt ui("2012.04.1");
    QElapsedTimer t;
    t.start();
    ui.Pausa(0.1);
    // The pause asked is 100 ms; the lower bound leaves 10 ms for timer tolerance.
    QVERIFY(t.elapsed() >= 90);
    ui.ImpostaPauseReali(false);
    t.restart();
    ui.Pausa(5);
    QVERIFY(t.elapsed() < 4500);  // not the five seconds asked, however loaded the machine
  }

  void testoAccantoAlProgramma() {
    ServiziUIQt ui("2012.04.1");
    ui.MostraTesto(" Check-up Dati", "prima\r\nseconda");
    // MostraTesto returns no window, so it is looked for among the visible top-level widgets. The
    // QPointer becomes null if closing deletes the window, which lets the check after ChiudiTesto
    // accept a deleted window as well as a hidden one.
    QPointer<QPlainTextEdit> finestra;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* t = qobject_cast<QPlainTextEdit*>(w); t && t->isVisible()) finestra = t;
    QVERIFY(finestra);
    QCOMPARE(finestra->windowTitle(), QStringLiteral(" Check-up Dati"));
    QCOMPARE(finestra->toPlainText(), QStringLiteral("prima\nseconda"));
    ui.ChiudiTesto();
    QCoreApplication::processEvents();
    QVERIFY(!finestra || !finestra->isVisible());
    std::string mostrato;
    // Once these two functions are set, MostraTesto must hand title and text to the first of them;
    // only the title is kept here.
    ui.ImpostaFinestraTesto([&](std::string_view t, std::string_view) { mostrato = t; }, [] {});
    ui.MostraTesto("Altro", "x");
    QCOMPARE(mostrato, std::string("Altro"));
  }

  void sostitutoSenzaFinestre() {
    ServiziUIQt ui("2012.04.1");
    ServiziUIScriptati risposte({"No"});
    // From here the question is answered by the script, so no QuandoModale is needed; the event
    // count shows that the substitute received the call exactly once.
    ui.ImpostaSostituto(&risposte);
    QCOMPARE(ui.Messaggio("?", 4, "t"), RispNo);
    QCOMPARE(risposte.Eventi().size(), size_t(1));
  }
};

RASOLT_PROVA_QT(ServiziUIQtTest);

}  // namespace rasolt::test

#include "servizi_ui_qt_test.moc"
