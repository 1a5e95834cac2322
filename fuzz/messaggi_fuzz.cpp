// The message catalogue Errori.txt: a look-up either finds an entry, finds none or raises the
// reader's run-time error, and a message is always composed, from the catalogue or with the
// generic text.
#include <cstdint>
#include <string>

#include "fuzz/banco_prova.h"
#include "model/messaggi.h"
#include "platform/errori.h"
#include "platform/file_testo.h"
#include "platform/numeri.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t n) {
  using namespace rasolt;
  using namespace rasolt::fuzz;
  static Banco& b = [] () -> Banco& {
    Banco& banco = BancoDelProcesso();
    banco.FissaPartenza();
    return banco;
  }();
  Sessione& s = b.s();
  const std::string byte(reinterpret_cast<const char*>(dati), n);
  const std::string catalogo = s.PercorsoFiles + kFileMessaggi;
  b.ScriviIngresso(catalogo, byte);
  // The code of the file's first line, so that the fuzzer can aim at the entry it builds.
  double primo = 0;
  try {
    LettoreTesto f(byte);
    primo = Val(f.LeggiRiga());
  } catch (const ErroreRunTime&) {
  }
  const int16_t mirato = primo >= -32768 && primo <= 0 ? static_cast<int16_t>(primo) : -1;
  for (int16_t codice : {mirato, int16_t{-158}, int16_t{-262}, int16_t{-11}, int16_t{-1048}, int16_t{62}}) {
    try {
      CercaVoceCatalogo(catalogo, codice);
    } catch (const ErroreRunTime& e) {
      Verifica(e.Numero() == ErrOltreFineFile || e.Numero() == ErrTipo || e.Numero() == ErrOverflow ||
                   e.Numero() == ErrChiamataNonValida,
               "errore inatteso del catalogo: " + std::to_string(e.Numero()));
    }
    s.CodiceMessaggio = codice;
    const MessaggioComposto m = ComponiMessaggio(s);
    Verifica(!m.titolo.empty(), "messaggio senza titolo");
  }
  b.Ripristina({});
  return 0;
}
