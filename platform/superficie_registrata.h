#pragma once
// A drawing surface that paints nothing: it records every primitive in pixels with its pen and
// fill, measures text with fixed metrics, and keeps the pixels written one by one. Tests and the
// fuzz targets draw on it to check what the engine drew without a display or a font.
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/superficie_disegno.h"

namespace rasolt {

struct Primitiva {
  enum class Tipo { Cancella, Linea, Rettangolo, Ellisse, Punto, Testo, Poligono };
  Tipo tipo = Tipo::Linea;
  // Linea, Rettangolo: the two ends or corners; Ellisse: centre and radii; Punto, Testo: the
  // point; Poligono: every vertex.
  std::vector<std::pair<double, double>> punti;
  Penna penna;
  Riempimento riempimento;
  std::string testo;
  Carattere carattere;
  int32_t sfondo = -1;  // Cancella: the colour; Testo: the background, -1 transparent
};

class SuperficieRegistrata : public SuperficieDisegno {
 public:
  SuperficieRegistrata(int larghezza, int altezza) : SuperficieDisegno(larghezza, altezza) {}

  // Fixed metrics: each character (not byte) is 0.6 of the font's pixel height wide; a line is
  // the pixel height of the font at 96 dots per inch plus a fifth.
  static MisuraTesto MisuraFissa(std::string_view testo, const Carattere& carattere);

  const std::vector<Primitiva>& Primitive() const { return primitive_; }
  // The primitives of one kind.
  std::vector<Primitiva> Primitive(Primitiva::Tipo tipo) const;
  // The texts printed, in order.
  std::vector<std::string> Testi() const;
  void Azzera() { primitive_.clear(); pixel_.clear(); }

 protected:
  void DisegnaLinea(double x1, double y1, double x2, double y2, const Penna& penna) override;
  void DisegnaRettangolo(double x1, double y1, double x2, double y2, const Penna& penna,
                         const Riempimento& riempimento) override;
  void DisegnaEllisse(double cx, double cy, double rx, double ry, const Penna& penna,
                      const Riempimento& riempimento) override;
  void DisegnaPunto(double x, double y, const Penna& penna) override;
  void DisegnaTesto(double x, double y, std::string_view testo, const Carattere& carattere, int32_t colore,
                    int32_t sfondo, int16_t modo) override;
  MisuraTesto Misura(std::string_view testo, const Carattere& carattere) override;
  void DisegnaPoligono(const std::vector<PuntoPixel>& punti, const Penna& penna,
                       const Riempimento& riempimento) override;
  void Pulisci(int32_t colore) override;
  void ImpostaPixel(int x, int y, int32_t colore) override;
  int32_t ColorePixel(int x, int y) override;

 private:
  Primitiva& Registra(Primitiva::Tipo tipo, std::vector<std::pair<double, double>> punti, const Penna& penna,
                      const Riempimento& riempimento);
  std::vector<Primitiva> primitive_;
  int32_t sfondo_ = ColoreRGB(255, 255, 255);
  std::map<std::pair<int, int>, int32_t> pixel_;
};

}  // namespace rasolt
