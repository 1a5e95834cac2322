#pragma once
// The building model: one value holding the building record, the floors, the elements, the
// slabs and the project's tables. Counts are the sizes of the arrays.
#include <string>

#include "model/record.h"
#include "platform/vettore.h"

namespace rasolt {

inline constexpr int kNumInterventiGlobali = 11;  // InterventiGlobali(0..10)

struct Modello {
  DatiEdificio Edificio;
  Vettore0<Piano> Piani;          // 0..NumPiani, floor 0 the foundation level
  Vettore<Parete> Pareti;         // all floors' walls, floor by floor from floor 1
  Vettore<Fondazione> Fondazioni;
  Vettore<Solaio> Solai;          // all floors' slabs, floor by floor from floor 0
  Vettore<Materiale> Materiali;
  Vettore<TipoSolaio> TipiSolaio;
  Vettore<Intervento> Interventi;  // one per wall, same index
  Vettore0<int16_t> InterventiGlobali = Vettore0<int16_t>(kNumInterventiGlobali - 1);
  Vettore<Rinforzo> Rinforzi;      // one per wall, same index
  Vettore<Allineamento> Allineamenti;  // derived from walls and foundations, never stored
  std::string CommentoProgetto;    // lines separated by CR LF

  int NumPareti() const { return Pareti.Conteggio(); }
  int NumFondazioni() const { return Fondazioni.Conteggio(); }
  int NumSolai() const { return Solai.Conteggio(); }
  int NumMateriali() const { return Materiali.Conteggio(); }
  int NumTipiSolaio() const { return TipiSolaio.Conteggio(); }
  int NumAllineamenti() const { return Allineamenti.Conteggio(); }
  int NumPiani() const { return Edificio.NumPiani; }

  bool operator==(const Modello&) const = default;
};

}  // namespace rasolt
