/*
 * Finds the installation folder, builds the folder tree under it, fills that tree from the
 * installed data, and wraps common file operations. PreparaCartelle joins the steps: PercorsiDi
 * only composes names, CreaCartella then makes the folders, and CompletaCartella copies in what is
 * absent. CreaCartella raises an error when it fails; the deletions do not report theirs, and
 * CopiaFile returns false.
 */
#include "platform/cartelle.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string_view>

#include "platform/errori.h"
#include "platform/testo.h"

#ifndef RASOLT_DATA_DIR
#define RASOLT_DATA_DIR "data"
#endif

namespace rasolt {

namespace fs = std::filesystem;

// An empty argument or variable counts as absent. The path is normalised as text only, so symbolic
// links are not resolved: "../x/./y" from /a/b gives /a/x/y.
std::string CartellaInstallazione(const std::optional<std::string>& home) {
  if (home && !home->empty()) return fs::absolute(*home).lexically_normal().string();
  if (const char* env = std::getenv("RASOLT_HOME"); env && *env) return fs::absolute(env).lexically_normal().string();
  const char* casa = std::getenv("HOME");
  return (fs::path(casa && *casa ? casa : ".") / "Rasolt").lexically_normal().string();
}

std::string EspandiCasa(const std::string& percorso) {
  const char* casa = std::getenv("HOME");
  if (!casa || !*casa) return percorso;
  for (const std::string_view inizio : {"~", "$HOME", "${HOME}"}) {
    if (percorso.compare(0, inizio.size(), inizio) != 0) continue;
    // The prefix must end the path or be followed by a slash: with HOME /home/u, "~/a" becomes
    // /home/u/a, while "~x/a" and "$HOMEX/a" stay as they are.
    if (percorso.size() == inizio.size() || percorso[inizio.size()] == '/')
      return std::string(casa) + percorso.substr(inizio.size());
  }
  return percorso;
}

std::string CartellaDatiInstallati() {
  if (const char* env = std::getenv("RASOLT_DATA"); env && *env) return env;
  return RASOLT_DATA_DIR;
}

Cartelle PercorsiDi(const std::string& radice) {
  std::string r = radice;
  while (r.size() > 1 && r.back() == '/') r.pop_back();
  Cartelle c;
  // Kept without a final slash, unlike the other folders, which end in one so that a file name can
  // be appended directly.
  c.PercorsoProgramma = r;
  c.PercorsoProgetti = r + "/Progetti/";
  c.PercorsoOutput = r + "/Output/";
  c.PercorsoServizio = r + "/Servizio/";
  c.PercorsoFiles = r + "/Files/";
  c.PercorsoManuali = r + "/Manuali/";
  return c;
}

namespace {

// Copies the files of `da` into `a` that `a` does not hold yet (sub-folders included).
void CompletaCartella(const fs::path& da, const fs::path& a) {
  std::error_code ec;
  if (!fs::is_directory(da, ec)) return;
  fs::create_directories(a, ec);
  for (const auto& voce : fs::directory_iterator(da, ec)) {
    const fs::path destinazione = a / voce.path().filename();
    if (voce.is_directory(ec)) {
      CompletaCartella(voce.path(), destinazione);
    } else if (!fs::exists(destinazione, ec)) {
      // Only absent files are copied, so local changes survive a new run, but a deleted file comes
      // back. A failed copy is ignored and the rest go on.
      fs::copy_file(voce.path(), destinazione, ec);
    }
  }
}

}  // namespace

// All folders are made before the first copy, so one that cannot be created raises its error with
// nothing copied.
Cartelle PreparaCartelle(const std::string& radice, const std::string& datiInstallati) {
  Cartelle c = PercorsiDi(radice);
  CreaCartella(c.PercorsoProgramma);
  for (const char* sotto : kCartelleProgetti) CreaCartella(c.PercorsoProgramma + "/" + sotto);
  CreaCartella(c.PercorsoOutput);
  CreaCartella(c.PercorsoServizio);
  CreaCartella(c.PercorsoFiles);
  CreaCartella(c.PercorsoManuali);
  CompletaCartella(fs::path(datiInstallati) / "Files", c.PercorsoFiles);
  for (const char* sotto : kCartelleProgetti) {
    if (std::string_view(sotto) == "Progetti") continue;  // the user's own folder starts empty
    CompletaCartella(fs::path(datiInstallati) / "Progetti" / sotto, fs::path(c.PercorsoProgramma) / sotto);
  }
  return c;
}

bool EsisteFile(const std::string& percorso) {
  std::error_code ec;
  return fs::is_regular_file(percorso, ec);
}

bool EsisteCartella(const std::string& percorso) {
  std::error_code ec;
  return fs::is_directory(percorso, ec);
}

// Read-only files are deleted too. A failure is not reported, so a caller that needs to know must
// check with EsisteFile.
void CancellaFile(const std::string& percorso) {
  std::error_code ec;
  if (!fs::is_regular_file(percorso, ec)) return;
  if (SolaLettura(percorso)) RendiScrivibile(percorso);
  fs::remove(percorso, ec);
}

bool CopiaFile(const std::string& origine, const std::string& destinazione) {
  std::error_code ec;
  if (!fs::is_regular_file(origine, ec)) return false;
  // The rename below needs no write permission on the target file, so this test is what keeps a
  // read-only file from being replaced.
  if (fs::exists(destinazione, ec) && SolaLettura(destinazione)) return false;
  // The copy is made under a temporary name and renamed over the target, which is therefore
  // always the old file or the whole new one.
  const std::string temporaneo = destinazione + ".~tmp";
  // Overwriting lets a temporary left by an interrupted copy be reused. It lies beside the target
  // because a rename cannot cross file systems.
  if (fs::copy_file(origine, temporaneo, fs::copy_options::overwrite_existing, ec) && !ec) {
    fs::rename(temporaneo, destinazione, ec);
    if (!ec) return true;
  }
  fs::remove(temporaneo, ec);
  return false;
}

void CreaCartella(const std::string& percorso) {
  std::error_code ec;
  if (fs::is_directory(percorso, ec)) return;
  fs::create_directories(percorso, ec);
  if (ec) {
    throw ErroreRunTime(ec == std::errc::no_such_file_or_directory ? ErrPercorsoNonTrovato : ErrAccessoPercorso,
                        percorso);
  }
}

void CancellaCartella(const std::string& percorso) {
  std::error_code ec;
  fs::remove_all(percorso, ec);
}

// Looks only at the owner's write bit, not at whether this process may write: 0444 is read-only,
// 0644 is not. A missing file counts as not read-only.
bool SolaLettura(const std::string& percorso) {
  struct stat st {};
  if (::stat(percorso.c_str(), &st) != 0) return false;
  return (st.st_mode & S_IWUSR) == 0;
}

void RendiScrivibile(const std::string& percorso) {
  std::error_code ec;
  fs::permissions(percorso, fs::perms::owner_write, fs::perm_options::add, ec);
}

std::string TrovaFileSenzaMaiuscole(const std::string& cartella, std::string_view nome) {
  // Refusing separators and ".." keeps the result inside cartella.
  if (!NomeSemplice(nome)) return {};
  const fs::path esatto = fs::path(cartella) / std::string(nome);
  std::error_code ec;
  if (fs::is_regular_file(esatto, ec)) return esatto.string();
  // Of several spellings the first in name order wins, so the choice does not depend on the disk.
  std::string trovato;
  // Byte order puts capitals first: asked for "dati.txt", DATI.TXT wins over Dati.txt.
  for (const auto& voce : fs::directory_iterator(cartella, ec)) {
    const std::string n = voce.path().filename().string();
    if (UgualiSenzaMaiuscole(n, nome) && voce.is_regular_file(ec) && (trovato.empty() || n < trovato)) trovato = n;
  }
  return trovato.empty() ? std::string() : (fs::path(cartella) / trovato).string();
}

bool NomeSemplice(std::string_view nome) {
  if (nome.empty() || nome == "." || nome == "..") return false;
  for (char c : nome)
    if (c == '/' || c == '\\' || c == '\0') return false;
  return true;
}

std::size_t LunghezzaMassimaNome(const std::string& cartella) {
  constexpr std::size_t kPredefinita = 255;
  // pathconf returns -1 both for no limit and for an error, such as a missing folder; either gives
  // 255.
  const long n = ::pathconf(cartella.c_str(), _PC_NAME_MAX);
  return n > 0 ? static_cast<std::size_t>(n) : kPredefinita;
}

std::vector<std::string> FileConEstensione(const std::string& cartella, std::string_view estensione) {
  std::vector<std::string> nomi;
  std::error_code ec;
  // An error in advancing ends the loop with the names found so far, and a missing folder gives an
  // empty list; a range-for would advance with the form that throws.
  for (fs::directory_iterator i(cartella, ec), fine; !ec && i != fine; i.increment(ec)) {
    const std::string nome = i->path().filename().string();
    if (nome.size() > estensione.size() &&
        Minuscolo(nome.substr(nome.size() - estensione.size())) == Minuscolo(std::string(estensione)) &&
        i->is_regular_file(ec))
      nomi.push_back(nome);
  }
  std::sort(nomi.begin(), nomi.end(), [](const std::string& a, const std::string& b) {
    // Names that differ only in case are ordered by their bytes, so the result does not depend on
    // the order in which the disk lists them.
    const std::string ma = Minuscolo(a), mb = Minuscolo(b);
    return ma != mb ? ma < mb : a < b;
  });
  return nomi;
}

}  // namespace rasolt
