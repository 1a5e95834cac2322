#pragma once
// After a clean check-up started by the user, the search for input that is valid but suspicious:
// walls and foundations whose angle disagrees with their alignment, elements lying nearer to
// another alignment of their direction than to their own, and strips, spandrels and beams whose
// designation is missing or disagrees with the piers next to them. The findings go to ErrAnom.txt
// (the report), ErrAllin.txt and ErrSFT.txt (one record per finding) in the Files folder; the
// user then chooses what to highlight by selection and whether to correct it automatically.
#include <cstdint>
#include <string>
#include <vector>

namespace rasolt {

class Sessione;

inline constexpr const char* kFileAnomalie = "ErrAnom.txt";
inline constexpr const char* kFileAnomalieAllineamenti = "ErrAllin.txt";
inline constexpr const char* kFileAnomalieSFT = "ErrSFT.txt";
inline constexpr const char* kTitoloAnomalie = " Check-up Dati: Anomalie rilevate";

// One finding about an angle (Tipo 1, with the angle to apply) or an alignment (Tipo 2, with the
// alignment suggested) of a wall (Piano 1..N) or a foundation (Piano 0); Indice in Pareti or
// Fondazioni.
struct AnomaliaAllineamento {
  int16_t Tipo = 0;
  int16_t Piano = 0;
  int16_t Indice = 0;
  double Angolo = 0;
  std::string Allineamento;
  bool operator==(const AnomaliaAllineamento&) const = default;
};

// What the search found: the records of ErrAllin.txt and of ErrSFT.txt (the wall and, when there
// is one, the designation suggested).
struct AnomalieDati {
  std::vector<AnomaliaAllineamento> Allineamenti;
  struct SFT {
    int16_t Indice = 0;
    std::string Sigla;
    bool operator==(const SFT&) const = default;
  };
  std::vector<SFT> Strisce;
  bool Trovate() const { return !Allineamenti.empty() || !Strisce.empty(); }
};

// Writes the three files and returns the findings; with some, MostraAnomalieDati follows.
// `visibile` is passed on to it.
AnomalieDati CercaAnomalieDati(Sessione& s, bool visibile);

// The findings shown (the report in the text window) and the user's choices asked: which kinds to
// highlight by selection, whether to correct them, and, with `visibile`, whether to go on with the
// analysis. The choices are kept in the session for the next time. Corrections are followed by an
// undo snapshot (when undo is on) and a save, and, unless `visibile`, by message -113.
void MostraAnomalieDati(Sessione& s, const AnomalieDati& anomalie, bool visibile);

}  // namespace rasolt
