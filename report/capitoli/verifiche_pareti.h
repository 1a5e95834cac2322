#pragma once
// What the wall-check chapters (the static checks 20 to 22, the seismic checks 31 to 42) share:
// the record that opens each wall, the combination records, the wall line and the cells that open
// a combination row, the notice of a floor without slender walls, the per-section tables of the
// compression checks and the heading of each setto of the setti chapters.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/file_testo.h"
#include "report/convenzioni_capitoli.h"
#include "report/relazione_rtf.h"

namespace rasolt {

// The record that opens each wall of a check group: section B, s, H (cm) and whether the
// combination records follow.
struct RecordParete {
  float B = 0, s = 0, H = 0;
  bool risultati = false;
};
RecordParete LeggiRecordParete(LettoreTesto& f);

// A combination record: its state and the N numbers after it (the first item is dropped).
template <std::size_t N>
struct Combinazione {
  int16_t stato = 0;
  float v[N]{};
};
template <std::size_t N>
Combinazione<N> LeggiCombinazione(LettoreTesto& f) {
  Combinazione<N> c;
  f.LeggiSingolo();
  c.stato = f.LeggiIntero();
  for (float& x : c.v) x = f.LeggiSingolo();
  return c;
}

// The index cell of a wall line: "|" + index "###" + " |".
std::string CellaParete(int w, int primo);

// The wall line of the in-plane checks: the index, B, s and H and, with `limiti`, the limits of
// the in-plane eccentricity, then " (cm)", closed by "|" at the table's width.
void ScriviRigaParete(RelazioneRtf& r, int w, int primo, const RecordParete& x, bool limiti, int larghezza);

// The two cells that open a combination row: the mark and the combination's number (+ 1).
std::string CelleCdC(const RelazioneRtf& r, SegnoElemento segno, int combinazione);

// Reads the wall records of a floor until the first with results; false when none has.
bool PianoConRisultati(LettoreTesto& f, int pareti);

// The notice of a floor whose walls are all below the slenderness that calls for the bending
// check, under the chapter's title.
void ScriviAvvisoSnellezza(RelazioneRtf& r, const std::string& titolo, int piano);

// Whether a floor's group holds no results: its first item after the header is -9999. Otherwise
// the reader is left where it was.
bool GruppoSenzaRisultati(LettoreTesto& f);

// Cmax cut to three decimals (the whole part of Cmax x 1000, divided by 1000).
float Troncato(float c);

// The chapters that check each wall at its top, mid-height and base (20, 31, 32): per masonry
// floor a title, the heading, and per wall with results its line and, per load combination, the
// rows of its sections (only mid-height with option 21).
struct CapitoloSezioni {
  std::string codice;
  int verifica;
  std::string titolo;  // followed by the floor
  const char* intestazione[2];
  int regola;
  int bianchiParete;  // blanks between the wall line's " (cm)" and its closing "|"
  int prima, ultima;  // load combinations
  int voci;           // numbers of a combination record after its state
  // Writes the cells of section 0 (top), 1 (mid-height) or 2 (base) and ends the row.
  void (*celle)(RigaTabella& riga, const float* v, int sezione);
};
inline constexpr int kVociSezioniMax = 25;
void ScriviVerificaSezioni(RelazioneRtf& r, const CapitoloSezioni& c);
// The section cells of chapter 20 (a record of 21 numbers) and of chapter 31 (25, with Cmax).
void CelleCompressioneStatica(RigaTabella& t, const float* v, int sezione);
void CelleCompressioneOrtogonale(RigaTabella& t, const float* v, int sezione);

// The block of the floor's seismic force, stiffness and barycentre displacement that opens a
// direction of the shear chapters (33, 39, 41, 45), from the floor record (drop, F, K, displacement).
void BloccoForzaPiano(RelazioneRtf& r, LettoreTesto& f);
// The table of that block, also of the reactive force of a limit state (Por, PorFlex).
void TabellaForzaPiano(RelazioneRtf& r, bool reattiva, float forza, float rigidezza, float spostamento);

// The head of a setti chapter: "Numero totale di setti analizzati = " with the count of the
// group (0 for the empty group's -9999) and a blank; the count.
int ScriviNumeroSetti(RelazioneRtf& r, LettoreTesto& f);
// Setto i: its number and label in bold, then per floor the wall it has there, read from the
// group; closes the group.
void ScriviSetto(RelazioneRtf& r, LettoreTesto& f, int i);

}  // namespace rasolt
