// The whole building as DXF 3D faces: every wall and foundation a solid at its elevation in the
// exploded view, whatever floor the 3D window shows; the displaced solids of the deformed
// shapes and the crack lines of the crack drawings.
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "drawing/pianta.h"
#include "drawing/proiezione3d.h"
#include "drawing/tipi_disegno.h"
#include "drawing/uscita/contenuti_dxf.h"
#include "model/geometria.h"
#include "model/opzioni_calcolo.h"
#include "model/sessione.h"
#include "platform/numeri.h"

namespace rasolt {

namespace {

bool TipoLesioni(int16_t t) { return In(t, {31, 36, 55, 56, 57}); }

// The faces of a box by their numbers 1..6 (corners 1-based).
constexpr std::array<std::array<int, 4>, 6> kFacce = {{
    {4, 1, 2, 3}, {8, 5, 6, 7}, {4, 8, 7, 3}, {1, 5, 6, 2}, {4, 8, 5, 1}, {3, 7, 6, 2},
}};

// The corners of the crack strokes on faces 3..6: the two diagonals, the two vertical edges of
// the bending strokes and the bottom and top edges of the out-of-plane strokes.
struct Tratti {
  std::array<int, 4> taglio;
  std::array<int, 4> flessione;
  std::array<int, 4> ortogonale;
};
// Indexed by face number minus 3. Corners 1 to 4 are the bottom ring and 5 to 8 stand above them
// in the same order, so 4 and 8 share a vertical edge. Each row reads as two segments, first to
// second and third to fourth corner.
constexpr Tratti kTratti[4] = {
    {{4, 7, 3, 8}, {4, 8, 3, 7}, {4, 3, 8, 7}},
    {{1, 6, 2, 5}, {1, 5, 2, 6}, {1, 2, 5, 6}},
    {{1, 8, 4, 5}, {1, 5, 4, 8}, {1, 4, 5, 8}},
    {{2, 7, 3, 6}, {3, 7, 2, 6}, {3, 2, 7, 6}},
};

struct Punto3 {
  Punto p;
  float z = 0;
};

// One object serves one export. Scrivi sets piano_ and seconda_ before it draws an element, and
// the drawing methods read them to choose layer, colour and displacement.
class Vista3DDxf {
 public:
  Vista3DDxf(Sessione& s, StatoDisegno& d, FileDxf& f)
      : s_(s), d_(d), f_(f), m_(s.modello), tipo_(s.Disegno.TipoDisegno3D) {}

  void Scrivi() {
    // The exploded elevations are computed before any solid is built.
    CalcolaQuoteEsplose(s_, d_);
    f_.SemilatoCroce = d_.DimensioneRiferimento / 60;
    const bool deformata = TipoDeformata(tipo_);
    for (int16_t piano = 0; piano <= m_.NumPiani(); ++piano) {
      // The session's shown floor moves along with the loop; ScriviVista3DDXF puts the original
      // back.
      s_.PianoGrafica3D = piano;
      piano_ = piano;
      // A deformed shape draws each floor above the foundations twice, first at rest and then
      // displaced. With 3 floors that makes 7 passes, the foundations counting once.
      const int passate = deformata && piano >= 1 ? 2 : 1;
      for (int passata = 1; passata <= passate; ++passata) {
        seconda_ = passata == 2;
        if (piano == 0) {
          for (int i = 1; i <= m_.NumFondazioni(); ++i) f_.Passo([&] { Fondazione(i); });
        } else {
          const Piano& pn = m_.Piani(piano);
          for (int w = pn.PrimaParete; w <= pn.UltimaParete; ++w) f_.Passo([&] { Parete(w); });
        }
      }
    }
  }

 private:
  int16_t Dxf(int n) const { return d_.ColoriDxf[static_cast<std::size_t>(n)]; }

  void Facce(const Solido3D& solido, int16_t colore) {
    const bool deformata = TipoDeformata(tipo_);
    // In a deformed shape the element's own colour is dropped, so that the two passes can be told
    // apart by colour as well as by layer.
    if (deformata) colore = Dxf(seconda_ ? 7 : 8);
    const std::string strato = StratoDxf(deformata && seconda_ ? "DEFORMATA" : "PARETI", piano_);
    const int n = solido.n();
    // A rectangular solid gets all six faces from the table, whose corner numbers start at 1 while
    // Faccia3D is given indices from 0.
    if (solido.rettangolo) {
      for (const auto& faccia : kFacce)
        f_.Faccia3D(solido.punti, solido.quote, {faccia[0] - 1, faccia[1] - 1, faccia[2] - 1, faccia[3] - 1}, colore,
                    strato, "CONTINUOUS");
      return;
    }
    // Other outlines get one side face per edge and no top or bottom. Points 0 to n-1 are the
    // bottom ring, n to 2n-1 the top. With n = 5 the last edge wraps round to the first corner and
    // uses points 4, 9, 5, 0.
    for (int k = 1; k <= n; ++k) {
      const int dopo = k < n ? k + 1 : 1;
      f_.Faccia3D(solido.punti, solido.quote, {k - 1, n + k - 1, n + dopo - 1, dopo - 1}, colore, strato, "CONTINUOUS");
    }
  }

  void Fondazione(int i) {
    const rasolt::Fondazione& e = m_.Fondazioni(i);
    if (!e.Disegnato || e.Lx == 0 || e.Ly == 0) return;
    const int16_t colore = d_.DisegnoFondazioni(i).ColoreDXF;
    Facce(SolidoFondazione(s_, d_, i), colore);
    const Solido3D anima = SolidoAnima(s_, d_, i);
    // The second solid is drawn just when it has four corners.
    if (anima.n() == 4) Facce(anima, colore);
  }

  void Parete(int w) {
    const rasolt::Parete& p = m_.Pareti(w);
    const DisegnoParete& r = d_.DisegnoPareti(w);
    const int16_t codice = p.CodiceTipologia;
    if (!p.Disegnato || p.Lx == 0 || p.Ly == 0) return;
    // These element kinds appear in the first pass only, so the displaced shape leaves them out.
    if (seconda_ && (codice == TipoStriscia || codice == TipoTrave || codice == TipoSottofinestra)) return;
    Solido3D solido = SolidoParete(s_, d_, w);
    if (solido.n() == 0) return;
    // The move comes before the faces and the crack lines, which both use the moved corners.
    if (seconda_) Sposta(solido, r.Spostamento2);
    Facce(solido, r.ColoreDXF);
    // The crack tables name the eight corners of a box, so other outlines get no crack lines.
    if (TipoLesioni(tipo_) && solido.rettangolo) Lesioni(solido, p, r);
  }

  // The top follows the wall, the bottom the floor below.
  void Sposta(Solido3D& solido, float spostamento) {
    // The direction is the calculation angle, turned by 90 degrees when the earthquake does not
    // act along X: an angle of 30 becomes 120.
    const double teta =
        ConvertiInRadianti(s_.ParametriCalcolo(kParametroAngolo) + (s_.Disegno.DirezioneSismicaX ? 0.0f : 90.0f));
    // An amplification of 100 gives a factor of 0.1, so a displacement of 5 moves a corner by 0.5
    // in the drawing.
    const double scala = s_.Disegno.AmplificazioneSpostamenti / 1000.0;
    // The second pass runs from floor 1 upwards, so the floor below is at least 0.
    const double sotto = d_.RisultatiPiani(piano_ - 1).Spostamento2;
    const int n = solido.n();
    for (int j = 0; j < 2 * n; ++j) {
      const double v = j < n ? sotto : spostamento;
      Punto& q = solido.punti[static_cast<std::size_t>(j)];
      q = {CSng(q.X + v * std::cos(teta) * scala), CSng(q.Y + v * std::sin(teta) * scala)};
    }
  }

  // Takes corner numbers from 1, as the tables do. A number beyond the solid's points throws
  // instead of reading outside them.
  Punto3 Vertice(const Solido3D& s, int k) const {
    const auto i = static_cast<std::size_t>(k - 1);
    return {s.punti.at(i), s.quote.at(i)};
  }
  // The point at `frazione` of the segment AB in space.
  static Punto3 AFrazione(const Punto3& a, const Punto3& b, float frazione) {
    Punto3 r;
    // The fraction becomes a distance from a: 0.25 on a segment 4 long gives the point at 1.
    CalcolaPuntoSuSegmento3D(a.p, b.p, a.z, b.z, frazione * CalcolaDistanza3D(a.p, b.p, a.z, b.z), r.p, r.z);
    return r;
  }
  void Tratto(const Punto3& a, const Punto3& b, int16_t colore) {
    f_.Linea(a.p, b.p, a.z, b.z, colore, StratoDxf("LESIONI", piano_), "HIDDEN");
  }

  void Lesioni(const Solido3D& solido, const rasolt::Parete& p, const DisegnoParete& r) {
    const bool ortogonali = s_.Disegno.EffettiAzioniOrtogonali && r.Indicatore56;
    // Walls in state 80 or 0 show no cracks, unless out-of-plane effects are switched on and
    // flagged for this wall.
    if ((r.CodiceStato == 80 || r.CodiceStato == 0) && !ortogonali) return;
    const bool lungoX = p.Allineamento.find('X') != std::string::npos;
    // The strokes go on two faces, picked by whether the alignment text contains an X.
    for (int faccia : lungoX ? std::array<int, 2>{6, 5} : std::array<int, 2>{4, 3}) {
      const Tratti& t = kTratti[faccia - 3];
      const auto v = [&](int k) { return Vertice(solido, k); };
      if (r.LesioneTaglio)
        for (int j = 0; j < 4; j += 2) {
          const Punto3 a = v(t.taglio[static_cast<std::size_t>(j)]), b = v(t.taglio[static_cast<std::size_t>(j + 1)]);
          // Shear strokes cover the middle half of each diagonal, leaving a quarter free at both
          // ends.
          Tratto(AFrazione(a, b, 0.25f), AFrazione(a, b, 0.75f), 5);
        }
      if (r.LesioneFlessione) {
        std::array<int, 4> e = t.flessione;
        // Swapping the middle corners turns the two vertical edges into the bottom and top ones,
        // so on these elements the strokes run vertically: 4, 8, 3, 7 becomes 4, 3, 8, 7.
        if (p.CodiceTipologia == TipoStriscia || p.CodiceTipologia == TipoSottofinestra) std::swap(e[1], e[2]);
        // Each level has two strokes with the middle third left blank. On a wall 3 high and 3 wide
        // they lie at heights 0.5 and 2.5 and reach 1 in from each side.
        for (float frazione : {1.0f / 6, 5.0f / 6}) {
          const Punto3 pp = AFrazione(v(e[0]), v(e[1]), frazione), q = AFrazione(v(e[2]), v(e[3]), frazione);
          Tratto(pp, AFrazione(pp, q, 1.0f / 3), 1);
          Tratto(AFrazione(pp, q, 2.0f / 3), q, 1);
          // A value of 1 keeps just the strokes at the first sixth.
          if (r.Valore48 == 1) break;
        }
      }
      if (ortogonali) {
        const std::array<int, 4>& e = t.ortogonale;
        // The second set swaps the ends of both edges, so five sixths measured from the other end
        // falls at one sixth. The result is two vertical strokes in the top third of the face.
        for (const std::array<int, 4>& o : {e, std::array<int, 4>{e[1], e[0], e[3], e[2]}}) {
          const Punto3 pp = AFrazione(v(o[0]), v(o[1]), 5.0f / 6), q = AFrazione(v(o[2]), v(o[3]), 5.0f / 6);
          Tratto(AFrazione(pp, q, 2.0f / 3), q, 6);
        }
      }
    }
  }

  Sessione& s_;
  StatoDisegno& d_;
  FileDxf& f_;
  const Modello& m_;
  const int16_t tipo_;
  int16_t piano_ = 0;
  bool seconda_ = false;
};

}  // namespace

void ScriviVista3DDXF(Sessione& s, StatoDisegno& d, FileDxf& f) {
  const int16_t piano = s.PianoGrafica3D;
  try {
    Vista3DDxf(s, d, f).Scrivi();
  } catch (...) {
    // The shown floor is put back on failure too, before the error goes on to the caller.
    s.PianoGrafica3D = piano;
    throw;
  }
  s.PianoGrafica3D = piano;
  // The single-floor view draws its floor at elevation 0.
  if (!d.VistaGlobale3D && piano >= 1 && piano <= s.modello.NumPiani()) s.modello.Piani(piano).QuotaEsplosa = 0;
}

}  // namespace rasolt
