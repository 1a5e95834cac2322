/*
 * Draws segments, boxes, arrows, markers, texts and pixel polygons on the current picture, and
 * works out wall axes. The drawing functions take their surface from d.Superficie() and draw
 * nothing when there is none. Model coordinates pass through Scala on the way to the surface, but
 * polygon points arrive already in pixels. Pen width and ForeColor are state shared through the
 * surface, so functions that change them put back what they found. The axis functions touch no
 * surface and calculate only from the wall's data.
 */
#include "drawing/primitive.h"

#include <algorithm>
#include <cmath>

#include "drawing/vista.h"
#include "model/geometria.h"
#include "model/sessione_progetto.h"
#include "platform/numeri.h"

namespace rasolt {

namespace {

double Scala(const StatoDisegno& d, float v) { return ConvertiInScala(d, v); }

// The font of the 2D picture and the symbol font of the arrows' labels.
Carattere FontSimboli() { return {"Symbol", 8, false, false}; }
Carattere FontPiccolo() { return {"Small Fonts", 6, false, false}; }

void Stampa(SuperficieDisegno& p, const StatoDisegno& d, float x, float y, std::string_view testo) {
  p.CurrentX = static_cast<float>(Scala(d, x));
  p.CurrentY = static_cast<float>(Scala(d, y));
  p.Print(testo);
}

// The axis of a wall: along its local x when its alignment says X or it is longer than thick.
bool AsseLungoX(const ProgettoSessione& s, int16_t indice, float lx, float ly) {
  // Equal sides count as along x. An alignment without X is not enough to choose y: the wall must
  // also have lx < ly.
  return s.modello.Pareti(indice).Allineamento.find('X') != std::string::npos || lx >= ly;
}

}  // namespace

void DisegnaSegmento(StatoDisegno& d, const Punto& a, const Punto& b, int32_t colore) {
  if (SuperficieDisegno* p = d.Superficie()) p->Line(Scala(d, a.X), Scala(d, a.Y), Scala(d, b.X), Scala(d, b.Y), colore);
}

void DisegnaSegmentoRiquadro(StatoDisegno& d, float x1, float y1, float x2, float y2, int32_t colore, bool riquadro,
                             bool pieno, int16_t spessore) {
  SuperficieDisegno* p = d.Superficie();
  if (!p) return;
  const int16_t larghezza = p->DrawWidth;
  p->DrawWidth = spessore;
  if (riquadro)
    p->Box(Scala(d, x1), Scala(d, y1), Scala(d, x2), Scala(d, y2), colore, pieno);
  else
    p->Line(Scala(d, x1), Scala(d, y1), Scala(d, x2), Scala(d, y2), colore);
  p->DrawWidth = larghezza;
}

void DisegnaPuntaFreccia(StatoDisegno& d, const Punto& a, const Punto& b, float rapporto, int32_t colore) {
  if (a == b) return;
  Punto punta, lato1, lato2;
  // With rapporto 1, as the callers here pass it, the tip falls on b, so swapping the two points
  // moves the head to the other end.
  CalcolaPuntaFreccia(a, b, CInt(rapporto), d.DimensioneSimboli, punta, lato1, lato2);
  DisegnaSegmento(d, punta, lato1, colore);
  DisegnaSegmento(d, punta, lato2, colore);
}

void DisegnaFrecciaEtichetta(StatoDisegno& d, const Punto& a, const Punto& b, std::string_view testo, int16_t modo,
                             int32_t colore) {
  SuperficieDisegno* p = d.Superficie();
  if (!p) return;
  const int32_t prima = p->ForeColor;
  // Print takes no colour argument, so the label gets its colour from ForeColor.
  p->ForeColor = colore;
  DisegnaSegmento(d, a, b, colore);
  if (modo == 0 || ((modo == 1 || modo == 2) && d.VersoDirezione == 1))
    DisegnaPuntaFreccia(d, a, b, 1, colore);
  else if (modo == 1 || modo == 2)
    DisegnaPuntaFreccia(d, b, a, 1, colore);
  // The gap is in model units and shrinks as the zoom grows: a reference size of 10 gives 0.2 at
  // zoom 1 and 0.1 at zoom 2.
  const float scarto = d.DimensioneRiferimento / 50 / d.FattoreZoomCorrente;
  if (modo > 0) p->Font = FontSimboli();
  Stampa(*p, d, b.X + scarto, b.Y + scarto, testo);
  // Unlike ForeColor, the font found on entry is not saved: after a symbol label the picture is
  // left with the small font.
  if (modo > 0) p->Font = FontPiccolo();
  p->ForeColor = prima;
}

void DisegnaQuota(StatoDisegno& d, const Punto& a, const Punto& b, std::string_view testo, int32_t colore) {
  SuperficieDisegno* p = d.Superficie();
  if (!p) return;
  const int32_t prima = p->ForeColor;
  p->ForeColor = colore;
  DisegnaSegmento(d, a, b, colore);
  DisegnaPuntaFreccia(d, a, b, 1, colore);
  DisegnaPuntaFreccia(d, b, a, 1, colore);
  const Punto medio = CalcolaPuntoMedio(a, b);
  Stampa(*p, d, medio.X, medio.Y, testo);
  p->ForeColor = prima;
}

namespace {

// Shared body of DisegnaCroce and DisegnaPunto, which differ only in punto. The colour goes into
// ForeColor because PSet and Print are given none; the arms pass -1 to use that same ForeColor.
void Marcatore(StatoDisegno& d, const Punto& q, bool croce, std::string_view testo, int32_t colore, int16_t spessore,
               bool punto) {
  SuperficieDisegno* p = d.Superficie();
  if (!p) return;
  const int32_t prima = p->ForeColor;
  if (colore != -1) p->ForeColor = colore;
  const float m = d.DimensioneMarcatore;
  const int16_t larghezza = p->DrawWidth;
  p->DrawWidth = spessore;
  if (croce) {
    DisegnaSegmento(d, {q.X - m, q.Y}, {q.X + m, q.Y}, -1);
    DisegnaSegmento(d, {q.X, q.Y - m}, {q.X, q.Y + m}, -1);
  }
  if (punto) p->PSet(Scala(d, q.X), Scala(d, q.Y));
  p->DrawWidth = larghezza;
  // The text starts m to the side and 2m along y: with m = 0.1, a marker at (3, 2) has its text at
  // (3.1, 2.2).
  if (!testo.empty()) Stampa(*p, d, q.X + m, q.Y + 2 * m, testo);
  p->ForeColor = prima;
}

}  // namespace

void DisegnaCroce(StatoDisegno& d, const Punto& p, bool croce, std::string_view testo, int32_t colore,
                  int16_t spessore) {
  Marcatore(d, p, croce, testo, colore, spessore, false);
}

void DisegnaPunto(StatoDisegno& d, const Punto& p, bool croce, std::string_view testo, int32_t colore,
                  int16_t spessore) {
  Marcatore(d, p, croce, testo, colore, spessore, true);
}

void StampaTestoAllineato(StatoDisegno& d, std::string_view testo, float x, float y, int16_t allineamento) {
  SuperficieDisegno* p = d.Superficie();
  if (!p) return;
  const double px = Scala(d, x);
  const double larghezza = p->TextWidth(testo);
  // The text's width is subtracted after the scaling, since it is measured on the picture and not
  // in the model. With px = 200 and a width of 40, the text starts at 180 centred, 200
  // left-aligned and 160 right-aligned.
  p->CurrentX = static_cast<float>(allineamento == 0 ? px - larghezza / 2 : allineamento == 1 ? px : px - larghezza);
  p->CurrentY = static_cast<float>(Scala(d, y) - p->TextHeight(testo) / 2);
  p->Print(testo);
}

void DisegnaPoligono(StatoDisegno& d, const std::vector<PuntoPixel>& punti, int n) {
  SuperficieDisegno* p = d.Superficie();
  if (!p || n < 1) return;
  // Capping n at the vector's size keeps the copy inside it, so DisegnaQuadrilatero may be given
  // fewer than four points.
  const auto fine = punti.begin() + std::min<std::ptrdiff_t>(n, static_cast<std::ptrdiff_t>(punti.size()));
  p->PoligonoPixel(std::vector<PuntoPixel>(punti.begin(), fine));
}

void DisegnaQuadrilatero(StatoDisegno& d, const std::vector<PuntoPixel>& punti) { DisegnaPoligono(d, punti, 4); }

// Switching off restores the brush only if a hatch is selected, so a call with no hatch on changes
// nothing. Switch it on before the polygon is drawn and off straight after, or later polygons are
// hatched too.
void ImpostaRetino(StatoDisegno& d, bool attiva, int32_t colore) {
  SuperficieDisegno* p = d.Superficie();
  if (!p) return;
  if (attiva)
    p->SelezionaRetino(d.StileRetino, colore);
  else if (p->RetinoSelezionato())
    p->RipristinaPennello();
}

// The local x axis is (c, sn) and the local y axis (-sn, c); the ends lie half a side from the
// centre along the chosen one. For lx = 4, ly = 0.3, centre (10, 5), angle 0 and distanza 0.5, the
// ends (8, 5) and (12, 5) become (8.5, 5) and (11.5, 5).
void CalcolaAsseParete(const ProgettoSessione& s, int16_t indice, float distanza, float lx, float ly, float xg, float yg,
                       float angolo, Punto& a, Punto& b) {
  const double c = std::cos(angolo), sn = std::sin(angolo);
  Punto e0, e1;
  if (AsseLungoX(s, indice, lx, ly)) {
    e0 = {static_cast<float>(xg - lx / 2.0f * c), static_cast<float>(yg - lx / 2.0f * sn)};
    e1 = {static_cast<float>(xg + lx / 2.0f * c), static_cast<float>(yg + lx / 2.0f * sn)};
  } else {
    e0 = {static_cast<float>(xg + ly / 2.0f * sn), static_cast<float>(yg - ly / 2.0f * c)};
    e1 = {static_cast<float>(xg - ly / 2.0f * sn), static_cast<float>(yg + ly / 2.0f * c)};
  }
  a = CalcolaPuntoSuSegmento(e0, e1, distanza);
  b = CalcolaPuntoSuSegmento(e1, e0, distanza);
}

// Only the end e1 moves; e0 stays where it was. With lx = 4, centre (10, 5), angle 0 and distanza
// 1, the axis runs from (8, 5) to (11, 5), so lx becomes 3 and the centre (9.5, 5). The side
// across the axis is not changed.
void AccorciaAsseParete(const ProgettoSessione& s, int16_t indice, float distanza, float& lx, float& ly, float& xg, float& yg,
                        float angolo, bool& disegnabile) {
  disegnabile = true;
  const double c = std::cos(angolo), sn = std::sin(angolo);
  Punto e0, e1;
  const bool lungoX = AsseLungoX(s, indice, lx, ly);
  if (lungoX) {
    // Equality is refused too, since it would leave a wall of zero length.
    if (lx <= distanza) {
      disegnabile = false;
      return;
    }
    e0 = {static_cast<float>(xg - lx / 2.0f * c), static_cast<float>(yg - lx / 2.0f * sn)};
    e1 = {static_cast<float>(xg + (lx / 2.0f - distanza) * c), static_cast<float>(yg + (lx / 2.0f - distanza) * sn)};
  } else {
    if (ly <= distanza) {
      disegnabile = false;
      return;
    }
    e0 = {static_cast<float>(xg + ly / 2.0f * sn), static_cast<float>(yg - ly / 2.0f * c)};
    e1 = {static_cast<float>(xg - (ly / 2.0f - distanza) * sn), static_cast<float>(yg + (ly / 2.0f - distanza) * c)};
  }
  (lungoX ? lx : ly) = CalcolaDistanza(e0, e1);
  // The centre has to follow the shorter length; a rectangle rebuilt around the old one would move
  // the fixed end as well.
  const Punto medio = CalcolaPuntoMedio(e0, e1);
  xg = medio.X;
  yg = medio.Y;
}

void AccodaValoreEtichetta(const ProgettoSessione& s, StatoDisegno& d, std::string& testo, double valore,
                           std::string_view formato) {
  // The skip comes before both appends, so the label and the information text stay as they were.
  if (valore == 0 && s.Disegno.OpzioniDisegno(44)) return;
  const std::string numero = Format(valore, formato);
  // With numbers formatted as 1.5 and then 2.0, the label grows from " 1.5" to " 1.5) 2.0". The
  // information text receives the whole label so far, not just the new number.
  testo = testo.empty() ? " " + numero : testo + ") " + numero;
  if (!d.TestoInformazioni.empty()) d.TestoInformazioni += "- ";
  d.TestoInformazioni += testo + " ";
}

void AccodaInfoElemento(StatoDisegno& d, std::string_view valore) {
  if (!d.TestoInformazioni.empty()) d.TestoInformazioni += "- ";
  d.TestoInformazioni += std::string(valore) + " ";
}

void AccodaInfoElemento(StatoDisegno& d, double valore) { AccodaInfoElemento(d, Testo(valore)); }

}  // namespace rasolt
