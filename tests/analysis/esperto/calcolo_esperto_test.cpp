/*
 * Checks two separate steps of the expert calculation: CalcolaC1, which reduces shear and bending
 * coefficients to one value per direction and an overall C1, and LeggiProposteEsperto, which turns
 * the proposals file in the service folder into records.
 */
#include "analysis/esperto/calcolo_esperto.h"

#include <gtest/gtest.h>

#include <vector>

#include "analysis/esperto/coefficienti.h"
#include "model/interventi.h"
#include "model/sessione.h"
#include "platform/errori.h"
#include "supporto/supporto.h"

namespace rasolt {
namespace {

constexpr float N = kCoefficienteEspertoNullo;

TEST(CalcoloEsperto, C1xAndC1yFromShearAloneWhenABendingValueIsMissing) {
  struct Caso {
    float tx, ty, px, py, x, y, c1;
  };
  // Row two shows the rule at work: px is missing, so py = 0.5 is ignored too and y stays at the
  // shear value 0.9.
  const std::vector<Caso> casi = {
      {1.2f, 0.9f, 1.0f, 1.1f, 1.0f, 0.9f, 0.9f},  // the smaller of shear and bending
      {1.2f, 0.9f, N, 0.5f, 1.2f, 0.9f, 0.9f},     // no bending in X: shear alone in both
      {1.2f, 0.9f, 0.5f, N, 1.2f, 0.9f, 0.9f},
      {N, N, N, N, N, N, N},
  };
  for (const Caso& k : casi) {
    CoefficientiEsperto c;
    c.C1Tx = k.tx;
    c.C1Ty = k.ty;
    c.C1Px = k.px;
    c.C1Py = k.py;
    CalcolaC1(c);
    EXPECT_EQ(c.C1x, k.x);
    EXPECT_EQ(c.C1y, k.y);
    EXPECT_EQ(c.C1(), k.c1);
  }
}

TEST(CalcoloEsperto, ProposalsReadFromTheListAllCandidates) {
  test::Ambiente amb;
  Sessione& s = amb.s();
  // Fields are number, wall (0 for the whole building), kind and state, where 1 reads back as
  // Candidata.
  test::ScriviByte(s.PercorsoServizio + kFileProposte, "1,0,9,1\r\n2,0,11,1\r\n3,4,3,1\r\n4,4,10,1\r\n");
  const Vettore<PropostaEsperto> p = LeggiProposteEsperto(s);
  ASSERT_EQ(p.Conteggio(), 4);
  EXPECT_EQ(p(2), (PropostaEsperto{2, 0, 11, StatoProposta::Candidata}));
  EXPECT_EQ(p(3), (PropostaEsperto{3, 4, 3, StatoProposta::Candidata}));
  test::ScriviByte(s.PercorsoServizio + kFileProposte, "");
  EXPECT_EQ(LeggiProposteEsperto(s).Conteggio(), 0);
  // A non-numeric kind must raise a type error.
  test::ScriviByte(s.PercorsoServizio + kFileProposte, "1,0,x,1\r\n");
  EXPECT_EQ(test::NumeroErroreDi([&] { LeggiProposteEsperto(s); }), ErrTipo);
}

}  // namespace
}  // namespace rasolt
