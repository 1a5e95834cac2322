/*
 * Loads the steel-section records into a table, finds sections by a linear scan and keeps one
 * table in the session. A record that fails to read ends the loading without raising its error:
 * the error is stored and comes out only when a lookup finds nothing.
 */
#include "model/acciai.h"

#include <memory>

#include "model/sessione_impostazioni.h"
#include "platform/errori.h"

namespace rasolt {

TabellaAcciai TabellaAcciai::DaFile(const std::string& percorso) {
  LettoreTesto lettore = LettoreTesto::DaFile(percorso);
  return DaLettore(lettore, percorso);
}

TabellaAcciai TabellaAcciai::DaLettore(LettoreTesto& lettore, std::string origine) {
  TabellaAcciai tabella;
  tabella.origine_ = std::move(origine);
  while (!lettore.FineFile()) {
    SezioneAcciaio s;
    try {
      s.Nome = lettore.LeggiTesto();
      // Blank lines (an empty item) hold no record.
      if (s.Nome.empty()) continue;
      s.Area = lettore.LeggiSingolo();
      s.Jx = lettore.LeggiSingolo();
      s.Jy = lettore.LeggiSingolo();
      s.Wx = lettore.LeggiSingolo();
      s.Wy = lettore.LeggiSingolo();
    } catch (const ErroreRunTime& e) {
      tabella.errore_ = e.Numero();
      // Only whole records are in sezioni_, so after two good ones the failing record is reported
      // as section 3; blank lines do not count.
      tabella.dettaglioErrore_ = tabella.origine_ + ", sezione " + std::to_string(tabella.sezioni_.size() + 1);
      break;
    }
    tabella.sezioni_.push_back(std::move(s));
  }
  return tabella;
}

const SezioneAcciaio* TabellaAcciai::Cerca(std::string_view nome) const {
  for (const SezioneAcciaio& s : sezioni_) {
    if (s.Nome == nome) return &s;
  }
  if (errore_ != 0) throw ErroreRunTime(errore_, dettaglioErrore_);
  return nullptr;
}

const TabellaAcciai& TabellaAcciaiDi(ImpostazioniSessione& sessione) {
  const std::string percorso = sessione.PercorsoFiles + NomeFileAcciai;
  if (!sessione.Acciai || sessione.Acciai->Origine() != percorso) {
    // This replaces the table of another Files folder, so a reference from an earlier call must
    // not be kept across a change of PercorsoFiles.
    sessione.Acciai = std::make_shared<const TabellaAcciai>(TabellaAcciai::DaFile(percorso));
  }
  return *sessione.Acciai;
}

}  // namespace rasolt
