// The project window's icon menus, its Opzioni, Manuali, Normativa and ? menus, the about box and
// the toolbars dialog, offscreen.
#include <QCheckBox>
#include <QFontInfo>
#include <QMdiArea>
#include <QTextCursor>
#include <QToolBar>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <cstdlib>
#include <filesystem>

#include "platform/qt/dialogo_ospite.h"
#include "programma_prova.h"
#include "report/rtf_documento.h"
#include "report/ui/vista_rtf.h"
#include "report/ui/visore_testo_qt.h"
#include "report/visore_testo.h"
#include "shell/anteprima_qt.h"
#include "shell/documenti_qt.h"
#include "shell/grafico_esperto_qt.h"

namespace rasolt::test {

namespace {

// Reads the caption kept in a dynamic property of the action, apart from its text(). A property
// that was never set gives an empty string, which is how plain items are recognised.
QString Didascalia(FinestraProgetto* f, const char* nome) {
  return f->Azione(QString::fromLatin1(nome))->property("rasolt_didascalia").toString();
}

}  // namespace

// Except for anteprimaDeiFile, which needs only the preview widget, the slots open Casa-Nuova in a
// Programma of their own. Modal windows are answered by QuandoModale, message boxes are recorded
// in p.risposte once ImpostaSostituto has run, and ImpostaApritore stands in for opening
// documents.
class DocumentiQtTest : public QObject {
  Q_OBJECT

 private slots:
  void menuGrafici() {
    Programma p("Es-Progetti/Casa-Nuova.rsl");
    FinestraProgetto* f = p.Progetto();
    // After the bar a caption carries either # and a name or ^ and a number. The check on
    // mnuOpzioniAvvio below shows that the number follows the check state: 16711680 when checked,
    // 8421376 when not.
    QCOMPARE(Didascalia(f, "mnuFileNuovo"), QStringLiteral("&Nuovo progetto|#Nuovo"));
    QVERIFY(!f->Azione(QStringLiteral("mnuFileNuovo"))->icon().isNull());
    QVERIFY(!f->Azione(QStringLiteral("mnuGuidaOS"))->icon().isNull());
    // Items without a key keep their plain caption.
    QVERIFY(Didascalia(f, "mnuOpzioniUndo").isEmpty());
    QCOMPARE(Didascalia(f, "mnuEseguiRapportoAutomatico"),
             QStringLiteral(">   automaticamente dopo l'&elaborazione|^16711680"));
    QCOMPARE(Didascalia(f, "mnuFileRipetiStampa"), QStringLiteral("Ripeti Stampa|^8421376"));
    QAction* avvio = f->Azione(QStringLiteral("mnuOpzioniAvvio"));
    const bool prima = avvio->isChecked();
    // An odd number of clicks ends on the opposite state, and repeating them shows that the old
    // suffix is replaced: a caption that kept growing would hold more than one "|^".
    for (int i = 0; i < 3; ++i) avvio->trigger();
    QCOMPARE(avvio->isChecked(), !prima);
    const QString marcata = Didascalia(f, "mnuOpzioniAvvio");
    QCOMPARE(marcata.count(QStringLiteral("|^")), 1);
    QCOMPARE(marcata, QStringLiteral("A&vvio rapido|^") + (avvio->isChecked() ? "16711680" : "8421376"));
    // The suffix stays in the property and must not reach the visible text.
    QCOMPARE(avvio->text(), QStringLiteral("A&vvio rapido"));
    QCOMPARE(p.s.AvvioRapido, avvio->isChecked());
    QMenu* opzioni = f->Menu()[2];
    opzioni->popup(QPoint(10, 10));
    // popup() returns at once, so the menu has to be on screen before it is grabbed.
    QVERIFY(QTest::qWaitForWindowExposed(opzioni));
    QVERIFY(opzioni->grab().save(QString::fromStdString(CartellaImmagini()) + "/menu_opzioni.png"));
    opzioni->hide();
  }

  void menuSenzaIcone() {
    Programma p("Es-Progetti/Casa-Nuova.rsl", {}, [](Sessione& s) { s.MenuGrafici = false; });
    // A skipped slot is not a failure; with icon menus on, the checks below would not apply.
    if (p.s.MenuGrafici) QSKIP("the settings file turns icon menus on");
    FinestraProgetto* f = p.Progetto();
    QAction* ripeti = f->Azione(QStringLiteral("mnuFileRipetiStampa"));
    ripeti->trigger();
    QVERIFY(ripeti->isChecked());
    // Without icon menus a checked item keeps its plain text, with no colour number added after a
    // bar.
    QCOMPARE(ripeti->text(), QStringLiteral("Ripeti Stampa"));
    QVERIFY(ripeti->icon().isNull());
    QVERIFY(f->Azione(QStringLiteral("mnuFileNuovo"))->icon().isNull());
  }

  void manualiENormativa() {
    Programma p("Es-Progetti/Casa-Nuova.rsl");
    p.ui.ImpostaSostituto(&p.risposte);
    std::vector<std::string> aperti;
    // The replacement records the path and reports success, so no outside viewer is started.
    p.Progetto()->ImpostaApritore([&](const std::string& f) {
      aperti.push_back(f);
      return kAperturaRiuscita;
    });
    const std::string pdf = p.s.PercorsoManuali + "Normativa_Tecnica/DM_20111987.pdf";
    p.Progetto()->Azione(QStringLiteral("mnuNormativaDM20111987"))->trigger();
    QCOMPARE(p.s.UltimoCodiceMostrato, int16_t(-256));
    // The missing file is noticed before the opener is called, so the list is still empty.
    QVERIFY(aperti.empty());
    // The box names the file that is missing.
    const auto messaggi = p.risposte.Eventi(EventoUI::Tipo::Messaggio);
    QVERIFY(!messaggi.empty());
    QVERIFY(messaggi.back().testo.find(pdf) != std::string::npos);
    std::filesystem::create_directories(std::filesystem::path(pdf).parent_path());
    // The opener only records the path, so four bytes are enough to stand for the document.
    ScriviByte(pdf, "%PDF");
    p.Progetto()->Azione(QStringLiteral("mnuNormativaDM20111987"))->trigger();
    QCOMPARE(aperti, std::vector<std::string>{pdf});
    // The entries without a document of this release are hidden.
    for (const char* nome : {"mnuManualiNovita", "mnuNormativaEC6", "mnuNormativaEC8"})
      QVERIFY(!p.Progetto()->Azione(QString::fromLatin1(nome))->isVisible());
    // The project bar's report button: no report yet, the base report.
    p.risposte.AzzeraEventi();
    p.Progetto()->PulsanteBarra(6)->trigger();
    QCOMPARE(p.s.UltimoCodiceMostrato, int16_t(-276));
    // The list still holds the PDF from before, so the report is looked for at its end.
    QCOMPARE(aperti.back(), p.s.PercorsoOutput + "Casa-Nuova/Rel-Base.rtf");
    QCOMPARE(p.Progetto()->Azione(QStringLiteral("mnuGuidaOS"))->text(),
             QStringLiteral("Informazioni sul Sistema Operativo..."));
  }

  void informazioniSu() {
    Programma p("Es-Progetti/Casa-Nuova.rsl");
    // The handler copies values out for checking after trigger(): a failed QCOMPARE inside the
    // lambda would leave only the lambda, and the slot would go on. If another window appears they
    // keep their initial values and the comparisons fail.
    QString chiudi, codice;
    QSize lato;
    QuandoModale([&](QWidget* w) {
      auto* f = dynamic_cast<FinestraLogo*>(w);
      if (f) {
        chiudi = f->Chiudi()->text();
        codice = f->Codice()->text();
        lato = f->Immagine()->pixmap().size();
        f->grab().save(QString::fromStdString(CartellaImmagini()) + "/informazioni_su.png");
        f->Chiudi()->click();
      } else {
        static_cast<QDialog*>(w)->reject();
      }
    });
    p.Progetto()->Azione(QStringLiteral("mnuGuidaInformazioniSu"))->trigger();
    QCOMPARE(chiudi, QStringLiteral("Chiudi"));
    QCOMPARE(codice, QStringLiteral(" v.2012.4.1"));
    QCOMPARE(lato, QSize(453, 300));
  }

  void barreDegliStrumenti() {
    Programma p("Es-Progetti/Casa-Nuova.rsl");
    bool fisse = false;
    QuandoModale([&](QWidget* w) {
      // The modal window is the hosting dialog; the toolbars dialog is the widget inside it, so
      // two casts are needed. If either fails, the window is rejected and fisse stays false.
      auto* ospite = dynamic_cast<DialogoOspite*>(w);
      auto* d = ospite ? dynamic_cast<DialogoBarre*>(ospite->Cornice()) : nullptr;
      if (!d) return static_cast<QDialog*>(w)->reject();
      // Three bars have disabled boxes and cannot be switched off here; Varie can, which is why it
      // is the one changed.
      fisse = !d->Barra(BarraStandard)->isEnabled() && !d->Barra(BarraModifica)->isEnabled() &&
              !d->Barra(BarraVisualizzazione1)->isEnabled() && d->Barra(BarraVarie)->isEnabled();
      d->Barra(BarraVarie)->setChecked(false);
      ospite->grab().save(QString::fromStdString(CartellaImmagini()) + "/barre_strumenti.png");
      // The choice is confirmed with OK, and the bar state is read after the dialog has closed:
      // Varie is hidden and Standard is still visible.
      ospite->PulsanteOK()->click();
    });
    p.Progetto()->PulsanteBarra(4)->trigger();
    QVERIFY(fisse);
    QVERIFY(!p.principale->StatoBarre().Impostazioni.BarreVisibili[BarraVarie]);
    QVERIFY(p.principale->StatoBarre().Impostazioni.BarreVisibili[BarraStandard]);
  }

  void anteprimaDeiFile() {
    CartellaTemporanea d;
    AnteprimaFile a;
    a.resize(400, 200);
    a.show();
    QVERIFY(QTest::qWaitForWindowExposed(&a));
    // A fixed square gives the picture below a known size: 400 by 300 scaled to fit 200 by 200
    // with its proportions kept is 200 by 150.
    a.Immagine()->resize(200, 200);
    // Only the text between COMMENTO and DATI EDIFICIO is shown as the preview. The upper-case
    // extension checks that case does not matter.
    ScriviByte(d / "Casa.RSL", "Dati\r\nCOMMENTO\r\nCasa di prova\r\nDATI EDIFICIO\r\n");
    a.Mostra(QString::fromStdString(d / "Casa.RSL"));
    QCOMPARE(a.Testo()->toPlainText(), QStringLiteral("Casa di prova"));
    QVERIFY(a.Immagine()->pixmap().isNull());
    QImage grande(400, 300, QImage::Format_RGB32);
    grande.fill(Qt::darkCyan);
    QVERIFY(grande.save(QString::fromStdString(d / "grande.bmp")));
    a.Mostra(QString::fromStdString(d / "grande.bmp"));
    QCOMPARE(a.Immagine()->pixmap().size(), QSize(200, 150));
    // The extension promises a picture but the bytes are not one, so decoding fails and a notice
    // of five lines takes its place.
    ScriviByte(d / "rotta.bmp", "non un'immagine");
    a.Mostra(QString::fromStdString(d / "rotta.bmp"));
    QCOMPARE(a.Testo()->toPlainText().split('\n').size(), 5);
    QVERIFY(a.Testo()->toPlainText().startsWith(QStringLiteral("Formato non supportato")));
  }

  void dialogoConAnteprimaAnnullato() {
    Programma p("Es-Progetti/Casa-Nuova.rsl");
    bool conAnteprima = false;
    QuandoModale([&](QWidget* w) {
      auto* f = qobject_cast<QFileDialog*>(w);
      if (f) {
        // The preview is found by object name as a plain QWidget; the cast then confirms its type,
        // and a missing child gives false.
        conAnteprima = dynamic_cast<AnteprimaFile*>(f->findChild<QWidget*>(QStringLiteral("anteprima"))) != nullptr;
        // Lets the dialog handle its events for a moment before the picture is taken.
        QTest::qWait(100);
        f->grab().save(QString::fromStdString(CartellaImmagini()) + "/dialogo_anteprima.png");
      }
      static_cast<QDialog*>(w)->reject();
    });
    RichiestaFile r;
    r.titolo = "Apri progetto";
    r.cartellaIniziale = p.s.PercorsoProgramma + "/Es-Progetti";
    r.filtro = "Progetti (*.rsl)|*.rsl";
    r.nomeFile = "Casa-Nuova.rsl";
    // A cancelled choice comes back as an empty string, even though a file name was proposed.
    QCOMPARE(p.ui.ScegliFile(r), std::string());
    QVERIFY(conAnteprima);
  }

  void finestraTestoVario() {
    QCOMPARE(DidascaliaTestoVario("Legge 61/98", "09:05:07"), std::string("Legge 61/98  [h: 09:05:07]"));
    // The button depends on the file name alone, whatever its folder or letter case: scheda3 gives
    // 5, SCHEDA3C 6 and Scheda4C 7. Zero means no button, as for a report or a sheet that is not
    // .rtf.
    for (const auto& [file, pulsante] : {std::pair{"Output/P/Scheda4C.rtf", 7}, {"/p/SCHEDA3C.RTF", 6},
                                         {"scheda3.rtf", 5}, {"Output/P/Rel.rtf", 0}, {"Scheda3.txt", 0}})
      QCOMPARE(PulsanteSchedaTestoVario(file), pulsante);

    Programma p("Es-Progetti/Casa-Nuova.rsl");
    // The commands' text window: a text in a fixed-pitch face, the toolbar shown, the right half
    // of the upper band.
    p.s.UI().MostraTesto("Spinta da solaio inclinato", "Spinta permanente: 120 kg/m\r\nSpinta variabile: 40 kg/m");
    // This pointer serves to the end of the slot: the later texts are loaded into the same window.
    auto* v = dynamic_cast<VisoreTestoQt*>(p.principale->Finestra(VisoreTestoQt::kNumero));
    QVERIFY(v);
    QVERIFY(v->windowTitle().startsWith(QStringLiteral("Spinta da solaio inclinato  [h: ")));
    QVERIFY(v->Barra()->isVisibleTo(v));
    QTextCursor c(v->Vista()->document());
    // charFormat() describes the character just before the cursor, so position 1 reads the first
    // letter.
    c.setPosition(1);
    QVERIFY(QFontInfo(c.charFormat().font()).fixedPitch());
    QCOMPARE(c.charFormat().font().pointSize(), 8);
    QVERIFY(v->Vista()->toPlainText().startsWith(QStringLiteral("Spinta permanente")));
    // Inside the MDI area the viewer sits in a subwindow, and that is the widget whose position
    // and width are measured. Two pixels of tolerance absorb rounding of the halved width.
    QWidget* sotto = v->parentWidget();
    const int meta = p.principale->AreaMdi()->viewport()->width() / 2;
    QVERIFY(std::abs(sotto->x() - meta) <= 2);
    QVERIFY(std::abs(sotto->width() - meta) <= 2);
    QVERIFY(sotto->grab().save(QString::fromStdString(CartellaImmagini()) + "/testo_vario.png"));

    // A summary sheet from its file: its button pressed, the other two released, no toolbar.
    const std::string scheda = p.s.PercorsoOutput + "Scheda3C.rtf";
    // The copy gets a sheet's name because the name picks the button. Overwriting keeps a copy
    // already there from making copy_file throw.
    std::filesystem::copy_file(p.s.PercorsoFiles + "S3C.rtf", scheda, std::filesystem::copy_options::overwrite_existing);
    MostraFinestraTestoVario(*p.principale, "Legge 61/98", scheda, true, false);
    QVERIFY(!v->Barra()->isVisibleTo(v));
    // Checks the whole range, so that a button left pressed from another sheet would fail too.
    for (int n = kPrimoPulsanteScheda; n <= kUltimoPulsanteScheda; ++n) QCOMPARE(v->Pulsante(n)->isChecked(), n == 6);
    QVERIFY(v->windowTitle().startsWith(QStringLiteral("Legge 61/98  [h: ")));

    // The commands that show a file hand the file itself to the viewer: the sheet formatted,
    // its button pressed, the toolbar shown; a chapter legend likewise.
    const std::string scheda4 = p.s.PercorsoOutput + "Scheda4C.rtf";
    std::filesystem::copy_file(p.s.PercorsoFiles + "S4C.rtf", scheda4, std::filesystem::copy_options::overwrite_existing);
    MostraFileNelVisore(p.s, scheda4, "Legge 61/98");
    // The previous call left the toolbar hidden, so this also shows that it comes back.
    QVERIFY(v->Barra()->isVisibleTo(v));
    for (int n = kPrimoPulsanteScheda; n <= kUltimoPulsanteScheda; ++n) QCOMPARE(v->Pulsante(n)->isChecked(), n == 7);
    QVERIFY(v->Vista()->Caricato());
    MostraFileNelVisore(p.s, p.s.PercorsoFiles + "06REL.rtf", " Legenda: Pareti");
    QVERIFY(v->windowTitle().startsWith(QStringLiteral(" Legenda: Pareti  [h: ")));
    QVERIFY(v->Vista()->Caricato());
    QVERIFY(v->grab().save(QString::fromStdString(CartellaImmagini()) + "/legenda_capitolo.png"));
    // A file that cannot be read: its message, the viewer as it was.
    p.ui.ImpostaSostituto(&p.risposte);
    // The text is kept so that the failed load can be shown to leave the legend in place.
    const QString prima = v->Vista()->toPlainText();
    MostraFileNelVisore(p.s, p.s.PercorsoOutput + "Manca.rtf", "Legge 61/98");
    QCOMPARE(p.risposte.Eventi(EventoUI::Tipo::Messaggio).size(), std::size_t(1));
    QCOMPARE(v->Vista()->toPlainText(), prima);
  }

  void graficoEsperto() {
    Programma p("Es-Progetti/Casa-Nuova.rsl");
    // The expert results are marked valid and given a coefficient by hand, so the chart command
    // can be tested without running the expert system.
    p.s.RisultatiEspertoNonValidi = false;
    p.s.CoefficienteCCalc = 0.08f;
    // The first line has eight values; the next two put five more in front of the same layout.
    // Three lines give the three rows 0, 1 and 2.
    ScriviByte(p.s.PercorsoProgetti + p.s.NomeProgetto + ".ase",
               "1,2,3,4,5,6,0.041,0.052\r\n1,1,1,0,10,1,2,3,4,5,6,0.066,0.071\r\n2,1,1,5,3,1,2,3,4,5,6,0.093,0.088\r\n");
    QStringList righe;
    QuandoModale([&](QWidget* w) {
      auto* ospite = dynamic_cast<DialogoOspite*>(w);
      auto* g = ospite ? dynamic_cast<GraficoEspertoQt*>(ospite->Cornice()) : nullptr;
      if (g) {
        righe = g->Righe();
        ospite->grab().save(QString::fromStdString(CartellaImmagini()) + "/grafico_esperto.png");
      }
      static_cast<QDialog*>(w)->reject();
    });
    p.Progetto()->Azione(QStringLiteral("mnuEspertoGrafico"))->trigger();
    QCOMPARE(righe, (QStringList{"0", "1", "2"}));
    // Without the chart file: the notice, and no chart.
    CancellaFile(p.s.PercorsoProgetti + p.s.NomeProgetto + ".ase");
    p.ui.ImpostaSostituto(&p.risposte);
    // No modal handler is set for this second call, so a chart would block here; the notice goes
    // to p.risposte instead.
    p.Progetto()->Azione(QStringLiteral("mnuEspertoGrafico"))->trigger();
    const auto m = p.risposte.Eventi(EventoUI::Tipo::Messaggio);
    // The count comes first because a failed comparison ends the slot before m[0] is read from an
    // empty list.
    QCOMPARE(m.size(), std::size_t(1));
    QCOMPARE(m[0].titolo, std::string(" Sistema Esperto di Rasolt "));
  }
};

RASOLT_PROVA_QT(DocumentiQtTest);

}  // namespace rasolt::test

#include "documenti_qt_test.moc"
