#pragma once
// The slab window, window 5: the slabs of the level PianoSolai in the data grid, with the
// menus of its row, selection, unify, level, undo and SPINTA commands. Its rules live in
// GrigliaSolai and ComandiSolai; this is the frame.
#include <memory>

#include "editors/elements/comandi_solai.h"
#include "editors/elements/griglia_solai.h"
#include "editors/walls/ui/finestra_dati.h"

namespace rasolt {

class FinestraSolai : public FinestraDati {
 public:
  static constexpr int kNumero = 5;

  explicit FinestraSolai(ContestoFinestre contesto);
  ~FinestraSolai() override;

  GrigliaSolai& Logica() { return *logica_; }
  ComandiSolai& Comandi() { return *comandi_; }
  CasellaComando& Casella() const { return *casella_; }
  InsiemiAbilitati Abilitati() const override;
  void Attivata() override;

  void ShowSolai();
  void AvviaSpinta();

 protected:
  PosizioneGriglia& Posizione() override;
  void DopoComando() override;
  void closeEvent(QCloseEvent* e) override;

 private:
  void CostruisciMenu();
  void ControlloMenu();

  std::unique_ptr<GrigliaSolai> logica_;
  std::unique_ptr<ComandiSolai> comandi_;
};

}  // namespace rasolt
