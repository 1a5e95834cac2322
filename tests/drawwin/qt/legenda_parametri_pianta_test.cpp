// The legend and drawing-parameter windows from the plan window, in the desktop program.
#include <QAction>
#include <QTest>

#include "drawing/ui/finestre_ausiliarie.h"
#include "drawing/ui/legenda_qt.h"
#include "drawing/ui/parametri_disegno_qt.h"
#include "drawwin/finestra_pianta.h"
#include "model/finestre.h"
#include "finestra_grafica_prova.h"

namespace rasolt::test {

// Opens the plan window on a loaded project and drives two of its menu actions. The first must
// open the legend and draw it. The second must take the legend away and bring up the parameters
// window, whose OK must close that window and mark the project as modified.
class LegendaParametriPiantaTest : public QObject {
  Q_OBJECT

 private slots:
  void legendaEParametriDallaPianta() {
    Programma p("Es-Progetti/Casa-Nuova.rsl", RegistraFinestreDisegno);
    auto* f = dynamic_cast<FinestraPianta*>(p.principale->MostraFinestra(FinGrafica2D));
    QVERIFY(f);
    QCoreApplication::processEvents();
    StatoDisegno& d = p.principale->Disegno();
    QAction* legenda = f->Azione(QStringLiteral("mnuFinestraLegenda"));
    QVERIFY(legenda->isEnabled());
    legenda->trigger();
    QCoreApplication::processEvents();
    FinestreAusiliarieDisegno& a = p.principale->Ausiliarie();
    // The legend is created by the action and looked up through the main window, so a null here
    // means the action opened nothing.
    QVERIFY(a.Legenda());
    QVERIFY(d.LegendaAperta);
    QVERIFY(d.LegendaDisegnata > 0);
    QVERIFY(QTest::qWaitForWindowExposed(a.Legenda()));
    QVERIFY(a.Legenda()->grab().save(QString::fromStdString(CartellaImmagini()) + QStringLiteral("/legenda_pianta.png")));

    f->Azione(QStringLiteral("mnuOpzioniParametri"))->trigger();
    QCoreApplication::processEvents();
    QVERIFY(!a.Legenda());
    QVERIFY(a.Parametri());
    // Cleared first, so that the flag found set at the end comes from OK() and not from an earlier
    // step.
    p.s.ProgettoModificato = false;
    a.Parametri()->OK();
    QCoreApplication::processEvents();
    QVERIFY(!a.Parametri());
    QVERIFY(p.s.ProgettoModificato);
  }
};

RASOLT_PROVA_QT(LegendaParametriPiantaTest);

}  // namespace rasolt::test

#include "legenda_parametri_pianta_test.moc"
