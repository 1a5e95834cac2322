#pragma once
// The ASCII DXF drawing (R12) the drawing windows save: the frame copied from the templates of
// the Files folder with the extents, the line-type scale and the view rewritten, the layer table
// of every floor, and the entity and composite writers the content writers put everything
// through. Coordinates are model metres times the output scale; one item a line, CR LF.
//
// The file is built in memory and written at the end through the file layer's temporary file,
// so a failure leaves the earlier file or none. A content step that fails is taken back whole:
// no half entity reaches the file.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "drawing/pianta.h"
#include "drawing/stato_disegno.h"
#include "model/record.h"
#include "platform/errori.h"

namespace rasolt {

class Sessione;

// The layers of the floor `piano` ("00" the foundation level).
std::string StratoDxf(std::string_view nome, int piano);

class FileDxf {
 public:
  // `finestra` is the window whose drawing is saved (6 the 2D window, 7 the 3D window).
  FileDxf(Sessione& s, StatoDisegno& d, int16_t finestra);

  // ---- Frame ----
  // Header and layer table from the two templates' texts (UTF-8 in memory).
  void Intestazione(std::string_view modelloA, std::string_view modelloB);
  void Strato(std::string_view nome, int16_t colore);
  void Fine(std::string_view modelloFine);
  // The same reading the templates StarDxfA.txt, StarDxfB.txt and StopDxf.txt of the Files folder
  // (error 53 when one is missing).
  void Intestazione();
  void Fine();

  // ---- Entities (colour < 0: no colour group, the layer's colour) ----
  void Linea(const Punto& a, const Punto& b, float za, float zb, int16_t colore, std::string_view strato,
             std::string_view tipoLinea);
  void Testo(std::string_view testo, const Punto& p, int16_t colore, float rotazione, std::string_view strato,
             std::string_view stile = {});
  void Cerchio(const Punto& c, float raggio, int16_t colore, std::string_view strato, std::string_view tipoLinea);
  // A face from four indices into the points and their elevations.
  void Faccia3D(const std::vector<Punto>& punti, const std::vector<float>& quote, const std::array<int, 4>& angoli,
                int16_t colore, std::string_view strato, std::string_view tipoLinea);

  // ---- Composites (at elevation 0) ----
  void PuntaFreccia(const Punto& da, const Punto& a, float rapporto, int16_t colore, std::string_view strato,
                    std::string_view tipoLinea);
  void Quota(const Punto& a, const Punto& b, std::string_view testo, int16_t colore, std::string_view strato);
  void Croce(const Punto& p, bool croce, std::string_view testo, int16_t colore, std::string_view strato);
  // Centred (0), left-aligned (1) or right-aligned (other) on x, centred on y, on layer "0".
  void TestoAllineato(std::string_view testo, float x, float y, int16_t allineamento, int16_t colore);
  void Rettangolo(float x1, float y1, float x2, float y2, int16_t colore, bool poligono, bool retino,
                  std::string_view strato, std::string_view tipoLinea);
  // A segment with a head by `modo` (0 at the end; 1, 2 at the end or, with the direction's sense
  // reversed, at the start; other none) and its text beside the end, turned by `rotazione` degrees.
  void Freccia(const Punto& a, const Punto& b, std::string_view testo, int16_t modo, int16_t colore, float rotazione,
               std::string_view strato, std::string_view tipoLinea);
  // The outline of points 0..n-1; unless soloContorno, the first four points are replaced by the
  // corners of their rectangle in the axes of the first side (the caller's points change), then
  // the dimensions and the 45° hatch.
  void Poligono(std::vector<Punto>& punti, int16_t colore, std::string_view strato, std::string_view tipoLinea,
                bool retino, bool soloContorno);

  // Runs one content step: when it raises a run-time error, what it wrote is taken back and the
  // writer goes on.
  template <class F>
  void Passo(F&& passo) {
    const std::size_t inizio = testo_.size();
    try {
      passo();
    } catch (const ErroreRunTime&) {
      testo_.resize(inizio);
    }
  }

  // The whole file as written so far (UTF-8, CR LF).
  const std::string& Contenuto() const { return testo_; }
  // Writes the file through the file layer (temporary file, then rename).
  void Salva(const std::string& percorso) const;

  // A line of its own (a group code or value).
  void Riga(std::string_view testo);

  int16_t Scala() const { return scala_; }
  // Height of the texts (m) and half size of the crosses.
  float AltezzaTesto = 0;
  float SemilatoCroce = 0;
  // The insertion points the texts of one floor's plan took, when the content writer keeps them:
  // a text at a point already taken goes lower by a line and a half for each text there.
  PostiEtichette* PostiTesti = nullptr;

 private:
  void Riga(float valore);
  void Riga(int valore);
  void Coordinata(int codice, float valore);
  void Comuni(std::string_view entita, std::string_view strato, std::string_view tipoLinea, int16_t colore);

  Sessione& s_;
  StatoDisegno& d_;
  int16_t finestra_;
  int16_t scala_;
  std::string testo_;
};

}  // namespace rasolt
