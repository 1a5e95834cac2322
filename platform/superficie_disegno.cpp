/*
 * Turns drawing calls in user units into pixel calls, supplying the pen, fill and font that the
 * surface's properties describe. Coordinates go through PixelX and PixelY, which depend on the
 * scale set by ScaleMode, ScalaFinestra or the single setters, so the scale must be set before
 * drawing. Line, Box, Circle, PSet and Print also move the current point, even when DrawMode
 * suppresses the drawing. The polygon and cell calls take pixels directly, leave that point alone
 * and can use a temporarily selected hatch.
 */
#include "platform/superficie_disegno.h"

#include <algorithm>
#include <cmath>

#include "platform/errori.h"
#include "platform/testo.h"

namespace rasolt {

int32_t ColorePalette(int n) {
  static constexpr int32_t kPalette[16] = {
      ColoreRGB(0, 0, 0),       ColoreRGB(0, 0, 128),   ColoreRGB(0, 128, 0),   ColoreRGB(0, 128, 128),
      ColoreRGB(128, 0, 0),     ColoreRGB(128, 0, 128), ColoreRGB(128, 128, 0), ColoreRGB(192, 192, 192),
      ColoreRGB(128, 128, 128), ColoreRGB(0, 0, 255),   ColoreRGB(0, 255, 0),   ColoreRGB(0, 255, 255),
      ColoreRGB(255, 0, 0),     ColoreRGB(255, 0, 255), ColoreRGB(255, 255, 0), ColoreRGB(255, 255, 255),
  };
  // Numbers outside 0 to 15 give 0, which is black.
  return n >= 0 && n < 16 ? kPalette[n] : 0;
}

int ArrotondaPixel(double v) {
  // Written as a negated comparison so that NaN lands here too. The limits keep the value within
  // int, where a plain cast of a huge double would be undefined.
  if (!(v > -1e9)) return -1000000000;
  if (!(v < 1e9)) return 1000000000;
  return static_cast<int>(std::lround(v));
}

SuperficieDisegno::SuperficieDisegno(int larghezza, int altezza)
    : larghezza_(larghezza < 1 ? 1 : larghezza), altezza_(altezza < 1 ? 1 : altezza) {
  ScaleMode(ModoScala::Twip);
}

// Sizes below 1 become 1, because UnitaX and UnitaY divide by them. The scale is then rebuilt for
// the current mode, so values set through ScaleWidth or ScaleHeight are lost.
void SuperficieDisegno::Ridimensiona(int larghezza, int altezza) {
  larghezza_ = larghezza < 1 ? 1 : larghezza;
  altezza_ = altezza < 1 ? 1 : altezza;
  DimensioneCambiata();
  // In twips the surface comes out with the y axis pointing up, as ScalaFinestra sets it.
  if (modo_ == ModoScala::Twip)
    ScalaFinestra();
  else
    ScaleMode(ModoScala::Pixel);
}

// Puts the origin back to 0, 0 and replaces both extents, so custom scale values must be set after
// this call.
void SuperficieDisegno::ScaleMode(ModoScala modo) {
  modo_ = modo;
  scaleLeft_ = 0;
  scaleTop_ = 0;
  scaleWidth_ = modo == ModoScala::Pixel ? static_cast<float>(larghezza_) : Width();
  scaleHeight_ = modo == ModoScala::Pixel ? static_cast<float>(altezza_) : Height();
}

// Zero is refused because PixelX divides by the extent. A negative value is accepted and mirrors
// the axis.
void SuperficieDisegno::ScaleWidth(float v) {
  if (v == 0 || !std::isfinite(v)) throw ErroreRunTime(ErrChiamataNonValida, "ScaleWidth");
  scaleWidth_ = v;
}

void SuperficieDisegno::ScaleHeight(float v) {
  if (v == 0 || !std::isfinite(v)) throw ErroreRunTime(ErrChiamataNonValida, "ScaleHeight");
  scaleHeight_ = v;
}

// The negative height makes y grow upwards from 0 at the top edge. With Height() 3000 and 200
// pixels, y = -1500 gives -1500 / -3000 * 200 = pixel 100. ScaleMode must come first, as it would
// overwrite the sign.
void SuperficieDisegno::ScalaFinestra() {
  ScaleMode(ModoScala::Twip);
  scaleHeight_ = -Height();
}

double SuperficieDisegno::PixelX(double x) const { return (x - scaleLeft_) / scaleWidth_ * larghezza_; }
double SuperficieDisegno::PixelY(double y) const { return (y - scaleTop_) / scaleHeight_ * altezza_; }
double SuperficieDisegno::UnitaX(double px) const { return scaleLeft_ + px / larghezza_ * scaleWidth_; }
double SuperficieDisegno::UnitaY(double py) const { return scaleTop_ + py / altezza_ * scaleHeight_; }

// A colour of -1 stands for ForeColor; the polygon and cell calls rely on this. Widths below 1 are
// drawn as 1.
Penna SuperficieDisegno::PennaCorrente(int32_t colore) const {
  Penna p;
  p.colore = colore == -1 ? ForeColor : colore;
  p.larghezza = DrawWidth < 1 ? 1 : DrawWidth;
  p.stile = DrawStyle;
  p.modo = DrawMode;
  return p;
}

Riempimento SuperficieDisegno::RiempimentoCorrente() const {
  Riempimento r;
  r.colore = FillColor;
  switch (FillStyle) {
    case RiempimentoPieno: r.tipo = Riempimento::Tipo::Pieno; break;
    case RiempimentoOrizzontale: r.tipo = Riempimento::Tipo::Retino; r.retino = RetinoOrizzontale; break;
    case RiempimentoVerticale: r.tipo = Riempimento::Tipo::Retino; r.retino = RetinoVerticale; break;
    case RiempimentoDiagonaleSu: r.tipo = Riempimento::Tipo::Retino; r.retino = RetinoDiagonaleSu; break;
    case RiempimentoDiagonaleGiu: r.tipo = Riempimento::Tipo::Retino; r.retino = RetinoDiagonaleGiu; break;
    case RiempimentoCroce: r.tipo = Riempimento::Tipo::Retino; r.retino = RetinoCroce; break;
    case RiempimentoCroceDiagonale: r.tipo = Riempimento::Tipo::Retino; r.retino = RetinoCroceDiagonale; break;
    default: r.tipo = Riempimento::Tipo::Nessuno; break;
  }
  return r;
}

void SuperficieDisegno::Cls() {
  // The current point goes to the scale's origin, which is the top left corner even when the
  // extents are negative.
  Pulisci(BackColor);
  CurrentX = scaleLeft_;
  CurrentY = scaleTop_;
}

void SuperficieDisegno::Line(double x1, double y1, double x2, double y2, int32_t colore) {
  if (DrawMode != DisegnoNullo) DisegnaLinea(PixelX(x1), PixelY(y1), PixelX(x2), PixelY(y2), PennaCorrente(colore));
  CurrentX = static_cast<float>(x2);
  CurrentY = static_cast<float>(y2);
}

void SuperficieDisegno::Box(double x1, double y1, double x2, double y2, int32_t colore, bool pieno) {
  const Penna penna = PennaCorrente(colore);
  Riempimento r = RiempimentoCorrente();
  // A solid box takes the pen's colour, so FillColor and FillStyle do not count here.
  if (pieno) r = {Riempimento::Tipo::Pieno, penna.colore, RetinoOrizzontale};
  if (DrawMode != DisegnoNullo) DisegnaRettangolo(PixelX(x1), PixelY(y1), PixelX(x2), PixelY(y2), penna, r);
  CurrentX = static_cast<float>(x2);
  CurrentY = static_cast<float>(y2);
}

void SuperficieDisegno::Circle(double x, double y, double r, int32_t colore) {
  // The absolute value covers a negative radius or a mirrored x axis: r = 100 on a width of 1000
  // units and 500 pixels gives 50 pixels.
  const double rx = std::abs(r / scaleWidth_ * larghezza_);
  // The radius is measured along x; a circle stays round in pixels whatever the y scale.
  if (DrawMode != DisegnoNullo) DisegnaEllisse(PixelX(x), PixelY(y), rx, rx, PennaCorrente(colore), RiempimentoCorrente());
  CurrentX = static_cast<float>(x);
  CurrentY = static_cast<float>(y);
}

void SuperficieDisegno::PSet(double x, double y, int32_t colore) {
  if (DrawMode != DisegnoNullo) DisegnaPunto(PixelX(x), PixelY(y), PennaCorrente(colore));
  CurrentX = static_cast<float>(x);
  CurrentY = static_cast<float>(y);
}

// A point outside the surface gives -1, through LeggiPixel. NaN or huge coordinates end there too,
// because ArrotondaPixel clamps them far outside.
int32_t SuperficieDisegno::Point(double x, double y) {
  return LeggiPixel(ArrotondaPixel(PixelX(x)), ArrotondaPixel(PixelY(y)));
}

void SuperficieDisegno::Print(std::string_view testo) {
  for (std::string_view riga : DividiRighe(testo)) {
    // An empty line is measured as a blank so that it still has a height and moves the text down.
    const MisuraTesto m = Misura(riga.empty() ? std::string_view(" ") : riga, Font);
    if (DrawMode != DisegnoNullo && !riga.empty())
      DisegnaTesto(PixelX(CurrentX), PixelY(CurrentY), riga, Font, ForeColor, FontTransparent ? -1 : BackColor,
                   DrawMode);
    // The first line starts at the current x, each later one at the left edge. After the last line
    // the point is at the start of the next.
    CurrentX = scaleLeft_;
    // The step takes the sign of scaleHeight_, so with y growing upwards CurrentY decreases and
    // the text still runs down the surface.
    CurrentY = static_cast<float>(CurrentY + m.altezza / altezza_ * scaleHeight_);
  }
}

double SuperficieDisegno::TextWidth(std::string_view testo) {
  double larghezza = 0;
  for (std::string_view riga : DividiRighe(testo)) larghezza = std::max(larghezza, Misura(riga, Font).larghezza);
  return larghezza / larghezza_ * scaleWidth_;
}

// The result has the sign of scaleHeight_: on a surface set by ScalaFinestra it is negative, so
// adding it to a y moves down.
double SuperficieDisegno::TextHeight(std::string_view testo) {
  double altezza = 0;
  for (std::string_view riga : DividiRighe(testo)) altezza += Misura(riga.empty() ? std::string_view(" ") : riga, Font).altezza;
  return altezza / altezza_ * scaleHeight_;
}

void SuperficieDisegno::PoligonoPixel(const std::vector<PuntoPixel>& punti) {
  if (punti.size() < 2 || DrawMode == DisegnoNullo) return;
  const Penna penna = PennaCorrente(-1);
  // Two points enclose no area, so they are drawn as a plain line without fill; fewer than two
  // draw nothing.
  if (punti.size() == 2) {
    DisegnaLinea(punti[0].x, punti[0].y, punti[1].x, punti[1].y, penna);
    return;
  }
  DisegnaPoligono(punti, penna, retinoAttivo_ ? retino_ : RiempimentoCorrente());
}

void SuperficieDisegno::CellePixel(const std::vector<CellaPixel>& celle) {
  if (celle.empty() || DrawMode == DisegnoNullo) return;
  DisegnaCelle(celle, PennaCorrente(-1), retinoAttivo_ ? retino_ : RiempimentoCorrente());
}

void SuperficieDisegno::DisegnaCelle(const std::vector<CellaPixel>& celle, const Penna& penna,
                                     const Riempimento& riempimento) {
  Penna p = penna;
  Riempimento r = riempimento;
  // One buffer serves all the cells, so a cell may hold at most four points.
  std::vector<PuntoPixel> punti(4);
  for (const CellaPixel& c : celle) {
    p.colore = c.colore;
    // A hatch keeps its own colour across the cells, while other fills follow each cell's colour.
    if (r.tipo != Riempimento::Tipo::Retino) r.colore = c.colore;
    std::copy(c.punti.begin(), c.punti.end(), punti.begin());
    DisegnaPoligono(punti, p, r);
  }
}

// Selections do not nest: while a hatch is active a second call returns false and changes nothing,
// so RipristinaPennello must come between them. The hatch applies to PoligonoPixel and CellePixel;
// Box and Circle keep using FillStyle.
bool SuperficieDisegno::SelezionaRetino(int16_t stile, int32_t colore) {
  if (retinoAttivo_ || stile < RetinoOrizzontale || stile > RetinoCroceDiagonale) return false;
  retino_ = {Riempimento::Tipo::Retino, colore, stile};
  retinoAttivo_ = true;
  return true;
}

void SuperficieDisegno::RipristinaPennello() { retinoAttivo_ = false; }

void SuperficieDisegno::ScriviPixel(int x, int y, int32_t colore) {
  // Pixels outside the surface are dropped silently, so ImpostaPixel gets coordinates within range
  // from here.
  if (x < 0 || y < 0 || x >= larghezza_ || y >= altezza_) return;
  ImpostaPixel(x, y, colore);
}

int32_t SuperficieDisegno::LeggiPixel(int x, int y) {
  if (x < 0 || y < 0 || x >= larghezza_ || y >= altezza_) return -1;
  return ColorePixel(x, y);
}

}  // namespace rasolt
