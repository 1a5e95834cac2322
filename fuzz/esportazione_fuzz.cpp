// Every project that loads, exported as plane frames and as a space frame into a temporary Dlv/:
// an export ends written or with message -351, every wall is as it was (but for the selection
// the long-walls question may make), and nothing is written outside Dlv/Progetti/ but what the
// loader itself writes.
#include <cstddef>
#include <cstdint>
#include <string>

#include "exchange/conversione_dxf.h"
#include "exchange/esportazione_dlv.h"
#include "fuzz/banco_prova.h"
#include "model/progetto_carica.h"
#include "platform/cartelle.h"

namespace {

rasolt::Vettore<rasolt::Parete> SenzaSelezione(rasolt::Vettore<rasolt::Parete> p) {
  for (int i = 1; i <= p.Conteggio(); ++i) p(i).Selezionato = false;
  return p;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t n) {
  using namespace rasolt::fuzz;
  // The other program's projects folder exists before the first input, as on an installation
  // that holds it: the export writes only inside it.
  static Banco& b = [] () -> Banco& {
    Banco& banco = BancoConProgetto();
    rasolt::CreaCartella(rasolt::CartellaProgettiDlv(banco.s()));
    banco.FissaPartenza();
    return banco;
  }();
  rasolt::Sessione& s = b.s();
  b.ScriviIngresso(PercorsoProgetto(b), std::string_view(reinterpret_cast<const char*>(dati), n));
  if (rasolt::CaricaProgetto(s)) {
    for (const bool piani : {true, false}) {
      const rasolt::Vettore<rasolt::Parete> prima = SenzaSelezione(s.modello.Pareti);
      s.UltimoCodiceMostrato = 0;
      const rasolt::EsitoEsportazioneDLV e = rasolt::EseguiEsportazioneDLV(s, piani);
      Verifica(e.Interrotta ? s.UltimoCodiceMostrato == rasolt::kEsportazioneInterrotta : s.UltimoCodiceMostrato == 0,
               "esportazione terminata con un messaggio inatteso");
      Verifica(SenzaSelezione(s.modello.Pareti) == prima, "l'esportazione ha cambiato le pareti");
    }
  }
  b.Ripristina({"Progetti/", "Servizio/", "Dlv/Progetti/"});
  return 0;
}
