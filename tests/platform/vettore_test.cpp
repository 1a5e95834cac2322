/*
 * Checks the bounds, resizing and element access of the arrays: Vettore counts from 1 and Vettore0
 * from 0, both up to the upper bound given, and an index outside throws ErroreRunTime.
 */
#include "platform/vettore.h"

#include <gtest/gtest.h>

#include "platform/errori.h"

namespace rasolt {
namespace {

TEST(Vettore, BoundsFollowTheLowerBound) {
  Vettore<int> a(3);
  EXPECT_EQ(a.Inizio(), 1);
  EXPECT_EQ(a.Fine(), 3);
  Vettore0<int> b(3);
  EXPECT_EQ(b.Conteggio(), 4);
  EXPECT_THROW(a(0), ErroreRunTime);
  EXPECT_THROW(a(4), ErroreRunTime);
  EXPECT_NO_THROW(b(0));
  a(3) = 7;
  a.RidimensionaMantieni(5);
  EXPECT_EQ(a(3), 7);
  // RidimensionaMantieni kept the 7, while Ridimensiona clears the elements even at an unchanged
  // size.
  a.Ridimensiona(5);
  EXPECT_EQ(a(3), 0);
  a.Inserisci(1, 9);
  EXPECT_EQ(a(1), 9);
  EXPECT_EQ(a.Fine(), 6);
  a.Rimuovi(1);
  EXPECT_EQ(a.Fine(), 5);
  EXPECT_THROW(a.Ridimensiona(-1), ErroreRunTime);
}

TEST(Vettore, FlagArraysHandOutRealReferences) {
  Vettore0<bool> f(2);
  // A bool& can't bind to the proxy that std::vector<bool> returns.
  bool& primo = f(0);
  primo = true;
  EXPECT_TRUE(f(0));
  for (bool& x : f) x = !x;
  EXPECT_FALSE(f(0));
  EXPECT_TRUE(f(2));
  Vettore0<bool> g = f;
  EXPECT_EQ(f, g);
}

}  // namespace
}  // namespace rasolt
