#pragma once
// The global proposals dialog of the expert system, " Proposte di Intervento: Parametri Globali":
// eleven boxes coloured by their state, the message line of the box last reached, and the
// information page of its proposal.
#include <QWidget>
#include <array>

#include "model/modello.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace rasolt {

class Sessione;

class CorniceInterventiGlobali : public QWidget {
 public:
  CorniceInterventiGlobali(Sessione& s, QWidget* principale);
  // The boxes as ticked (a greyed box counts as not ticked).
  std::array<bool, kNumInterventiGlobali> Caselle() const;
  QCheckBox* Casella(int i) const { return caselle_[static_cast<std::size_t>(i)]; }
  QLabel* Messaggio() const { return messaggio_; }
  QPushButton* Informazioni() const { return info_; }
  // A box reached or clicked: its message, and a box that cannot change goes back to its state.
  void Raggiunta(int i);

 protected:
  bool eventFilter(QObject* oggetto, QEvent* evento) override;

 private:
  void Colora(int i);
  Sessione& s_;
  QWidget* principale_;
  std::array<QCheckBox*, kNumInterventiGlobali> caselle_{};
  QLabel* messaggio_;
  QPushButton* info_;
  int corrente_ = 0;
};

// The dialog after the states are recomputed; confirmed, the free proposals take their boxes.
void MostraInterventiGlobali(QWidget* principale, Sessione& s);

}  // namespace rasolt
