#pragma once
// The calculation-parameter window " Parametri di Calcolo": six tabs of frames built from the
// caption table of the model, the 35 parameter boxes, the option arrays as button groups (id =
// element) and the check boxes of the 44 options, the comparison project, the FRP product list
// and the VeT button. It edits a copy (StatoFinestraParametri); OK hands it to the sheet, Annulla
// drops it.
#include <QDialog>
#include <map>
#include <memory>
#include <string>

#include "model/comando_parametri.h"
#include "shell/comandi/finestra_parametri_stato.h"

class QAbstractButton;
class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QTabWidget;

namespace rasolt {

class Bussola;
class SchemaMasse;

class FinestraParametriQt : public QDialog {
 public:
  FinestraParametriQt(Sessione& s, const SchedaParametri& scheda, QWidget* genitore = nullptr);
  ~FinestraParametriQt() override;

  // The command's window: shown modally over `genitore`; the sheet takes the values after OK.
  static FinestraParametri Finestra(QWidget* genitore);

  QTabWidget* Schede() const { return schede_; }
  QLineEdit* Casella(int i) const { return caselle_.at(i); }
  QLabel* Etichetta(int k) const;
  QGroupBox* Cornice(const std::string& nome) const;
  QButtonGroup* Gruppo(const std::string& nome) const;
  QAbstractButton* Spunta(const std::string& nome) const;
  QLineEdit* Confronto() const { return confronto_; }
  SchemaMasse* ImmagineMasse() const { return schemaMasse_; }
  Bussola* ImmagineNord() const { return bussola_; }
  const StatoFinestraParametri& Stato() const { return *stato_; }
  // OK: the sheet takes the window's values.
  void Conferma(SchedaParametri& scheda) const { stato_->Conferma(scheda); }

 protected:
  bool eventFilter(QObject* oggetto, QEvent* evento) override;

 private:
  void Costruisci();
  QWidget* ControlloDaTabella(int indice, QGroupBox* cornice);
  void ControlliSchedaCorrente();
  void AggiornaCaselle();
  void AggiornaEtichette();
  void AggiornaOpzioni();
  // The mass schemes and the compass after the values they show.
  void AggiornaImmagini();
  void ConvalidaCasella(int d);
  void ConvalidaConfronto();

  Sessione& s_;
  std::unique_ptr<StatoFinestraParametri> stato_;
  QTabWidget* schede_ = nullptr;
  std::map<int, QLineEdit*> caselle_;
  std::map<int, QLabel*> etichette_;
  std::map<std::string, QGroupBox*> cornici_;
  std::map<std::string, QButtonGroup*> gruppi_;
  std::map<std::string, QAbstractButton*> spunte_;
  QLineEdit* confronto_ = nullptr;
  QComboBox* prodotti_ = nullptr;
  SchemaMasse* schemaMasse_ = nullptr;
  Bussola* bussola_ = nullptr;
  bool convalida_ = false;
};

}  // namespace rasolt
