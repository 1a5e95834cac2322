#pragma once
// The UI services of the desktop program: message boxes with the style's buttons, icon and
// default button, the input box, the file dialogs, the status bar of the main window, the
// progress frame in the dialog host, the busy pointer and the fixed pauses.
#include <QPointer>
#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "platform/qt/barra_stato.h"
#include "platform/qt/dialogo_ospite.h"
#include "platform/servizi_ui.h"

class QFileDialog;

namespace rasolt {

class CorniceAvanzamento;

// "Progetti (*.rsl)|*.rsl|Tutti|*.*" as a file dialog's filters: "Progetti (*.rsl)", "Tutti (*.*)".
std::string FiltriFileDialogo(std::string_view filtro);
// A text with the program's line breaks (CR, or CR LF) as a box shows it.
std::string TestoRiquadro(std::string_view testo);

class ServiziUIQt : public ServiziUI {
 public:
  // `versione` is the version line's number ("2012.04.1") the status bar shows when empty.
  explicit ServiziUIQt(std::string versione);
  ~ServiziUIQt() override;

  // The main window: owner of the boxes, disabled while a progress frame is open.
  void ImpostaFinestraPrincipale(QWidget* principale) { principale_ = principale; }
  // The status bar written through these services; it starts on the version line.
  void ImpostaBarraDiStato(BarraDiStatoQt* barra);
  // Pauses really wait (on by default; tests switch them off).
  void ImpostaPauseReali(bool si) { pauseReali_ = si; }
  // Boxes, input boxes and file dialogs are answered by `sostituto` instead of a window (the
  // program's smoke run, which must never wait for a user). Null restores the windows.
  void ImpostaSostituto(ServiziUI* sostituto) { sostituto_ = sostituto; }
  // Called with every file dialog before it shows (the program adds its preview pane there).
  void ImpostaPreparaDialogoFile(std::function<void(QFileDialog&)> prepara) { preparaDialogoFile_ = std::move(prepara); }

  Risposta Messaggio(std::string_view testo, int stile, std::string_view titolo) override;
  std::optional<std::string> Inserimento(std::string_view domanda, std::string_view titolo,
                                         std::string_view predefinito) override;
  std::string ScegliFile(const RichiestaFile& richiesta) override;
  void BarraDiStato(std::string_view testo, int coloreTesto, int coloreSfondo, bool grassetto) override;
  void AvanzamentoApri(std::string_view titolo) override;
  void Avanzamento(std::string_view riga1, std::string_view riga2, int percentuale) override;
  void AvanzamentoChiudi() override;
  void Clessidra(bool attiva) override;
  // The text beside the program: by the window the program sets, else in a plain text window.
  void MostraTesto(std::string_view titolo, std::string_view testo) override;
  bool MostraFileTesto(std::string_view titolo, const std::string& percorso) override;
  void ChiudiTesto() override;
  using FinestraTesto = std::function<void(std::string_view titolo, std::string_view testo)>;
  void ImpostaFinestraTesto(FinestraTesto mostra, std::function<void()> chiudi);
  // The window the program shows a file in; without one a file goes as its text.
  using FinestraFile = std::function<void(std::string_view titolo, const std::string& percorso)>;
  void ImpostaFinestraFile(FinestraFile mostra) { mostraFile_ = std::move(mostra); }
  void Pausa(double secondi) override;
  void Segnale() override;
  // Answers already given in a window of the program's own: the next questions with this title
  // take them in order instead of showing a box (a question with another title drops them).
  void RispostePreparate(std::string titolo, std::vector<Risposta> risposte);

  // The open progress frame, or null.
  CorniceAvanzamento* CorniceAperta() const;
  DialogoOspite* OspiteAvanzamento() const { return ospiteAvanzamento_; }

 private:
  std::string versione_;
  QPointer<QWidget> principale_;
  QPointer<BarraDiStatoQt> barra_;
  ServiziUI* sostituto_ = nullptr;
  std::function<void(QFileDialog&)> preparaDialogoFile_;
  bool pauseReali_ = true;
  QPointer<DialogoOspite> ospiteAvanzamento_;
  QPointer<QWidget> testo_;
  FinestraTesto mostraTesto_;
  FinestraFile mostraFile_;
  std::function<void()> chiudiTesto_;
  std::string titoloPreparato_;
  std::deque<Risposta> preparate_;
  CorniceAvanzamento* cornice_ = nullptr;
};

}  // namespace rasolt
