#include "report/risultati_esperto.h"

#include <gtest/gtest.h>

#include <string>

#include "model/edificio_prova.h"
#include "model/sessione.h"
#include "platform/cartelle.h"
#include "supporto/controllo_rtf.h"
#include "supporto/supporto.h"

namespace rasolt {
namespace {

using test::LeggiByte;
using test::ScriviByte;

std::size_t Conta(const std::string& testo, const std::string& parte) {
  std::size_t n = 0;
  for (std::size_t p = 0; (p = testo.find(parte, p)) != std::string::npos; p += parte.size()) ++n;
  return n;
}

// Two floors of three walls each; C,calc 1.
class RisultatiEsperto : public ::testing::Test {
 protected:
  void SetUp() override {
    s().NomeProgetto = "Prova";
    Modello& m = s().modello;
    test::PreparaEdificio(m, 2);
    for (int k = 1; k <= 2; ++k)
      for (int w = 0; w < 3; ++w) test::AggiungiParete(m, k, {"A", static_cast<float>(w * 2), 0, 1, 0.3f});
    s().CoefficienteCCalc = 1;
  }
  Sessione& s() { return amb.s(); }
  void Ase(const std::string& testo) { ScriviByte(s().PercorsoProgetti + "Prova.ase", testo); }
  std::string Rtf() { return LeggiByte(s().PercorsoOutput + "Prova/Risultati_Esperto.rtf"); }
  test::Ambiente amb;
};

TEST_F(RisultatiEsperto, FirstLineOnly) {
  Ase("1.1,1.2,9999,9999,1.1,1.2,1.1,0.9\r\n");
  ScriviRisultatiEsperto(s());
  EXPECT_EQ(s().UltimoCodiceMostrato, 0);
  const std::string rtf = Rtf();
  EXPECT_EQ(test::DifettoRtf(rtf), "");
  EXPECT_NE(rtf.find("\\par {\\f11\\fs16\\b RISULTATI ANALISI SISTEMA Esperto applicato all'edificio: Prova}"),
            std::string::npos);
  EXPECT_NE(rtf.find("\\par   (\xE8 stata trascurata la PressoFlessione Complanare)\r\n"), std::string::npos) << rtf;
  EXPECT_EQ(rtf.find("PressoFlessione in direzione"), std::string::npos);
  // The final coefficients repeat the initial ones: C,1 reaches the target, C,2 does not.
  EXPECT_EQ(Conta(rtf, "}{\\f11\\fs16\\b\\cf11 - per Azioni nel Piano : C,1 = 1.100}"), 2u) << rtf;
  EXPECT_EQ(Conta(rtf, "}{\\f11\\fs16\\b\\cf6 - per Azioni Ortogonali: C,2 = 0.900}"), 2u) << rtf;
  // The appendix: its title and rule only.
  const std::size_t appendice = rtf.find("Informazioni dettagliate sugli Interventi scelti");
  ASSERT_NE(appendice, std::string::npos);
  EXPECT_NE(rtf.find("\\par {\\f11\\fs16 " + std::string(48, '-') + "\r\n", appendice), std::string::npos);
  EXPECT_EQ(rtf.find("Intervento n.", appendice), std::string::npos);
}

TEST_F(RisultatiEsperto, EntriesAndTheirExplanations) {
  s().modello.Interventi(5).Spessore = 0.45f;
  s().CoefficienteCCalc = 1.0004f;  // the target is C,calc rounded: 1.000
  Ase("1.1,1.2,9999,9999,1.1,1.2,0.8,0.9\r\n"
      " 1,1,3,5,1,1.2,1.3,9999,9999,1.2,1.3,0.95,0.9\r\n"
      " 2,1,1,2,4,1.3,1.4,1.5,1.6,1.3,1.4,0.99,0.95\r\n"
      " 3,2,2,6,4,1.4,1.5,1.6,1.7,1.4,1.5,1.0004,1.2\r\n"
      " 4,3,1,0,9,1.4,1.5,1.6,1.7,1.4,1.5,1.1,1.3\r\n");
  ScriviRisultatiEsperto(s());
  EXPECT_EQ(s().UltimoCodiceMostrato, 0);
  const std::string rtf = Rtf();
  EXPECT_EQ(test::DifettoRtf(rtf), "");
  EXPECT_NE(rtf.find("\\par }{\\f11\\fs16\\b  1) Parete n.2, piano 2: Incremento di Spessore (sp.=0.45 m.)}\r\n"),
            std::string::npos)
      << rtf;
  EXPECT_NE(rtf.find(" 2) Parete n.2, piano 1: Intonaco armato}"), std::string::npos);
  EXPECT_NE(rtf.find(" 3) Parete n.3, piano 2: Intonaco armato}"), std::string::npos);
  EXPECT_NE(rtf.find(" 4) Globale: Piani Rigidi}"), std::string::npos);
  // Bending left out at first and in entry 1, computed in entry 2.
  EXPECT_NE(rtf.find("\\par       (\xE8 stata trascurata la PressoFlessione Complanare)"), std::string::npos);
  EXPECT_NE(rtf.find("\\par        ed in dettaglio: a Taglio: X: 1.300; Y: 1.400"), std::string::npos);
  EXPECT_NE(rtf.find("\\par                a PressoFlessione: X: 1.500; Y: 1.600"), std::string::npos);
  // C,1 rounded equal to the rounded target is green.
  EXPECT_NE(rtf.find("\\cf11       C,1 = 1.000}"), std::string::npos) << rtf;
  EXPECT_NE(rtf.find("\\cf6       C,1 = 0.990}"), std::string::npos);
  // Final coefficients from the last line.
  EXPECT_NE(rtf.find("\\cf11 - per Azioni nel Piano : C,1 = 1.100}"), std::string::npos);
  // The explanation of each wall kind once, of each global intervention always.
  EXPECT_EQ(Conta(rtf, "Intervento n."), 3u);
  EXPECT_NE(rtf.find("{\\f11\\fs16\\b Intervento n. 2) }{\\f11\\fs16 \r\n"), std::string::npos) << rtf;
  EXPECT_EQ(Conta(rtf, "Intonaco armato\\b0"), 1u);
  EXPECT_EQ(Conta(rtf, "Incremento di Spessore\\b0"), 1u);
  EXPECT_EQ(Conta(rtf, "\\b Piani Rigidi\\b0"), 1u);
}

// A damaged .ase gives its message, naming the file, and no report; an entry that names no
// wall or kind stops the report with its error, the report written so far well formed.
TEST_F(RisultatiEsperto, FailuresShowTheirMessage) {
  struct Caso {
    const char* ase;
    int codice;
    const char* motivo;
  };
  for (const Caso& c : {Caso{"1.1,1.2,9999\r\n", -1016, "la riga 1 contiene 3 valori invece di 8"},
                        Caso{"1.1,1.2,9999,9999,1.1,1.2,1.1,0.9\r\n 1,1,3,5,1,1.2\r\n", -1016,
                             "la riga 2 contiene 6 valori invece di 13"},
                        Caso{"1.1,1.2,9999,9999,1.1,1.2,1.1,0.9\r\n 1,1,3,5,1,1.2,1.3,9999,9", -1016,
                             "l'ultima riga è interrotta"},
                        Caso{"1.1,1.2,x,9999,1.1,1.2,1.1,0.9\r\n", -1016, "la riga 1 contiene valori non numerici"},
                        Caso{"", -1016, "il file è vuoto"},
                        Caso{"1.1,1.2,9999,9999,1.1,1.2,1.1,0.9\r\n 1,1,3,99,1,1,1,1,1,1,1,1,1\r\n", 9, nullptr},  // no such wall
                        Caso{"1.1,1.2,9999,9999,1.1,1.2,1.1,0.9\r\n 1,1,3,2,11,1,1,1,1,1,1,1,1\r\n", 9, nullptr},  // no such kind
                        Caso{"1.1,1.2,9999,9999,1.1,1.2,1.1,0.9\r\n 1,1,3,0,12,1,1,1,1,1,1,1,1\r\n", 9, nullptr}}) {
    SCOPED_TRACE(c.ase);
    s().UltimoCodiceMostrato = 0;
    amb.ui.AzzeraEventi();
    CancellaFile(s().PercorsoOutput + "Prova/Risultati_Esperto.rtf");
    Ase(c.ase);
    ScriviRisultatiEsperto(s());
    EXPECT_EQ(s().UltimoCodiceMostrato, c.codice);
    if (c.motivo) {
      const auto m = amb.ui.Eventi(EventoUI::Tipo::Messaggio);
      ASSERT_EQ(m.size(), 1u);
      EXPECT_NE(m[0].testo.find(s().PercorsoProgetti + "Prova.ase"), std::string::npos) << m[0].testo;
      EXPECT_NE(m[0].testo.find(c.motivo), std::string::npos) << m[0].testo;
      EXPECT_FALSE(EsisteFile(s().PercorsoOutput + "Prova/Risultati_Esperto.rtf"));
    } else {
      EXPECT_EQ(test::DifettoRtf(Rtf()), "");
    }
  }
  // A missing .ase file.
  CancellaFile(s().PercorsoProgetti + "Prova.ase");
  ScriviRisultatiEsperto(s());
  EXPECT_EQ(s().UltimoCodiceMostrato, 53);
  // A missing explanation: the entries are written, the appendix stops there.
  Ase("1.1,1.2,9999,9999,1.1,1.2,1.1,0.9\r\n 1,1,3,2,4,1,1,1,1,1,1,1,1\r\n");
  CancellaFile(s().PercorsoFiles + "Info18rtf.txt");
  ScriviRisultatiEsperto(s());
  EXPECT_EQ(s().UltimoCodiceMostrato, 53);
  const std::string rtf = Rtf();
  EXPECT_EQ(test::DifettoRtf(rtf), "");
  EXPECT_NE(rtf.find("Intervento n. 1)"), std::string::npos);
}

}  // namespace
}  // namespace rasolt
