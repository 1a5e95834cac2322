#pragma once
// The foundation window without its widgets: one row per foundation of the building, the 23
// columns, the commit of a typed cell with the rectangle question and each column's rule, the
// kind, material and reduction lists (a pile typed "P" + n goes under the pile cap n), the cell
// styles, the redraw decisions and the change hook.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "editors/walls/griglia_elementi.h"
#include "platform/griglia.h"

namespace rasolt {

class Sessione;
struct StatoDisegno;
struct Fondazione;

inline constexpr int kNumColonneFondazioni = 23;
inline constexpr int ColFondVertici = 7;

std::vector<ColonnaGriglia> ColonneFondazioni();
const std::vector<std::string>& VociTipologiaFondazione();
const std::vector<std::string>& VociMaterialeFondazione();
// The default unit weight of a foundation material type 1..4 (kg/m³).
float PesoSpecificoFondazione(int tipo);

// A foundation drawing type (42, 44, 87) is kept; any other becomes 42, in both windows.
void ControllaDisegnoFondazioni(Sessione& s);
// The foundation counterpart of a floor drawing type, when a window moves to the foundations.
int16_t TipoDisegnoFondazione(int16_t tipo);

// The 12 vertices of a circle of diameter d around the centroid; the kind becomes a pile "P"
// unless it is one. False (nothing changed) for a zero diameter.
bool SezioneCircolare(Fondazione& f, double diametro);

class GrigliaFondazioni : public GrigliaElementi {
 public:
  // `disegno` may be null (no drawing windows).
  GrigliaFondazioni(Sessione& s, StatoDisegno* disegno);

  StatoDisegno* Disegno() { return disegno_; }

  // " Dati Fondazioni (<count>)".
  std::string Didascalia() const;
  void RigaGriglia(int32_t j);
  void GrigliaDaFondazioni();
  // A grid no longer valid goes back to row 1, column 1, and clears every selection.
  void ShowFondazioni();

  // Applies a value of column 3, 18 or 22 to foundation `f` (1-based); an empty text does nothing.
  void AggiornaList(int f, int colonna, const std::string& valore);
  void ControlloUpdate(int colonna);
  // The drawings move to the foundation level when they show a storey (activation).
  void SincronizzaDisegni();

  StileCella Stile(int32_t riga, int colonna) const override;
  EsitoConferma Conferma(int32_t riga, int colonna, const std::string& testo) override;
  std::vector<std::string> Elenco(int32_t riga, int colonna, int& corrente) override;
  void Scelto(int32_t riga, int colonna, int indice, const std::string& voce) override;
  void Pulsante(int32_t riga, int colonna) override;

 private:
  bool& Selezione(int32_t riga) const override;
  void CentraPianta(StatoDisegno& d) override;
  bool Applica(Fondazione& f, int indice, int colonna, const std::string& testo, double v);
};

}  // namespace rasolt
