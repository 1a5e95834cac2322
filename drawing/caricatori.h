#pragma once
// The result loaders of the drawings: which loaders each drawing type runs, the reading pattern
// they share over the result group files, and the small loaders and calculations that several
// types share (floor summary, floor centres, displacements, slenderness, wall stiffnesses).
// Loaders write only the drawing records; a missing, short or garbled file raises its run-time
// error, which the drawing turns into message -1016.
#include <cstdint>
#include <string>
#include <string_view>

#include "drawing/stato_disegno.h"
#include "model/record.h"
#include "model/sessione.h"
#include "platform/file_testo.h"

namespace rasolt {

struct ProgettoSessione;

// How a loader brings the drawing's load combination into the range of its file; the corrected
// value stays in CombinazioneCarico, so that the parameter window shows the combination drawn.
enum class RegolaCombinazione {
  Nessuna,
  Sismica,          // below 5 becomes 5
  Compressione,     // above 3 becomes 2
  Pressoflessione,  // above 4 becomes 2
};
void ApplicaRegolaCombinazione(ProgettoSessione& s, RegolaCombinazione regola);

// One result group file read in the loaders' pattern: items in free format, blocks found by the
// texts of their title lines.
class LettoreRisultati {
 public:
  // Opens the group of that code and floor (-1 for a group of the whole building) and skips
  // its marker line.
  LettoreRisultati(const Sessione& s, std::string_view codice, int piano);
  // A results file that is no group file, read from its first line.
  static LettoreRisultati DaFile(const std::string& percorso);
  // Reads whole lines up to the first that contains `titolo`; the end-of-file error when none does.
  void Cerca(std::string_view titolo);
  void CercaCombinazione(int16_t combinazione) { Cerca("CDC " + std::to_string(combinazione)); }
  void SaltaRiga() { f_.LeggiRiga(); }
  bool FineFile() const { return f_.FineFile(); }
  // The reading position, to read a stretch of the file a second time.
  std::size_t Posizione() const { return f_.Posizione(); }
  void Riposiziona(std::size_t posizione) { f_.Riposiziona(posizione); }
  std::string Riga() { return f_.LeggiRiga(); }
  std::string Testo() { return f_.LeggiTesto(); }
  double Doppio() { return f_.LeggiDoppio(); }
  // A count read from the file, refused (the end-of-file error) when negative or when its
  // entries, each at least `byte` bytes long, cannot fit in what is left of the file.
  int Conteggio(int n, int byte);
  void Salta(int voci);
  float Singolo() { return f_.LeggiSingolo(); }
  int16_t Intero() { return f_.LeggiIntero(); }
  int32_t Lungo() { return f_.LeggiLungo(); }
  // A force rounded to a whole kg (halves to the even one).
  int32_t Forza();
  // A moment in kg·cm, as whole kgm.
  int32_t Momento();
  // The five numbers heading a wall: true when the fifth is -1, that is results follow.
  bool IntestazioneParete();

 private:
  LettoreRisultati(LettoreTesto f, std::string percorso);
  LettoreTesto f_;
  std::string percorso_;
  std::uintmax_t dimensione_ = 0;
};

// The walls of every floor 1..N in the common pattern: the floor's group file is opened and
// positioned by `posiziona`(lettore, piano); each wall's header is read; a wall without results
// gets StatoVerifica 1 and nothing more is read for it; a wall with results has one record per
// combination primo..ultimo, each read by `leggi`(lettore, wall, corrente), corrente for the
// record of the drawing's combination.
template <class Posiziona, class Leggi>
void LeggiParetiPiani(Sessione& s, StatoDisegno& d, std::string_view codice, int primo, int ultimo,
                      Posiziona posiziona, Leggi leggi);

// Group 13: the mean stress of each floor (s,mur, or s,med on a floor without masonry), its
// barycentre and centre of masses.
void CaricaRiepilogoPiani(Sessione& s, StatoDisegno& d);
// Group 35: the centre of masses and of stiffness of each floor, for the drawing's seismic
// combination.
void CaricaCentriPiani(Sessione& s, StatoDisegno& d);
// The floor lines of group 35 or 36 for combination `combinazione` (floor and letter; the weight,
// the centres, the eccentricities, K,t and the level): the centres of masses and of stiffness.
void LeggiCentriPiano(LettoreRisultati& f, RisultatoPiano& r, int16_t combinazione);
// The displacements of floor `piano` and of its walls from the "SPOSTAMENTI" block of group
// `codice`, for the drawing's combination and direction.
void CaricaSpostamenti(Sessione& s, StatoDisegno& d, int16_t piano, int16_t codice);
// Slenderness H/L of every wall (-1 where it does not apply) and the scale range over them.
void CalcolaSnellezze(ProgettoSessione& s, StatoDisegno& d);

// The centre of masses G of the load-bearing walls and the centre of stiffness R of the bracing
// walls of a range; a coordinate is -99999 when nothing weighs in it.
struct CentriPiano {
  Punto G;
  Punto R;
};
// The stiffness of each wall of the range (DisegnoParete.Rigidezza) and its components along
// the axes (Parete.RigidezzaX and RigidezzaY, written into the model, not saved), and the centres.
CentriPiano CalcolaRigidezzePareti(ProgettoSessione& s, StatoDisegno& d, int primo, int ultimo);

// The loaders of the drawing type of the window being drawn, in their order.
void CaricaRisultatiTipo(Sessione& s, StatoDisegno& d, int16_t& tipo);

// ---- Template definitions ----

template <class Posiziona, class Leggi>
void LeggiParetiPiani(Sessione& s, StatoDisegno& d, std::string_view codice, int primo, int ultimo,
                      Posiziona posiziona, Leggi leggi) {
  const Modello& m = s.modello;
  const int16_t combinazione = s.Disegno.CombinazioneCarico;
  for (int piano = 1; piano <= m.NumPiani(); ++piano) {
    LettoreRisultati f(s, codice, piano);
    posiziona(f, piano);
    for (int w = m.Piani(piano).PrimaParete; w <= m.Piani(piano).UltimaParete; ++w) {
      if (!f.IntestazioneParete()) {
        d.DisegnoPareti(w).StatoVerifica = 1;
        continue;
      }
      for (int c = primo; c <= ultimo; ++c) leggi(f, w, c == combinazione);
    }
  }
}

}  // namespace rasolt
