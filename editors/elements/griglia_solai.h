#pragma once
// The slab window without its widgets: the slabs of the level PianoSolai (0 the foundation
// level), the 15 columns, the commit of a cell with its rule and message, the type, reduction
// and scheme lists with their side effects, the mesh typed as names or as element numbers, the
// change hook and the 2D redraw centred on the current slab.
#include <cstdint>
#include <string>
#include <vector>

#include "editors/walls/griglia_celle.h"
#include "platform/griglia.h"

namespace rasolt {

class Sessione;
struct StatoDisegno;
struct Modello;

inline constexpr int kNumColonneSolai = 15;

std::vector<ColonnaGriglia> ColonneSolai();
const std::vector<std::string>& VociSchema();

// The mesh of a slab of level `livello` as it is stored from a typed text: upper-cased, commas
// as blanks, runs of blanks as one. With `perElementi` the text lists wall numbers of the level
// (foundation numbers on level 0), turned into their alignment names; a repeated name is
// dropped, and the last when it equals the first. An unusable list gives an empty mesh.
std::string ConvertiMaglia(const Modello& m, int livello, const std::string& testo, bool perElementi);
// The alignment names of the elements around a slab, in their order, as its mesh keeps them: a
// run of equal names keeps its first, and a last name equal to the first is dropped.
std::vector<std::string> UnisciNomiMaglia(const std::vector<std::string>& nomi);

class GrigliaSolai : public GrigliaCelle {
 public:
  // `disegno` may be null (no drawing windows).
  GrigliaSolai(Sessione& s, StatoDisegno* disegno);

  Sessione& S() { return s_; }
  StatoDisegno* Disegno() { return disegno_; }
  int IndiceSolaio(int32_t riga) const;
  // " Dati Solai p.<level>° (<count>)", " Dati Solai di Fondazione (<count>)" on level 0.
  std::string Didascalia() const;
  void RigaGriglia(int32_t j);
  void GrigliaDaSolai();
  void ShowSolai();

  // "Input Maglie per Pareti", "Aggiorna 2D" and the current change's redraw flag.
  bool MagliePerPareti = false;
  bool Aggiorna2D = true;
  bool Ridisegna2D = true;

  void AggiornaList(int32_t riga, int colonna, const std::string& valore);
  // The mesh column of row `riga` (0 the first) shows `testo` (the elements being picked in the
  // plan) until the row is read from the slab again.
  void MostraMaglia(int32_t riga, const std::string& testo);
  void ControlloUpdate(int colonna);
  void Cambia(bool comandiUndo);
  void AggiornaDisegni(bool eseguiOttimizza);

  EsitoConferma Conferma(int32_t riga, int colonna, const std::string& testo) override;
  std::vector<std::string> Elenco(int32_t riga, int colonna, int& corrente) override;
  void Scelto(int32_t riga, int colonna, int indice, const std::string& voce) override;
  bool Selezionata(int32_t riga) const override;
  void InvertiSelezione(const std::vector<int32_t>& righe) override;

 private:
  void Rifiuta(int16_t codice);
  Sessione& s_;
  StatoDisegno* disegno_;
};

}  // namespace rasolt
