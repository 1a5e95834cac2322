#pragma once
// The drawing windows' companions owned by the main window: the drawing-parameter window, the
// legend window and the image gallery. At most one of the first two is open, and opening any of
// the three closes the others (the gallery closes the legend and the parameter window, each of
// those closes the gallery).
#include <QPointer>
#include <QWidget>
#include <functional>

namespace rasolt {

class FinestraGalleria;
class FinestraLegenda;
class FinestraParametriDisegno;
class Sessione;
struct StatoDisegno;

class FinestreAusiliarieDisegno {
 public:
  FinestreAusiliarieDisegno(Sessione& s, StatoDisegno& d, QWidget* principale);
  ~FinestreAusiliarieDisegno();

  // Recolours and redraws drawing window 6 or 7 (set by whoever opens the drawing windows).
  std::function<void(int finestra)> Ridisegna;
  // Clamps a window-table entry to the work area (the shell's rule).
  std::function<void(int numero)> ControllaDimensioni;

  // The parameter window on drawing window `finestra`'s type; the legend of that window.
  FinestraParametriDisegno* ApriParametri(int finestra);
  FinestraLegenda* ApriLegenda(int finestra);
  FinestraGalleria* ApriGalleria();
  void ChiudiParametri();
  void ChiudiLegenda();
  void ChiudiGalleria();

  FinestraParametriDisegno* Parametri() const;
  FinestraLegenda* Legenda() const;
  FinestraGalleria* Galleria() const;

 private:
  Sessione& s_;
  StatoDisegno& d_;
  QWidget* principale_;
  QPointer<FinestraParametriDisegno> parametri_;
  QPointer<FinestraLegenda> legenda_;
  QPointer<FinestraGalleria> galleria_;
};

}  // namespace rasolt
