#pragma once
// The plan window, window 6: the drawing type TipoDisegno2D of floor PianoGrafica2D in its
// picture, with the menus of type, view, zoom and pan, measures, insertion, selection, pictures
// and floors, the side toolbar and the mouse tools.
#include <string>
#include <vector>

#include "drawwin/finestra_disegno.h"

namespace rasolt {

class FinestraPianta : public FinestraDisegno {
 public:
  static constexpr int kNumero = 6;

  explicit FinestraPianta(ContestoGrafica contesto);
  ~FinestraPianta() override;

  // The procedures the toolbars and the other windows call by name.
  static std::vector<std::string> Procedure();

  QAction* PulsanteLaterale(int indice) const;

  void AggiornaMenuImmagine() override;
  void AggiornaToolbar2d();
  void PremiPulsanteLaterale(int indice);
  void MouseWheel2d(int rotazione);
  void SelezionaFinestra();
  void SelezionaSingola();
  void Deseleziona();
  // The mesh column of the slab window's current row.
  void AggiornaGrigliaSolai(const std::string& testo);
  // The side toolbar's hint on the status bar for the button under the pointer.
  void SuggerimentoPulsante(QAction* a);

 protected:
  bool CoordinateVisibili() const override;
  bool eventFilter(QObject* oggetto, QEvent* evento) override;
  // The measure, insertion and selection commands of the picture menu (10 ... 17).
  void ComandoImmagine(int comando) override;

 private:
  void CostruisciMenu();
  void CostruisciBarraLaterale();
  void RegistraProcedure();
  void Informazioni();
  void CommutaBarra();
  void AggiornaVistaMotore();

  class Ambiente;
};

}  // namespace rasolt
