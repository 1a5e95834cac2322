/*
 * Checks the image gallery: which files a folder offers, how the typed interval is read, and how
 * the position moves. The folder functions are tried on a temporary directory with mixed-case
 * extensions. Galleria is driven through its calls alone, with time passed in as a number, so no
 * test waits for a clock.
 */
#include "drawing/galleria.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/cartelle.h"
#include "supporto/supporto.h"

namespace rasolt::test {
namespace {

using Nomi = std::vector<std::string>;

TEST(GalleriaTest, ElenchiDellaCartella) {
  CartellaTemporanea c;
  const std::string dir = c.Percorso() + "/";
  for (const char* f : {"x.bmp", "x.jpg", "B.BMP", "a.jpg", "c.txt", "Casa.rsl", "altro.RSL"}) ScriviByte(dir + f, "");
  // A directory with an image extension must not be listed as an image.
  CreaCartella(dir + "cartella.bmp");
  // Names lose their extension and sort without regard to case. A bitmap and a JPEG of the same
  // name give two entries.
  EXPECT_EQ(ElencoImmaginiGalleria(dir), (Nomi{"a", "B", "x", "x"}));
  EXPECT_EQ(ElencoProgettiGalleria(dir), (Nomi{"altro", "Casa"}));
  // Both "x" entries show the bitmap.
  EXPECT_EQ(FileImmagineGalleria(dir, "x"), dir + "x.bmp");
  EXPECT_EQ(FileImmagineGalleria(dir, "a"), dir + "a.jpg");
  EXPECT_EQ(FileImmagineGalleria(dir, "B"), dir + "B.BMP");
  // A name that leads out of the folder, like an unknown one, gives an empty string.
  EXPECT_EQ(FileImmagineGalleria(dir, "../x"), "");
  EXPECT_EQ(FileImmagineGalleria(dir, "manca"), "");
  EXPECT_TRUE(ElencoImmaginiGalleria(dir + "non-esiste/").empty());
}

TEST(GalleriaTest, ProgettoIniziale) {
  EXPECT_EQ(ProgettoGalleriaIniziale("", "Casa"), "Casa");
  // The placeholder name is recognised in any mix of cases and treated like an empty one.
  EXPECT_EQ(ProgettoGalleriaIniziale("AnOnImO", "Casa"), "Casa");
  EXPECT_EQ(ProgettoGalleriaIniziale("Scuola", "Casa"), "Scuola");
  // "Casa" and "casa" both match when case is ignored; the first wins, counted from 0.
  EXPECT_EQ(PosizioneProgettoGalleria({"altro", "Casa", "casa"}, "CASA"), 1);
  EXPECT_EQ(PosizioneProgettoGalleria({"altro"}, "Casa"), -1);
}

TEST(GalleriaTest, Intervallo) {
  struct Caso {
    const char* testo;
    int16_t atteso;
  };
  // Values are held between 1 and 30, and text that is not a number gives 1.
  for (const Caso& c : {Caso{"0", 1}, {"", 1}, {"45", 30}, {"abc", 1}, {"7", 7}, {"30", 30}, {"999", 30}})
    EXPECT_EQ(IntervalloSequenzaDa(c.testo), c.atteso) << c.testo;
  EXPECT_TRUE(TastoIntervalloSequenza('4', 2, false));
  // Three characters is the limit, so a fourth digit is refused unless the last argument is true.
  EXPECT_FALSE(TastoIntervalloSequenza('4', 3, false));
  EXPECT_TRUE(TastoIntervalloSequenza('4', 3, true));
  EXPECT_FALSE(TastoIntervalloSequenza('-', 0, false));
}

TEST(GalleriaTest, NavigazioneSenzaGiroLaSequenzaGira) {
  Galleria g;
  g.Elenca({"a", "b", "c"});
  EXPECT_EQ(g.IndiceImmagine(), 1);
  EXPECT_EQ(g.Didascalia("P", false), "P: a");
  EXPECT_EQ(g.Etichetta(), " 1 / 3 ");
  EXPECT_FALSE(g.Prima());
  EXPECT_FALSE(g.Precedente());
  EXPECT_TRUE(g.Ultima());
  EXPECT_EQ(g.NomeImmagine(), "c");
  EXPECT_FALSE(g.Successiva());
  EXPECT_FALSE(g.Ultima());
  EXPECT_TRUE(g.Precedente());
  EXPECT_EQ(g.Didascalia("P", true), " P: b");
  // Scegli counts from 0 while IndiceImmagine counts from 1, so with three images 2 is the last
  // valid choice.
  EXPECT_TRUE(g.Scegli(2));
  EXPECT_FALSE(g.Scegli(3));

  ASSERT_TRUE(g.CommutaSequenza(2));
  EXPECT_TRUE(g.SequenzaAttiva());
  // 25 steps of 0.1 make 2.5, past the interval of 2, yet the progress stops at 2. Time alone does
  // not change the image: AvanzaSequenza does, wrapping from "c" to "a" and resetting the
  // progress.
  for (int i = 0; i < 25; ++i) g.AvanzaTempo(0.1);
  EXPECT_DOUBLE_EQ(g.Avanzamento(), 2);  // never beyond the interval
  g.AvanzaSequenza();
  EXPECT_EQ(g.NomeImmagine(), "a");
  EXPECT_EQ(g.Avanzamento(), 0);
  // The same call stops a running sequence and again returns true, so the result reports a change
  // of state, not that it is running.
  EXPECT_TRUE(g.CommutaSequenza(2));
  EXPECT_FALSE(g.SequenzaAttiva());
}

TEST(GalleriaTest, UnaONessunaImmagine) {
  Galleria g;
  g.Elenca({"solo"});
  EXPECT_FALSE(g.CommutaSequenza(3));
  EXPECT_FALSE(g.SequenzaAttiva());
  EXPECT_FALSE(g.Prima() || g.Precedente() || g.Successiva() || g.Ultima());
  // Listing nothing drops the position to 0, and the caption is then the title alone.
  g.Elenca({});
  EXPECT_EQ(g.IndiceImmagine(), 0);
  EXPECT_EQ(g.Etichetta(), " 0 / 0 ");
  EXPECT_EQ(g.Didascalia("Casa", false), "Casa");
  EXPECT_EQ(g.Didascalia("Casa", true), " Casa");
  EXPECT_FALSE(g.Prima() || g.Precedente() || g.Successiva() || g.Ultima());
}

}  // namespace
}  // namespace rasolt::test
