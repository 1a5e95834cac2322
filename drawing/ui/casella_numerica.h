#pragma once
// The number box of the drawing windows, the drawing-parameter window and the gallery: it selects
// its whole text on focus and click, lets through the keys its owner accepts (Backspace and the
// editing keys always), takes its value on Enter and on leaving, and puts the last value back on
// Esc; Enter and Esc are swallowed.
#include <QLineEdit>
#include <cstddef>
#include <functional>
#include <string>

namespace rasolt {

class CasellaNumerica : public QLineEdit {
 public:
  explicit CasellaNumerica(QWidget* genitore = nullptr);

  std::string Testo() const { return text().toStdString(); }
  void ImpostaTesto(const std::string& t) { setText(QString::fromStdString(t)); }

  // A typed character passes (the text's length and whether part of it is selected).
  std::function<bool(char c, std::size_t lunghezza, bool selezione)> Ammesso;
  std::function<void()> SuInvio;
  std::function<void()> SuUscita;
  std::function<void()> SuEsc;

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
};

}  // namespace rasolt
