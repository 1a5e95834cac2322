#pragma once
// The drawing surface on an image: a 96-dpi RGB32 QImage painted by QPainter without
// antialiasing, as a window's picture is, saved as PNG. "Small Fonts" and "Verdana" are drawn in
// DejaVu Sans, "Symbol" in DejaVu Sans with its letters turned into the Greek ones the symbol
// font shows (x as ξ, h as η). Needs a QGuiApplication (AssicuraApplicazioneGrafica).
#include <memory>
#include <string>

#include "platform/superficie_disegno.h"

class QImage;

namespace rasolt {

// Makes the process's QGuiApplication on the offscreen platform when none exists, so that
// fonts and painting work with no display. Returns false when Qt could not start.
bool AssicuraApplicazioneGrafica();

// The text as the symbol font shows it: Latin letters become Greek ones.
std::string TestoSimboli(std::string_view testo);

class SuperficieImmagine : public SuperficieDisegno {
 public:
  SuperficieImmagine(int larghezza, int altezza);
  ~SuperficieImmagine() override;

  const QImage& Immagine() const;
  // Puts back a picture kept earlier; one of another size is ignored.
  void RipristinaImmagine(const QImage& immagine);
  // Writes the picture as PNG; false when the file cannot be written.
  bool SalvaPng(const std::string& percorso) const;

 protected:
  // Called after every call that may have changed the picture (a window repaints, counts changes).
  virtual void ImmagineCambiata() {}
  // A new image of the new size in the background colour, with the old picture at its top-left.
  void DimensioneCambiata() override;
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
  // One painter for the whole run, its pen and brush changed only where the colour changes.
  void DisegnaCelle(const std::vector<CellaPixel>& celle, const Penna& penna, const Riempimento& riempimento) override;
  void Pulisci(int32_t colore) override;
  void ImpostaPixel(int x, int y, int32_t colore) override;
  int32_t ColorePixel(int x, int y) override;

 private:
  // Calls ImmagineCambiata when the drawing call it guards returns, whichever way it returns.
  class Cambio;
  std::unique_ptr<QImage> immagine_;
};

}  // namespace rasolt
