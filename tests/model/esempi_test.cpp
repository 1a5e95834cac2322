// The shipped new-project templates and example projects: they are what the generator builds,
// they load and save back unchanged, and they describe a consistent building.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "model/allineamenti_calcolo.h"
#include "model/indici_piani.h"
#include "model/progetto_carica.h"
#include "model/progetto_scrittura.h"
#include "model/riferimenti.h"
#include "model/sessione.h"
#include "platform/cartelle.h"
#include "strumenti/progetti_esempio.h"
#include "supporto/supporto.h"

namespace rasolt {
namespace {

using test::LeggiByte;
using test::PrimaDifferenza;

// Has no trailing slash: the paths built from it add their own.
const std::string kDati = RASOLT_SHIPPED_DATA;

TEST(Esempi, ShippedFilesAreWhatTheGeneratorBuilds) {
  test::CartellaTemporanea uscita;
  strumenti::GeneraProgetti(kDati, uscita.Percorso());
  for (const auto& g : strumenti::ProgettiGenerati()) {
    const std::string file = "/" + g.cartella + "/" + g.nome + ".rsl";
    const std::string spedito = LeggiByte(kDati + file), generato = LeggiByte(uscita.Percorso() + file);
    // Two empty contents would compare as equal, so an empty shipped file has to stop the test
    // here.
    ASSERT_FALSE(spedito.empty()) << file;
    EXPECT_EQ(PrimaDifferenza(spedito, generato), "")
        << file << " differs from the generator's (rebuild it with tests/genera_dati)";
    // Past the archive date the lines are the generator's own, the neutral system lines among
    // them: no shipped file names the machine it was made on.
    const auto righeSpedite = test::Righe(spedito), righeGenerate = test::Righe(generato);
    // The loop below reads indices 3 to 6, the fourth to seventh lines, so the shorter of the two
    // files needs at least seven.
    ASSERT_GE(std::min(righeSpedite.size(), righeGenerate.size()), 7u) << file;
    for (std::size_t i = 3; i < 7; ++i)
      EXPECT_EQ(righeSpedite[i], righeGenerate[i])
          << file << " names the system it was made on (rebuild it with tests/genera_dati)";
  }
}

class EsempiProgetti : public ::testing::Test {
 protected:
  Sessione& s() { return amb.s(); }
  // Loads an example of Es-Progetti as the open command does.
  void Carica(const std::string& nome) {
    s().PercorsoProgetti = s().PercorsoProgramma + "/Es-Progetti/";
    s().NomeProgetto = nome;
    // A fatal assertion in a helper returns from the helper only. After a failed load the calling
    // test goes on with whatever the session then holds, so later failures may just follow from
    // this one.
    ASSERT_TRUE(CaricaProgetto(s())) << nome;
    ASSERT_EQ(s().CodiceMessaggio, 0);
  }
  test::Ambiente amb;
};

TEST_F(EsempiProgetti, EachOpensAndSavesBackUnchanged) {
  for (const char* nome : {"Casa-Nuova", "Casa-Esistente", "Ampliamento"}) {
    SCOPED_TRACE(nome);
    Carica(nome);
    // Writes over the project file in the session's folder, under the name set by Carica. The
    // second Carica below therefore reads the saved file and not the example as first opened.
    ASSERT_TRUE(ScriviProgetto(s()));
    const std::string spedito = LeggiByte(kDati + "/Progetti/Es-Progetti/" + nome + ".rsl");
    const std::string salvato = LeggiByte(s().PercorsoProgetti + nome + ".rsl");
    EXPECT_EQ(PrimaDifferenza(spedito, salvato), "");
    // Saved, opened again and saved, the project stays the same.
    Carica(nome);
    ASSERT_TRUE(ScriviProgetto(s()));
    EXPECT_EQ(PrimaDifferenza(LeggiByte(s().PercorsoProgetti + nome + ".rsl"), salvato), "");
  }
}

TEST_F(EsempiProgetti, TemplatesReadAndWrittenTwiceGiveTheSameFile) {
  for (const bool nuovo : {true, false}) {
    SCOPED_TRACE(nuovo);
    // Nuovo has to be set before loading, since the unnamed project takes its template from the
    // kind of building already in the session.
    s().modello.Edificio.Nuovo = nuovo;
    s().NomeProgetto = "Anonimo";
    ASSERT_TRUE(CaricaProgetto(s()));
    std::string scritti[2];
    // The first pass saves what came from the template, the second what came from the first save.
    // Equal files mean that a write and a read lose nothing. The template itself is not compared.
    for (std::string& scritto : scritti) {
      s().NomeProgetto = "Prova";
      ASSERT_TRUE(ScriviProgetto(s()));
      scritto = LeggiByte(s().PercorsoProgetti + "Prova.rsl");
      ASSERT_TRUE(CaricaProgetto(s()));
    }
    EXPECT_EQ(PrimaDifferenza(scritti[0], scritti[1]), "");
  }
}

TEST_F(EsempiProgetti, TheUnnamedProjectLoadsTheTemplateOfItsKind) {
  for (const bool nuovo : {true, false}) {
    SCOPED_TRACE(nuovo);
    s().modello.Edificio.Nuovo = nuovo;
    s().NomeProgetto = "Anonimo";
    ASSERT_TRUE(CaricaProgetto(s()));
    const Modello& m = s().modello;
    EXPECT_EQ(m.Edificio.Nuovo, nuovo);
    EXPECT_EQ(m.NumPiani(), 1);
    EXPECT_EQ(m.NumPareti(), 1);
    EXPECT_EQ(m.NumFondazioni(), 1);
    EXPECT_EQ(m.NumSolai(), 1);
    // With one slab in the whole model, this places it on floor 1 and leaves none on floor 0.
    EXPECT_EQ(m.Piani(1).NumSolai, 1);
    EXPECT_EQ(m.Pareti(1).Materiale, 3);
    EXPECT_GE(m.NumMateriali(), 14);
    EXPECT_GE(m.NumTipiSolaio(), 1);
    EXPECT_EQ(m.Fondazioni(1).TipoMateriale, nuovo ? 1 : 2);
    // Loading fills the whole model, yet it must not count as an edit by the user.
    EXPECT_FALSE(s().ProgettoModificato);
  }
}

// ---- A building an engineer would accept ----

struct Rettangolo {
  // Opposite corners in plan, with x0 <= x1 and y0 <= y1 as long as the sides are not negative;
  // Sovrapposizione relies on that order.
  double x0, y0, x1, y1;
};

Rettangolo Ingombro(float xg, float yg, float lx, float ly) {
  // Dividing by 2.0 moves the sum to double before the corners are compared. Centre 2 and side 4
  // give 0 and 4. Angolo plays no part, so the result fits elements whose sides lie along X and Y.
  return {xg - lx / 2.0, yg - ly / 2.0, xg + lx / 2.0, yg + ly / 2.0};
}
Rettangolo Ingombro(const Parete& p) { return Ingombro(p.Xg, p.Yg, p.Lx, p.Ly); }

// Coordinates are stored as floats, so edges meant to touch can differ by a tiny amount.
constexpr double kTolleranza = 1e-4;

// The overlap of two rectangles along both axes (negative: the gap between them).
double Sovrapposizione(const Rettangolo& a, const Rettangolo& b) {
  // Takes the smaller of the two axis overlaps, so it is positive only when the areas really
  // intersect. Squares of side 1 starting at x = 0 and x = 1 on the same y give min(0, 1) = 0,
  // meaning they touch; starting at x = 3, the second gives -2.
  return std::min(std::min(a.x1, b.x1) - std::max(a.x0, b.x0), std::min(a.y1, b.y1) - std::max(a.y0, b.y0));
}

bool Connettore(const Parete& p) {
  // These are the types whose Tipologia names the two piers they join; ControllaEdificio parses
  // the code only for them.
  return p.CodiceTipologia == TipoStriscia || p.CodiceTipologia == TipoTrave || p.CodiceTipologia == TipoSottofinestra;
}

// What the analysis relies on, checked on the model as loaded.
void ControllaEdificio(const Modello& m, const std::string& nome) {
  SCOPED_TRACE(nome);
  std::string motivo;
  // Comes first because the loops below trust the floor ranges as indices into Pareti and Solai.
  // The fatal checks in this function end only this function, not the test that called it.
  ASSERT_TRUE(ModelloCoerente(m, &motivo)) << motivo;
  ASSERT_GE(m.NumPiani(), 2);
  ASSERT_LE(m.NumPiani(), 3);

  std::set<std::string> nomi;
  for (const Allineamento& a : m.Allineamenti) nomi.insert(a.Nome);

  // Collected over all floors and checked after the loop, so a type may be absent from one floor
  // but not from the whole building.
  std::set<int16_t> tipi;
  for (int k = 1; k <= m.NumPiani(); ++k) {
    const Piano& piano = m.Piani(k);
    SCOPED_TRACE("piano " + std::to_string(k));
    EXPECT_GE(piano.NumPareti, 20);
    EXPECT_GE(piano.Altezza, 2.7f);
    EXPECT_LE(piano.Altezza, 3.5f);
    EXPECT_GE(piano.SpessoreSolaio, 20);
    EXPECT_LE(piano.SpessoreSolaio, 25);
    for (int i = piano.PrimaParete; i <= piano.UltimaParete; ++i) {
      const Parete& p = m.Pareti(i);
      tipi.insert(p.CodiceTipologia);
      EXPECT_TRUE(nomi.count(p.Allineamento)) << "parete " << i << " " << p.Allineamento;
      ASSERT_GE(p.Materiale, 1) << "parete " << i;
      ASSERT_LE(p.Materiale, m.NumMateriali()) << "parete " << i;
      // Beams must use material 1 or 2 and the other types 3 or above; the two comparisons have to
      // agree for each wall.
      EXPECT_EQ(p.Materiale > 2, p.CodiceTipologia != TipoTrave) << "parete " << i;
      EXPECT_GT(p.Area, 0) << "parete " << i;

      // No two elements share masonry, but a window's spandrel and the masonry below it, which
      // stand over the same opening at different heights.
      for (int j = piano.PrimaParete; j < i; ++j) {
        const Parete& q = m.Pareti(j);
        const bool finestra = (p.CodiceTipologia == TipoSottofinestra && q.CodiceTipologia == TipoStriscia) ||
                              (q.CodiceTipologia == TipoSottofinestra && p.CodiceTipologia == TipoStriscia);
        if (!finestra) {
          EXPECT_LE(Sovrapposizione(Ingombro(p), Ingombro(q)), kTolleranza) << "pareti " << j << ", " << i;
        }
      }
      if (!Connettore(p)) continue;

      // A strip, spandrel or beam joins two piers of its floor and alignment and spans the gap
      // between them exactly.
      int16_t primo = 0, secondo = 0;
      LeggiRiferimentiCodice(p.Tipologia, primo, secondo);
      ASSERT_TRUE(primo >= 1 && primo <= piano.NumPareti && secondo >= 1 && secondo <= piano.NumPareti)
          << "parete " << i << " " << p.Tipologia;
      // References count from 1 within the floor, hence the - 1: with PrimaParete 21, reference 3
      // is wall 23.
      const Parete& a = m.Pareti(piano.PrimaParete + primo - 1);
      const Parete& b = m.Pareti(piano.PrimaParete + secondo - 1);
      EXPECT_EQ(a.CodiceTipologia, TipoMaschio) << p.Tipologia;
      EXPECT_EQ(b.CodiceTipologia, TipoMaschio) << p.Tipologia;
      EXPECT_EQ(a.Allineamento, p.Allineamento) << p.Tipologia;
      EXPECT_EQ(b.Allineamento, p.Allineamento) << p.Tipologia;
      // A value near 0 means edges that touch. A connector too short would give a negative number,
      // one running into the pier a positive one, and both fail.
      EXPECT_NEAR(Sovrapposizione(Ingombro(a), Ingombro(p)), 0, kTolleranza) << p.Tipologia;
      EXPECT_NEAR(Sovrapposizione(Ingombro(b), Ingombro(p)), 0, kTolleranza) << p.Tipologia;
      EXPECT_FALSE(p.ConFondazione) << p.Tipologia;
      // Every window has its spandrel above it.
      if (p.CodiceTipologia == TipoSottofinestra) {
        // Swapping the first letter for S and keeping the rest makes the pair explicit: a code
        // ending in 3/5 needs a strip S3/5 on the same floor.
        const std::string sopra = "S" + p.Tipologia.substr(1);
        bool trovata = false;
        for (int j = piano.PrimaParete; j <= piano.UltimaParete; ++j) trovata = trovata || m.Pareti(j).Tipologia == sopra;
        EXPECT_TRUE(trovata) << p.Tipologia;
      }
    }

    // Each slab's mesh is a ring of alignments carried by walls of its floor (foundations for
    // floor 0), alternating X and Y so that consecutive ones meet; every floor has its perimeter.
    int perimetri = 0;
    // The comparison adds 1 for each slab with schema 'E', so the sum has to be exactly one per
    // floor.
    for (int j = piano.PrimoSolaio; j <= piano.UltimoSolaio; ++j) perimetri += m.Solai(j).Schema == 'E';
    EXPECT_EQ(perimetri, 1);
  }
  for (const int16_t tipo : {TipoMaschio, TipoStriscia, TipoTrave, TipoSottofinestra}) EXPECT_TRUE(tipi.count(tipo)) << tipo;

  // Starts from floor 0, unlike the loop above, because the ground level has slabs but rests on
  // foundations instead of walls.
  for (int k = 0; k <= m.NumPiani(); ++k) {
    const Piano& piano = m.Piani(k);
    EXPECT_GE(piano.NumSolai, 1) << "piano " << k;
    for (int j = piano.PrimoSolaio; j <= piano.UltimoSolaio; ++j) {
      const Solaio& sl = m.Solai(j);
      SCOPED_TRACE("solaio " + std::to_string(j) + " " + sl.Maglia);
      int16_t conta = 0;
      Vettore0<std::string> maglia;
      LeggiListaAllineamenti(m, sl.Maglia, conta, maglia);
      std::istringstream parole(sl.Maglia);
      int numeroParole = 0;
      for (std::string parola; parole >> parola;) ++numeroParole;
      // Counting the words separately shows that the reader took in every name of the mesh: a
      // skipped one would make conta smaller.
      ASSERT_EQ(conta, numeroParole);
      ASSERT_GE(conta, 4);
      for (int n = 1; n <= conta; ++n) {
        const std::string& a = maglia(n);
        // Exactly one of two neighbours may contain an X, as in 1X 2Y 3X 4Y. At n = 1 the
        // neighbour is element 0, so that entry of the vector takes part in the check as well.
        EXPECT_NE(a.find('X') != std::string::npos, maglia(n - 1).find('X') != std::string::npos) << a;
        bool portato = false;
        if (k == 0)
          for (const Fondazione& f : m.Fondazioni) portato = portato || f.Allineamento == a;
        else
          for (int i = piano.PrimaParete; i <= piano.UltimaParete; ++i) portato = portato || m.Pareti(i).Allineamento == a;
        EXPECT_TRUE(portato) << a;
      }
      // Perimeter slabs are left out of the comparison with a slab type and of the load limits.
      if (sl.Schema == 'E') continue;
      const TipoSolaio& tipo = m.TipiSolaio(sl.TipoSolaio);
      EXPECT_EQ(sl.Spessore, tipo.Spessore);
      EXPECT_EQ(sl.CaricoQ, tipo.CaricoQ);
      // Only the top floor counts as roof, where CaricoQ needs at least 100. The floors below it,
      // 0 included, need exactly 200, with CaricoG from 250 to 450.
      const bool copertura = k == m.NumPiani();
      if (copertura) {
        EXPECT_GE(sl.CaricoQ, 100);
      } else {
        EXPECT_GE(sl.CaricoG, 250);
        EXPECT_LE(sl.CaricoG, 450);
        EXPECT_EQ(sl.CaricoQ, 200);
      }
    }
  }

  // Every ground-floor pier stands on the footing of its alignment, its ends where it meets a
  // wall across on that wall's footing: each point of its centre line lies over a footing.
  const Piano& terra = m.Piani(1);
  auto SuFondazione = [&m](double x, double y, const std::string* allineamento) {
    for (const Fondazione& f : m.Fondazioni) {
      const Rettangolo r = Ingombro(f.Xg, f.Yg, f.Lx, f.Ly);
      // A null allineamento accepts a footing of any alignment; otherwise the footing must share
      // the given one. The tolerance widens the rectangle on all sides, so points on its edge
      // count as inside.
      if ((!allineamento || f.Allineamento == *allineamento) && x >= r.x0 - kTolleranza && x <= r.x1 + kTolleranza &&
          y >= r.y0 - kTolleranza && y <= r.y1 + kTolleranza)
        return true;
    }
    return false;
  };
  for (int i = terra.PrimaParete; i <= terra.UltimaParete; ++i) {
    const Parete& p = m.Pareti(i);
    if (p.CodiceTipologia != TipoMaschio) continue;
    EXPECT_TRUE(p.ConFondazione) << i;
    // The centre must lie on the pier's own footing, while the points sampled below may lie on
    // any, since the ends can rest on a crossing wall's.
    EXPECT_TRUE(SuFondazione(p.Xg, p.Yg, &p.Allineamento)) << "maschio " << i << " " << p.Allineamento;
    const Rettangolo q = Ingombro(p);
    // Takes 21 points from end to end along the longer side, both ends included. A pier with Lx 4
    // is sampled every 0.2; a gap between footings narrower than the step could pass unnoticed.
    for (int n = 0; n <= 20; ++n) {
      const double t = n / 20.0;
      const double x = p.Lx >= p.Ly ? q.x0 + t * (q.x1 - q.x0) : p.Xg;
      const double y = p.Lx >= p.Ly ? p.Yg : q.y0 + t * (q.y1 - q.y0);
      EXPECT_TRUE(SuFondazione(x, y, nullptr)) << "maschio " << i << " in " << x << ", " << y;
    }
  }
}

TEST_F(EsempiProgetti, EachIsAConsistentHouse) {
  Carica("Casa-Nuova");
  ControllaEdificio(s().modello, "Casa-Nuova");
  EXPECT_TRUE(s().modello.Edificio.Nuovo);
  EXPECT_EQ(s().modello.NumPiani(), 2);
  for (const Parete& p : s().modello.Pareti) {
    if (p.CodiceTipologia == TipoMaschio) {
      const std::string& descrizione = s().modello.Materiali(p.Materiale).Descrizione;
      // The find has to succeed, so each pier's material must contain both phrases in its
      // description.
      EXPECT_NE(descrizione.find("semipieni"), std::string::npos) << descrizione;
      EXPECT_NE(descrizione.find("malta M2"), std::string::npos) << descrizione;
    }
  }

  // Loads into the same session, so the model checked above is replaced from here on.
  Carica("Casa-Esistente");
  ControllaEdificio(s().modello, "Casa-Esistente");
  EXPECT_FALSE(s().modello.Edificio.Nuovo);
  EXPECT_EQ(s().modello.NumPiani(), 3);
  std::set<std::string> murature;
  for (const Parete& p : s().modello.Pareti)
    if (p.CodiceTipologia == TipoMaschio) murature.insert(s().modello.Materiali(p.Materiale).Descrizione);
  // Comparing whole sets asks for both masonries to be used by some pier and for no pier to use a
  // third.
  EXPECT_EQ(murature, (std::set<std::string>{"Mattoni pieni e malta di calce", "Pietrame listato con ricorsi in mattoni"}));
}

}  // namespace
}  // namespace rasolt
