/*
 * Joins the local time, the running command and the error text into one line and appends it to the
 * log file, giving an empty result instead of a std::exception when that fails.
 */
#include "platform/registro_errori.h"

#include <chrono>
#include <ctime>
#include <exception>

#include "platform/file_testo.h"

namespace rasolt {

namespace {

// One line of the log holds one entry: every line break becomes a separator.
std::string SuUnaRiga(std::string_view testo) {
  std::string r;
  for (std::size_t i = 0; i < testo.size(); ++i) {
    const char c = testo[i];
    if (c == '\r' || c == '\n') {
      // CR LF counts as one break, so "a\r\nb" becomes "a / b"; two separate breaks give two
      // separators.
      if (c == '\r' && i + 1 < testo.size() && testo[i + 1] == '\n') ++i;
      r += " / ";
    } else {
      r += c;
    }
  }
  return r;
}

std::string DataOra() {
  const std::time_t adesso = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm locale{};
  // localtime_r fills the caller's own structure, so threads logging at once share no static
  // buffer.
  localtime_r(&adesso, &locale);
  char testo[32];
  std::strftime(testo, sizeof testo, "%Y-%m-%d %H:%M:%S", &locale);
  return testo;
}

}  // namespace

std::string PercorsoRegistroErrori(const std::string& cartellaInstallazione) {
  std::string cartella = cartellaInstallazione;
  // An empty folder gets no slash: the path then stays relative instead of pointing at the root.
  if (!cartella.empty() && cartella.back() != '/') cartella += '/';
  return cartella + kFileRegistroErrori;
}

std::optional<std::string> RegistraErrore(const std::string& cartellaInstallazione, std::string_view comando,
                                          std::string_view testo) {
  try {
    const std::string percorso = PercorsoRegistroErrori(cartellaInstallazione);
    ScrittoreTesto registro(percorso, ModoScrittura::Accoda);
    registro.Riga(DataOra() + " | " + SuUnaRiga(comando) + " | " + SuUnaRiga(testo));
    // Closing inside the try turns a std::exception thrown here into nullopt as well.
    registro.Chiudi();
    return percorso;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

}  // namespace rasolt
