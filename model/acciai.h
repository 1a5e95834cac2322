#pragma once
// The steel-section table Acciaio.dat: one record per profile with its name (quoted), area
// (cm²), inertias J,x and J,y (cm⁴) and section moduli W,x and W,y (cm³). Read once per session.
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_testo.h"

namespace rasolt {

struct ImpostazioniSessione;

inline constexpr const char* NomeFileAcciai = "Acciaio.dat";

struct SezioneAcciaio {
  std::string Nome;
  float Area = 0;
  float Jx = 0;
  float Jy = 0;
  float Wx = 0;
  float Wy = 0;
  bool operator==(const SezioneAcciaio&) const = default;
};

class TabellaAcciai {
 public:
  // Reads the table from a file: error 53 when it is missing (76, 75 as the file reader says).
  static TabellaAcciai DaFile(const std::string& percorso);
  // Reads the records up to the end or up to the first one that does not read whole; the
  // sections before a damaged record stay usable and the record's error is kept.
  static TabellaAcciai DaLettore(LettoreTesto& lettore, std::string origine);

  // The first section of that name (exact, case counts), or nullptr when the table has none.
  // In a table cut short by a damaged record a name not found raises that record's error,
  // as reading on to the end of the file would.
  const SezioneAcciaio* Cerca(std::string_view nome) const;

  const std::vector<SezioneAcciaio>& Sezioni() const { return sezioni_; }
  // 0 for a whole table, else the error number of the damaged record.
  int ErroreLettura() const { return errore_; }
  const std::string& Origine() const { return origine_; }

 private:
  std::vector<SezioneAcciaio> sezioni_;
  int errore_ = 0;
  std::string dettaglioErrore_;
  std::string origine_;
};

// The session's table, read from PercorsoFiles + "Acciaio.dat" the first time it is needed
// (again only when the Files folder has changed). A missing file raises error 53 and leaves
// nothing cached, so a later call tries again.
const TabellaAcciai& TabellaAcciaiDi(ImpostazioniSessione& sessione);

}  // namespace rasolt
