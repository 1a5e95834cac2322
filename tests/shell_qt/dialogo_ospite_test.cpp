/*
 * Checks a dialog that hosts another widget: how its twip sizes become pixels, when its content
 * scrolls, where its buttons stand and what Esegui returns. Parametri builds the settings, and the
 * slots pass them to a DialogoOspite together with a new QWidget. Expected positions go through
 * Pixel and TwipsPerPixel, so they follow the screen's resolution. The modal slot must set a
 * QuandoModale handler before it calls Esegui.
 */
#include "platform/qt/dialogo_ospite.h"

#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include "platform/qt/twips.h"
#include "prova_qt.h"

namespace rasolt::test {

class DialogoOspiteTest : public QObject {
  Q_OBJECT

  static ParametriDialogo Parametri(int larghezza, int altezza, bool ridimensionabile, PulsantiDialogo pulsanti) {
    ParametriDialogo p;
    p.titolo = QStringLiteral(" Prova");
    p.larghezza = larghezza;
    p.altezza = altezza;
    p.ridimensionabile = ridimensionabile;
    p.pulsanti = pulsanti;
    p.altezzaMinima = 2115;
    return p;
  }

 private slots:
  void unOspiteStrettoScorreIlContenuto() {
    auto* cornice = new QWidget;
    DialogoOspite d(nullptr, cornice, Parametri(11052, 7572, true, PulsantiDialogo::OKAnnulla));
    d.show();
    // With the 240 twips of margin the content is 11292 twips wide, about 753 pixels at 15 twips
    // per pixel, so 400 pixels force scrolling.
    d.resize(400, d.height());
    // Pending resize and layout events must run before the scroll bar's range is read.
    QCoreApplication::processEvents();
    QScrollArea* area = d.AreaScorrimento();
    QScrollBar* barra = area->horizontalScrollBar();
    QVERIFY(barra->isVisible());
    const int differenza = d.Contenuto()->width() - area->viewport()->width();
    QCOMPARE(barra->maximum(), differenza);
    barra->setValue(barra->maximum());
    QCoreApplication::processEvents();
    QCOMPARE(d.Contenuto()->x(), -differenza);
    d.grab().save(QString::fromStdString(CartellaImmagini() + "/dialogo_ospite.png"));
    // Never narrower than 3000 twips.
    d.resize(10, d.height());
    // At 15 twips per pixel the limit is 200 pixels, so the 10 asked for is not taken.
    QCOMPARE(d.width(), Pixel(3000, TwipsPerPixel(&d)));
  }

  void unaVisualizzazioneDiAvanzamentoNonScorreMai() {
    DialogoOspite d(nullptr, new QWidget, Parametri(5892, 1572, false, PulsantiDialogo::Nessuno));
    d.show();
    QCOMPARE(d.AreaScorrimento()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(d.AreaScorrimento()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    // Equal minimum and maximum sizes keep the user from resizing the dialog.
    QCOMPARE(d.minimumSize(), d.maximumSize());
    QVERIFY(!d.PulsanteOK());
  }

  void pulsantiAlloroPosto() {
    auto* cornice = new QWidget;
    DialogoOspite d(nullptr, cornice, Parametri(5892, 2772, true, PulsantiDialogo::OKAnnulla));
    const double tpp = TwipsPerPixel(&d);
    QCOMPARE(d.Contenuto()->size(), QSize(Pixel(5892 + 240, tpp), Pixel(2772 + 216 + 375, tpp)));
    // OK starts at 3480 twips and Annulla at 4800, both at height 2880. In the OKCopia dialog
    // below OK takes the right-hand place and Copia the left.
    QCOMPARE(d.PulsanteOK()->pos(), QPoint(Pixel(5892 - 2412, tpp), Pixel(2772 + 108, tpp)));
    QCOMPARE(d.PulsanteAnnulla()->pos(), QPoint(Pixel(5892 - 1092, tpp), Pixel(2772 + 108, tpp)));
    QVERIFY(d.PulsanteOK()->isDefault());
    QCOMPARE(cornice->parentWidget(), d.Contenuto());
    DialogoOspite copia(nullptr, new QWidget, Parametri(11052, 7572, true, PulsantiDialogo::OKCopia));
    QCOMPARE(copia.PulsanteOK()->x(), Pixel(11052 - 1092, tpp));
    QCOMPARE(copia.PulsanteCopia()->x(), Pixel(11052 - 2412, tpp));
  }

  void okConfermaChiudereAnnulla() {
    DialogoOspite d(nullptr, new QWidget, Parametri(5892, 2772, true, PulsantiDialogo::OKAnnulla));
    // One dialog runs three times, so the confirmation of the first run must not carry over:
    // closing the window and Annulla both have to give false.
    QuandoModale([&d](QWidget*) { d.PulsanteOK()->click(); });
    QVERIFY(d.Esegui());
    QuandoModale([](QWidget* w) { w->close(); });
    QVERIFY(!d.Esegui());
    QuandoModale([&d](QWidget*) { d.PulsanteAnnulla()->click(); });
    QVERIFY(!d.Esegui());
  }
};

RASOLT_PROVA_QT(DialogoOspiteTest);

}  // namespace rasolt::test

#include "dialogo_ospite_test.moc"
