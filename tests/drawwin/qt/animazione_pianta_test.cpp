// The plan window's animations offscreen, in the desktop program on Casa-Nuova (two floors).
#include <QAction>
#include <QMenu>
#include <QTest>

#include "drawwin/finestra_pianta.h"
#include "finestra_grafica_prova.h"
#include "model/finestre.h"
#include "platform/qt/barra_stato.h"

namespace rasolt::test {

// Starts the plan window's animations from their menu items and checks what they change and what
// they put back. A step comes either from the timer or from a direct call of Passo(), and its
// effect is read in the session's floor, the drawing state, the window title and the menus. Each
// slot builds its own Pianta, so no animation carries over from one test to the next. The cases
// are stepping and toggling, a switch to another window, a refused item, and closing the window
// while an animation runs.
class AnimazionePiantaTest : public QObject {
  Q_OBJECT

  struct Pianta : FinestraGraficaAperta<FinestraPianta> {
    // The top menus enabled, by name.
    QStringList MenuAbilitati() {
      QStringList nomi;
      for (QMenu* m : f->Menu())
        if (m->isEnabled()) nomi << m->objectName();
      return nomi;
    }
    // Looks only inside mnuAnimazione, so checked items of other menus do not count. An empty list
    // means that no animation is marked as running.
    QStringList Spuntate() {
      QStringList nomi;
      for (QMenu* m : f->Menu())
        if (m->objectName() == QLatin1String("mnuAnimazione"))
          for (QAction* a : m->actions())
            if (a->isChecked()) nomi << a->objectName();
      return nomi;
    }
  };

  // The comparison with MenuAbilitati() is sensitive to order, so the names stand in the order in
  // which Menu() gives them.
  const QStringList tutti{"mnuFile", "mnuOpzioni", "mnuImmagine", "mnuSposta", "mnuAnimazione", "mnuFinestra", "mnuGuida"};

 private slots:
  void iPianiScorronoAlTimerEIMenuSonoBloccati() {
    Pianta t;
    Sessione& s = t.p.s;
    QVERIFY(t.A("mnuAnimazionePiani")->isEnabled());
    t.A("mnuAnimazionePiani")->trigger();
    QVERIFY(t.d().AnimazioneInCorso);
    QCOMPARE(t.Spuntate(), QStringList{"mnuAnimazionePiani"});
    // The animation menu has to stay enabled, because triggering the same item again is how the
    // animation is stopped further down.
    QCOMPARE(t.MenuAbilitati(), (QStringList{"mnuFile", "mnuAnimazione"}));
    QTimer& timer = t.f->Animazioni().Timer();
    QVERIFY(timer.isActive());
    QCOMPARE(timer.interval(), 1500);
    QCOMPARE(QString::fromStdString(t.p.principale->Stato()->Contenuto().testo), QStringLiteral(" Animazione in corso "));

    // The timer itself steps and redraws: 1 → 2 → 1 on two floors.
    timer.setInterval(5);
    QVERIFY(QTest::qWaitFor([&] { return s.PianoGrafica2D == 2; }, 60000));
    QVERIFY(QTest::qWaitFor([&] { return t.f->windowTitle().contains(QStringLiteral("p.2")); }, 60000));
    // Stopped while the title shows floor 2, so the direct step is the only one that can follow
    // and it wraps 2 to 1.
    timer.stop();
    t.f->Animazioni().Passo();
    QCOMPARE(s.PianoGrafica2D, int16_t(1));
    QVERIFY(t.f->windowTitle().contains(QStringLiteral("p.1")));

    // Another item takes over; the same item again stops and unlocks.
    t.A("mnuAnimazioneAllineamenti")->trigger();
    QCOMPARE(t.Spuntate(), QStringList{"mnuAnimazioneAllineamenti"});
    t.f->Animazioni().Passo();
    QCOMPARE(t.d().AllineamentoAnimato, int16_t(1));
    QCOMPARE(t.d().Finestra2D.PrefissoTitolo, s.modello.Allineamenti(1).Nome);
    QVERIFY(t.p.principale->grab().save(QString::fromStdString(CartellaImmagini()) + "/animazione_allineamento.png"));
    t.A("mnuAnimazioneAllineamenti")->trigger();
    QCOMPARE(t.d().AllineamentoAnimato, int16_t(0));
    QVERIFY(!t.d().AnimazioneInCorso);
    QVERIFY(!timer.isActive());
    QVERIFY(t.Spuntate().isEmpty());
    QCOMPARE(t.MenuAbilitati(), tutti);
    // The floor reached stays, and the floor menus follow it.
    t.A("mnuAnimazionePiani")->trigger();
    t.f->Animazioni().Passo();
    t.A("mnuAnimazionePiani")->trigger();
    // One step was made from floor 1, so the floor is 2, the top one here, and "up" has to be
    // disabled.
    QCOMPARE(s.PianoGrafica2D, int16_t(2));
    QVERIFY(!t.A("mnuSpostaSup")->isEnabled());
  }

  void unAltraFinestraLaFerma() {
    Pianta t;
    t.A("mnuAnimazioneAllineamenti")->trigger();
    QVERIFY(t.d().AnimazioneInCorso);
    t.p.principale->MostraFinestra(FinProgetto);
    QCoreApplication::processEvents();
    QVERIFY(!t.d().AnimazioneInCorso);
    QVERIFY(!t.f->Animazioni().Timer().isActive());
    QVERIFY(t.Spuntate().isEmpty());
    QCOMPARE(t.MenuAbilitati(), tutti);
    QCOMPARE(t.d().AllineamentoAnimato, int16_t(0));
    // Coming back does not restart it.
    t.p.principale->MostraFinestra(FinGrafica2D);
    QCoreApplication::processEvents();
    QVERIFY(!t.d().AnimazioneInCorso);
    QVERIFY(t.Spuntate().isEmpty());
  }

  void unRifiutoMostraIlCodiceENonLoLascia() {
    Pianta t;
    t.A("mnuAnimazionePiani")->trigger();
    // Drops the events recorded so far, so that the single message counted below is the refusal.
    t.p.risposte.AzzeraEventi();
    // "Verso" runs only on the direction drawings; the plan of materials refuses it.
    QCOMPARE(t.p.s.Disegno.TipoDisegno2D, int16_t(41));
    // The floor animation is still running here: the refused item must end it too, not only fail
    // to start.
    t.A("mnuAnimazioneVerso")->trigger();
    const auto messaggi = t.p.risposte.Eventi(EventoUI::Tipo::Messaggio);
    QCOMPARE(messaggi.size(), std::size_t(1));
    QVERIFY(QString::fromStdString(messaggi[0].testo).contains(QStringLiteral("disponibile per il tipo di disegno corrente")));
    QCOMPARE(t.p.s.CodiceMessaggio, int16_t(0));
    QVERIFY(!t.d().AnimazioneInCorso);
    QVERIFY(!t.f->Animazioni().Timer().isActive());
    QVERIFY(t.Spuntate().isEmpty());
    QCOMPARE(t.MenuAbilitati(), tutti);
  }

  void chiusaDuranteLAnimazione() {
    Pianta t;
    t.A("mnuAnimazioneAllineamenti")->trigger();
    QVERIFY(t.d().AnimazioneInCorso);
    t.p.principale->ChiudiFinestra(FinGrafica2D);
    // Delivers deletions queued with deleteLater() without waiting for the event loop. From here
    // on t.f may be gone, so the checks go through t.d(), which belongs to the main window.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!t.d().AnimazioneInCorso);
    QCOMPARE(t.d().AllineamentoAnimato, int16_t(0));
    QVERIFY(t.d().Finestra2D.PrefissoTitolo.empty());
  }
};

RASOLT_PROVA_QT(AnimazionePiantaTest);

}  // namespace rasolt::test

#include "animazione_pianta_test.moc"
