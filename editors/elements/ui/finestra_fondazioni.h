#pragma once
// The foundation window, window 4: every foundation of the building in the data grid, with the
// menus of its rows, selection, unify, references, creation from the walls, typed geometry
// commands and undo. Its rules live in GrigliaFondazioni and ComandiFondazioni; this is the
// frame.
#include <memory>

#include "editors/elements/comandi_fondazioni.h"
#include "editors/elements/griglia_fondazioni.h"
#include "editors/walls/ui/finestra_dati.h"

namespace rasolt {

class FinestraFondazioni : public FinestraDati {
 public:
  static constexpr int kNumero = 4;

  explicit FinestraFondazioni(ContestoFinestre contesto);
  ~FinestraFondazioni() override;

  GrigliaFondazioni& Logica() { return *logica_; }
  ComandiFondazioni& Comandi() { return *comandi_; }
  CasellaComando& Casella() const { return *casella_; }
  InsiemiAbilitati Abilitati() const override;
  void Attivata() override;

  void ShowFondazioni();
  // A typed command: its question or check, the prompt on the status bar and the command box.
  void AvviaComando(const std::string& parola);
  // The drawing windows changed foundations: the grid is rebuilt and the change recorded.
  void RicostruisciGriglia();

 protected:
  PosizioneGriglia& Posizione() override;
  void DopoComando() override;

 private:
  void CostruisciMenu();
  void RegistraProcedure();
  // The elements of the project's own drawing added, the foundations shown again.
  void AggiungiDaDisegno();

  std::unique_ptr<GrigliaFondazioni> logica_;
  std::unique_ptr<ComandiFondazioni> comandi_;
};

}  // namespace rasolt
