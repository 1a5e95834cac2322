/*
 * Checks the row arithmetic behind a table view: bookmarks that hold a zero-based row as text, the
 * first row to show, cell texts, and the cursor's place after an undo. A Null bookmark stands for
 * a position just outside the rows, on the side a flag or the direction of reading picks. The undo
 * test compares the cells before the change with a small adapter over the cells after it.
 */
#include "platform/griglia.h"

#include <gtest/gtest.h>

namespace rasolt {
namespace {

TEST(Griglia, BookmarksOfAOneRowTable) {
  // A step that leaves the table gives Null and is not held at the nearest row.
  EXPECT_EQ(BookmarkRelativo("0", 1, 1), std::nullopt);
  EXPECT_EQ(BookmarkRelativo("0", -1, 1), std::nullopt);
  // Reading prior rows from Null starts at the last row, next rows at the first.
  EXPECT_EQ(BookmarkRelativo(std::nullopt, -1, 1), Bookmark("0"));
  EXPECT_EQ(BookmarkRelativo(std::nullopt, -1, 5), Bookmark("4"));
  EXPECT_EQ(BookmarkRelativo(std::nullopt, 1, 5), Bookmark("0"));
  EXPECT_EQ(RigaDaBookmark("5", false, 1), kRigaNonValida);
  EXPECT_EQ(RigaDaBookmark("x", false, 1), kRigaNonValida);
  EXPECT_EQ(RigaDaBookmark(std::nullopt, false, 3), -1);
  // Null lies just outside the table: here at 3, after the last of 3 rows, and without the flag at
  // -1, before row 0. One step inwards then reaches row 2 or row 0.
  EXPECT_EQ(RigaDaBookmark(std::nullopt, true, 3), 3);
  EXPECT_EQ(BookmarkRelativo("5", 1, 1), std::nullopt);
  EXPECT_EQ(BookmarkRelativo("1", 2, 5), Bookmark("3"));
}

TEST(Griglia, FirstRowThatShowsARowNeverBelowZero) {
  EXPECT_EQ(PrimaRigaPerRiga(2, 30, 10), 2);
  // Starting at row 25 would fill only 5 of the 10 lines, so the start is held at 30 - 10 = 20.
  // With 5 rows the same sum gives -5, which is raised to 0.
  EXPECT_EQ(PrimaRigaPerRiga(25, 30, 10), 20);  // the last row at the bottom
  EXPECT_EQ(PrimaRigaPerRiga(3, 5, 10), 0);     // fewer rows than the view holds
}

TEST(Griglia, CellTexts) {
  EXPECT_EQ(TestoCella(0.1f, "0.00"), "0.10");
  EXPECT_EQ(TestoCella(int16_t{-3}, "0"), "-3");
  // A true flag shows as -1, the same number the text files use.
  EXPECT_EQ(TestoCella(true, "0"), "-1");
  EXPECT_EQ(TestoCella(std::string("M"), ""), "M");
  EXPECT_EQ(TestoCella(std::monostate{}, "0"), "");
}

// A grid of three columns (the row number and two values) over rows of cells.
class GrigliaProva : public AdattatoreGriglia {
 public:
  explicit GrigliaProva(CelleGriglia celle) : celle_(std::move(celle)) {}
  const std::vector<ColonnaGriglia>& Colonne() const override { return colonne_; }
  int32_t NumRighe() const override { return static_cast<int32_t>(celle_.size()); }
  ValoreCella Cella(int32_t r, int c) const override { return celle_[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]; }
  // The undo test only reads cells, so every edit is reported as unchanged.
  EsitoConferma Conferma(int32_t, int, const std::string&) override { return EsitoConferma::Invariato; }

 private:
  // Three default columns: they only have to match the three cells that Riga puts in each row.
  std::vector<ColonnaGriglia> colonne_ = std::vector<ColonnaGriglia>(3);
  CelleGriglia celle_;
};

std::vector<ValoreCella> Riga(int n, float a, float b) { return {int16_t(n), a, b}; }

TEST(Griglia, AfterUndoTheCursorGoesToTheCellThatChanged) {
  const CelleGriglia prima{Riga(1, 1, 2), Riga(2, 3, 4), Riga(3, 5, 6)};
  // Rows of the cursor count from 1 and columns from 0. In the fourth case row 2 changed only in
  // column 2 and row 3 in column 1; the cursor starts in column 1 but goes to row 2, column 2,
  // because the first changed row is chosen before the column. With a row removed or added the
  // column stays, and a removed last row 3 leaves the cursor on row 2.
  const struct {
    const char* caso;
    CelleGriglia dopo;
    int16_t colonnaPrima;
    int32_t riga;
    int16_t colonna;
  } casi[] = {
      {"one cell", {Riga(1, 1, 2), Riga(2, 3, 9), Riga(3, 5, 6)}, 1, 2, 2},
      {"the current column among those changed", {Riga(1, 1, 2), Riga(2, 8, 9), Riga(3, 5, 6)}, 2, 2, 2},
      {"else the row's first changed column", {Riga(1, 1, 2), Riga(2, 8, 9), Riga(3, 5, 6)}, 0, 2, 1},
      {"the first changed row", {Riga(1, 1, 2), Riga(2, 3, 9), Riga(3, 7, 6)}, 1, 2, 2},
      {"a row removed", {Riga(1, 1, 2), Riga(2, 3, 4)}, 2, 2, 2},
      {"a row added", {Riga(1, 1, 2), Riga(2, 3, 4), Riga(3, 5, 6), Riga(4, 0, 0)}, 1, 4, 1},
      {"nothing changed: the cursor stays", prima, 2, 3, 2},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.caso);
    PosizioneGriglia p;
    p.RigaCorrente = 3;
    p.Colonna = c.colonnaPrima;
    // The view holds fewer lines than the table has rows, so a cursor that moves may also need the
    // view to scroll.
    p.RigheVisibili = 2;
    PosizioneDopoAnnulla(p, prima, GrigliaProva(c.dopo));
    EXPECT_EQ(p.RigaCorrente, c.riga);
    EXPECT_EQ(p.Colonna, c.colonna);
    // The row is in view.
    EXPECT_GE(p.RigaCorrente - 1, p.PrimaRiga);
    EXPECT_LT(p.RigaCorrente - 1, p.PrimaRiga + p.RigheVisibili);
    // The current row counts from 1 and the first shown row from 0, hence the 1 taken off.
    EXPECT_EQ(p.RigaVisibile, p.RigaCorrente - 1 - p.PrimaRiga);
  }
}

}  // namespace
}  // namespace rasolt
