#pragma once
// The floor window, window 2: one row per floor from the foundation level, the count columns
// that add and remove walls, slabs and foundations, and the button that sets the walls' heights
// from the floors. Its rules live in GrigliaPiani; this is the frame.
#include <QAction>
#include <memory>

#include "editors/walls/griglia_piani.h"
#include "editors/walls/ui/contesto_finestre.h"
#include "platform/qt/finestra_figlia.h"

class QToolButton;

namespace rasolt {

class GrigliaQt;

class FinestraPiani : public FinestraFiglia {
 public:
  static constexpr int kNumero = 2;

  explicit FinestraPiani(ContestoFinestre contesto);
  ~FinestraPiani() override;

  GrigliaPiani& Logica() { return *logica_; }
  GrigliaQt& GrigliaDati() const { return *griglia_; }
  QToolButton* PulsanteAltezze() const { return altezze_; }
  QWidget* Griglia() override;
  InsiemiAbilitati Abilitati() const override;
  void Attivata() override;
  void Disattivata() override;

  void ShowPiani();
  void PosizionaCella();
  void AbilitaMenu(bool abilita);
  QAction* Azione(const QString& nome) const;

 private:
  void CostruisciMenu();

  ContestoFinestre c_;
  std::unique_ptr<GrigliaPiani> logica_;
  GrigliaQt* griglia_;
  QToolButton* altezze_;
};

}  // namespace rasolt
