/*
 * Opens the drawing parameters window and the legend over a two-floor building and checks when
 * edited values reach the session. Banco takes the main window's place: it prepares the model,
 * starts the graphics, opens both windows through FinestreAusiliarieDisegno and notes redraw
 * requests in a list. The tests set the drawing type through Apri, edit boxes and options, and
 * compare the controls with the session's data. Edits stay in the window until OK; Annulla, or
 * opening the legend, drops them, and the two windows replace each other.
 */
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include "drawing/legenda.h"
#include "drawing/stato_disegno.h"
#include "drawing/ui/casella_numerica.h"
#include "drawing/ui/finestre_ausiliarie.h"
#include "drawing/ui/legenda_qt.h"
#include "drawing/ui/parametri_disegno_qt.h"
#include "model/edificio_prova.h"
#include "model/sessione.h"
#include "model/stato_finestre.h"
#include "prova_qt.h"
#include "supporto/supporto.h"

namespace rasolt::test {

class ParametriDisegnoQtTest : public QObject {
  Q_OBJECT

  // The windows over a new two-floor building, as the main window would own them.
  struct Banco {
    Banco() {
      PreparaEdificio(amb.s().modello, 2);
      amb.s().modello.Edificio.Nuovo = true;
      InizializzaGrafica(amb.s(), d);
      principale.resize(900, 700);
      finestre = std::make_unique<FinestreAusiliarieDisegno>(amb.s(), d, &principale);
      // Keeps the window number instead of drawing, so a test can check which window was redrawn
      // and how often.
      finestre->Ridisegna = [this](int f) { ridisegni.push_back(f); };
    }
    // The type is written before the window opens because captions and choices depend on it: the
    // same direction buttons show degrees for type 7 and Csi for type 11.
    FinestraParametriDisegno* Apri(int finestra, int16_t tipo) {
      (finestra == kFinestra3D ? amb.s().Disegno.TipoDisegno3D : amb.s().Disegno.TipoDisegno2D) = tipo;
      FinestraParametriDisegno* p = finestre->ApriParametri(finestra);
      static_cast<void>(QTest::qWaitForWindowExposed(p));
      return p;
    }
    void Scrivi(CasellaNumerica* e, const QString& testo, bool invio = true) {
      // Focus is given and its events run before selecting, so that typing replaces the whole
      // text. Without the final Return the text is not committed.
      e->setFocus();
      QCoreApplication::processEvents();
      e->selectAll();
      QTest::keyClicks(e, testo);
      if (invio) QTest::keyClick(e, Qt::Key_Return);
    }
    // amb, d and principale come before finestre, which works on them: members are destroyed in
    // reverse order, so they outlive it.
    Ambiente amb;
    StatoDisegno d;
    QWidget principale;
    std::unique_ptr<FinestreAusiliarieDisegno> finestre;
    std::vector<int> ridisegni;
  };

 private slots:
  void caselleConSegnaleENessunaMemorizzazione() {
    Banco b;
    FinestraParametriDisegno* p = b.Apri(kFinestra2D, 41);
    p->Schede()->setCurrentIndex(2);
    CasellaNumerica* griglia = p->Casella(CasellaGriglia);
    QCOMPARE(griglia->text(), QStringLiteral("50"));
    b.Scrivi(griglia, QStringLiteral("0"));
    // The range is 1 to 1000: 0 is raised to 1 with one signal, and 5000 is lowered to 1000.
    QCOMPARE(griglia->text(), QStringLiteral("1"));
    QCOMPARE(b.amb.ui.Segnali(), 1);
    b.Scrivi(griglia, QStringLiteral("5000"));
    QCOMPARE(griglia->text(), QStringLiteral("1000"));
    // Letters never enter; Esc shows the last accepted value.
    b.Scrivi(griglia, QStringLiteral("7x"), false);
    QCOMPARE(griglia->text(), QStringLiteral("7"));
    QTest::keyClick(griglia, Qt::Key_Escape);
    QCOMPARE(griglia->text(), QStringLiteral("1000"));
    QCOMPARE(b.amb.s().Disegno.PassoGriglia, 50);  // nothing stored before OK
    // Annulla stores nothing.
    p->Annulla();
    QCoreApplication::processEvents();
    QCOMPARE(b.amb.s().Disegno.PassoGriglia, 50);
    QVERIFY(!b.finestre->Parametri());
    QVERIFY(b.ridisegni.empty());
  }

  void opzioniCollegateEOk() {
    Banco b;
    b.amb.s().Disegno.OpzioniDisegno(24) = true;
    FinestraParametriDisegno* p = b.Apri(kFinestra3D, 41);
    p->Schede()->setCurrentIndex(2);
    // The options are cleared with setChecked, which does not send clicked, and then set with
    // click(), so the links between them act as for a user: 26 turns 33 on and 25 turns 24 off.
    p->Opzione(26)->setChecked(false);
    p->Opzione(33)->setChecked(false);
    p->Opzione(25)->setChecked(false);
    p->Opzione(26)->click();
    QVERIFY(p->Opzione(33)->isChecked());
    p->Opzione(25)->click();
    QVERIFY(!p->Opzione(24)->isChecked());
    // "Setti" cannot be chosen.
    QVERIFY(!p->Gruppo("optOrtog")->button(1)->isEnabled());
    QVERIFY(p->Gruppo("optOrtog")->button(0)->isChecked());
    b.amb.s().ProgettoModificato = false;
    p->OK();
    QCoreApplication::processEvents();
    QVERIFY(b.amb.s().ProgettoModificato);
    QVERIFY(b.amb.s().Disegno.OpzioniDisegno(33));
    QVERIFY(!b.amb.s().Disegno.OpzioniDisegno(24));
    // OK asks for one redraw, for the window whose parameters were open, and stores the tab in
    // use.
    QCOMPARE(b.ridisegni, std::vector<int>{kFinestra3D});
    QCOMPARE(b.amb.s().Finestre().SchedaDisegnoCorrente, int16_t{2});
  }

  void combinazioniEDirezioni() {
    Banco b;
    b.amb.s().Disegno.CombinazioneCarico = 5;
    b.amb.s().ParametriCalcolo(12) = 30;
    FinestraParametriDisegno* p = b.Apri(kFinestra2D, 7);
    QButtonGroup* comb = p->Gruppo("optCombCar");
    QVERIFY(!comb->button(5)->isEnabled());
    QVERIFY(!comb->button(6)->isEnabled());
    // Combination 5 is disabled for this type, so the stored choice falls back to 0.
    QCOMPARE(comb->checkedId(), 0);
    // The second direction is the first plus 90 degrees: 30 gives 120.
    QCOMPARE(p->Gruppo("optDirezione")->button(0)->text(), QStringLiteral("30°"));
    QCOMPARE(p->Gruppo("optDirezione")->button(1)->text(), QStringLiteral("120°"));
    QCOMPARE(p->windowTitle().left(22), QStringLiteral("Parametri di Disegno ["));
    // The frames of a tab are enabled only on it.
    p->Schede()->setCurrentIndex(4);
    QVERIFY(p->Cornice("fraCombCar")->isEnabled());
    QVERIFY(!p->Cornice("optColoreFondo2D")->isEnabled());
    p = b.Apri(kFinestra2D, 11);
    QCOMPARE(p->Gruppo("optDirezione")->button(0)->text(), QStringLiteral("+ Csi"));
    QCOMPARE(p->Gruppo("optDirezione")->button(1)->text(), QStringLiteral("- Csi"));
    for (int t = 0; t < 5; ++t) {
      p->Schede()->setCurrentIndex(t);
      QCoreApplication::processEvents();
      QVERIFY(p->grab().save(QString::fromStdString(CartellaImmagini()) + QStringLiteral("/parametri_disegno%1.png").arg(t)));
    }
  }

  void legendaChiudeIParametriSenzaMemorizzare() {
    Banco b;
    b.finestre->Ridisegna = nullptr;  // the legend is filled from the type alone
    FinestraParametriDisegno* p = b.Apri(kFinestra2D, 38);
    p->Schede()->setCurrentIndex(2);
    b.Scrivi(p->Casella(CasellaGriglia), QStringLiteral("75"));
    // 75 was accepted by the box but not confirmed with OK, so opening the legend discards it and
    // PassoGriglia stays 50.
    FinestraLegenda* l = b.finestre->ApriLegenda(kFinestra2D);
    QCoreApplication::processEvents();
    QVERIFY(!b.finestre->Parametri());
    QCOMPARE(b.amb.s().Disegno.PassoGriglia, 50);
    QVERIFY(b.d.LegendaAperta);
    QCOMPARE(b.d.LegendaDisegnata, int16_t{8});
    QVERIFY(QTest::qWaitForWindowExposed(l));
    QVERIFY(l->grab().save(QString::fromStdString(CartellaImmagini()) + QStringLiteral("/legenda38.png")));
    // Opening the parameter window closes the legend.
    b.Apri(kFinestra2D, 38);
    QCoreApplication::processEvents();
    QVERIFY(!b.finestre->Legenda());
    QVERIFY(!b.d.LegendaAperta);
    QCOMPARE(b.d.LegendaDisegnata, int16_t{0});
  }
};

RASOLT_PROVA_QT(ParametriDisegnoQtTest);

}  // namespace rasolt::test

#include "parametri_disegno_legenda_test.moc"
