#include "model/sessione.h"

namespace rasolt {

Sessione::Sessione(ServiziUI& ui, const Cartelle& cartelle) : ui_(&ui) { ImpostaCartelle(cartelle); }

Sessione::Sessione(const Sessione& altra, ServiziUI& ui) : Sessione(altra) {
  ui_ = &ui;
  osservatore_ = &nessunOsservatore_;
}

void Sessione::ImpostaCartelle(const Cartelle& c) {
  PercorsoProgramma = c.PercorsoProgramma;
  PercorsoProgetti = c.PercorsoProgetti;
  PercorsoOutput = c.PercorsoOutput;
  PercorsoServizio = c.PercorsoServizio;
  PercorsoFiles = c.PercorsoFiles;
  PercorsoManuali = c.PercorsoManuali;
}

}  // namespace rasolt
