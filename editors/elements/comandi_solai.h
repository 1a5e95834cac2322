#pragma once
// The slab window's commands without its widgets: rows of the level shown through the model's
// slab operations, selection, one-way/two-way, unify, the level moves with the drawing type
// following them, copies of a level, undo and the typed command SPINTA.
#include <optional>
#include <string>

#include "model/record.h"

namespace rasolt {

class GrigliaSolai;
class Sessione;

enum class AmbitoSolai { Seguenti, Selezionati, Tutti };

class ComandiSolai {
 public:
  explicit ComandiSolai(GrigliaSolai& griglia);

  int Corrente() const;  // index in Solai of the current slab
  AmbitoSolai Ambito = AmbitoSolai::Seguenti;

  void Copia();
  bool Incolla();  // false (nothing happens) before any copy or cut
  void Taglia();
  void Elimina();
  void Inserisci();
  int Aggiungi(int n);
  void EliminaSelezione();
  void EliminaTutto();
  void CopiaPiano(bool inferiore);

  void SelezionaTutti();
  void SelezionaPerTipo();
  void Deseleziona();
  bool MonoBidi();
  bool UnificaColonna(int colonna);
  bool UnificaCarichi();

  bool SpostaSolai(int livello);
  void ControllaDisegnoSolai();
  bool Annulla();
  bool Ripristina();
  void DopoAnnulla();

  // SPINTA: the prompt, or nullopt after -1048 on a flat slab; the run on the typed span.
  std::optional<std::string> AvviaSpinta();
  bool Spinta(const std::string& testo);

 private:
  void Fine(bool ridisegna = true);
  GrigliaSolai& g_;
  Sessione& s_;
  std::optional<Solaio> appunti_;
};

}  // namespace rasolt
