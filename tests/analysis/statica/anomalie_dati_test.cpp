/*
 * Plants one fault at a time in an example project and checks how the data search reports it: in
 * the returned lists, in the text files it writes, in the questions it asks and in the corrections
 * it applies. The faults sit on the first wall of floor 1 or, for strips, on the first strip of
 * that floor. Files are decoded to UTF-8 before their lines are compared, except where the bytes
 * themselves are the point. Scripted answers drive the interactive part, and must be queued before
 * the search starts.
 */
#include "analysis/statica/anomalie_dati.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "analysis/calcolo_prova.h"
#include "analysis/statica/analisi_prova.h"
#include "analysis/statica/check_up.h"
#include "model/annulla.h"
#include "model/geometria.h"
#include "model/sessione.h"
#include "platform/codifica.h"
#include "platform/servizi_ui.h"
#include "supporto/supporto.h"

namespace rasolt {
namespace {

class AnomalieDatiProva : public test::ProgettoAnalisi {
 protected:
  // A file's lines, read from Windows-1252.
  std::vector<std::string> File(const char* nome) {
    return test::Righe(Utf8DaWindows1252(test::LeggiByte(s().PercorsoFiles + nome)));
  }
  // The first wall of floor 1, put on `allineamento`.
  Parete& Prima(const std::string& allineamento) {
    // A reference into the live model, so edits made through it are what the search sees. The wall
    // is moved to the named alignment even when the caller wants just its angle changed.
    Parete& p = s().modello.Pareti(s().modello.Piani(1).PrimaParete);
    p.Allineamento = allineamento;
    return p;
  }
  const Allineamento& Tabella(const std::string& nome) {
    for (const Allineamento& a : s().modello.Allineamenti)
      if (a.Nome == nome) return a;
    // A reference has to be returned, so a name missing from the table ends the test with an
    // exception.
    throw std::runtime_error(nome);
  }
  bool Contiene(const std::vector<std::string>& righe, const std::string& riga) {
    return std::find(righe.begin(), righe.end(), riga) != righe.end();
  }
};

TEST_F(AnomalieDatiProva, GliEsempiNonHannoAnomalie) {
  for (const char* nome : {"Casa-Nuova", "Casa-Esistente"}) {
    Carica(nome);
    const AnomalieDati a = CercaAnomalieDati(s(), false);
    // On failure the report itself is printed, which tells which anomaly was found.
    EXPECT_FALSE(a.Trovate()) << nome << "\n" << test::LeggiByte(s().PercorsoFiles + kFileAnomalie);
  }
}

TEST_F(AnomalieDatiProva, AngoloDiversoDallAllineamento) {
  Carica("Casa-Nuova");
  const std::string nome = "2X";
  Parete& p = Prima(nome);
  const double linea = NormalizzaAngolo180(double{Tabella(nome).Linee(1).Angolo});
  // The wall's angle is a whole number of degrees, so the line is rounded first; 45° off lies far
  // outside the 2° that still pass.
  p.Angolo = static_cast<int16_t>(std::lround(linea) + 45);
  const int w = s().modello.Piani(1).PrimaParete;
  const AnomalieDati a = CercaAnomalieDati(s(), false);
  const auto righe = File(kFileAnomalie);
  ASSERT_GE(righe.size(), 4u);
  EXPECT_EQ(std::vector<std::string>(righe.begin(), righe.begin() + 4),
            (std::vector<std::string>{"ANGOLI - ALLINEAMENTI", "", "PIANO 1:", "n°   1: angolo diverso dall'allineamento"}));
  // Read raw: in Windows-1252 the degree sign is the single byte B0, while UTF-8 would put C2
  // before it and the search would find nothing.
  EXPECT_NE(test::LeggiByte(s().PercorsoFiles + kFileAnomalie).find("n\xB0   1"), std::string::npos);
  ASSERT_FALSE(a.Allineamenti.empty());
  // A type 1 anomaly carries the angle of the line and leaves the suggested name empty.
  EXPECT_EQ(a.Allineamenti[0], (AnomaliaAllineamento{1, 1, static_cast<int16_t>(w), linea, ""}));
  const std::string record = File(kFileAnomalieAllineamenti)[0];
  ASSERT_EQ(record.rfind("1,1," + std::to_string(w) + ",", 0), 0u) << record;
  // The fourth field is compared as a number with a tolerance, since the file holds the angle as
  // text.
  EXPECT_NEAR(test::NumeriRiga(record)[3], linea, 1e-4);
}

TEST_F(AnomalieDatiProva, DueOCentosettantottoGradiNonSonoAnomalie) {
  Carica("Casa-Nuova");
  const std::string nome = "2X";
  Parete& p = Prima(nome);
  const long linea = std::lround(NormalizzaAngolo180(double{Tabella(nome).Linee(1).Angolo}));
  // Directions repeat every 180°, so 178° is as close to the line as 2° on the other side: for a
  // line at 0°, a wall at 178° lies at -2°.
  for (long scarto : {2L, 178L}) {
    p.Angolo = static_cast<int16_t>(linea + scarto);
    const AnomalieDati a = CercaAnomalieDati(s(), false);
    // Type 2 may still turn up; what must not is the angle anomaly.
    for (const AnomaliaAllineamento& x : a.Allineamenti) EXPECT_NE(x.Tipo, 1) << scarto;
  }
}

TEST_F(AnomalieDatiProva, AllineamentoPiuVicinoDellAltraDirezione) {
  Carica("Casa-Nuova");
  Parete& p = Prima("3Y");
  // A wall long in X named on a Y alignment: the nearest X alignment is suggested.
  p.Angolo = 0;
  // Makes Lx the longer side whatever the example holds, so the wall plainly runs along X.
  p.Lx = std::max(p.Lx, p.Ly) + 1;
  const AnomalieDati a = CercaAnomalieDati(s(), false);
  ASSERT_FALSE(a.Allineamenti.empty());
  const AnomaliaAllineamento& x = a.Allineamenti[0];
  EXPECT_EQ(x.Tipo, 2);
  EXPECT_NE(x.Allineamento.find('X'), std::string::npos);
  EXPECT_TRUE(Contiene(File(kFileAnomalie), "n°   1: probabile " + x.Allineamento + " anziché 3Y"));
  // A type 2 record ends with the suggested name in quotes, where type 1 has the angle.
  EXPECT_EQ(File(kFileAnomalieAllineamenti)[0],
            "2,1," + std::to_string(s().modello.Piani(1).PrimaParete) + ",\"" + x.Allineamento + "\"");
}

TEST_F(AnomalieDatiProva, StrisciaSenzaRiferimenti) {
  Carica("Casa-Nuova");
  Modello& m = s().modello;
  int w = 0;
  // 0 stands for no strip found, and the loop ends at the first one; the ASSERT after it keeps
  // index 0 from being used.
  for (int i = m.Piani(1).PrimaParete; i <= m.Piani(1).UltimaParete && w == 0; ++i)
    if (m.Pareti(i).CodiceTipologia == TipoStriscia) w = i;
  ASSERT_NE(w, 0);
  // The type code still says strip, but the text no longer names anything the strip refers to.
  m.Pareti(w).Tipologia = "S";
  const AnomalieDati a = CercaAnomalieDati(s(), false);
  ASSERT_EQ(a.Strisce.size(), 1u);
  EXPECT_EQ(a.Strisce[0].Indice, w);
  EXPECT_EQ(File(kFileAnomalieSFT), std::vector<std::string>{std::to_string(w)});
  const auto righe = File(kFileAnomalie);
  ASSERT_GE(righe.size(), 7u);
  EXPECT_EQ(righe[0], "POSSIBILI DATI INCOMPLETI");
  // The heading block takes the first four lines, and this blank one parts it from the floor's
  // list.
  EXPECT_EQ(righe[4], "");
  EXPECT_EQ(righe[5], "PIANO 1:");
}

// Highlighting selects and saves nothing; correcting saves, and one undo step gives the angle
// back.
TEST_F(AnomalieDatiProva, EvidenziaECorreggi) {
  Carica("Casa-Nuova");
  const std::string progetto = s().PercorsoProgetti + s().NomeProgetto + ".rsl";
  Parete& p = Prima("2X");
  const int w = s().modello.Piani(1).PrimaParete;
  const long linea = std::lround(NormalizzaAngolo180(double{Tabella("2X").Linee(1).Angolo}));
  p.Angolo = static_cast<int16_t>(linea + 45);
  // The undo chain starts from the wall as edited.
  ImpostaAnnullaAttivo(s(), true);
  // The file as it stands on disk, without the 45° edit, which lives in memory alone.
  const std::string salvato = test::LeggiByte(progetto);
  // Angles yes, alignments no, strips no, correction no.
  for (const char* r : {"Si", "No", "No", "No"}) ui().AggiungiRisposta(r);
  CercaAnomalieDati(s(), false);
  // No answer left over shows that all four questions were asked, even after a "No".
  EXPECT_EQ(ui().RisposteRimaste(), 0u);
  EXPECT_TRUE(s().modello.Pareti(w).Selezionato);
  EXPECT_EQ(s().modello.Pareti(w).Angolo, linea + 45);
  EXPECT_EQ(test::LeggiByte(progetto), salvato);
  EXPECT_EQ(ui().Eventi(EventoUI::Tipo::Testo).size(), 1u);

  ui().AzzeraEventi();
  // The same answers except the last, which now accepts the correction.
  for (const char* r : {"Si", "No", "No", "Si"}) ui().AggiungiRisposta(r);
  CercaAnomalieDati(s(), false);
  // The corrected angle is the line's angle rounded to a whole degree.
  EXPECT_EQ(s().modello.Pareti(w).Angolo, linea);
  EXPECT_NE(test::LeggiByte(progetto), salvato);
  EXPECT_EQ(s().UltimoCodiceMostrato, -113);
  ASSERT_TRUE(Annulla(s()));
  EXPECT_EQ(s().modello.Pareti(w).Angolo, linea + 45);
}

TEST_F(AnomalieDatiProva, IlCheckUpDelComandoLeCercaQuelloDellAnalisiNo) {
  Carica("Casa-Nuova");
  // Plants an angle anomaly, so the silence of the first check-up below can't come from having
  // nothing to find.
  Prima("2X").Angolo = 45;
  // With true, as the analysis calls it, the search is left out; with false, as the command does,
  // the anomaly is reported and the code set.
  EseguiCheckUpDati(s(), true);
  EXPECT_EQ(s().CodiceMessaggio, 0);
  EXPECT_TRUE(ui().Eventi(EventoUI::Tipo::Testo).empty());
  EseguiCheckUpDati(s(), false);
  EXPECT_EQ(s().CodiceMessaggio, -9999);
  ASSERT_EQ(ui().Eventi(EventoUI::Tipo::Testo).size(), 1u);
  EXPECT_EQ(ui().Eventi(EventoUI::Tipo::Testo)[0].titolo, kTitoloAnomalie);
}

}  // namespace
}  // namespace rasolt
