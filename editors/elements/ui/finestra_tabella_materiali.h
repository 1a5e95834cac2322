#pragma once
// The materials table window, window 10: the materials in the layout of the building kind,
// rows appended, inserted and deleted, the colour dialog, the "Mat" switches, the standard,
// user and D.M. 14.1.2008 libraries. Its rules live in GrigliaTabellaMateriali.
#include <QAction>
#include <memory>

#include "editors/elements/tabella_materiali.h"
#include "editors/walls/ui/contesto_finestre.h"
#include "platform/qt/finestra_figlia.h"

namespace rasolt {

class GrigliaQt;

class FinestraTabellaMateriali : public FinestraFiglia {
 public:
  static constexpr int kNumero = 10;

  explicit FinestraTabellaMateriali(ContestoFinestre contesto);

  GrigliaTabellaMateriali& Logica() { return *logica_; }
  GrigliaQt& GrigliaDati() const { return *griglia_; }
  QWidget* Griglia() override;
  InsiemiAbilitati Abilitati() const override;
  void Attivata() override;
  void Disattivata() override;
  QAction* Azione(const QString& nome) const;

  void ShowTabMat();
  void PosizionaCella();

 private:
  void CostruisciMenu();
  void AbilitaMenu(bool abilita);

  ContestoFinestre c_;
  std::unique_ptr<GrigliaTabellaMateriali> logica_;
  GrigliaQt* griglia_;
  bool inCaricamento_ = true;
};

}  // namespace rasolt
