#pragma once
// The processing-report frame " Rapporto di Elaborazione": the verdicts, the coloured cell of each
// check grouped as the analyses run them, the coefficient lines, the button cycling the mode of
// the coefficients, and the buttons of the Legge 61/98 sheet and of the in-plane summary.
#include <QDialog>
#include <map>

#include "report/rapporto_elaborazione.h"

class QLabel;
class QPushButton;

namespace rasolt {

class CorniceRapportoQt : public QDialog {
 public:
  CorniceRapportoQt(Sessione& s, RapportoElaborazione r, QWidget* genitore = nullptr);

  // Shows the frame modally for the session's results.
  static void Mostra(Sessione& s, QWidget* genitore);

  QLabel* Titolo(int k) const { return titoli_.at(k); }
  QLabel* Risultato(int i) const { return risultati_.at(i); }
  QPushButton* Modalita() const { return modalita_; }
  QPushButton* Riepilogo() const { return riepilogo_; }

 private:
  void Aggiorna();
  Sessione& s_;
  RapportoElaborazione r_;
  std::map<int, QLabel*> titoli_;
  std::map<int, QLabel*> nomi_;
  std::map<int, QLabel*> risultati_;
  QPushButton* modalita_;
  QPushButton* legge61_;
  QPushButton* riepilogo_;
};

}  // namespace rasolt
