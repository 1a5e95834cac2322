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
#include <string>
#include <string_view>
#include <variant>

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
// 64 when its name is too long for the file system, 75 when it cannot be read, 7 when it is
// larger than `limite` bytes.
std::string LeggiByteFile(const std::string& percorso, std::size_t limite);
// Writes a whole file: the bytes go to a temporary file in the same folder, which then replaces
// the old file in one rename, so a crash at any point leaves either the old file or the new one
// (`durevole`: flushed to disk first). Error 75 on failure (64 for a name too long), with the
// old file untouched.
void SostituisciFile(const std::string& percorso, const std::string& byte, bool durevole);

enum class ModoScrittura {
  Sostituisci,  // a new file replaces the old one only when complete (temporary file + rename)
  Accoda,       // the lines are appended to the file (created when missing)
};

class ScrittoreTesto {
 public:
  // Fails with error 76 when the folder does not exist, 64 when the name is too long for the
  // file system and 75 when the file or the folder cannot be written.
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
  // Error 75 on failure; the old file is then untouched.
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

class LettoreTesto {
 public:
  // Reads the whole file; error 53 when missing, 76 when its folder is, 75 when it cannot be
  // read, 7 when it is larger than `limite` bytes.
  static LettoreTesto DaFile(const std::string& percorso, std::size_t limite = 64u << 20);
  // Reads from bytes already in memory (Windows-1252).
  explicit LettoreTesto(std::string byte);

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

 private:
  // The next item as the file holds it, a view of the bytes read.
  std::string_view VoceGrezza();
  void SaltaFineRiga();
  bool FineRigaQui() const;
  std::string byte_;
  std::size_t pos_ = 0;
  std::size_t fine_ = 0;
};

}  // namespace rasolt
