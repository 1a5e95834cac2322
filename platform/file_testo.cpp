#include "platform/file_testo.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "platform/cartelle.h"
#include "platform/codifica.h"
#include "platform/errori.h"
#include "platform/numeri.h"
#include "platform/testo.h"

namespace rasolt {

namespace fs = std::filesystem;

std::string TestoSicuroPerVoce(std::string_view testo) {
  std::string s(testo);
  for (char& c : s) {
    if (c == '"') c = '\'';
    else if (c == '\r' || c == '\n') c = ' ';
  }
  return s;
}

std::string TestoSicuroRifilato(std::string_view testo) { return std::string(Rifila(TestoSicuroPerVoce(testo))); }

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

std::string CartellaDi(const std::string& percorso) {
  fs::path p(percorso);
  return p.has_parent_path() ? p.parent_path().string() : std::string(".");
}

void ScriviTutto(int fd, const std::string& dati) {
  std::size_t fatto = 0;
  while (fatto < dati.size()) {
    const ssize_t n = ::write(fd, dati.data() + fatto, dati.size() - fatto);
    if (n < 0) {
      if (errno == EINTR) continue;
      throw ErroreRunTime(ErrAccessoPercorso);
    }
    fatto += static_cast<std::size_t>(n);
  }
}

}  // namespace

ScrittoreTesto::ScrittoreTesto(std::string percorso, ModoScrittura modo, bool durevole)
    : percorso_(std::move(percorso)), modo_(modo), durevole_(durevole) {
  const std::string cartella = CartellaDi(percorso_);
  std::error_code ec;
  if (!fs::is_directory(cartella, ec)) throw ErroreRunTime(ErrPercorsoNonTrovato, percorso_);
  if (::access(cartella.c_str(), W_OK) != 0) throw ErroreRunTime(ErrAccessoPercorso, percorso_);
  if (fs::exists(percorso_, ec)) {
    // A read-only file is refused whoever runs the program, as the read-only attribute is.
    if (fs::is_directory(percorso_, ec) || SolaLettura(percorso_)) throw ErroreRunTime(ErrAccessoPercorso, percorso_);
  } else if (ec == std::errc::filename_too_long) {
    throw ErroreRunTime(ErrNomeTroppoLungo, percorso_);
  }
}

ScrittoreTesto::~ScrittoreTesto() = default;

void ScrittoreTesto::Riga(std::string_view testo) {
  if (rigaAperta_) FineRiga();
  AccodaWindows1252DaUtf8(buffer_, testo);
  buffer_ += "\r\n";
}

void ScrittoreTesto::Testo(std::string_view testo) {
  if (rigaAperta_) FineRiga();
  AccodaWindows1252DaUtf8(buffer_, testo);
}

void ScrittoreTesto::Voci(std::initializer_list<Voce> voci) {
  for (const auto& v : voci) Accoda(v);
  FineRiga();
}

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
  chiuso_ = true;
  if (modo_ == ModoScrittura::Accoda) {
    const int fd = ::open(percorso_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) throw ErroreRunTime(ErrAccessoPercorso, percorso_);
    try {
      ScriviTutto(fd, buffer_);
    } catch (...) {
      ::close(fd);
      throw;
    }
    if (::close(fd) != 0) throw ErroreRunTime(ErrAccessoPercorso, percorso_);
    return;
  }
  SostituisciFile(percorso_, buffer_, durevole_);
}

std::string LeggiByteFile(const std::string& percorso, std::size_t limite) {
  std::error_code ec;
  if (!fs::exists(percorso, ec)) {
    if (ec == std::errc::filename_too_long) throw ErroreRunTime(ErrNomeTroppoLungo, percorso);
    if (!fs::is_directory(CartellaDi(percorso), ec)) throw ErroreRunTime(ErrPercorsoNonTrovato, percorso);
    throw ErroreRunTime(ErrFileNonTrovato, percorso);
  }
  if (fs::is_directory(percorso, ec)) throw ErroreRunTime(ErrAccessoPercorso, percorso);
  std::ifstream f(percorso, std::ios::binary);
  if (!f) throw ErroreRunTime(ErrAccessoPercorso, percorso);
  f.seekg(0, std::ios::end);
  const auto dimensione = f.tellg();
  if (dimensione < 0) throw ErroreRunTime(ErrAccessoPercorso, percorso);
  if (static_cast<std::size_t>(dimensione) > limite) throw ErroreRunTime(ErrMemoria, percorso);
  f.seekg(0);
  std::string byte(static_cast<std::size_t>(dimensione), '\0');
  f.read(byte.data(), dimensione);
  if (!f) throw ErroreRunTime(ErrAccessoPercorso, percorso);
  return byte;
}

void SostituisciFile(const std::string& percorso, const std::string& byte, bool durevole) {
  const std::string temporaneo = percorso + ".~tmp";
  const int fd = ::open(temporaneo.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) throw ErroreRunTime(errno == ENAMETOOLONG ? ErrNomeTroppoLungo : ErrAccessoPercorso, percorso);
  try {
    ScriviTutto(fd, byte);
    if (durevole && ::fsync(fd) != 0) throw ErroreRunTime(ErrAccessoPercorso, percorso);
  } catch (...) {
    ::close(fd);
    ::unlink(temporaneo.c_str());
    throw;
  }
  if (::close(fd) != 0 || ::rename(temporaneo.c_str(), percorso.c_str()) != 0) {
    ::unlink(temporaneo.c_str());
    throw ErroreRunTime(ErrAccessoPercorso, percorso);
  }
  if (durevole) {
    const int dir = ::open(CartellaDi(percorso).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
      ::fsync(dir);
      ::close(dir);
    }
  }
}

LettoreTesto LettoreTesto::DaFile(const std::string& percorso, std::size_t limite) {
  return LettoreTesto(LeggiByteFile(percorso, limite));
}

LettoreTesto::LettoreTesto(std::string byte) : byte_(std::move(byte)) {
  // A Ctrl-Z at the end marks the end of a text file.
  fine_ = byte_.size();
  while (fine_ > 0 && byte_[fine_ - 1] == '\x1A') --fine_;
}

bool LettoreTesto::FineFile() const { return pos_ >= fine_; }

bool LettoreTesto::FineRigaQui() const { return pos_ < fine_ && (byte_[pos_] == '\r' || byte_[pos_] == '\n'); }

void LettoreTesto::SaltaFineRiga() {
  if (pos_ < fine_ && byte_[pos_] == '\r') {
    ++pos_;
    if (pos_ < fine_ && byte_[pos_] == '\n') ++pos_;
  } else if (pos_ < fine_ && byte_[pos_] == '\n') {
    ++pos_;
  }
}

std::string LettoreTesto::LeggiRiga() { return Utf8DaWindows1252(LeggiRigaGrezza()); }

std::string_view LettoreTesto::LeggiRigaGrezza() {
  if (FineFile()) throw ErroreRunTime(ErrOltreFineFile);
  const std::size_t inizio = pos_;
  while (pos_ < fine_ && byte_[pos_] != '\r' && byte_[pos_] != '\n') ++pos_;
  const std::string_view riga = std::string_view(byte_).substr(inizio, pos_ - inizio);
  SaltaFineRiga();
  return riga;
}

std::string_view LettoreTesto::VoceGrezza() {
  while (pos_ < fine_ && (byte_[pos_] == ' ' || byte_[pos_] == '\t')) ++pos_;
  if (FineFile()) throw ErroreRunTime(ErrOltreFineFile);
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

double LettoreTesto::LeggiDoppio() {
  double v;
  if (!InterpretaNumero(VoceGrezza(), v)) throw ErroreRunTime(ErrTipo);
  return v;
}

float LettoreTesto::LeggiSingolo() {
  float v;
  if (!InterpretaNumero(VoceGrezza(), v)) throw ErroreRunTime(ErrTipo);
  return v;
}

int16_t LettoreTesto::LeggiIntero() { return CInt(LeggiDoppio()); }
int32_t LettoreTesto::LeggiLungo() { return CLng(LeggiDoppio()); }
bool LettoreTesto::LeggiFlag() { return LeggiDoppio() != 0; }

}  // namespace rasolt
