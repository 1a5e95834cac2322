#pragma once
// The navigator, window 18: a tree on the left of the work area offering every command. A node
// presses a button of the main toolbars (their routing does the work), opens a data window at a
// grid column, opens a data window and leaves it a command, or runs one of a few special actions.
// Its expanded nodes survive between runs (TreeView.txt) and in the user's saved layout
// (TV_Personal.txt).
#include <QPushButton>
#include <string>
#include <vector>

#include "platform/qt/finestra_figlia.h"
#include "shell/navigatore.h"

class QLabel;
class QMenu;
class QSizeGrip;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

namespace rasolt {

class FinestraPrincipale;
class Sessione;

class FinestraNavigatore : public FinestraFiglia {
 public:
  static constexpr int kNumero = 18;

  explicit FinestraNavigatore(FinestraPrincipale& principale);
  ~FinestraNavigatore() override;

  static std::vector<std::string> Procedure();
  InsiemiAbilitati Abilitati() const override;
  void Attivata() override;
  void Disattivata() override;

  // The status labels and the bold state of the nodes whose button shows a pressed state.
  void AggiornamentoControlli();
  // Runs the node of `chiave` as a click does.
  void EseguiNodo(const QString& chiave);
  void CaricaPersonalizzazione();
  void SalvaPersonalizzazione();
  void CambiaLarghezza();
  // The font commands of the Opzioni menu: the navigator is built again at the new size.
  void Ingrandisci();
  void Riduci();
  void CaratteriNormali();

  QTreeWidget* Albero() const { return albero_; }
  QTreeWidgetItem* Nodo(const QString& chiave) const;
  QLabel* Stato() const { return stato_; }
  QLabel* Dati() const { return dati_; }
  QPushButton* Pulsante(const QString& nome) const;
  QMenu* MenuOpzioni() const { return opzioni_; }

 protected:
  void resizeEvent(QResizeEvent* evento) override;
  bool eventFilter(QObject* oggetto, QEvent* evento) override;

 private:
  void ImpostaTreeView();
  void ApplicaEspansione(const std::vector<bool>& espansi);
  std::vector<bool> Espansione() const;
  void Ricostruisci();
  const NodoNavigatore* NodoDi(int16_t numero) const;
  void MostraSottoFinestra(int numero);
  void ColoreTitolo(bool attiva);

  FinestraPrincipale& principale_;
  Sessione& s_;
  std::vector<NodoNavigatore> nodi_;
  std::vector<QTreeWidgetItem*> elementi_;  // in the order of addition
  QWidget* titolo_;
  QLabel* etichettaTitolo_;
  QWidget* opzioniPannello_;
  QWidget* righeOpzioni_[2] = {};
  QTreeWidget* albero_;
  QWidget* statoPannello_;
  QLabel* stato_;
  QLabel* etichettaDati_;
  QLabel* dati_;
  QLabel* etichettaGrafica_;
  QLabel* grafica_;
  QSizeGrip* maniglia_;
  QMenu* opzioni_ = nullptr;
  std::vector<QPushButton*> pulsanti_;
  bool dueRighe_ = false;
};

}  // namespace rasolt
