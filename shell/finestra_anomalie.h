#pragma once
// The check-up's anomaly dialog " Check-up Dati: Anomalie rilevate": the report of ErrAnom.txt in
// a rich-text view, the kinds to highlight by selection, whether to correct them automatically
// and, when the analysis asked, whether to go on with it; Copia puts the report on the clipboard
// as RTF. Closing it by either button keeps the choices. The check-up asks its questions one by
// one; the dialog gives their answers, in their order.
#include <QDialog>
#include <vector>

#include "platform/servizi_ui.h"

class QCheckBox;
class QPushButton;
class QRadioButton;

namespace rasolt {

class Sessione;
class VistaRtf;

class FinestraAnomalie : public QDialog {
 public:
  FinestraAnomalie(Sessione& s, bool visibile, QWidget* genitore = nullptr);


  VistaRtf* Vista() const { return vista_; }
  QCheckBox* Evidenzia(int i) const { return evidenzia_[i]; }
  QRadioButton* Correggi(bool si) const { return si ? correggiSi_ : correggiNo_; }
  QRadioButton* Prosegui(bool si) const { return si ? proseguiSi_ : proseguiNo_; }
  QPushButton* Copia() const { return copia_; }
  // The answers to the check-up's questions, in their order: highlight angles, alignments,
  // strips; correct; and, when shown, go on with the analysis.
  std::vector<Risposta> Risposte() const;

 private:
  Sessione& s_;
  VistaRtf* vista_;
  QCheckBox* evidenzia_[3] = {};
  QRadioButton* correggiSi_;
  QRadioButton* correggiNo_;
  QRadioButton* proseguiSi_;
  QRadioButton* proseguiNo_;
  QPushButton* copia_;
};

}  // namespace rasolt
