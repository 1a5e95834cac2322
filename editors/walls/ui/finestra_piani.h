#pragma once
// The floor window, window 2: one row per floor from the foundation level, the count columns
// that add and remove walls, slabs and foundations, and the button that sets the walls' heights
// from the floors. Its rules live in GrigliaPiani; this is the frame.
#include <memory>

#include "editors/walls/griglia_piani.h"
#include "editors/walls/ui/finestra_dati.h"

class QToolButton;

namespace rasolt {

class FinestraPiani : public FinestraDati {
 public:
  static constexpr int kNumero = 2;

  explicit FinestraPiani(ContestoFinestre contesto);
  ~FinestraPiani() override;

  GrigliaPiani& Logica() { return *logica_; }
  QToolButton* PulsanteAltezze() const { return altezze_; }
  InsiemiAbilitati Abilitati() const override;
  void Attivata() override;

  void ShowPiani();

 protected:
  PosizioneGriglia& Posizione() override;
  void DopoComando() override;

 private:
  void CostruisciMenu();

  std::unique_ptr<GrigliaPiani> logica_;
  QToolButton* altezze_;
};

}  // namespace rasolt
