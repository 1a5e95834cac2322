/*
 * Checks how the steel section table is read and searched, and how LeggiSezioneAcciaio turns a
 * wall's designation into area, moments of inertia and moduli. Short tables in memory cover the
 * reading rules, while the session tests use the file on disk and the table kept in s.Acciai. The
 * area is written into the wall passed in and the other values come back in a ProfiloAcciaio. The
 * last test checks the table delivered with the program against known sections.
 */
#include "model/acciai.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "model/armature.h"
#include "platform/cartelle.h"
#include "platform/errori.h"
#include "supporto/supporto.h"

namespace rasolt {
namespace {

TabellaAcciai Tabella(const std::string& byte) {
  LettoreTesto lettore(byte);
  return TabellaAcciai::DaLettore(lettore, "prova");
}

// The columns are name, area, Jx, Jy, Wx and Wy. The blank line is skipped, the quoted comma
// belongs to the name, and the repeated name is kept as a fourth record.
const char* kTabella =
    "\"HEA 200\",53.83,3692,1336,388.6,133.6\r\n"
    "\"L 50x5\",4.803,10.96,10.96,3.049,3.049\r\n"
    "\r\n"
    "\"A, B\",1,2,3,4,5\r\n"
    "\"HEA 200\",1,1,1,1,1\r\n";

// Returns 0 when the action raises nothing; an exception of another type passes through and fails
// the test.
int CodiceErrore(auto&& azione) {
  try {
    azione();
  } catch (const ErroreRunTime& e) {
    return e.Numero();
  }
  return 0;
}

TEST(Acciai, ReadsRecordsAndFindsExactNames) {
  const TabellaAcciai t = Tabella(kTabella);
  EXPECT_EQ(t.ErroreLettura(), 0);
  ASSERT_EQ(t.Sezioni().size(), 4u);
  const SezioneAcciaio* s = t.Cerca("HEA 200");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(*s, (SezioneAcciaio{"HEA 200", 53.83f, 3692, 1336, 388.6f, 133.6f}));  // the first of that name
  ASSERT_NE(t.Cerca("A, B"), nullptr);
  // The search matches the exact name, so capitals and trailing blanks count.
  EXPECT_EQ(t.Cerca("hea 200"), nullptr);
  EXPECT_EQ(t.Cerca("HEA 200 "), nullptr);
  EXPECT_EQ(t.Cerca(""), nullptr);
}

TEST(Acciai, DamagedRecordEndsTheTableWithItsError) {
  struct Caso {
    const char* byte;
    int errore;
  };
  // The three kinds of damage are a word in place of a number, a record with three of its five
  // numbers, and a value too large for a float.
  const Caso casi[] = {
      {"\"HEA 200\",53.83,3692,1336,388.6,133.6\r\n\"X\",1,due,3,4,5\r\n\"IPE 200\",1,2,3,4,5\r\n", ErrTipo},
      {"\"HEA 200\",53.83,3692,1336,388.6,133.6\r\n\"X\",1,2,3\r\n", ErrOltreFineFile},
      {"\"HEA 200\",53.83,3692,1336,388.6,133.6\r\n\"X\",1,2,3,4,1E+99\r\n", ErrOverflow},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.byte);
    // Building the table does not throw; the error is kept with the records read before it.
    const TabellaAcciai t = Tabella(c.byte);
    EXPECT_EQ(t.ErroreLettura(), c.errore);
    EXPECT_EQ(t.Sezioni().size(), 1u);
    EXPECT_NE(t.Cerca("HEA 200"), nullptr);  // found before the damage
    // A name not found before the damage raises the stored error instead of returning null,
    // because the table cannot tell whether the section would have followed.
    EXPECT_EQ(CodiceErrore([&] { t.Cerca("IPE 200"); }), c.errore);
  }
}

// A wall whose designation names a steel section, in a model in centimetres.
Parete Colonna(const std::string& designazione, const std::string& allineamento = "1X") {
  Parete p;
  p.Tipologia = designazione;
  p.Allineamento = allineamento;
  // A value that no case expects, so an area left unwritten is noticed.
  p.Area = 123;
  return p;
}

TEST(Acciai, SectionAreaCountAndTurning) {
  const TabellaAcciai t = Tabella(kTabella);
  struct Caso {
    const char* designazione;
    const char* allineamento;
    int n;
    double area;
    bool girato;
  };
  // The designation may end in a count after an asterisk. A negative count turns the section and
  // so does a Y alignment; the two together cancel out, as in \"HEA 200*-1\" on 2Y.
  const Caso casi[] = {
      {"HEA 200", "1X", 1, 53.83, false},      {"HEA 200*2", "1X", 2, 2 * 53.83, false},
      {"HEA 200*-2", "1X", -2, 2 * 53.83, true}, {"HEA 200", "2Y", 1, 53.83, true},
      {"HEA 200*-1", "2Y", -1, 53.83, false},  // turned twice
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.designazione + std::string(" ") + c.allineamento);
    Parete p = Colonna(c.designazione, c.allineamento);
    const ProfiloAcciaio r = LeggiSezioneAcciaio(t, p, false);
    EXPECT_EQ(r.NumeroProfili, c.n);
    // The area uses the count without its sign: -2 still gives 2 · 53.83 = 107.66.
    EXPECT_NEAR(p.Area, c.area, 1e-4);
    // Moments and moduli stay those of one profile even when the count is 2; turning swaps the x
    // and y values.
    EXPECT_FLOAT_EQ(r.Jx, c.girato ? 1336 : 3692);
    EXPECT_FLOAT_EQ(r.Jy, c.girato ? 3692 : 1336);
    EXPECT_FLOAT_EQ(r.Wx, c.girato ? 133.6f : 388.6f);
    EXPECT_FLOAT_EQ(r.Wy, c.girato ? 388.6f : 133.6f);
  }
  Parete metri = Colonna("HEA 200*2");
  LeggiSezioneAcciaio(t, metri, true);
  // With the last argument true the wall is in metres, so the area in square centimetres is
  // divided by 10000.
  EXPECT_NEAR(metri.Area, 2 * 53.83 / 1e4, 1e-8);
}

TEST(Acciai, FourAnglesAtTheCorners) {
  const TabellaAcciai t = Tabella(kTabella);
  Parete p = Colonna("L 50x5*2");
  p.Lx = 0.3f;  // metres: 30 cm by 20 cm
  p.Ly = 0.2f;
  const ProfiloAcciaio r = LeggiSezioneAcciaio(t, p, true);
  const double a = 4.803f;
  const double lx = static_cast<double>(0.3f) * 100;
  const double ly = static_cast<double>(0.2f) * 100;
  EXPECT_EQ(r.NumeroProfili, 2);
  EXPECT_NEAR(p.Area, 4 * a / 1e4, 1e-9);  // four angles whatever the count
  // Each angle is lx/2 from the axis, so the four add 4 · a · (lx/2)² = a · lx². With lx = 30 that
  // is 4.803 · 900 = 4322.7, plus 4 · 10.96 = 43.84 for the angles themselves, about 4366.5.
  EXPECT_NEAR(r.Jx, 4 * 10.96 + a * lx * lx, 0.01);
  EXPECT_NEAR(r.Jy, 4 * 10.96 + a * ly * ly, 0.01);
  // The modulus is taken at the edge, 15 cm from the axis: 4366.5 / 15 is about 291.1.
  EXPECT_NEAR(r.Wx, r.Jx / (lx / 2), 0.001);
  EXPECT_NEAR(r.Wy, r.Jy / (ly / 2), 0.001);

  // Without a width the angles have no lever arm: moduli 0, no division error.
  Parete piatta = Colonna("L 50x5");
  piatta.Ly = 0.2f;
  const ProfiloAcciaio s = LeggiSezioneAcciaio(t, piatta, true);
  EXPECT_EQ(s.Wx, 0);
  EXPECT_GT(s.Wy, 0);
}

TEST(Acciai, UnknownSectionGivesZeroWithoutError) {
  const TabellaAcciai t = Tabella(kTabella);
  struct Caso {
    const char* designazione;
    int n;
  };
  // The count is still read when the name is unknown. \"HEA 200*99999\" is the reverse case: the
  // section exists, but the count is not accepted, becomes 0 and takes the area with it.
  const Caso casi[] = {{"HEX 999", 1}, {"HEX 999*3", 3}, {"hea 200", 1}, {"", 1}, {"HEA 200*99999", 0}};
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.designazione);
    Parete p = Colonna(c.designazione);
    const ProfiloAcciaio r = LeggiSezioneAcciaio(t, p, false);
    EXPECT_EQ(p.Area, 0);
    EXPECT_EQ(r.NumeroProfili, c.n);
    EXPECT_EQ(r.Jx, 0);
    EXPECT_EQ(r.Jy, 0);
    EXPECT_EQ(r.Wx, 0);
    EXPECT_EQ(r.Wy, 0);
  }
}

TEST(Acciai, SessionReadsTheTableOnce) {
  test::Ambiente amb;
  Sessione& s = amb.s();
  Parete p = Colonna("HEB 200*2");
  LeggiSezioneAcciaio(s, p, false);
  EXPECT_NEAR(p.Area, 2 * 78.08, 1e-3);
  // The first reading leaves the table in the session; the same pointer at the end shows that it
  // was not replaced.
  const TabellaAcciai* prima = s.Acciai.get();
  ASSERT_NE(prima, nullptr);

  // Once read, the file is not opened again.
  CancellaFile(s.PercorsoFiles + NomeFileAcciai);
  for (int i = 0; i < 50; ++i) {
    Parete q = Colonna("IPE 200");
    LeggiSezioneAcciaio(s, q, false);
    EXPECT_NEAR(q.Area, 28.48, 1e-3);
  }
  EXPECT_EQ(s.Acciai.get(), prima);
}

TEST(Acciai, MissingFileRaisesFileNotFound) {
  test::Ambiente amb;
  Sessione& s = amb.s();
  CancellaFile(s.PercorsoFiles + NomeFileAcciai);
  Parete p = Colonna("HEB 200");
  EXPECT_EQ(CodiceErrore([&] { LeggiSezioneAcciaio(s, p, false); }), ErrFileNonTrovato);
  // After a failed reading nothing is stored, so the next call tries the file again.
  EXPECT_EQ(s.Acciai, nullptr);

  // A table put back later is read then.
  test::ScriviByte(s.PercorsoFiles + NomeFileAcciai, "\"HEB 200\",78.08,5696,2003,569.6,200.3\r\n");
  LeggiSezioneAcciaio(s, p, false);
  EXPECT_NEAR(p.Area, 78.08, 1e-4);
}

TEST(Acciai, ShippedTable) {
  const TabellaAcciai t = TabellaAcciai::DaFile(std::string(RASOLT_SHIPPED_DATA) + "/Files/" + NomeFileAcciai);
  EXPECT_EQ(t.ErroreLettura(), 0);
  std::set<std::string> nomi;
  for (const SezioneAcciaio& s : t.Sezioni()) {
    SCOPED_TRACE(s.Nome);
    // The insertion reports false for a repeated name, and the look-up would not reach a second
    // record of that name.
    EXPECT_TRUE(nomi.insert(s.Nome).second);
    // Only angles carry an "L": the look-up treats such a name as four corner angles.
    EXPECT_EQ(s.Nome.find('L') != std::string::npos, s.Nome.rfind("L ", 0) == 0);
    EXPECT_GT(s.Area, 0);
    // The larger moment of inertia stands first, which the swapping on turning relies on.
    EXPECT_GE(s.Jx, s.Jy);
    EXPECT_GT(s.Wy, 0);
  }
  for (const char* nome : {"IPE 80", "IPE 600", "HEA 100", "HEA 600", "HEB 100", "HEB 600", "HEM 100", "HEM 600",
                           "UPN 80", "UPN 400", "L 20x3", "L 200x20", "L 100x50x8"}) {
    EXPECT_NE(t.Cerca(nome), nullptr) << nome;
  }
  struct Valori {
    const char* nome;
    float area, jx, jy, wx, wy;
  };
  // Values of the published section tables.
  const Valori attesi[] = {
      {"IPE 200", 28.48f, 1943, 142.4f, 194.3f, 28.47f},
      {"HEB 300", 149.1f, 25170, 8563, 1678, 570.9f},
      {"UPN 200", 32.2f, 1910, 148, 191, 27.0f},
      {"L 100x10", 19.2f, 177, 177, 24.6f, 24.6f},
  };
  for (const Valori& v : attesi) {
    SCOPED_TRACE(v.nome);
    const SezioneAcciaio* s = t.Cerca(v.nome);
    ASSERT_NE(s, nullptr);
    // The tolerance is half a percent of the value, so 28.48 may differ by about 0.14.
    EXPECT_NEAR(s->Area, v.area, 0.005 * v.area);
    EXPECT_NEAR(s->Jx, v.jx, 0.005 * v.jx);
    EXPECT_NEAR(s->Jy, v.jy, 0.005 * v.jy);
    EXPECT_NEAR(s->Wx, v.wx, 0.005 * v.wx);
    EXPECT_NEAR(s->Wy, v.wy, 0.005 * v.wy);
  }
}

}  // namespace
}  // namespace rasolt
