#include "platform/griglia.h"

#include <gtest/gtest.h>

namespace rasolt {
namespace {

TEST(Griglia, BookmarksOfAOneRowTable) {
  EXPECT_EQ(BookmarkRelativo("0", 1, 1), std::nullopt);
  EXPECT_EQ(BookmarkRelativo("0", -1, 1), std::nullopt);
  // Reading prior rows from Null starts at the last row, next rows at the first.
  EXPECT_EQ(BookmarkRelativo(std::nullopt, -1, 1), Bookmark("0"));
  EXPECT_EQ(BookmarkRelativo(std::nullopt, -1, 5), Bookmark("4"));
  EXPECT_EQ(BookmarkRelativo(std::nullopt, 1, 5), Bookmark("0"));
  EXPECT_EQ(RigaDaBookmark("5", false, 1), kRigaNonValida);
  EXPECT_EQ(RigaDaBookmark("x", false, 1), kRigaNonValida);
  EXPECT_EQ(RigaDaBookmark(std::nullopt, false, 3), -1);
  EXPECT_EQ(RigaDaBookmark(std::nullopt, true, 3), 3);
  EXPECT_EQ(BookmarkRelativo("5", 1, 1), std::nullopt);
  EXPECT_EQ(BookmarkRelativo("1", 2, 5), Bookmark("3"));
}

TEST(Griglia, FirstRowThatShowsARowNeverBelowZero) {
  EXPECT_EQ(PrimaRigaPerRiga(2, 30, 10), 2);
  EXPECT_EQ(PrimaRigaPerRiga(25, 30, 10), 20);  // the last row at the bottom
  EXPECT_EQ(PrimaRigaPerRiga(3, 5, 10), 0);     // fewer rows than the view holds
}

TEST(Griglia, CellTexts) {
  EXPECT_EQ(TestoCella(0.1f, "0.00"), "0.10");
  EXPECT_EQ(TestoCella(int16_t{-3}, "0"), "-3");
  EXPECT_EQ(TestoCella(true, "0"), "-1");
  EXPECT_EQ(TestoCella(std::string("M"), ""), "M");
  EXPECT_EQ(TestoCella(std::monostate{}, "0"), "");
}

}  // namespace
}  // namespace rasolt
