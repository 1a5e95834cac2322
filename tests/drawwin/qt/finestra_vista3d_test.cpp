// The 3D window offscreen, in the desktop program on Casa-Nuova.
#include <QAction>
#include <QMenu>
#include <QTest>
#include <QWheelEvent>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "drawing/proiezione3d.h"
#include "drawing/ui/casella_numerica.h"
#include "drawwin/finestra_pianta.h"
#include "drawwin/finestra_vista3d.h"
#include "finestra_grafica_prova.h"
#include "model/finestre.h"
#include "model/sessione.h"
#include "model/stato_finestre.h"
#include "shell/barre.h"

namespace rasolt::test {

namespace {

int Gradi(const StatoDisegno& d) { return static_cast<int>(std::lround(d.AngoloVista3D * 180 / M_PI)); }

// A wheel notch away from the user over the picture, with the keys held.
void Rotella(FinestraVista3D& f, Qt::KeyboardModifiers tasti) {
  ImmagineDisegno& i = f.Immagine();
  const QPointF c(i.width() / 2.0, i.height() / 2.0);
  QWheelEvent e(c, i.mapToGlobal(c), QPoint(), QPoint(0, 120), Qt::NoButton, tasti, Qt::NoScrollPhase, false);
  QCoreApplication::sendEvent(&i, &e);
}

}  // namespace

class FinestraVista3DTest : public QObject {
  Q_OBJECT

  struct Vista : FinestraGraficaAperta<FinestraVista3D> {
    CasellaNumerica* C(int16_t k) { return f->Casella(k); }
    // Types the text into a box that has the focus, then presses a key.
    void Scrivi(int16_t k, const char* testo, Qt::Key tasto = Qt::Key_Return) {
      C(k)->setFocus();
      QCoreApplication::processEvents();
      C(k)->selectAll();
      QTest::keyClicks(C(k), QString::fromUtf8(testo));
      if (tasto != Qt::Key_unknown) QTest::keyClick(C(k), tasto);
    }
  };

 private slots:
  void siApreEDisegnaLEdificio() {
    Vista t;
    QVERIFY(t.f);
    QVERIFY(t.p.s.Finestre().StatiFinestre(FinGrafica3D).Aperta);
    QCOMPARE(t.p.s.Disegno.TipoDisegno3D, int16_t(41));
    QCOMPARE(t.d().Finestra3D.Superficie, &t.f->Immagine().Superficie());
    QCOMPARE(t.d().FinestraGraficaAttiva, kFinestra3D);
    QVERIFY(PixelDisegnati(*t.f) > 1000);
    QCOMPARE(t.C(CasellaAngolo)->text(), QString::number(Gradi(t.d())));
    // The picture starts below the row of view boxes, which are not cut.
    QVERIFY(t.f->Immagine().y() >= t.C(CasellaAngolo)->geometry().bottom());
    QVERIFY(t.f->Globale()->geometry().right() < t.f->width());
    QVERIFY(t.p.principale->grab().save(QString::fromStdString(CartellaImmagini()) + "/vista3d.png"));
    QCOMPARE(t.p.MenuBarra(), (QStringList{"&File", "&Opzioni", "&Immagine", "&Sposta", "&Animazione", "Fi&nestra", "&?"}));
    QCOMPARE(t.A("mnuFinestraGrafica2D")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F2));
    QVERIFY(t.A("mnuFileSalva")->shortcut().isEmpty());
    QVERIFY(!t.A("mnuImmagineLegendaDXF"));
    // The toolbars' buttons of this window.
    const BarreStrumenti& b = t.p.principale->StatoBarre();
    QVERIFY(b.Abilitati[BarraModifica](4) && !b.Abilitati[BarraModifica](8));
    QVERIFY(b.Abilitati[BarraGestioneFinestre](10) && !b.Abilitati[BarraGestioneFinestre](11));
    QVERIFY(b.Abilitati[BarraVarie](13));
  }

  void caselleDellaVista() {
    Vista t;
    StatoDisegno& d = t.d();
    t.Scrivi(CasellaAngolo, "400");
    QCOMPARE(t.C(CasellaAngolo)->text(), QStringLiteral("40"));
    QCOMPARE(Gradi(d), 40);
    // A letter never enters; the height box takes a minus.
    t.Scrivi(CasellaAltezza, "-2x5", Qt::Key_unknown);
    QCOMPARE(t.C(CasellaAltezza)->text(), QStringLiteral("-25"));
    QTest::keyClick(t.C(CasellaAltezza), Qt::Key_Return);
    QCOMPARE(d.AltezzaVista3D, -25.0f);
    // Out of range: nothing taken, the text stays until the box is left.
    t.Scrivi(CasellaAltezza, "250");
    QCOMPARE(d.AltezzaVista3D, -25.0f);
    QCOMPARE(t.C(CasellaAltezza)->text(), QStringLiteral("250"));
    // Esc puts back the value in use.
    t.Scrivi(CasellaDistanza, "77", Qt::Key_Escape);
    QCOMPARE(t.C(CasellaDistanza)->text(), QString::number(d.DistanzaVista3D));
    const float distanza = d.DistanzaVista3D;
    t.Scrivi(CasellaDistanza, "0", Qt::Key_unknown);
    t.C(CasellaEsploso)->setFocus();
    QCoreApplication::processEvents();
    QCOMPARE(d.DistanzaVista3D, distanza);
    QCOMPARE(t.C(CasellaDistanza)->text(), QStringLiteral("0"));
    // The box with the focus is the up-down's, in yellow.
    QCOMPARE(t.f->Controlli().CasellaVistaAttiva, int16_t(CasellaEsploso));
    QVERIFY(t.C(CasellaEsploso)->styleSheet().contains(QStringLiteral("#ffff00")));
    QVERIFY(!t.C(CasellaAngolo)->styleSheet().contains(QStringLiteral("#ffff00")));
  }

  void suGiuERotellina() {
    Vista t;
    StatoDisegno& d = t.d();
    // Shift turns the building about the centre of masses of floor 1, which keeps its spot on
    // the picture.
    SuperficieDisegno& p = t.f->Immagine().Superficie();
    const StatoDisegno prima = d;
    const float sinistra = p.ScaleLeft(), sopra = p.ScaleTop();
    const int angolo = Gradi(d);
    Rotella(*t.f, Qt::ShiftModifier);
    QCOMPARE(Gradi(d), static_cast<int>(PassoSuGiu(CasellaAngolo, static_cast<int16_t>(angolo), true)));
    QCOMPARE(t.C(CasellaAngolo)->text(), QString::number(Gradi(d)));
    Punto g0, g1;
    QVERIFY(ProiettaPunto3D(prima, d.PuntoMira3D, g0));
    QVERIFY(ProiettaPunto3D(d, d.PuntoMira3D, g1));
    QVERIFY(std::abs((g0.X * prima.ScalaCorrente - sinistra) - (g1.X * d.ScalaCorrente - p.ScaleLeft())) < 1);
    QVERIFY(std::abs((g0.Y * prima.ScalaCorrente - sopra) - (g1.Y * d.ScalaCorrente - p.ScaleTop())) < 1);
    QVERIFY(PixelDisegnati(*t.f) > 1000);
    // The up-down on the angle box: 355 up gives 0.
    t.Scrivi(CasellaAngolo, "355");
    t.f->Su()->click();
    QCOMPARE(t.C(CasellaAngolo)->text(), QStringLiteral("0"));
    QCOMPARE(Gradi(d), 0);
    // Ctrl steps the height, both keys the distance.
    const float altezza = d.AltezzaVista3D;
    Rotella(*t.f, Qt::ControlModifier);
    QCOMPARE(d.AltezzaVista3D, static_cast<float>(PassoSuGiu(CasellaAltezza, static_cast<int16_t>(altezza), true)));
    QCOMPARE(t.C(CasellaAltezza)->text(), QString::number(d.AltezzaVista3D));
    const float distanza = d.DistanzaVista3D;
    Rotella(*t.f, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(d.DistanzaVista3D, static_cast<float>(PassoSuGiu(CasellaDistanza, static_cast<int16_t>(distanza), true)));
  }

  void prospettoERipristinoAllaChiusura() {
    Vista t;
    Sessione& s = t.p.s;
    StatoDisegno& d = t.d();
    const int angolo = Gradi(d);
    const float altezza = d.AltezzaVista3D, distanza = d.DistanzaVista3D;
    // The first wall of floor 1 is the current one.
    s.PianoPareti = 1;
    d.PareteCorrente = 1;
    const Parete w = s.modello.Pareti(s.modello.Piani(1).PrimaParete);
    t.A("mnuImmagineProspetto")->trigger();
    QVERIFY(d.VistaProspetto);
    QVERIFY(t.A("mnuImmagineProspetto")->isChecked());
    QCOMPARE(d.DistanzaVista3D, 1e10f);
    QCOMPARE(d.AltezzaVista3D, 0.0f);
    const double atteso = w.Angolo - (w.Allineamento.find('X') != std::string::npos ? 90 : 0);
    QVERIFY(std::abs(d.AngoloVista3D * 180 / M_PI - atteso) < 1e-3);
    QVERIFY(!t.C(CasellaAngolo)->isEnabled());
    for (QMenu* m : t.f->Menu())
      if (m->objectName() == QLatin1String("mnuAnimazione")) QVERIFY(!m->isEnabled());
    // In the elevation view neither the wheel nor the up-down moves the view.
    Rotella(*t.f, Qt::ControlModifier);
    Rotella(*t.f, Qt::ShiftModifier);
    t.f->Su()->click();
    QCOMPARE(d.AltezzaVista3D, 0.0f);
    QCOMPARE(d.DistanzaVista3D, 1e10f);
    QVERIFY(std::abs(d.AngoloVista3D * 180 / M_PI - atteso) < 1e-3);
    QVERIFY(t.f->windowTitle().contains(QString::fromStdString(w.Allineamento).trimmed()));
    // Closed in the elevation view: the view point of the load comes back, and again after a
    // turn made without it.
    t.p.principale->ChiudiFinestra(FinGrafica3D);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!d.VistaProspetto);
    QCOMPARE(Gradi(d), angolo);
    QCOMPARE(d.AltezzaVista3D, altezza);
    QCOMPARE(d.DistanzaVista3D, distanza);
    auto* f = dynamic_cast<FinestraVista3D*>(t.p.principale->MostraFinestra(FinGrafica3D));
    QVERIFY(f);
    QCoreApplication::processEvents();
    f->Casella(CasellaAngolo)->setFocus();
    f->Su()->click();
    QVERIFY(Gradi(d) != angolo);
    t.p.principale->ChiudiFinestra(FinGrafica3D);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(Gradi(d), angolo);
  }

  void prospettoRifiutatoSuUnDiagramma() {
    Vista t;
    t.p.s.Disegno.TipoDisegno3D = 28;
    t.A("mnuImmagineProspetto")->trigger();
    QVERIFY(!t.d().VistaProspetto);
    QVERIFY(!t.A("mnuImmagineProspetto")->isChecked());
    QCOMPARE(t.p.s.CodiceMessaggio, int16_t(0));
  }

  void vistaStandardEProiezione() {
    Vista t;
    StatoDisegno& d = t.d();
    t.Scrivi(CasellaAngolo, "10");
    t.A("mnuOpzioniVistaProspettiva")->trigger();
    QCOMPARE(d.Prospettiva3D, int16_t(1));
    QVERIFY(!t.A("mnuOpzioniVistaAssonometria")->isChecked());
    t.A("mnuOpzioniVistaStandard")->trigger();
    QCOMPARE(Gradi(d), 315);
    QCOMPARE(t.C(CasellaAngolo)->text(), QStringLiteral("315"));
    QCOMPARE(t.C(CasellaEsploso)->text(), QStringLiteral("0"));
    // "G." off: the explosion box is off and the up-down no longer lowers it.
    t.f->Globale()->click();
    QVERIFY(!d.VistaGlobale3D);
    QVERIFY(!t.C(CasellaEsploso)->isEnabled());
  }

  void animazioni() {
    Vista t;
    StatoDisegno& d = t.d();
    t.Scrivi(CasellaAngolo, "358");
    t.C(CasellaAltezza)->setFocus();
    QCoreApplication::processEvents();
    t.A("mnuAnimazioneRotazione")->trigger();
    QVERIFY(d.AnimazioneInCorso);
    QCOMPARE(t.f->Animazioni().Timer().interval(), 100);
    // The item's box is the one in use; the view controls and the menus are locked.
    QCOMPARE(t.f->Controlli().CasellaVistaAttiva, int16_t(CasellaAngolo));
    QVERIFY(!t.C(CasellaAngolo)->isEnabled() && !t.C(CasellaEsploso)->isEnabled());
    QVERIFY(!t.f->Su()->isEnabled() && !t.f->Globale()->isEnabled());
    for (QMenu* m : t.f->Menu())
      QCOMPARE(m->isEnabled(), m->objectName() == QLatin1String("mnuFile") || m->objectName() == QLatin1String("mnuAnimazione"));
    QStringList angoli;
    for (int i = 0; i < 3; ++i) {
      t.f->Animazioni().Passo();
      angoli << t.C(CasellaAngolo)->text();
    }
    QCOMPARE(angoli, (QStringList{"359", "0", "1"}));
    QCOMPARE(Gradi(d), 1);
    // Neither the wheel nor the up-down moves the view meanwhile.
    const float altezza = d.AltezzaVista3D;
    Rotella(*t.f, Qt::ControlModifier);
    QCOMPARE(d.AltezzaVista3D, altezza);
    // Another window activated: the animation stops and stays stopped.
    t.p.principale->MostraFinestra(FinGrafica2D);
    QCoreApplication::processEvents();
    QVERIFY(!d.AnimazioneInCorso);
    QVERIFY(!t.A("mnuAnimazioneRotazione")->isChecked());
    QVERIFY(t.C(CasellaAngolo)->isEnabled());
    t.p.principale->MostraFinestra(FinGrafica3D);
    QCoreApplication::processEvents();
    QVERIFY(!d.AnimazioneInCorso);
  }

  void pulsantiDelleBarre() {
    Vista t;
    t.p.principale->ChiudiFinestra(FinGrafica3D);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // From the plan window, "Prospetto" opens the 3D window in the elevation view.
    t.p.principale->MostraFinestra(FinGrafica2D);
    t.p.s.PianoPareti = 1;
    t.d().PareteCorrente = 1;
    t.p.principale->PremiPulsante(BarraVarie, 13);
    QCoreApplication::processEvents();
    auto* f = dynamic_cast<FinestraVista3D*>(t.p.principale->Finestra(FinGrafica3D));
    QVERIFY(f);
    QVERIFY(t.d().VistaProspetto);
    t.p.principale->PremiPulsante(BarraVarie, 13);
    QVERIFY(!t.d().VistaProspetto);
    // Window button 11 brings it back after closing.
    t.p.principale->ChiudiFinestra(FinGrafica3D);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    t.p.principale->PremiPulsante(BarraGestioneFinestre, 11);
    QCoreApplication::processEvents();
    QVERIFY(t.p.principale->Finestra(FinGrafica3D));
    QCOMPARE(t.p.principale->FinestraAttiva(), t.p.principale->Finestra(FinGrafica3D));
  }

  void salvaDxfEBmp() {
    Vista t;
    Sessione& s = t.p.s;
    const std::string cartella = s.PercorsoOutput + s.NomeProgetto + "/";
    t.p.risposte.AggiungiRisposta("vista");
    t.A("mnuImmagineSalvaBMP")->trigger();
    t.p.risposte.AggiungiRisposta("vista");
    t.A("mnuImmagineSalvaDXF")->trigger();
    QVERIFY(std::filesystem::exists(cartella + "vista.bmp"));
    const QImage bmp(QString::fromStdString(cartella + "vista.bmp"));
    QCOMPARE(bmp.size(), t.f->Immagine().Superficie().Immagine().size());
    // The 3D drawing of every floor, as faces.
    std::ifstream dxf(cartella + "vista.dxf", std::ios::binary);
    const std::string testo((std::istreambuf_iterator<char>(dxf)), std::istreambuf_iterator<char>());
    QVERIFY(testo.find("3DFACE") != std::string::npos);
  }

  void generazioneAutomaticaCon3D() {
    Vista t;
    Sessione& s = t.p.s;
    // Both stages go on: the plans from the plan window, the 3D picture from this window.
    t.p.principale->MostraFinestra(FinGrafica2D);
    t.p.risposte.AggiungiRisposta("Si");
    t.p.risposte.AggiungiRisposta("Si");
    t.p.Progetto()->Azione(QStringLiteral("mnuOpzioniGenerazione"))->trigger();
    int bitmap3D = 0;
    for (const auto& f : std::filesystem::directory_iterator(s.PercorsoOutput + s.NomeProgetto + "/"))
      bitmap3D += f.path().extension() == ".bmp" && f.path().filename().string().find("3D") != std::string::npos;
    QCOMPARE(bitmap3D, 1);
  }
};

RASOLT_PROVA_QT(FinestraVista3DTest);

}  // namespace rasolt::test

#include "finestra_vista3d_test.moc"
