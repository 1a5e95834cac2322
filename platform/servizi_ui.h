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

// Answers from a list, records everything. Answers: "OK", "Si", "No", "Annulla", "Interrompi",
// "Riprova", "Ignora" for boxes; any text for the input box ("<annulla>" cancels); a path for
// the file chooser ("<annulla>" or an empty list cancels). A box with no answer left takes its
// default button; an input box its default text.
class ServiziUIScriptati : public ServiziUI {
 public:
  ServiziUIScriptati() = default;
  explicit ServiziUIScriptati(std::vector<std::string> risposte);

  void AggiungiRisposta(std::string risposta) { risposte_.push_back(std::move(risposta)); }
  // Called with every event as it happens (the batch front end prints it).
  void SuEvento(std::function<void(const EventoUI&)> f) { eco_ = std::move(f); }
  // Pauses really wait (the batch front end without --no-pause).
  void PauseReali(bool si) { pauseReali_ = si; }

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
  void Segnale() override {}

 private:
  std::optional<std::string> Prossima();
  void Registra(EventoUI e);
  std::deque<std::string> risposte_;
  std::vector<EventoUI> eventi_;
  std::function<void(const EventoUI&)> eco_;
  bool pauseReali_ = false;
  std::string ultimoStato_;
};

}  // namespace rasolt
