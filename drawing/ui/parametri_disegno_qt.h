#pragma once
// The drawing-parameter window "Parametri di Disegno [<type> - 2D]": a tool window above the
// others with five tabs (data, processing, picture, forces and stresses, analysis), each with
// OK, Annulla and Applica. It opens on the current drawing window's type with the values of the
// drawing options; OK and Applica store them and redraw that window, Annulla stores nothing.
#include <QWidget>
#include <array>
#include <functional>
#include <map>

#include "drawing/parametri_disegno.h"

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QRadioButton;
class QScrollArea;
class QTabWidget;

namespace rasolt {

class CasellaNumerica;

class FinestraParametriDisegno : public QWidget {
 public:
  // `ridisegna` recolours and redraws the current drawing window after OK and Applica.
  FinestraParametriDisegno(Sessione& s, StatoDisegno& d, QWidget* principale, std::function<void()> ridisegna);
  ~FinestraParametriDisegno() override;

  QTabWidget* Schede() const { return schede_; }
  QCheckBox* Opzione(int i) const { return opzioni_.at(i); }
  CasellaNumerica* Casella(int c) const { return caselle_.at(static_cast<std::size_t>(c)); }
  QButtonGroup* Gruppo(const std::string& nome) const { return gruppi_.at(nome); }
  QGroupBox* Cornice(const std::string& nome) const { return cornici_.at(nome); }
  QAbstractButton* Spunta(const std::string& nome) const { return spunte_.at(nome); }
  // The buttons of the tab shown.
  void OK();
  void Applica();
  void Annulla();
  // The controls' values as OK would store them.
  ValoriParametriDisegno Valori() const;

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void showEvent(QShowEvent* e) override;

 private:
  void Costruisci();
  QWidget* SchedaDati();
  QWidget* SchedaElaborazioni();
  QWidget* SchedaImmagine();
  QWidget* SchedaForze();
  QWidget* SchedaAnalisi();
  QGroupBox* CorniceOpzioni(const char* titolo, std::initializer_list<int> indici);
  QButtonGroup* GruppoOpzioni(const std::string& nome, QGroupBox* cornice, std::initializer_list<const char*> voci);
  CasellaNumerica* NuovaCasella(int16_t c);
  void Riempi();
  void ControlliSchedaCorrente();
  void Valida(int16_t c);
  void Scarica();

  Sessione& s_;
  StatoDisegno& d_;
  std::function<void()> ridisegna_;
  AperturaParametriDisegno apertura_;
  std::array<int32_t, kNumCaselleParametro> ultimi_{};
  QTabWidget* schede_ = nullptr;
  QScrollArea* scorrimento_ = nullptr;
  std::map<int, QCheckBox*> opzioni_;
  std::array<CasellaNumerica*, kNumCaselleParametro> caselle_{};
  std::map<std::string, QButtonGroup*> gruppi_;
  std::map<std::string, QGroupBox*> cornici_;
  std::map<std::string, QAbstractButton*> spunte_;
  bool scaricata_ = false;
  bool collocata_ = false;
};

}  // namespace rasolt
