// The desktop program's top-level handler: an exception that escapes what a click started is
// shown with the command and written to the installation's error log, and the project is put
// back as it was before the click.
#include <QPushButton>
#include <QTest>
#include <stdexcept>

#include "model/sessione.h"
#include "platform/file_testo.h"
#include "platform/registro_errori.h"
#include "programma_prova.h"
#include "prova_qt.h"
#include "shell/applicazione.h"

namespace rasolt::test {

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

    // A command that changes the project halfway and then fails as nothing expected.
    QPushButton pulsante(QStringLiteral("Comando di prova"));
    connect(&pulsante, &QPushButton::clicked, [&p] {
      p.s.modello.Pareti(1).Lx = 77;
      p.s.ProgettoModificato = true;
      throw std::out_of_range("indice 9 fuori dai limiti 1..8");
    });
    pulsante.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pulsante));
    QTest::mouseClick(&pulsante, Qt::LeftButton);
    QCoreApplication::processEvents();

    const std::vector<EventoUI> messaggi = p.risposte.Eventi(EventoUI::Tipo::Messaggio);
    QCOMPARE(messaggi.size(), std::size_t(1));
    const QString testo = QString::fromStdString(messaggi[0].testo);
    const QString registro = QString::fromStdString(PercorsoRegistroErrori(p.s.PercorsoProgramma));
    QVERIFY2(testo.contains("Errore inatteso durante il comando \"Comando di prova"), qPrintable(testo));
    QVERIFY2(testo.contains("indice 9 fuori dai limiti 1..8"), qPrintable(testo));
    QVERIFY2(testo.contains(registro), qPrintable(testo));
    QVERIFY(p.s.modello == prima);
    QVERIFY(!p.s.ProgettoModificato);
    const std::string righe = LeggiByteFile(registro.toStdString(), 1u << 20);
    QVERIFY2(QString::fromStdString(righe).contains(" | rasolt Comando di prova"), righe.c_str());
    QVERIFY(righe.find("indice 9 fuori dai limiti 1..8\r\n") != std::string::npos);

    // The program goes on: the next click runs.
    bool eseguito = false;
    QPushButton altro(QStringLiteral("Altro"));
    connect(&altro, &QPushButton::clicked, [&eseguito] { eseguito = true; });
    altro.show();
    QVERIFY(QTest::qWaitForWindowExposed(&altro));
    QTest::mouseClick(&altro, Qt::LeftButton);
    QVERIFY(eseguito);
    QCOMPARE(p.risposte.Eventi(EventoUI::Tipo::Messaggio).size(), std::size_t(1));
  }
};

RASOLT_PROVA_QT(ErroriInattesiTest);

}  // namespace rasolt::test

#include "errori_inattesi_test.moc"
