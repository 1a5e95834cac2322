/*
 * Turns the drawing calls of the base class into Primitiva records appended to one list, in call
 * order and in pixel coordinates, without painting anything. Beside the list runs a sparse map of
 * single pixels, fed by ImpostaPixel and by points drawn with the copy pen. Lines, boxes,
 * ellipses, polygons and text never reach that map, so reading a pixel under them gives the
 * background colour or an earlier pixel write. Pulisci empties the map and sets the background,
 * but the list keeps what was recorded before it.
 */
#include "platform/superficie_registrata.h"

#include <cmath>

namespace rasolt {

namespace {

// Characters of a UTF-8 text: every byte that does not continue a sequence.
double Caratteri(std::string_view testo) {
  double n = 0;
  // Continuation bytes have the form 10xxxxxx, so "è", two bytes in UTF-8, counts as one.
  for (unsigned char c : testo) n += (c & 0xC0) != 0x80;
  return n;
}

}  // namespace

MisuraTesto SuperficieRegistrata::MisuraFissa(std::string_view testo, const Carattere& carattere) {
  const double pixelFont = std::round(carattere.dimensione * 96.0 / 72.0);
  return {Caratteri(testo) * pixelFont * 0.6, std::round(pixelFont * 1.2)};
}

std::vector<Primitiva> SuperficieRegistrata::Primitive(Primitiva::Tipo tipo) const {
  std::vector<Primitiva> scelte;
  for (const Primitiva& p : primitive_)
    if (p.tipo == tipo) scelte.push_back(p);
  return scelte;
}

std::vector<std::string> SuperficieRegistrata::Testi() const {
  std::vector<std::string> testi;
  for (const Primitiva& p : primitive_)
    if (p.tipo == Primitiva::Tipo::Testo) testi.push_back(p.testo);
  return testi;
}

// The reference returned points into primitive_ and holds only until the next record is added,
// which may move the vector; callers fill in the remaining fields at once.
Primitiva& SuperficieRegistrata::Registra(Primitiva::Tipo tipo, std::vector<std::pair<double, double>> punti,
                                          const Penna& penna, const Riempimento& riempimento) {
  Primitiva p;
  p.tipo = tipo;
  p.punti = std::move(punti);
  p.penna = penna;
  p.riempimento = riempimento;
  primitive_.push_back(std::move(p));
  return primitive_.back();
}

void SuperficieRegistrata::DisegnaLinea(double x1, double y1, double x2, double y2, const Penna& penna) {
  Registra(Primitiva::Tipo::Linea, {{x1, y1}, {x2, y2}}, penna, {});
}

void SuperficieRegistrata::DisegnaRettangolo(double x1, double y1, double x2, double y2, const Penna& penna,
                                             const Riempimento& riempimento) {
  Registra(Primitiva::Tipo::Rettangolo, {{x1, y1}, {x2, y2}}, penna, riempimento);
}

void SuperficieRegistrata::DisegnaEllisse(double cx, double cy, double rx, double ry, const Penna& penna,
                                          const Riempimento& riempimento) {
  Registra(Primitiva::Tipo::Ellisse, {{cx, cy}, {rx, ry}}, penna, riempimento);
}

void SuperficieRegistrata::DisegnaPunto(double x, double y, const Penna& penna) {
  Registra(Primitiva::Tipo::Punto, {{x, y}}, penna, {});
  // The map gets one pixel whatever the pen's width; with any other DrawMode the point is recorded
  // but no pixel changes.
  if (penna.modo == DisegnoCopia) ImpostaPixel(ArrotondaPixel(x), ArrotondaPixel(y), penna.colore);
}

void SuperficieRegistrata::DisegnaTesto(double x, double y, std::string_view testo, const Carattere& carattere,
                                        int32_t colore, int32_t sfondo, int16_t modo) {
  Penna penna;
  penna.colore = colore;
  penna.modo = modo;
  Primitiva& p = Registra(Primitiva::Tipo::Testo, {{x, y}}, penna, {});
  p.testo = std::string(testo);
  p.carattere = carattere;
  p.sfondo = sfondo;
}

MisuraTesto SuperficieRegistrata::Misura(std::string_view testo, const Carattere& carattere) {
  return MisuraFissa(testo, carattere);
}

void SuperficieRegistrata::DisegnaPoligono(const std::vector<PuntoPixel>& punti, const Penna& penna,
                                           const Riempimento& riempimento) {
  std::vector<std::pair<double, double>> vertici;
  for (const PuntoPixel& q : punti) vertici.emplace_back(q.x, q.y);
  Registra(Primitiva::Tipo::Poligono, std::move(vertici), penna, riempimento);
}

void SuperficieRegistrata::Pulisci(int32_t colore) {
  // A clear has no pen or points, so its colour travels in sfondo.
  Registra(Primitiva::Tipo::Cancella, {}, {}, {}).sfondo = colore;
  sfondo_ = colore;
  pixel_.clear();
}

void SuperficieRegistrata::ImpostaPixel(int x, int y, int32_t colore) {
  // Writes outside the current size are dropped without an error.
  if (x < 0 || y < 0 || x >= LarghezzaPixel() || y >= AltezzaPixel()) return;
  pixel_[{x, y}] = colore;
}

int32_t SuperficieRegistrata::ColorePixel(int x, int y) {
  const auto i = pixel_.find({x, y});
  // A pixel missing from the map reads as sfondo_, which is white until the first Pulisci and
  // which Azzera leaves as it was.
  return i == pixel_.end() ? sfondo_ : i->second;
}

}  // namespace rasolt
