// The plan window offscreen, in the desktop program on Casa-Nuova.
#include <QAction>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <fstream>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QMdiSubWindow>
#include <QTest>
#include <QWheelEvent>

#include "drawwin/finestra_pianta.h"
#include "drawwin/finestra_vista3d.h"
#include "finestra_grafica_prova.h"
#include "model/finestre.h"
#include "model/stato_finestre.h"
#include "platform/qt/barra_stato.h"
#include "platform/qt/dialogo_ospite.h"
#include "platform/qt/twips.h"

namespace rasolt::test {

// Drives the plan window through menu items, side buttons and hand-built mouse and wheel events,
// then reads the outcome from the session, the drawing state, the status bar and the pixels of the
// picture. Each slot opens its own program and window through Pianta, so changes to the state do
// not leak between tests. Many tests write the session or the drawing state directly to reach a
// case quickly; the window learns of this only at the next command, activation or explicit
// refresh. To prove that nothing was redrawn, a test clears the picture first and then expects
// zero drawn pixels.
class FinestraPiantaTest : public QObject {
  Q_OBJECT

  static QString Immagine(const char* nome) { return QString::fromStdString(CartellaImmagini()) + "/" + nome; }

  using Pianta = FinestraGraficaAperta<FinestraPianta>;

 private slots:
  void siApreEDisegnaIlPiano() {
    Pianta t;
    QVERIFY(t.f);
    QVERIFY(t.p.s.Finestre().StatiFinestre(FinGrafica2D).Aperta);
    QCOMPARE(t.p.s.Disegno.TipoDisegno2D, int16_t(41));
    QCOMPARE(t.p.s.PianoGrafica2D, int16_t(1));
    // Compares addresses: the engine must draw on this window's own surface, which is why the
    // pointer has to be null once the window is closed.
    QCOMPARE(t.d().Finestra2D.Superficie, &t.f->Immagine().Superficie());
    QVERIFY(t.d().ScalaCorrente > 0);
    QVERIFY(PixelDisegnati(*t.f) > 1000);
    QVERIFY(t.f->windowTitle().contains(QStringLiteral("p.1")));
    QVERIFY(t.p.principale->grab().save(Immagine("pianta.png")));
    // The menu bar is the window's own while it is active.
    QCOMPARE(t.p.MenuBarra(), (QStringList{"&File", "&Opzioni", "&Immagine", "&Sposta", "&Animazione", "Fi&nestra", "&?"}));
    QCOMPARE(t.A("mnuOpzioniTipo")->shortcut(), QKeySequence(Qt::Key_F12));
    QCOMPARE(t.A("mnuSpostaFondazioni")->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F5));
    // Closed, the engine no longer draws on its picture.
    t.p.principale->ChiudiFinestra(FinGrafica2D);
    // Runs any deletion queued with deleteLater() now, so that the state is read after the window
    // is really gone. t.f must not be used below this point.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!t.d().Finestra2D.Superficie);
    QVERIFY(!t.p.s.Finestre().StatiFinestre(FinGrafica2D).Aperta);
  }

  void larghezzaMinima() {
    Pianta t;
    // A width under the minimum, written straight into the saved state: Colloca() has to raise
    // 2000 to 3000 and store the result back there.
    t.p.s.Finestre().StatiFinestre(FinGrafica2D).Larghezza = 2000;
    t.p.principale->Colloca({FinGrafica2D});
    QCoreApplication::processEvents();
    QCOMPARE(t.p.s.Finestre().StatiFinestre(FinGrafica2D).Larghezza, 3000);
  }

  void pianiETipi() {
    Pianta t;
    Sessione& s = t.p.s;
    s.PianoGrafica2D = 0;
    s.Disegno.TipoDisegno2D = 42;
    // The floor and type were set behind the window's back, so the enabled state of the items has
    // to be worked out again before it is read.
    t.f->ControlloMenu();
    QVERIFY(!t.A("mnuSpostaTerreno")->isEnabled());
    QVERIFY(!t.A("mnuSpostaInf")->isEnabled());
    QVERIFY(t.A("mnuSpostaSup")->isEnabled());
    t.A("mnuSpostaSup")->trigger();
    QCOMPARE(s.PianoGrafica2D, int16_t(1));
    // Going up from floor 0 also changes the drawing type: 42 does not stay on floor 1 but becomes
    // 41.
    QCOMPARE(s.Disegno.TipoDisegno2D, int16_t(41));
    QVERIFY(t.A("mnuSpostaFondazioni")->isEnabled());
    // The opposite direction: type 40 does not stay on floor 0 and becomes 87.
    s.Disegno.TipoDisegno2D = 40;
    t.A("mnuSpostaFondazioni")->trigger();
    QCOMPARE(s.PianoGrafica2D, int16_t(0));
    QCOMPARE(s.Disegno.TipoDisegno2D, int16_t(87));
    QVERIFY(t.f->windowTitle().contains(QStringLiteral("Fondazioni")) || PixelDisegnati(*t.f) > 0);
    // Back to floor 1, so that the next command is again a real move down to floor 0.
    t.A("mnuSpostaSup")->trigger();
    // With all three sets of results marked valid, type 86 is kept on floor 0, unlike type 40
    // above, which was replaced.
    s.RisultatiEspertoNonValidi = s.RisultatiStaticaNonValidi = s.RisultatiSismicaNonValidi = false;
    s.Disegno.TipoDisegno2D = 86;
    t.A("mnuSpostaFondazioni")->trigger();
    QCOMPARE(s.PianoGrafica2D, int16_t(0));
    QCOMPARE(s.Disegno.TipoDisegno2D, int16_t(86));
  }

  void comandiCheNonFannoNulla() {
    Pianta t;
    Sessione& s = t.p.s;
    // "Cambia Verso" off type 11: no sign change, no redraw.
    s.Disegno.TipoDisegno2D = 1;
    const int16_t verso = t.d().VersoDirezione;
    // An empty picture makes a redraw visible: if the command drew the plan again, the pixel count
    // below would not be 0.
    t.f->Immagine().Superficie().Cls();
    t.A("mnuOpzioniVerso")->trigger();
    QCOMPARE(t.d().VersoDirezione, verso);
    QCOMPARE(PixelDisegnati(*t.f), 0);
    // "Precedente" with an empty history leaves even the status bar alone.
    t.d().Finestra2D.IndiceZoom = 0;
    // A marker text on the status bar. The bar shows it with a blank on each side, hence " segno "
    // in the comparison.
    s.UI().BarraDiStato("segno", 0, 14, false);
    t.A("mnuImmaginePrecedente")->trigger();
    QCOMPARE(QString::fromStdString(t.p.principale->Stato()->Contenuto().testo), QStringLiteral(" segno "));
  }

  void pulsantiLaterali() {
    Pianta t;
    Sessione& s = t.p.s;
    // Type 87 on floor 0 with SezioniReali set is a case where button 11 is refused: it gives code
    // -216 and leaves the coordinates setting as it was.
    s.Disegno.TipoDisegno2D = 87;
    s.PianoGrafica2D = 0;
    t.d().SezioniReali = true;
    const bool coordinate = t.d().MostraCoordinate;
    t.f->PulsanteLaterale(11)->trigger();
    QCOMPARE(s.UltimoCodiceMostrato, int16_t(-216));
    QCOMPARE(t.d().MostraCoordinate, coordinate);
    // Triggering a checkable action flips its mark by itself, so after a refusal the mark has to
    // be brought back in line with the setting.
    QCOMPARE(t.f->PulsanteLaterale(11)->isChecked(), coordinate);
    const bool vertici = t.d().DisegnaVertici;
    t.f->PulsanteLaterale(10)->trigger();
    QCOMPARE(t.d().DisegnaVertici, !vertici);
    // The hint of a check button: blue, bold while pressed.
    t.p.ui.ImpostaSostituto(nullptr);
    t.f->SuggerimentoPulsante(t.f->PulsanteLaterale(10));
    const ContenutoBarraDiStato c = t.p.principale->Stato()->Contenuto();
    QCOMPARE(QString::fromStdString(c.testo), QStringLiteral(" Disegna Vertici "));
    QCOMPARE(c.primo, 1);
    // Compared with the setting and not with a fixed value, because the trigger above has just
    // inverted it from whatever it was at the start.
    QCOMPARE(c.grassetto, t.d().DisegnaVertici);
  }

  void rotellinaETrascinamento() {
    Pianta t;
    const float prima = t.d().ScalaCorrente;
    QVERIFY(prima > 0);
    ImmagineDisegno& i = t.f->Immagine();
    const QPointF centro(i.width() / 2.0, i.height() / 2.0);
    // An angle delta of 120 is one standard wheel notch, positive when turned away from the user.
    QWheelEvent avanti(centro, i.mapToGlobal(centro), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                       Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&i, &avanti);
    QVERIFY(t.d().ScalaCorrente > prima);
    // Turned towards the user, notch by notch: each notch zooms out.
    for (int k = 0; k < 2; ++k) {
      // Two notches back after one forward: the first undoes the zoom in, the second brings the
      // scale below the starting one, which is what the check after the loop needs.
      QWheelEvent indietro(centro, i.mapToGlobal(centro), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                           Qt::NoScrollPhase, false);
      QCoreApplication::sendEvent(&i, &indietro);
    }
    QVERIFY(t.d().ScalaCorrente < prima);
    // A middle-button drag moves the picture with the pointer, then the tool before it is back.
    t.d().MisuraDistanza = t.d().DistanzaFraPunti = true;
    t.d().ZoomFinestra2D = false;
    const float sinistra = i.Superficie().ScaleLeft();
    const QPoint da(i.width() / 2, i.height() / 2);
    QTest::mousePress(&i, Qt::MiddleButton, Qt::NoModifier, da);
    // A move event has no button that caused it, so the first button argument is NoButton and the
    // middle button appears only among those held.
    QMouseEvent sposta(QEvent::MouseMove, QPointF(da + QPoint(-40, 0)), i.mapToGlobal(QPointF(da + QPoint(-40, 0))),
                       Qt::NoButton, Qt::MiddleButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&i, &sposta);
    // The pointer went 40 pixels to the left and the picture with it, so the left edge now shows a
    // larger X than before.
    QVERIFY(i.Superficie().ScaleLeft() > sinistra);
    QTest::mouseRelease(&i, Qt::MiddleButton, Qt::NoModifier, da + QPoint(-40, 0));
    QVERIFY(t.d().MisuraDistanza && t.d().DistanzaFraPunti);
    QVERIFY(!t.d().PanTempoReale2D);
  }

  void tipoSenzaRisultati() {
    Pianta t;
    Sessione& s = t.p.s;
    s.RisultatiSismicaNonValidi = true;
    // The answer has to be prepared before the trigger, because the dialog is modal and is handled
    // while trigger() is still running. The casts in these handlers require that the modal widget
    // is a DialogoOspite.
    QuandoModale([](QWidget* w) {
      auto* o = w->findChild<QRadioButton*>(QStringLiteral("optDisegni15"));
      QVERIFY(o);
      o->setChecked(true);
      auto* ok = static_cast<DialogoOspite*>(w)->PulsanteOK();
      ok->click();
    });
    t.A("mnuOpzioniTipo")->trigger();
    // With the seismic results marked not valid the choice is refused with code -2, and the type
    // stays at 41 even though OK was pressed.
    QCOMPARE(s.UltimoCodiceMostrato, int16_t(-2));
    QCOMPARE(s.Disegno.TipoDisegno2D, int16_t(41));
    // Annulla changes nothing.
    QuandoModale([](QWidget* w) { static_cast<DialogoOspite*>(w)->PulsanteAnnulla()->click(); });
    // Clears the -2 left by the refusal, so that the 0 checked below shows that cancelling gave no
    // message.
    s.UltimoCodiceMostrato = 0;
    t.A("mnuOpzioniTipo")->trigger();
    QCOMPARE(s.Disegno.TipoDisegno2D, int16_t(41));
    QCOMPARE(s.UltimoCodiceMostrato, int16_t(0));
  }

  void strumentiDelMouse() {
    Pianta t;
    ImmagineDisegno& i = t.f->Immagine();
    // A distance measured with the mouse: its text on the status bar.
    t.p.ui.ImpostaSostituto(nullptr);
    t.A("mnuImmagineDistP")->trigger();
    QVERIFY(t.A("mnuImmagineDistP")->isChecked());
    QVERIFY(!t.A("mnuImmagineZoomFinestra")->isChecked());
    // Two points at the same height, at one third and two thirds of the width: on a picture 900
    // pixels wide they are at 300 and 600.
    const QPoint a(i.width() / 3, i.height() / 2), b(2 * i.width() / 3, i.height() / 2);
    QTest::mousePress(&i, Qt::LeftButton, Qt::NoModifier, a);
    QTest::mouseMove(&i, b);
    // A move that states explicitly that the left button is held, so the drag reaches the tool as
    // a drag whatever mouseMove() reports.
    QMouseEvent sposta(QEvent::MouseMove, QPointF(b), i.mapToGlobal(QPointF(b)), Qt::NoButton, Qt::LeftButton,
                       Qt::NoModifier);
    QCoreApplication::sendEvent(&i, &sposta);
    QTest::mouseRelease(&i, Qt::LeftButton, Qt::NoModifier, b);
    QVERIFY(QString::fromStdString(t.p.principale->Stato()->Contenuto().testo).contains(QStringLiteral("Distanza (m)")));
    QVERIFY(t.d().LunghezzaUltimaDistanza > 0);
    QVERIFY(t.p.principale->grab().save(Immagine("pianta-distanza.png")));
    // The coordinates label follows the pointer.
    t.d().MostraCoordinate = true;
    // The setting was changed directly and not through its button, so the controls have to be laid
    // out again for the label to appear.
    t.f->PosizionaControlli();
    QMouseEvent muovi(QEvent::MouseMove, QPointF(a), i.mapToGlobal(QPointF(a)), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(&i, &muovi);
    QVERIFY(t.f->EtichettaCoordinate()->text().startsWith(QStringLiteral(" X =")));
    QVERIFY(t.f->EtichettaCoordinate()->isVisible());
  }

  void attivazioneRidisegnaSoloAlCambioDiPiano() {
    Pianta t;
    Sessione& s = t.p.s;
    // Another floor set while the window was not active: drawn again when it comes back.
    t.p.principale->MostraFinestra(FinProgetto);
    // Written while the project window is the active one. The return to the plan has to notice
    // that this differs from the floor last drawn, which is kept in PianoDisegnato.
    s.PianoGrafica2D = 2;
    t.p.principale->MostraFinestra(FinGrafica2D);
    QCOMPARE(t.d().Finestra2D.PianoDisegnato, int16_t(2));
    QVERIFY(t.f->windowTitle().contains(QStringLiteral("p.2")));
    // Back on the same floor with no other drawing window between: the picture is left as it is.
    t.p.principale->MostraFinestra(FinProgetto);
    // Floor 2 is both the current and the last drawn floor here. The cleared picture must stay
    // empty on return, since a redraw would bring pixels back.
    t.f->Immagine().Superficie().Cls();
    t.p.principale->MostraFinestra(FinGrafica2D);
    QCOMPARE(PixelDisegnati(*t.f), 0);
  }

  void cursoreIlleggibile() {
    Pianta t;
    // A cursor file that is no picture: the pan's own pointer shape.
    std::ofstream(t.p.s.PercorsoFiles + "Pan.cur", std::ios::binary) << "non e' un cursore";
    // The temporary stream above is closed at the end of its own statement, so the bad file is
    // complete on disk before the tool is chosen.
    t.A("mnuImmaginePanSposta")->trigger();
    ImmagineDisegno& i = t.f->Immagine();
    const QPointF c(i.width() / 2.0, i.height() / 2.0);
    QMouseEvent muovi(QEvent::MouseMove, c, i.mapToGlobal(c), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    // The pointer shape is checked only after a move over the picture with no button held, the
    // state in which the open hand is expected.
    QCoreApplication::sendEvent(&i, &muovi);
    QCOMPARE(i.cursor().shape(), Qt::OpenHandCursor);
  }

  void generazioneAutomatica() {
    Pianta t;
    // The data stage on the plan window; the 3D stage declined.
    t.p.risposte.AggiungiRisposta("Si");
    t.p.risposte.AggiungiRisposta("No");
    // The command belongs to the project window's menu, although its pictures come from the plan
    // window.
    t.p.Progetto()->Azione(QStringLiteral("mnuOpzioniGenerazione"))->trigger();
    const std::string cartella = t.p.s.PercorsoOutput + t.p.s.NomeProgetto + "/";
    int bitmap = 0;
    // Each comparison adds 1 or 0, so this counts the .bmp files directly in the project's output
    // folder. The iterator throws if the folder does not exist, which also fails the test.
    for (const auto& f : std::filesystem::directory_iterator(cartella)) bitmap += f.path().extension() == ".bmp";
    QVERIFY(bitmap >= 3);
    QCOMPARE(t.p.s.Disegno.TipoDisegno2D, int16_t(41));
  }

  void informazioni() {
    Pianta t;
    Sessione& s = t.p.s;
    s.Disegno.TipoDisegno2D = 41;
    // The button sets the report name, opens the report window and leaves an RTF file in the
    // project's service folder; the three checks below cover one effect each.
    t.f->PulsanteLaterale(7)->trigger();
    QCoreApplication::processEvents();
    QCOMPARE(QString::fromStdString(s.NomeRelazione), QStringLiteral("$REL"));
    QVERIFY(t.p.principale->Finestra(FinRelazione));
    QVERIFY(EsisteFile(s.PercorsoServizio + s.NomeProgetto + "/$REL06.rtf"));
  }

  // The main window knows each drawing window by the procedures it answers to.
  void procedureAnnunciateERegistrate() {
    Pianta t;
    // Held through the base class on purpose: called on a FinestraPianta, Procedure() would name
    // that class's own static list, and the test would compare the list with itself.
    const FinestraFiglia* pianta = t.f;
    const FinestraFiglia* vista = t.p.principale->MostraFinestra(FinGrafica3D);
    QVERIFY(vista);
    // Takes the names by value and sorts the copy. Only the announced list is sorted here, so the
    // window's registered names must already come in ascending order.
    const auto ordinate = [](std::vector<std::string> nomi) {
      std::sort(nomi.begin(), nomi.end());
      return nomi;
    };
    QCOMPARE(pianta->Procedure(), ordinate(FinestraPianta::Procedure()));
    QCOMPARE(vista->Procedure(), ordinate(FinestraVista3D::Procedure()));
  }

  // Every call that draws on the picture counts as a change (a kept copy of the plan is then
  // stale); reading the picture does not.
  void ogniDisegnoCambiaLImmagine() {
    Pianta t;
    SuperficieFinestra& p = t.f->Immagine().Superficie();
    const CellaPixel cella{{PuntoPixel{2, 2}, PuntoPixel{2, 8}, PuntoPixel{8, 8}, PuntoPixel{8, 2}}, 255};
    // One row per call: its name for the failure message, the call itself, and whether the version
    // must change. RipristinaImmagine is given a copy of the current picture, so it must count as
    // a change even when the pixels stay the same.
    const struct {
      const char* chiamata;
      std::function<void()> esegui;
      bool cambia;
    } casi[] = {
        {"Cls", [&] { p.Cls(); }, true},
        {"Line", [&] { p.Line(0, 0, 100, 100); }, true},
        {"Box", [&] { p.Box(0, 0, 100, 100, 255, true); }, true},
        {"Circle", [&] { p.Circle(50, 50, 20); }, true},
        {"PSet", [&] { p.PSet(10, 10); }, true},
        {"Print", [&] { p.Print("A"); }, true},
        {"PoligonoPixel", [&] { p.PoligonoPixel({{1, 1}, {5, 1}, {5, 5}}); }, true},
        {"CellePixel", [&] { p.CellePixel({cella}); }, true},
        {"ScriviPixel", [&] { p.ScriviPixel(3, 3, 0); }, true},
        {"RipristinaImmagine", [&] { p.RipristinaImmagine(p.Immagine().copy()); }, true},
        {"Point", [&] { (void)p.Point(10, 10); }, false},
        {"LeggiPixel", [&] { (void)p.LeggiPixel(3, 3); }, false},
        {"TextWidth", [&] { (void)p.TextWidth("A"); }, false},
    };
    for (const auto& c : casi) {
      // Read again before each call, so a change made by an earlier row cannot be taken for one
      // made by this row.
      const unsigned long prima = p.Versione();
      c.esegui();
      QVERIFY2((p.Versione() != prima) == c.cambia, c.chiamata);
    }
  }
};

RASOLT_PROVA_QT(FinestraPiantaTest);

}  // namespace rasolt::test

#include "finestra_pianta_test.moc"
