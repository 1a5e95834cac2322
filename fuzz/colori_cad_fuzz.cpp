// The CAD palette Files/ColorCad.txt read by the start-up of the drawing module: a file that is
// read gives colours of 0..255 and DXF indices of 0..256; any other leaves the shipped palette,
// with no message; the engine writes no file.
#include <cstdint>
#include <string>

#include "drawing/colori.h"
#include "drawing/stato_disegno.h"
#include "fuzz/banco_prova.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t n) {
  using namespace rasolt;
  using namespace rasolt::fuzz;
  static Banco& b = [] () -> Banco& {
    Banco& banco = BancoDelProcesso();
    banco.FissaPartenza();
    return banco;
  }();
  Sessione& s = b.s();
  const std::string_view byte(reinterpret_cast<const char*>(dati), n);
  b.ScriviIngresso(s.PercorsoFiles + "ColorCad.txt", byte);

  StatoDisegno d;
  InizializzaGrafica(s, d);
  StatoDisegno letto;
  const bool valido = LeggiColoriCad(byte, letto);
  if (valido) {
    Verifica(d.PaletteCad == letto.PaletteCad && d.ColoriDxf == letto.ColoriDxf,
             "la tavolozza letta all'avvio non è quella del file");
  } else {
    Verifica(d.PaletteCad == PaletteCadPredefinita() && d.ColoriDxf == ColoriDxfPredefiniti(),
             "un ColorCad.txt rifiutato ha cambiato la tavolozza");
  }
  for (const VocePaletteCad& v : d.PaletteCad)
    Verifica(v.Rosso >= 0 && v.Rosso <= 255 && v.Verde >= 0 && v.Verde <= 255 && v.Blu >= 0 && v.Blu <= 255 &&
                 v.IndiceDxf >= 0 && v.IndiceDxf <= 256,
             "voce della tavolozza fuori campo");
  for (int16_t i : d.ColoriDxf) Verifica(i >= 0 && i <= 256, "indice DXF fuori campo");
  Verifica(s.CodiceMessaggio == 0, "la lettura della tavolozza ha lasciato un messaggio");
  b.Ripristina({});
  return 0;
}
