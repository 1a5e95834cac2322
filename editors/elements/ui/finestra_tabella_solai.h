#pragma once
// The slab-type table window, window 11: the types in the data grid, rows appended, inserted
// and deleted, the standard and user libraries. Its rules live in GrigliaTabellaSolai.
#include <memory>

#include "editors/elements/tabella_solai.h"
#include "editors/walls/ui/finestra_dati.h"

namespace rasolt {

class FinestraTabellaSolai : public FinestraDati {
 public:
  static constexpr int kNumero = 11;

  explicit FinestraTabellaSolai(ContestoFinestre contesto);

  GrigliaTabellaSolai& Logica() { return *logica_; }
  InsiemiAbilitati Abilitati() const override;
  void Attivata() override;

  void ShowTabSol();

 protected:
  PosizioneGriglia& Posizione() override;
  void DopoComando() override;

 private:
  void CostruisciMenu();

  std::unique_ptr<GrigliaTabellaSolai> logica_;
};

}  // namespace rasolt
