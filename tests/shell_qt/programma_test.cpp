// The built program, as CI and the run command start it without a display.
#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>
#include <filesystem>

#include "platform/blocco_istanza.h"
#include "prova_qt.h"
#include "supporto/supporto.h"

namespace rasolt::test {

struct Esecuzione {
  int esito = -1;
  QString uscita;
};

// `cartella`: the current folder of the run. `fuoriSchermo`: the offscreen platform chosen in the
// environment; else no display and no platform at all, as on a server.
Esecuzione Esegui(const QStringList& argomenti, const QString& cartella = {}, bool fuoriSchermo = true) {
  QProcess p;
  QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
  if (fuoriSchermo) {
    ambiente.insert("QT_QPA_PLATFORM", "offscreen");
  } else {
    for (const char* nome : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) ambiente.remove(nome);
  }
  p.setProcessEnvironment(ambiente);
  if (!cartella.isEmpty()) p.setWorkingDirectory(cartella);
  p.start(QStringLiteral(RASOLT_EXE), argomenti);
  // No time limit: a loaded machine may take minutes; a child that never ends is ctest's timeout.
  p.waitForFinished(-1);
  return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardOutput())};
}

class ProgrammaTest : public QObject {
  Q_OBJECT

 private slots:
  void provaDiFumo() {
    CartellaTemporanea t;
    const QString home = QString::fromStdString(t / "Rasolt");
    const Esecuzione vuoto = Esegui({"--home", home, "--smoke"});
    QCOMPARE(vuoto.esito, 0);
    QVERIFY2(vuoto.uscita.contains("TITOLO  Rasolt 2012.04.1: Anonimo  "), qPrintable(vuoto.uscita));
    QVERIFY(vuoto.uscita.contains("STATO  Versione 2012.04.1 \n"));
    QVERIFY(vuoto.uscita.contains("FINESTRA 1  Dati Progetto\n"));
    QVERIFY(vuoto.uscita.endsWith("USCITA\n"));
    const Esecuzione esempio = Esegui({"--home", home, "--smoke", home + "/Es-Progetti/Casa-Nuova.rsl"});
    QCOMPARE(esempio.esito, 0);
    QVERIFY2(esempio.uscita.contains("TITOLO  Rasolt 2012.04.1: Casa-Nuova  "), qPrintable(esempio.uscita));
    // Each data window opens by its Finestra entry.
    QVERIFY2(esempio.uscita.contains("FINESTRA 3  Dati Pareti p.1° ("), qPrintable(esempio.uscita));
    QVERIFY(!esempio.uscita.contains("NON APERTA"));
    // The exit wrote the recent list: the example comes first at the next start.
    QVERIFY(LeggiByte(t / "Rasolt/Files/Progetti.rfl").rfind("Casa-Nuova\r\n", 0) == 0);
  }

  // The project named on the command line is a path from the current folder; one that is not
  // there is said, and the smoke run ends with status 1.
  void progettoDallaCartellaCorrente() {
    CartellaTemporanea t;
    const QString home = QString::fromStdString(t / "Rasolt");
    QCOMPARE(Esegui({"--home", home, "--smoke"}).esito, 0);
    const Esecuzione relativo = Esegui({"--home", home, "--smoke", "Es-Progetti/Casa-Nuova.rsl"}, home);
    QCOMPARE(relativo.esito, 0);
    QVERIFY2(relativo.uscita.contains("TITOLO  Rasolt 2012.04.1: Casa-Nuova  "), qPrintable(relativo.uscita));
    const Esecuzione altrove = Esegui({"--home", home, "--smoke", "Es-Progetti/Casa-Nuova.rsl"},
                                      QString::fromStdString(t.Percorso()));
    QCOMPARE(altrove.esito, 1);
    QVERIFY2(altrove.uscita.contains("MESSAGGIO") &&
                 altrove.uscita.contains(QString::fromStdString(t / "Es-Progetti/Casa-Nuova.rsl")),
             qPrintable(altrove.uscita));
    QVERIFY(altrove.uscita.contains("TITOLO  Rasolt 2012.04.1: Anonimo  "));
    const Esecuzione manca = Esegui({"--home", home, "--smoke", home + "/Progetti/Manca.rsl"});
    QCOMPARE(manca.esito, 1);
    QVERIFY2(manca.uscita.contains(home + "/Progetti/Manca.rsl"), qPrintable(manca.uscita));
    QVERIFY(manca.uscita.endsWith("USCITA\n"));
  }

  // Without a display and without a platform named, the smoke run finds its own.
  void provaDiFumoSenzaSchermo() {
    CartellaTemporanea t;
    const Esecuzione e = Esegui({"--home", QString::fromStdString(t / "Rasolt"), "--smoke"}, {}, false);
    QCOMPARE(e.esito, 0);
    QVERIFY2(e.uscita.endsWith("USCITA\n"), qPrintable(e.uscita));
  }

  void unaSecondaCopiaNonParte() {
    CartellaTemporanea t;
    const QString home = QString::fromStdString(t / "Rasolt");
    QCOMPARE(Esegui({"--home", home, "--smoke"}).esito, 0);
    const std::optional<BloccoIstanza> primo = BloccoIstanza::Prendi(t / "Rasolt/Files/Rsl.lock");
    QVERIFY(primo);
    const Esecuzione seconda = Esegui({"--home", home, "--smoke"});
    QCOMPARE(seconda.esito, 1);
    QVERIFY2(seconda.uscita.contains("MESSAGGIO"), qPrintable(seconda.uscita));
    QVERIFY(seconda.uscita.contains("già in esecuzione"));
    QVERIFY(!seconda.uscita.contains("TITOLO"));
  }

  // Started while another program asks for a conversion, with no drawing picked: the program
  // ends at once, without its windows' round, and the asking program finds no marker.
  void conversioneSenzaDisegno() {
    CartellaTemporanea t;
    const QString home = QString::fromStdString(t / "Rasolt");
    QCOMPARE(Esegui({"--home", home, "--smoke"}).esito, 0);
    ScriviByte(t / "Rasolt/Files/Dxf.txt", "");
    const Esecuzione conversione = Esegui({"--home", home, "--smoke"});
    QCOMPARE(conversione.esito, 0);
    QVERIFY2(conversione.uscita.contains("FILE [Apri] -> <annulla>\n"), qPrintable(conversione.uscita));
    QVERIFY(!conversione.uscita.contains("FINESTRA 3"));
    QVERIFY(conversione.uscita.endsWith("USCITA\n"));
    QVERIFY(!std::filesystem::exists(t / "Rasolt/Files/Dxf.txt"));
  }

  void argomentiSbagliati() { QCOMPARE(Esegui({"--altro"}).esito, 2); }
};

RASOLT_PROVA_QT(ProgrammaTest);

}  // namespace rasolt::test

#include "programma_test.moc"
