#pragma once
// The wall window, window 3: the walls of the floor PianoPareti in the data grid, with the
// menus of the data windows (File, Modifica, Opzioni, Disegna, Finestra). Its rules live in
// GrigliaPareti; this is the frame: load, activation, deactivation, size, the menu switches,
// the column views, the drawings following the current wall, and the vertex window it opens.
#include <QAction>
#include <memory>

#include "editors/walls/comandi_pareti.h"
#include "editors/walls/griglia_pareti.h"
#include "editors/walls/ui/contesto_finestre.h"
#include "platform/qt/finestra_figlia.h"

namespace rasolt {

class GrigliaQt;
class CasellaComando;

class FinestraPareti : public FinestraFiglia {
 public:
  static constexpr int kNumero = 3;

  explicit FinestraPareti(ContestoFinestre contesto);
  ~FinestraPareti() override;

  GrigliaPareti& Logica() { return *logica_; }
  class ComandiPareti& Comandi() { return *comandi_; }
  CasellaComando& Casella() const { return *casella_; }
  GrigliaQt& GrigliaDati() const { return *griglia_; }
  QWidget* Griglia() override;
  InsiemiAbilitati Abilitati() const override;
  void Attivata() override;
  void Disattivata() override;

  // Redisplays the floor PianoPareti (ShowPareti) and puts the grid at the remembered position.
  void ShowPareti();
  void PosizionaCella();
  // 1 complete table, 2 reduced table, 3 hide the selected columns.
  void ColonneTabella(int tipo);
  // The drawing windows changed the walls: the grid is rebuilt and the change recorded.
  void RicostruisciGriglia();
  // Menus and toolbars on or off (off while a cell is being edited).
  void AbilitaMenu(bool abilita);
  // A menu entry by its name ("mnuOpzioniHf"), or null.
  QAction* Azione(const QString& nome) const;
  // A typed command: its precondition, the prompt on the status bar and the command box.
  void AvviaComando(const std::string& parola);
  // After a command: the grid shows the walls and the position the command left.
  void DopoComando();
  // The elements of the project's own drawing added, the floor shown again.
  void AggiungiDaDisegno();

 private:
  void CostruisciMenu();
  void CostruisciMenuComandi(QMenu* modifica, QMenu* opzioni, QMenu* disegna);
  QAction* Voce(QMenu* m, const char* nome, const QString& testo, std::function<void()> f, int tasto = 0,
                int spunta = -1);
  void RegistraProcedureComandi();
  void AggiornaMenuPiani();
  void SincronizzaDisegni();
  void CellaCambiata(int riga, int colonna);

  ContestoFinestre c_;
  std::unique_ptr<GrigliaPareti> logica_;
  std::unique_ptr<class ComandiPareti> comandi_;
  CasellaComando* casella_ = nullptr;
  GrigliaQt* griglia_;
  int rigaPrecedente_ = -1;
  bool inChiusura_ = false;
};

}  // namespace rasolt
