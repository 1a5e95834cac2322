/*
 * Checks menu captions that carry their marks inside the text: "|#" with an icon key, then "|^"
 * with a number that differs between ticked and unticked. DidascaliaSenzaMarche gives the bare
 * caption back.
 */
#include "shell/didascalie_menu.h"

#include <gtest/gtest.h>

#include <string>

namespace rasolt {
namespace {

TEST(DidascalieMenu, CheckItemClickedThreeTimesKeepsOneMark) {
  std::string d = ConIcona("A&vvio rapido", "Avvio");
  bool spuntata = false;
  d = RinnovaSpunta(d, spuntata, true);
  for (int i = 0; i < 3; ++i) {
    spuntata = !spuntata;
    d = RinnovaSpunta(d, spuntata, true);
  }
  // Three flips from false end on true, hence 16711680. Four renewals leave one mark because each
  // replaces the mark before it.
  EXPECT_EQ(d, "A&vvio rapido|#Avvio|^16711680");
  EXPECT_EQ(d.find("|^"), d.rfind("|^"));
  EXPECT_EQ(DidascaliaSenzaMarche(d), "A&vvio rapido");
}

TEST(DidascalieMenu, IconMenusOffKeepThePlainCaption) {
  // With the last argument false even a ticked item gets no mark.
  EXPECT_EQ(RinnovaSpunta("Ripeti Stampa", true, false), "Ripeti Stampa");
}

TEST(DidascalieMenu, MarksAtLoad) {
  EXPECT_EQ(RinnovaSpunta(">   automaticamente dopo l'&elaborazione", true, true),
            ">   automaticamente dopo l'&elaborazione|^16711680");
  EXPECT_EQ(RinnovaSpunta("Ripeti Stampa", false, true), "Ripeti Stampa|^8421376");
  EXPECT_EQ(ChiaveIconaProgetto("mnuFileNuovo"), "Nuovo");
  // The key is not always the menu name without its prefix.
  EXPECT_EQ(ChiaveIconaProgetto("mnuFinestraDisponi"), "DisponiSingola");
  EXPECT_EQ(ChiaveIconaProgetto("mnuFileImposta"), "") << "plain caption";
  EXPECT_TRUE(VoceConSpunta("mnuEseguiInvariata"));
  EXPECT_FALSE(VoceConSpunta("mnuFileStampa"));
}

}  // namespace
}  // namespace rasolt
