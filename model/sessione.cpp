#include "model/sessione.h"

namespace rasolt {

Sessione::Sessione(ServiziUI& ui, const Cartelle& cartelle) : ui_(&ui) { ImpostaCartelle(cartelle); }

void Sessione::ImpostaCartelle(const Cartelle& c) {
  PercorsoProgramma = c.PercorsoProgramma;
  PercorsoProgetti = c.PercorsoProgetti;
  PercorsoOutput = c.PercorsoOutput;
  PercorsoServizio = c.PercorsoServizio;
  PercorsoFiles = c.PercorsoFiles;
  PercorsoManuali = c.PercorsoManuali;
}

}  // namespace rasolt
