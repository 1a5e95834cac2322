/*
 * Drives the calculation parameters window by keyboard and mouse and reads back its labels, focus,
 * drawings and confirmed values. Each test builds its own `Finestra`, which fills a session,
 * derives a sheet from it and shows the window on both. Input goes in through `Scrivi` or clicks
 * on option buttons; `Conferma` then writes the window's state into a sheet the test supplies. The
 * session itself is read to check that typing alone leaves it unchanged.
 */
#include "shell/finestra_parametri.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <cmath>

#include "model/comando_parametri.h"
#include "model/librerie.h"
#include "model/sessione.h"
#include "platform/numeri.h"
#include "shell/immagini_parametri.h"
#include "prova_qt.h"
#include "supporto/supporto.h"

namespace rasolt::test {

class FinestraParametriTest : public QObject {
  Q_OBJECT

  struct Finestra {
    // The session is filled before `SchedaDaSessione` derives the sheet, so box 4 opens at 12 and
    // box 5 at 1. Later checks count on both numbers, so changing them here means changing those
    // tests.
    Finestra() {
      LeggiProdottiFRP(amb.s());
      amb.s().ParametriCalcolo(4) = 12;
      amb.s().ParametriCalcolo(5) = 1;
      amb.s().modello.Edificio.Nuovo = true;
      amb.s().modello.Edificio.MuraturaOrdinaria = false;
      scheda = SchedaDaSessione(amb.s());
      f = std::make_unique<FinestraParametriQt>(amb.s(), scheda);
      f->show();
      static_cast<void>(QTest::qWaitForWindowExposed(f.get()));
    }
    // Replaces the text of a box as a user would. The box's tab is brought forward first, because
    // a widget on a hidden page cannot take the focus. An empty `testo` types nothing, so only
    // Enter reaches the box; with `invio` false the entry stays uncommitted.
    void Scrivi(int casella, const QString& testo, bool invio = true) {
      f->Schede()->setCurrentIndex(StatoFinestraParametri::SchedaCasella(casella));
      QLineEdit* e = f->Casella(casella);
      e->setFocus();
      QCoreApplication::processEvents();
      e->selectAll();
      QTest::keyClicks(e, testo);
      if (invio) QTest::keyClick(e, Qt::Key_Return);
      QCoreApplication::processEvents();
    }
    // Members are destroyed in reverse order, so the window goes before the sheet and the session
    // it was built on. Keep `f` last.
    Ambiente amb;
    SchedaParametri scheda;
    std::unique_ptr<FinestraParametriQt> f;
  };

 private slots:
  void layoutDallaTabella() {
    Finestra w;
    QCOMPARE(w.f->windowTitle(), QStringLiteral(" Parametri di Calcolo"));
    QCOMPARE(w.f->Schede()->count(), 6);
    QCOMPARE(w.f->Schede()->tabText(2), QStringLiteral("Parametri Vari ( &1 )"));
    QCOMPARE(w.f->Etichetta(16)->text(), QStringLiteral("Coefficiente di Struttura (beta),1 = "));
    QCOMPARE(w.f->Etichetta(16)->property("tag").toInt(), 8);
    // Label numbers have gaps: for 11 and 12 the lookup gives null, so a caller must test the
    // pointer before using it.
    QVERIFY(!w.f->Etichetta(11) && !w.f->Etichetta(12));
    QVERIFY(w.f->Gruppo("optMasse"));
    QCOMPARE(w.f->Gruppo("optMasse")->buttons().size(), 3);
    // The id of a button in its group is the index in its name, here 3.
    QCOMPARE(w.f->Gruppo("optTaglioFRP")->id(w.f->Spunta("optTaglioFRP(3)")), 3);
    // The frames of the tab shown only are enabled.
    w.f->Schede()->setCurrentIndex(1);
    QVERIFY(w.f->Cornice("fraAzioniSismiche")->isEnabled());
    QVERIFY(!w.f->Cornice("fraFondazione")->isEnabled());
    for (int t = 0; t < 6; ++t) {
      w.f->Schede()->setCurrentIndex(t);
      QCoreApplication::processEvents();
      QVERIFY(w.f->grab().save(QString::fromStdString(CartellaImmagini()) + QStringLiteral("/parametri%1.png").arg(t)));
    }
  }

  void valoriEtichetteETasti() {
    Finestra w;
    w.Scrivi(4, QStringLiteral("13"));
    // 13 is not kept. The 12 shown is also the value the box opened with.
    QCOMPARE(w.f->Casella(4)->text(), QStringLiteral("12"));
    w.Scrivi(4, QStringLiteral("9"));
    // With 9 typed, C,rif is (9 - 2) / 100 = 0.07. The second label multiplies it by a C,Sic of 1
    // and shows three decimals, so one entry has to refresh both labels.
    QCOMPARE(w.f->Etichetta(8)->text(), QStringLiteral("C,rif = ( S - 2 ) / 100 = 0.07"));
    QCOMPARE(w.f->Etichetta(13)->text(), QStringLiteral("Risulta: C,calc = C,Sic * C,rif = C,V = 0.070"));
    // Enter moves within the tab.
    w.Scrivi(3, QString());
    QCOMPARE(QApplication::focusWidget(), w.f->Casella(1));
    w.Scrivi(16, QString());
    QCOMPARE(QApplication::focusWidget(), w.f->Casella(16));
    // A letter is refused at the keyboard; Escape shows the last value again.
    w.Scrivi(5, QStringLiteral("x2"), false);
    // Of "x2" only the 2 arrives, replacing the selected text. No Enter follows, so Escape still
    // has the opening value 1 to bring back, formatted as 1.00.
    QCOMPARE(w.f->Casella(5)->text(), QStringLiteral("2"));
    QTest::keyClick(w.f->Casella(5), Qt::Key_Escape);
    QCOMPARE(w.f->Casella(5)->text(), QStringLiteral("1.00"));
    QVERIFY2(w.f->isVisible(), "Escape in a box does not close the window");
    w.Scrivi(33, QStringLiteral("230"));
    // 230 GPa times 1000 gives the MPa figure; the last one takes 1 MPa as 10 kgf / cmq.
    QCOMPARE(w.f->Etichetta(68)->text(), QStringLiteral("E = 230 GPa = 230 000 MPa = 2 300 000 kgf / cmq"));
    QCOMPARE(w.amb.s().ParametriCalcolo(4), 12.0f);  // the session waits for OK
  }

  // A product typed in box 30 brings its values from the catalogue into boxes 31 to 35, the same
  // logic the batch's parameter command goes through.
  void prodottoFrpDallaCasella30() {
    Finestra w;
    // The catalogue must reach index 8 before the next line reads that product.
    QVERIFY(w.amb.s().ProdottiFRP.Fine() >= 8);
    const ProdottoFRP p = w.amb.s().ProdottiFRP(8);
    w.Scrivi(30, QStringLiteral("8"));
    // `Conferma` fills this copy, leaving the fixture's sheet as it was when the window opened.
    SchedaParametri sc = w.scheda;
    w.f->Conferma(sc);
    QCOMPARE(Val(sc.Parametri(30)), 8.0);
    QCOMPARE(Val(sc.Parametri(31)), static_cast<double>(p.Densita));
    // Thickness and ultimate strain are narrowed to float before comparing: a decimal such as 0.1
    // parsed as double differs from the same number stored as float and widened.
    QCOMPARE(static_cast<float>(Val(sc.Parametri(32))), p.Spessore);
    QCOMPARE(Val(sc.Parametri(33)), static_cast<double>(p.ModuloElastico));
    QCOMPARE(Val(sc.Parametri(34)), static_cast<double>(p.ResistenzaTrazione));
    QCOMPARE(static_cast<float>(Val(sc.Parametri(35))), p.DeformazioneUltima);
    QVERIFY(sc.Modificata);
  }

  void armaturaDiffusaEConfronto() {
    Finestra w;
    QAbstractButton* diffusa = w.f->Spunta("chkArmDiffusa");
    w.f->Schede()->setCurrentIndex(4);
    // The box must start ticked, so that the click further down is an attempt to untick it.
    if (!diffusa->isChecked()) diffusa->click();
    QVERIFY(diffusa->isChecked());
    w.Scrivi(9, QStringLiteral("1.5"));
    w.f->Schede()->setCurrentIndex(4);
    diffusa->click();
    // With 1.5 in box 9 the click is refused: the tick stays and the session records -202 as the
    // last code shown.
    QVERIFY(diffusa->isChecked());
    QCOMPARE(w.amb.s().UltimoCodiceMostrato, int16_t(-202));
    // A name with a folder in it is dropped.
    w.f->Schede()->setCurrentIndex(2);
    QLineEdit* c = w.f->Confronto();
    c->setFocus();
    QTest::keyClicks(c, QStringLiteral("../Altro"));
    QTest::keyClick(c, Qt::Key_Return);
    QCOMPARE(c->text(), QString());
    // Option pairs: element 1 is the negation of the option.
    w.f->Schede()->setCurrentIndex(0);
    w.f->Spunta("optFondazione(1)")->click();
    SchedaParametri sc = w.scheda;
    w.f->Conferma(sc);
    QVERIFY(!sc.Opzioni(0));
    QVERIFY(sc.Modificata);
  }

  // The mass schemes follow the chosen option and the compass the north angle.
  void schemiDelleMasseEBussola() {
    Finestra w;
    SchemaMasse* masse = w.f->ImmagineMasse();
    Bussola* nord = w.f->ImmagineNord();
    QVERIFY(masse && nord);
    QCOMPARE(masse->parentWidget(), w.f->Cornice("fraMasse"));
    QCOMPARE(nord->parentWidget(), w.f->Cornice("fraNord"));
    w.f->Schede()->setCurrentIndex(1);
    // 0 comes last, after 2, so its click is sure to change the selection whichever option the
    // window opened with.
    for (int k : {1, 2, 0}) {
      w.f->Spunta("optMasse(" + std::to_string(k) + ")")->click();
      QCOMPARE(masse->Schema(), k);
      // The chosen panel is framed in the highlight colour, the others are not.
      const QImage i = masse->grab().toImage();
      const QColor evidenza = masse->palette().color(QPalette::Highlight);
      for (int p = 0; p < 3; ++p) {
        const QRectF r = masse->Pannello(p);
        // Samples the middle of the panel's top edge, where the frame is drawn.
        const QColor bordo = i.pixelColor(static_cast<int>(r.center().x()), static_cast<int>(std::lround(r.top())));
        // Sum of the differences over the three channels, from 0 to 765. Under 60 counts as the
        // highlight colour, which leaves room for blending at the edge, and this must hold for
        // panel `k` alone.
        const int distanza = std::abs(bordo.red() - evidenza.red()) + std::abs(bordo.green() - evidenza.green()) +
                             std::abs(bordo.blue() - evidenza.blue());
        QCOMPARE(distanza < 60, p == k);
      }
    }
    QVERIFY(masse->grab().save(QString::fromStdString(CartellaImmagini()) + QStringLiteral("/schemi_masse.png")));
    // The red point of the arrow lies towards the north typed, counter-clockwise from +X.
    struct Caso {
      const char* angolo;
      int dx, dy;  // the side of the centre the point lies on
    };
    // Image rows grow downwards, so north at 90 degrees gives dy = -1, and 225 degrees, left and
    // down, gives -1 and 1.
    for (const Caso& c : {Caso{"90", 0, -1}, Caso{"0", 1, 0}, Caso{"225", -1, 1}}) {
      w.Scrivi(15, QString::fromLatin1(c.angolo));
      const QImage i = nord->grab().toImage();
      double sx = 0, sy = 0;
      int n = 0;
      for (int y = 0; y < i.height(); ++y)
        for (int x = 0; x < i.width(); ++x) {
          const QColor p = i.pixelColor(x, y);
          if (p.red() > 180 && p.green() < 80 && p.blue() < 80) {
            sx += x;
            sy += y;
            ++n;
          }
        }
      // Without a red pixel the averages below would divide by zero.
      QVERIFY2(n > 0, c.angolo);
      const double mx = sx / n - i.width() / 2.0, my = sy / n - i.height() / 2.0;
      // Offsets under 4 pixels from the centre count as 0, so an arrow pointing straight up passes
      // even if its red pixels average 1.5 to one side.
      const auto lato = [](double v) { return std::abs(v) < 4 ? 0 : (v > 0 ? 1 : -1); };
      QCOMPARE(lato(mx), c.dx);
      QCOMPARE(lato(my), c.dy);
    }
    QVERIFY(nord->grab().save(QString::fromStdString(CartellaImmagini()) + QStringLiteral("/bussola.png")));
  }
};

RASOLT_PROVA_QT(FinestraParametriTest);

}  // namespace rasolt::test

#include "finestra_parametri_test.moc"
