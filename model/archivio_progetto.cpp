#include "model/archivio_progetto.h"

#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <memory>
#include <new>
#include <optional>
#include <vector>

#include "model/archivio_risultati.h"
#include "model/progetto_versioni.h"
#include "model/messaggi.h"
#include "model/sessione.h"
#include "platform/cartelle.h"
#include "platform/codifica.h"
#include "platform/errori.h"
#include "platform/file_testo.h"
#include "platform/numeri.h"
#include "platform/testo.h"

namespace rasolt {

namespace {

namespace fs = std::filesystem;

constexpr int16_t kProgettoSenzaNome = -162;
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
std::string SottocartellaProgetti(const ImpostazioniSessione& s) {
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

// Why an archive is refused: said in the message, with nothing written.
struct ArchivioRifiutato {
  std::string motivo;
};

// The restore of an archive as its container inflates: each member goes straight to a temporary
// file beside its final name as its lines come, so neither the container nor a member is ever
// held whole. A member larger than a project may be, a member name that is not of one project
// or a container that is damaged refuses the archive (ArchivioRifiutato); the temporary files
// are then deleted, as they are for a disk error. Only a whole archive is put in place.
class Ripristino {
 public:
  explicit Ripristino(const Sessione& s) : s_(s) {}
  ~Ripristino() {
    for (Membro& m : membri_) {
      m.file.reset();
      CancellaFile(Temporaneo(m));
    }
  }

  // The bytes of the container, in order, as many at a time as the inflater gives. A line ends
  // at CR LF, CR or LF, also when the pair is split between two calls.
  void Accoda(std::string_view byte) {
    std::size_t i = 0;
    while (i < byte.size()) {
      if (saltaLf_) {
        saltaLf_ = false;
        if (byte[i] == '\n') {
          ++i;
          continue;
        }
      }
      const std::size_t fine = byte.find_first_of("\r\n", i);
      Pezzo(byte.substr(i, (fine == std::string_view::npos ? byte.size() : fine) - i));
      if (fine == std::string_view::npos) return;
      saltaLf_ = byte[fine] == '\r';
      FineRiga();
      i = fine + 1;
    }
  }

  // The end of the container: every member must have been closed by its end line, and one of
  // them must be the project file.
  void Concludi() {
    // A last line of Ctrl-Z characters is the end-of-text mark of the container.
    if (!inMembro_ && riga_.find_first_not_of('\x1A') == std::string::npos) riga_.clear();
    if (inMembro_ || !riga_.empty()) throw ArchivioRifiutato{"l'ultimo file è incompleto"};
    int progetti = 0;
    for (const Membro& m : membri_)
      if (m.nome.estensione == "rsl") ++progetti;
    if (progetti != 1) throw ArchivioRifiutato{"non contiene un file di progetto"};
  }

  // The name of the project held; empty before the first member.
  const std::string& Progetto() const { return progetto_; }

  // Puts every member in place, the project file last; on a failure the members already in
  // place go again, so the folder holds all of the archive or none of it.
  void MettiAPosto() {
    std::stable_partition(membri_.begin(), membri_.end(), [](const Membro& m) { return m.nome.estensione != "rsl"; });
    std::vector<std::string> messiAPosto;
    try {
      for (const Membro& m : membri_) {
        std::error_code ec;
        fs::rename(Temporaneo(m), Definitivo(m), ec);
        if (ec) throw ErroreDiSistema(ec.value(), Definitivo(m));
        messiAPosto.push_back(Definitivo(m));
      }
    } catch (const ErroreRunTime&) {
      for (const std::string& d : messiAPosto) CancellaFile(d);
      throw;
    }
    membri_.clear();
  }

 private:
  // The longest path line a member may have: far above any path of the installation layout.
  static constexpr std::size_t kMassimoPercorso = 4096;
  // A line longer than the end mark cannot be it: its bytes go to the file at once.
  static constexpr std::size_t kMassimoInAttesa = 64;

  struct Membro {
    NomeMembro nome;
    std::unique_ptr<FileInScrittura> file;
    std::size_t scritti = 0;
  };

  std::string Definitivo(const Membro& m) const { return s_.PercorsoProgetti + m.nome.File(); }
  std::string Temporaneo(const Membro& m) const { return Definitivo(m) + ".~z01"; }

  // A piece of the current line: of a path line, kept; of a member's line, kept only while it
  // might still be the end mark.
  void Pezzo(std::string_view pezzo) {
    if (!inMembro_) {
      if (riga_.size() + pezzo.size() > kMassimoPercorso)
        throw ArchivioRifiutato{"la riga del nome di un file è troppo lunga"};
      riga_ += pezzo;
    } else if (rigaLunga_) {
      Scrivi(pezzo);
    } else {
      riga_ += pezzo;
      if (riga_.size() > kMassimoInAttesa) {
        Scrivi(riga_);
        riga_.clear();
        rigaLunga_ = true;
      }
    }
  }

  void FineRiga() {
    if (!inMembro_) {
      ApriMembro();
    } else if (!rigaLunga_ && riga_ == kFineMembro) {
      membri_.back().file->Chiudi();
      inMembro_ = false;
    } else {
      Scrivi(riga_);
      Scrivi("\r\n");
    }
    riga_.clear();
    rigaLunga_ = false;
  }

  void ApriMembro() {
    const std::string percorso = Utf8DaWindows1252(riga_);
    const std::optional<NomeMembro> nome = MembroDaPercorso(percorso);
    if (!nome) throw ArchivioRifiutato{"\"" + percorso + "\" non è un file di un progetto di Rasolt"};
    if (progetto_.empty()) {
      progetto_ = nome->base;
      // The project held inside may carry another name than the archive: an existing project
      // of that name is never replaced.
      if (EsisteFile(s_.PercorsoProgetti + progetto_ + ".rsl")) throw ProgettoGiaPresente{};
    }
    if (nome->base != progetto_) throw ArchivioRifiutato{nome->File() + " non è un file del progetto " + progetto_};
    for (const Membro& m : membri_)
      if (m.nome.estensione == nome->estensione)
        throw ArchivioRifiutato{"contiene due volte un file ." + nome->estensione};
    Membro m{*nome, nullptr, 0};
    // Opened before it is counted: a file that cannot be made is not one to delete afterwards.
    m.file = std::make_unique<FileInScrittura>(Temporaneo(m));
    membri_.push_back(std::move(m));
    inMembro_ = true;
  }

  void Scrivi(std::string_view byte) {
    Membro& m = membri_.back();
    m.scritti += byte.size();
    if (m.scritti > kDimensioneMassimaProgetto)
      throw ArchivioRifiutato{m.nome.File() + " supera il limite di " + DescriviDimensione(kDimensioneMassimaProgetto) +
                              " di un file di progetto"};
    m.file->Scrivi(byte);
  }

 public:
  struct ProgettoGiaPresente {};

 private:
  const Sessione& s_;
  std::vector<Membro> membri_;
  std::string progetto_;
  std::string riga_;
  bool inMembro_ = false;
  bool rigaLunga_ = false;
  bool saltaLf_ = false;
};

// Inflates the archive at `percorso` piece by piece into `ripristino`. The declared length must
// be one the compressed bytes can give and the stream must give exactly it.
void Espandi(const std::string& percorso, Ripristino& ripristino) {
  constexpr std::size_t kPezzo = 64u << 10;
  FileInLettura f(percorso);
  if (f.Dimensione() > kLimiteContenitore) throw ArchivioRifiutato{"il file è troppo grande per un archivio"};
  char intestazione[kLunghezzaIntestazione];
  std::size_t letti = 0;
  while (letti < kLunghezzaIntestazione) {
    const std::size_t n = f.Leggi(intestazione + letti, kLunghezzaIntestazione - letti);
    if (n == 0) throw ArchivioRifiutato{"il file è troppo corto"};
    letti += n;
  }
  uint32_t grezzo = 0;
  for (std::size_t i = 0; i < kLunghezzaIntestazione; ++i)
    grezzo |= static_cast<uint32_t>(static_cast<unsigned char>(intestazione[i])) << (8 * i);
  const auto dichiarata = static_cast<int32_t>(grezzo);
  const std::size_t compressi = f.Dimensione() - std::min(f.Dimensione(), kLunghezzaIntestazione);
  if (dichiarata <= 0 || static_cast<std::size_t>(dichiarata) > kLimiteContenitore ||
      static_cast<std::size_t>(dichiarata) > compressi * kEspansioneMassima)
    throw ArchivioRifiutato{"la lunghezza dichiarata (" + std::to_string(dichiarata) + " byte) non è possibile"};

  z_stream z{};
  if (inflateInit(&z) != Z_OK) throw std::bad_alloc();
  struct Fine {
    z_stream* z;
    ~Fine() { inflateEnd(z); }
  } fine{&z};
  std::vector<char> entrata(kPezzo), uscita(kPezzo);
  std::size_t espansi = 0;
  int esito = Z_OK;
  while (esito != Z_STREAM_END) {
    if (z.avail_in == 0) {
      z.avail_in = static_cast<uInt>(f.Leggi(entrata.data(), entrata.size()));
      z.next_in = reinterpret_cast<Bytef*>(entrata.data());
      if (z.avail_in == 0) throw ArchivioRifiutato{"il contenuto compresso è incompleto"};
    }
    z.next_out = reinterpret_cast<Bytef*>(uscita.data());
    z.avail_out = static_cast<uInt>(uscita.size());
    esito = inflate(&z, Z_NO_FLUSH);
    if (esito == Z_MEM_ERROR) throw std::bad_alloc();
    if (esito != Z_OK && esito != Z_STREAM_END) throw ArchivioRifiutato{"il contenuto compresso è danneggiato"};
    const std::size_t n = uscita.size() - z.avail_out;
    espansi += n;
    if (espansi > static_cast<std::size_t>(dichiarata))
      throw ArchivioRifiutato{"il contenuto è più lungo della lunghezza dichiarata"};
    ripristino.Accoda(std::string_view(uscita.data(), n));
  }
  if (espansi != static_cast<std::size_t>(dichiarata))
    throw ArchivioRifiutato{"il contenuto è più corto della lunghezza dichiarata"};
  ripristino.Concludi();
}

// Appends one file of the projects folder to the container as a member.
void AccodaMembro(const ImpostazioniSessione& s, ScrittoreTesto& contenitore, const std::string& nomeFile) {
  LettoreTesto f = LettoreTesto::DaFile(s.PercorsoProgetti + nomeFile, kLimiteContenitore);
  contenitore.Riga(PercorsoMembro(s, nomeFile));
  while (!f.FineFile()) contenitore.Riga(f.LeggiRiga());
  contenitore.Riga(kFineMembro);
}

// An archive that cannot be restored is said to be the archive, not a damaged project, with
// the reason.
void MostraArchivioIllegibile(Sessione& s, const std::string& percorsoArchivio, const std::string& motivo) {
  s.TestoMessaggio = "Il file compresso " + percorsoArchivio + Cr +
                     "non può essere ripristinato: l'archivio è danneggiato" + Cr +
                     "o non contiene un progetto di Rasolt";
  if (!motivo.empty()) s.TestoMessaggio += " (" + motivo + ")";
  s.TestoMessaggio += ". Nessun file è stato scritto.";
  MostraCodice(s, kTestoErrore);
}

}  // namespace

std::string PercorsoMembro(const ImpostazioniSessione& s, std::string_view nomeFile) {
  return std::string(kUnita) + "\\" + kCartellaProduttore + std::to_string(VersioneAnno) + "\\" + kCartellaProgramma +
         "\\" + SottocartellaProgetti(s) + "\\" + std::string(nomeFile);
}

std::string ComprimiContenitore(std::string_view contenitore) {
  if (contenitore.size() > kLimiteContenitore) throw ErroreRunTime(ErrFileTroppoGrande, "contenitore");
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
    throw ErroreRunTime(ErrFileTroppoGrande, "lunghezza " + std::to_string(dichiarata));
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
  } catch (const ErroreRunTime& e) {
    ui.Clessidra(false);
    CancellaFile(contenitore);
    s.TestoMessaggio = TestoErroreRunTime(e);
    MostraCodice(s, kCodiceErroreArchivio);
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
  try {
    Ripristino ripristino(s);
    Espandi(percorsoArchivio, ripristino);
    // Results of that name with no project beside them belong to no model the archive holds: they
    // go first, and the archive brings its project's own results or none.
    if (NomeSemplice(ripristino.Progetto()))
      for (const char* e : {".ast", ".asm", ".ase"}) CancellaFile(PercorsoRisultati(s, ripristino.Progetto(), e));
    ripristino.MettiAPosto();
    nomeProgetto = ripristino.Progetto();
    return true;
  } catch (const ArchivioRifiutato& r) {
    MostraArchivioIllegibile(s, percorsoArchivio, r.motivo);
  } catch (const Ripristino::ProgettoGiaPresente&) {
    MostraCodice(s, kProgettoGiaPresente);
  } catch (const ErroreRunTime& e) {
    MostraErroreRunTime(s, e);
  }
  return false;
}

bool ApriZip(Sessione& s) {
  if (!NomeSemplice(s.NomeProgetto)) {
    MostraArchivioIllegibile(s, s.PercorsoProgetti + s.NomeProgetto + ".z01", "nome del file non valido");
    return false;
  }
  std::string progetto;
  if (!RipristinaArchivio(s, s.PercorsoProgetti + s.NomeProgetto + ".z01", progetto)) return false;
  s.NomeProgetto = progetto;
  return true;
}

}  // namespace rasolt
