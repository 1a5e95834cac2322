#pragma once
// The command box of the data windows: one line of text laid over the grid, just below the
// current cell, where the values of a typed command are entered. Enter hands back the text
// upper-cased and closes the box; Esc or the loss of the focus closes it and nothing runs.
#include <QLineEdit>
#include <functional>
#include <string>

class QTableView;

namespace rasolt {

class CasellaComando : public QLineEdit {
 public:
  // The box belongs to `griglia`'s window; it is hidden until Apri.
  explicit CasellaComando(QWidget* genitore);

  // Opens the box under the current cell of the view (its left edge, below its row), empty and
  // with the focus, for the command `parola`.
  void Apri(QTableView* vista, const std::string& parola);
  const std::string& Parola() const { return parola_; }

  // Enter: the text upper-cased. Closed without running (Esc, focus lost, Chiudi).
  std::function<void(const std::string& parola, const std::string& testo)> SuInvio;
  std::function<void()> SuChiusura;
  void Chiudi();

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;

 private:
  std::string parola_;
  bool chiudendo_ = false;
};

}  // namespace rasolt
