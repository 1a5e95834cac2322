// The plan of every floor as DXF: from the foundation level to the top floor, each on its own
// layers, the elements (with the deformed shape), the foundation kern, the resistance domain,
// the north arrow, the labels, the bars of reinforced walls, the axes, the floor's dimensions,
// the centres and principal axes and the slab spans; then the last distance measured.
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "analysis/comuni/poligono_solaio.h"
#include "drawing/caricatori.h"
#include "drawing/caricatori_fondazioni.h"
#include "drawing/caricatori_piani.h"
#include "drawing/pianta.h"
#include "drawing/primitive.h"
#include "drawing/tipi_disegno.h"
#include "drawing/uscita/contenuti_dxf.h"
#include "model/geometria.h"
#include "model/opzioni_calcolo.h"
#include "model/sessione.h"
#include "platform/numeri.h"

namespace rasolt {

namespace {

// Marks a centre that could not be found: Centri writes a centre only when both coordinates are
// above this value.
constexpr float kNessuno = -99999;

// The types left out of the deformed pass and, for some drawing types, out of the labels.
bool NonPortante(int16_t codice) {
  return codice == TipoStriscia || codice == TipoTrave || codice == TipoSottofinestra;
}

// Writes the plan through FileDxf, floor by floor. The methods share the current floor, the
// current pass and the element layer, so they rely on the order in which Scrivi calls them. Most
// pieces go through Passo, so that a run-time error loses one wall, label or symbol and not the
// floor.
class PiantaDxf {
 public:
  PiantaDxf(Sessione& s, StatoDisegno& d, FileDxf& f)
      : s_(s), d_(d), f_(f), m_(s.modello), tipo_(s.Disegno.TipoDisegno2D) {}

  void Scrivi() {
    // Kept because the loop moves the session's floor; it also chooses the layer of the measured
    // distance at the end.
    const int16_t pianoMostrato = s_.PianoGrafica2D;
    const float D = d_.DimensioneRiferimento;
    f_.SemilatoCroce = D / 60;
    // Each floor's texts on their own: one that would stand where another one of the floor does
    // goes lower, so that both can be read.
    std::vector<PostiEtichette> posti(static_cast<std::size_t>(m_.NumPiani()) + 1);
    // FileDxf outlives posti, so its pointer must be cleared on every way out, exceptions
    // included. Being declared after posti, this object is destroyed first, while the vector still
    // exists.
    struct Rilascio {
      FileDxf& f;
      ~Rilascio() { f.PostiTesti = nullptr; }
    } rilascio{f_};
    for (int16_t piano = 0; piano <= m_.NumPiani(); ++piano) {
      // The session's floor and piano_ move together: the loading functions called below receive
      // the session, while this class's own methods use piano_.
      s_.PianoGrafica2D = piano;
      piano_ = piano;
      f_.PostiTesti = &posti[static_cast<std::size_t>(piano)];
      // Elementi comes first in the floor because it also sets stratoElementi_, which Nord uses
      // for its arrow. When Dominio runs in between, it changes that layer to VARI.
      Elementi();
      if (piano == 0) f_.Passo([&] { Nocciolo(); });
      if (piano >= 1 && TipoDominio(tipo_)) f_.Passo([&] { Dominio(); });
      if (Opzione(13)) f_.Passo([&] { Nord(); });
      Etichette();
      if ((tipo_ == 25 || tipo_ == 26) && piano >= 1) Barre();
      if (Opzione(11)) f_.Passo([&] { Assi(); });
      if (Opzione(12)) f_.Passo([&] { Quote(); });
      Centri();
      if (Opzione(7) && piano >= 1) Orditure();
    }
    s_.PianoGrafica2D = pianoMostrato;
    // The measured distance belongs to the floor shown, so its text is placed against that floor's
    // texts. The range test guards the index into posti, which has entries for 0 to NumPiani only.
    f_.PostiTesti = pianoMostrato >= 0 && pianoMostrato <= m_.NumPiani()
                        ? &posti[static_cast<std::size_t>(pianoMostrato)]
                        : nullptr;
    if (d_.MisuraDistanza && d_.LunghezzaUltimaDistanza > 0)
      f_.Passo([&] {
        f_.Quota(d_.InizioUltimaDistanza, d_.FineUltimaDistanza, Format(d_.LunghezzaUltimaDistanza, "0.000"), 7,
                 StratoDxf("VARI", pianoMostrato));
      });
  }

 private:
  bool Opzione(int k) const { return s_.Disegno.OpzioniDisegno(k); }
  int16_t Dxf(int n) const { return d_.ColoriDxf[static_cast<std::size_t>(n)]; }
  std::string Strato(std::string_view nome) const { return StratoDxf(nome, piano_); }

  // ---- Elements ----
  void Elementi() {
    const bool deformata = TipoDeformata(tipo_);
    const bool armata = tipo_ == 25 || tipo_ == 26;
    // Deformed types take two passes on the floors, the original shape and then the displaced one,
    // but only one at the foundation level. Types 25 and 26 take two passes at every level, the
    // second hatched; the other types take one.
    const int passate = deformata ? (piano_ >= 1 ? 2 : 1) : (armata ? 2 : 1);
    stratoElementi_ = Strato("PARETI");
    for (int passata = 1; passata <= passate; ++passata) {
      seconda_ = passata == 2;
      if (deformata) stratoElementi_ = Strato(seconda_ ? "DEFORMATA" : "PARETI");
      if (piano_ >= 1) {
        const Piano& pn = m_.Piani(piano_);
        // Each wall has its own Passo, so one that fails leaves the others in the drawing. The
        // bounds are inclusive, and a floor whose last index is below its first writes nothing.
        for (int w = pn.PrimaParete; w <= pn.UltimaParete; ++w) f_.Passo([&] { Parete(w); });
      } else {
        for (int i = 1; i <= m_.NumFondazioni(); ++i) f_.Passo([&] { Fondazione(i); });
      }
    }
  }

  // One outline: its layer and colour by the pass, the hatch by option 24 (always in the second
  // pass of the reinforced types), squared and hatched only when the element is a rectangle.
  void Scrivi(std::vector<Punto> punti, float l, float t, int16_t colore, bool rettangolo) {
    // An element with no length or no thickness has no outline to write.
    if (l == 0 || t == 0) return;
    const bool deformata = TipoDeformata(tipo_);
    // The caller's colour is ignored in deformed types: the original shape takes entry 8 with a
    // dashed line, the displaced one entry 7 with a continuous line.
    if (deformata) colore = Dxf(seconda_ ? 7 : 8);
    const std::string tipoLinea = deformata && !seconda_ ? "HIDDEN" : "CONTINUOUS";
    const bool retino = Opzione(24) || (seconda_ && (tipo_ == 25 || tipo_ == 26));
    // Poligono may move the first four points, which is why punti is taken by value. Its last
    // argument asks for the outline alone, hence the negation.
    f_.Poligono(punti, colore, stratoElementi_, tipoLinea, retino, !rettangolo);
  }

  void Parete(int w) {
    const rasolt::Parete& p = m_.Pareti(w);
    const DisegnoParete& r = d_.DisegnoPareti(w);
    if (!p.Disegnato) return;
    const bool deformata = TipoDeformata(tipo_);
    // Elements that bear no load appear only in their original position.
    if (deformata && seconda_ && NonPortante(p.CodiceTipologia)) return;
    // In the second pass, a rectangular wall with StatoVerifica of at least 2 and a material other
    // than 2 is replaced by a shortened piece of itself. Walls that fail this test go on below and
    // have their full outline written again, hatched.
    if (seconda_ && (tipo_ == 25 || tipo_ == 26) && p.Rettangolare && r.StatoVerifica >= 2 && p.Materiale != 2) {
      // Working copies: AccorciaAsseParete adjusts the sizes and the centre, and the rectangle is
      // then built from the adjusted values.
      float lx = p.Lx, ly = p.Ly, xg = p.Xg, yg = p.Yg;
      const float angolo = static_cast<float>(ConvertiInRadianti(p.Angolo));
      bool disegnabile = false;
      AccorciaAsseParete(s_, static_cast<int16_t>(w), QuozienteSingoli(r.Valore120, 100), lx, ly, xg, yg, angolo,
                         disegnabile);
      if (!disegnabile) return;
      Scrivi(RettangoloElemento(lx, ly, xg, yg, angolo), lx, ly, Dxf(11), true);
      return;
    }
    std::vector<Punto> punti = ContornoElemento(d_, p);
    if (deformata && seconda_) {
      // The whole outline moves rigidly along one axis. A Spostamento2 of 5 with an amplification
      // of 100 gives 5 / 1000 * 100 = 0.5, added to X or to Y of every vertex by the seismic
      // direction.
      const float spostamento = CSng(r.Spostamento2 / 1000.0 * s_.Disegno.AmplificazioneSpostamenti);
      for (Punto& q : punti) (s_.Disegno.DirezioneSismicaX ? q.X : q.Y) += spostamento;
    }
    Scrivi(std::move(punti), p.Lx, p.Ly, r.ColoreDXF, p.Rettangolare);
  }

  void Fondazione(int i) {
    const rasolt::Fondazione& e = m_.Fondazioni(i);
    if (!e.Disegnato) return;
    const int16_t colore = d_.DisegnoFondazioni(i).ColoreDXF;
    Scrivi(ContornoElemento(d_, e), e.Lx, e.Ly, colore, e.Rettangolare);
    // The web is written as a second rectangle over the base, in the same colour. Its height does
    // not show in plan and serves only to tell whether there is a web.
    if (e.AltezzaAnima > 0 && e.SpessoreAnima > 0) {
      const double a = ConvertiInRadianti(e.Angolo);
      const bool x = e.Allineamento.find('X') != std::string::npos;
      const bool y = e.Allineamento.find('Y') != std::string::npos;
      const double da = e.DistanzaAnima;
      // An X in Allineamento runs the web along the local x axis, even when a Y is present too; a
      // Y alone runs it along y. With neither, it follows the longer side, and x when the sides
      // are equal.
      if (x || (!y && e.Lx >= e.Ly)) {
        // The offset is at right angles to the web, turned with the element. At angle 0 and
        // distance 0.2 the web along x moves to Yg - 0.2, while in the other branch the web along
        // y moves to Xg + 0.2.
        const float cx = CSng(e.Xg + da * std::sin(a)), cy = CSng(e.Yg - da * std::cos(a));
        Scrivi(RettangoloElemento(e.Lx, e.SpessoreAnima, cx, cy, a), e.Lx, e.SpessoreAnima, colore, true);
      } else {
        const float cx = CSng(e.Xg + da * std::cos(a)), cy = CSng(e.Yg + da * std::sin(a));
        Scrivi(RettangoloElemento(e.SpessoreAnima, e.Ly, cx, cy, a), e.SpessoreAnima, e.Ly, colore, true);
      }
    }
  }

  // ---- Kern of the foundations on a rigid plane ----
  void Nocciolo() {
    if (d_.SchemaFondazioni != 2 || (tipo_ != 3 && tipo_ != 11) || !Opzione(19)) return;
    const int n = d_.NumPuntiPressioni;
    // The points are counted from 1 and element 0 is not used, so n points need at least n + 1
    // elements; otherwise the copy below would run past the end.
    if (n < 1 || static_cast<int>(d_.PuntiPressioni.size()) <= n) return;
    std::vector<Punto> punti(d_.PuntiPressioni.begin() + 1, d_.PuntiPressioni.begin() + n + 1);
    const float minimo = d_.ValoreMinimoScala;
    // The colour follows the sign of the scale's minimum: entry 10 when positive, 12 when
    // negative, 14 when exactly zero.
    const int16_t colore = Dxf(minimo > 0 ? 10 : minimo < 0 ? 12 : 14);
    f_.Poligono(punti, colore, "VARI00", "", false, true);
  }

  // ---- Resistance domain ----
  Punto G() const {
    const RisultatoPiano& r = d_.RisultatiPiani(piano_);
    return {r.CentroMasseX, r.CentroMasseY};
  }

  void Dominio() {
    // Called before the count and the arrays are read, so that they belong to the floor being
    // written.
    CaricaDominioResistenza(s_, d_, tipo_);
    const int n = d_.NumPuntiDominio;
    if (n < 1) return;
    // Stays in force after this method, so the north arrow of a floor with a domain also goes on
    // VARI.
    stratoElementi_ = Strato("VARI");
    const Punto g = G();
    const double k = d_.ScalaDominio;
    // Turns a radius and an angle in degrees into a point around the centre of mass.
    const auto suRaggio = [&](double r, double gradi) {
      const double a = ConvertiInRadianti(gradi);
      return Punto{CSng(g.X + r * std::cos(a)), CSng(g.Y + r * std::sin(a))};
    };
    const auto poligono = [&](const Vettore<float>& v, int16_t colore) {
      // The arrays hold half a turn, and the other half repeats the same radii 180 degrees further
      // on. With n = 18, value 1 fills elements 0 and 18, so the 36 points come out in order
      // around the outline.
      std::vector<Punto> punti(static_cast<std::size_t>(2 * n));
      for (int i = 1; i <= n; ++i) {
        punti[static_cast<std::size_t>(i - 1)] = suRaggio(v(i) * k, d_.AngoliDominio(i));
        punti[static_cast<std::size_t>(n + i - 1)] = suRaggio(v(i) * k, d_.AngoliDominio(i) + 180.0);
      }
      f_.Poligono(punti, colore, stratoElementi_, "", false, true);
    };
    poligono(d_.DominioUltimo, Dxf(12));
    if (tipo_ == 29) {
      poligono(d_.DominioFessurato, Dxf(14));
      poligono(d_.DominioElastico, Dxf(10));
    }
    // The direction with the smallest ultimate value: u is that value and teta its angle.
    const int m = static_cast<int>(d_.IndiceDominioMinimo);
    const float u = d_.DominioUltimo(m);
    const float teta = d_.AngoliDominio(m);
    // A minimum of at least 1 takes colour entry 2, a lower one entry 4; the circle of radius u
    // and the line through it share the colour.
    const int16_t c = Dxf(u >= 1 ? 2 : 4);
    f_.Cerchio(g, CSng(u * k), c, stratoElementi_, "");
    // The line reaches at least the unit circle: u = 0.8 gives a half length of k, u = 1.4 gives
    // 1.4 k.
    const double r = std::max(u, 1.0f) * k;
    f_.Linea(suRaggio(r, teta), suRaggio(r, teta + 180.0), 0, 0, c, stratoElementi_, "");
    // The circle of value 1, against which the minimum is read.
    f_.Cerchio(g, CSng(k), 5, stratoElementi_, "");
    f_.Croce(g, true, " " + Format(u, "0.000") + " per " + Testo(teta) + "gr. ", 5, stratoElementi_);
  }

  // ---- North arrow, principal axes ----
  // The line through q at `angolo` degrees clipped to the drawing's extents, ordered to point
  // along the angle; false when it misses them.
  bool RettaOrientata(const Punto& q, double angolo, Punto& p1, Punto& p2) const {
    const RiquadroDisegno& r = d_.AreaDisegno;
    if (!TagliaRettaRettangolo(r.MinX, r.MaxX, r.MinY, r.MaxY, CalcolaRettaPerPuntoAngolo(q, angolo), p1, p2))
      return false;
    // A copy of p2 is expressed in axes with origin q and x along the angle; a negative x means
    // that p2 lies behind q, and the ends are swapped. With q at the origin, an angle of 90 and p2
    // at (0, -5), x comes out as -5, so the upper end becomes p2.
    Punto avanti = p2;
    TraslaPunto(avanti, q, 1);
    RuotaCoordinate(avanti, ConvertiInRadianti(angolo));
    if (avanti.X < 0) std::swap(p1, p2);
    return true;
  }

  CentriPiano CentriPareti() {
    const Piano& p = m_.Piani(piano_);
    return CalcolaRigidezzePareti(s_, d_, p.PrimaParete, p.UltimaParete);
  }

  void Nord() {
    Punto q;
    // The drawing type decides which point the arrow passes through; types in none of these lists
    // get no arrow. The wall types need a floor, so they write nothing at the foundation level.
    if (In(tipo_, {38, 39, 40, 41, 43, 6, 7, 8})) {
      if (piano_ < 1) return;
      q = CentriPareti().G;
    } else if (In(tipo_, {42, 44, 87})) {
      // The centroid is worked out here and read only if the calculation succeeds; types 3 and 11
      // below use the value already held.
      if (!CalcolaBaricentroFondazioni(s_, d_)) return;
      q = d_.ValoriGlobali.BaricentroFondazioni;
    } else if (tipo_ == 3 || tipo_ == 11) {
      q = d_.ValoriGlobali.BaricentroFondazioni;
    } else if (In(tipo_, {1, 15, 17, 18, 20, 22, 25, 26, 29, 34, 58, 59, 60, 72, 73, 76, 77, 78, 80, 81, 82, 83, 84,
                          85})) {
      q = G();
    } else {
      return;
    }
    const float nord = s_.ParametriCalcolo(kParametroNord);
    Punto p1, p2;
    if (!RettaOrientata(q, nord, p1, p2)) return;
    // Mode 0 puts the head at p2, which is why RettaOrientata orders the ends. The same angle
    // turns the text along the arrow.
    f_.Freccia(p1, p2, "N " + Testo(nord) + "°", 0, 7, nord, stratoElementi_, "");
  }

  // ---- Labels ----
  void Etichette() {
    const std::string strato = Strato("TESTI");
    const bool senzaNonPortanti = In(tipo_, {1, 17, 18, 76, 77, 83, 84, 24});
    if (piano_ >= 1) {
      const Piano& pn = m_.Piani(piano_);
      for (int w = pn.PrimaParete; w <= pn.UltimaParete; ++w)
        f_.Passo([&] {
          const rasolt::Parete& p = m_.Pareti(w);
          if (!p.Disegnato || p.Lx == 0 || p.Ly == 0) return;
          if (senzaNonPortanti && NonPortante(p.CodiceTipologia)) return;
          // Type 86 labels only the walls with at least one intervention, and for the same type
          // the foundation labels below are left out altogether.
          if (tipo_ == 86 && d_.DisegnoPareti(w).NumInterventi < 1) return;
          // Leaves the label in d_.TestoInformazioni, which the next element overwrites, so it is
          // written at once. The number passed counts from 1 within the floor: with a first wall
          // of 11, wall 13 is number 3.
          InformazioniElemento(s_, d_, w, w - pn.PrimaParete + 1, true, true);
          f_.Croce({p.Xg, p.Yg}, Opzione(1), d_.TestoInformazioni, d_.DisegnoPareti(w).ColoreDXF, strato);
        });
    } else if (tipo_ != 86) {
      for (int i = 1; i <= m_.NumFondazioni(); ++i)
        f_.Passo([&] {
          const rasolt::Fondazione& e = m_.Fondazioni(i);
          if (!e.Disegnato || e.Lx == 0 || e.Ly == 0) return;
          InformazioniElemento(s_, d_, i, i, false, true);
          f_.Croce({e.Xg, e.Yg}, Opzione(1), d_.TestoInformazioni, d_.DisegnoFondazioni(i).ColoreDXF, strato);
        });
    }
  }

  // ---- Bars at the ends of reinforced walls ----
  void Barre() {
    const Piano& pn = m_.Piani(piano_);
    const std::string strato = Strato("VARI");
    for (int w = pn.PrimaParete; w <= pn.UltimaParete; ++w)
      f_.Passo([&] {
        const rasolt::Parete& e = m_.Pareti(w);
        // Only rectangular walls of these two types have bars to show; a shape that is not a
        // rectangle has no single axis with two ends.
        if ((e.CodiceTipologia != TipoMuraturaArmata && e.CodiceTipologia != TipoSettoCA) || !e.Disegnato ||
            !e.Rettangolare)
          return;
        Punto p1, p2;
        // The axis, shortened by the cover divided by 100, gives the positions p1 and p2 of the
        // bars.
        CalcolaAsseParete(s_, static_cast<int16_t>(w), QuozienteSingoli(e.Copriferro, 100), e.Lx, e.Ly, e.Xg, e.Yg,
                          static_cast<float>(ConvertiInRadianti(e.Angolo)), p1, p2);
        // Diameter of one round bar with the whole area, brought from centimetres to metres by the
        // division: an area of 3.14 gives about 2 / 100 = 0.02.
        const float diametro = CSng(Sqr(4 * e.AreaArmatura / PiGreco) / 100);
        const std::string testo = "(" + Format(e.AreaArmatura, "0.00") + ")";
        for (const Punto& q : {p1, p2}) {
          f_.Cerchio(q, diametro / 2, Dxf(1), strato, "");
          f_.Croce(q, true, testo, Dxf(1), strato);
        }
      });
  }

  // ---- Axes and dimensions ----
  void Assi() {
    const RiquadroDisegno& r = d_.AreaDisegno;
    const float m = d_.DimensioneRiferimento / 40;
    const std::string strato = Strato("VARI");
    // Including 0 in the minimum and the maximum makes the axes pass through the origin even when
    // the building stands away from it. Extents in x from 5 to 12 with m = 0.5 give an axis from
    // -0.5 to 12.5.
    f_.Freccia({std::min(r.MinX, 0.0f) - m, 0}, {std::max(r.MaxX, 0.0f) + m, 0}, "X", 0, 7, 0, strato, "");
    f_.Freccia({0, std::min(r.MinY, 0.0f) - m}, {0, std::max(r.MaxY, 0.0f) + m}, "Y", 0, 7, 90, strato, "");
    f_.Croce({0, 0}, true, "O", 7, strato);
  }

  void Quote() {
    // Floors outside the range of the stored extents get no dimensions.
    if (piano_ < d_.MinimiPiani.Inizio() || piano_ > d_.MinimiPiani.Fine() || piano_ > d_.MassimiPiani.Fine()) return;
    const float sc = d_.DimensioneRiferimento / 60;
    const Punto a = d_.MinimiPiani(piano_), b = d_.MassimiPiani(piano_);
    const std::string strato = Strato("VARI");
    // The two dimensions stand below and to the left of the floor, a sixtieth of the reference
    // size away: 0.5 when that size is 30.
    f_.Quota({a.X, a.Y - sc}, {b.X, a.Y - sc}, Format(b.X - a.X, "  0.00  "), 7, strato);
    f_.Quota({a.X - sc, a.Y}, {a.X - sc, b.Y}, Format(b.Y - a.Y, "0.00"), 7, strato);
  }

  // ---- Centres and principal axes ----
  void Centro(const Punto& p, const char* testo, int16_t colore) {
    // A Passo for each centre, so that one that cannot be written does not take the others with
    // it.
    f_.Passo([&] { f_.Croce(p, true, testo, colore, Strato("VARI")); });
  }

  void Centri() {
    if (In(tipo_, {38, 39, 40, 41, 43})) {
      if (!Opzione(21) || piano_ < 1) return;
      CentriPiano c;
      bool ok = false;
      // Passo swallows the run-time error, so ok is what tells a completed calculation from the
      // default centres, which must not be written.
      f_.Passo([&] { c = CentriPareti(), ok = true; });
      if (!ok) return;
      if (c.G.X > kNessuno && c.G.Y > kNessuno) Centro(c.G, " B ", 6);
      if (c.R.X > kNessuno && c.R.Y > kNessuno) Centro(c.R, " R ", 5);
    } else if (tipo_ == 1) {
      if (piano_ < 1) return;
      const RisultatoPiano& r = d_.RisultatiPiani(piano_);
      if (Opzione(21)) Centro({r.BaricentroX, r.BaricentroY}, " B ", 6);
      if (Opzione(22)) Centro(G(), " G ", 1);
    } else if (In(tipo_, {8, 15, 17, 18, 25, 26, 72, 73, 76, 77, 78, 80, 83, 84, 85})) {
      if (piano_ < 1) return;
      const RisultatoPiano& r = d_.RisultatiPiani(piano_);
      if (Opzione(22)) Centro(G(), " G ", 1);
      if (Opzione(23)) Centro({r.CentroRigidezzeX, r.CentroRigidezzeY}, " R ", 5);
    } else if (In(tipo_, {20, 22, 81, 82})) {
      if (piano_ >= 1 && Opzione(22)) Centro(G(), " G ", 1);
    } else if (tipo_ == 3 || tipo_ == 11) {
      const ValoriGlobaliDisegno& g = d_.ValoriGlobali;
      if (Opzione(20)) {
        // The second axis is at right angles to the first, and both pass through the centroid of
        // the foundations.
        AsseFondazioni(g.AngoloAssiPrincipali, true);
        AsseFondazioni(g.AngoloAssiPrincipali + 90, false);
      }
      if (Opzione(21)) Centro(g.BaricentroFondazioni, " B ", 7);
      // The centre of pressure is written only for foundation scheme 2. Type 3 has a single one;
      // type 11 picks one of four by the seismic direction and its sense.
      if (Opzione(22) && d_.SchemaFondazioni == 2) {
        if (tipo_ == 3) {
          Centro(g.CentroPressione, " G ", 5);
        } else {
          const bool piu = d_.VersoDirezione == 1;
          const Punto c = s_.Disegno.DirezioneSismicaX ? (piu ? g.CentroPressioneXPiu : g.CentroPressioneXMeno)
                                                       : (piu ? g.CentroPressioneYPiu : g.CentroPressioneYMeno);
          Centro(c, " G ", 1);
        }
      }
    }
  }

  void AsseFondazioni(double angolo, bool csi) {
    f_.Passo([&] {
      Punto p1, p2;
      if (!RettaOrientata(d_.ValoriGlobali.BaricentroFondazioni, angolo, p1, p2)) return;
      const std::string strato = Strato("VARI");
      // In type 11, the axis across the seismic direction becomes a dashed line without head or
      // text. With the direction on X, Csi keeps its arrow and Eta is dashed; in type 3 both are
      // arrows.
      const bool trasversale = tipo_ == 11 && (csi ? !s_.Disegno.DirezioneSismicaX : s_.Disegno.DirezioneSismicaX);
      if (trasversale) {
        f_.Linea(p1, p2, 0, 0, 7, strato, "HIDDEN");
        return;
      }
      const double phi = d_.ValoriGlobali.AngoloAssiPrincipali;
      const std::string testo = csi ? "Csi (" + Format(phi, "0.0") + ")" : "Eta (" + Format(phi + 90, "0.0") + ")";
      // The modes differ so that the head of each axis can follow the sense of the direction.
      f_.Freccia(p1, p2, testo, csi ? 1 : 2, 7, CSng(angolo), strato, "CONTINUOUS");
    });
  }

  // ---- Slab spans ----
  void Orditure() {
    const Piano& pn = m_.Piani(piano_);
    const std::string strato = Strato("VARI");
    const float simboli = d_.DimensioneSimboli;
    // A fixed symbol size for the slab marks, put back after the loop. A run-time error in one
    // slab is absorbed by its Passo, so the loop still gets to that point.
    d_.DimensioneSimboli = 0.25f;
    const auto lungo = [](const Punto& c, double l, double angolo) {
      return Punto{CSng(c.X + l * std::cos(angolo)), CSng(c.Y + l * std::sin(angolo))};
    };
    for (int i = pn.PrimoSolaio; i <= pn.UltimoSolaio; ++i)
      f_.Passo([&] {
        const Solaio& solaio = m_.Solai(i);
        // Slabs of scheme E have no span mark.
        if (solaio.Schema == 'E') return;
        Punto c;
        bool ok = false;
        Vettore0<Punto> vertici;
        int16_t n = 0;
        // Only the centre and ok are used here: every mark is placed around c, and a slab without
        // a valid polygon is skipped.
        CalcolaPoligonoSolaio(m_, i, piano_, c, ok, vertici, n);
        if (!ok) return;
        const double beta = DirezioneOrditura(solaio.AngoloOrditura);
        // The direction across the span, used for the secondary marks.
        const double psi = beta + PiGreco / 2;
        const char schema = solaio.Schema;
        // The marks add up by scheme: L has a second dimension across the span, P that and a
        // circle, B the circle alone, D a short line of 0.6 across.
        if (schema == 'L' || schema == 'P') f_.Quota(lungo(c, -0.5, psi), lungo(c, 0.5, psi), "", 7, strato);
        if (schema == 'D') f_.Linea(lungo(c, -0.3, psi), lungo(c, 0.3, psi), 0, 0, 7, strato, "");
        if (schema == 'B' || schema == 'P') f_.Cerchio(c, 0.15f, 7, strato, "");
        std::string testo;
        if (Opzione(0)) {
          // Numbered from 1 within the floor, with the slab type in brackets when there is one:
          // the third slab, of type 2, reads "3 (2)".
          testo = std::to_string(i - pn.PrimoSolaio + 1);
          if (solaio.TipoSolaio >= 1) testo += " (" + std::to_string(solaio.TipoSolaio) + ")";
        }
        // Common to all the schemes written: a mark 1 m long, centred on the slab along its span,
        // with an empty text when option 0 is off.
        f_.Quota(lungo(c, -0.5, beta), lungo(c, 0.5, beta), testo, 7, strato);
      });
    d_.DimensioneSimboli = simboli;
  }

  Sessione& s_;
  StatoDisegno& d_;
  FileDxf& f_;
  const Modello& m_;
  // Read once at construction, so the whole file is written for one type even if the session's
  // type changes meanwhile.
  const int16_t tipo_;
  int16_t piano_ = 0;
  bool seconda_ = false;
  // Layer used by the outlines, the domain and the north arrow: Elementi sets it for each floor
  // and pass, Dominio replaces it.
  std::string stratoElementi_;
};

}  // namespace

void ScriviPianta2DDXF(Sessione& s, StatoDisegno& d, FileDxf& f) {
  const int16_t piano = s.PianoGrafica2D;
  try {
    PiantaDxf(s, d, f).Scrivi();
  } catch (...) {
    // Scrivi puts the floor back only when it reaches its end; here the same is done for an
    // exception, which then goes on to the caller.
    s.PianoGrafica2D = piano;
    throw;
  }
}

}  // namespace rasolt
