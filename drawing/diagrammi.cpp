/*
 * Draws pictures that replace or colour the plan, straight onto the window's drawing surface. The
 * floor-force diagram walks the floors upward on a fixed grid and also leaves colours, forces and
 * coefficient texts in the drawing state. The curve drawing lays one or two force-displacement
 * curves over labelled axes, marks their peaks and adds the reference force as a dashed line. The
 * foundation colouring fits a plane to three stresses, cuts the foundation into cells, keeps those
 * in view and paints them row by row. The three drawing functions return without drawing when
 * there is no surface, and the small helpers rely on that check.
 */
#include "drawing/diagrammi.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "drawing/caricatori_piani.h"
#include "drawing/colori.h"
#include "drawing/pianta.h"
#include "drawing/primitive.h"
#include "drawing/tipi_disegno.h"
#include "drawing/vista.h"
#include "model/geometria.h"
#include "model/opzioni_calcolo.h"
#include "model/sessione.h"
#include "model/valori.h"
#include "platform/numeri.h"

namespace rasolt {

namespace {

void Tratto(StatoDisegno& d, float x1, float y1, float x2, float y2, int32_t colore, int16_t spessore) {
  DisegnaSegmentoRiquadro(d, x1, y1, x2, y2, colore, false, false, spessore);
}

// A filled box in its colour with its outline in the fore colour.
void Riquadro(StatoDisegno& d, float x1, float y1, float x2, float y2, int32_t colore, int32_t fore) {
  // The fill goes first; drawn second it would cover the inner half of the outline.
  DisegnaSegmentoRiquadro(d, x1, y1, x2, y2, colore, true, true, 1);
  DisegnaSegmentoRiquadro(d, x1, y1, x2, y2, fore, true, false, 1);
}

// The level mark: a short horizontal line at height y and its slanted tick.
void Livello(StatoDisegno& d, float y, int32_t fore) {
  Tratto(d, 2, y, 2.6f, y, fore, 1);
  Tratto(d, 2.1f, y - 0.2f, 2.5f, y + 0.2f, fore, 1);
}

// The colour of floor i's box: grey when its check is off, green or red by its coefficient,
// light blue on a floor without masonry.
int32_t ColoreCassone(const ProgettoSessione& s, const StatoDisegno& d, int i, int16_t colonna) {
  // The tests run from weakest to strongest: grey is the default, an active check turns it green
  // or red, and a floor without masonry overrides both.
  int n = 7;
  if (VerificaAttivaSuPiano(s, i, colonna)) {
    // The range test comes before the lookup, so a column outside the list counts as not performed
    // and is never used as an index.
    const bool eseguita = colonna >= 1 && colonna <= s.VerificheEseguite.Fine() && s.VerificheEseguite(colonna);
    // The condition groups as (coefficient >= 1 or eseguita) ? 10 : 12, so a performed check gives
    // colour 10 even with a coefficient below 1.
    n = d.RisultatiPiani(i).CoeffSicurezza >= 1 || eseguita ? 10 : 12;
  }
  if (s.modello.Piani(i).SenzaMuratura) n = 9;
  return ColorePalette(n);
}

// Adds the existing-state coefficient when one is stored for this floor: 1.25 against 1.1 gives "
// 1.250 > 1.100 ". The sign compares the unrounded values, so two numbers that print alike can
// still show ">" or "<".
std::string TestoCoefficiente(const StatoDisegno& d, int i) {
  const float c = d.RisultatiPiani(i).CoeffSicurezza;
  std::string testo = Format(c, " 0.000 ");
  if (d.StatoAttualeDisponibile && i <= d.NumPianiStatoAttuale && i <= d.CoeffPianiStatoAttuale.Fine()) {
    const float attuale = d.CoeffPianiStatoAttuale(i);
    testo += c > attuale ? ">" : c < attuale ? "<" : "=";
    testo += Format(attuale, " 0.000 ");
  }
  return testo;
}

// Point P of a curve marked: dashed leaders to both axes, its force and its displacement in mm.
void MarcaPunto(StatoDisegno& d, float x, float f, int32_t fore) {
  // Used without a null test: the caller must already have checked the surface. The line style is
  // left solid on return, whatever it was before.
  SuperficieDisegno* p = d.Superficie();
  p->DrawStyle = LineaTratteggiata;
  Tratto(d, x, 0, x, f, fore, 1);
  Tratto(d, 0, f, x, f, fore, 1);
  p->DrawStyle = LineaPiena;
  StampaTestoAllineato(d, Format(f, "0  "), 0, f, 2);
  // The abscissa is stored stretched by the axis ratio, so it is divided back before the change to
  // mm: x = 25 with a ratio of 50 gives 0.5, printed as 5.00.
  const float mm = ProdottoSingoli(QuozienteSingoli(x, d.RapportoAssiCurva), 10);
  StampaTestoAllineato(d, Format(mm, "0.00"), x, static_cast<float>(-0.05 * d.MassimiCurve.Y), 0);
}

// The first point 1..n whose force is the largest; 0 when none is.
int PrimoMassimo(const Vettore0<float>& forze, int n, float massimo) {
  // The comparison is exact, so massimo must be the very value held in the list, not a recomputed
  // one. Callers take 0 as "no peak" and mark no point.
  for (int i = 1; i <= n; ++i)
    if (forze(i) == massimo) return i;
  return 0;
}

}  // namespace

int CelleColorazione(float lato, float passo) {
  // Written as a negated test so that a NaN step also gives 0, as do zero and negative steps.
  if (!(passo > 0)) return 0;
  const double n = static_cast<double>(lato) / passo;
  // A remainder adds one narrower cell: a side of 1.25 at a step of 0.5 gives 2.5, hence 3 cells,
  // while a side of 1 gives exactly 2.
  const double intero = Int(n);
  return static_cast<int>(n > intero ? intero + 1 : intero);
}

void DisegnaDiagrammaForze(Sessione& s, StatoDisegno& d, int16_t tipo) {
  SuperficieDisegno* p = d.Superficie();
  if (!p) return;
  const Modello& m = s.modello;
  const int n = m.NumPiani();
  const int16_t colonna = ColonnaVerificaDiagramma(tipo);
  const bool vento = tipo == 48;
  const bool conCoefficienti = tipo != 48 && tipo != 49;
  const bool x = s.Disegno.DirezioneSismicaX;
  const float a = s.ParametriCalcolo(kParametroAngolo);
  const std::string a90 = Testo(static_cast<float>(a + 90));

  p->Cls();
  p->DrawStyle = LineaPiena;
  const int32_t fore = p->ForeColor;
  // One entry more than the floors, so that floor i sits at index i and entry 0 stays blank.
  // Assigning also wipes the values of the previous drawing.
  d.DiagrammaPiani.assign(static_cast<std::size_t>(n) + 1, {});

  Riquadro(d, 6, 1.2f, 14, 2, ColorePalette(1), fore);
  std::string azione;
  if (vento)
    azione = x ? " VENTO X " : " VENTO Y ";
  else
    azione = x ? " SISMA a°=" + Testo(a) + "°" : " SISMA a°+90°=" + a90 + "°";
  StampaTestoAllineato(d, azione, 10, 1.6f, 0);

  // With 3 floors cima is 12: the top level mark falls at 14 and the vertical line runs on to
  // 14.5.
  const auto cima = static_cast<float>(4 * n);
  Tratto(d, 2.3f, 1.5f, 2.3f, cima + 2.5f, fore, 1);
  Livello(d, cima + 2, fore);

  for (int i = 1; i <= n; ++i) {
    const RisultatoPiano& r = d.RisultatiPiani(i);
    const auto y = static_cast<float>(4 * i);
    // y0 is the base line of the floor below. For floor 2, y is 8 and y0 is 4: the box spans 9.2
    // to 10 and its side walls start at 6, the top of the box underneath.
    const float y0 = y - 4;
    StatoDisegno::PianoDiagramma& piano = d.DiagrammaPiani[static_cast<std::size_t>(i)];
    piano.colore = ColoreCassone(s, d, i, colonna);
    piano.forza = r.ForzaPiano;
    piano.taglio = r.TaglioPiano;
    Riquadro(d, 7, y + 1.2f, 13, y + 2, piano.colore, fore);
    if (conCoefficienti) {
      piano.coefficiente = TestoCoefficiente(d, i);
      StampaTestoAllineato(d, piano.coefficiente, 10, y + 1.6f, 0);
    }
    if (r.Valore32 != 0)
      StampaTestoAllineato(d, Format(r.Valore28, "0") + "  ( " + Format(r.Valore32, "0") + " )", 10, y + 2.6f, 0);
    Tratto(d, 7, y0 + 2, 7, y + 1.2f, fore, 1);
    Tratto(d, 13, y0 + 2, 13, y + 1.2f, fore, 1);

    const int32_t forza = ColorePalette(13);
    Tratto(d, 3.2f, y + 1.6f, 6.2f, y + 1.6f, forza, 2);
    Tratto(d, 6.2f, y + 1.6f, 5.8f, y + 2, forza, 2);
    Tratto(d, 6.2f, y + 1.6f, 5.8f, y + 1.2f, forza, 2);
    StampaTestoAllineato(d, Format(r.ForzaPiano, "0"), 4.7f, y + 3, 0);
    StampaTestoAllineato(d, "( " + Format(r.TaglioPiano, "0") + " )", 4.7f, y + 2.2f, 0);

    if (conCoefficienti) {
      const int32_t reazione = ColorePalette(9);
      Tratto(d, 13.8f, y + 1.6f, 16.8f, y + 1.6f, reazione, 2);
      Tratto(d, 13.8f, y + 1.6f, 14.2f, y + 2, reazione, 2);
      Tratto(d, 13.8f, y + 1.6f, 14.2f, y + 1.2f, reazione, 2);
      StampaTestoAllineato(d, Format(r.ForzaReattiva, "0"), 15.3f, y + 2.2f, 0);
    }

    Livello(d, y0 + 2, fore);
    // The slab thickness is divided by 100 to join the height in metres: 3.00 plus a slab of 24
    // gives 3.24. The text sits at y, midway between the level marks at y - 2 and y + 2.
    const double altezza = m.Piani(i).Altezza + m.Piani(i).SpessoreSolaio / 100.0;
    StampaTestoAllineato(d, Format(altezza, "0.00"), 2.3f, y, 0);
  }

  if (!conCoefficienti) return;
  const ValoriGlobaliDisegno& g = d.ValoriGlobali;
  StampaTestoAllineato(d, "C.SIC.MIN. " + Format(g.CoeffMinimoPiani, "0.000") + " ,", 14.2f, 3.8f, 1);
  // The sign of PianoCoeffMinimo carries the direction and its absolute value the floor: -2 reads
  // as floor 2 in the a°+90° direction.
  std::string direzione = "PIANO " + std::to_string(std::abs(g.PianoCoeffMinimo)) + " , DIREZ. ";
  direzione += g.PianoCoeffMinimo < 0 ? "a°+90°=" + a90 + "°" : "a°=" + Testo(a);
  StampaTestoAllineato(d, direzione, 14.2f, 3, 1);
}

void DisegnaCurvaForzaSpostamento(Sessione& s, StatoDisegno& d, int16_t tipo) {
  SuperficieDisegno* p = d.Superficie();
  if (!p) return;
  const RiquadroDisegno& r = d.AreaDisegno;
  const int16_t piano = PianoFinestra(s, d.FinestraGraficaAttiva);
  p->Cls();
  const int32_t fore = p->ForeColor;
  DisegnaFrecciaEtichetta(d, {-r.MinX, 0}, {r.MaxX, 0}, " Spost. G (mm) ", 0, fore);
  const char* metodo = tipo == 28 ? "Por " : tipo == 33 ? "PorFlex " : "Por / PorFlex ";
  DisegnaFrecciaEtichetta(d, {0, -r.MinY}, {0, r.MaxY},
                          " Forza (kg) - Piano " + std::to_string(piano) + " , Direz. " +
                              d.EtichetteDirezioni(s.Disegno.DirezioneSismicaX ? -1 : 0) + "° , " + metodo,
                          0, fore);

  if (tipo == 28 || tipo == 37) {
    // The count is capped at the end of the force list, so a larger stored count cannot read past
    // it.
    const int n = std::min<int>(d.NumPuntiCurvaPor, d.ForzeCurvaPor.Fine());
    const Vettore0<float>& sp = d.SpostamentiCurvaPor;
    const Vettore0<float>& fz = d.ForzeCurvaPor;
    const int massimo = PrimoMassimo(fz, n, d.ForzaMassimaPor);
    if (n >= 1) {
      // This curve starts from an explicit origin and its first point is marked on its own; the
      // loop below therefore begins at 2.
      Tratto(d, 0, 0, sp(1), fz(1), ColorePalette(10), 2);
      MarcaPunto(d, sp(1), fz(1), fore);
    }
    // The colour changes after the peak: segments ending at or before it take 12, later ones 13.
    // With no peak found (0) they all take 13.
    for (int i = 2; i <= n; ++i)
      Tratto(d, sp(i - 1), fz(i - 1), sp(i), fz(i), ColorePalette(i <= massimo ? 12 : 13), 2);
    // A peak at point 1 is skipped here because that point has already been marked.
    if (massimo >= 2) MarcaPunto(d, sp(massimo), fz(massimo), fore);
  }
  if (tipo == 33 || tipo == 37) {
    const int n = std::min<int>(d.NumPuntiCurvaPorFlex, d.ForzeCurvaPorFlex.Fine());
    const Vettore0<float>& sp = d.SpostamentiCurvaPorFlex;
    const Vettore0<float>& fz = d.ForzeCurvaPorFlex;
    const int massimo = PrimoMassimo(fz, n, d.ForzaMassimaPorFlex);
    // The floor number is checked before the model is read, since the window may show a level that
    // is not one of its floors.
    const bool senzaMuratura =
        piano >= 1 && piano <= s.modello.NumPiani() && s.modello.Piani(piano).SenzaMuratura;
    // Unlike the Por curve, this one reads element 0 as its starting point, so both lists must
    // hold it. A floor without masonry keeps colour 11 past the peak too.
    for (int i = 1; i <= n; ++i)
      Tratto(d, sp(i - 1), fz(i - 1), sp(i), fz(i), ColorePalette(i <= massimo || senzaMuratura ? 11 : 9), 2);
    if (massimo >= 1) MarcaPunto(d, sp(massimo), fz(massimo), fore);
  }

  const float v = d.ValoreRiferimentoCurva;
  p->DrawStyle = LineaTratteggiata;
  Tratto(d, 0, v, d.MassimiCurve.X, v, fore, 1);
  p->DrawStyle = LineaPiena;
  StampaTestoAllineato(d, Format(v, "0  "), 0, v, 2);
  StampaTestoAllineato(d, " Forza Sismica ", d.MassimiCurve.X, v, 1);
}

void DisegnaFondazioni2D(Sessione& s, StatoDisegno& d, int indice) {
  SuperficieDisegno* p = d.Superficie();
  // The scale is a divisor further down, for the pixel size and for the visible area, so zero has
  // to stop here.
  if (!p || d.ScalaCorrente == 0) return;
  const Fondazione& f = s.modello.Fondazioni(indice);
  const DisegnoFondazione& r = d.DisegnoFondazioni(indice);
  if (r.PuntiTensione.size() < 3 || r.Tensioni.size() < 3) return;

  // 1. Outline, centre, angle and step.
  const bool poligono = d.SezioniReali && !f.Rettangolare && f.NumVertici >= 3;
  float w, h;
  Punto centro;
  double angolo = 0;
  int16_t passoCm;
  Vettore0<Punto> contorno;
  if (poligono) {
    contorno = ChiudiPoligono(f.Vertici, f.NumVertici);
    // Works on a copy because the call replaces the points with the corners of the bounding box,
    // of which 1 and 3 are opposite. The angle stays 0 for a polygon, so its cells lie parallel to
    // the plan axes.
    Vettore<Punto> ingombro = f.Vertici;
    CalcolaRettangoloIngombro(f.NumVertici, ingombro);
    w = ingombro(3).X - ingombro(1).X;
    h = ingombro(3).Y - ingombro(1).Y;
    centro = CalcolaPuntoMedio(ingombro(1), ingombro(3));
    passoCm = s.Disegno.RettificaPoligoni;
  } else {
    w = f.Lx;
    h = f.Ly;
    angolo = ConvertiInRadianti(f.Angolo);
    centro = {f.Xg, f.Yg};
    passoCm = s.Disegno.RettificaRettangoli;
  }
  // A step of 0 colours nothing; no cell is finer than a pixel of the picture.
  if (passoCm <= 0 || !(w > 0) || !(h > 0)) return;
  // Size of a pixel in plan units. A step of 10 cm with pixels of 0.25 m becomes 0.25, which
  // bounds the number of cells when zoomed out.
  const double pixel = std::max(d.UnitaPerPixelX, d.UnitaPerPixelY) / static_cast<double>(d.ScalaCorrente);
  const float passo = static_cast<float>(std::max(passoCm / 100.0, pixel));

  // 2. The stress plane through the first three stress points (the seismic increments added).
  const int16_t tipo = s.Disegno.TipoDisegno2D;
  double x[4], y[4], z[4];
  const std::vector<float>* incrementi = nullptr;
  if (tipo == 11) {
    const bool dx = s.Disegno.DirezioneSismicaX, piu = d.VersoDirezione == 1;
    incrementi = dx ? (piu ? &r.IncrementiXPiu : &r.IncrementiXMeno) : (piu ? &r.IncrementiYPiu : &r.IncrementiYMeno);
  }
  // Stress point j is element j - 1 of the record's lists.
  for (int j = 1; j <= 3; ++j) {
    const auto k = static_cast<std::size_t>(j - 1);
    x[j] = r.PuntiTensione[k].X;
    y[j] = r.PuntiTensione[k].Y;
    // Type 11 under scheme 1 starts from the same static value at the three points, so any slope
    // of the plane then comes from the increments alone.
    z[j] = tipo == 11 && d.SchemaFondazioni == 1 ? r.ValoreStatico : r.Tensioni[k];
    if (incrementi && incrementi->size() > k) z[j] += (*incrementi)[k];
  }
  // Cramer's rule for stress = a·x + b·y + c. det is twice the signed area of the triangle, zero
  // when the points are aligned. Points (0,0), (1,0), (0,1) with stresses 2, 3, 5 give det 1, a 1,
  // b 3, c 2.
  const double det = x[1] * y[2] + y[1] * x[3] + x[2] * y[3] - y[2] * x[3] - y[1] * x[2] - x[1] * y[3];
  const double a = Dividi(z[1] * y[2] + z[3] * y[1] + z[2] * y[3] - z[3] * y[2] - z[2] * y[1] - z[1] * y[3], det);
  const double b = Dividi(x[1] * z[2] + x[3] * z[1] + x[2] * z[3] - x[3] * z[2] - x[2] * z[1] - x[1] * z[3], det);
  const double c = Dividi(x[1] * y[2] * z[3] + y[1] * x[3] * z[2] + x[2] * y[3] * z[1] - y[2] * x[3] * z[1] -
                              y[1] * x[2] * z[3] - x[1] * y[3] * z[2],
                          det);

  // 3. The cells, only those of the rows and columns the picture shows.
  const int nx = CelleColorazione(w, passo), ny = CelleColorazione(h, passo);
  const double scala = d.ScalaCorrente;
  const double vx0 = d.ScaleLeftSalvato / scala, vx1 = (d.ScaleLeftSalvato + d.ScaleWidthSalvato) / scala;
  const double vy0 = (d.ScaleTopSalvato + d.ScaleHeightSalvato) / scala, vy1 = d.ScaleTopSalvato / scala;
  // Starts inverted so that the first corner sets both ends. The four turned corners give a box
  // that encloses the visible area, which may keep a few hidden cells but drops no visible one.
  double lx0 = 1e300, lx1 = -1e300, ly0 = 1e300, ly1 = -1e300;
  for (const double vx : {vx0, vx1})
    for (const double vy : {vy0, vy1}) {
      // The picture's corner in the foundation's own axes.
      const double ux = vx - centro.X, uy = vy - centro.Y;
      const double lx = ux * std::cos(angolo) + uy * std::sin(angolo);
      const double ly = -ux * std::sin(angolo) + uy * std::cos(angolo);
      lx0 = std::min(lx0, lx), lx1 = std::max(lx1, lx), ly0 = std::min(ly0, ly), ly1 = std::max(ly1, ly);
    }
  // With a side of 4 and a step of 0.5, v = -0.7 gives floor(2.6) + 1 = 3, the cell from -1 to
  // -0.5. Clamping happens before the cast, so a far-off view cannot overflow the int.
  const auto primo = [&](double v, double meta, int n) {
    return static_cast<int>(std::clamp(std::floor((v + meta) / passo) + 1, 1.0, static_cast<double>(n) + 1));
  };
  const auto ultimo = [&](double v, double meta, int n) {
    return static_cast<int>(std::clamp(std::ceil((v + meta) / passo), 0.0, static_cast<double>(n)));
  };
  const int i0 = primo(lx0, w / 2.0, nx), i1 = ultimo(lx1, w / 2.0, nx);
  const int j0 = primo(ly0, h / 2.0, ny), j1 = ultimo(ly1, h / 2.0, ny);

  // A foundation outside the picture ends here: the clamps leave the first index at n + 1 or the
  // last at 0, so the range is empty.
  if (i0 > i1 || j0 > j1) return;
  // The sides of the cells: column i runs from sx[iSx] to sx[iDx], row j from sy[jGiu] to sy[jSu]
  // (the last ones cut at the outline). A side shared by two cells is one entry, so that each
  // corner is turned and placed once for all the cells that meet there.
  const auto lati = [&](int k0, int k1, float meta, std::vector<float>& v, std::vector<int>& da, std::vector<int>& a) {
    // Sides are merged only when their bits match. An end and the next start that differ by
    // rounding stay two entries, so the cells keep their own exact limits.
    const auto uguale = [](float x, float y) { return std::bit_cast<uint32_t>(x) == std::bit_cast<uint32_t>(y); };
    for (int k = k0; k <= k1; ++k) {
      const auto inizio = static_cast<float>(-meta / 2.0 + (k - 1) * static_cast<double>(passo));
      const float fine = std::min(static_cast<float>(inizio + passo), meta / 2);
      if (v.empty() || !uguale(v.back(), inizio)) v.push_back(inizio);
      da.push_back(static_cast<int>(v.size()) - 1);
      if (!uguale(v.back(), fine)) v.push_back(fine);
      a.push_back(static_cast<int>(v.size()) - 1);
    }
  };
  std::vector<float> sx, sy;
  std::vector<int> iSx, iDx, jGiu, jSu;
  lati(i0, i1, w, sx, iSx, iDx);
  lati(j0, j1, h, sy, jGiu, jSu);

  // A corner of the cells: its pixel and the plane's stress there.
  struct Vertice {
    PuntoPixel pixel;
    double sigma;
  };
  // Taken once for all the corners. Each corner is turned and moved to plan coordinates before its
  // stress is computed, because a, b and c refer to the plan axes.
  const double coseno = std::cos(-angolo), seno = std::sin(-angolo);
  const auto vertici = [&](float y, std::vector<Vertice>& riga) {
    riga.resize(sx.size());
    for (std::size_t k = 0; k < sx.size(); ++k) {
      Punto q{sx[k], y};
      RuotaCoordinate(q, coseno, seno);
      TraslaPunto(q, centro, -1);
      riga[k] = {PixelPianta(d, q), a * q.X + b * q.Y + c};
    }
  };

  const float minimo = d.ValoreMinimoScala, massimo = d.ValoreMassimoScala;
  const int32_t fore = p->ForeColor, fill = p->FillColor;
  const int16_t stile = p->FillStyle;
  p->FillStyle = RiempimentoPieno;
  std::vector<Vertice> giu, su;
  // -1 matches no line, so the first row works out both of its sides. Afterwards a row whose lower
  // side is the previous upper one swaps the buffers and computes only its new upper side.
  int rigaGiu = -1, rigaSu = -1;
  std::vector<CellaPixel> celle;
  celle.reserve(sx.size());
  for (std::size_t jj = 0; jj < jGiu.size(); ++jj) {
    // The corners along the row's lower and upper sides, each line of corners worked out once.
    if (jGiu[jj] == rigaSu) std::swap(giu, su), std::swap(rigaGiu, rigaSu);
    if (jGiu[jj] != rigaGiu) vertici(sy[static_cast<std::size_t>(rigaGiu = jGiu[jj])], giu);
    if (jSu[jj] != rigaSu) vertici(sy[static_cast<std::size_t>(rigaSu = jSu[jj])], su);
    celle.clear();
    for (std::size_t ii = 0; ii < iSx.size(); ++ii) {
      const auto sinistra = static_cast<std::size_t>(iSx[ii]), destra = static_cast<std::size_t>(iDx[ii]);
      if (poligono) {
        // The cell's midpoint decides whether it is painted whole or not at all. Adding the centre
        // without turning is enough, since polygons have angle 0.
        const Punto m{(sx[sinistra] + sx[destra]) / 2 + centro.X,
                      (sy[static_cast<std::size_t>(rigaGiu)] + sy[static_cast<std::size_t>(rigaSu)]) / 2 + centro.Y};
        if (!ControllaPuntoInterno(f.NumVertici, contorno, m)) continue;
      }
      // Lower left, upper left, upper right, lower right.
      const Vertice* q[4] = {&giu[sinistra], &su[sinistra], &su[destra], &giu[destra]};
      double sigma = 0;
      CellaPixel cella;
      for (std::size_t k = 0; k < 4; ++k) {
        sigma += q[k]->sigma;
        cella.punti[k] = q[k]->pixel;
      }
      // The mean of the four corners is mapped from the scale's range to 0..300 and subtracted
      // from 300 to give the hue. On a scale from 0 to 2, a stress of 0.5 gives t = 75 and hue
      // 225; the maximum gives 0, red, and higher stresses stay there.
      const float t = InterpolaSuRetta(minimo, massimo, 0, 300, static_cast<float>(sigma / 4));
      int16_t rosso, verde, blu;
      ConvertiHsvRgb(std::max(300 - t, 0.0f), 100, 100, rosso, verde, blu);
      cella.colore = ColoreRGB(rosso, verde, blu);
      celle.push_back(cella);
    }
    // Painted one row per call; the list is emptied for the next row but keeps its reserved
    // memory.
    p->CellePixel(celle);
  }
  // The plan goes on drawing its elements on this surface, so the colours and fill style found on
  // entry are put back.
  p->ForeColor = fore;
  p->FillColor = fill;
  p->FillStyle = stile;
}

}  // namespace rasolt
