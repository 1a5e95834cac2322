#pragma once
// The slab window, window 5: the slabs of the level PianoSolai in the data grid, with the
// menus of its row, selection, unify, level, undo and SPINTA commands. Its rules live in
// GrigliaSolai and ComandiSolai; this is the frame.
#include <QAction>
#include <memory>

#include "editors/elements/comandi_solai.h"
#include "editors/elements/griglia_solai.h"
#include "editors/walls/ui/contesto_finestre.h"
#include "platform/qt/finestra_figlia.h"

namespace rasolt {

class GrigliaQt;
class CasellaComando;

class FinestraSolai : public FinestraFiglia {
 public:
  static constexpr int kNumero = 5;

  explicit FinestraSolai(ContestoFinestre contesto);
  ~FinestraSolai() override;

  GrigliaSolai& Logica() { return *logica_; }
  ComandiSolai& Comandi() { return *comandi_; }
  GrigliaQt& GrigliaDati() const { return *griglia_; }
  CasellaComando& Casella() const { return *casella_; }
  QWidget* Griglia() override;
  InsiemiAbilitati Abilitati() const override;
  void Attivata() override;
  void Disattivata() override;
  QAction* Azione(const QString& nome) const;

  void ShowSolai();
  void PosizionaCella();
  void AvviaSpinta();

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  void CostruisciMenu();
  void AbilitaMenu(bool abilita);
  void DopoComando();
  void ControlloMenu();

  ContestoFinestre c_;
  std::unique_ptr<GrigliaSolai> logica_;
  std::unique_ptr<ComandiSolai> comandi_;
  GrigliaQt* griglia_;
  CasellaComando* casella_;
};

}  // namespace rasolt
