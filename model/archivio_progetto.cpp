#include "model/archivio_progetto.h"

#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>
#include <vector>

#include "model/archivio_risultati.h"
#include "model/messaggi.h"
#include "model/sessione.h"
#include "platform/cartelle.h"
#include "platform/errori.h"
#include "platform/file_testo.h"
#include "platform/numeri.h"
#include "platform/testo.h"

namespace rasolt {

namespace {

namespace fs = std::filesystem;

constexpr int16_t kProgettoSenzaNome = -162;
constexpr int16_t kErroreArchiviazione = -163;
constexpr int16_t kProgettoGiaPresente = -164;
constexpr int16_t kTestoErrore = -1016;

// No project with its results comes near this; a larger length is a damaged or hostile archive.
constexpr std::size_t kLimiteContenitore = 256u << 20;
// Deflate never expands input by more than this factor (258 bytes from one 2-bit code).
constexpr std::size_t kEspansioneMassima = 1032;
constexpr std::size_t kLunghezzaIntestazione = 4;

// The parts of a member's path line, in the backslash form that archives carry: drive, maker
// folder with its year, program folder, projects folder, file.
constexpr const char* kUnita = "C:";
constexpr const char* kCartellaProduttore = "Vantor";
constexpr const char* kCartellaProgramma = "Rsl";
constexpr const char* kCartellaProgrammaTutorial = "RslTutor";

const char* const kTitoloArchivio = " Rasolt - Salva progetto in formato compresso ";

// The folder name of PercorsoProgetti ("Progetti", "Es-Progetti"...).
std::string SottocartellaProgetti(const Sessione& s) {
  std::string p = s.PercorsoProgetti;
  while (!p.empty() && p.back() == '/') p.pop_back();
  return fs::path(p).filename().string();
}

std::vector<std::string> Dividi(std::string_view testo, char separatore) {
  std::vector<std::string> parti;
  std::size_t inizio = 0;
  for (;;) {
    const std::size_t p = testo.find(separatore, inizio);
    parti.emplace_back(testo.substr(inizio, p == std::string_view::npos ? std::string_view::npos : p - inizio));
    if (p == std::string_view::npos) return parti;
    inizio = p + 1;
  }
}

bool NomeCartellaAccettabile(const std::string& nome) {
  if (!NomeSemplice(nome)) return false;
  for (unsigned char c : nome)
    if (c < 0x20) return false;
  return true;
}

struct NomeMembro {
  std::string base;       // the project's name
  std::string estensione;  // "rsl", "ast" or "asm"
  std::string File() const { return base + "." + estensione; }
};

// The member named by a path line, when the line is a path of the installation layout whose
// file is a project or result file; the folders above the file are replaced by ours, so only
// the file name is kept.
std::optional<NomeMembro> MembroDaPercorso(std::string_view percorso) {
  const std::vector<std::string> parti = Dividi(percorso, '\\');
  if (parti.size() != 5) return std::nullopt;
  const std::string& unita = parti[0];
  if (unita.size() != 2 || unita[1] != ':' || !((unita[0] >= 'A' && unita[0] <= 'Z') || (unita[0] >= 'a' && unita[0] <= 'z')))
    return std::nullopt;
  for (std::size_t i = 1; i < parti.size(); ++i)
    if (!NomeCartellaAccettabile(parti[i])) return std::nullopt;
  const std::string programma = Maiuscolo(parti[2]);
  if (programma != Maiuscolo(kCartellaProgramma) && programma != Maiuscolo(kCartellaProgrammaTutorial))
    return std::nullopt;
  const std::string& file = parti[4];
  const std::size_t punto = file.rfind('.');
  if (punto == std::string::npos || punto == 0) return std::nullopt;
  NomeMembro m{file.substr(0, punto), Minuscolo(file.substr(punto + 1))};
  if (m.estensione != "rsl" && m.estensione != "ast" && m.estensione != "asm") return std::nullopt;
  return m;
}

// A member's lines are kept joined by CR LF, so that the memory a container takes grows with
// its bytes and not with its number of lines (a stream of empty lines inflates a small archive
// into millions of them).
struct Membro {
  NomeMembro nome;
  std::string testo;
  bool conRighe = false;
};

// Splits the container and checks it holds one project file and at most one bundle of each
// kind, all of that project. Error 13 for anything else, 62 for a member cut short.
std::vector<Membro> DividiContenitore(const std::string& contenitore) {
  LettoreTesto f(contenitore);
  std::vector<Membro> membri;
  while (!f.FineFile()) {
    const std::string percorso = f.LeggiRiga();
    const std::optional<NomeMembro> nome = MembroDaPercorso(percorso);
    if (!nome) throw ErroreRunTime(ErrTipo, percorso);
    Membro m{*nome, {}, false};
    for (std::string r = f.LeggiRiga(); r != kFineMembro; r = f.LeggiRiga()) {
      if (m.conRighe) m.testo += "\r\n";
      m.testo += r;
      m.conRighe = true;
    }
    membri.push_back(std::move(m));
  }
  int progetti = 0;
  for (std::size_t i = 0; i < membri.size(); ++i) {
    if (membri[i].nome.estensione == "rsl") ++progetti;
    for (std::size_t j = 0; j < i; ++j)
      if (membri[j].nome.estensione == membri[i].nome.estensione) throw ErroreRunTime(ErrTipo, membri[i].nome.File());
  }
  if (progetti != 1) throw ErroreRunTime(ErrTipo, "file di progetto");
  std::string progetto;
  for (const Membro& m : membri)
    if (m.nome.estensione == "rsl") progetto = m.nome.base;
  for (const Membro& m : membri)
    if (m.nome.base != progetto) throw ErroreRunTime(ErrTipo, m.nome.File());
  return membri;
}

// Writes every member under a temporary name, then renames them into place, the project file
// last: a failure anywhere leaves no member of the archive in the folder.
void ScriviMembri(const Sessione& s, std::vector<Membro> membri) {
  std::stable_partition(membri.begin(), membri.end(), [](const Membro& m) { return m.nome.estensione != "rsl"; });
  const auto definitivo = [&](const Membro& m) { return s.PercorsoProgetti + m.nome.File(); };
  const auto temporaneo = [&](const Membro& m) { return definitivo(m) + ".~z01"; };
  std::vector<std::string> messiAPosto;
  try {
    for (const Membro& m : membri) {
      ScrittoreTesto w(temporaneo(m));
      if (m.conRighe) w.Riga(m.testo);
      w.Chiudi();
    }
    for (const Membro& m : membri) {
      std::error_code ec;
      fs::rename(temporaneo(m), definitivo(m), ec);
      if (ec) throw ErroreRunTime(ErrAccessoPercorso, definitivo(m));
      messiAPosto.push_back(definitivo(m));
    }
  } catch (const ErroreRunTime&) {
    for (const Membro& m : membri) CancellaFile(temporaneo(m));
    for (const std::string& d : messiAPosto) CancellaFile(d);
    throw;
  }
}

// Appends one file of the projects folder to the container as a member.
void AccodaMembro(const Sessione& s, ScrittoreTesto& contenitore, const std::string& nomeFile) {
  LettoreTesto f = LettoreTesto::DaFile(s.PercorsoProgetti + nomeFile, kLimiteContenitore);
  contenitore.Riga(PercorsoMembro(s, nomeFile));
  while (!f.FineFile()) contenitore.Riga(f.LeggiRiga());
  contenitore.Riga(kFineMembro);
}

// An archive that cannot be restored is said to be the archive, not a damaged project.
void MostraArchivioIllegibile(Sessione& s, const std::string& percorsoArchivio) {
  s.TestoMessaggio = "Il file compresso " + percorsoArchivio + Cr +
                     "non può essere ripristinato: l'archivio è danneggiato" + Cr +
                     "o non contiene un progetto di Rasolt. Nessun file è stato scritto.";
  MostraCodice(s, kTestoErrore);
}

}  // namespace

std::string PercorsoMembro(const Sessione& s, std::string_view nomeFile) {
  return std::string(kUnita) + "\\" + kCartellaProduttore + std::to_string(VersioneAnno) + "\\" + kCartellaProgramma +
         "\\" + SottocartellaProgetti(s) + "\\" + std::string(nomeFile);
}

std::string ComprimiContenitore(std::string_view contenitore) {
  if (contenitore.size() > kLimiteContenitore) throw ErroreRunTime(ErrMemoria, "contenitore");
  const auto n = static_cast<uint32_t>(contenitore.size());
  uLongf lunghezza = compressBound(n);
  std::string archivio(kLunghezzaIntestazione + lunghezza, '\0');
  for (std::size_t i = 0; i < kLunghezzaIntestazione; ++i) archivio[i] = static_cast<char>((n >> (8 * i)) & 0xFF);
  const int esito = compress2(reinterpret_cast<Bytef*>(archivio.data() + kLunghezzaIntestazione), &lunghezza,
                              reinterpret_cast<const Bytef*>(contenitore.data()), n, Z_DEFAULT_COMPRESSION);
  if (esito != Z_OK) throw ErroreRunTime(ErrMemoria, "compressione " + std::to_string(esito));
  archivio.resize(kLunghezzaIntestazione + lunghezza);
  return archivio;
}

std::string DecomprimiContenitore(std::string_view archivio) {
  if (archivio.size() <= kLunghezzaIntestazione) throw ErroreRunTime(ErrOltreFineFile, "archivio");
  uint32_t grezzo = 0;
  for (std::size_t i = 0; i < kLunghezzaIntestazione; ++i)
    grezzo |= static_cast<uint32_t>(static_cast<unsigned char>(archivio[i])) << (8 * i);
  const auto dichiarata = static_cast<int32_t>(grezzo);
  const std::size_t compressi = archivio.size() - kLunghezzaIntestazione;
  // The declared length decides the allocation: it must be one the compressed bytes can give.
  if (dichiarata <= 0 || static_cast<std::size_t>(dichiarata) > kLimiteContenitore ||
      static_cast<std::size_t>(dichiarata) > compressi * kEspansioneMassima)
    throw ErroreRunTime(ErrMemoria, "lunghezza " + std::to_string(dichiarata));
  std::string contenitore(static_cast<std::size_t>(dichiarata), '\0');
  uLongf lunghezza = static_cast<uLongf>(dichiarata);
  const int esito = uncompress(reinterpret_cast<Bytef*>(contenitore.data()), &lunghezza,
                               reinterpret_cast<const Bytef*>(archivio.data() + kLunghezzaIntestazione),
                               static_cast<uLong>(compressi));
  if (esito != Z_OK || lunghezza != static_cast<uLongf>(dichiarata))
    throw ErroreRunTime(ErrOltreFineFile, "decompressione " + std::to_string(esito));
  return contenitore;
}

bool SalvaProgettoCompresso(Sessione& s) {
  const std::string nome = s.NomeProgetto;
  if (Maiuscolo(nome).find(Maiuscolo(NomeAnonimo)) != std::string::npos) {
    MostraCodice(s, kProgettoSenzaNome);
    return false;
  }
  ServiziUI& ui = s.UI();
  ui.Clessidra(true);
  ui.BarraDiStato("In esecuzione: Salvataggio del progetto " + nome + " in formato compresso", Colore::Nero,
                  Colore::GialloChiaro, false);
  const std::string contenitore = s.PercorsoProgetti + nome + ".x01";
  const std::string archivio = s.PercorsoProgetti + nome + ".z01";
  bool conRisultati = false;
  std::size_t dimensioneContenitore = 0, dimensioneArchivio = 0;
  try {
    if (!NomeSemplice(nome)) throw ErroreRunTime(ErrAccessoPercorso, nome);
    ScrittoreTesto c(contenitore);
    AccodaMembro(s, c, nome + ".rsl");
    if (!s.RisultatiStaticaNonValidi || !s.RisultatiSismicaNonValidi) {
      const std::string domanda = std::string("Per il progetto corrente, oltre ai dati sono disponibili") + Cr +
                                  "anche i risultati dell'analisi strutturale." + Cr + Cr +
                                  "Si desidera includere nel file compresso anche i risultati ?";
      conRisultati = ui.Messaggio(domanda, Stile::SiNo + Stile::Esclamativo, kTitoloArchivio) == RispSi;
      if (conRisultati) {
        if (!s.RisultatiSismicaNonValidi && EsisteFile(PercorsoRisultati(s, nome, ".asm"))) AccodaMembro(s, c, nome + ".asm");
        if (!s.RisultatiStaticaNonValidi && EsisteFile(PercorsoRisultati(s, nome, ".ast"))) AccodaMembro(s, c, nome + ".ast");
      }
    }
    c.Chiudi();
    const std::string byte = LeggiByteFile(contenitore, kLimiteContenitore);
    const std::string compresso = ComprimiContenitore(byte);
    SostituisciFile(archivio, compresso, true);
    dimensioneContenitore = byte.size();
    dimensioneArchivio = compresso.size();
  } catch (const ErroreRunTime&) {
    ui.Clessidra(false);
    CancellaFile(contenitore);
    MostraCodice(s, kErroreArchiviazione);
    return false;
  }
  ui.Clessidra(false);
  ui.BarraDiStato("E' stato archiviato il file in formato compresso " + archivio, Colore::Nero, Colore::VerdeChiaro, false);
  ui.BarraDiStato("", Colore::Nero, Colore::Bianco, false);

  std::string t = "Per il progetto " + nome + " è stato creato il file in formato compresso: " + Cr + archivio + Cr;
  t += std::string("contenente tutti i dati ") + (conRisultati ? "e i risultati " : "") + "del progetto." + Cr + Cr;
  t += "Dimensioni complessive originarie dei files componenti: " + std::to_string(dimensioneContenitore) + " bytes;" + Cr;
  t += "dimensioni del file unico (in formato compresso): " + std::to_string(dimensioneArchivio) + " bytes.";
  // The support sentence names the installation's address; without one it says nothing.
  if (!s.IndirizzoAssistenza.empty()) {
    t += std::string(1, Cr) + Cr + "Il file creato, in formato compresso, poiché contiene tutte le informazioni" + Cr;
    t += std::string("sul progetto, può essere convenientemente utilizzato, ad esempio,") + Cr;
    t += "per l'invio di richieste di Assistenza tecnica a: " + s.IndirizzoAssistenza;
  }
  ui.Messaggio(t, Stile::Informazione, kTitoloArchivio);
  CancellaFile(contenitore);
  return true;
}

bool RipristinaArchivio(Sessione& s, const std::string& percorsoArchivio, std::string& nomeProgetto) {
  s.UI().BarraDiStato("Decompressione file " + s.PercorsoProgetti + fs::path(percorsoArchivio).stem().string() + " in corso",
                      Colore::Nero, Colore::GialloChiaro, false);
  std::string archivio;
  try {
    archivio = LeggiByteFile(percorsoArchivio, kLimiteContenitore);
  } catch (const ErroreRunTime& e) {
    MostraErroreRunTime(s, e);
    return false;
  }
  std::vector<Membro> membri;
  try {
    membri = DividiContenitore(DecomprimiContenitore(archivio));
  } catch (const ErroreRunTime&) {
    MostraArchivioIllegibile(s, percorsoArchivio);
    return false;
  }
  std::string progetto;
  for (const Membro& m : membri)
    if (m.nome.estensione == "rsl") progetto = m.nome.base;
  // The project held inside may carry another name than the archive: an existing project of
  // that name is never replaced.
  if (EsisteFile(s.PercorsoProgetti + progetto + ".rsl")) {
    MostraCodice(s, kProgettoGiaPresente);
    return false;
  }
  // Results of that name with no project beside them belong to no model the archive holds: they
  // go first, and the archive brings its project's own results or none.
  if (NomeSemplice(progetto))
    for (const char* e : {".ast", ".asm", ".ase"}) CancellaFile(PercorsoRisultati(s, progetto, e));
  try {
    ScriviMembri(s, std::move(membri));
  } catch (const ErroreRunTime& e) {
    MostraErroreRunTime(s, e);
    return false;
  }
  nomeProgetto = progetto;
  return true;
}

bool ApriZip(Sessione& s) {
  if (!NomeSemplice(s.NomeProgetto)) {
    MostraArchivioIllegibile(s, s.PercorsoProgetti + s.NomeProgetto + ".z01");
    return false;
  }
  std::string progetto;
  if (!RipristinaArchivio(s, s.PercorsoProgetti + s.NomeProgetto + ".z01", progetto)) return false;
  s.NomeProgetto = progetto;
  return true;
}

}  // namespace rasolt
