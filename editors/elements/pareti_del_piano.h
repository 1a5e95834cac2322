#pragma once
// What the interventions and reinforcements windows share without their widgets: one storey's
// walls at a time (1 to NumPiani), one row per wall with its record of the same index, only
// masonry piers editable, the walls' selection shared with the wall window, the storey moves,
// the unify scope and the copy of the records taken at opening.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "editors/walls/griglia_celle.h"
#include "platform/griglia.h"

namespace rasolt {

class Sessione;
struct CriteriScelti;

inline constexpr int32_t kGrigioRiga = ColoreRGB(224, 224, 224);  // &HE0E0E0
inline constexpr int32_t kTestoGrigio = ColoreRGB(128, 128, 128);  // palette colour 8

class GrigliaPianoPareti : public GrigliaCelle {
 public:
  GrigliaPianoPareti(Sessione& s, std::string titolo, std::vector<ColonnaGriglia> colonne);

  int PianoVisualizzato() const { return piano_; }
  // The caption " <title> p.<storey>° (<count>)".
  std::string Didascalia() const;
  // The storey shown again (ShowInterv / ShowRinf): the row cache, the position kept when the
  // walls' grid is still valid.
  void Mostra();
  // Another storey; false outside 1..NumPiani.
  bool SpostaPiano(int piano);
  // Which storey moves apply: above, below, last, first.
  std::array<bool, 4> StatoPiani() const;
  PosizioneGriglia Posizione;

  // Index in Pareti of grid row `riga` (0-based), and whether it is a masonry pier.
  int IndiceParete(int32_t riga) const;
  bool Maschio(int32_t riga) const;

  // "Seleziona": the wall selection with the dialog `DialogoSelezione`, on this storey, the
  // criteria of following and preceding walls counting only the walls strictly after or
  // before the current one, nothing redrawn.
  std::function<bool(CriteriScelti& scelti)> DialogoSelezione;
  bool Seleziona();
  void Deseleziona();
  // The walls the current column is copied into: below the current row, or the selected walls of
  // the storey (-261 and none when no wall is selected); none on a one-wall storey.
  std::vector<int> AmbitoUnifica(bool seguenti);

  StileCella Stile(int32_t riga, int colonna) const override;
  bool Selezionata(int32_t riga) const override;
  void InvertiSelezione(const std::vector<int32_t>& righe) override;

 protected:
  // Row j of the cache from wall j of the storey and its record.
  virtual std::vector<ValoreCella> Riga(int indice) const = 0;
  void RigaGriglia(int32_t j);
  // A refused cell: a beep, the old value kept.
  EsitoConferma Rifiuta();
  // The cell's value as typed, compared with the cache: nullopt when unchanged.
  bool Invariato(int32_t riga, int colonna, double v) const;
  Sessione& s_;

 private:
  std::string titolo_;
  int piano_ = 1;
};

// A two-line column of these windows: heading and cell colours, a check picture or a number.
ColonnaGriglia ColonnaPareti(std::string titolo, int larghezza, std::string formato, int32_t titoloColore,
                             int32_t celle, TipoColonna tipo, std::string tasti, bool bloccata = false);

}  // namespace rasolt
