// The data windows' pictures with icon menus on: the state icon of each window, the pictures of
// their menu entries and the coloured check marks of their switches.
#include <QAction>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTest>
#include <string>

#include "app/editori/finestre_dati.h"
#include "model/finestre.h"
#include "programma_prova.h"
#include "shell/didascalie_menu.h"
#include "shell/menu_grafici.h"

namespace rasolt::test {

namespace {

void Registra(FinestraPrincipale& p) { RegistraFinestreDati(p); }

// The state disc at the bottom right corner of a window's icon: mostly green (up to date) or
// mostly orange (to be refreshed).
int Pixel(const QMdiSubWindow* w, bool verde) {
  const QImage i = w->windowIcon().pixmap(QSize(22, 22), 1.0).toImage();
  int n = 0;
  for (int y = i.height() - 12; y < i.height(); ++y)
    for (int x = i.width() - 12; x < i.width(); ++x) {
      const QColor c = i.pixelColor(x, y);
      if (c.alpha() < 200) continue;
      n += verde ? (c.green() > 120 && c.red() < 60) : (c.red() > 200 && c.green() > 90 && c.green() < 150 && c.blue() < 40);
    }
  return n;
}
bool Verde(const QMdiSubWindow* w) { return Pixel(w, true) > 20 && Pixel(w, false) == 0; }
bool Arancio(const QMdiSubWindow* w) { return Pixel(w, false) > 20 && Pixel(w, true) == 0; }

void Entrate(QMenu* m, QList<QAction*>& voci) {
  for (QAction* a : m->actions()) {
    voci << a;
    if (a->menu()) Entrate(a->menu(), voci);
  }
}

}  // namespace

class IconeFinestreDatiTest : public QObject {
  Q_OBJECT

 private slots:
  void menuConImmaginiESpunteColorate() {
    Programma p("Es-Progetti/Casa-Esistente.rsl", Registra, [](Sessione& s) { s.MenuGrafici = true; });
    for (int n : {FinPiani, FinPareti, FinFondazioni, FinSolai, FinTabMat, FinTabSol}) {
      FinestraFiglia* f = p.principale->MostraFinestra(n);
      QVERIFY(f);
      QList<QAction*> voci;
      for (QMenu* m : f->Menu()) Entrate(m, voci);
      int immagini = 0, spunte = 0;
      for (QAction* a : voci) {
        const std::string nome = a->objectName().toStdString();
        const QString marcata = a->property(kProprietaDidascalia).toString();
        if (const std::string_view chiave = ChiaveIconaDati(nome); !chiave.empty()) {
          QVERIFY2(!a->icon().isNull(), nome.c_str());
          QVERIFY2(marcata.endsWith(QStringLiteral("|#") + QString::fromUtf8(chiave.data(), chiave.size())), nome.c_str());
          QVERIFY2(!a->text().contains(QLatin1Char('|')), nome.c_str());
          ++immagini;
        } else if (a->isCheckable() && SpuntaColorataDati(nome)) {
          // The mark follows the tick, one mark at a time.
          for (int volta = 0; volta < 3; ++volta) {
            const QString atteso = QStringLiteral("|^") + QString::number(ColoreSpunta(a->isChecked()));
            QVERIFY2(a->property(kProprietaDidascalia).toString().endsWith(atteso), nome.c_str());
            QCOMPARE(a->property(kProprietaDidascalia).toString().count(QStringLiteral("|^")), 1);
            QVERIFY2(!a->icon().isNull(), nome.c_str());
            // A tick set without a click: the entry's command does not run.
            a->setChecked(!a->isChecked());
          }
          ++spunte;
        } else {
          QVERIFY2(!marcata.contains(QStringLiteral("|#")), nome.c_str());
        }
      }
      QVERIFY2(immagini > 0, qPrintable(QString::number(n)));
      if (n != FinPiani && n != FinTabSol) QVERIFY2(spunte > 0, qPrintable(QString::number(n)));
    }
  }

  void iconaDiStato() {
    Programma p("Es-Progetti/Casa-Esistente.rsl", Registra);
    p.principale->MostraFinestra(FinPareti);
    p.principale->MostraFinestra(FinPiani);
    p.principale->AggiornaIconeFinestre();
    QMdiSubWindow* pareti = p.Sotto(FinPareti);
    QVERIFY(Verde(pareti));
    QVERIFY(pareti->windowIcon().pixmap(22).toImage() != p.Sotto(FinPiani)->windowIcon().pixmap(22).toImage());
    // A change made elsewhere leaves the wall grid to rebuild: the window says so until shown.
    p.s.GrigliaParetiValida = false;
    p.principale->AggiornaIconeFinestre();
    QVERIFY(Arancio(pareti));
    QVERIFY(Verde(p.Sotto(FinPiani)));
    QVERIFY(pareti->windowIcon().pixmap(22).toImage().save(QString::fromStdString(CartellaImmagini()) +
                                                           QStringLiteral("/icona_pareti_da_aggiornare.png")));
    p.principale->MostraFinestra(FinPareti);
    QCoreApplication::processEvents();
    QVERIFY(p.s.GrigliaParetiValida);
    p.principale->AggiornaIconeFinestre();
    QVERIFY(Verde(pareti));
  }
};

RASOLT_PROVA_QT(IconeFinestreDatiTest);

}  // namespace rasolt::test

#include "icone_finestre_dati_test.moc"
