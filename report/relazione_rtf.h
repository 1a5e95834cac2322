#pragma once
// The report being written: the RTF file open for output, the RTF words every writer composes
// its lines with, the depth of the open groups and the mode of the run. One object per run,
// made by the driver and passed to every writer; nothing of it survives the run.
//
// The report is plain text that is also RTF: a header copied from Files/StartRtf.txt, lines of
// control words and fixed-width tables in the monospaced font 11, a trailer from StopRtf.txt.
// Readers stop at the "}" that closes the document and refuse a document left open, so the
// object counts the groups: every part of the report (a chapter, a copied file) ends at the
// depth it began, a "}" that would close a group opened before it is dropped, and a run that
// is interrupted still closes its groups and writes the trailer.
#include <cstdint>
#include <string>
#include <string_view>

#include "model/record.h"
#include "platform/file_testo.h"
#include "platform/vettore.h"

namespace rasolt {

struct ProgettoSessione;

class Sessione;

// The extension of the report files, part of the prompts, titles and file names.
inline constexpr const char* kEstensioneRelazione = "rtf";
inline constexpr const char* kFileIntestazioneRtf = "StartRtf.txt";
inline constexpr const char* kFileChiusuraRtf = "StopRtf.txt";
// Lines of the header copied into every report; the last is left without a line end.
inline constexpr int kRigheIntestazioneRtf = 8;

// The RTF words through which every writer composes its lines.
struct ParoleRtf {
  std::string Par = "\\par ";       // starts every report line
  std::string Apri = "{";           // opens a group
  std::string Chiudi = "}";         // closes a group
  std::string Spazio = " ";         // ends a run of control words
  std::string Colore6 = "\\cf6";    // a value failing its check
  std::string Colore2 = "\\cf2";    // reinforced-concrete and steel elements in the check chapters
  std::string Colore11 = "\\cf11";  // a coefficient meeting its target
  std::string Corpo16 = "\\fs16";   // 8-point body text
  std::string Corpo18 = "\\fs18";   // 9-point text of the coefficient summary
  std::string Grassetto = "\\b";
  std::string Font11 = "\\f11";     // the monospaced font of all tables
};

// The words as the header template defines them (font 11, colours 2, 6 and 11).
ParoleRtf ImpostaParoleRtf();

// A text of the model or of the user (a name, a comment) made safe inside RTF: "\", "{" and "}"
// escaped, a character that Windows-1252 cannot hold written as \uN?, a control character as a
// blank. Applied after the cell is formatted, so the printed width stays that of the text.
std::string TestoRtf(std::string_view testo);

class RelazioneRtf {
 public:
  // The report file at `percorso`, replaced as a whole when the run closes it (errors 76 and 75
  // as ScrittoreTesto). Silent runs write the per-chapter files of the working folder.
  RelazioneRtf(Sessione& s, std::string percorso, bool silenziosa);
  RelazioneRtf(const RelazioneRtf&) = delete;
  RelazioneRtf& operator=(const RelazioneRtf&) = delete;

  Sessione& s;
  const ParoleRtf P;
  bool Silenziosa() const { return silenziosa_; }
  const std::string& Percorso() const { return scrittore_.Percorso(); }

  // Raw RTF continuing the current line, and raw RTF ending it (CR LF).
  void Testo(std::string_view rtf);
  void Riga(std::string_view rtf = {});
  // The groups open at this point (1 inside the document, after the header).
  int Profondita() const { return profondita_; }

  // A part of the report that ends at the depth it began: InizioSezione returns what
  // FineSezione needs; FineSezione closes the groups the part left open.
  int InizioSezione();
  void FineSezione(int precedente);

  // Copies the first eight lines of Files/StartRtf.txt, the last without a line end: error 53
  // when it is missing, 62 when it is shorter, 13 when it does not open an RTF document. Nothing
  // is written before the whole header has been read.
  void ScriviIntestazioneRtf();
  // Closes every group but the document's, then writes the first line of Files/StopRtf.txt as
  // far as the "}" that closes the document (adding it when the line lacks it).
  void ScriviChiusuraRtf();
  // n lines holding "\par " alone; nothing for n below 1.
  void ScriviRigheVuote(int n);
  // Copies a text file line by line (an RTF fragment: its braces cannot unbalance the report).
  void CopiaFileInRelazione(const std::string& percorso);
  // Copies the lines of an RTF fragment from the reader's position up to the first line holding
  // `fine` (not written; error 62 when the file ends first), or to its end when `fine` is empty.
  void CopiaRighe(LettoreTesto& f, std::string_view fine);
  // The method description Files/<NN>rtf.txt of chapter n and two blank lines, when the option
  // "Descrizione metodi" is set or n is 2; nothing when the file does not exist.
  void CopiaDescrizioneCapitolo(int n);
  // Chapter 1: the project comment, one report line per comment line, then two blank lines.
  void ScriviCapitoloCommento();

  // Writes the finished report to disk.
  void Concludi();
  // The end of an interrupted run: the groups are closed and the trailer written (or the
  // document closed when the trailer cannot be read), so the partial report opens. A run that
  // failed before the header was written leaves no file.
  void ConcludiInterrotta();

  // Displacements of the floors (1..N) and of the walls (1..NumPareti) read by LeggiSpostamenti
  // for the displacement appendix, which sizes them.
  Vettore<Terna> SpostamentiPiano;
  Vettore<Terna> SpostamentiPareti;

 private:
  void ScriviGrezzo(std::string_view rtf, bool fineRiga);
  void ChiudiFinoA(int profondita);
  ScrittoreTesto scrittore_;
  bool silenziosa_;
  bool intestazioneScritta_ = false;
  bool concluso_ = false;
  int profondita_ = 0;
  int pavimento_ = 1;  // a "}" at this depth would close a group the current part did not open
  bool barra_ = false;  // the last character written was a backslash not yet paired
};

// The check cell of a table: "X" when the flag is set, else a blank, centred in `larghezza`
// characters: (larghezza \ 2) blanks, the mark, the rest of the width.
std::string FormattaSegno(bool flag, int larghezza);

// Calculation parameter i (1..35) in the mask of its index ("0.00", "0.0", "0.000" or "0")
// and one blank.
std::string FormattaParametro(const ProgettoSessione& s, int i);

// Reads the displacement block of combination `combinazione` (5 or 6) and direction `direzione`
// ("X" or "Y") of group `codice`, floor `piano`, into SpostamentiPiano(piano) and the
// SpostamentiPareti of the floor's walls. Error 62 when a marker is missing, the reader's
// errors for a missing or short file.
void LeggiSpostamenti(RelazioneRtf& r, int piano, int codice, std::string_view direzione, int combinazione);
// The same from the floor's group already read into memory: the search starts again from its
// beginning.
void LeggiSpostamenti(RelazioneRtf& r, LettoreTesto& f, int piano, int codice, std::string_view direzione,
                      int combinazione);

}  // namespace rasolt
