#pragma once
// The wall window without its widgets: the row cache of the walls of the floor PianoPareti, the
// commit of a typed cell with each column's rule, the pick lists and AggiornaList, the cell
// styles, the redraw decision and the change hook. The Qt window shows it through the grid.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "editors/walls/colonne_pareti.h"
#include "editors/walls/griglia_elementi.h"
#include "platform/griglia.h"

namespace rasolt {

class Sessione;
struct StatoDisegno;
struct Parete;
struct Materiale;

// The menu switches of the window that steer derived values (all ticked at load).
struct OpzioniPareti {
  bool HfUgualeHi = true;                  // "H f = H i"
  std::array<bool, 3> Mat{true, true, true};  // "Mat 1".."Mat 3"
};

// The captions of the three material switches by building kind.
std::array<const char*, 3> DidascalieMat(bool nuovo);

// The rectangle question: may a non-rectangular wall (`diParete`) or foundation become its
// representative rectangle; the box's answer.
int ChiediTrasformazioneRettangolare(Sessione& s, bool diParete);

// The wall's strengths, moduli and ductility (and the building kind's own values) from a material.
void CopiaValoriMateriale(Parete& p, const Materiale& m, bool nuovo);

// Every vertex height of the wall becomes h, or grows by h when `parziale`.
void AggiornaAltezze(Parete& parete, float h, bool parziale);

// A drawing type that is not a data view (38 to 41, 43) becomes 41, in both drawing windows.
void ControllaDisegnoDati(Sessione& s);

// The items of the element-type list, and the letters of the types in the same order.
const std::vector<std::string>& VociTipologia();
inline constexpr const char* kLettereTipologia = "MCRTHLSFA";
// The items of the reduction-coefficient list.
const std::vector<std::string>& VociRiduzione();

class GrigliaPareti : public GrigliaElementi {
 public:
  // `disegno` may be null (no drawing windows).
  GrigliaPareti(Sessione& s, StatoDisegno* disegno);

  bool Nuovo() const { return nuovo_; }
  OpzioniPareti& Opzioni() { return opzioni_; }
  // "H calc automatica", kept in the session (the geometry refresh reads it too).
  bool HCalcoloAutomatica() const;
  void ImpostaHCalcoloAutomatica(bool si);

  // The index in Pareti of grid row `riga` of the floor shown.
  int IndiceParete(int32_t riga) const;
  // The floor's wall count is recomputed, the caption is " Dati Pareti p.<floor>° (<count>)".
  std::string Didascalia() const;
  // Row j of the cache from its wall; the whole cache from the floor.
  void RigaGriglia(int32_t j);
  void GrigliaDaPareti();
  // ShowPareti without the widget: a grid no longer valid goes back to row 1, column 4, and
  // clears every wall's selection; then the cache is rebuilt.
  void ShowPareti();

  // Applies a value of column 4, 19, 35 or 39 to the wall of row `riga`.
  void AggiornaList(int32_t riga, int colonna, const std::string& valore);
  // Sets the redraw flags for an edit of the column.
  void ControlloUpdate(int colonna);
  // A drawing type that is not a wall view (38 to 41, 43) becomes 41, in both windows.
  void ControllaDisegnoPareti();
  // The grid's adapter.
  StileCella Stile(int32_t riga, int colonna) const override;
  EsitoConferma Conferma(int32_t riga, int colonna, const std::string& testo) override;
  std::vector<std::string> Elenco(int32_t riga, int colonna, int& corrente) override;
  void Scelto(int32_t riga, int colonna, int indice, const std::string& voce) override;
  void Pulsante(int32_t riga, int colonna) override;

 private:
  bool& Selezione(int32_t riga) const override;
  void CentraPianta(StatoDisegno& d) override;
  // The rule of a column applied to wall w (a value already read); false when refused, with the
  // accepted range in `ammessi`.
  bool ApplicaRegola(int w, int colonna, const std::string& testo, double v, std::string& ammessi);
  bool RegolaMateriale(Parete& p, int colonna, double v, std::string& ammessi);
  void Rifiuta(int colonna, const std::string& ammessi);
  bool Invariato(int32_t riga, int colonna, const std::string& testo, double v) const;

  bool nuovo_;
  OpzioniPareti opzioni_;
  std::vector<std::string> vociMateriali_;
};

}  // namespace rasolt
