// The report window, the text viewer, the processing-report frame and the DXF floor grid,
// offscreen.
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <fstream>

#include <filesystem>

#include "model/edificio_prova.h"
#include "model/sessione.h"
#include "programma_prova.h"
#include "report/rtf_documento.h"
#include "report/ui/cornice_rapporto.h"
#include "report/ui/finestra_relazione_qt.h"
#include "report/ui/visore_testo_qt.h"
#include "report/ui/vista_rtf.h"
#include "shell/finestra_altezze_dxf.h"
#include "shell/finestra_anomalie.h"
#include "analysis/statica/anomalie_dati.h"
#include <QCheckBox>
#include <QRadioButton>

namespace rasolt::test {

// Each slot builds its own program or session. The clipboard is shared by the whole process, so
// the two slots that read it do so right after their own copy.
class FinestreRelazioneTest : public QObject {
  Q_OBJECT

  static QString Immagine(const char* nome) { return QString::fromStdString(CartellaImmagini()) + "/" + nome; }

 private slots:
  // The file must lie in the output folder under the project's name, and NomeRelazione must hold
  // its name without extension, before the action is triggered.
  void relazioneConCtrlR() {
    Programma p("Es-Progetti/Casa-Nuova.rsl");
    const std::string cartella = p.s.PercorsoOutput + "Casa-Nuova";
    std::filesystem::create_directories(cartella);
    // The unnamed stream is destroyed at the end of the statement, so the file is flushed and
    // closed before the window reads it.
    std::ofstream(cartella + "/esempio.rtf", std::ios::binary)
        << "{\\rtf1\\ansi{\\fonttbl{\\f0 Courier New;}}{\\colortbl;\\red255\\green0\\blue0;}"
           "\\f0\\fs20{\\b RELAZIONE DI CALCOLO}\\par {\\cf1 Verifica soddisfatta}\\par Fine\\par}";
    p.s.NomeRelazione = "esempio";
    QAction* relazione = p.Progetto()->Azione(QStringLiteral("mnuFinestraRelazione"));
    QVERIFY(relazione->isEnabled());
    QCOMPARE(relazione->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_R));
    relazione->trigger();
    auto* f = dynamic_cast<FinestraRelazioneQt*>(p.principale->FinestraAttiva());
    QVERIFY(f);
    QCOMPARE(f->windowTitle(), QString::fromStdString(" Relazione " + cartella + "/esempio.rtf"));
    QVERIFY(f->Vista()->toPlainText().contains(QStringLiteral("Verifica soddisfatta")));
    QVERIFY(p.principale->grab().save(Immagine("relazione.png")));
    // Ctrl+C with nothing selected: the whole report as RTF.
    f->Vista()->setFocus();
    QTest::keyClick(f->Vista(), Qt::Key_C, Qt::ControlModifier);
    const QMimeData* dati = QApplication::clipboard()->mimeData();
    QVERIFY(dati && dati->hasFormat(QStringLiteral("text/rtf")));
    const std::string rtf = dati->data(QStringLiteral("text/rtf")).toStdString();
    // The copied RTF is parsed again and compared as text, so the check does not hang on how the
    // codes are written. Each paragraph mark gives one line end, hence the final one after "Fine".
    QCOMPARE(QString::fromStdString(TestoDocumento(LeggiRtf(rtf))), QStringLiteral("RELAZIONE DI CALCOLO\nVerifica soddisfatta\nFine\n"));
    // The report deleted: the explanatory text, the default name back.
    std::filesystem::remove(cartella + "/esempio.rtf");
    // Attivata() is called by hand to make the window look at the folder again; it also overwrites
    // NomeRelazione, which goes from "esempio" to "Relaz".
    f->Attivata();
    QCOMPARE(f->windowTitle(), QStringLiteral(" Relazione "));
    QVERIFY(f->Vista()->toPlainText().contains(QStringLiteral("Nessuna relazione e' presente nella cartella:")));
    QCOMPARE(QString::fromStdString(p.s.NomeRelazione), QStringLiteral("Relaz"));
  }

  void fileIlleggibileEVisore() {
    VistaRtf v;
    v.CaricaFile(CartellaImmagini() + "/manca.rtf");
    QVERIFY(v.toPlainText().contains(QStringLiteral("Errore di Sistema n. 53")));
    // The error text is placed in the view like a document, so Caricato() is what tells a failed
    // load from a good one.
    QVERIFY(!v.Caricato());
    Programma p("Es-Progetti/Casa-Nuova.rsl");
    p.s.UI().MostraTesto(" Prova", "riga uno\r\nriga due");
    auto* visore = dynamic_cast<VisoreTestoQt*>(p.principale->Finestra(VisoreTestoQt::kNumero));
    QVERIFY(visore);
    QVERIFY(visore->windowTitle().startsWith(QStringLiteral(" Prova  [h: ")));
    QCOMPARE(visore->Vista()->toPlainText(), QStringLiteral("riga uno\nriga due"));
    // Without seismic results the sheet buttons are off.
    QVERIFY(!visore->Pulsante(5)->isEnabled());
    QVERIFY(visore->Pulsante(2)->isEnabled());
    QVERIFY(p.principale->grab().save(Immagine("visore.png")));
  }

  void rapportoElaborazione() {
    Ambiente amb;
    Sessione& s = amb.s();
    PreparaEdificio(s.modello, 2);
    s.modello.Edificio.MuraturaOrdinaria = true;
    // These vectors run from 0 to the given bound, so with two floors the indexes are 0, 1 and 2
    // and the loops below include 2.
    s.VerificheAttive = Vettore0<Vettore<bool>>(2);
    for (int k = 0; k <= 2; ++k) s.VerificheAttive(k) = Vettore<bool>(26);
    for (auto* t : {&s.CoeffXComb1, &s.CoeffXComb2, &s.CoeffYComb1, &s.CoeffYComb2}) {
      *t = Vettore0<Vettore0<float>>(2);
      for (int k = 0; k <= 2; ++k) (*t)(k) = Vettore0<float>(26);
    }
    s.RisultatiStaticaNonValidi = false;
    s.RisultatiSismicaNonValidi = false;
    s.ModalitaCoeffSicurezza = 1;
    CorniceRapportoQt f(s, CompilaRapportoElaborazione(s));
    f.show();
    QCOMPARE(f.Modalita()->text(), QStringLiteral("Modalità Coefficienti di Sicurezza ( 1 / 5 )"));
    // From mode 1 five clicks pass through 2, 3, 4 and 5 and come back to 1; the sixth click below
    // gives 2.
    for (int i = 0; i < 5; ++i) f.Modalita()->click();
    QCOMPARE(f.Modalita()->text(), QStringLiteral("Modalità Coefficienti di Sicurezza ( 1 / 5 )"));
    f.Modalita()->click();
    QCOMPARE(f.Modalita()->text(), QStringLiteral("Modalità Coefficienti di Sicurezza ( 2 / 5 )"));
    QVERIFY(f.grab().save(Immagine("rapporto.png")));
    // Seismic results out of date: the button does nothing.
    s.RisultatiSismicaNonValidi = true;
    CorniceRapportoQt g(s, CompilaRapportoElaborazione(s));
    // The mode lives in the session, left at 2 by the six clicks on the first frame, so a refused
    // click must leave both that value and this text as they were.
    const QString prima = g.Modalita()->text();
    g.Modalita()->click();
    QCOMPARE(g.Modalita()->text(), prima);
    QCOMPARE(s.ModalitaCoeffSicurezza, int16_t(2));
  }

  void anomalieDelCheckUp() {
    Ambiente amb;
    Sessione& s = amb.s();
    // The escape is the degree sign as a single byte, which the view must show as the character °.
    // The space after it ends the hexadecimal escape, which would otherwise take in following
    // digits.
    ScriviByte(s.PercorsoFiles + kFileAnomalie, "ANGOLI - ALLINEAMENTI\r\n\r\nPIANO 1:\r\nn\xB0   1: angolo diverso dall'allineamento\r\n");
    FinestraAnomalie f(s, false);
    f.show();
    QVERIFY(f.Vista()->toPlainText().contains(QStringLiteral("n°   1: angolo diverso dall'allineamento")));
    QVERIFY(!f.Prosegui(true)->isVisibleTo(&f));
    f.Evidenzia(0)->setChecked(true);
    f.Correggi(true)->setChecked(true);
    QVERIFY(f.grab().save(Immagine("anomalie.png")));
    f.Copia()->click();
    const QMimeData* dati = QApplication::clipboard()->mimeData();
    QVERIFY(dati && dati->hasFormat(QStringLiteral("text/rtf")));
    QVERIFY(dati->data(QStringLiteral("text/rtf")).startsWith("{\\rtf"));
    // The two choices set above give RispSi at the first and last place; the others stay RispNo.
    QCOMPARE(f.Risposte(), (std::vector<Risposta>{RispSi, RispNo, RispNo, RispSi}));
  }

  void grigliaPianiDxf() {
    AltezzeDxf a;
    a.Piani = Vettore<int16_t>(3);
    a.Fasce = Vettore<int16_t>(3);
    a.Sottofinestra = Vettore<int16_t>(3);
    for (int i = 1; i <= 3; ++i) a.Piani(i) = 300;
    // The window works on the caller's structure: the test reads the new heights from it right
    // after an edit, with no confirming step.
    FinestraAltezzeDxf f(a);
    f.show();
    QTableWidget* g = f.Griglia();
    QCOMPARE(g->rowCount(), 3);
    g->setFocus();
    g->setCurrentCell(0, 0);
    // 1200 is refused: the floor keeps 300, the cell shows 300 again, and Tab still moves on to
    // column 1.
    QTest::keyClicks(g, QStringLiteral("1200"));
    QTest::keyClick(g, Qt::Key_Tab);
    QCOMPARE(a.Piani(1), int16_t(300));
    QCOMPARE(g->item(0, 0)->text(), QStringLiteral("300"));
    QCOMPARE(g->currentColumn(), 1);
    // Rows count from 0 and floors from 1, so row 2 writes Piani(3).
    g->setCurrentCell(2, 0);
    QTest::keyClicks(g, QStringLiteral("320"));
    QTest::keyClick(g, Qt::Key_Return);
    QCOMPARE(a.Piani(3), int16_t(320));
    QVERIFY(f.grab().save(Immagine("griglia_dxf.png")));

    // Only the floors the drawing gives are shown, each row named by its floor.
    a.PianiChiesti = {2, 3};
    FinestraAltezzeDxf solo(a);
    solo.show();
    QTableWidget* h = solo.Griglia();
    QCOMPARE(h->rowCount(), 2);
    QCOMPARE(h->verticalHeaderItem(0)->text(), QStringLiteral("2"));
    QCOMPARE(h->item(1, 0)->text(), QStringLiteral("320"));
    h->setFocus();
    // Row 0 now stands for floor 2 and column 1 for Fasce, so 90 must land in Fasce(2). An index
    // taken from the row would have written Fasce(1), which is checked to be still 0.
    h->setCurrentCell(0, 1);
    QTest::keyClicks(h, QStringLiteral("90"));
    QTest::keyClick(h, Qt::Key_Return);
    QCOMPARE(a.Fasce(2), int16_t(90));
    QCOMPARE(a.Fasce(1), int16_t(0));
    QVERIFY(solo.grab().save(Immagine("griglia_dxf_piani.png")));
  }
};

RASOLT_PROVA_QT(FinestreRelazioneTest);

}  // namespace rasolt::test

#include "finestre_relazione_test.moc"
