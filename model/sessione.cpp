/*
 * Builds and destroys sessions: a new one takes its folders from the caller, while one made from
 * another copies its project, settings and message but gets fresh window state.
 */
#include "model/sessione.h"

#include "model/stato_finestre.h"

namespace rasolt {

Sessione::Sessione(ServiziUI& ui, const Cartelle& cartelle)
    : AgganciSessione(ui), finestre_(std::make_unique<StatoFinestre>()) {
  ImpostaCartelle(cartelle);
}

// The hooks are not copied: AgganciSessione cannot be, so the worker starts with its own UI only.
Sessione::Sessione(const Sessione& altra, ServiziUI& ui)
    : ProgettoSessione(altra),
      ImpostazioniSessione(altra),
      AgganciSessione(ui),
      CodiceMessaggio(altra.CodiceMessaggio),
      TestoMessaggio(altra.TestoMessaggio),
      PianoErrore(altra.PianoErrore),
      SolaioErrore(altra.SolaioErrore),
      UltimoCodiceMostrato(altra.UltimoCodiceMostrato),
      finestre_(std::make_unique<StatoFinestre>()) {}

// Defined here because the header only declares StatoFinestre, and unique_ptr needs the complete
// type to delete it.
Sessione::~Sessione() = default;

// Paths are taken as given, so the caller must already follow the separator rule of the fields.
void ImpostazioniSessione::ImpostaCartelle(const Cartelle& c) {
  PercorsoProgramma = c.PercorsoProgramma;
  PercorsoProgetti = c.PercorsoProgetti;
  PercorsoOutput = c.PercorsoOutput;
  PercorsoServizio = c.PercorsoServizio;
  PercorsoFiles = c.PercorsoFiles;
  PercorsoManuali = c.PercorsoManuali;
}

}  // namespace rasolt
