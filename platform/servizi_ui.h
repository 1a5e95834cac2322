#pragma once
// Everything the program asks of or shows to the user goes through this interface: message and
// question boxes, the input box, the file chooser, the status bar, the progress frame, the busy
// pointer and the fixed pauses. The desktop program implements it with dialogs; tests and the
// batch front end with ServiziUIScriptati.
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rasolt {

// Message-box styles: buttons in the low bits, plus an icon and a default button.
namespace Stile {
inline constexpr int OK = 0;
inline constexpr int OKAnnulla = 1;
inline constexpr int InterrompiRiprovaIgnora = 2;
inline constexpr int SiNoAnnulla = 3;
inline constexpr int SiNo = 4;
inline constexpr int RiprovaAnnulla = 5;
inline constexpr int Stop = 16;
inline constexpr int Domanda = 32;
inline constexpr int Esclamativo = 48;
inline constexpr int Informazione = 64;
inline constexpr int Predefinito2 = 256;
inline constexpr int Predefinito3 = 512;
}  // namespace Stile

// Buttons a message box answers with.
enum Risposta : int { RispOK = 1, RispAnnulla = 2, RispInterrompi = 3, RispRiprova = 4, RispIgnora = 5, RispSi = 6, RispNo = 7 };

// The line break inside message and prompt texts.
inline constexpr char Cr = '\r';

// Colours of the 16-colour palette used by the status bar.
namespace Colore {
inline constexpr int Nero = 0;
inline constexpr int GrigioChiaro = 7;
inline constexpr int VerdeChiaro = 10;
inline constexpr int GialloChiaro = 14;
inline constexpr int Bianco = 15;
}  // namespace Colore

struct RichiestaFile {
  bool salva = false;          // save dialog (else open)
  std::string titolo;
  std::string cartellaIniziale;
  std::string filtro;          // "Descrizione|*.ext|..."
  std::string nomeFile;        // initial name
};

// The buttons of a style, in order, and the one pressed by default.
std::vector<Risposta> PulsantiDiStile(int stile);
Risposta PulsantePredefinito(int stile);
// The button's name as the scripted answers and the batch's lines give it ("Si", "No", ...).
const char* NomePulsante(Risposta r);

// The button of `pulsanti` that a scripted answer names: the button's name or a word of the
// same meaning, whatever the letter case and the accents ("Si", "Sì", "S", "Yes"; "No", "N";
// "Annulla", "Cancel"; "OK"; "Interrompi", "Abort"; "Riprova", "Retry"; "Ignora", "Ignore"), or
// its number (6 Si, 7 No, 1 OK, 2 Annulla, ...); blanks around it do not count. nullopt when it
// names none of them.
std::optional<Risposta> PulsanteDaRisposta(std::string_view risposta, const std::vector<Risposta>& pulsanti);

// A question that the scripted answers cannot settle: the answer given names none of its
// buttons, or no answer is left where a choice must be made. Thrown by ServiziUIScriptati out of
// the command that asked, before the command acts on an answer; deliberately no std::exception,
// so that no reader's or command's own error handling can take it for a failure of its own.
class DomandaSenzaRisposta {
 public:
  DomandaSenzaRisposta(std::string_view testo, std::string_view titolo, int stile, std::optional<std::string> risposta);
  // One line naming the question (its title and last line), its buttons and the answer.
  std::string Riga() const;

 private:
  std::string domanda_;
  std::string titolo_;
  std::vector<Risposta> pulsanti_;
  Risposta predefinito_;
  std::optional<std::string> risposta_;
};

class ServiziUI {
 public:
  virtual ~ServiziUI() = default;
  // A modal message box; returns the button pressed.
  virtual Risposta Messaggio(std::string_view testo, int stile, std::string_view titolo) = 0;
  // The input box; nullopt when cancelled.
  virtual std::optional<std::string> Inserimento(std::string_view domanda, std::string_view titolo,
                                                 std::string_view predefinito) = 0;
  // The file chooser; an empty text when cancelled.
  virtual std::string ScegliFile(const RichiestaFile& richiesta) = 0;
  // The status bar: an empty text shows the version line.
  virtual void BarraDiStato(std::string_view testo, int coloreTesto, int coloreSfondo, bool grassetto) = 0;
  // The progress frame: opened with a caption, moved by steps, closed at the end of a run.
  virtual void AvanzamentoApri(std::string_view titolo) = 0;
  virtual void Avanzamento(std::string_view riga1, std::string_view riga2, int percentuale) = 0;
  virtual void AvanzamentoChiudi() = 0;
  virtual void Clessidra(bool attiva) = 0;
  // The text window: a text under a title (lines separated by CR LF), shown beside the program;
  // closing it when it is not open does nothing.
  virtual void MostraTesto(std::string_view titolo, std::string_view testo) = 0;
  // The text window on a file, shown as the file is (a formatted report formatted); false when
  // the window shows texts only, and the caller passes the file's text to MostraTesto.
  virtual bool MostraFileTesto(std::string_view /*titolo*/, const std::string& /*percorso*/) { return false; }
  virtual void ChiudiTesto() = 0;
  // A fixed pause that leaves a message readable.
  virtual void Pausa(double secondi) = 0;
  virtual void Segnale() = 0;
};

// One thing shown or asked, as recorded by ServiziUIScriptati.
struct EventoUI {
  enum class Tipo {
    Messaggio, Inserimento, File, BarraDiStato, AvanzamentoApri, Avanzamento, AvanzamentoChiudi, Pausa, Testo
  };
  Tipo tipo;
  std::string testo;   // message text, question, status text, progress lines, text window
  std::string titolo;  // box title, file-dialog title
  int stile = 0;       // message style; status-bar background colour
  std::string risposta;
  // The event as one line, as the batch front end prints it; the text window as its title line
  // followed by its own lines.
  std::string Riga() const;
};

// Answers from a list, records everything. A message box with a choice takes the next answer
// as PulsanteDaRisposta reads it; an answer that names none of its buttons throws
// DomandaSenzaRisposta. With no answer left it takes its default button, or, when answers are
// required (the batch front end without --yes), throws DomandaSenzaRisposta. A box with the OK
// button alone takes no answer. The input box takes any text ("<annulla>" cancels) and its
// default text when none is left; the file chooser a path ("<annulla>" or an empty list cancels).
class ServiziUIScriptati : public ServiziUI {
 public:
  ServiziUIScriptati() = default;
  explicit ServiziUIScriptati(std::vector<std::string> risposte);

  void AggiungiRisposta(std::string risposta) { risposte_.push_back(std::move(risposta)); }
  // Called with every event as it happens (the batch front end prints it).
  void SuEvento(std::function<void(const EventoUI&)> f) { eco_ = std::move(f); }
  // Pauses really wait (the batch front end without --no-pause).
  void PauseReali(bool si) { pauseReali_ = si; }
  // A question with a choice and no answer left stops instead of taking its default button.
  void RisposteObbligatorie(bool si) { risposteObbligatorie_ = si; }

  const std::vector<EventoUI>& Eventi() const { return eventi_; }
  // The events of one kind, for tests.
  std::vector<EventoUI> Eventi(EventoUI::Tipo tipo) const;
  void AzzeraEventi() { eventi_.clear(); }
  std::size_t RisposteRimaste() const { return risposte_.size(); }
  const std::string& UltimoStato() const { return ultimoStato_; }

  Risposta Messaggio(std::string_view testo, int stile, std::string_view titolo) override;
  std::optional<std::string> Inserimento(std::string_view domanda, std::string_view titolo,
                                         std::string_view predefinito) override;
  std::string ScegliFile(const RichiestaFile& richiesta) override;
  void BarraDiStato(std::string_view testo, int coloreTesto, int coloreSfondo, bool grassetto) override;
  void AvanzamentoApri(std::string_view titolo) override;
  void Avanzamento(std::string_view riga1, std::string_view riga2, int percentuale) override;
  void AvanzamentoChiudi() override;
  void Clessidra(bool) override {}
  void MostraTesto(std::string_view titolo, std::string_view testo) override;
  void ChiudiTesto() override {}
  void Pausa(double secondi) override;
  void Segnale() override { ++segnali_; }
  // The beeps given so far.
  int Segnali() const { return segnali_; }

 private:
  std::optional<std::string> Prossima();
  void Registra(EventoUI e);
  std::deque<std::string> risposte_;
  std::vector<EventoUI> eventi_;
  std::function<void(const EventoUI&)> eco_;
  bool pauseReali_ = false;
  bool risposteObbligatorie_ = false;
  std::string ultimoStato_;
  int segnali_ = 0;
};

}  // namespace rasolt
