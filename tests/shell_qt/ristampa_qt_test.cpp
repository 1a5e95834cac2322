// The report of valid results in the desktop program: printed right after the seismic run, and
// printed again after leaving the program without saving and opening the project anew, it is the
// same byte for byte but for the lines with a date.
#include <QAbstractButton>
#include <QMessageBox>
#include <QTest>
#include <filesystem>
#include <regex>
#include <string>

#include "programma_prova.h"

namespace rasolt::test {

namespace fs = std::filesystem;

class RistampaQtTest : public QObject {
  Q_OBJECT

  // File > Stampa with "Ripeti Stampa": the chapters the project keeps, no questions, no window.
  static std::string Stampa(Programma& p) {
    p.Progetto()->Azione(QStringLiteral("mnuFileRipetiStampa"))->setChecked(true);
    p.Progetto()->Azione(QStringLiteral("mnuFileMostraStampa"))->setChecked(false);
    p.Progetto()->Azione(QStringLiteral("mnuFileStampa"))->trigger();
    const std::string rtf = LeggiByte(p.s.PercorsoOutput + p.s.NomeProgetto + "/" + p.s.NomeFileRelazione + ".rtf");
    static const std::regex data("[0-9]{2}/[0-9]{2}/[0-9]{4}");
    std::string resto;
    for (const std::string& riga : Righe(rtf))
      if (!std::regex_search(riga, data)) resto += riga + "\n";
    return resto;
  }

 private slots:
  void laRelazioneNonDipendeDaQuandoSiStampa_data() {
    QTest::addColumn<QString>("progetto");
    QTest::newRow("Casa-Nuova") << QStringLiteral("Casa-Nuova");
    QTest::newRow("Casa-Esistente") << QStringLiteral("Casa-Esistente");
  }

  void laRelazioneNonDipendeDaQuandoSiStampa() {
    QFETCH(QString, progetto);
    const std::string nome = progetto.toStdString();
    CartellaTemporanea lasciati;
    std::string dopoLaCorsa;
    {
      Programma p("Es-Progetti/" + nome + ".rsl");
      p.Progetto()->Azione(QStringLiteral("mnuEseguiRapportoAutomatico"))->setChecked(false);
      p.Progetto()->Azione(QStringLiteral("mnuEseguiSismica"))->trigger();
      QVERIFY(!p.s.RisultatiSismicaNonValidi);
      dopoLaCorsa = Stampa(p);
      QVERIFY(dopoLaCorsa.find("DATI PIANI") != std::string::npos);
      QVERIFY(dopoLaCorsa.find("TENSIONI MEDIE DI COMPRESSIONE") != std::string::npos);
      QCOMPARE(Stampa(p), dopoLaCorsa);
      // File > Esci: No to saving the project the run left modified.
      QVERIFY(p.s.ProgettoModificato);
      const std::string salvato = LeggiByte(p.s.PercorsoProgetti + nome + ".rsl");
      QString salvare;
      QuandoModale([&](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        salvare = box->text();
        box->button(QMessageBox::No)->click();
      });
      p.Progetto()->Azione(QStringLiteral("mnuFileEsci"))->trigger();
      QTRY_VERIFY(!p.principale->isVisible());
      QVERIFY2(!salvare.isEmpty(), "no question on saving the project");
      QCOMPARE(LeggiByte(p.s.PercorsoProgetti + nome + ".rsl"), salvato);
      // What the user leaves on the disk: the project as saved before the run, its results and
      // the output folder.
      for (const auto& f : fs::directory_iterator(p.s.PercorsoProgetti))
        if (f.path().stem() == nome) fs::copy_file(f.path(), lasciati / f.path().filename().string());
      fs::copy(p.s.PercorsoOutput + nome, lasciati / "Output", fs::copy_options::recursive);
    }
    Programma riaperto("Es-Progetti/" + nome + ".rsl", {}, [&](Sessione& s) {
      for (const auto& f : fs::directory_iterator(lasciati.Percorso()))
        if (f.is_regular_file())
          fs::copy_file(f.path(), s.PercorsoProgramma + "/Es-Progetti/" + f.path().filename().string(),
                        fs::copy_options::overwrite_existing);
      fs::copy(lasciati / "Output", s.PercorsoOutput + nome, fs::copy_options::recursive);
    });
    QVERIFY(!riaperto.s.RisultatiSismicaNonValidi);
    QCOMPARE(Stampa(riaperto), dopoLaCorsa);
  }
};

RASOLT_PROVA_QT(RistampaQtTest);

}  // namespace rasolt::test

#include "ristampa_qt_test.moc"
