// The project window's building data and commands on the example projects.
#include <QApplication>
#include <QCheckBox>
#include <QPlainTextEdit>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include "programma_prova.h"
#include "report/ui/finestra_relazione_qt.h"
#include "report/ui/finestra_stampa.h"
#include "shell/barre.h"
#include "shell/barre_qt.h"
#include "shell/finestra_parametri.h"
#include "report/ui/vista_rtf.h"

namespace rasolt::test {

class ComandiProgettoTest : public QObject {
  Q_OBJECT

 private slots:
  void datiEdificio() {
    Programma p("Es-Progetti/Casa-Esistente.rsl");
    FinestraProgetto* f = p.Progetto();
    p.principale->MostraFinestra(1);
    QVERIFY(f->OpzioneEsistente()->isChecked());
    QCOMPARE(f->NumeroPiani()->text(), QStringLiteral("3"));
    QCOMPARE(f->EtichettaTipo()->text(), QStringLiteral("Edificio in Muratura Ordinaria"));
    QVERIFY(p.principale->grab().save(QString::fromStdString(CartellaImmagini()) + "/progetto_dati.png"));
    // Typed without Enter, then left: discarded. With Enter: applied.
    f->NumeroPiani()->setFocus();
    // Selecting first makes the typed digit replace the old value; otherwise "1" would be typed
    // next to the "3".
    f->NumeroPiani()->selectAll();
    QTest::keyClicks(f->NumeroPiani(), QStringLiteral("1"));
    f->Commento()->setFocus();
    QCOMPARE(f->NumeroPiani()->text(), QStringLiteral("3"));
    f->NumeroPiani()->setFocus();
    f->NumeroPiani()->selectAll();
    // The x is dropped as it is typed, so "1x2" leaves 12. The field is then full and the next "3"
    // is refused.
    QTest::keyClicks(f->NumeroPiani(), QStringLiteral("1x2"));
    QCOMPARE(f->NumeroPiani()->text(), QStringLiteral("12"));
    QTest::keyClicks(f->NumeroPiani(), QStringLiteral("3"));
    QCOMPARE(f->NumeroPiani()->text(), QStringLiteral("12"));  // two digits at most
    f->NumeroPiani()->selectAll();
    QTest::keyClicks(f->NumeroPiani(), QStringLiteral("1"));
    QTest::keyClick(f->NumeroPiani(), Qt::Key_Return);
    // Enter writes the number to the model as well as the field. The int16_t cast gives QCOMPARE
    // the same type on both sides.
    QCOMPARE(p.s.modello.Edificio.NumPiani, int16_t(1));
    QCOMPARE(f->NumeroPiani()->text(), QStringLiteral("1"));
    f->OpzioneNuovo()->click();
    QVERIFY(p.s.modello.Edificio.Nuovo);
    QVERIFY(f->EtichettaTipo()->text().startsWith(QStringLiteral("Edificio in Muratura")));
  }

  void parametriDaF11() {
    Programma p("Es-Progetti/Casa-Nuova.rsl");
    int schede = 0;
    // The handler must be set before trigger(), which does not return while the modal window is
    // open. It rejects whatever window appears, so a wrong one leaves schede at 0 and fails the
    // comparison instead of hanging the test.
    QuandoModale([&](QWidget* w) {
      auto* f = dynamic_cast<FinestraParametriQt*>(w);
      if (f) schede = f->Schede()->count();
      static_cast<QDialog*>(w)->reject();
    });
    QAction* a = p.Progetto()->Azione(QStringLiteral("mnuEseguiParametri"));
    QCOMPARE(a->shortcut(), QKeySequence(Qt::Key_F11));
    a->trigger();
    QCOMPARE(schede, 6);
    QVERIFY(!p.s.ProgettoModificato);
  }

  void stampaSenzaRisultati() {
    Programma p("Es-Progetti/Casa-Nuova.rsl");
    QStringList abilitate;
    QuandoModale([&](QWidget* w) {
      auto* f = dynamic_cast<FinestraStampaQt*>(w);
      // Testing f in the loop condition skips the loop when the cast fails; the list then stays
      // empty and the comparison below fails. Casella is not asked for 16 and 27.
      for (int n = 0; f && n <= 46; ++n)
        if (n != 16 && n != 27 && f->Casella(n)->isEnabled()) abilitate << QString::number(n);
      if (f) f->grab().save(QString::fromStdString(CartellaImmagini()) + "/stampa.png");
      static_cast<QDialog*>(w)->reject();
    });
    p.Progetto()->Azione(QStringLiteral("mnuFileStampa"))->trigger();
    QCOMPARE(abilitate, (QStringList{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}));
  }

  // "Ripeti Stampa" asks nothing; "Mostra Relazione di Calcolo" ends on the report window.
  void stampaFinisceSullaRelazione() {
    Programma p("Es-Progetti/Casa-Nuova.rsl");
    // The chapters of a report without results: the introductions and the data.
    for (int i = 0; i <= 46; ++i) p.s.OpzioniStampa(i) = i <= 9;
    // setChecked() emits toggled but not triggered, so the options are set without a simulated
    // menu click.
    p.Progetto()->Azione(QStringLiteral("mnuFileRipetiStampa"))->setChecked(true);
    p.Progetto()->Azione(QStringLiteral("mnuFileMostraStampa"))->setChecked(true);
    // No modal handler is set here: a dialog would wait with nothing to close it, so reaching the
    // next line shows that nothing was asked.
    p.Progetto()->Azione(QStringLiteral("mnuFileStampa"))->trigger();
    auto* f = dynamic_cast<FinestraRelazioneQt*>(p.principale->FinestraAttiva());
    QVERIFY(f);
    QVERIFY(f->windowTitle().startsWith(QStringLiteral(" Relazione ")));
    QVERIFY(f->Vista()->toPlainText().size() > 1000);
  }

  void analisiStatica() {
    Programma p("Es-Progetti/Casa-Nuova.rsl");
    p.Progetto()->Azione(QStringLiteral("mnuEseguiRapportoAutomatico"))->setChecked(false);
    QAction* a = p.Progetto()->Azione(QStringLiteral("mnuEseguiStatica"));
    QCOMPARE(a->shortcut(), QKeySequence(Qt::Key_F7));
    // The analysis has finished when trigger() returns, so the results flag and the toolbar tip
    // can be read straight away.
    a->trigger();
    QVERIFY(!p.s.RisultatiStaticaNonValidi);
    QCOMPARE(p.principale->Barre()->Azione(BarraStandard, 3)->toolTip(), QStringLiteral("Analisi Statica eseguita"));
  }
};

RASOLT_PROVA_QT(ComandiProgettoTest);

}  // namespace rasolt::test

#include "comandi_progetto_test.moc"
