#pragma once
// The interventions window without its widgets: for each wall of a storey, which strengthening
// interventions the expert system may apply and with which target values (an apply flag, the
// new value, the wall's present value), the commit rules, the styles that show an intervention
// that really changes its wall, unify, "Annulla Interventi", the help page of a column, and
// the copy taken at opening that Chiudi puts back.
#include <functional>
#include <vector>

#include "editors/elements/pareti_del_piano.h"
#include "model/record.h"

namespace rasolt {

inline constexpr int kNumColonneInterventi = 24;

std::vector<ColonnaGriglia> ColonneInterventi();
// The first column of a column's group (0 for column 0).
int GruppoInterventi(int colonna);

class GrigliaInterventi : public GrigliaPianoPareti {
 public:
  // Opening: a record per wall, the walls' values, the choices that do not apply cleared, the
  // copy taken; storey 1 shown.
  explicit GrigliaInterventi(Sessione& s);

  bool Nuovo() const { return nuovo_; }
  // Buttons 10 and 11 on the current column; false when nothing was copied.
  bool Unifica(bool seguenti);
  // Button 12: the nine flags of the storey's walls cleared.
  void AnnullaInterventi();
  // Button 14: the help page (group + 10) through `MostraInfo`.
  std::function<void(int numero)> MostraInfo;
  void Informazioni();
  // Chiudi puts the copy back; OK clears what does not apply and marks the project modified,
  // and the expert results out of date, when a flag or a new value differs from the copy. Leaving the window by activating another
  // counts as OK, so its edits are never kept unmarked.
  void Chiudi();
  void Conferma();

  StileCella Stile(int32_t riga, int colonna) const override;
  EsitoConferma Conferma(int32_t riga, int colonna, const std::string& testo) override;

 protected:
  std::vector<ValoreCella> Riga(int indice) const override;

 private:
  // Columns 4 to 17 of a new building take nothing.
  bool Escluse(int colonna) const { return nuovo_ && colonna >= 4 && colonna <= 17; }
  bool nuovo_;
  std::vector<Intervento> copia_;
};

}  // namespace rasolt
