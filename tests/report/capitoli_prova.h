#pragma once
// The bench of the result chapters' tests: a small building with its working folder, group files
// written by the test, and the report of some chapters with the checks every report passes.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "analysis/verifiche.h"
#include "model/edificio_prova.h"
#include "model/file_gruppi.h"
#include "platform/cartelle.h"
#include "platform/numeri.h"
#include "report/capitoli.h"
#include "report/relazione.h"
#include "supporto/controllo_rtf.h"
#include "supporto/supporto.h"

namespace rasolt::test {

// A record of a group file: the numbers joined by commas.
inline std::string Record(std::initializer_list<double> numeri) {
  std::string r;
  for (double x : numeri) r += (r.empty() ? "" : ",") + TestoFile(x);
  return r + "\r\n";
}
// A record of n zeros.
inline std::string Zeri(int n) {
  std::string r;
  for (int i = 0; i < n; ++i) r += i ? ",0" : "0";
  return r + "\r\n";
}

class CapitoliProva : public ::testing::Test {
 protected:
  void SetUp() override {
    s().NomeProgetto = "Prova";
    s().RipetiStampa = true;
    PreparaEdificio(m(), 1);
    CreaCartella(CartellaGruppi(s()));
    for (int c = 1; c <= kNumVerifiche; ++c) s().VerificheEseguite(c) = true;
  }
  Sessione& s() { return amb.s(); }
  Modello& m() { return amb.s().modello; }
  int Parete(const std::string& tipologia = "M", int piano = 1) {
    return AggiungiParete(m(), piano, {"X", 1, 1, 2, 0.3f, 0, tipologia});
  }
  void Gruppo(const std::string& codice, int piano, const std::string& righe) {
    ScriviByte(ComponiPercorsoGruppo(s(), codice, piano), "GRUPPO " + codice + "\r\n" + righe);
  }

  // The report of the chapters, checked as every report is (a report cut short by an error
  // only for its RTF); its bytes.
  std::string Relazione(std::initializer_list<int> capitoli, bool completa = true) {
    for (int i = 0; i < kNumCapitoli; ++i) s().OpzioniStampa(i) = false;
    for (int c : capitoli) s().OpzioniStampa(c) = true;
    s().NomeFileRelazione = "r";
    s().UltimoCodiceMostrato = 0;
    ScriviRelazione(s(), false);
    const std::string byte = LeggiByte(s().PercorsoOutput + "Prova/r.rtf");
    EXPECT_EQ(DifettoRtf(byte), "");
    if (completa) {
      EXPECT_EQ(DifettoTabelle(byte), "");
    }
    return byte;
  }
  // The printed lines of a report written whole.
  std::vector<std::string> Stampato(std::initializer_list<int> capitoli) {
    auto righe = TestoStampato(Relazione(capitoli));
    EXPECT_EQ(s().UltimoCodiceMostrato, 0);
    return righe;
  }
  Ambiente amb;
};

}  // namespace rasolt::test
