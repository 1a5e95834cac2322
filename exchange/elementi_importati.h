#pragma once
// What the imports share: the session as it was before an import (put back when the import
// fails, so a refused file leaves the project as it was), floors added with a default wall and
// slab each, and a progress bar that moves only when its percentage does.
#include <cstdint>
#include <string>

#include "model/avanzamento_modello.h"
#include "model/modello.h"

namespace rasolt {

struct ImpostazioniSessione;

class Sessione;
class ErroreRunTime;

// <PercorsoProgetti><nome><estensione>, the extension in whatever letter case the file has on disk
// (as written when there is no such file). Error 52 unless `nome` is a plain name.
std::string PercorsoFileImportato(const ImpostazioniSessione& s, const std::string& nome, const std::string& estensione);

// An import stopped by a run-time error: pointer normal, the status `stato`, the error's message
// (unless a message code is already pending; for a drawing its reader refused, what is wrong with
// the file), the code left set for the caller.
void MostraImportazioneInterrotta(Sessione& s, const ErroreRunTime& e, const std::string& stato);

// The parts of the session an import changes, taken when it starts.
class CopiaImportazione {
 public:
  explicit CopiaImportazione(const Sessione& s);
  // Puts every part back.
  void Ripristina(Sessione& s) const;

 private:
  Modello modello_;
  bool presenzaStrisce_, presenzaTravi_;
  bool grigliaPareti_, grigliaFondazioni_, grigliaSolai_;
  std::string dataArchiviazione_;
  Vettore<float> parametri_;
};

// Floors NumPiani + 1 .. `ultimo`, each with its defaults, one default wall at the end of Pareti
// and one default slab at the end of Solai. Error 9 beyond the most floors a project may have.
void AggiungiPianiPredefiniti(Modello& modello, int ultimo);

// Sets the number of walls of floor `piano` (of foundations for floor 0): places added at the end
// of its range take default walls (foundations), surplus places go from its end. Error 6 when
// the building would hold more elements than a project may.
void ImpostaElementiPiano(Modello& modello, int piano, long numero);

// The progress frame of an import: the step shown only when its percentage changes, so that a
// drawing of many entities does not flood the frame.
class AvanzamentoImportazione {
 public:
  explicit AvanzamentoImportazione(AvanzamentoModello& a) : a_(a) {}
  AvanzamentoModello& Modello() { return a_; }
  void Fase(const std::string& riga1);
  void Passo(int64_t passo);
  // Straight to the end of the bar.
  void Completa() { Passo(a_.AvanzamentoTotale); }

 private:
  AvanzamentoModello& a_;
  std::string fase_;
  int percentuale_ = -1;
};

}  // namespace rasolt
