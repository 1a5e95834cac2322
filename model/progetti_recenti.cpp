/*
 * Keeps a short list of project names in the session and mirrors it in a small text file. Reading
 * puts each line through the same plain-name and duplicate tests that guard additions, and also
 * drops projects whose file is gone. Index 1 is the top of the list, so additions and promotions
 * insert there.
 */
#include "model/progetti_recenti.h"

#include "model/progetto_formato.h"
#include "model/sessione.h"
#include "platform/cartelle.h"
#include "platform/errori.h"
#include "platform/file_testo.h"

namespace rasolt {

namespace {

// The list file is a handful of short lines; anything larger is not ours.
constexpr std::size_t kLimiteFile = 64u << 10;

std::string PercorsoLista(const ImpostazioniSessione& s) { return s.PercorsoFiles + kFileProgettiRecenti; }

// The first item of a line: a quoted text (which may hold a comma), or the text up to the first
// comma, without the blanks around it.
std::string PrimaVoce(const std::string& riga) {
  const std::size_t inizio = riga.find_first_not_of(' ');
  if (inizio == std::string::npos) return {};
  if (riga[inizio] == '"') {
    const std::size_t fine = riga.find('"', inizio + 1);
    // A quote without its partner takes the rest of the line; "Casa, lotto 2",x gives Casa, lotto
    // 2.
    return riga.substr(inizio + 1, fine == std::string::npos ? std::string::npos : fine - inizio - 1);
  }
  // Without a comma the length passed to substr exceeds what is left, and substr stops at the end
  // of the line.
  std::string voce = riga.substr(inizio, riga.find(',', inizio) - inizio);
  while (!voce.empty() && voce.back() == ' ') voce.pop_back();
  return voce;
}

bool GiaElencato(const ImpostazioniSessione& s, const std::string& nome) {
  for (const std::string& n : s.ProgettiRecenti)
    if (n == nome) return true;
  return false;
}

}  // namespace

void LeggiProgettiRecenti(ImpostazioniSessione& s) {
  s.ProgettiRecenti.Svuota();
  if (!EsisteFile(PercorsoLista(s))) return;
  try {
    LettoreTesto f = LettoreTesto::DaFile(PercorsoLista(s), kLimiteFile);
    // Skipped lines do not count towards the limit, so a valid name further down can still take a
    // place.
    while (!f.FineFile() && s.ProgettiRecenti.Conteggio() < kMaxProgettiRecenti) {
      const std::string riga = f.LeggiRiga();
      const std::string nome = PrimaVoce(riga);
      if (!NomeSemplice(nome) || GiaElencato(s, nome)) continue;
      if (!EsisteFile(s.PercorsoProgetti + nome + ".rsl")) continue;
      s.ProgettiRecenti.Aggiungi(nome);
    }
  } catch (const ErroreRunTime&) {
    // A failure midway also drops the names already read.
    s.ProgettiRecenti.Svuota();
  }
}

void ScriviProgettiRecenti(ImpostazioniSessione& s) {
  if (s.ProgettiRecenti.Vuoto()) return;
  ScrittoreTesto f(PercorsoLista(s));
  int righe = 0;
  for (const std::string& nome : s.ProgettiRecenti) {
    if (righe == kMaxProgettiRecenti) break;
    // PrimaVoce would cut a bare name at its comma, so such a name is written as a quoted item.
    if (nome.find(',') != std::string::npos)
      f.Voci({nome});
    else
      f.Riga(nome);
    ++righe;
  }
  for (; righe < kMaxProgettiRecenti; ++righe) f.Riga();
  f.Chiudi();
}

void AggiornaRecentFileList(Sessione& s) {
  if (ProgettoAnonimo(s) || !NomeSemplice(s.NomeProgetto) || GiaElencato(s, s.NomeProgetto)) return;
  s.ProgettiRecenti.Inserisci(1, s.NomeProgetto);
  if (s.ProgettiRecenti.Conteggio() > kMaxProgettiRecenti) s.ProgettiRecenti.RidimensionaMantieni(kMaxProgettiRecenti);
}

void PortaInCimaRecente(ImpostazioniSessione& s, int indice) {
  // Copied out first, because removing the entry destroys it.
  std::string nome = s.ProgettiRecenti(indice);
  s.ProgettiRecenti.Rimuovi(indice);
  s.ProgettiRecenti.Inserisci(1, std::move(nome));
}

}  // namespace rasolt
