// The plan's layers of the floor as a whole: the elements of the floors below and above, the
// kern of inertia of a foundation on a rigid plane (filled, then outlined), and the resistance
// domain of the floor about its centre of masses with its circles and directions.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "analysis/comuni/direzioni.h"
#include "drawing/pianta.h"
#include "drawing/primitive.h"
#include "drawing/vista.h"
#include "model/geometria.h"
#include "model/sessione.h"
#include "platform/numeri.h"

namespace rasolt {

namespace {

// An element outline through the pixel mapping; nothing for an element without size.
template <class E>
void ContornoAdiacente(StatoDisegno& d, SuperficieDisegno& p, const E& e, bool coloriElementi, int32_t colore) {
  // Fewer than two outline points leave nothing to draw, so such an element is skipped like one
  // with a zero side.
  if (!e.Disegnato || e.Lx == 0 || e.Ly == 0) return;
  const std::vector<Punto> punti = ContornoElemento(d, e);
  if (punti.size() < 2) return;
  // Without element colours the pen keeps the layer colour the caller chose. With them the pen
  // stays on this element's colour afterwards.
  if (coloriElementi) p.ForeColor = colore;
  DisegnaPoligono(d, PixelPianta(d, punti), static_cast<int>(punti.size()));
}

// Outlines walls primo..ultimo, both included; a range with ultimo below primo draws nothing. The
// colour comes from DisegnoPareti at the wall's own index, so a record must exist for the walls of
// the neighbouring floor too, not just for those of the floor shown.
void ContornoPareti(StatoDisegno& d, SuperficieDisegno& p, const Modello& m, int primo, int ultimo, bool colori,
                    bool soloConFondazione) {
  for (int w = primo; w <= ultimo; ++w) {
    const Parete& e = m.Pareti(w);
    if (soloConFondazione && !e.ConFondazione) continue;
    ContornoAdiacente(d, p, e, colori, d.DisegnoPareti(w).Colore);
  }
}

// The colour of the kern by the smallest soil stress: green above 0, red below, yellow at 0.
int32_t ColoreNocciolo(const StatoDisegno& d) {
  return ColorePalette(d.ValoreMinimoScala > 0 ? 10 : d.ValoreMinimoScala < 0 ? 12 : 14);
}

// The kern's points 1..n in pixels; empty for fewer than three.
std::vector<PuntoPixel> PixelNocciolo(const StatoDisegno& d) {
  // Element 0 repeats the last point, hence the size less one. With 5 stored points and
  // NumPuntiPressioni 4, n is 4 and elements 1..4 are used; an empty vector gives -1 and ends in
  // the test below.
  const int n = std::min<int>(d.NumPuntiPressioni, static_cast<int>(d.PuntiPressioni.size()) - 1);
  if (n < 3) return {};
  return PixelPianta(d, std::vector<Punto>(d.PuntiPressioni.begin() + 1, d.PuntiPressioni.begin() + 1 + n));
}

// Falls back to the origin when the floor has no result record, so the callers still get a point
// to draw about.
Punto CentroPiano(const ProgettoSessione& s, const StatoDisegno& d) {
  const int16_t piano = s.PianoGrafica2D;
  if (piano < d.RisultatiPiani.Inizio() || piano > d.RisultatiPiani.Fine()) return {};
  const RisultatoPiano& r = d.RisultatiPiani(piano);
  return {r.CentroMasseX, r.CentroMasseY};
}

// Works in plan metres with the angle in degrees from the X axis towards Y: from (2, 3), radius 4
// at 90 degrees gives (2, 7).
Punto SuRaggio(const Punto& g, double raggio, double gradi) {
  const double a = ConvertiInRadianti(gradi);
  return {static_cast<float>(g.X + raggio * std::cos(a)), static_cast<float>(g.Y + raggio * std::sin(a))};
}

// The polygon of 2n points of one domain: each direction drawn both ways from G.
std::vector<Punto> PoligonoDominio(const StatoDisegno& d, const Vettore<float>& valori, const Punto& g) {
  // Direction i goes to position i-1 and its opposite to n+i-1, so angles rising within a half
  // turn give a closed outline in order. With n = 2 and angles 0 and 90 the points lie at 0, 90,
  // 180 and 270 degrees.
  const int n = d.NumPuntiDominio;
  std::vector<Punto> punti(static_cast<std::size_t>(2 * n));
  for (int i = 1; i <= n; ++i) {
    const double r = static_cast<double>(valori(i)) * d.ScalaDominio;
    punti[static_cast<std::size_t>(i - 1)] = SuRaggio(g, r, d.AngoliDominio(i));
    punti[static_cast<std::size_t>(n + i - 1)] = SuRaggio(g, r, d.AngoliDominio(i) + 180.0);
  }
  return punti;
}

// Guards the reads of 1..n in the two domain methods. All three value vectors must reach n, even
// for the types that draw just the ultimate domain.
bool DominioCompleto(const StatoDisegno& d) {
  const int n = d.NumPuntiDominio;
  return n >= 1 && d.AngoliDominio.Fine() >= n && d.DominioUltimo.Fine() >= n && d.DominioElastico.Fine() >= n &&
         d.DominioFessurato.Fine() >= n;
}

// The label of a domain value: " 0.850 per 30° [<compass>]".
std::string EtichettaDominio(const ProgettoSessione& s, float valore, int16_t angolo) {
  return " " + Format(valore, "0.000") + " per " + std::to_string(angolo) + "° [" + DescriviDirezione(s, angolo) + "]";
}

}  // namespace

// Starts from the text colour and dotted lines for the floor below; option 5 turns that layer on
// and option 6 the one above. The pen style and colour are not put back at the end.
void DisegnaPianiAdiacenti(Sessione& s, StatoDisegno& d) {
  SuperficieDisegno* p = d.Superficie();
  if (!p) return;
  const Modello& m = s.modello;
  const auto& o = s.Disegno.OpzioniDisegno;
  const int16_t piano = s.PianoGrafica2D;
  const bool colori = s.Disegno.TipoDisegno2D == 43 || s.Disegno.TipoDisegno2D == 44;
  p->DrawStyle = LineaPunteggiata;
  p->ForeColor = d.ColoreTestoIniziale;
  p->FillStyle = RiempimentoTrasparente;
  p->DrawWidth = d.Finestra2D.SpessoreLinee;

  if (piano >= 1 && o(5)) {
    // Under floor 1 lie the foundations, not walls; floor 0 has nothing below and is excluded by
    // the test above.
    if (piano == 1) {
      for (int i = 1; i <= m.NumFondazioni(); ++i)
        ContornoAdiacente(d, *p, m.Fondazioni(i), colori, d.DisegnoFondazioni(i).Colore);
    } else {
      const Piano& sotto = m.Piani(piano - 1);
      ContornoPareti(d, *p, m, sotto.PrimaParete, sotto.UltimaParete, colori, false);
    }
  }
  if (!o(6)) return;
  // The floor above must differ from the one below: by dashes when option 25 is on, otherwise by
  // palette colour 12, which the element colours replace where they are used.
  if (o(25))
    p->DrawStyle = LineaTratteggiata;
  else
    p->ForeColor = ColorePalette(12);
  if (piano >= m.NumPiani()) return;
  // On the foundation plan the layer above is made of the walls of any floor that stand on a
  // foundation, so the whole wall list is searched.
  if (piano == 0) {
    ContornoPareti(d, *p, m, 1, m.NumPareti(), colori, true);
  } else {
    const Piano& sopra = m.Piani(piano + 1);
    ContornoPareti(d, *p, m, sopra.PrimaParete, sopra.UltimaParete, colori, false);
  }
}

void DisegnaNoccioloPieno(Sessione&, StatoDisegno& d) {
  SuperficieDisegno* p = d.Superficie();
  const std::vector<PuntoPixel> punti = PixelNocciolo(d);
  if (!p || punti.empty()) return;
  p->FillColor = ColoreNocciolo(d);
  p->FillStyle = RiempimentoPieno;
  DisegnaPoligono(d, punti, static_cast<int>(punti.size()));
  // Back to transparent, or the closed shapes drawn next would be filled as well.
  p->FillStyle = RiempimentoTrasparente;
}

void DisegnaNoccioloContorno(Sessione&, StatoDisegno& d) {
  SuperficieDisegno* p = d.Superficie();
  const std::vector<PuntoPixel> punti = PixelNocciolo(d);
  if (!p || punti.empty()) return;
  const int n = static_cast<int>(punti.size());
  p->FillStyle = RiempimentoTrasparente;
  // The outline is drawn twice on the same points: first wide in the stress colour (2 or 3), then
  // 1 wide in the text colour. The thin line leaves a coloured border on both sides; in the
  // opposite order the wide one would hide it.
  p->DrawWidth = static_cast<int16_t>(d.Finestra2D.SpessoreLinee + 1);
  p->ForeColor = ColoreNocciolo(d);
  DisegnaPoligono(d, punti, n);
  p->ForeColor = d.ColoreTestoIniziale;
  p->DrawWidth = 1;
  DisegnaPoligono(d, punti, n);
}

void DisegnaDominiResistenza(Sessione& s, StatoDisegno& d) {
  SuperficieDisegno* p = d.Superficie();
  if (!p || !DominioCompleto(d)) return;
  const Punto g = CentroPiano(s, d);
  p->FillStyle = s.Disegno.OpzioniDisegno(25) ? RiempimentoTrasparente : RiempimentoPieno;
  p->ForeColor = d.ColoreTestoIniziale;
  const auto poligono = [&](const Vettore<float>& valori, int colore) {
    p->FillColor = ColorePalette(colore);
    const std::vector<Punto> punti = PoligonoDominio(d, valori, g);
    DisegnaPoligono(d, PixelPianta(d, punti), static_cast<int>(punti.size()));
  };
  // Filled polygons cover what they overlap, so the order matters: the ultimate domain goes first
  // and the elastic one last, which keeps the latter wholly visible.
  poligono(d.DominioUltimo, 12);
  if (s.Disegno.TipoDisegno2D == 29) {
    poligono(d.DominioFessurato, 14);
    poligono(d.DominioElastico, 10);
  }
  p->FillStyle = RiempimentoTrasparente;
}

void DisegnaSegniDominio(Sessione& s, StatoDisegno& d) {
  SuperficieDisegno* p = d.Superficie();
  if (!p || !DominioCompleto(d)) return;
  const int n = d.NumPuntiDominio;
  // The index of the weakest direction is stored as a float. Outside 1..n the circles and their
  // label are skipped, while the animated direction below is still drawn.
  const int m = CInt(d.IndiceDominioMinimo);
  const bool contorni = s.Disegno.OpzioniDisegno(25);
  const int32_t fore = d.ColoreTestoIniziale;
  const double scala = d.ScalaDominio;
  const Punto g = CentroPiano(s, d);
  if (m >= 1 && m <= n) {
    const float v = d.DominioUltimo(m);
    const int32_t c = contorni ? fore : ColorePalette(v >= 1 ? 2 : 4);
    p->DrawWidth = 2;
    p->Circle(ConvertiInScala(d, g.X), ConvertiInScala(d, g.Y), ConvertiInScala(d, static_cast<float>(v * scala)), c);
    // The line reaches the larger of the two circles. With v = 0.85 and a scale of 10 the circles
    // have radii 8.5 and 10, and the line runs 10 metres each way from the centre.
    const double r = std::max(v, 1.0f) * scala;
    const Punto a = SuRaggio(g, r, d.AngoliDominio(m)), b = SuRaggio(g, r, d.AngoliDominio(m) + 180.0);
    DisegnaSegmentoRiquadro(d, a.X, a.Y, b.X, b.Y, c, false, false, 2);
    // The unit circle: the domain value 1.
    p->DrawWidth = 2;
    if (contorni) p->DrawStyle = LineaTratteggiata;
    p->Circle(ConvertiInScala(d, g.X), ConvertiInScala(d, g.Y), ConvertiInScala(d, static_cast<float>(scala)),
              contorni ? fore : ColorePalette(9));
    // The dashes of the unit circle must end here, before the cross and its label are drawn.
    p->DrawStyle = LineaPiena;
    p->DrawWidth = 1;
    DisegnaCroce(d, g, true, EtichettaDominio(s, v, CInt(d.AngoliDominio(m))), fore, 1);
  }
  int16_t& j = d.IndiceDirezioneAnimata;
  if (j > 0) {
    // j refers to the stored animation index, so the wrap is kept for the next redraw. With n =
    // 12, 25 becomes 1, while 13 means direction 1 seen the opposite way, with the same value and
    // 180 degrees added to the angle.
    if (j > 2 * n) j = 1;
    const bool opposta = j > n;
    const int i = opposta ? j - n : j;
    const float v = d.DominioUltimo(i);
    const int16_t angolo = CInt(opposta ? d.AngoliDominio(i) + 180.0f : d.AngoliDominio(i));
    const Punto a = SuRaggio(g, scala, angolo), b = SuRaggio(g, scala, angolo + 180.0);
    DisegnaSegmentoRiquadro(d, a.X, a.Y, b.X, b.Y, contorni ? fore : ColorePalette(1), false, false, 2);
    DisegnaCroce(d, g, true, EtichettaDominio(s, v, angolo), fore, 1);
  }
  p->DrawWidth = d.Finestra2D.SpessoreLinee;
}

}  // namespace rasolt
