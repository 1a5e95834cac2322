#pragma once
// The drawing and print options that the project file and the default-parameter files store.
// Their meaning belongs to the drawing windows; the model only keeps and stores them.
#include <cstdint>
#include <string>

#include "platform/vettore.h"

namespace rasolt {

inline constexpr int kNumOpzioniDisegno = 61;  // OpzioniDisegno(0..60)
inline constexpr int kNumOpzioniStampa = 47;   // OpzioniStampa(0..46)

struct OpzioniDisegnoProgetto {
  Vettore0<bool> OpzioniDisegno = Vettore0<bool>(kNumOpzioniDisegno - 1);
  int16_t PassoGriglia = 50;
  int16_t RettificaRettangoli = 20;
  int16_t RettificaPoligoni = 5;
  // Option groups: exactly one option set, or none.
  Vettore0<bool> OpzioniCarichiVerticali = Vettore0<bool>(11);
  Vettore0<bool> OpzioniSpinte = Vettore0<bool>(2);
  int16_t CombinazioneCarico = 0;
  bool DirezioneSismicaX = false;
  Vettore0<bool> OpzioniRappresentazione = Vettore0<bool>(5);
  int16_t AmplificazioneSpostamenti = 0;
  bool EffettiAzioniOrtogonali = false;
  bool EntrambiMetodi = false;
  Vettore0<bool> OpzioniStatoLimite = Vettore0<bool>(4);
  Vettore0<bool> OpzioniOrtogonali = Vettore0<bool>(1);
  bool RappresentaValori = false;
  bool RappresentaRigidezze = false;
  bool DisegnaDeformata = false;
  std::string LetteraStatoLimite = "E";  // by the limit-state group: E, F, U, C, V
  int16_t TipoDisegno2D = 41;
  int16_t TipoDisegno3D = 41;
  bool operator==(const OpzioniDisegnoProgetto&) const = default;
};

// The index of the first set option of a group, or -1 when none is set (a value that matches
// no option, so that reading it back leaves the whole group clear).
template <class V>
int16_t OpzioneImpostata(const V& gruppo) {
  for (int i = gruppo.Inizio(); i <= gruppo.Fine(); ++i)
    if (gruppo(i)) return static_cast<int16_t>(i);
  return -1;
}

// Sets option i of a group exactly when i = v.
template <class V>
void ImpostaGruppo(V& gruppo, int v) {
  for (int i = gruppo.Inizio(); i <= gruppo.Fine(); ++i) gruppo(i) = (i == v);
}

// The letter of the limit state chosen by the limit-state group's value; other values leave it.
inline void ImpostaLetteraStatoLimite(std::string& lettera, int v) {
  static constexpr const char* kLettere[] = {"E", "F", "U", "C", "V"};
  if (v >= 0 && v <= 4) lettera = kLettere[v];
}

}  // namespace rasolt
