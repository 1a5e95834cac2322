#pragma once
// The status bar at the foot of the main window: one label on a coloured strip, written with a
// text, a text colour, a background colour and a weight (palette numbers).
#include <QWidget>
#include <string>
#include <string_view>

class QLabel;

namespace rasolt {

// What the status bar shows for a request: an empty text shows the version line (" Versione
// 2012.04.1 " in colour 8 on 15, not bold); any other text is shown trimmed, with one blank on
// each side.
struct ContenutoBarraDiStato {
  std::string testo;
  int primo = 0;
  int sfondo = 15;
  bool grassetto = false;
  bool operator==(const ContenutoBarraDiStato&) const = default;
};
ContenutoBarraDiStato ComponiBarraDiStato(std::string_view testo, int primo, int sfondo, bool grassetto,
                                          std::string_view versione);

class BarraDiStatoQt : public QWidget {
 public:
  explicit BarraDiStatoQt(QWidget* genitore = nullptr);
  void Mostra(const ContenutoBarraDiStato& contenuto);
  const ContenutoBarraDiStato& Contenuto() const { return contenuto_; }
  QLabel* Etichetta() const { return etichetta_; }

 private:
  QLabel* etichetta_;
  ContenutoBarraDiStato contenuto_;
};

}  // namespace rasolt
