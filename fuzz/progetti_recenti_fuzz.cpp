// The recent-projects list Progetti.rfl: any bytes give at most four distinct plain names of
// projects that exist, never an error; the list written back reads back the same.
#include <cstdint>
#include <set>
#include <string>

#include "fuzz/banco_prova.h"
#include "model/progetti_recenti.h"
#include "platform/cartelle.h"
#include "platform/errori.h"

namespace rasolt::fuzz {
namespace {

// Projects of the projects folder that a list may name, a comma and a blank among them.
constexpr const char* kProgetti[] = {"Casa", "Casa Nuova", "a,b", "Scuola"};

Banco& Prepara() {
  Banco& b = BancoDelProcesso();
  for (const char* nome : kProgetti) ScriviTutto(b.s().PercorsoProgetti + nome + ".rsl", "");
  b.FissaPartenza();
  return b;
}

void ControllaLista(const Sessione& s) {
  Verifica(s.ProgettiRecenti.Conteggio() <= kMaxProgettiRecenti, "più di quattro progetti recenti");
  std::set<std::string> visti;
  for (const std::string& nome : s.ProgettiRecenti) {
    Verifica(NomeSemplice(nome), "progetto recente con un nome non semplice");
    Verifica(visti.insert(nome).second, "progetto recente ripetuto");
    Verifica(EsisteFile(s.PercorsoProgetti + nome + ".rsl"), "progetto recente che non esiste");
  }
}

}  // namespace
}  // namespace rasolt::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t n) {
  using namespace rasolt;
  using namespace rasolt::fuzz;
  static Banco& b = Prepara();
  Sessione& s = b.s();
  b.ScriviIngresso(s.PercorsoFiles + kFileProgettiRecenti, std::string_view(reinterpret_cast<const char*>(dati), n));
  LeggiProgettiRecenti(s);
  ControllaLista(s);
  const Vettore<std::string> letti = s.ProgettiRecenti;
  ScriviProgettiRecenti(s);
  LeggiProgettiRecenti(s);
  Verifica(s.ProgettiRecenti == letti, "la lista riscritta si rilegge diversa");
  b.Ripristina({"Files/"});
  return 0;
}
