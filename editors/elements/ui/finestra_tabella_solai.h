#pragma once
// The slab-type table window, window 11: the types in the data grid, rows appended, inserted
// and deleted, the standard and user libraries. Its rules live in GrigliaTabellaSolai.
#include <QAction>
#include <memory>

#include "editors/elements/tabella_solai.h"
#include "editors/walls/ui/contesto_finestre.h"
#include "platform/qt/finestra_figlia.h"

namespace rasolt {

class GrigliaQt;

class FinestraTabellaSolai : public FinestraFiglia {
 public:
  static constexpr int kNumero = 11;

  explicit FinestraTabellaSolai(ContestoFinestre contesto);

  GrigliaTabellaSolai& Logica() { return *logica_; }
  GrigliaQt& GrigliaDati() const { return *griglia_; }
  QWidget* Griglia() override;
  InsiemiAbilitati Abilitati() const override;
  void Attivata() override;
  void Disattivata() override;
  QAction* Azione(const QString& nome) const;

  void ShowTabSol();
  void PosizionaCella();

 private:
  void CostruisciMenu();
  void AbilitaMenu(bool abilita);

  ContestoFinestre c_;
  std::unique_ptr<GrigliaTabellaSolai> logica_;
  GrigliaQt* griglia_;
};

}  // namespace rasolt
