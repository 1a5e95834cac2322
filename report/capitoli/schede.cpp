#include <string>

#include "model/file_gruppi.h"
#include "model/sessione.h"
#include "platform/cartelle.h"
#include "platform/errori.h"
#include "platform/file_testo.h"
#include "report/capitoli/capitoli_dati.h"
#include "report/convenzioni_capitoli.h"
#include "report/relazione_rtf.h"

namespace rasolt {

namespace {

struct Scheda {
  const char* file;
  const char* inizio;  // the line after which the copy starts
  const char* titolo;
};

constexpr Scheda kSchede[] = {
    {"Scheda3.rtf", "ANALISI", "ANALISI DELLE CONDIZIONI DI REGOLARITA' "},
    {"Scheda3C.rtf", "SOGLIE", "SOGLIE DI VULNERABILITA' "},
    {"Scheda4C.rtf", "RIEPILOGO", "RIEPILOGO VERIFICHE SISMICHE: COEFFICIENTI 'C' "},
};

// The line that ends the part of a sheet the report copies.
constexpr const char* kFineScheda = "* * * * *";
constexpr std::size_t kLimiteScheda = 16u << 20;

}  // namespace

void ScriviCapitoloSchede(RelazioneRtf& r) {
  const Sessione& s = r.s;
  bool seconda = false;
  for (const Scheda& scheda : kSchede) {
    const std::string percorso = s.PercorsoOutput + s.NomeProgetto + "/" + scheda.file;
    const bool prima = !seconda;
    seconda = true;
    if (!EsisteFile(percorso)) continue;
    if (!prima) r.ScriviRigheVuote(1);
    LettoreTesto f = LettoreTesto::DaFile(percorso, kLimiteScheda);
    if (!CercaTitolo(f, scheda.inizio)) throw ErroreRunTime(ErrOltreFineFile, percorso);
    // The heading is a group of its own; the sheet's text stands in the bold group it opens,
    // closed after the copy.
    r.Riga(r.P.Par + "{\\b\\f11\\fs24 " + scheda.titolo + "\\tab }{\\b\\f11\\fs16");
    r.CopiaRighe(f, kFineScheda);
    ScriviFine(r);
  }
  r.ScriviRigheVuote(1);
}

}  // namespace rasolt
