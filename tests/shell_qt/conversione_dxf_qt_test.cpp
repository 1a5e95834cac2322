// The program started while another program asks for a drawing to be converted (Files/Dxf.txt):
// the drawing picked becomes a project, is exported for the frame program, and the program ends
// without questions, answering through the marker.
#include <QDialog>
#include <QTest>
#include <filesystem>
#include <string>

#include "exchange/conversione_dxf.h"
#include "programma_prova.h"
#include "shell/finestra_altezze_dxf.h"

namespace rasolt::test {

namespace {

namespace fs = std::filesystem;

// One wall 250 cm by 30 cm on the first floor's layer, in the smallest file the reader takes.
std::string UnaParete() {
  std::string d;
  auto coppia = [&d](const char* codice, const std::string& valore) { d += std::string(codice) + "\r\n" + valore + "\r\n"; };
  coppia("  0", "SECTION");
  coppia("  2", "HEADER");
  coppia("  0", "ENDSEC");
  coppia("  0", "SECTION");
  coppia("  2", "ENTITIES");
  coppia("  0", "LWPOLYLINE");
  coppia("100", "AcDbEntity");
  coppia("  8", "PARETI01");
  coppia("100", "AcDbPolyline");
  coppia(" 90", "4");
  coppia(" 70", "1");
  for (const auto& [x, y] : {std::pair{"0.0", "0.0"}, {"0.0", "30.0"}, {"250.0", "30.0"}, {"250.0", "0.0"}}) {
    coppia(" 10", x);
    coppia(" 20", y);
  }
  coppia("  0", "ENDSEC");
  coppia("  0", "EOF");
  return d;
}

}  // namespace

class ConversioneDxfQtTest : public QObject {
  Q_OBJECT

 private slots:
  void convertePoiEsce() {
    Programma p;
    const std::string marcatore = p.s.PercorsoFiles + kFileConversioneDxf;
    const std::string disegno = p.s.PercorsoProgramma + "/Progetti/Casa in pianta.dxf";
    const std::string recenti = p.s.PercorsoFiles + "Progetti.rfl";
    const bool recentiPresenti = fs::exists(recenti);
    const std::string recentiPrima = recentiPresenti ? LeggiByte(recenti) : "";
    ScriviByte(marcatore, "");
    ScriviByte(p.s.PercorsoFiles + "Check.txt", "x");
    ScriviByte(disegno, UnaParete());
    p.ui.ImpostaSostituto(&p.risposte);
    p.risposte.AggiungiRisposta(disegno);
    p.risposte.AggiungiRisposta("100");
    bool altezze = false;
    QuandoModale([&altezze](QWidget* w) {
      altezze = dynamic_cast<FinestraAltezzeDxf*>(w) != nullptr;
      static_cast<QDialog*>(w)->accept();
    });

    QVERIFY(ConversioneDxfAllAvvio(*p.principale));
    QVERIFY2(altezze, "the floor heights are asked in the floor grid");
    QCOMPARE(LeggiByte(marcatore), std::string("Casa_in_pianta\r\n"));
    QVERIFY(fs::exists(p.s.PercorsoProgramma + "/Progetti/Casa in pianta.rsl"));
    QVERIFY(fs::exists(CartellaProgettiDlv(p.s) + "Casa_in_pianta.dlv"));
    QCOMPARE(p.s.modello.NumPareti(), 1);
    // The program ended without a question and without writing its own settings.
    QVERIFY(!p.principale->isVisible());
    for (const EventoUI& e : p.risposte.Eventi(EventoUI::Tipo::Messaggio))
      QVERIFY2((e.stile & 7) == 0, qPrintable(QString::fromStdString(e.titolo + e.testo)));
    QVERIFY(!fs::exists(p.s.PercorsoFiles + "Check.txt"));
    QCOMPARE(fs::exists(recenti), recentiPresenti);
    if (recentiPresenti) QCOMPARE(LeggiByte(recenti), recentiPrima);
  }

  void senzaMarcatoreNullaCambia() {
    Programma p;
    QVERIFY(!ConversioneDxfAllAvvio(*p.principale));
    QVERIFY(p.principale->isVisible());
    QVERIFY(!p.s.ModalitaConversioneDxf);
  }
};

RASOLT_PROVA_QT(ConversioneDxfQtTest);

}  // namespace rasolt::test

#include "conversione_dxf_qt_test.moc"
