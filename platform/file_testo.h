#pragma once
// Sequential text files: the item writer and the item reader that every file of the program
// goes through. On disk the text is Windows-1252 with CR LF; in memory it is UTF-8.
//
// A data line is a list of items separated by commas: a text in double quotes, a number in
// plain decimal notation, a flag as -1 or 0. The reader is a stream of items, not a line
// parser: an item ends at a comma or at a line end, a quoted text may hold commas, so a reader
// may take one written line in several reads and several lines in one loop.
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "platform/errori.h"

namespace rasolt {

// One item of a data line.
class Voce {
 public:
  Voce(int16_t v) : v_(static_cast<int64_t>(v)) {}
  Voce(int32_t v) : v_(static_cast<int64_t>(v)) {}
  Voce(int64_t v) : v_(v) {}
  Voce(float v) : v_(v) {}
  Voce(double v) : v_(v) {}
  Voce(bool v) : v_(static_cast<int64_t>(v ? -1 : 0)) {}
  Voce(const char* v) : v_(std::string(v)) {}
  Voce(std::string v) : v_(std::move(v)) {}
  Voce(std::string_view v) : v_(std::string(v)) {}
  // The item as it stands in the file (UTF-8; quoted and made safe for a text).
  std::string Scritta() const;

 private:
  std::variant<int64_t, float, double, std::string> v_;
};

// A text item cannot hold a double quote (the format has no escape) nor a line break: the
// writer puts an apostrophe for the quote and a blank for the break.
std::string TestoSicuroPerVoce(std::string_view testo);
// The same without blanks around it: trimmed after a line break has become a blank, so that a
// text saved, read back and saved again is written the same way.
std::string TestoSicuroRifilato(std::string_view testo);

// A whole file's bytes, read at once: error 53 when the file is missing, 76 when its folder is,
// 64 when its name is too long for the file system, 75 when it cannot be read (or is no file on
// disk: a folder, a pipe), 1001 when it is larger than `limite` bytes. Every error names the
// file, and the cause when the system gives one.
std::string LeggiByteFile(const std::string& percorso, std::size_t limite);
// Error 1001 for the file at `percorso`, larger than a reader takes: the cause names the limit.
ErroreRunTime FileTroppoGrande(const std::string& percorso, std::size_t limite);
// A size as a person reads it: "64 MB", "4 KB", "300 byte".
std::string DescriviDimensione(std::size_t byte);
// Writes a whole file: the bytes go to a temporary file in the same folder, which then replaces
// the old file in one rename, so a crash at any point leaves either the old file or the new one
// (`durevole`: flushed to disk first). On failure the error of the system (ErroreDiSistema: 61
// for a full disk, 75 for a file or folder that cannot be written...) names the file, and the
// old file is untouched.
void SostituisciFile(const std::string& percorso, const std::string& byte, bool durevole);

// A file read piece by piece, so that a large one is never held whole: the errors of
// LeggiByteFile when it cannot be opened (a pipe or a folder is refused), the system's error
// naming it when a read fails.
class FileInLettura {
 public:
  explicit FileInLettura(const std::string& percorso);
  ~FileInLettura();
  FileInLettura(const FileInLettura&) = delete;
  FileInLettura& operator=(const FileInLettura&) = delete;
  // Up to `n` bytes into `dove`; 0 at the end of the file.
  std::size_t Leggi(char* dove, std::size_t n);
  // The file's size when it was opened.
  std::size_t Dimensione() const { return dimensione_; }

 private:
  std::string percorso_;
  int fd_ = -1;
  std::size_t dimensione_ = 0;
};

// A file written piece by piece to disk under the name given (created or emptied), through a
// buffer of a few tens of kilobytes: the caller puts it in place or deletes it. Every failure is
// the system's error naming the file.
class FileInScrittura {
 public:
  explicit FileInScrittura(std::string percorso);
  ~FileInScrittura();
  FileInScrittura(const FileInScrittura&) = delete;
  FileInScrittura& operator=(const FileInScrittura&) = delete;
  void Scrivi(std::string_view byte);
  // Writes what the buffer holds and closes the file.
  void Chiudi();
  const std::string& Percorso() const { return percorso_; }

 private:
  std::string percorso_;
  int fd_ = -1;
  std::string buffer_;
};

// For tests: the writes of this process fail as on a full disk once `byte` more bytes have been
// written; nullopt gives the disk back.
void LimitaSpazioDiscoPerProva(std::optional<std::size_t> byte);
// For tests, whatever the user (root writes anywhere): the files of this process in the folder
// `cartella` cannot be created or written, as in a folder without write permission; nullopt
// lifts it.
void CartellaInSolaLetturaPerProva(std::optional<std::string> cartella);

enum class ModoScrittura {
  Sostituisci,  // a new file replaces the old one only when complete (temporary file + rename)
  Accoda,       // the lines are appended to the file (created when missing)
};

class ScrittoreTesto {
 public:
  // Fails with error 76 when the folder does not exist, 64 when the name is too long for the
  // file system and 75 when the file or the folder cannot be written, each naming the file and
  // the cause.
  explicit ScrittoreTesto(std::string percorso, ModoScrittura modo = ModoScrittura::Sostituisci,
                          bool durevole = false);
  ~ScrittoreTesto();
  ScrittoreTesto(const ScrittoreTesto&) = delete;
  ScrittoreTesto& operator=(const ScrittoreTesto&) = delete;

  // A raw line, written as it is (its own CR LF pairs make several lines); it continues the
  // text that Testo left without a line end.
  void Riga(std::string_view testo = {});
  // Raw text without a line end: the next Testo or Riga continues the same line.
  void Testo(std::string_view testo);
  // One data line of items separated by commas.
  void Voci(std::initializer_list<Voce> voci);
  // Builds a data line item by item; FineRiga ends it.
  void Accoda(const Voce& voce);
  void FineRiga();

  // Writes the file to disk (for Sostituisci: renames the complete file over the old one).
  // On failure the system's error naming the file (61 for a full disk); the old file is then
  // untouched.
  void Chiudi();
  const std::string& Percorso() const { return percorso_; }

 private:
  std::string percorso_;
  ModoScrittura modo_;
  bool durevole_;
  bool chiuso_ = false;
  bool rigaAperta_ = false;
  std::string buffer_;
};

// The errors of reading an item or a line (13 for a text where a number stands, 6 for a number
// out of range, 62 past the end) name the file the reader was made from and the line, with the
// item found; a reader of bytes in memory names what `percorso` says, or nothing.
class LettoreTesto {
 public:
  // Reads the whole file; the errors of LeggiByteFile.
  static LettoreTesto DaFile(const std::string& percorso, std::size_t limite = 64u << 20);
  // Reads from bytes already in memory (Windows-1252), read from the file `percorso`.
  explicit LettoreTesto(std::string byte, std::string percorso = {});

  // A whole line from the current position, without its line end (a title skipped, a raw line).
  std::string LeggiRiga();
  // The same line as the file holds it (Windows-1252), a view of the bytes read.
  std::string_view LeggiRigaGrezza();
  // One item as a text (quotes removed, blanks around an unquoted item dropped).
  std::string LeggiTesto();
  // One item as a number; an item that is no number raises error 13, an Integer or Long out of
  // range error 6. Integers round halves to the even one ("2.5" reads 2).
  int16_t LeggiIntero();
  int32_t LeggiLungo();
  float LeggiSingolo();
  double LeggiDoppio();
  // One item as a flag: true (-1) for any non-zero number.
  bool LeggiFlag();
  // The end of the file has been reached.
  bool FineFile() const;
  std::size_t Posizione() const { return pos_; }
  // Goes back (or on) to a position Posizione() gave: a file walked again without reading it
  // from disk a second time.
  void Riposiziona(std::size_t posizione) { pos_ = posizione < fine_ ? posizione : fine_; }
  // The bytes not read yet, as the file holds them (Windows-1252), without a final Ctrl-Z.
  std::string_view Resto() const { return std::string_view(byte_).substr(pos_, fine_ - pos_); }
  // The file read, as the constructor was told it (empty for bytes of no file).
  const std::string& Percorso() const { return percorso_; }
  // The line (from 1) where the last item or line read began.
  std::size_t RigaCorrente() const { return RigaDi(inizio_); }
  // The error `e`, found at the current line of this file (as it stands when the file is unknown).
  ErroreRunTime Errore(const ErroreRunTime& e) const;

 private:
  // The next item as the file holds it, a view of the bytes read.
  std::string_view VoceGrezza();
  void SaltaFineRiga();
  bool FineRigaQui() const;
  std::size_t RigaDi(std::size_t posizione) const;
  [[noreturn]] void Fallisci(int numero, std::string_view trovato = {}) const;
  std::string byte_;
  std::string percorso_;
  std::size_t pos_ = 0;
  std::size_t fine_ = 0;
  std::size_t inizio_ = 0;
  // The line count up to a position, kept so that errors counted one after another walk the
  // bytes once.
  mutable std::size_t contatoFino_ = 0;
  mutable std::size_t righeContate_ = 0;
};

}  // namespace rasolt
