// The gallery over an output folder holding whatever the user put there: the input's bytes as
// x.bmp, x.jpg and y.jpg, then the project and picture lists, every picture shown, and the slide
// show's ticks showing each picture in turn. No input may crash the reading; a picture read is
// within the decoding limit; nothing is written.
#include <cstdint>
#include <string>
#include <string_view>

#include "drawing/galleria.h"
#include "drawing/ui/immagine_galleria.h"
#include "fuzz/banco_prova.h"
#include "platform/cartelle.h"

namespace {

constexpr const char* kProgetto = "Galleria";

rasolt::fuzz::Banco& BancoGalleria() {
  using namespace rasolt;
  fuzz::Banco& b = fuzz::BancoDelProcesso();
  CreaCartella(b.s().PercorsoOutput + kProgetto);
  b.FissaPartenza();
  return b;
}

void Mostra(const std::string& cartella, const rasolt::Galleria& g) {
  using namespace rasolt;
  const std::string file = FileImmagineGalleria(cartella, g.NomeImmagine());
  const QImage i = LeggiImmagineGalleria(file);
  if (i.isNull()) return;
  fuzz::Verifica(static_cast<double>(i.sizeInBytes()) <= kLimiteImmagineMB * 1024.0 * 1024.0,
                 "immagine letta oltre il limite");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t n) {
  using namespace rasolt;
  static fuzz::Banco& b = BancoGalleria();
  Sessione& s = b.s();
  const std::string cartella = s.PercorsoOutput + kProgetto + "/";
  const std::string_view byte(reinterpret_cast<const char*>(dati), n);
  for (const char* nome : {"x.bmp", "x.jpg", "y.jpg"}) b.ScriviIngresso(cartella + nome, byte);

  (void)ElencoProgettiGalleria(s.PercorsoProgetti);
  Galleria g;
  g.Elenca(ElencoImmaginiGalleria(cartella));
  fuzz::Verifica(g.NumeroImmagini() == 3, "le immagini elencate non sono tre");
  Mostra(cartella, g);
  while (g.Successiva()) Mostra(cartella, g);
  fuzz::Verifica(g.CommutaSequenza(1), "la sequenza non parte con tre immagini");
  for (int tick = 0; tick < 4; ++tick) {
    g.AvanzaTempo(1);
    g.AvanzaSequenza();
    Mostra(cartella, g);
  }
  b.Ripristina({});
  return 0;
}
