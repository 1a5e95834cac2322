/*
 * Drives the image gallery window over pictures written into a temporary installation, then checks
 * the image loader on files it must refuse. The pictures have to be in the project's output folder
 * before Apri, which closes any open gallery and opens it again from the project window. From
 * there the tests act through numbered buttons and direct calls of the two tick methods, so the
 * slide show advances without waiting. They read the outcome from the caption, the counter, the
 * shown image and the session's window state.
 */
#include "drawing/ui/galleria_qt.h"

#include <QAction>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QTest>

#include "drawing/ui/casella_numerica.h"
#include "drawing/ui/finestre_ausiliarie.h"
#include "model/stato_finestre.h"
#include "platform/qt/barra_stato.h"
#include "programma_prova.h"

namespace rasolt::test {

class GalleriaQtTest : public QObject {
  Q_OBJECT

  static void Immagine(const std::string& percorso, QColor colore, const char* formato) {
    // One flat colour per file, so a single pixel is enough to tell which picture is shown.
    QImage i(320, 200, QImage::Format_RGB32);
    i.fill(colore);
    QVERIFY(i.save(QString::fromStdString(percorso), formato));
  }
  static FinestraGalleria* Apri(Programma& p) {
    p.principale->Ausiliarie().ChiudiGalleria();
    p.Progetto()->FinestraGalleria();
    FinestraGalleria* g = p.principale->Ausiliarie().Galleria();
    if (g) static_cast<void>(QTest::qWaitForWindowExposed(g));
    return g;
  }

 private slots:
  void elenchiNavigazioneESequenza() {
    Programma p("Es-Progetti/Casa-Nuova.rsl");
    const std::string dir = p.s.PercorsoOutput + "Casa-Nuova/";
    CreaCartella(dir);
    Immagine(dir + "x.bmp", Qt::red, "BMP");
    Immagine(dir + "x.jpg", Qt::blue, "JPG");
    Immagine(dir + "b.jpg", Qt::green, "JPG");
    // Starts with the bitmap signature but has no valid header after it: the file is listed, yet
    // cannot be decoded.
    ScriviByte(dir + "a.bmp", "BM tagliato");
    p.s.Finestre().ProgettoGalleria = "anonimo";
    FinestraGalleria* g = Apri(p);
    QVERIFY(g);
    QCOMPARE(p.s.Finestre().ProgettoGalleria, std::string("Casa-Nuova"));
    QCOMPARE(g->Immagini()->count(), 4);
    // Entries carry no extension, so x.bmp and x.jpg give two equal names in the list.
    QCOMPARE(g->Immagini()->item(2)->text(), QStringLiteral("x"));
    QCOMPARE(g->Immagini()->item(3)->text(), QStringLiteral("x"));
    // The cut bitmap shows the absent picture and names the file.
    QCOMPARE(g->windowTitle(), QStringLiteral("Casa-Nuova: a"));
    QVERIFY(!g->ImmagineMostrata().isNull());
    QVERIFY(p.principale->Stato()->Contenuto().testo.find("a.bmp") != std::string::npos);
    QCOMPARE(g->Contatore()->text(), QStringLiteral(" 1 / 4 "));

    // Button 10 goes to the last picture, 8 back by one and 9 forward by one. From 4 / 4, button 8
    // therefore reaches the third entry.
    g->Pulsante(10)->trigger();
    QCOMPARE(g->windowTitle(), QStringLiteral(" Casa-Nuova: x"));
    QCOMPARE(g->ImmagineMostrata().pixelColor(5, 5), QColor(Qt::red));
    g->Pulsante(8)->trigger();
    QCOMPARE(g->ImmagineMostrata().pixelColor(5, 5), QColor(Qt::red));  // both "x" show the bitmap
    g->Pulsante(10)->trigger();
    g->Pulsante(9)->trigger();  // no wrap
    QCOMPARE(g->Contatore()->text(), QStringLiteral(" 4 / 4 "));

    // The interval box: clamped on commit, Esc restores.
    CasellaNumerica* t = g->Intervallo();
    t->setFocus();
    t->selectAll();
    // The accepted range is 1 to 30: 45 becomes 30 and 0 becomes 1, and Return also stores the
    // value in the session.
    QTest::keyClicks(t, QStringLiteral("45"));
    QTest::keyClick(t, Qt::Key_Return);
    QCOMPARE(t->text(), QStringLiteral("30"));
    t->selectAll();
    QTest::keyClicks(t, QStringLiteral("0"));
    QTest::keyClick(t, Qt::Key_Return);
    QCOMPARE(p.s.Finestre().IntervalloSequenza, int16_t{1});
    QTest::keyClicks(t, QStringLiteral("5"));
    QTest::keyClick(t, Qt::Key_Escape);
    QCOMPARE(t->text(), QStringLiteral("1"));

    // The show: only button 12, wrapping from the last picture to the first.
    g->Pulsante(12)->trigger();
    QVERIFY(g->Pulsante(12)->isChecked());
    QVERIFY(!g->Pulsante(9)->isEnabled());
    QVERIFY(!t->isEnabled());
    // With the interval at 1, fifteen ticks fill the bar; TickGalleria then moves from 4 / 4 to 1
    // / 4 and empties it.
    for (int i = 0; i < 15; ++i) g->TickTempo();
    QCOMPARE(g->Avanzamento()->value(), g->Avanzamento()->maximum());
    g->TickGalleria();
    QCOMPARE(g->Contatore()->text(), QStringLiteral(" 1 / 4 "));
    QCOMPARE(g->Avanzamento()->value(), 0);
    g->Pulsante(12)->trigger();
    QVERIFY(!g->Pulsante(12)->isChecked());
    QVERIFY(g->Pulsante(9)->isEnabled());

    g->Pulsante(2)->trigger();
    QVERIFY(g->Progetti()->isVisible());
    QVERIFY(g->grab().save(QString::fromStdString(CartellaImmagini()) + QStringLiteral("/galleria.png")));
    g->Pulsante(3)->trigger();
    g->Pulsante(10)->trigger();
    QVERIFY(g->grab().save(QString::fromStdString(CartellaImmagini()) + QStringLiteral("/galleria_immagine.png")));

    g->close();
    QCoreApplication::processEvents();
    QVERIFY(!p.s.Finestre().StatiFinestre(15).Aperta);
    // The closed window is recorded as not open but keeps its width in the state.
    QVERIFY(p.s.Finestre().StatiFinestre(15).Larghezza > 0);
  }

  void unaSolaImmagineENessuna() {
    Programma p("Es-Progetti/Casa-Nuova.rsl");
    const std::string dir = p.s.PercorsoOutput + "Casa-Nuova/";
    CreaCartella(dir);
    Immagine(dir + "solo.bmp", Qt::yellow, "BMP");
    FinestraGalleria* g = Apri(p);
    QVERIFY(g);
    // With one picture there is nothing to run through, so the button springs back and the
    // sequence stays off.
    g->Pulsante(12)->trigger();
    QVERIFY(!g->Pulsante(12)->isChecked());
    QVERIFY(!g->Stato().SequenzaAttiva());
    g->Pulsante(9)->trigger();
    QCOMPARE(g->Contatore()->text(), QStringLiteral(" 1 / 1 "));
    // A project without an output folder: the absent picture, caption the project's name.
    g->Pulsante(2)->trigger();
    const auto elenco = g->Progetti()->findItems(QStringLiteral("Casa-Esistente"), Qt::MatchExactly);
    QVERIFY(!elenco.isEmpty());
    g->Progetti()->setCurrentItem(elenco.front());
    // Setting the current item does not send itemClicked, which a mouse click would, so it is sent
    // by hand.
    emit g->Progetti()->itemClicked(elenco.front());
    QCOMPARE(g->windowTitle(), QStringLiteral("Casa-Esistente"));
    QCOMPARE(g->Contatore()->text(), QStringLiteral(" 0 / 0 "));
    QVERIFY(!g->ImmagineMostrata().isNull());
  }

  void immagineEnormeNonSiLegge() {
    CartellaTemporanea c;
    // A bitmap header announcing 40000 x 40000 pixels: refused before any pixel is decoded.
    QByteArray b("BM");
    // Low byte first, as the bitmap format wants: 40000 is hexadecimal 9C40 and goes out as 40 9C
    // 00 00.
    const auto u32 = [&](quint32 v) { for (int i = 0; i < 4; ++i) b.append(static_cast<char>((v >> (8 * i)) & 0xFF)); };
    const auto u16 = [&](quint16 v) { for (int i = 0; i < 2; ++i) b.append(static_cast<char>((v >> (8 * i)) & 0xFF)); };
    // The size is 14 bytes of file header, 40 of picture header and 16 of pixels. At 24 bits the
    // announced picture would need 40000 rows of 120000 bytes, about 4.8 GB.
    u32(54 + 16);
    u32(0);
    u32(54);
    u32(40);
    u32(40000);
    u32(40000);
    u16(1);
    u16(24);
    for (int i = 0; i < 6; ++i) u32(0);
    b.append(QByteArray(16, '\0'));
    ScriviByte(c / "enorme.bmp", b.toStdString());
    QVERIFY(LeggiImmagineGalleria(c / "enorme.bmp").isNull());
    QVERIFY(LeggiImmagineGalleria(c / "manca.bmp").isNull());
  }
};

RASOLT_PROVA_QT(GalleriaQtTest);

}  // namespace rasolt::test

#include "galleria_qt_test.moc"
