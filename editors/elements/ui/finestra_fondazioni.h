#pragma once
// The foundation window, window 4: every foundation of the building in the data grid, with the
// menus of its rows, selection, unify, references, creation from the walls, typed geometry
// commands and undo. Its rules live in GrigliaFondazioni and ComandiFondazioni; this is the
// frame.
#include <QAction>
#include <memory>

#include "editors/elements/comandi_fondazioni.h"
#include "editors/elements/griglia_fondazioni.h"
#include "editors/walls/ui/contesto_finestre.h"
#include "platform/qt/finestra_figlia.h"

namespace rasolt {

class GrigliaQt;
class CasellaComando;

class FinestraFondazioni : public FinestraFiglia {
 public:
  static constexpr int kNumero = 4;

  explicit FinestraFondazioni(ContestoFinestre contesto);
  ~FinestraFondazioni() override;

  GrigliaFondazioni& Logica() { return *logica_; }
  ComandiFondazioni& Comandi() { return *comandi_; }
  GrigliaQt& GrigliaDati() const { return *griglia_; }
  CasellaComando& Casella() const { return *casella_; }
  QWidget* Griglia() override;
  InsiemiAbilitati Abilitati() const override;
  void Attivata() override;
  void Disattivata() override;
  QAction* Azione(const QString& nome) const;

  void ShowFondazioni();
  void PosizionaCella();
  // A typed command: its question or check, the prompt on the status bar and the command box.
  void AvviaComando(const std::string& parola);
  // The drawing windows changed foundations: the grid is rebuilt and the change recorded.
  void RicostruisciGriglia();

 private:
  void CostruisciMenu();
  void RegistraProcedure();
  void AbilitaMenu(bool abilita);
  void DopoComando();
  // The elements of the project's own drawing added, the foundations shown again.
  void AggiungiDaDisegno();

  ContestoFinestre c_;
  std::unique_ptr<GrigliaFondazioni> logica_;
  std::unique_ptr<ComandiFondazioni> comandi_;
  GrigliaQt* griglia_;
  CasellaComando* casella_;
  int rigaPrecedente_ = -1;
};

}  // namespace rasolt
