// The desktop program's top-level handler: an exception that escapes what an input started is
// shown with the command and written to the installation's error log, and the project is put
// back as it was before the input.
#include <QCloseEvent>
#include <QWidget>
#include <functional>
#include <QTest>
#include <stdexcept>

#include "model/osservatore.h"
#include "model/progetto_carica.h"
#include "model/sessione.h"
#include "platform/file_testo.h"
#include "platform/registro_errori.h"
#include "programma_prova.h"
#include "prova_qt.h"
#include "shell/applicazione.h"

namespace rasolt::test {

// A window that runs `azione` as it closes.
class Finestra : public QWidget {
 public:
  explicit Finestra(std::function<void()> azione) : azione_(std::move(azione)) {}

 protected:
  void closeEvent(QCloseEvent*) override { azione_(); }

 private:
  std::function<void()> azione_;
};

class ErroriInattesiTest : public QObject {
  Q_OBJECT

 private slots:
  void anExceptionFromACommandLeavesTheProjectAsItWas() {
    QVERIFY(dynamic_cast<ApplicazioneRasolt*>(QCoreApplication::instance()));
    Programma p("Es-Progetti/Casa-Nuova.rsl");
    CollegaGestoreErrori(*p.principale);
    p.ui.ImpostaSostituto(&p.risposte);
    const Modello prima = p.s.modello;
    QVERIFY(!p.s.ProgettoModificato);

    // A window whose closing changes the project halfway and then fails as nothing expected.
    Finestra finestra([&p] {
      p.s.modello.Pareti(1).Lx = 77;
      p.s.ProgettoModificato = true;
      throw std::out_of_range("indice 9 fuori dai limiti 1..8");
    });
    finestra.setWindowTitle(QStringLiteral("Finestra di prova"));
    QCloseEvent chiusura;
    QCoreApplication::sendEvent(&finestra, &chiusura);

    const std::vector<EventoUI> messaggi = p.risposte.Eventi(EventoUI::Tipo::Messaggio);
    QCOMPARE(messaggi.size(), std::size_t(1));
    const QString testo = QString::fromStdString(messaggi[0].testo);
    const QString registro = QString::fromStdString(PercorsoRegistroErrori(p.s.PercorsoProgramma));
    QVERIFY2(testo.contains("Errore inatteso durante il comando chiusura, finestra \"Finestra di prova\":"), qPrintable(testo));
    QVERIFY2(testo.contains("indice 9 fuori dai limiti 1..8"), qPrintable(testo));
    QVERIFY2(testo.contains(registro), qPrintable(testo));
    QVERIFY(p.s.modello == prima);
    QVERIFY(!p.s.ProgettoModificato);
    const std::string righe = LeggiByteFile(registro.toStdString(), 1u << 20);
    QVERIFY2(QString::fromStdString(righe).contains(" | rasolt chiusura"), righe.c_str());
    QVERIFY(righe.find("indice 9 fuori dai limiti 1..8\r\n") != std::string::npos);

    // The program goes on: the next event is handled.
    bool eseguito = false;
    Finestra altra([&eseguito] { eseguito = true; });
    QCloseEvent altraChiusura;
    QCoreApplication::sendEvent(&altra, &altraChiusura);
    QVERIFY(eseguito);
    QCOMPARE(p.risposte.Eventi(EventoUI::Tipo::Messaggio).size(), std::size_t(1));
  }

  // A project opened whole whose window refresh then fails stays whole: its own model under its
  // own name, never the previous model under the new name.
  void aRefreshThatFailsAfterAnOpenLeavesTheProjectOpenedWhole() {
    Programma p("Es-Progetti/Casa-Nuova.rsl");
    CollegaGestoreErrori(*p.principale);
    p.ui.ImpostaSostituto(&p.risposte);
    const Modello nuova = p.s.modello;
    struct Guasto : OsservatoreProgramma {
      void AggiornaBarreStrumenti() override { throw std::logic_error("barra degli strumenti"); }
    } guasto;
    OsservatoreProgramma& finestre = p.s.Osservatore();
    Finestra finestra([&] {
      p.s.ImpostaOsservatore(&guasto);
      p.s.NomeProgetto = "Casa-Esistente";
      try {
        CaricaProgetto(p.s);
      } catch (...) {
        p.s.ImpostaOsservatore(&finestre);
        throw;
      }
    });
    QCloseEvent chiusura;
    QCoreApplication::sendEvent(&finestra, &chiusura);

    const std::vector<EventoUI> messaggi = p.risposte.Eventi(EventoUI::Tipo::Messaggio);
    QCOMPARE(messaggi.size(), std::size_t(1));
    QVERIFY2(QString::fromStdString(messaggi[0].testo).contains("barra degli strumenti"), messaggi[0].testo.c_str());
    QCOMPARE(p.s.NomeProgetto, std::string("Casa-Esistente"));
    QVERIFY(!(p.s.modello == nuova));
    QVERIFY(!p.s.modello.Edificio.Nuovo);
    QVERIFY(!p.s.ProgettoModificato);
  }
};

RASOLT_PROVA_QT(ErroriInattesiTest);

}  // namespace rasolt::test

#include "errori_inattesi_test.moc"
