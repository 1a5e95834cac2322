#pragma once
// The floor window without its widgets: one row per floor from row 0 (the foundation level), the
// 21 columns, the commit of a cell with its column's rule, the count columns that add and remove
// walls, slabs and foundations, the pick lists, the wall heights from the floors, the change
// hook and the reload after undo.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "editors/walls/griglia_celle.h"
#include "platform/griglia.h"

namespace rasolt {

class Sessione;

inline constexpr int kNumColonnePiani = 21;

std::vector<ColonnaGriglia> ColonnePiani();
// The pick lists of columns 6 (method) and 14 (reduction).
const std::vector<std::string>& VociMetodo();

class GrigliaPiani : public GrigliaCelle {
 public:
  explicit GrigliaPiani(Sessione& s);

  Sessione& S() { return s_; }
  // " Dati Piani (N)".
  std::string Didascalia() const;
  void RigaGriglia(int32_t j);
  void GrigliaDaPiani();
  // ShowPiani without the widget: an invalid grid goes back to floor 1, column 1.
  void ShowPiani();

  // The windows that show a floor's elements must rebuild (their numbers); the drawings redraw.
  std::function<void(int numero)> IconaDaAggiornare;
  std::function<void()> AggiornaDisegni;
  // Closes the window with that number when it is open.
  std::function<void(int numero)> ChiudiFinestra;

  void AggiornaList(int32_t riga, int colonna, const std::string& valore);
  void Cambia(bool comandiUndo);
  void ControllaDisegnoPiani();
  // "H pari = H piano + H solaio" for every wall of every floor.
  void AltezzePareti();
  // The reload after undo or redo (AnnullaRipristinaPiani), and the two commands.
  void DopoAnnulla();
  bool Annulla();
  bool Ripristina();

  EsitoConferma Conferma(int32_t riga, int colonna, const std::string& testo) override;
  std::vector<std::string> Elenco(int32_t riga, int colonna, int& corrente) override;
  void Scelto(int32_t riga, int colonna, int indice, const std::string& voce) override;
  std::function<void(bool inModifica)> SuModifica;
  void InModifica(bool si) override {
    if (SuModifica) SuModifica(si);
  }

 private:
  bool ApplicaRegola(int k, int colonna, double v);
  bool Conteggio(int k, int colonna, int n);

  Sessione& s_;
};

}  // namespace rasolt
