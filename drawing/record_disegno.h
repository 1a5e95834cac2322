#pragma once
// The drawing records: what the result loaders leave for each wall, foundation and floor and for
// the whole building, read by the colours, the plan, the 3D view, the diagrams, the legend and
// the DXF output. Units: forces kg, moments kgm, stresses kg/cm², stiffnesses kg/cm,
// displacements mm, plan coordinates m. A loader overwrites only the fields it reads; the others
// keep the values of an earlier drawing.
#include <cstdint>
#include <string>
#include <vector>

#include "model/record.h"

namespace rasolt {

struct DisegnoParete {
  int32_t Colore = 0;  // RGB
  int16_t ColoreDXF = 0;
  float Valore = 0;  // type 1: mean compressive stress
  int32_t SforzoNormale = 0;
  int32_t Taglio = 0;  // type 1: vault thrust
  int32_t Momento = 0;
  float Rigidezza = 0;
  float Valore28 = 0;
  float CoeffSicurezza = 0;
  int16_t CodiceStato = 0;
  // 1 no result for the wall, 2 verified, 3 and above not verified; the stiffness and
  // displacement types: 2 a wall with stiffness.
  int16_t StatoVerifica = 1;
  float Valore1 = 0;
  float Valore2 = 0;
  int16_t Valore48 = 0;
  int16_t Valore50 = 0;
  bool LesioneTaglio = false;
  bool LesioneFlessione = false;
  bool Indicatore56 = false;
  int32_t ForzaNormaleLineare = 0;
  int32_t TaglioComplanare = 0;
  int32_t Valore68 = 0;
  int32_t MomentoComplanare = 0;
  int16_t Angolo = 0;
  float TensioneTrazione = 0;
  int32_t SforzoNormaleMezzeria = 0;
  int32_t MomentoMezzeria = 0;
  float TensioneMezzeria = 0;
  float TensioneTrazioneMezzeria = 0;
  int32_t SforzoNormaleBase = 0;
  int32_t MomentoBase = 0;
  float TensioneBase = 0;
  float TensioneTrazioneBase = 0;
  float Valore116 = 0;
  float Valore120 = 0;
  float Valore124 = 0;  // seismic coefficient C; 99999 none
  float Spostamento1 = 0;
  float Spostamento2 = 0;
  int32_t RapportoSpostamento = 0;
  float Snellezza = 0;  // -1 not applicable
  int16_t NumInterventi = 0;
  float Valore148 = 0;
  float Valore152 = 0;
  std::string Interventi;
};

struct DisegnoFondazione {
  int32_t Colore = 0;
  int16_t ColoreDXF = 0;
  std::vector<Punto> PuntiTensione;
  std::vector<float> Tensioni;
  float ValoreStatico = 0;
  std::vector<float> IncrementiXPiu;
  std::vector<float> IncrementiXMeno;
  std::vector<float> IncrementiYPiu;
  std::vector<float> IncrementiYMeno;
  float ValoreSismico = 0;
  int32_t SforzoNormale = 0;
  int32_t Taglio = 0;
  int32_t SforzoNormaleSismico = 0;
};

struct RisultatoPiano {
  float Valore0 = 0;  // s,mur on masonry floors, s,med on the others
  int32_t ForzaReattiva = 0;
  float CoeffSicurezza = 0;
  float CentroMasseX = 0;
  float CentroMasseY = 0;
  float CentroRigidezzeX = 0;
  float CentroRigidezzeY = 0;
  float Valore28 = 0;
  float Valore32 = 0;
  float ForzaPiano = 0;
  float TaglioPiano = 0;
  float BaricentroX = 0;
  float BaricentroY = 0;
  float Spostamento1 = 0;
  float Spostamento2 = 0;
  int32_t RapportoSpostamento = 0;
};

struct ValoriGlobaliDisegno {
  Punto BaricentroFondazioni;
  double AngoloAssiPrincipali = 0;  // degrees
  Punto CentroPressione;
  Punto CentroPressioneXPiu;
  Punto CentroPressioneXMeno;
  Punto CentroPressioneYPiu;
  Punto CentroPressioneYMeno;
  float CoeffMinimoPiani = 0;  // 99999 none
  int16_t PianoCoeffMinimo = 0;
};

// One entry of the CAD palette: a colour and its DXF colour index.
struct VocePaletteCad {
  int16_t Rosso = 0;
  int16_t Verde = 0;
  int16_t Blu = 0;
  int16_t IndiceDxf = 0;
  bool operator==(const VocePaletteCad&) const = default;
};

}  // namespace rasolt
