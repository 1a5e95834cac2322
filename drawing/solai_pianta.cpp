// The slabs of the floor shown in the plan: their areas filled in green under the labels, and at
// the end their dashed outlines with the mark of the static scheme and the joist direction at
// each slab's centroid. A slab's polygon is computed from its mesh at every drawing.
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "analysis/comuni/poligono_solaio.h"
#include "drawing/pianta.h"
#include "drawing/primitive.h"
#include "drawing/vista.h"
#include "model/sessione.h"
#include "platform/numeri.h"

namespace rasolt {

namespace {

// Vertices 1..n are the polygon; the outline also reads index 0 as its starting point, so it
// closes only when vertex 0 coincides with vertex n.
struct PoligonoPianta {
  bool ok = false;
  Punto baricentro;
  Vettore0<Punto> vertici;
  int16_t n = 0;
};

// Accepts a polygon only with at least three vertices and an array reaching index n, so callers
// that test ok can loop up to n without reading past the end.
PoligonoPianta Poligono(const ProgettoSessione& s, int solaio, int piano) {
  PoligonoPianta p;
  CalcolaPoligonoSolaio(s.modello, solaio, piano, p.baricentro, p.ok, p.vertici, p.n);
  if (p.n < 3 || p.vertici.Fine() < p.n) p.ok = false;
  return p;
}

// With the slabs window open and its "Aree: Solo Selezione" ticked, only the selected slabs
// keep their area and outline.
bool Filtrato(const StatoDisegno& d, const Solaio& solaio) {
  return d.FinestraSolaiAperta && d.SoloSelezioneSolai && !solaio.Selezionato;
}

// SolaioCorrente counts from 1 within the floor while solaio is a model-wide index: with
// PrimoSolaio 11 and SolaioCorrente 3 the current slab is 13. Option 26 switches the highlight on.
bool Corrente(const ProgettoSessione& s, const StatoDisegno& d, int solaio, int piano) {
  return s.Disegno.OpzioniDisegno(26) && solaio == s.modello.Piani(piano).PrimoSolaio + d.SolaioCorrente - 1;
}

// Moves from c by l along an angle in radians; a negative l goes the opposite way, which lets
// callers centre a mark on c.
Punto Lungo(const Punto& c, double l, double angolo) {
  return {static_cast<float>(c.X + l * std::cos(angolo)), static_cast<float>(c.Y + l * std::sin(angolo))};
}

}  // namespace

double DirezioneOrditura(int16_t gradi) {
  // The argument is widened to int first, so even -32768 has a valid absolute value.
  int a = std::abs(gradi);
  // Reduced by 180 until below it, the sign put back: -200 gives -20.
  a %= 180;
  return (gradi < 0 ? -a : a) * PiGreco / 180;
}

void DisegnaAreeSolai(Sessione& s, StatoDisegno& d) {
  SuperficieDisegno* p = d.Superficie();
  const int16_t piano = s.PianoGrafica2D;
  if (!p || piano < 1 || piano > s.modello.NumPiani()) return;
  const Piano& pn = s.modello.Piani(piano);
  p->FillStyle = RiempimentoPieno;
  // The i >= 1 test ends the loop at once for a floor whose first slab index is 0, before Solai is
  // indexed.
  for (int i = pn.PrimoSolaio; i <= pn.UltimoSolaio && i >= 1; ++i) {
    const Solaio& solaio = s.modello.Solai(i);
    if (solaio.Schema == 'E') continue;
    const PoligonoPianta poligono = Poligono(s, i, piano);
    if (!poligono.ok || Filtrato(d, solaio)) continue;
    // Later assignments win, so a slab that is both selected and current takes the current slab's
    // green.
    int32_t colore = 0xC0FFC0;
    if (solaio.Selezionato) colore = ColorePalette(10);
    if (Corrente(s, d, i, piano)) colore = 0x80FF80;
    p->FillColor = colore;
    p->ForeColor = d.ColoreTestoIniziale;
    std::vector<Punto> punti;
    for (int k = 1; k <= poligono.n; ++k) punti.push_back(poligono.vertici(k));
    DisegnaPoligono(d, PixelPianta(d, punti), poligono.n);
  }
  // The fill style stays on the surface, so leaving it solid would fill shapes drawn afterwards,
  // such as the circles of the scheme marks.
  p->FillStyle = RiempimentoTrasparente;
}

void DisegnaOrditure(Sessione& s, StatoDisegno& d) {
  SuperficieDisegno* p = d.Superficie();
  const int16_t piano = s.PianoGrafica2D;
  if (!p || piano < 1 || piano > s.modello.NumPiani()) return;
  const auto& o = s.Disegno.OpzioniDisegno;
  const Piano& pn = s.modello.Piani(piano);
  const int16_t spessore = d.Finestra2D.SpessoreLinee;
  // Saved here and put back after the loop; slabs are skipped with continue, never return, so the
  // restore is always reached.
  const float simboli = d.DimensioneSimboli;
  d.DimensioneSimboli = 0.25f;
  p->Font.dimensione = 5;
  for (int i = pn.PrimoSolaio; i <= pn.UltimoSolaio && i >= 1; ++i) {
    const Solaio& solaio = s.modello.Solai(i);
    const bool perimetro = solaio.Schema == 'E';
    int q = perimetro ? 9 : 2;
    if (solaio.Selezionato || Corrente(s, d, i, piano)) q = 12;
    const int32_t colore = ColorePalette(q);
    if (perimetro && !o(10)) continue;
    const PoligonoPianta poligono = Poligono(s, i, piano);
    if (!poligono.ok) continue;
    // Option 9 governs ordinary outlines, while perimeter slabs have already passed option 10. The
    // selection filter hides only the outline here: a filtered slab still gets its scheme mark and
    // joist line.
    if ((o(9) || perimetro) && !Filtrato(d, solaio)) {
      p->DrawWidth = 3;
      p->DrawStyle = LineaTratteggiata;
      for (int k = 0; k < poligono.n; ++k) DisegnaSegmento(d, poligono.vertici(k), poligono.vertici(k + 1), colore);
      // Width and style go back before the marks, which would otherwise come out thick and dashed.
      p->DrawWidth = spessore;
      p->DrawStyle = LineaPiena;
    }
    if (perimetro) continue;
    const double fi = DirezioneOrditura(solaio.AngoloOrditura);
    const double psi = fi + 1.5707963267945;
    const Punto& c = poligono.baricentro;
    const char schema = solaio.Schema;
    // Scheme P gets both this line across the joists and the circle below; L gets only the line, B
    // only the circle, D a shorter plain segment.
    if (schema == 'L' || schema == 'P') DisegnaQuota(d, Lungo(c, -0.5, psi), Lungo(c, 0.5, psi), "", colore);
    if (schema == 'D') DisegnaSegmento(d, Lungo(c, -0.3, psi), Lungo(c, 0.3, psi), colore);
    if (schema == 'B' || schema == 'P')
      p->Circle(ConvertiInScala(d, c.X), ConvertiInScala(d, c.Y), ConvertiInScala(d, 0.15f), colore);
    std::string testo;
    if (o(8)) {
      // The label is the slab's number within its floor: slab 13 on a floor starting at 11, of
      // type 4, reads "3 (4)", and with type 0 just "3".
      testo = std::to_string(i - pn.PrimoSolaio + 1);
      if (solaio.TipoSolaio >= 1) testo += " (" + std::to_string(solaio.TipoSolaio) + ")";
    }
    // The joist line is 1 m long and centred: with fi 0 and centroid (2, 3) it runs from (1.5, 3)
    // to (2.5, 3). With option 8 off it is drawn without text.
    DisegnaQuota(d, Lungo(c, -0.5, fi), Lungo(c, 0.5, fi), testo, colore);
  }
  p->Font.dimensione = 6;
  d.DimensioneSimboli = simboli;
}

}  // namespace rasolt
