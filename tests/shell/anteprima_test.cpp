/*
 * Checks the preview helpers: sorting a path into a preview kind, cutting the comment out of a
 * project's bytes, scaling a picture down to its pane and finding a project's picture. The first
 * three work on plain values, in tables or single calls, and share no state; the last needs real
 * files in a temporary folder, because its answer depends on which names exist there.
 */
#include "shell/anteprima.h"

#include <gtest/gtest.h>

#include "supporto/supporto.h"

namespace rasolt {
namespace {

TEST(Anteprima, KindByTheLowerCasePath) {
  // In the last row .rsl stands in a folder's name, yet it outweighs the .bmp at the end.
  const std::pair<const char*, TipoAnteprima> casi[] = {
      {"/p/Casa.RSL", TipoAnteprima::Progetto}, {"/p/nota.txt", TipoAnteprima::Testo},
      {"/p/Rel.Rtf", TipoAnteprima::Testo},     {"/p/a.JPG", TipoAnteprima::Immagine},
      {"/p/a.gif", TipoAnteprima::Immagine},    {"/p/a.dxf", TipoAnteprima::Nessuna},
      {"/p.rsl/a.bmp", TipoAnteprima::Progetto},
  };
  for (const auto& [percorso, tipo] : casi) EXPECT_EQ(ClassificaAnteprima(percorso), tipo) << percorso;
}

TEST(Anteprima, CommentBetweenItsMarkers) {
  const std::pair<const char*, const char*> casi[] = {
      {"x\r\nCOMMENTO\r\nriga 1\r\nriga 2\r\nDATI EDIFICIO\r\n-1,2\r\n", "riga 1\r\nriga 2"},
      {"Commento\nuna\n*** fine\n", "una"},
      {"COMMENTO\r\nDATI EDIFICIO\r\n", ""},
      {"COMMENTO\r\nsenza fine\r\n", ""},
      // Lone line ends join as LF: a comment of empty lines stays within the file.
      {"COMMENTO\ra\r\r\rb\nc\r\nd\r\n***\r", "a\n\n\nb\nc\r\nd"},
      {"COMMENTO\r\r\r\r\r***", "\n\n\n"},
      {"nessun marcatore\r\n", ""},
      {"", ""},
  };
  for (const auto& [byte, commento] : casi) EXPECT_EQ(CommentoAnteprima(byte), commento) << byte;
}

TEST(Anteprima, PictureFitsThePane) {
  EXPECT_DOUBLE_EQ(FattoreAnteprima(400, 300, 200, 200), 0.5);  // shown 200 x 150
  // 200 / 100 would double this picture, but the factor stops at 1.
  EXPECT_DOUBLE_EQ(FattoreAnteprima(100, 80, 200, 200), 1.0);
  EXPECT_DOUBLE_EQ(FattoreAnteprima(100, 400, 200, 200), 0.5);
  EXPECT_DOUBLE_EQ(FattoreAnteprima(0, 0, 200, 200), 1.0);
}

TEST(Anteprima, ProjectPictureInAnyLetterCase) {
  test::CartellaTemporanea d;
  test::ScriviByte(d / "Casa.rsl", "COMMENTO\r\n");
  EXPECT_EQ(ImmagineProgettoAnteprima(d / "Casa.rsl"), "");
  test::ScriviByte(d / "Casa.BMP", "x");
  EXPECT_EQ(ImmagineProgettoAnteprima(d / "Casa.rsl"), d / "Casa.BMP");
}

}  // namespace
}  // namespace rasolt
