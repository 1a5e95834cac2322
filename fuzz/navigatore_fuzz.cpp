// The navigator's files and the preview's comment: any bytes as the tree Navigatore_Rsl.txt give
// nodes or the reader's error, never a crash, and every node's key names the node; as an expanded
// state TreeView.txt they give at most one flag a node, written back and read again the same; as
// a file the dialogs preview, a comment no longer than the file.
#include <cstdint>
#include <string>

#include "fuzz/banco_prova.h"
#include "platform/errori.h"
#include "shell/anteprima.h"
#include "shell/navigatore.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t n) {
  using namespace rasolt;
  using namespace rasolt::fuzz;
  static Banco& b = []() -> Banco& {
    Banco& banco = BancoDelProcesso();
    banco.FissaPartenza();
    return banco;
  }();
  Sessione& s = b.s();
  const std::string_view ingresso(reinterpret_cast<const char*>(dati), n);
  const std::string albero = s.PercorsoFiles + kFileNavigatore;
  b.ScriviIngresso(albero, ingresso);
  std::size_t nodi = 0;
  try {
    for (const NodoNavigatore& nodo : LeggiNavigatore(albero)) {
      Verifica(NumeroDaChiave(ChiaveNodo(nodo)) == nodo.Numero, "una chiave che non nomina il suo nodo");
      ++nodi;
    }
  } catch (const ErroreRunTime&) {
  }
  const std::string stato = s.PercorsoFiles + kFileStatoNavigatore;
  b.ScriviIngresso(stato, ingresso);
  const std::size_t attesi = nodi + 3;
  if (const auto letto = LeggiStatoEspansione(stato, attesi)) {
    Verifica(letto->Espansi.size() <= attesi, "più stati che nodi");
    ScriviStatoEspansione(stato, letto->Espansi);
    const auto riletto = LeggiStatoEspansione(stato, letto->Espansi.size());
    Verifica(riletto && riletto->Completo && riletto->Espansi == letto->Espansi, "lo stato riscritto si rilegge diverso");
  }
  Verifica(CommentoAnteprima(ingresso).size() <= n, "un commento più lungo del file");
  ClassificaAnteprima(ingresso);
  b.Ripristina({"Files/"});
  return 0;
}
