/*
 * Tests the list of recently opened projects in memory and in its text file. A new name enters at
 * the top and at most four stay; reading drops names whose project does not exist, and writing
 * quotes names with commas. The fixture can set the list directly; entries are then opened by
 * position, counted from 1, and an entry whose file is gone leaves list and project as they were.
 */
#include "model/progetti_recenti.h"

#include <gtest/gtest.h>

#include "comandi_prova.h"
#include "model/comando_apri.h"

namespace rasolt {
namespace {

using test::LeggiByte;
using test::ScriviByte;

class ProgettiRecenti : public test::ComandiProgetto {
 protected:
  std::string Lista() { return s().PercorsoFiles + kFileProgettiRecenti; }
  // Fills the list in memory, first name at position 1; the file on disk is not touched.
  void Elenca(std::initializer_list<const char*> nomi) {
    s().ProgettiRecenti.Svuota();
    for (const char* n : nomi) s().ProgettiRecenti.Aggiungi(n);
  }
};

TEST_F(ProgettiRecenti, NewNamesGoOnTopAndAFifthDropsTheOldest) {
  for (const char* nome : {"A", "B", "C", "D"}) {
    s().NomeProgetto = nome;
    AggiornaRecentFileList(s());
  }
  EXPECT_EQ(Recenti(), (std::vector<std::string>{"D", "C", "B", "A"}));
  s().NomeProgetto = "B";
  AggiornaRecentFileList(s());
  EXPECT_EQ(Recenti(), (std::vector<std::string>{"D", "C", "B", "A"})) << "a listed name keeps its place";
  // "b" counts as new beside "B", so it enters at the top and pushes out "A", the fourth.
  s().NomeProgetto = "b";
  AggiornaRecentFileList(s());
  EXPECT_EQ(Recenti(), (std::vector<std::string>{"b", "D", "C", "B"})) << "names are compared with their case";
  for (const char* anonimo : {"Anonimo", "ANONIMO"}) {
    s().NomeProgetto = anonimo;
    AggiornaRecentFileList(s());
  }
  EXPECT_EQ(Recenti(), (std::vector<std::string>{"b", "D", "C", "B"})) << "the unnamed project is never listed";
}

TEST_F(ProgettiRecenti, ReadingKeepsUpToFourExistingPlainNames) {
  for (const char* nome : {"Uno", "Due", "Tre", "Quattro", "Cinque", "Con, virgola"}) ScriviByte(Cartella("Progetti") + nome + ".rsl", "x");
  // Dropped are the blank line, Manca without a file, the name with a path, and the second Uno. An
  // unquoted line ends at its comma and loses its outer spaces, giving Due; with Tre four are
  // found, so Quattro and Cinque are left out.
  ScriviByte(Lista(),
             "Uno\r\n\r\nManca\r\n../Progetti/Uno\r\n\"Con, virgola\"\r\nUno\r\n  Due  ,resto\r\nTre\r\nQuattro\r\nCinque\r\n");
  LeggiProgettiRecenti(s());
  EXPECT_EQ(Recenti(), (std::vector<std::string>{"Uno", "Con, virgola", "Due", "Tre"}));

  std::filesystem::remove(Lista());
  LeggiProgettiRecenti(s());
  EXPECT_TRUE(Recenti().empty());
}

TEST_F(ProgettiRecenti, WritingPadsToFourLinesAndReadsBack) {
  for (const char* nome : {"Casa", "Con, virgola", "Scuola"}) ScriviByte(Cartella("Progetti") + nome + ".rsl", "x");
  Elenca({"Casa", "Con, virgola", "Scuola"});
  ScriviProgettiRecenti(s());
  EXPECT_EQ(LeggiByte(Lista()), "Casa\r\n\"Con, virgola\"\r\nScuola\r\n\r\n");
  s().ProgettiRecenti.Svuota();
  LeggiProgettiRecenti(s());
  EXPECT_EQ(Recenti(), (std::vector<std::string>{"Casa", "Con, virgola", "Scuola"}));

  s().ProgettiRecenti.Svuota();
  ScriviProgettiRecenti(s());
  EXPECT_EQ(LeggiByte(Lista()), "Casa\r\n\"Con, virgola\"\r\nScuola\r\n\r\n") << "an empty list leaves the file";
}

TEST_F(ProgettiRecenti, AnEntryWhoseProjectIsGoneGives159AndChangesNothing) {
  ScriviProgettoProva("Attuale");
  ApriProva("Attuale");
  // Set after the opening, so the list holds exactly these two; no file was written for the
  // second.
  Elenca({"Attuale", "Cancellato"});
  const auto file = FileUtente();
  ApriProgettoRecente(s(), 2);
  EXPECT_EQ(s().UltimoCodiceMostrato, -159);
  EXPECT_EQ(Recenti(), (std::vector<std::string>{"Attuale", "Cancellato"}));
  EXPECT_EQ(s().NomeProgetto, "Attuale");
  EXPECT_EQ(FileUtente(), file);
}

TEST_F(ProgettiRecenti, AnEntryOpensWithoutTheDialogAndMovesToTheTop) {
  ScriviProgettoProva("Primo");
  ScriviProgettoProva("Secondo");
  ScriviProgettoProva("Terzo");
  ApriProva("Primo");
  Elenca({"Primo", "Secondo", "Terzo"});
  // Entry 3 moves to the top and the others keep their order.
  ApriProgettoRecente(s(), 3);
  EXPECT_EQ(s().NomeProgetto, "Terzo");
  EXPECT_EQ(s().modello.CommentoProgetto, "Terzo");
  EXPECT_TRUE(ui().Eventi(EventoUI::Tipo::File).empty());
  EXPECT_EQ(Recenti(), (std::vector<std::string>{"Terzo", "Primo", "Secondo"}));
}

}  // namespace
}  // namespace rasolt
