// The files of standard values ParamCal.txt, ParamStp.txt and ParamDis.txt, all three given the
// same bytes: each reader either reads the file or raises its run-time error with the session
// as it was.
#include <cstdint>
#include <string>

#include "fuzz/banco_prova.h"
#include "model/impostazioni.h"
#include "platform/errori.h"

namespace rasolt::fuzz {
namespace {

template <class Lettore>
void LeggiOLasciaTutto(Sessione& s, Lettore leggi, const char* file) {
  const StatoSessione prima = StatoSessione::Di(s);
  try {
    leggi(s);
  } catch (const ErroreRunTime&) {
    Verifica(StatoSessione::Di(s) == prima, std::string(file) + " rifiutato ha cambiato la sessione");
  }
}

}  // namespace
}  // namespace rasolt::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t n) {
  using namespace rasolt;
  using namespace rasolt::fuzz;
  static Banco& b = BancoConProgetto();
  Sessione& s = b.s();
  const std::string_view byte(reinterpret_cast<const char*>(dati), n);
  for (const char* file : {kFileParametriCalcolo, kFileParametriStampa, kFileParametriDisegno})
    b.ScriviIngresso(s.PercorsoFiles + file, byte);
  LeggiOLasciaTutto(s, LeggiParametriCalcoloPredefiniti, kFileParametriCalcolo);
  LeggiOLasciaTutto(s, LeggiParametriStampa, kFileParametriStampa);
  LeggiOLasciaTutto(s, LeggiParametriDisegno, kFileParametriDisegno);
  b.Ripristina({});
  return 0;
}
