// The export options dialog offscreen, and the project window's routes to the export and to the
// kinematic analysis: menus, its own bar and the navigator's nodes.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <memory>
#include <vector>
#include <sys/stat.h>

#include "exchange/esportazione_dlv.h"
#include "exchange/lancio_dlv.h"
#include "model/stato_finestre.h"
#include "platform/cartelle.h"
#include "platform/qt/dialogo_ospite.h"
#include "drawing/stato_disegno.h"
#include "programma_prova.h"
#include "shell/barre.h"
#include "shell/dialogo_esportazione_dlv.h"
#include "shell/finestra_navigatore.h"

namespace rasolt::test {

namespace {

QCheckBox* Casella(DialogoOspite* d, int i) { return d->Cornice()->findChild<QCheckBox*>(QStringLiteral("chkExport%1").arg(i)); }
QLineEdit* Distanza(DialogoOspite* d) { return d->Cornice()->findChild<QLineEdit*>(QStringLiteral("txtParamExport")); }

SchedaEsportazione Scheda(bool piana) {
  SchedaEsportazione s;
  s.Esportazione2D = piana;
  for (int i : {3, 5, 6, 7, 9, 10, 11}) s.Caselle(i) = true;
  return s;
}

class PiantaFinta : public FinestraFiglia {
 public:
  explicit PiantaFinta(std::vector<int>& chiamate) : FinestraFiglia(FinGrafica2D) {
    RegistraProcedura("ScegliParametriDisegno2D", [&chiamate](int scegli) { chiamate.push_back(scegli); });
  }
};

// The caption of the first modal host shown by `azione`, which is cancelled.
QString DidascaliaMostrata(const std::function<void()>& azione) {
  QString titolo;
  QuandoModale([&](QWidget* w) {
    titolo = w->windowTitle();
    static_cast<QDialog*>(w)->reject();
  });
  azione();
  return titolo;
}

}  // namespace

class EsportazioneDlvQtTest : public QObject {
  Q_OBJECT

 private slots:
  void caselleEDistanza() {
    Programma p;
    std::unique_ptr<DialogoOspite> d(CreaDialogoEsportazione(p.principale.get(), Scheda(false)));
    QCOMPARE(d->windowTitle(), QStringLiteral(" Parametri di Esportazione 3D verso Dalvin"));
    d->show();
    QVERIFY(QTest::qWaitForWindowExposed(d.get()));
    QVERIFY(Casella(d.get(), 10)->isEnabled());
    QVERIFY(d->Cornice()->findChild<QWidget*>(QStringLiteral("picHelp"))->isVisible());
    QVERIFY(d->grab().save(QString::fromStdString(CartellaImmagini()) + "/esportazione_dlv.png"));
    // The foundation beams in one material.
    Casella(d.get(), 4)->click();
    QVERIFY(!Casella(d.get(), 5)->isChecked());
    Casella(d.get(), 5)->click();
    QVERIFY(!Casella(d.get(), 4)->isChecked());
    // A click on a caption ticks its box.
    QLabel* l = d->Cornice()->findChild<QLabel*>(QStringLiteral("lblChkExport1"));
    QTest::mouseClick(l, Qt::LeftButton);
    QVERIFY(Casella(d.get(), 1)->isChecked());

    // The distance: digits only, five at most, Enter clamps to 1..1000, Escape shows the last taken.
    QLineEdit* t = Distanza(d.get());
    QCOMPARE(t->text(), QStringLiteral("10"));
    const struct {
      const char* battute;
      Qt::Key fine;
      const char* mostrato;
    } casi[] = {{"0", Qt::Key_Return, "1"},         {"5000", Qt::Key_Return, "1000"}, {"12a3", Qt::Key_Return, "123"},
                {"123456", Qt::Key_Return, "1000"}, {"250", Qt::Key_Enter, "250"},    {"77", Qt::Key_Escape, "250"}};
    for (const auto& c : casi) {
      t->setFocus();
      t->selectAll();
      QTest::keyClicks(t, QString::fromLatin1(c.battute));
      QTest::keyClick(t, c.fine);
      QCOMPARE(t->text(), QString::fromLatin1(c.mostrato));
    }
    QVERIFY(d->isVisible());
    t->setText(QStringLiteral("12345"));
    QTest::keyClicks(t, QStringLiteral("6"));
    QCOMPARE(t->text(), QStringLiteral("12345"));
    SchedaEsportazione letta = Scheda(false);
    LeggiDialogoEsportazione(d.get(), letta);
    QCOMPARE(letta.Distanza, 1000.0f);
    QVERIFY(letta.Caselle(1) && letta.Caselle(5) && !letta.Caselle(4));

    // The plane frames: no corner links, no picture.
    std::unique_ptr<DialogoOspite> d2(CreaDialogoEsportazione(p.principale.get(), Scheda(true)));
    QCOMPARE(d2->windowTitle(), QStringLiteral(" Parametri di Esportazione 2D verso Dalvin"));
    d2->show();
    QVERIFY(!Casella(d2.get(), 10)->isEnabled());
    QVERIFY(!d2->Cornice()->findChild<QWidget*>(QStringLiteral("picHelp"))->isVisible());
  }

  void annullaEOkDalMenu() {
    Programma p("Es-Progetti/Casa-Nuova.rsl");
    p.ui.ImpostaSostituto(&p.risposte);
    p.s.ProgettoModificato = false;
    const int16_t prima6 = p.s.OpzioniEsportazione(6);
    QCOMPARE(DidascaliaMostrata([&] { p.Progetto()->Azione(QStringLiteral("mnuEseguiExportDLV3D"))->trigger(); }),
             QStringLiteral(" Parametri di Esportazione 3D verso Dalvin"));
    QCOMPARE(p.s.OpzioniEsportazione(6), prima6);
    QVERIFY(!p.s.ProgettoModificato);
    QVERIFY(p.risposte.Eventi(EventoUI::Tipo::Messaggio).empty());
    // OK with shear-type flipped stores it, marks the project, and the export goes on (here to the
    // notice that the other program is not installed).
    QuandoModale([](QWidget* w) {
      auto* d = dynamic_cast<DialogoOspite*>(w);
      QVERIFY(d);
      Casella(d, 6)->click();
      d->PulsanteOK()->click();
    });
    p.Progetto()->PulsanteBarra(15)->trigger();
    QCOMPARE(p.s.OpzioniEsportazione(6), int16_t(prima6 == 0 ? -1 : 0));
    QVERIFY(p.s.ProgettoModificato);
    QCOMPARE(p.s.UltimoCodiceMostrato, kProgrammaDlvAssente);
  }

  void nodiDelNavigatore() {
    // A plan window that records the drawing-parameter calls.
    std::vector<int> parametri;
    Programma p("Es-Progetti/Casa-Nuova.rsl", [&](FinestraPrincipale& principale) {
      principale.RegistraFinestra(FinGrafica2D, [&](FinestraPrincipale&) -> FinestraFiglia* {
        return new PiantaFinta(parametri);
      });
    });
    p.principale->PremiPulsante(BarraModifica, 4);
    QCoreApplication::processEvents();
    auto* n = dynamic_cast<FinestraNavigatore*>(p.principale->Finestra(FinNavigatore));
    QVERIFY(n);
    // A node is clicked in the navigator, which is then the active window.
    const auto nodo = [&](const char* chiave) {
      return [&p, n, chiave] {
        p.principale->MostraFinestra(FinNavigatore);
        n->EseguiNodo(QString::fromLatin1(chiave));
        QCoreApplication::processEvents();
      };
    };
    QCOMPARE(DidascaliaMostrata(nodo("Liv3_17")), QStringLiteral(" Parametri di Esportazione 2D verso Dalvin"));
    QCOMPARE(DidascaliaMostrata(nodo("Liv3_170")), QStringLiteral(" Parametri di Esportazione 3D verso Dalvin"));
    QVERIFY(p.s.Finestre().ComandoDifferito.empty());
    // The kinematic analysis starts its program, which the menu does not show.
    QVERIFY(!p.Progetto()->Azione(QStringLiteral("mnuEseguiRslTvk"))->isVisible());
    const std::string programma = ProgrammaCinematica(p.s), traccia = p.s.PercorsoProgramma + "/tvk.txt";
    CreaCartella(programma.substr(0, programma.rfind('/')));
    ScriviByte(programma, "#!/bin/sh\necho avviato > '" + traccia + "'\n");
    ::chmod(programma.c_str(), 0755);
    nodo("Liv3_203")();
    QVERIFY(AttendiFinche([&] { return EsisteFile(traccia); }));
    QCOMPARE(n->Stato()->text(), QStringLiteral(" Comando eseguito"));
    // A limit state: that option alone, the plan window's parameters applied without their dialog.
    p.principale->MostraFinestra(FinGrafica2D);
    p.principale->Disegno().FinestraGraficaAttiva = FinGrafica2D;
    nodo("Liv3_211")();
    QCOMPARE(parametri, std::vector<int>{0});
    for (int i = 0; i <= 4; ++i) QCOMPARE(p.s.Disegno.OpzioniStatoLimite(i) != 0, i == 3);
  }
};

RASOLT_PROVA_QT(EsportazioneDlvQtTest);

}  // namespace rasolt::test

#include "esportazione_dlv_qt_test.moc"
