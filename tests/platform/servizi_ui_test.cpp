/*
 * Checks how a typed answer is matched to a button and how scripted answers serve the questions a
 * program asks. PulsanteDaRisposta does the matching against the buttons of one question;
 * ServiziUIScriptati takes queued answers, falls back on the default button or, when answers are
 * required, throws DomandaSenzaRisposta. Questions that do get an answer are kept as events.
 */
#include "platform/servizi_ui.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace rasolt {
namespace {

const std::vector<Risposta> kSiNo = {RispSi, RispNo};
const std::vector<Risposta> kSiNoAnnulla = {RispSi, RispNo, RispAnnulla};
const std::vector<Risposta> kOKAnnulla = {RispOK, RispAnnulla};

TEST(ServiziUI, AnswersNameTheirButtonWhateverTheCaseAndTheAccents) {
  struct Caso {
    std::string risposta;
    std::vector<Risposta> pulsanti;
    std::optional<Risposta> attesa;
  };
  // A button is also named by its number: "6" is Si, "7" No, "1" OK. The match is limited to the
  // buttons passed in, so "1" works for OK/Annulla and names nothing for Si/No.
  const Caso casi[] = {
      {"Si", kSiNo, RispSi},        {"si", kSiNo, RispSi},          {"SI", kSiNo, RispSi},
      {"Sì", kSiNo, RispSi},        {"SÌ", kSiNo, RispSi},          {"s\xEC", kSiNo, RispSi},  // Windows-1252
      {"s", kSiNo, RispSi},         {"Yes", kSiNo, RispSi},         {" si ", kSiNo, RispSi},
      {"6", kSiNo, RispSi},         {"No", kSiNo, RispNo},          {"NO", kSiNo, RispNo},
      {"n", kSiNo, RispNo},         {"7", kSiNo, RispNo},           {"Annulla", kSiNoAnnulla, RispAnnulla},
      {"cancel", kSiNoAnnulla, RispAnnulla}, {"ok", kOKAnnulla, RispOK}, {"1", kOKAnnulla, RispOK},
      // Answers that name no button of the question.
      {"forse", kSiNo, std::nullopt}, {"", kSiNo, std::nullopt},     {"Annulla", kSiNo, std::nullopt},
      {"OK", kSiNo, std::nullopt},  {"1", kSiNo, std::nullopt},     {"Si", kOKAnnulla, std::nullopt},
      {"sii", kSiNo, std::nullopt}, {"/home/u/Rasolt/Progetti/a.rsl", kSiNo, std::nullopt},
  };
  for (const Caso& c : casi) EXPECT_EQ(PulsanteDaRisposta(c.risposta, c.pulsanti), c.attesa) << c.risposta;
}

TEST(ServiziUI, AnAnswerThatNamesNoButtonStopsTheQuestion) {
  ServiziUIScriptati ui({"forse"});
  try {
    // Of this message only the part after the CR reaches the reported line, and the title loses
    // its outer blanks.
    ui.Messaggio("Attenzione: molte righe\rSi desidera veramente rimuovere il progetto?", Stile::SiNo,
                 " Rasolt - Rimuovi progetto ");
    FAIL() << "the answer was taken";
  } catch (const DomandaSenzaRisposta& d) {
    EXPECT_EQ(d.Riga(),
              "la risposta \"forse\" non corrisponde a nessun pulsante alla domanda [Rasolt - Rimuovi progetto] "
              "Si desidera veramente rimuovere il progetto? (Si/No)");
  }
  EXPECT_TRUE(ui.Eventi().empty()) << "a question stopped is not answered";
}

TEST(ServiziUI, NoAnswerLeftTakesTheDefaultOnlyWhenAnswersAreNotRequired) {
  // Predefinito2 makes the second button the default. Among Si, No and Annulla that is No, which
  // is returned here and named in the refusal below.
  const int stile = Stile::SiNoAnnulla + Stile::Predefinito2;
  ServiziUIScriptati libera;
  EXPECT_EQ(libera.Messaggio("Salvare?", stile, "T"), RispNo);

  ServiziUIScriptati obbligata;
  obbligata.RisposteObbligatorie(true);
  // A notice with the OK button alone needs no answer.
  EXPECT_EQ(obbligata.Messaggio("Fatto.", Stile::OK + Stile::Informazione, "T"), RispOK);
  try {
    obbligata.Messaggio("Salvare?", stile, "T");
    FAIL() << "the default button was taken";
  } catch (const DomandaSenzaRisposta& d) {
    EXPECT_EQ(d.Riga(), "nessuna risposta alla domanda [T] Salvare? (Si/No/Annulla); con --yes si sceglierebbe No");
  }
  // The refusal leaves the object usable: an answer queued afterwards serves the same question
  // asked again.
  obbligata.AggiungiRisposta("sì");
  EXPECT_EQ(obbligata.Messaggio("Salvare?", stile, "T"), RispSi);
  // The event holds the button's caption, "Si", and not the "sì" that was queued.
  EXPECT_EQ(obbligata.Eventi().back().risposta, "Si");
}

}  // namespace
}  // namespace rasolt
