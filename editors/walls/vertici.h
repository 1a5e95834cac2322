#pragma once
// The vertex window without its widgets: the polygon of one wall (X, Y and height) or
// foundation (X, Y) in a grid, edited straight into the record with the element's geometry
// recomputed after each cell; "Chiudi" puts the record back as it was when the window opened,
// "Conferma" records the change once (undo snapshot, modified, results out of date), "Unifica
// Altezze" gives every vertex the current vertex's height.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "model/record.h"
#include "platform/griglia.h"

namespace rasolt {

class Sessione;

class EditorVertici : public AdattatoreGriglia {
 public:
  // The element `indice` of Pareti (diParete) or Fondazioni. `ridisegna` redraws the drawing
  // windows after each recomputation (may be empty). Opening recomputes the element from its
  // vertices.
  EditorVertici(Sessione& s, bool diParete, int indice, std::function<void()> ridisegna = {});

  int Indice() const { return indice_; }
  // " Parete <n>, piano <floor>" or " Fondazione <n>".
  std::string Didascalia() const;
  // The grid's width in twips: its columns plus 50 (fewer than 5 vertices) or 350.
  int LarghezzaGriglia() const;
  // The form fields of the grid position (current vertex 1-based, column ...).
  PosizioneGriglia Posizione;

  // The toolbar: button 1 "Chiudi", 3 "Conferma", 5 "Per Pareti: Unifica Altezze" (on the
  // current vertex, 0-based row). Chiudi and Conferma end the window (Scarica follows).
  void Chiudi();
  void ConfermaModifiche();
  void UnificaAltezze(int32_t riga);
  // The window unloads (also when another window is activated, which records the edits as
  // Conferma does): the last recomputation, with the polygon clean-up after Conferma.
  void Scarica();
  bool Scaricato() const { return scaricato_; }

  // The grid's adapter.
  const std::vector<ColonnaGriglia>& Colonne() const override { return colonne_; }
  int32_t NumRighe() const override { return static_cast<int32_t>(celle_.size()); }
  ValoreCella Cella(int32_t riga, int colonna) const override;
  EsitoConferma Conferma(int32_t riga, int colonna, const std::string& testo) override;

 private:
  int NumVertici() const;
  void RigaGriglia(int32_t j);
  void GrigliaDaCoord();
  void Aggiornamento(bool pulisci);
  // The vertices (and heights) differ from the copy taken at opening.
  bool Modificato() const;
  void RegistraModifica();

  Sessione& s_;
  bool diParete_;
  int indice_;
  std::function<void()> ridisegna_;
  Parete copiaParete_;
  Fondazione copiaFondazione_;
  bool pulizia_ = false;
  bool scaricato_ = false;
  std::vector<ColonnaGriglia> colonne_;
  std::vector<std::vector<ValoreCella>> celle_;
};

}  // namespace rasolt
