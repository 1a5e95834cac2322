#pragma once
// The example projects loaded for the analysis tests, the model as a run must leave it, and a
// table of stages in which every stage not built yet records itself and writes the empty groups
// its row must leave, so that a run goes through to the end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/statica/fasi_statiche.h"
#include "model/modello.h"
#include "model/sessione.h"
#include "platform/servizi_ui.h"
#include "supporto/modello_dopo_analisi.h"
#include "supporto/supporto.h"

namespace rasolt::test {

class ProgettoAnalisi : public ::testing::Test {
 protected:
  Sessione& s() { return amb.s(); }
  ServiziUIScriptati& ui() { return amb.ui; }
  // Loads an example of Es-Progetti as the open command does, with nothing shown yet.
  void Carica(const std::string& nome);
  // The same cut down to its first `piani` floors.
  void CaricaPiani(const std::string& nome, int piani);
  // The texts of the message boxes shown.
  std::vector<std::string> Messaggi() const;
  bool EsisteRisultato(const std::string& estensione) const;
  Ambiente amb;
};

// What a recorded run did: one entry per stage in the order run, "k:code" or "k:group n" inside
// the floor loops and "code" or "group n" outside them, with the code the stage found in
// CodiceMessaggio; the run's AvanzamentoTotale.
struct Registro {
  std::vector<std::string> voci;
  int32_t totale = 0;
};

// The program's table with every row recording itself into `r`; rows not built yet do nothing
// but write the empty groups of their archive (11, 12, 14, 15), built rows run as they are.
TabellaFasiStatiche TabellaRegistrata(Registro& r);

}  // namespace rasolt::test
