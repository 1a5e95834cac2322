// The rich-text reader of the report window and the text viewer over any file of the output
// folder: RTF of the program or of a word processor, or plain text. Whatever the bytes, reading
// ends, the document holds no more than the input can make of it, and what the writer makes of
// the document reads back as the same text.
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/banco_prova.h"
#include "report/rtf_documento.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t n) {
  using namespace rasolt;
  using rasolt::fuzz::Verifica;
  const std::string_view byte(reinterpret_cast<const char*>(dati), n);
  const DocumentoRtf d = LeggiRtf(byte);
  Verifica(d.Paragrafi.size() <= n + 1, "più paragrafi che byte");
  const std::string testo = TestoDocumento(d);
  // A byte gives at most the three bytes of its character; "\uN" (three bytes at least) at most four.
  Verifica(testo.size() <= 3 * n + d.Paragrafi.size(), "testo più lungo di quanto l'ingresso possa dare");
  const std::string rtf = ScriviRtf(d);
  const DocumentoRtf riletto = LeggiRtf(rtf);
  Verifica(riletto.Chiuso, "il documento scritto non si chiude");
  Verifica(TestoDocumento(riletto) == testo, "il documento scritto non si rilegge uguale");
  return 0;
}
