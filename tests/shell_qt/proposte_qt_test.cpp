// The global proposals dialog of the expert system, offscreen.
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "model/finestre.h"
#include "model/interventi.h"
#include "platform/qt/colori.h"
#include "platform/qt/dialogo_ospite.h"
#include "programma_prova.h"
#include "shell/dialogo_interventi_globali.h"

namespace rasolt::test {

class ProposteQtTest : public QObject {
  Q_OBJECT

 private slots:
  void proposteGlobali() {
    Programma p("Es-Progetti/Casa-Esistente.rsl");
    p.ui.ImpostaSostituto(&p.risposte);
    // Without current seismic results the proposals wait for them.
    p.s.RisultatiSismicaNonValidi = true;
    p.Progetto()->Azione(QStringLiteral("mnuEspertoIntervG"))->trigger();
    QCOMPARE(p.s.UltimoCodiceMostrato, int16_t(-78));
    p.ui.ImpostaSostituto(nullptr);
    p.s.RisultatiSismicaNonValidi = false;
    p.s.RisultatiEspertoNonValidi = false;
    p.s.ProgettoModificato = false;
    p.s.OpzioniCalcolo(5) = true;  // masses by mean bands already: proposal 0 cannot change
    // A proposal the data leave free, to be ticked.
    ControllaInterventiGlobali(p.s);
    int libera = -1;
    for (int i = kNumInterventiGlobali - 1; i >= 1; --i)
      if (p.s.modello.InterventiGlobali(i) == InterventoNonProposto) libera = i;
    QVERIFY(libera > 0);
    QString messaggio;
    QColor colore;
    Qt::CheckState greyed = Qt::Unchecked;
    QuandoModale([&](QWidget* w) {
      auto* ospite = dynamic_cast<DialogoOspite*>(w);
      auto* c = ospite ? dynamic_cast<CorniceInterventiGlobali*>(ospite->Cornice()) : nullptr;
      if (!c) return static_cast<QDialog*>(w)->reject();
      c->Casella(0)->click();
      greyed = c->Casella(0)->checkState();
      messaggio = c->Messaggio()->text();
      colore = c->Messaggio()->palette().color(QPalette::WindowText);
      c->Casella(libera)->click();
      ospite->grab().save(QString::fromStdString(CartellaImmagini()) + "/proposte_globali.png");
      ospite->PulsanteOK()->click();
    });
    p.Progetto()->Azione(QStringLiteral("mnuEspertoIntervG"))->trigger();
    QCOMPARE(greyed, Qt::PartiallyChecked);
    QVERIFY(messaggio.contains(QStringLiteral("non è modificabile: ")));
    QCOMPARE(colore, ColoreTavolozzaQt(4));
    QCOMPARE(p.s.modello.InterventiGlobali(0), int16_t(InterventoGiaPresente));
    QCOMPARE(p.s.modello.InterventiGlobali(libera), int16_t(InterventoProposto));
    QVERIFY(p.s.ProgettoModificato);
    QVERIFY(p.s.RisultatiEspertoNonValidi);
  }

  // "Esegui Analisi" runs the expert system's command: without current seismic results it stops
  // at its check, from the menu and from the Standard toolbar's procedure alike.
  void eseguiAnalisiEsperto() {
    Programma p("Es-Progetti/Casa-Esistente.rsl");
    p.ui.ImpostaSostituto(&p.risposte);
    p.s.RisultatiSismicaNonValidi = true;
    QAction* voce = p.Progetto()->Azione(QStringLiteral("mnuEspertoAnalisi"));
    QVERIFY(voce->isEnabled());
    voce->trigger();
    QCOMPARE(p.s.UltimoCodiceMostrato, int16_t(-78));
    p.s.UltimoCodiceMostrato = 0;
    QVERIFY(p.principale->ProceduraDisponibile(FinProgetto, "mnuEspertoAnalisi_Click"));
    QVERIFY(p.principale->ChiamaProcedura(FinProgetto, "mnuEspertoAnalisi_Click"));
    QCOMPARE(p.s.UltimoCodiceMostrato, int16_t(-78));
  }
};

RASOLT_PROVA_QT(ProposteQtTest);

}  // namespace rasolt::test

#include "proposte_qt_test.moc"
