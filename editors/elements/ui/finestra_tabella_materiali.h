#pragma once
// The materials table window, window 10: the materials in the layout of the building kind,
// rows appended, inserted and deleted, the colour dialog, the "Mat" switches, the standard,
// user and D.M. 14.1.2008 libraries. Its rules live in GrigliaTabellaMateriali.
#include <memory>

#include "editors/elements/tabella_materiali.h"
#include "editors/walls/ui/finestra_dati.h"

namespace rasolt {

class FinestraTabellaMateriali : public FinestraDati {
 public:
  static constexpr int kNumero = 10;

  explicit FinestraTabellaMateriali(ContestoFinestre contesto);

  GrigliaTabellaMateriali& Logica() { return *logica_; }
  InsiemiAbilitati Abilitati() const override;
  void Attivata() override;

  void ShowTabMat();

 protected:
  PosizioneGriglia& Posizione() override;
  void DopoComando() override;

 private:
  void CostruisciMenu();

  std::unique_ptr<GrigliaTabellaMateriali> logica_;
  bool inCaricamento_ = true;
};

}  // namespace rasolt
