// Opening a compressed project archive .z01: a refused archive writes nothing and keeps the
// project's name; a restored one puts only the plain-named files of one project into the
// projects folder, and loading that project either succeeds or leaves the previous one.
//
// Most mutations are made on the container inside the archive and packed again, so that they
// reach the container's splitter instead of dying in the inflater.
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <random>
#include <set>
#include <string>

#include "fuzz/banco_prova.h"
#include "model/archivio_progetto.h"
#include "model/indici_piani.h"
#include "model/progetto_carica.h"
#include "platform/cartelle.h"
#include "platform/errori.h"

extern "C" size_t LLVMFuzzerMutate(uint8_t* dati, size_t n, size_t massimo);

namespace rasolt::fuzz {
namespace {

namespace fs = std::filesystem;

std::set<std::string> FileDellaCartella(const std::string& cartella) {
  std::set<std::string> nomi;
  for (const auto& voce : fs::directory_iterator(cartella)) nomi.insert(voce.path().filename().string());
  return nomi;
}

void ControllaRipristino(Banco& b, const std::set<std::string>& prima) {
  Sessione& s = b.s();
  const std::string nome = s.NomeProgetto;
  Verifica(NomeSemplice(nome), "il progetto ripristinato non ha un nome semplice");
  Verifica(EsisteFile(s.PercorsoProgetti + nome + ".rsl"), "ripristinato senza file di progetto");
  for (const std::string& f : FileDellaCartella(s.PercorsoProgetti)) {
    if (prima.count(f)) continue;
    Verifica(f == nome + ".rsl" || f == nome + ".ast" || f == nome + ".asm", "file inatteso dal ripristino: " + f);
  }
  if (CaricaProgetto(s)) {
    std::string motivo;
    Verifica(ModelloCoerente(s.modello, &motivo), "modello ripristinato incoerente: " + motivo);
    return;
  }
  StatoSessione dopo = StatoSessione::Di(s);
  dopo.NomeProgetto = b.Partenza().NomeProgetto;
  dopo.VersioneFile = b.Partenza().VersioneFile;
  Verifica(dopo == b.Partenza(), "un progetto ripristinato e rifiutato ha cambiato il progetto in memoria");
}

}  // namespace
}  // namespace rasolt::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t n) {
  using namespace rasolt;
  using namespace rasolt::fuzz;
  static Banco& b = BancoConProgetto();
  static const std::set<std::string> prima = [] {
    std::set<std::string> nomi = FileDellaCartella(b.s().PercorsoProgetti);
    nomi.insert(std::string(kNomeProgetto) + ".z01");
    return nomi;
  }();
  Sessione& s = b.s();
  b.ScriviIngresso(PercorsoProgetto(b, ".z01"), std::string_view(reinterpret_cast<const char*>(dati), n));
  if (ApriZip(s)) {
    ControllaRipristino(b, prima);
    b.Ripristina({"Progetti/", "Servizio/"});
  } else {
    Verifica(s.NomeProgetto == kNomeProgetto, "un archivio rifiutato ha cambiato il nome del progetto");
    Verifica(s.UltimoCodiceMostrato != 0, "un archivio rifiutato senza messaggio");
    b.Ripristina({});
  }
  return 0;
}

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* dati, size_t n, size_t massimo, unsigned int seme) {
  std::minstd_rand caso(seme);
  if (caso() % 4 != 0) {
    try {
      std::string contenitore = rasolt::DecomprimiContenitore(std::string_view(reinterpret_cast<char*>(dati), n));
      const std::size_t lunghezza = contenitore.size();
      contenitore.resize(lunghezza + 512);
      contenitore.resize(LLVMFuzzerMutate(reinterpret_cast<uint8_t*>(contenitore.data()), lunghezza, contenitore.size()));
      if (!contenitore.empty()) {
        const std::string archivio = rasolt::ComprimiContenitore(contenitore);
        if (archivio.size() <= massimo) {
          std::memcpy(dati, archivio.data(), archivio.size());
          return archivio.size();
        }
      }
    } catch (const rasolt::ErroreRunTime&) {
      // Not an archive: the bytes themselves are mutated.
    }
  }
  return LLVMFuzzerMutate(dati, n, massimo);
}
