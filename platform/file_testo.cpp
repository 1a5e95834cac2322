/*
 * Writes and reads text files of comma-separated items, and raw byte files, turning failures into
 * ErroreRunTime. ScrittoreTesto gathers converted bytes in memory and touches the target only in
 * Chiudi, by appending or through SostituisciFile; FileInScrittura instead opens and truncates its
 * target at once and writes in blocks. LettoreTesto works on the whole content loaded by
 * LeggiByteFile, moving one position forward through lines and items and adding file and line to
 * its errors. The writing paths share ApriInScrittura and ScriviTutto, where the two test hooks
 * act through process-wide state.
 */
#include "platform/file_testo.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <mutex>

#include "platform/cartelle.h"
#include "platform/codifica.h"
#include "platform/errori.h"
#include "platform/numeri.h"
#include "platform/testo.h"

namespace rasolt {

namespace fs = std::filesystem;

// The item format has no escape for a double quote, which would end the item early, so it becomes
// an apostrophe. Each CR or LF becomes one space, so the length in bytes does not change: a CR LF
// pair gives two spaces.
std::string TestoSicuroPerVoce(std::string_view testo) {
  std::string s(testo);
  for (char& c : s) {
    if (c == '"') c = '\'';
    else if (c == '\r' || c == '\n') c = ' ';
  }
  return s;
}

// The copy into std::string must stay in the same expression, because the temporary passed to
// Rifila lives only until its end.
std::string TestoSicuroRifilato(std::string_view testo) { return std::string(Rifila(TestoSicuroPerVoce(testo))); }

// Numbers are written bare and texts in quotes, which is how VoceGrezza tells where a text
// containing a comma ends. The text a "b", c is written as "a 'b', c". Float has its own overload
// so that it reaches TestoFile without being widened to double.
std::string Voce::Scritta() const {
  struct Visita {
    std::string operator()(int64_t v) const { return std::to_string(v); }
    std::string operator()(float v) const { return TestoFile(v); }
    std::string operator()(double v) const { return TestoFile(v); }
    std::string operator()(const std::string& v) const { return "\"" + TestoSicuroPerVoce(v) + "\""; }
  };
  return std::visit(Visita{}, v_);
}

namespace {

// A bare name such as dati.txt has no parent path, so the current folder "." stands for it.
std::string CartellaDi(const std::string& percorso) {
  fs::path p(percorso);
  return p.has_parent_path() ? p.parent_path().string() : std::string(".");
}

// What the test hook leaves of the disk: the bytes the writes of this process may still put on
// it, or -1 for no limit.
std::atomic<long long> gSpazioDiProva{-1};

// write(2) as the disk lets it: with the test hook on, a write beyond the space left writes what
// fits and then fails as a full disk does.
ssize_t ScriviSulDisco(int fd, const char* dati, std::size_t n) {
  long long spazio = gSpazioDiProva.load();
  if (spazio < 0) return ::write(fd, dati, n);
  if (spazio == 0) {
    errno = ENOSPC;
    return -1;
  }
  const std::size_t parte = std::min<std::size_t>(n, static_cast<std::size_t>(spazio));
  const ssize_t scritti = ::write(fd, dati, parte);
  if (scritti > 0) gSpazioDiProva.fetch_sub(scritti);
  return scritti;
}

// The folder the test hook makes read-only for this process, empty for none.
std::mutex gMutexSolaLettura;
// Guarded by gMutexSolaLettura and stored in the form SenzaBarraFinale gives, since
// ApriInScrittura compares it as plain text.
std::string gCartellaSolaLettura;

// Brings different spellings of a folder to one text: /a/b/../c/ becomes /a/c. The root "/" keeps
// its only character.
std::string SenzaBarraFinale(const fs::path& p) {
  std::string t = p.lexically_normal().string();
  while (t.size() > 1 && t.back() == '/') t.pop_back();
  return t;
}

// open(2) of a file to write, as the folder lets it: with the test hook on, a file of the
// read-only folder is refused as a folder without write permission refuses it.
int ApriInScrittura(const std::string& percorso, int modo) {
  {
    // The lock covers only the comparison and is released before the real open.
    std::lock_guard<std::mutex> l(gMutexSolaLettura);
    if (!gCartellaSolaLettura.empty() && SenzaBarraFinale(fs::path(percorso).parent_path()) == gCartellaSolaLettura) {
      errno = EACCES;
      return -1;
    }
  }
  return ::open(percorso.c_str(), modo, 0644);
}

// A write may take fewer bytes than asked, so the loop goes on from what was done, and a call
// interrupted by a signal is repeated. The path serves only for the error. Empty data writes
// nothing.
void ScriviTutto(int fd, std::string_view dati, const std::string& percorso) {
  std::size_t fatto = 0;
  while (fatto < dati.size()) {
    const ssize_t n = ScriviSulDisco(fd, dati.data() + fatto, dati.size() - fatto);
    if (n < 0) {
      if (errno == EINTR) continue;
      throw ErroreDiSistema(errno, percorso);
    }
    fatto += static_cast<std::size_t>(n);
  }
}

}  // namespace

// Checks the target early, so that a missing folder or a protected file is reported before any
// text is prepared. Nothing is created or opened here, and the conditions can still change before
// Chiudi, which reports its own errors.
ScrittoreTesto::ScrittoreTesto(std::string percorso, ModoScrittura modo, bool durevole)
    : percorso_(std::move(percorso)), modo_(modo), durevole_(durevole) {
  const std::string cartella = CartellaDi(percorso_);
  std::error_code ec;
  if (!fs::is_directory(cartella, ec)) throw ErroreRunTime(ErrPercorsoNonTrovato, percorso_, "la cartella non esiste");
  // The folder itself must be writable, because replacing a file creates a temporary one beside it
  // and renames it.
  if (::access(cartella.c_str(), W_OK) != 0) {
    const ErroreRunTime e = ErroreDiSistema(errno, percorso_);
    throw ErroreRunTime(e.Numero(), percorso_, "la cartella " + cartella + " non può essere scritta: " + e.Causa());
  }
  // For a name that is too long, exists returns false and sets ec, which is why that case is
  // handled in the else branch.
  if (fs::exists(percorso_, ec)) {
    if (fs::is_directory(percorso_, ec)) throw ErroreDiSistema(EISDIR, percorso_);
    // A read-only file is refused whoever runs the program, as the read-only attribute is.
    if (SolaLettura(percorso_)) throw ErroreRunTime(ErrAccessoPercorso, percorso_, "il file è in sola lettura");
  } else if (ec == std::errc::filename_too_long) {
    throw ErroreRunTime(ErrNomeTroppoLungo, percorso_);
  }
}

// Does not call Chiudi: text not closed explicitly is dropped and the target stays as it was.
ScrittoreTesto::~ScrittoreTesto() = default;

// A line left open by Accoda is ended first, so the text never joins the items before it.
void ScrittoreTesto::Riga(std::string_view testo) {
  if (rigaAperta_) FineRiga();
  AccodaWindows1252DaUtf8(buffer_, testo);
  buffer_ += "\r\n";
}

// Adds no line end of its own; the caller supplies any that the text needs.
void ScrittoreTesto::Testo(std::string_view testo) {
  if (rigaAperta_) FineRiga();
  AccodaWindows1252DaUtf8(buffer_, testo);
}

// If Accoda has left a line open, these items continue it. An empty list just ends the line.
void ScrittoreTesto::Voci(std::initializer_list<Voce> voci) {
  for (const auto& v : voci) Accoda(v);
  FineRiga();
}

// The comma goes before an item rather than after it, so no line ends with a stray one: 5 and then
// "a" give 5,"a". An item opens the line even when its text is empty.
void ScrittoreTesto::Accoda(const Voce& voce) {
  if (rigaAperta_) buffer_ += ',';
  AccodaWindows1252DaUtf8(buffer_, voce.Scritta());
  rigaAperta_ = true;
}

void ScrittoreTesto::FineRiga() {
  buffer_ += "\r\n";
  rigaAperta_ = false;
}

void ScrittoreTesto::Chiudi() {
  if (chiuso_) return;
  if (rigaAperta_) FineRiga();
  // Set before writing, so a second call does nothing even when the first one failed.
  chiuso_ = true;
  // Appending writes straight to the target, so a failure halfway can leave part of the text
  // there, unlike the replacement below.
  if (modo_ == ModoScrittura::Accoda) {
    const int fd = ApriInScrittura(percorso_, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC);
    if (fd < 0) throw ErroreDiSistema(errno, percorso_);
    try {
      ScriviTutto(fd, buffer_, percorso_);
    } catch (...) {
      ::close(fd);
      throw;
    }
    if (::close(fd) != 0) throw ErroreDiSistema(errno, percorso_);
    return;
  }
  SostituisciFile(percorso_, buffer_, durevole_);
}

// Tells a missing folder (76) from a missing file (53) before opening, since open reports ENOENT
// for both.
FileInLettura::FileInLettura(const std::string& percorso) : percorso_(percorso) {
  std::error_code ec;
  if (!fs::exists(percorso, ec)) {
    if (ec == std::errc::filename_too_long) throw ErroreRunTime(ErrNomeTroppoLungo, percorso);
    if (!fs::is_directory(CartellaDi(percorso), ec))
      throw ErroreRunTime(ErrPercorsoNonTrovato, percorso, "la cartella non esiste");
    throw ErroreRunTime(ErrFileNonTrovato, percorso);
  }
  // Without waiting: a pipe is refused below instead of waiting for its writer.
  fd_ = ::open(percorso.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd_ < 0) throw ErroreDiSistema(errno, percorso);
  // The checks use the open descriptor, so they describe the very file that will be read even if
  // the path is replaced meanwhile.
  struct stat st {};
  int codice = 0;
  if (::fstat(fd_, &st) != 0) codice = errno;
  else if (S_ISDIR(st.st_mode)) codice = EISDIR;
  // The destructor does not run when a constructor throws, so the descriptor is closed by hand.
  // The error code was saved in codice because close may change errno.
  if (codice != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd_);
    if (codice != 0) throw ErroreDiSistema(codice, percorso);
    throw ErroreRunTime(ErrAccessoPercorso, percorso, "non è un file su disco");
  }
  dimensione_ = static_cast<std::size_t>(st.st_size);
}

FileInLettura::~FileInLettura() { ::close(fd_); }

// May return fewer bytes than asked; 0 means the end of the file when n is not 0.
std::size_t FileInLettura::Leggi(char* dove, std::size_t n) {
  for (;;) {
    const ssize_t letti = ::read(fd_, dove, n);
    if (letti >= 0) return static_cast<std::size_t>(letti);
    if (errno != EINTR) throw ErroreDiSistema(errno, percorso_);
  }
}

// The old content is lost here, at opening, not at Chiudi.
FileInScrittura::FileInScrittura(std::string percorso) : percorso_(std::move(percorso)) {
  fd_ = ApriInScrittura(percorso_, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC);
  if (fd_ < 0) throw ErroreDiSistema(errno, percorso_);
}

// Closes the descriptor but does not write what is still in buffer_; only Chiudi does that and
// reports failures.
FileInScrittura::~FileInScrittura() {
  if (fd_ >= 0) ::close(fd_);
}

// Small pieces are gathered up to 65536 bytes. With 65000 waiting, another 1000 would exceed that,
// so the 65000 are written and the 1000 wait in their place. A piece of 65536 bytes or more skips
// the buffer, but only after the waiting bytes are written, which keeps the order.
void FileInScrittura::Scrivi(std::string_view byte) {
  constexpr std::size_t kBuffer = 64u << 10;
  if (buffer_.size() + byte.size() <= kBuffer) {
    buffer_ += byte;
    return;
  }
  ScriviTutto(fd_, buffer_, percorso_);
  buffer_.clear();
  if (byte.size() >= kBuffer) ScriviTutto(fd_, byte, percorso_);
  else buffer_ = byte;
}

void FileInScrittura::Chiudi() {
  if (fd_ < 0) return;
  const int fd = fd_;
  // Cleared first, so neither a second Chiudi nor the destructor closes the same descriptor again,
  // even after an exception.
  fd_ = -1;
  try {
    ScriviTutto(fd, buffer_, percorso_);
  } catch (...) {
    ::close(fd);
    throw;
  }
  buffer_.clear();
  if (::close(fd) != 0) throw ErroreDiSistema(errno, percorso_);
}

std::string LeggiByteFile(const std::string& percorso, std::size_t limite) {
  FileInLettura f(percorso);
  // Checked before allocating, so an oversized file costs no memory. A file of exactly the limit
  // is accepted.
  if (f.Dimensione() > limite) throw FileTroppoGrande(percorso, limite);
  std::string byte(f.Dimensione(), '\0');
  std::size_t letti = 0;
  while (letti < byte.size()) {
    const std::size_t n = f.Leggi(byte.data() + letti, byte.size() - letti);
    // The file may have become shorter since its size was taken; the resize below then drops the
    // unread tail. Bytes added meanwhile are not read.
    if (n == 0) break;
    letti += n;
  }
  byte.resize(letti);
  return byte;
}

ErroreRunTime FileTroppoGrande(const std::string& percorso, std::size_t limite) {
  return ErroreRunTime(ErrFileTroppoGrande, percorso, "il file supera il limite di " + DescriviDimensione(limite));
}

// Uses a larger unit only when it divides exactly, so the figure is never rounded: 67108864 gives
// "64 MB", 65536 gives "64 KB", 1536 stays "1536 byte".
std::string DescriviDimensione(std::size_t byte) {
  constexpr std::size_t kKB = 1u << 10;
  constexpr std::size_t kMB = 1u << 20;
  if (byte >= kMB && byte % kMB == 0) return std::to_string(byte / kMB) + " MB";
  if (byte >= kKB && byte % kKB == 0) return std::to_string(byte / kKB) + " KB";
  return std::to_string(byte) + " byte";
}

// Readers of the path see either the old content or the whole new one. The temporary file stands
// in the same folder because rename cannot cross file systems. Errors name the final path, the one
// the caller knows.
void SostituisciFile(const std::string& percorso, const std::string& byte, bool durevole) {
  const std::string temporaneo = percorso + ".~tmp";
  const int fd = ApriInScrittura(temporaneo, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC);
  if (fd < 0) throw ErroreDiSistema(errno, percorso);
  try {
    ScriviTutto(fd, byte, percorso);
    // The data must reach the disk before the rename; otherwise a power failure could leave the
    // new name on incomplete content.
    if (durevole && ::fsync(fd) != 0) throw ErroreDiSistema(errno, percorso);
  } catch (...) {
    ::close(fd);
    ::unlink(temporaneo.c_str());
    throw;
  }
  if (::close(fd) != 0 || ::rename(temporaneo.c_str(), percorso.c_str()) != 0) {
    // Saved before unlink, which may change errno.
    const int codice = errno;
    ::unlink(temporaneo.c_str());
    throw ErroreDiSistema(codice, percorso);
  }
  // Syncing the folder makes the rename itself durable. A failure here is not reported, because
  // the new content is already in place.
  if (durevole) {
    const int dir = ::open(CartellaDi(percorso).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
      ::fsync(dir);
      ::close(dir);
    }
  }
}

// The limit covers the writes of the whole process from now on. No value removes it, while 0 makes
// the next write fail.
void LimitaSpazioDiscoPerProva(std::optional<std::size_t> byte) {
  gSpazioDiProva.store(byte ? static_cast<long long>(*byte) : -1);
}

void CartellaInSolaLetturaPerProva(std::optional<std::string> cartella) {
  std::lock_guard<std::mutex> l(gMutexSolaLettura);
  gCartellaSolaLettura = cartella ? SenzaBarraFinale(fs::path(*cartella)) : std::string();
}

LettoreTesto LettoreTesto::DaFile(const std::string& percorso, std::size_t limite) {
  return LettoreTesto(LeggiByteFile(percorso, limite), percorso);
}

LettoreTesto::LettoreTesto(std::string byte, std::string percorso)
    : byte_(std::move(byte)), percorso_(std::move(percorso)) {
  // A Ctrl-Z at the end marks the end of a text file.
  fine_ = byte_.size();
  while (fine_ > 0 && byte_[fine_ - 1] == '\x1A') --fine_;
}

bool LettoreTesto::FineFile() const { return pos_ >= fine_; }

bool LettoreTesto::FineRigaQui() const { return pos_ < fine_ && (byte_[pos_] == '\r' || byte_[pos_] == '\n'); }

// Takes CR LF as one end, so that its LF is not met later as a blank line. On any other byte it
// does nothing.
void LettoreTesto::SaltaFineRiga() {
  if (pos_ < fine_ && byte_[pos_] == '\r') {
    ++pos_;
    if (pos_ < fine_ && byte_[pos_] == '\n') ++pos_;
  } else if (pos_ < fine_ && byte_[pos_] == '\n') {
    ++pos_;
  }
}

std::size_t LettoreTesto::RigaDi(std::size_t posizione) const {
  posizione = std::min(posizione, byte_.size());
  if (posizione < contatoFino_) {
    contatoFino_ = 0;
    righeContate_ = 0;
  }
  // A CR LF pair, a lone CR and a lone LF each end one line.
  for (std::size_t i = contatoFino_; i < posizione; ++i)
    if (byte_[i] == '\n' || (byte_[i] == '\r' && (i + 1 >= byte_.size() || byte_[i + 1] != '\n'))) ++righeContate_;
  contatoFino_ = posizione;
  return righeContate_ + 1;
}

// An error that already names a file keeps it, and a reader without a path has none to add.
ErroreRunTime LettoreTesto::Errore(const ErroreRunTime& e) const {
  if (percorso_.empty() || !e.File().empty()) return e;
  return e.NelFile(percorso_, RigaCorrente());
}

// Always throws.
void LettoreTesto::Fallisci(int numero, std::string_view trovato) const {
  std::string dettaglio;
  if (!trovato.empty()) {
    // What was found, short and on one line.
    constexpr std::size_t kMassimo = 40;
    std::string grezzo(trovato.substr(0, kMassimo));
    for (char& c : grezzo)
      if (static_cast<unsigned char>(c) < 0x20) c = ' ';
    // Converted after the cut: in Windows-1252 each character is one byte, so cutting at 40 cannot
    // split one.
    dettaglio = "\"" + Utf8DaWindows1252(grezzo) + (trovato.size() > kMassimo ? "..." : "") + "\"";
  }
  throw Errore(ErroreRunTime(numero, dettaglio));
}

std::string LettoreTesto::LeggiRiga() { return Utf8DaWindows1252(LeggiRigaGrezza()); }

std::string_view LettoreTesto::LeggiRigaGrezza() {
  inizio_ = pos_;
  if (FineFile()) Fallisci(ErrOltreFineFile);
  const std::size_t inizio = pos_;
  while (pos_ < fine_ && byte_[pos_] != '\r' && byte_[pos_] != '\n') ++pos_;
  const std::string_view riga = std::string_view(byte_).substr(inizio, pos_ - inizio);
  SaltaFineRiga();
  return riga;
}

// Takes one item and its delimiter, a comma or a line end, so items flow across lines. From the
// line "a, b" x,7 it returns a, b without the quotes, then 7. After a final comma the next call
// finds the line end and returns an empty item. A quoted item keeps its inner blanks and may
// contain line ends; without a closing quote it runs to the end of the text. The view points into
// byte_.
std::string_view LettoreTesto::VoceGrezza() {
  while (pos_ < fine_ && (byte_[pos_] == ' ' || byte_[pos_] == '\t')) ++pos_;
  inizio_ = pos_;
  if (FineFile()) Fallisci(ErrOltreFineFile);
  if (FineRigaQui()) {
    // A blank line is an empty item.
    SaltaFineRiga();
    return {};
  }
  const std::string_view byte(byte_);
  std::string_view voce;
  if (byte_[pos_] == '"') {
    ++pos_;
    const std::size_t inizio = pos_;
    while (pos_ < fine_ && byte_[pos_] != '"') ++pos_;
    voce = byte.substr(inizio, pos_ - inizio);
    if (pos_ < fine_) ++pos_;
    // Whatever stands between the closing quote and the next delimiter is ignored.
    while (pos_ < fine_ && byte_[pos_] != ',' && byte_[pos_] != '\r' && byte_[pos_] != '\n') ++pos_;
  } else {
    const std::size_t inizio = pos_;
    while (pos_ < fine_ && byte_[pos_] != ',' && byte_[pos_] != '\r' && byte_[pos_] != '\n') ++pos_;
    voce = byte.substr(inizio, pos_ - inizio);
    while (!voce.empty() && (voce.back() == ' ' || voce.back() == '\t')) voce.remove_suffix(1);
  }
  if (pos_ < fine_ && byte_[pos_] == ',') ++pos_;
  else SaltaFineRiga();
  return voce;
}

std::string LettoreTesto::LeggiTesto() { return Utf8DaWindows1252(VoceGrezza()); }

// The item is already consumed when the number is refused, so the position stands after it.
double LettoreTesto::LeggiDoppio() {
  double v;
  const std::string_view voce = VoceGrezza();
  if (!InterpretaNumero(voce, v)) Fallisci(ErrTipo, voce);
  return v;
}

// Interprets the text directly as float instead of narrowing the result of LeggiDoppio, which
// could round twice.
float LettoreTesto::LeggiSingolo() {
  float v;
  const std::string_view voce = VoceGrezza();
  if (!InterpretaNumero(voce, v)) Fallisci(ErrTipo, voce);
  return v;
}

// LeggiDoppio stays outside the try because its errors already carry the place; those of CInt
// receive file and line here.
int16_t LettoreTesto::LeggiIntero() {
  const double v = LeggiDoppio();
  try {
    return CInt(v);
  } catch (const ErroreRunTime& e) {
    throw Errore(e);
  }
}

int32_t LettoreTesto::LeggiLungo() {
  const double v = LeggiDoppio();
  try {
    return CLng(v);
  } catch (const ErroreRunTime& e) {
    throw Errore(e);
  }
}
// Any number other than zero counts as true, so both 1 and -1 do.
bool LettoreTesto::LeggiFlag() { return LeggiDoppio() != 0; }

}  // namespace rasolt
