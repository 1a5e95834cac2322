/*
 * Clears leftover files by name pattern, at program start in the service and project folders, and
 * for one project when it is opened. Both entry points hand a name test to CancellaFileDi, which
 * looks at one folder without going down into its subfolders. Failures end in error codes that are
 * not reported, so a file that cannot be deleted simply stays.
 */
#include "model/residui.h"

#include <filesystem>
#include <system_error>
#include <vector>

#include "model/comando_comune.h"
#include "model/sessione_impostazioni.h"
#include "platform/cartelle.h"

namespace rasolt {

namespace {

namespace fs = std::filesystem;

bool FiniscePer(std::string_view nome, std::string_view coda) {
  // The strict comparison asks for at least one character before the ending, so a file named just
  // .x01 is not picked.
  return nome.size() > coda.size() && nome.substr(nome.size() - coda.size()) == coda;
}

bool IniziaPer(std::string_view nome, std::string_view testa) { return nome.substr(0, testa.size()) == testa; }

// The expert system's working folder in Servizio, or a folder of its workers ("_$Esperto_Lavoratore1").
bool CartellaEsperto(std::string_view nome) {
  return nome == kNomeEsperto || IniziaPer(nome, std::string(kNomeEsperto) + "_Lavoratore");
}

// Deletes the regular files of `cartella` (links as links) whose name `residuo` picks.
template <class Scelta>
void CancellaFileDi(const fs::path& cartella, Scelta residuo) {
  std::error_code e;
  // Paths are gathered first and deleted afterwards, so the walk does not run over a folder whose
  // entries are disappearing.
  std::vector<fs::path> daCancellare;
  for (fs::directory_iterator it(cartella, e), fine; !e && it != fine; it.increment(e))
    if ((it->is_symlink(e) || !it->is_directory(e)) && residuo(it->path().filename().string()))
      daCancellare.push_back(it->path());
  for (const fs::path& p : daCancellare) fs::remove(p, e);
}

}  // namespace

bool NomeResiduo(std::string_view nome) {
  // The dot added to kNomeEsperto keeps out longer names that merely start the same way.
  return FiniscePer(nome, ".~tmp") || FiniscePer(nome, ".~z01") || FiniscePer(nome, ".x01") ||
         IniziaPer(nome, std::string(kNomeEsperto) + ".");
}

void CancellazioneIniziale(ImpostazioniSessione& s) {
  std::error_code e;
  const fs::path servizio(SenzaSeparatoreFinale(s.PercorsoServizio));
  std::vector<fs::path> cartelle;
  for (fs::directory_iterator it(servizio, e), fine; !e && it != fine; it.increment(e)) {
    // A link is removed as a link: nothing it points to is touched.
    if (!it->is_directory(e) || it->is_symlink(e))
      fs::remove(it->path(), e);
    else if (CartellaEsperto(it->path().filename().string()))
      fs::remove_all(it->path(), e);
    else
      cartelle.push_back(it->path());
  }
  for (const fs::path& cartella : cartelle) {
    CancellaFileDi(cartella, [](const std::string&) { return true; });
    e.clear();
    fs::remove(cartella, e);  // refused while it still holds a folder
  }
  for (const char* progetti : kCartelleProgetti)
    CancellaFileDi(fs::path(s.PercorsoProgramma) / progetti, [](const std::string& nome) { return NomeResiduo(nome); });
}

void CancellaResiduiProgetto(const std::string& cartella, const std::string& nome) {
  if (!NomeSemplice(nome)) return;
  const std::string prefisso = nome + ".";
  CancellaFileDi(fs::path(cartella), [&](const std::string& file) {
    // The dot in prefisso separates projects with similar names: for Casa, Casa.rsl.~tmp goes
    // while Casa2.rsl.~tmp stays.
    return file == nome + ".x01" || (IniziaPer(file, prefisso) && (FiniscePer(file, ".~tmp") || FiniscePer(file, ".~z01")));
  });
}

}  // namespace rasolt
