#pragma once
// The checks of the setti across their plane. A setto is the stack of walls, one per floor, whose
// Parete.Setto holds the same name (not "" nor "-"). Each part of it above the base of one of its
// walls is checked for overturning about that wall's outer edge (static: check 4, combinations 0
// to 3, group 18; seismic: check 12, combinations 5 and 6, group 30). In a seismic run with option
// 24 the setto is also a vertical continuous beam, whose extreme sections are checked for combined
// compression and bending (check 13 to D.M. 20.11.1987, group 45; check 14 to Circ. 21745, group
// 46), and the seismic coefficient at which a section first fails is searched from 0 to 2 by
// 0.001. A setto whose name holds "-" is checked towards its other face. The model is in cm and
// kg; loads per unit length of wall.
#include <cstdint>
#include <string>
#include <vector>

#include "analysis/statica/trave_continua.h"
#include "platform/vettore.h"

namespace rasolt {

class Calcolo;
class Modello;
class ScrittoreGruppo;

// The three modes: the static run's stage and the two seismic ones.
enum ModoSetti : int16_t { SettiStatici = 0, SettiDM87 = 1, SettiCircolare = 2 };

inline constexpr int16_t kCodiceNessunSetto = -73;
inline constexpr int16_t kCodiceSettiIncoerenti = -74;

// Factors of a load combination of the setti: prestress, seismic switch, wind, live, permanent.
struct CombinazioneSetti {
  int16_t numero;
  float gammaP, sismica, gammaW, gammaQ, gammaG;
};
const CombinazioneSetti& CombinazioneSetto(int numero);

// The working state of the setti checks, held by the stage while it runs.
struct StatoSetti {
  // The catalogue: names, and for each setto its wall on floors 1..N (0 when none) and its
  // lowest and highest floor.
  Vettore<std::string> Nomi;
  Vettore<Vettore<int16_t>> Pareti;
  Vettore<int16_t> PrimoPiano;
  Vettore<int16_t> UltimoPiano;
  int16_t Corrente = 0;
  // The stations and spans of the current setto and combination.
  TraveContinua Trave;
  // The smallest overturning coefficient of the current setto.
  float CoeffRibaltamentoMinimo = 99999;
  float MomentoRibaltanteMinimo = 0;
  float MomentoStabilizzanteMinimo = 0;
  int16_t PianoRibaltamentoMinimo = 0;
  int16_t CombinazioneRibaltamentoMinimo = 0;
  // The multiplier search: while it runs nothing is written and the trial coefficient replaces
  // C,calc.
  bool RicercaMoltiplicatore = false;
  float Moltiplicatore = 0;
  bool MoltiplicatoreTrovato = false;
};

// Builds the catalogue: 0, kCodiceNessunSetto when no wall names a setto, kCodiceSettiIncoerenti
// when a setto misses a floor between its lowest and highest or holds a wall other than "M" or
// "C".
int16_t ElencaSetti(const Modello& m, StatoSetti& st);

// Fills the stations of setto st.Corrente under combination `combinazione`.
void PreparaSetto(Calcolo& c, StatoSetti& st, int combinazione);

// The overturning check of st.Corrente, each base floor from the highest down; with `righe` its
// two lines per base floor.
void CalcolaGeometriaSetto(Calcolo& c, StatoSetti& st, int combinazione, int modo, ScrittoreGruppo* righe);

// The spans of the continuous beam of st.Corrente, their loads, and the cantilever above the last
// restrained floor.
void CalcolaCampateSetto(StatoSetti& st, int combinazione);

// The section checks of the two extremes of every span after the beam's solution; with `righe`
// one line per section.
void VerificaParetiSetto(Calcolo& c, StatoSetti& st, int combinazione, int modo, ScrittoreGruppo* righe);

// The stage: SettiStatici at the end of the static checks (-28), SettiDM87 and SettiCircolare in
// the seismic run (-68, -69). Setti missing or inconsistent, or a singular beam (shown once), make
// the setti checks no longer apply and write their groups empty; the run goes on.
void VerificaAzioniOrtogonaliSetti(Calcolo& c, int modo);

}  // namespace rasolt
