/*
 * Runs the data check-up on example projects, in most tests after spoiling them in a chosen way,
 * and judges it by what it leaves behind. A test loads a project, edits s().modello, calls
 * EseguiCheckUpDati and then reads the list file, the code in CodiceMessaggio and the events
 * recorded by the ui. The second argument is false for a check-up asked for by command and true
 * for one started by an analysis, which repairs the model without announcing it.
 */
#include "analysis/statica/check_up.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "analysis/calcolo.h"
#include "analysis/statica/analisi_prova.h"
#include "analysis/statica/analisi_statica.h"
#include "model/indici_piani.h"
#include "model/sessione.h"
#include "platform/servizi_ui.h"
#include "supporto/supporto.h"

namespace rasolt {
namespace {

class CheckUp : public test::ProgettoAnalisi {
 protected:
  // Reads the list from disk at each call, so it must follow the EseguiCheckUpDati whose result is
  // wanted.
  std::vector<std::string> Elenco() { return test::Righe(test::LeggiByte(s().PercorsoFiles + kFileCheckUp)); }
  bool HaRiga(const std::string& riga) {
    const auto righe = Elenco();
    return std::find(righe.begin(), righe.end(), riga) != righe.end();
  }
  // Counts whole lines equal to `riga`; a line with the same start and a longer end does not
  // count.
  int Conta(const std::string& riga) {
    const auto righe = Elenco();
    return static_cast<int>(std::count(righe.begin(), righe.end(), riga));
  }
  // The perimeter slab of a floor removed.
  void TogliPerimetro(int piano) {
    Modello& m = s().modello;
    // Goes from the last slab down, so a removal cannot shift a slab that is still to be visited.
    for (int i = m.Piani(piano).UltimoSolaio; i >= m.Piani(piano).PrimoSolaio; --i)
      if (m.Solai(i).Schema == 'E') EliminaSolaio(m, i);
  }
};

TEST_F(CheckUp, TheExamplesHaveNoDataError) {
  for (const char* nome : {"Casa-Nuova", "Casa-Esistente"}) {
    Carica(nome);
    EseguiCheckUpDati(s(), false);
    EXPECT_EQ(s().CodiceMessaggio, 0) << nome;
    EXPECT_EQ(Conta("Nessun errore rilevato"), 3) << nome;
    // The list is compared whole: an extra line, a changed order or a blank line after the last
    // section would fail too.
    const std::vector<std::string> titoli = {"ERRORI NEI DATI PARETI:", "Nessun errore rilevato", "",
                                             "ERRORI NEI DATI FONDAZIONI:", "Nessun errore rilevato", "",
                                             "ERRORI NEI DATI SOLAI:", "Nessun errore rilevato"};
    EXPECT_EQ(Elenco(), titoli) << nome;
    EXPECT_TRUE(ui().Eventi(EventoUI::Tipo::Testo).empty());
    EXPECT_TRUE(Messaggi().empty());
  }
}

TEST_F(CheckUp, ErrorLinesNameElementAndFloor) {
  Carica("Casa-Nuova");
  Modello& m = s().modello;
  // The model's index runs over all floors, while the list numbers walls from 1 on each floor:
  // PrimaParete + 2 is reported as wall 3 of floor 2.
  m.Pareti(m.Piani(2).PrimaParete + 2).Lx = 0;
  // The foundations of 2Y move to another line: the ground-floor slabs on 2Y miss it.
  for (Fondazione& f : m.Fondazioni)
    if (f.Allineamento == "2Y") f.Allineamento = "9Y";
  EseguiCheckUpDati(s(), false);
  EXPECT_NE(s().CodiceMessaggio, 0);
  EXPECT_TRUE(HaRiga("Geometria: Lx o Ly parete 3, piano 2"));
  const auto righe = Elenco();
  // The foundation level is named in words, not by a floor number; which slab lines carry it is
  // left open, one is enough.
  bool fondazione = false;
  for (const auto& r : righe) fondazione |= r.find(", piano di fondazione") != std::string::npos;
  EXPECT_TRUE(fondazione);
  const auto testi = ui().Eventi(EventoUI::Tipo::Testo);
  ASSERT_EQ(testi.size(), 1u);
  EXPECT_EQ(testi[0].titolo, "Check-up Dati");
  EXPECT_NE(testi[0].testo.find("Geometria: Lx o Ly parete 3, piano 2"), std::string::npos);
}

// A vault whose rise exceeds its half span cannot stand: the check-up lists it among the slab
// errors with its floor, its number, its rise and its half span, and the analysis started with
// the check-up skipped stops at the slab with that cause in its message. Slab 5 of Casa-Nuova is
// the first of floor 1, 5 m by 4.5 m between the alignments 1Y, 2X, 2Y and 1X, joists along Y.
TEST_F(CheckUp, AVaultRisingAboveItsHalfSpan) {
  struct Caso {
    char schema;
    int16_t freccia;  // cm
    bool spintaEliminata;
    std::string errore;  // the end of the check-up line, empty when the vault is sound
  };
  const std::string riga = "Solaio a Volta: Altezza di Imposta non corretta per il solaio 1, piano 1";
  // Joists along Y span 4.5 m, so the limit for 'B' is 2.25 m: 226 cm fails by one centimetre and
  // 225, exactly the limit, passes. With the thrust eliminated even 900 cm passes. 'P' has a wider
  // limit, 2.68 m, so 260 cm is accepted there though it would fail as 'B'.
  for (const Caso& caso : {Caso{'B', 900, false, ": freccia della volta 9.00 m maggiore del raggio 2.25 m"},
                           Caso{'B', 226, false, ": freccia della volta 2.26 m maggiore del raggio 2.25 m"},
                           Caso{'B', 225, false, ""}, Caso{'B', 100, false, ""}, Caso{'B', 900, true, ""},
                           Caso{'P', 900, false, ": freccia della volta 9.00 m maggiore del raggio 2.68 m"},
                           Caso{'P', 260, false, ""}}) {
    SCOPED_TRACE(std::string(1, caso.schema) + " " + std::to_string(caso.freccia) + (caso.spintaEliminata ? " senza spinta" : ""));
    // Loaded anew for each case, so the slab edited by the case before does not carry over.
    Carica("Casa-Nuova");
    Solaio& sl = s().modello.Solai(5);
    sl.Schema = caso.schema;
    sl.HImposta = caso.freccia;
    sl.SpintaEliminata = caso.spintaEliminata;
    EseguiCheckUpDati(s(), false);
    if (caso.errore.empty()) {
      EXPECT_EQ(s().CodiceMessaggio, 0);
      EXPECT_EQ(Conta("Nessun errore rilevato"), 3);
      continue;
    }
    EXPECT_EQ(s().CodiceMessaggio, -523);
    const auto righe = Elenco();
    // The search starts at the slab title, so the line would not count under walls or foundations.
    // If the title is missing, `solai` is already the end and the expectation fails.
    const auto solai = std::find(righe.begin(), righe.end(), "ERRORI NEI DATI SOLAI:");
    EXPECT_NE(std::find(solai, righe.end(), riga + caso.errore), righe.end());

    // The run that skips the check-up meets the vault at the slab loads of floor 1.
    s().CodiceMessaggio = 0;
    s().NonMostrareMessaggi = true;
    ui().AzzeraEventi();
    EXPECT_EQ(EseguiAnalisiStatica(s()), nullptr);
    const std::vector<std::string> messaggi = Messaggi();
    ASSERT_EQ(messaggi.size(), 1u);
    EXPECT_NE(messaggi[0].find("Calcolo Aree di Influenza e Carichi dai Solai, al piano 1"), std::string::npos) << messaggi[0];
    // Takes the text after "volta " (6 characters) from the check-up line, for example "9.00 m
    // maggiore del raggio 2.25 m", and expects the same figures in the analysis message, closed by
    // a full stop.
    EXPECT_NE(messaggi[0].find("Causa: freccia della volta " + caso.errore.substr(caso.errore.find("volta ") + 6) + "."),
              std::string::npos)
        << messaggi[0];
    // The session is the same for the next case, whose check-up has to start with the flag off.
    s().NonMostrareMessaggi = false;
  }
}

TEST_F(CheckUp, NoFoundationOfKindFOrS) {
  Carica("Casa-Nuova");
  for (Fondazione& f : s().modello.Fondazioni) {
    // The type is held both as text and as a code; the two are changed together so that they
    // agree.
    f.Tipologia = "P";
    f.CodiceTipologia = FondazionePalo;
  }
  EseguiCheckUpDati(s(), false);
  EXPECT_EQ(s().CodiceMessaggio, -526);
  EXPECT_TRUE(HaRiga("Fondazioni: occorre almeno una fondazione di tipo F (superficiale) o S (su pali)"));
}

TEST_F(CheckUp, AFloorWithEveryWallOnXLacksBothDirections) {
  CaricaPiani("Casa-Nuova", 1);
  // Walls on X alignments stay where they are and those on Y join 1X. One direction left empty is
  // enough for both lines, the one on bearing and the one on bracing elements.
  for (Parete& p : s().modello.Pareti)
    if (p.Allineamento.find('Y') != std::string::npos) p.Allineamento = "1X";
  EseguiCheckUpDati(s(), false);
  EXPECT_TRUE(HaRiga("Piano 1: occorre almeno un elemento verticale portante (parete o pilastro) per ognuna delle due "
                     "direzioni X e Y"));
  EXPECT_TRUE(HaRiga("Piano 1: occorre almeno un elemento verticale di controvento (parete o pilastro) per ognuna "
                     "delle due direzioni X e Y"));
}

TEST_F(CheckUp, AFloorWithAWallErrorGetsNoPerimeter) {
  Carica("Casa-Nuova");
  TogliPerimetro(2);
  s().modello.Pareti(1).HCalcolo = 0;
  // Counted after the perimeter was taken away, so an equal count at the end means that none was
  // built.
  const int solai = s().modello.NumSolai();
  EseguiCheckUpDati(s(), false);
  EXPECT_EQ(s().modello.NumSolai(), solai);
  for (const auto& r : Elenco()) EXPECT_EQ(r.find("Perimetro di Piano"), std::string::npos) << r;
}

TEST_F(CheckUp, AMissingPerimeterIsBuiltFromTheWallsAndSaved) {
  Carica("Casa-Nuova");
  TogliPerimetro(2);
  // Cleared first, so that finding them true afterwards proves this run set them.
  s().RisultatiStaticaNonValidi = s().RisultatiSismicaNonValidi = s().RisultatiEspertoNonValidi = false;
  EseguiCheckUpDati(s(), false);
  // The model changed: its results are out of date, and the save deleted their files.
  EXPECT_TRUE(s().RisultatiStaticaNonValidi && s().RisultatiSismicaNonValidi && s().RisultatiEspertoNonValidi);
  const Modello& m = s().modello;
  // The rebuilt perimeter is expected as the last slab of its floor, and UltimoSolaio has to
  // include it.
  const Solaio& perimetro = m.Solai(m.Piani(2).UltimoSolaio);
  EXPECT_EQ(perimetro.Schema, 'E');
  EXPECT_EQ(perimetro.Maglia, "1Y 3X 3Y 1X");
  // A perimeter that could be built is announced but is not an error: the code stays 0.
  EXPECT_EQ(s().CodiceMessaggio, 0);
  ASSERT_EQ(Messaggi().size(), 1u);
  EXPECT_NE(Messaggi()[0].find("Perimetri di Piano mancanti"), std::string::npos);
  EXPECT_FALSE(s().ProgettoModificato) << "the project is saved";
}

TEST_F(CheckUp, FromAnAnalysisNoPerimeterOrRemovalIsAnnounced) {
  Carica("Casa-Nuova");
  TogliPerimetro(2);
  // A wall entered twice.
  Modello& m = s().modello;
  // Worked out before the insertion, which may move UltimaParete. The new place comes first, then
  // the copy of the wall before it, so the two coincide in every field.
  const int i = m.Piani(1).UltimaParete + 1;
  InserisciParete(m, 1, i);
  m.Pareti(i) = m.Pareti(i - 1);
  // Counted with the duplicate in, so one less means that just the copy went.
  const int pareti = m.NumPareti();
  EseguiCheckUpDati(s(), true);
  EXPECT_EQ(s().CodiceMessaggio, 0);
  EXPECT_TRUE(Messaggi().empty());
  EXPECT_EQ(m.NumPareti(), pareti - 1);
  EXPECT_EQ(m.Solai(m.Piani(2).UltimoSolaio).Schema, 'E');
}

TEST_F(CheckUp, FromTheCommandARemovalIsAnnouncedAndSaved) {
  Carica("Casa-Nuova");
  Modello& m = s().modello;
  const int i = m.Piani(1).UltimaParete + 1;
  InserisciParete(m, 1, i);
  m.Pareti(i) = m.Pareti(i - 1);
  EseguiCheckUpDati(s(), false);
  // The same duplicate gives 0 when the check-up comes from an analysis; here the removal has its
  // own code and one message.
  EXPECT_EQ(s().CodiceMessaggio, -1064);
  ASSERT_EQ(Messaggi().size(), 1u);
  EXPECT_NE(Messaggi()[0].find("rimossi alcuni elementi coincidenti  nelle pareti."), std::string::npos)
      << Messaggi()[0];
}

TEST_F(CheckUp, ASteelColumnWithoutItsSection) {
  CaricaPiani("Casa-Nuova", 1);
  Parete& p = s().modello.Pareti(1);
  p.Tipologia = "HEZ 999";
  p.CodiceTipologia = TipoPilastroAcciaio;
  p.Materiale = 2;
  // Kept to show that a section not found leaves the area as it was, neither zeroed nor
  // recomputed.
  const double area = p.Area;
  EseguiCheckUpDati(s(), false);
  EXPECT_TRUE(HaRiga("Acciaio: sezione inesistente in Files\\Acciaio.dat per il pilastro 1, piano 1"));
  EXPECT_EQ(s().modello.Pareti(1).Area, area) << "the check-up only looks";
}

TEST_F(CheckUp, AnAnalysisStoppedByTheCheckUpClearsTheSeismicRequest) {
  Carica("Casa-Nuova");
  s().modello.Pareti(1).ModuloElastico = 0;
  // Set beforehand, because a check-up that stops the analysis must also drop the seismic run that
  // was to follow.
  s().SismicaRichiesta = true;
  EseguiCheckUpDati(s(), true);
  EXPECT_EQ(s().CodiceMessaggio, -511);
  EXPECT_FALSE(s().SismicaRichiesta);
  EXPECT_TRUE(Messaggi().empty()) << "the list is the message";
}

}  // namespace
}  // namespace rasolt
