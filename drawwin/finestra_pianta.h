#pragma once
// The plan window, window 6: the drawing type TipoDisegno2D of floor PianoGrafica2D in its
// picture, with the menus of type, view, zoom and pan, measures, insertion, selection, pictures
// and floors, the side toolbar and the mouse tools.
#include <memory>
#include <string>
#include <vector>

#include "drawwin/animazione_finestra.h"
#include "drawwin/finestra_disegno.h"
#include "drawwin/strumenti_pianta.h"

namespace rasolt {

class FinestraPianta : public FinestraDisegno {
 public:
  static constexpr int kNumero = 6;

  explicit FinestraPianta(ContestoGrafica contesto);
  ~FinestraPianta() override;

  // The procedures the toolbars and the other windows call by name.
  static std::vector<std::string> Procedure();
  InsiemiAbilitati Abilitati() const override;

  QAction* PulsanteLaterale(int indice) const;
  StrumentiPianta& Strumenti() { return *strumenti_; }
  AnimazioneFinestra& Animazioni() { return *animazione_; }

  void Show2D() { Mostra(); }
  void ScegliTipoDisegno2D();
  void ScegliParametriDisegno2D(bool daScegliere);
  void AggiornaMenuImmagine();
  void AggiornaToolbar2d();
  void Legenda2D();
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
  void Attiva() override;
  void Disattiva() override;
  bool eventFilter(QObject* oggetto, QEvent* evento) override;

 private:
  void CostruisciMenu();
  void CostruisciBarraLaterale();
  void RegistraProcedure();
  // Runs a command with the status bar cleared first.
  void Zoom(int comando);
  void Informazioni();
  void CommutaBarra();
  void AggiornaVistaMotore();

  class Ambiente;
  std::unique_ptr<Ambiente> ambiente_;
  std::unique_ptr<StrumentiPianta> strumenti_;
  std::unique_ptr<AnimazioneFinestra> animazione_;
};

}  // namespace rasolt
