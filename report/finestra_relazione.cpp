/*
 * Decides what the report window shows and where its text is saved. NomeRelazione selects the
 * mode: with kModoCapitoli the window shows the single chapter that matches the current 2D
 * drawing, taken from the service folder, and with another value it shows the whole report of that
 * name in the project's output folder. Files chosen for opening, or for saving under a new name,
 * must lie directly in that output folder, and a refused choice is reported by a message code. The
 * functions that open or rename return the new window title, or an empty string when nothing was
 * done.
 */
#include "report/finestra_relazione.h"

#include <filesystem>
#include <initializer_list>
#include <string>

#include "model/formattazione.h"
#include "model/messaggi.h"
#include "model/sessione.h"
#include "platform/cartelle.h"
#include "platform/errori.h"
#include "platform/testo.h"
#include "report/relazione_rtf.h"
#include "report/rtf_documento.h"

namespace rasolt {

namespace fs = std::filesystem;

namespace {

constexpr int16_t kFileRelazioneNonValido = -257;
constexpr int16_t kNessunaRelazione = -258;
constexpr int16_t kLegendaSoloCapitoli = -273;
const char* const kTitoloRelazione = " Relazione ";

bool In(int t, std::initializer_list<int> valori) {
  for (int v : valori)
    if (v == t) return true;
  return false;
}
bool Tra(int t, int da, int a) { return t >= da && t <= a; }

// Maps a drawing kind to its report chapter, with several kinds sharing one: 4 gives 18, and 27 to
// 31 all give 35. No kind is listed twice, so the order of the tests does not matter; an unlisted
// kind gives 0.
int CapitoloDelTipo(int t) {
  if (In(t, {1, 3, 4, 6, 7})) return t + 14;
  if (In(t, {8, 48, 72})) return 22;
  if (t == 11) return 28;
  if (t == 12) return 30;
  if (In(t, {13, 61})) return 31;
  if (In(t, {14, 62})) return 32;
  if (In(t, {15, 46, 51, 56, 59, 63, 73, 80})) return 33;
  if (In(t, {16, 64})) return 34;
  if (t == 17 || Tra(t, 27, 31) || In(t, {76, 83})) return 35;
  if (t == 18 || Tra(t, 32, 37) || In(t, {77, 84})) return 36;
  if (In(t, {19, 65})) return 37;
  if (In(t, {20, 47, 52, 57, 60, 66, 81})) return 39;
  if (In(t, {21, 67})) return 40;
  if (In(t, {22, 45, 50, 55, 58, 68, 82})) return 41;
  if (In(t, {23, 69})) return 42;
  if (t == 24) return 43;
  if (In(t, {25, 49, 54, 78, 85})) return 45;
  if (t == 26) return 46;
  if (Tra(t, 38, 44) || t == 87) return 6;
  return 0;
}

// Brings two spellings of a folder to one form so they can be compared as strings.
// weakly_canonical also accepts a path whose last parts do not exist; if it fails, the path is
// only tidied as text. Trailing slashes go, except for the root itself.
std::string Normale(const std::string& percorso) {
  std::error_code ec;
  fs::path p = fs::weakly_canonical(fs::path(percorso), ec);
  if (ec) p = fs::path(percorso).lexically_normal();
  std::string r = p.string();
  while (r.size() > 1 && r.back() == '/') r.pop_back();
  return r;
}

// The chosen file lies directly in the project's output folder and its name ends in ".rtf";
// `nome` receives the name without the extension.
bool NellaCartellaOutput(const Sessione& s, const std::string& scelto, std::string& nome) {
  const fs::path p(scelto);
  const std::string file = p.filename().string();
  // A file called just ".rtf" is refused because no name would remain. The extension is compared
  // in lower case, so "Casa.RTF" gives "Casa".
  if (file.size() <= 4 || Minuscolo(file.substr(file.size() - 4)) != ".rtf") return false;
  if (Normale(p.parent_path().string()) != Normale(CartellaOutputProgetto(s))) return false;
  nome = file.substr(0, file.size() - 4);
  return true;
}

void Messaggio(Sessione& s, int16_t codice) {
  // The code travels through the session, so it is set before the message is shown.
  s.CodiceMessaggio = codice;
  MostraMessaggio(s, true);
}

void MessaggioErrore(Sessione& s, const ErroreRunTime& e) {
  MostraErroreRunTime(s, e, false);
}

}  // namespace

CapitoloFinestra TrovaNumeroFileRel(int16_t tipo, const NomeTipoBase& nomeBase) {
  CapitoloFinestra c;
  c.NumeroCapitolo = static_cast<int16_t>(CapitoloDelTipo(tipo));
  if (c.NumeroCapitolo == 6) c.TitoloCapitolo = " Dati: Pareti, Fondazioni e Solai";
  else c.TitoloCapitolo = " Risultati: " + (nomeBase ? nomeBase(tipo) : std::string());
  return c;
}

std::string CartellaOutputProgetto(const Sessione& s) { return s.PercorsoOutput + s.NomeProgetto; }

// Fills either Percorso, when the file exists, or Testo with a notice in its place. It can also
// change NomeRelazione.
ContenutoFinestraRelazione ContenutoFinestra(Sessione& s, int16_t tipoDisegno2D, const NomeTipoBase& nomeBase) {
  ContenutoFinestraRelazione c;
  if (s.NomeRelazione != kModoCapitoli) {
    const std::string percorso = CartellaOutputProgetto(s) + "/" + s.NomeRelazione + "." + kEstensioneRelazione;
    if (!s.NomeRelazione.empty() && EsisteFile(percorso)) {
      c.Percorso = percorso;
    } else {
      s.NomeRelazione.clear();
      c.Testo = "\r\nNessuna relazione e' presente nella cartella:\r\n" + CartellaOutputProgetto(s) +
                ". \r\nLe relazioni possono essere create con il comando Stampa\r\ndel menu File della finestra Progetto";
    }
    // The title is chosen while the name is still empty for a missing report; setting the default
    // name first would put the path of a file that was not found in the title.
    c.Titolo = s.NomeRelazione.empty() ? kTitoloRelazione : kTitoloRelazione + percorso;
    if (s.NomeRelazione.empty()) s.NomeRelazione = kRelazionePredefinita;
    return c;
  }
  c.Capitolo = TrovaNumeroFileRel(tipoDisegno2D, nomeBase);
  const std::string percorso =
      s.PercorsoServizio + s.NomeProgetto + "/$REL" + DueCifre(c.Capitolo.NumeroCapitolo) + "." + kEstensioneRelazione;
  if (EsisteFile(percorso)) c.Percorso = percorso;
  else c.Testo = std::string("\r\n") + kTestoNonDisponibile;
  c.Titolo = c.Capitolo.TitoloCapitolo;
  return c;
}

bool RelazioniPresenti(Sessione& s) {
  std::error_code ec;
  // The error_code forms do not throw: a missing or unreadable folder ends the loop at once and
  // counts as holding no report.
  for (fs::directory_iterator i(CartellaOutputProgetto(s), ec), fine; !ec && i != fine; i.increment(ec)) {
    const std::string nome = i->path().filename().string();
    if (nome.size() > 4 && Minuscolo(nome.substr(nome.size() - 4)) == ".rtf" && i->is_regular_file(ec)) return true;
  }
  Messaggio(s, kNessunaRelazione);
  return false;
}

std::string ApriRelazioneScelta(Sessione& s, const std::string& scelto) {
  // An empty choice returns quietly, with no message and the current name kept.
  if (scelto.empty()) return {};
  s.Osservatore().AggiornaFinestre();
  std::string nome;
  if (!NellaCartellaOutput(s, scelto, nome)) {
    // A refused choice does not keep the earlier name but falls back to the default one.
    s.NomeRelazione = kRelazionePredefinita;
    Messaggio(s, kFileRelazioneNonValido);
    return {};
  }
  s.NomeRelazione = nome;
  return kTitoloRelazione + nome;
}

bool SalvaRelazione(Sessione& s, const TestoCaricato& testo, const std::string& scelto) {
  // In chapter mode NomeRelazione holds the mode marker and not a file name, so the text has to be
  // saved under the chosen name; `scelto` is ignored otherwise.
  if (s.NomeRelazione == kModoCapitoli) return !SalvaRelazioneConNome(s, testo, scelto).empty();
  try {
    CreaCartella(CartellaOutputProgetto(s));
    testo.Salva(CartellaOutputProgetto(s) + "/" + s.NomeRelazione + "." + kEstensioneRelazione);
    return true;
  } catch (const ErroreRunTime& e) {
    MessaggioErrore(s, e);
    return false;
  }
}

std::string SalvaRelazioneConNome(Sessione& s, const TestoCaricato& testo, const std::string& scelto) {
  if (scelto.empty()) return {};
  s.Osservatore().AggiornaFinestre();
  std::string nome;
  // Besides the folder test, a dot left in the name is refused: "Casa.v2.rtf" gives "Casa.v2" and
  // is not accepted.
  if (!NellaCartellaOutput(s, scelto, nome) || nome.find('.') != std::string::npos) {
    Messaggio(s, kFileRelazioneNonValido);
    return {};
  }
  // Corrected before the path is built, so that the file and the session end up with the same
  // name.
  CorreggiNomeFile(nome);
  try {
    testo.Salva(CartellaOutputProgetto(s) + "/" + nome + "." + kEstensioneRelazione);
  } catch (const ErroreRunTime& e) {
    MessaggioErrore(s, e);
    return {};
  }
  // Set only once the file is written, so a failed save keeps the old name. Coming from chapter
  // mode, this also switches the window to the saved report.
  s.NomeRelazione = nome;
  return kTitoloRelazione + nome;
}

// Legends exist per chapter, so the chapter passed in is used only in chapter mode.
void LegendaRelazione(Sessione& s, const CapitoloFinestra& capitolo) {
  if (s.NomeRelazione != kModoCapitoli) {
    Messaggio(s, kLegendaSoloCapitoli);
    return;
  }
  MostraFileNelVisore(s, s.PercorsoFiles + DueCifre(capitolo.NumeroCapitolo) + "REL." + kEstensioneRelazione,
                      " Legenda: " + capitolo.TitoloCapitolo);
}

}  // namespace rasolt
