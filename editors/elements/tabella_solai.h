#pragma once
// The slab-type table window without its widgets: one row per slab type, the 9 columns, the
// commit of a cell, the reduction list, rows appended, inserted and deleted with the slabs'
// type numbers following them, and the standard and user libraries.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "editors/walls/griglia_celle.h"
#include "platform/griglia.h"

namespace rasolt {

class Sessione;

inline constexpr int kNumColonneTabellaSolai = 9;

std::vector<ColonnaGriglia> ColonneTabellaSolai();

class GrigliaTabellaSolai : public GrigliaCelle {
 public:
  explicit GrigliaTabellaSolai(Sessione& s);

  // " Tabella Solai (N)".
  std::string Didascalia() const;
  void RigaGriglia(int32_t j);
  void ShowTabSol();
  // The position is the window's own and starts again at row 1, column 1 at every activation.
  PosizioneGriglia Posizione;
  void AzzeraPosizione();

  // Rows: append after the last, insert before the current (1-based `riga`), delete it.
  void Aggiungi();
  void Inserisci(int riga);
  void Elimina(int riga);
  // The standard ("std") or user ("tab") library replaces the table; false with the reader's
  // message shown, the table as it was. The table written as the user library.
  bool CaricaLibreria(std::string_view estensione);
  void SalvaUtente();
  void AggiornaList(int32_t riga, int colonna, const std::string& valore);
  void Cambia();

  EsitoConferma Conferma(int32_t riga, int colonna, const std::string& testo) override;
  std::vector<std::string> Elenco(int32_t riga, int colonna, int& corrente) override;
  void Scelto(int32_t riga, int colonna, int indice, const std::string& voce) override;

 private:
  void GrigliaDaTabSol();
  Sessione& s_;
};

}  // namespace rasolt
