#pragma once
// The wall window, window 3: the walls of the floor PianoPareti in the data grid, with the
// menus of the data windows (File, Modifica, Opzioni, Disegna, Finestra). Its rules live in
// GrigliaPareti; this is the frame: load, activation, deactivation, size, the menu switches,
// the column views, the drawings following the current wall, and the vertex window it opens.
#include <memory>

#include "editors/walls/comandi_pareti.h"
#include "editors/walls/griglia_pareti.h"
#include "editors/walls/ui/finestra_dati.h"

namespace rasolt {

class FinestraPareti : public FinestraDati {
 public:
  static constexpr int kNumero = 3;

  explicit FinestraPareti(ContestoFinestre contesto);
  ~FinestraPareti() override;

  GrigliaPareti& Logica() { return *logica_; }
  class ComandiPareti& Comandi() { return *comandi_; }
  CasellaComando& Casella() const { return *casella_; }
  InsiemiAbilitati Abilitati() const override;
  void Attivata() override;

  // Redisplays the floor PianoPareti (ShowPareti) and puts the grid at the remembered position.
  void ShowPareti();
  // 1 complete table, 2 reduced table, 3 hide the selected columns.
  void ColonneTabella(int tipo);
  // The drawing windows changed the walls: the grid is rebuilt and the change recorded.
  void RicostruisciGriglia();
  // A typed command: its precondition, the prompt on the status bar and the command box.
  void AvviaComando(const std::string& parola);
  // After a command: the grid shows the walls and the position the command left.
  void DopoComando() override;
  // The elements of the project's own drawing added, the floor shown again.
  void AggiungiDaDisegno();

 protected:
  PosizioneGriglia& Posizione() override;

 private:
  void CostruisciMenu();
  void CostruisciMenuComandi(QMenu* modifica, QMenu* opzioni, QMenu* disegna);
  void RegistraProcedureComandi();
  void AggiornaMenuPiani();
  void SincronizzaDisegni();

  std::unique_ptr<GrigliaPareti> logica_;
  std::unique_ptr<class ComandiPareti> comandi_;
};

}  // namespace rasolt
