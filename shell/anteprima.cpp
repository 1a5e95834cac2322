#include "shell/anteprima.h"

#include <algorithm>
#include <filesystem>

#include "platform/cartelle.h"
#include "platform/testo.h"

namespace rasolt {

const char* const kAnteprimaNonSupportata =
    "Formato non supportato\ro file non leggibile.\rSono gestiti soltanto\ri files di testo\re le immagini.";

TipoAnteprima ClassificaAnteprima(std::string_view percorso) {
  const std::string p = Minuscolo(std::string(percorso));
  const auto ha = [&p](const char* e) { return p.find(e) != std::string::npos; };
  if (ha(".rsl")) return TipoAnteprima::Progetto;
  if (ha(".txt") || ha(".rtf")) return TipoAnteprima::Testo;
  if (ha(".bmp") || ha(".jpg") || ha(".gif")) return TipoAnteprima::Immagine;
  return TipoAnteprima::Nessuna;
}

std::string CommentoAnteprima(std::string_view byte) {
  std::size_t pos = 0;
  // The next line and the line end that closed it (CR LF, LF, CR, or none at the end of the
  // bytes); false at the end of the bytes.
  std::string_view fineRiga;
  const auto riga = [&](std::string_view& r) {
    if (pos >= byte.size()) return false;
    std::size_t fine = byte.find_first_of("\r\n", pos);
    if (fine == std::string_view::npos) fine = byte.size();
    r = byte.substr(pos, fine - pos);
    pos = fine;
    if (pos < byte.size() && byte[pos] == '\r') ++pos;
    if (pos < byte.size() && byte[pos] == '\n') ++pos;
    fineRiga = byte.substr(fine, pos - fine);
    return true;
  };
  std::string_view r;
  bool trovato = false;
  while (riga(r))
    if (Maiuscolo(std::string(r)).find("COMMENTO") != std::string::npos) {
      trovato = true;
      break;
    }
  if (!trovato) return {};
  std::string commento;
  std::size_t separatore = 0;
  while (riga(r)) {
    const std::string m = Maiuscolo(std::string(r));
    if (m.find("***") != std::string::npos || m.find("DATI EDIFICIO") != std::string::npos) {
      commento.resize(commento.size() - separatore);
      return commento;
    }
    // A CR LF stays one; a lone CR or LF becomes LF, so the comment never outgrows the file.
    const char* a = fineRiga == "\r\n" ? "\r\n" : "\n";
    commento.append(r).append(a);
    separatore = std::string_view(a).size();
  }
  return {};
}

std::string ImmagineProgettoAnteprima(const std::string& progetto) {
  const std::filesystem::path p(progetto);
  const std::string nome = p.stem().string() + ".bmp";
  if (!NomeSemplice(nome)) return {};
  return TrovaFileSenzaMaiuscole(p.parent_path().string(), nome);
}

double FattoreAnteprima(int larghezza, int altezza, int larghezzaPannello, int altezzaPannello) {
  const double fx = larghezza > larghezzaPannello && larghezza > 0 ? double(larghezzaPannello) / larghezza : 1.0;
  const double fy = altezza > altezzaPannello && altezza > 0 ? double(altezzaPannello) / altezza : 1.0;
  return std::min(fx, fy);
}

}  // namespace rasolt
