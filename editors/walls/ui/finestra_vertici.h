#pragma once
// The vertex window: window number 3 (its toolbar routing is the wall window's), its place at
// entry 16 of the window table. It edits the polygon of the current wall (or foundation) with a
// toolbar of three buttons, Chiudi, Conferma and Unifica Altezze; its menus are all disabled, it
// has no close box, the main toolbars are off while it is open, and it unloads as soon as
// another window is activated, keeping and recording its edits as Conferma does.
#include <memory>

#include "editors/walls/ui/contesto_finestre.h"
#include "editors/walls/vertici.h"
#include "platform/qt/finestra_figlia.h"

class QToolBar;

namespace rasolt {

class GrigliaQt;

class FinestraVertici : public FinestraFiglia {
 public:
  static constexpr int kNumero = 3;

  // The element: the current wall of the wall window (diParete) or the current foundation.
  FinestraVertici(ContestoFinestre contesto, bool diParete, int indice);
  ~FinestraVertici() override;

  EditorVertici& Editor() { return *editor_; }
  GrigliaQt& GrigliaDati() const { return *griglia_; }
  QToolBar* Barra() const { return barra_; }
  QWidget* Griglia() override;
  bool PuoChiudere() const override { return chiusura_; }
  void Attivata() override;
  void Disattivata() override;
  void RegistraModifiche() override;

  // The toolbar's buttons 1, 3 and 5.
  void Chiudi();
  void Conferma();
  void UnificaAltezze();

 private:
  void Scarica();

  ContestoFinestre c_;
  std::unique_ptr<EditorVertici> editor_;
  QToolBar* barra_;
  GrigliaQt* griglia_;
  bool chiusura_ = false;
};

}  // namespace rasolt
