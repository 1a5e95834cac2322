#pragma once
// The materials table window without its widgets: one row per material in the layout of the
// building kind (13 columns for a new building, 10 for an existing one), rows 1 and 2 fixed,
// the commit of a cell with the values the three "Mat" switches derive, the masonry-type list,
// the colour, rows appended, inserted and deleted with the walls' material numbers following
// them, and the standard, user and D.M. 14.1.2008 libraries.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editors/walls/griglia_celle.h"
#include "platform/griglia.h"

namespace rasolt {

class Sessione;

std::vector<ColonnaGriglia> ColonneMateriali(bool nuovo);
const std::vector<std::string>& VociTipoMuratura();

class GrigliaTabellaMateriali : public GrigliaCelle {
 public:
  explicit GrigliaTabellaMateriali(Sessione& s);

  bool Nuovo() const { return nuovo_; }
  // "Mat 1".."Mat 3", all on at load.
  std::array<bool, 3> Mat{true, true, true};
  // The window's own position (row 1-based).
  PosizioneGriglia Posizione;

  // " Tabella Materiali (N)".
  std::string Didascalia() const;
  void RigaGriglia(int32_t j);
  void ShowTabMat();
  // Rows 1 and 2 take no edit.
  static bool Fissa(int32_t riga) { return riga < 2; }

  // Rows: append after the last, insert before the 1-based row `r`, delete it; false when
  // nothing was done.
  void Aggiungi();
  bool Inserisci(int r);
  bool Elimina(int r);
  void AggiornaList(int32_t riga, const std::string& valore);
  // The colour of row `riga` (0-based); false when it did not change.
  bool ImpostaColore(int32_t riga, int32_t colore);
  // The standard ("std") or user ("tab") library replaces the table; false with the reader's
  // message shown and the table as it was.
  bool CaricaLibreria(std::string_view estensione);
  void SalvaUtente();
  // The materials of Materiali2008.txt appended (existing buildings; -10 for a new one); the
  // number appended, 0 when nothing changed.
  int AggiungiMaterialiDM2008();
  void Cambia();

  StileCella Stile(int32_t riga, int colonna) const override;
  EsitoConferma Conferma(int32_t riga, int colonna, const std::string& testo) override;
  std::vector<std::string> Elenco(int32_t riga, int colonna, int& corrente) override;
  void Scelto(int32_t riga, int colonna, int indice, const std::string& voce) override;
  void Pulsante(int32_t riga, int colonna) override;
  // What a click on a colour asks for: the dialog's colour, or nothing when cancelled.
  std::function<std::optional<int32_t>(int32_t iniziale)> ScegliColore;

 private:
  void GrigliaDaTabMat();
  bool ApplicaNuovo(int32_t riga, int c, const std::string& testo, double v);
  bool ApplicaEsistente(int32_t riga, int c, const std::string& testo, double v);
  Sessione& s_;
  bool nuovo_;
};

}  // namespace rasolt
