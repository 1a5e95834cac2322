#pragma once
// The picture the drawing engine draws on: a picture box with a user scale, a current point,
// pen, fill and font settings, lines, boxes, circles, points and text, plus the device-context
// calls the engine makes on it (pixel polygons, hatch brushes, pixel reads and writes).
//
// SuperficieDisegno keeps all the state and maps user units to pixels once for every backend;
// a backend (the recording surface, the image surface, a window) only paints in pixels.
// Coordinates: the picture is `larghezza` × `altezza` pixels, 15 twips to a pixel; in twips mode
// the user scale is ScaleLeft/Top/Width/Height (assignable; a negative ScaleHeight puts y
// upwards), in pixel mode it is 0, 0, width, height in pixels.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace rasolt {

// Colours are RGB Longs written &HBBGGRR: red in the low byte.
inline constexpr int32_t ColoreRGB(int r, int g, int b) { return (r & 255) | ((g & 255) << 8) | ((b & 255) << 16); }
inline constexpr int RossoDi(int32_t c) { return c & 255; }
inline constexpr int VerdeDi(int32_t c) { return (c >> 8) & 255; }
inline constexpr int BluDi(int32_t c) { return (c >> 16) & 255; }
// Colour n (0..15) of the standard 16-colour palette; other numbers give black.
int32_t ColorePalette(int n);

inline constexpr int kTwipPerPixel = 15;

// The pixel a fractional pixel coordinate falls on (the nearest whole one), held within
// ±10^9 so that a point far off the picture stays a whole number.
int ArrotondaPixel(double v);

// ScaleMode values.
enum class ModoScala { Twip = 1, Pixel = 3 };

// DrawMode values the program uses: copy pen, no drawing (moves the current point only),
// exclusive-or pen (rubber bands).
enum ModoDisegno : int16_t { DisegnoXor = 7, DisegnoNullo = 11, DisegnoCopia = 13 };

// DrawStyle values.
enum StileLinea : int16_t {
  LineaPiena = 0, LineaTratteggiata = 1, LineaPunteggiata = 2, LineaTrattoPunto = 3,
  LineaTrattoPuntoPunto = 4, LineaInvisibile = 5, LineaInterna = 6,
};

// FillStyle values.
enum StileRiempimento : int16_t {
  RiempimentoPieno = 0, RiempimentoTrasparente = 1, RiempimentoOrizzontale = 2, RiempimentoVerticale = 3,
  RiempimentoDiagonaleSu = 4, RiempimentoDiagonaleGiu = 5, RiempimentoCroce = 6, RiempimentoCroceDiagonale = 7,
};

// Hatch styles of a hatch brush (the system's hatch codes).
enum StileRetino : int16_t {
  RetinoOrizzontale = 0, RetinoVerticale = 1, RetinoDiagonaleGiu = 2, RetinoDiagonaleSu = 3,
  RetinoCroce = 4, RetinoCroceDiagonale = 5,
};

// The pen of one primitive: colour, width in pixels, DrawStyle and DrawMode.
struct Penna {
  int32_t colore = 0;
  int16_t larghezza = 1;
  int16_t stile = LineaPiena;
  int16_t modo = DisegnoCopia;
  bool operator==(const Penna&) const = default;
};

// The fill of one primitive: none, a solid colour, or hatch lines of a colour.
struct Riempimento {
  enum class Tipo : int16_t { Nessuno, Pieno, Retino };
  Tipo tipo = Tipo::Nessuno;
  int32_t colore = 0;
  int16_t retino = RetinoOrizzontale;  // for Tipo::Retino
  bool operator==(const Riempimento&) const = default;
};

// The font of a text, by the names the program asks for ("Small Fonts", "Verdana", "Symbol").
struct Carattere {
  std::string nome = "Small Fonts";
  float dimensione = 6;  // points
  bool grassetto = false;
  bool corsivo = false;
  bool operator==(const Carattere&) const = default;
};

struct PuntoPixel {
  int32_t x = 0;
  int32_t y = 0;
  bool operator==(const PuntoPixel&) const = default;
};

// A quadrilateral of pixels with its own colour, for a run of cells drawn in one go.
struct CellaPixel {
  std::array<PuntoPixel, 4> punti;
  int32_t colore = 0;
};

// Width and height of a text in pixels.
struct MisuraTesto {
  double larghezza = 0;
  double altezza = 0;
};

class SuperficieDisegno {
 public:
  SuperficieDisegno(int larghezza, int altezza);
  virtual ~SuperficieDisegno() = default;
  SuperficieDisegno(const SuperficieDisegno&) = delete;
  SuperficieDisegno& operator=(const SuperficieDisegno&) = delete;

  // ---- Size and scale ----
  int LarghezzaPixel() const { return larghezza_; }
  int AltezzaPixel() const { return altezza_; }
  // The picture's Width and Height, in twips.
  float Width() const { return static_cast<float>(larghezza_) * kTwipPerPixel; }
  float Height() const { return static_cast<float>(altezza_) * kTwipPerPixel; }
  // A new size keeps the scale mode; in twips mode it resets the scale to the window's own one
  // (origin top-left, y upwards), as the drawing windows do at every resize.
  void Ridimensiona(int larghezza, int altezza);
  // Twips mode resets the scale to 0, 0, Width, Height; pixel mode to 0, 0, pixels.
  void ScaleMode(ModoScala modo);
  ModoScala ScaleMode() const { return modo_; }
  float ScaleLeft() const { return scaleLeft_; }
  float ScaleTop() const { return scaleTop_; }
  float ScaleWidth() const { return scaleWidth_; }
  float ScaleHeight() const { return scaleHeight_; }
  void ScaleLeft(float v) { scaleLeft_ = v; }
  void ScaleTop(float v) { scaleTop_ = v; }
  // A zero width or height is refused (error 380 of a picture box is error 5 here).
  void ScaleWidth(float v);
  void ScaleHeight(float v);
  // The window's own scale: twips, origin at the top-left corner, ScaleHeight = -Height.
  void ScalaFinestra();

  // User units to pixels (fractional: the centre of pixel i is at i + 0.5 - 0.5 = i).
  double PixelX(double x) const;
  double PixelY(double y) const;
  double UnitaX(double px) const;
  double UnitaY(double py) const;

  // ---- Settings ----
  float CurrentX = 0;
  float CurrentY = 0;
  int32_t ForeColor = 0;
  int32_t BackColor = ColoreRGB(255, 255, 255);
  int32_t FillColor = 0;
  int16_t FillStyle = RiempimentoTrasparente;
  int16_t DrawStyle = LineaPiena;
  int16_t DrawWidth = 1;
  int16_t DrawMode = DisegnoCopia;
  Carattere Font;
  bool FontTransparent = true;

  // ---- Drawing in user units ----
  // Clears the picture to BackColor; the current point goes to the scale's origin.
  void Cls();
  // A line; colore -1 draws in ForeColor. The current point moves to the end.
  void Line(double x1, double y1, double x2, double y2, int32_t colore = -1);
  // A box with those corners: pieno fills it with its own colour, otherwise it takes the
  // picture's fill (FillStyle, FillColor).
  void Box(double x1, double y1, double x2, double y2, int32_t colore = -1, bool pieno = false);
  // A circle of radius r (in units of the x axis), filled by FillStyle and FillColor.
  void Circle(double x, double y, double r, int32_t colore = -1);
  // A point of DrawWidth pixels; the current point moves to it.
  void PSet(double x, double y, int32_t colore = -1);
  // The colour of the pixel under a point, -1 outside the picture.
  int32_t Point(double x, double y);
  // Prints the text (lines split at line breaks) with its top-left corner at the current point,
  // in ForeColor, on BackColor unless FontTransparent, and ends the line: CurrentX = ScaleLeft,
  // CurrentY one text height further down.
  void Print(std::string_view testo);
  // The text's size in user units; TextHeight is negative when y points up.
  double TextWidth(std::string_view testo);
  double TextHeight(std::string_view testo);

  // ---- Device-context calls, in pixels ----
  // Fills the polygon (even-odd rule) with the current brush and outlines it with the pen;
  // two points draw a line, fewer nothing.
  void PoligonoPixel(const std::vector<PuntoPixel>& punti);
  // Selects a hatch brush for the polygons, keeping the brush it replaces; false when a hatch
  // brush is already selected (nothing then changes). RipristinaPennello puts the kept brush back.
  // Each cell as PoligonoPixel draws it with ForeColor and FillColor set to the cell's colour (a
  // hatch selected keeps its own), in order; ForeColor and FillColor stay as they are.
  void CellePixel(const std::vector<CellaPixel>& celle);
  bool SelezionaRetino(int16_t stile, int32_t colore);
  void RipristinaPennello();
  bool RetinoSelezionato() const { return retinoAttivo_; }
  void ScriviPixel(int x, int y, int32_t colore);
  // -1 outside the picture.
  int32_t LeggiPixel(int x, int y);

  // The pen and brush the next primitive takes.
  Penna PennaCorrente(int32_t colore) const;
  Riempimento RiempimentoCorrente() const;

 protected:
  // Called by Ridimensiona once the new size is set: a backend that holds pixels resizes them.
  virtual void DimensioneCambiata() {}
  // What a backend paints, in pixel coordinates (x right, y down, fractional values allowed).
  virtual void DisegnaLinea(double x1, double y1, double x2, double y2, const Penna& penna) = 0;
  virtual void DisegnaRettangolo(double x1, double y1, double x2, double y2, const Penna& penna,
                                 const Riempimento& riempimento) = 0;
  virtual void DisegnaEllisse(double cx, double cy, double rx, double ry, const Penna& penna,
                              const Riempimento& riempimento) = 0;
  // A dot of the pen's width centred on the point.
  virtual void DisegnaPunto(double x, double y, const Penna& penna) = 0;
  // One line of text with its top-left corner at the point; sfondo -1 means transparent.
  virtual void DisegnaTesto(double x, double y, std::string_view testo, const Carattere& carattere, int32_t colore,
                            int32_t sfondo, int16_t modo) = 0;
  virtual MisuraTesto Misura(std::string_view testo, const Carattere& carattere) = 0;
  virtual void DisegnaPoligono(const std::vector<PuntoPixel>& punti, const Penna& penna,
                               const Riempimento& riempimento) = 0;
  // The cells in order, each with the pen and the brush in its colour (a hatch keeps its own):
  // by default one DisegnaPoligono each.
  virtual void DisegnaCelle(const std::vector<CellaPixel>& celle, const Penna& penna, const Riempimento& riempimento);
  virtual void Pulisci(int32_t colore) = 0;
  virtual void ImpostaPixel(int x, int y, int32_t colore) = 0;
  virtual int32_t ColorePixel(int x, int y) = 0;

 private:
  int larghezza_;
  int altezza_;
  ModoScala modo_ = ModoScala::Twip;
  float scaleLeft_ = 0;
  float scaleTop_ = 0;
  float scaleWidth_ = 0;
  float scaleHeight_ = 0;
  bool retinoAttivo_ = false;
  Riempimento retino_;
};

}  // namespace rasolt
