// The sheet templates of Files, which the user may edit, and the initial state's seismic bundle,
// which comes from another project. A template either gives a sheet whose groups all close, with
// the part the report copies (after the marker line, up to the end mark) balanced on its own, or
// stops with message -82 naming it; a bundle gives whole finite coefficients or none.
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "analysis/calcolo.h"
#include "analysis/fasi.h"
#include "analysis/sismica/schede_regionali.h"
#include "analysis/sismica/schede_rtf.h"
#include "fuzz/banco_prova.h"
#include "model/file_gruppi.h"
#include "model/messaggi.h"
#include "platform/errori.h"
#include "platform/file_testo.h"

namespace {

using namespace rasolt;

// What is wrong with a written sheet, or an empty text.
std::string DifettoScheda(const std::string& byte, std::string_view marcatore) {
  LettoreTesto l(byte);
  int profondita = 0;
  bool marcato = false, finito = false;
  while (!l.FineFile()) {
    const std::string riga = l.LeggiRiga();
    if (finito && profondita == 0) return "testo dopo la chiusura del documento";
    const bool fine = riga.find("* * * * *") != std::string::npos;
    if (fine && (!marcato || finito)) return "segno di fine fuori posto";
    if (fine) finito = true;
    for (std::size_t i = 0; i < riga.size(); ++i) {
      if (riga[i] == '\\') ++i;
      else if (riga[i] == '{') ++profondita;
      else if (riga[i] == '}' && --profondita < 0) return "graffa chiusa di troppo";
      else if (riga[i] == '}' && marcato && !finito && profondita < 3) return "la parte copiata chiude un gruppo del modello";
    }
    if (!marcato && ContieneTitolo(riga, marcatore)) {
      marcato = true;
      if (profondita != 3) return "gruppi aperti alla riga del marcatore: " + std::to_string(profondita);
    }
  }
  if (!marcato || !finito) return "marcatore o segno di fine mancante";
  return profondita == 0 ? "" : "gruppi non chiusi: " + std::to_string(profondita);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t n) {
  using namespace rasolt::fuzz;
  static Banco& b = BancoConProgetto();
  Sessione& s = b.s();
  const std::string byte(reinterpret_cast<const char*>(dati), n);
  b.ScriviIngresso(s.PercorsoFiles + "S3.rtf", byte);
  {
    Calcolo c(s);
    c.RtfGraffaAperta = "{";
    c.RtfGraffaChiusa = "}";
    c.RtfColoreEvidenza = "\\cf6";
    try {
      SchedaRtf scheda(c, "S3.rtf", "ANALISI", "Scheda3.rtf");
      scheda.Riga("\\par PIANO 1: ");
      scheda.Valore("\\par Scarto max = 41% (in corrispondenza della parete 1)", true);
      scheda.Valore("\\par Ecc.X / rY = 3%", false);
      scheda.Scrivi();
      const std::string difetto = DifettoScheda(LeggiTutto(s.PercorsoOutput + s.NomeProgetto + "/Scheda3.rtf"), "ANALISI");
      Verifica(difetto.empty(), "modello accettato, scheda difettosa: " + difetto);
    } catch (const FaseInterrotta& e) {
      Verifica(e.Codice() == kCodiceModelloScheda && s.TestoMessaggio.rfind("S3.rtf: ", 0) == 0,
               "modello rifiutato senza il suo messaggio");
    } catch (const ErroreRunTime& e) {
      Verifica(e.Numero() == ErrFileTroppoGrande,
               "errore inatteso nella lettura del modello: " + std::to_string(e.Numero()));
    }
  }
  try {
    LettoreTesto l(byte);
    if (const auto v = LeggiStatoAttuale(l)) {
      Verifica(std::isfinite(v->c0), "C,0 non finito");
      for (const float r : v->regionali) Verifica(std::isfinite(r), "coefficiente non finito");
    }
  } catch (const ErroreRunTime& e) {
    Fallisci("il riepilogo dello stato attuale solleva l'errore " + std::to_string(e.Numero()));
  }
  s.CodiceMessaggio = 0;
  s.TestoMessaggio.clear();
  b.Ripristina({"Output/"});
  return 0;
}
