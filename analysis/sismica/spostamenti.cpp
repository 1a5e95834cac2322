/*
 * Turns the displacements left in the floors' result groups into absolute displacements and height
 * ratios, and appends them to the same groups. For one combination at a time, every floor is read
 * by the reader that fits its group's layout and stored by Memorizza, Accumula sums both
 * directions up the building, and Scrivi appends the result. The values pass from step to step
 * through PianiCalcolo and ParetiCalcolo, whose fields serve both combinations: combination 5 must
 * be written before combination 6 is read, and the values of 6 are the ones that remain.
 */
#include "analysis/sismica/spostamenti.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "analysis/calcolo.h"
#include "analysis/sismica/muratura_armata.h"
#include "analysis/verifiche.h"
#include "model/file_gruppi.h"
#include "model/sessione.h"
#include "platform/errori.h"
#include "platform/numeri.h"

namespace rasolt {

namespace {

// Serves both as the ratio of an element without displacement and as the upper bound of the
// others.
constexpr float kRapportoNullo = 99999;

// The layout of a group's result lines, which decides the titles searched for and the reader used.
enum class Tracciato { Taglio, Metodo, MuraturaArmata };

struct GruppoSpostamenti {
  const char* gruppo;
  Tracciato tracciato;
  // Only the Taglio reader receives this item; the other two readers hold their own, so a change
  // here does not affect them.
  int voceSpostamento;  // the element's displacement in its combination line (shear checks)
  int16_t verifica;
};

constexpr GruppoSpostamenti kGruppi[] = {
    {"33", Tracciato::Taglio, 12, 15},  {"39", Tracciato::Taglio, 12, 20},
    {"41", Tracciato::Taglio, 11, 22},  {"35", Tracciato::Metodo, 4, 17},
    {"36", Tracciato::Metodo, 4, 18},   {"44", Tracciato::MuraturaArmata, gruppo44::kSpostamento, 25},
};

// Item `voce` (from 1) of a line, as a Single.
float Voce(const std::string& riga, int voce) {
  // A new reader on the line for each call, so items are counted from its start: item 4 means
  // three are skipped.
  LettoreTesto l(riga);
  for (int i = 1; i < voce; ++i) l.LeggiTesto();
  return l.LeggiSingolo();
}

void Cerca(LettoreTesto& l, std::string_view titolo) {
  if (!CercaTitolo(l, titolo)) throw ErroreRunTime(ErrOltreFineFile, std::string(titolo));
}

// The displacements read in one direction: the floor's, then the elements' in their order.
struct Letti {
  float piano = 0;
  std::vector<float> elementi;
};

// Shear checks: the floor line, then per element its line and its marker; -1 is followed by the
// lines of CDC 5 and CDC 6.
Letti LeggiTaglio(LettoreTesto& l, int n, int voce, int16_t combinazione) {
  Letti v;
  v.piano = Voce(l.LeggiRiga(), 4);
  for (int i = 0; i < n; ++i) {
    l.LeggiRiga();
    float d = 0;
    if (Voce(l.LeggiRiga(), 1) == -1) {
      // Both lines are read whichever combination is wanted, or the next element would start on
      // the wrong line. An element with another marker has no such lines and keeps 0.
      const std::string cdc5 = l.LeggiRiga();
      const std::string cdc6 = l.LeggiRiga();
      d = Voce(combinazione == 5 ? cdc5 : cdc6, voce);
    }
    v.elementi.push_back(d);
  }
  return v;
}

// Por, VeT and PorFlex: the floor's and the elements' displacement at the SLV state.
Letti LeggiMetodo(LettoreTesto& l, int n) {
  Letti v;
  v.piano = Voce(l.LeggiRiga(), 3);
  l.LeggiRiga();
  l.LeggiRiga();
  for (int i = 0; i < n; ++i) v.elementi.push_back(Voce(l.LeggiRiga(), 4));
  return v;
}

// Reinforced masonry: the marker, the centres, the floor line, the element lines (short for an
// element not bracing).
Letti LeggiMuraturaArmata(LettoreTesto& l, int n) {
  Letti v;
  // Filled with zeros in advance, so that the early return below still gives one entry per
  // element, as Memorizza expects.
  v.elementi.assign(static_cast<std::size_t>(n), 0.0f);
  if (Voce(l.LeggiRiga(), 1) != -1) return v;
  l.LeggiRiga();
  v.piano = Voce(l.LeggiRiga(), 4);
  for (int i = 0; i < n; ++i) {
    const std::string riga = l.LeggiRiga();
    // An element not verified keeps its 0, and its displacement item is not read.
    if (Voce(riga, gruppo44::kVerdetto) != gruppo44::kNonVerificato)
      v.elementi[static_cast<std::size_t>(i)] = Voce(riga, gruppo44::kSpostamento);
  }
  return v;
}

// The elements of floor k, first and last.
std::pair<int, int> Elementi(const Modello& m, int k) {
  const Piano& p = m.Piani(k);
  // Clamped to the existing walls. A floor without walls, with 0 and 0, gives 1 and 0: the loops
  // over the pair do not run and CalcolaSpostamenti counts 0 elements.
  return {std::max<int>(p.PrimaParete, 1), std::min<int>(p.UltimaParete, m.NumPareti())};
}

bool SenzaSpostamento(const Parete& p) {
  return p.CodiceTipologia == TipoStriscia || p.CodiceTipologia == TipoTrave || p.CodiceTipologia == TipoSottofinestra;
}

float Rapporto(float altezza, float assoluto) {
  // Zero and negative displacements count as none, which also keeps the division below valid. The
  // height is in cm and the displacement in mm, hence the factor 10: 300 cm and 6 mm give 3000 / 6
  // = 500, while 0.02 mm would give 150000 and is cut to 99999.
  if (assoluto <= 0) return kRapportoNullo;
  return std::min(QuozienteSingoli(ProdottoSingoli(altezza, 10), assoluto), kRapportoNullo);
}

// The displacements of floor k in one direction (true: X), read and stored.
void Memorizza(Calcolo& c, int k, bool x, const Letti& v) {
  // The groups hold cm and the stored values are mm, hence the factor 10. v.elementi must have an
  // entry for each element from prima to ultima, as it is indexed without a check.
  const Modello& m = c.sessione.modello;
  const auto [prima, ultima] = Elementi(m, k);
  CalcoloPiano& cp = c.PianiCalcolo(k);
  (x ? cp.SpostamentoRelativoX : cp.SpostamentoRelativoY) = ProdottoSingoli(v.piano, 10);
  std::size_t j = 0;
  for (int i = prima; i <= ultima; ++i, ++j)
    (x ? c.ParetiCalcolo(i).SpostamentoRelativoX : c.ParetiCalcolo(i).SpostamentoRelativoY) =
        ProdottoSingoli(v.elementi[j], 10);
}

// Floors must be taken from 1 upwards, because each adds to the absolute displacement just stored
// for the one below. With relative displacements of 2 and 3 mm, floor 2 reaches 5 mm; an element
// of floor 2 that moves 4 mm by itself reaches 2 + 4 = 6 mm.
void Accumula(Calcolo& c, bool x) {
  const Modello& m = c.sessione.modello;
  const int n = m.NumPiani();
  for (int k = 1; k <= n; ++k) {
    CalcoloPiano& cp = c.PianiCalcolo(k);
    const float sotto = k == 1 ? 0.0f : (x ? c.PianiCalcolo(k - 1).SpostamentoAssolutoX : c.PianiCalcolo(k - 1).SpostamentoAssolutoY);
    (x ? cp.SpostamentoAssolutoX : cp.SpostamentoAssolutoY) =
        SommaSingoli(sotto, x ? cp.SpostamentoRelativoX : cp.SpostamentoRelativoY);
    // Stays at this value on a floor where no element has a displacement to compare.
    float minimo = kRapportoNullo;
    const Piano& p = m.Piani(k);
    const auto [prima, ultima] = Elementi(m, k);
    for (int i = prima; i <= ultima; ++i) {
      CalcoloParete& e = c.ParetiCalcolo(i);
      const float assoluto = SommaSingoli(sotto, x ? e.SpostamentoRelativoX : e.SpostamentoRelativoY);
      float rapporto = kRapportoNullo;
      // Strips, beams and masonry below openings keep the null ratio and do not lower the floor's
      // minimum.
      if (!SenzaSpostamento(m.Pareti(i))) {
        rapporto = Rapporto(SommaSingoli(p.Quota, m.Pareti(i).HBase), assoluto);
        minimo = std::min(minimo, rapporto);
      }
      (x ? e.SpostamentoAssolutoX : e.SpostamentoAssolutoY) = assoluto;
      (x ? e.RapportoSpostamentoX : e.RapportoSpostamentoY) = rapporto;
    }
    (x ? cp.RapportoSpostamentoX : cp.RapportoSpostamentoY) = minimo;
  }
}

void Scrivi(Calcolo& c, ScrittoreGruppo& g, int k, bool x) {
  const Modello& m = c.sessione.modello;
  const CalcoloPiano& cp = c.PianiCalcolo(k);
  g.Riga(x ? "X" : "Y");
  g.Singolo(x ? cp.SpostamentoRelativoX : cp.SpostamentoRelativoY)
      .Singolo(x ? cp.SpostamentoAssolutoX : cp.SpostamentoAssolutoY)
      .Lungo(x ? cp.RapportoSpostamentoX : cp.RapportoSpostamentoY)
      .FineRiga();
  const auto [prima, ultima] = Elementi(m, k);
  for (int i = prima; i <= ultima; ++i) {
    const CalcoloParete& e = c.ParetiCalcolo(i);
    if (SenzaSpostamento(m.Pareti(i))) {
      // The line is written all the same, with zeros, so that the group has one line for each
      // element of the floor.
      g.Intero(i).Intero(0).Intero(0).Lungo(kRapportoNullo).FineRiga();
      continue;
    }
    g.Intero(i)
        .Singolo(x ? e.SpostamentoRelativoX : e.SpostamentoRelativoY)
        .Singolo(x ? e.SpostamentoAssolutoX : e.SpostamentoAssolutoY)
        .Lungo(x ? e.RapportoSpostamentoX : e.RapportoSpostamentoY)
        .FineRiga();
  }
}

}  // namespace

void CalcolaSpostamenti(Calcolo& c, std::string_view gruppo) {
  const GruppoSpostamenti* g = nullptr;
  for (const GruppoSpostamenti& x : kGruppi)
    if (gruppo == x.gruppo) g = &x;
  if (!g) throw ErroreRunTime(ErrChiamataNonValida, "gruppo senza spostamenti");
  const Sessione& s = c.sessione;
  const Modello& m = s.modello;
  const int n = m.NumPiani();
  for (const int16_t combinazione : {int16_t{5}, int16_t{6}}) {
    const std::string cdc = "CDC " + std::to_string(combinazione);
    for (int k = 1; k <= n; ++k) {
      const auto [prima, ultima] = Elementi(m, k);
      const int elementi = std::max(0, ultima - prima + 1);
      LettoreTesto l = ApriFileGruppo(s, g->gruppo, k);
      Letti vx, vy;
      switch (g->tracciato) {
        case Tracciato::Taglio:
          Cerca(l, "X");
          vx = LeggiTaglio(l, elementi, g->voceSpostamento, combinazione);
          // The title line of the Y part follows the X part directly, so it is read past and not
          // searched for. This holds only if LeggiTaglio has consumed exactly the lines of X.
          l.LeggiRiga();
          vy = LeggiTaglio(l, elementi, g->voceSpostamento, combinazione);
          break;
        case Tracciato::Metodo:
          Cerca(l, cdc);
          Cerca(l, "SLV X");
          vx = LeggiMetodo(l, elementi);
          Cerca(l, "SLV Y");
          vy = LeggiMetodo(l, elementi);
          break;
        case Tracciato::MuraturaArmata:
          l.LeggiRiga();
          Cerca(l, cdc);
          Cerca(l, "X");
          vx = LeggiMuraturaArmata(l, elementi);
          l.LeggiRiga();
          vy = LeggiMuraturaArmata(l, elementi);
          break;
      }
      Memorizza(c, k, true, vx);
      Memorizza(c, k, false, vy);
    }
    // Runs once all floors are stored, and before the writing loop, which takes the absolute
    // values and ratios set here.
    Accumula(c, true);
    Accumula(c, false);
    for (int k = 1; k <= n; ++k) {
      ScrittoreGruppo w(s, g->gruppo, k, AperturaGruppo::Accoda);
      if (combinazione == 5) w.Riga("SPOSTAMENTI");
      w.Riga(cdc);
      Scrivi(c, w, k, true);
      Scrivi(c, w, k, false);
      w.Chiudi();
    }
  }
}

void CalcolaSpostamentiVerifiche(Calcolo& c) {
  for (const GruppoSpostamenti& g : kGruppi)
    if (VerificaAttiva(c.sessione, g.verifica)) CalcolaSpostamenti(c, g.gruppo);
}

}  // namespace rasolt
