#pragma once
// The 3D window, window 7: the drawing type TipoDisegno3D of floor PianoGrafica3D (or of the
// whole building with the global view) seen from a view point. Above the picture a row of boxes
// shows and edits the view point (angle, height, distance, explosion), an up-down steps the box
// in use and "G." switches the global view; the wheel steps the view with Shift and Ctrl; the
// elevation view faces the alignment of the current wall or foundation. Menus, floors, legend,
// pictures and window commands work as in the plan window.
#include <QCheckBox>
#include <QToolButton>
#include <string>
#include <vector>

#include "drawing/controlli_vista3d.h"
#include "drawwin/finestra_disegno.h"

namespace rasolt {

class CasellaNumerica;

class FinestraVista3D : public FinestraDisegno {
 public:
  static constexpr int kNumero = 7;

  explicit FinestraVista3D(ContestoGrafica contesto);
  ~FinestraVista3D() override;

  // The procedures the toolbars and the other windows call by name.
  static std::vector<std::string> Procedure();

  // The view box of CasellaAngolo .. CasellaEsploso.
  CasellaNumerica* Casella(int16_t casella) const;
  QToolButton* Su() const { return su_; }
  QCheckBox* Globale() const { return chkGlobale_; }
  const ControlliVista3D& Controlli() const { return vista_; }

  void AggiornaMenuImmagine() override;
  // The box the up-down acts on in yellow, the others white.
  void AggiornaPulsantiVista();
  void ControlloCoordinate(bool abilitato);
  void ControlloAnimazione();
  // The view point into the boxes.
  void PuntoDiVista();
  // One up-down click on the box in use.
  void SuGiu(bool su);
  // The wheel's steps with the keys held (4 Shift, 8 Ctrl, 12 both, 0 none).
  void MouseWheel3d(int16_t tasti, int rotazione);
  // "Prospetto": the elevation view on or off.
  void ImmagineProspetto();
  // The projection: 0 axonometry, 1 perspective.
  void Proiezione(int16_t prospettiva);
  void VistaStandard();
  void CommutaGlobale(bool globale);

 protected:
  bool BarraVisibile() const override { return false; }
  int SopraImmagine() const override;
  void PosizionaIntestazione(int larghezza) override;
  void Attiva() override;
  void Disattiva() override;
  // A type without the elevation view ends it and brings back the saved view point.
  void TipoScelto() override;
  void closeEvent(QCloseEvent* evento) override;
  bool eventFilter(QObject* oggetto, QEvent* evento) override;

 private:
  void CostruisciIntestazione();
  void CostruisciMenu();
  void RegistraProcedure();
  // The elevation view switched off by a command other than its own: menus and boxes follow.
  void ProspettoSpento();
  // The view point of the load comes back and the elevation view ends (the window closes).
  void Scarica();
  void Casella(int16_t casella, const std::string& testo);

  ControlliVista3D vista_;
  QWidget* intestazione_ = nullptr;
  QToolButton* su_ = nullptr;
  QToolButton* giu_ = nullptr;
  CasellaNumerica* caselle_[4] = {};
  QCheckBox* chkGlobale_ = nullptr;
  bool scaricata_ = false;
};

}  // namespace rasolt
