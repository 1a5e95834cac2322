#pragma once
// The print-options window " Stampa su file rtf": four tabs of chapter boxes with their group
// labels, a group head giving its tick to its group; OK and Annulla on every tab.
#include <QDialog>
#include <map>

#include "report/opzioni_stampa.h"

class QCheckBox;
class QLabel;
class QTabWidget;

namespace rasolt {

class FinestraStampaQt : public QDialog {
 public:
  FinestraStampaQt(Sessione& s, SchedaStampa& scheda, QWidget* genitore = nullptr);

  // The command's window, modal over `genitore`.
  static FinestraStampa Finestra(QWidget* genitore);

  QCheckBox* Casella(int n) const { return caselle_.at(n); }
  QLabel* Etichetta(int i) const { return etichette_.at(i); }
  QTabWidget* Schede() const { return schede_; }

 private:
  void AggiornaCaselle();
  Sessione& s_;
  SchedaStampa& scheda_;
  QTabWidget* schede_;
  std::map<int, QCheckBox*> caselle_;
  std::map<int, QLabel*> etichette_;
};

}  // namespace rasolt
