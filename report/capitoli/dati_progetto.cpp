/*
 * Writes the report chapter with the general data of the calculation model: a short heading block,
 * then two fixed-width tables with a row per storey. Values come from the session held by the
 * report writer and go out in call order, so the sequence of statements is the page layout.
 * ScriviRigaAperta begins a block that ScriviFine ends. Header texts and cell masks must agree in
 * width, or the columns no longer line up.
 */
#include <string>

#include "model/formattazione.h"
#include "model/opzioni_calcolo.h"
#include "model/sessione.h"
#include "report/capitoli/capitoli_dati.h"
#include "report/convenzioni_capitoli.h"
#include "report/relazione_rtf.h"

namespace rasolt {

void ScriviCapitoloDatiProgetto(RelazioneRtf& r) {
  const Sessione& s = r.s;
  const Modello& m = s.modello;
  const int n = m.NumPiani();
  // Option 13: the existing building is analysed in its actual state.
  const bool statoAttuale = s.OpzioniCalcolo(kOpzioneStatoAttuale);

  ScriviTitolo(r, "DATI PROGETTO");
  r.ScriviRigheVuote(1);
  ScriviRigaAperta(r, "Nome del modello di calcolo: " + TestoRtf(s.NomeProgetto));
  ScriviRigaSemplice(r, std::string("Progetto ") +
                            (m.Edificio.Nuovo ? "NUOVO" : statoAttuale ? "ESISTENTE - STATO ATTUALE" : "ESISTENTE - STATO DI PROGETTO"));
  // The name of the matching model is printed just for an existing building in its design state; a
  // new building gets no such line, whatever option 13 says.
  if (!m.Edificio.Nuovo && !statoAttuale)
    ScriviRigaSemplice(r, "Nome del corrispondente modello allo Stato Attuale: " + TestoRtf(s.NomeStatoAttuale));
  r.ScriviRigheVuote(1);
  ScriviRigaSemplice(r, "Numero di piani: " + CellaMaschera(static_cast<float>(n), "##"));
  ScriviFine(r);
  r.ScriviRigheVuote(1);

  ScriviTitolo(r, "DATI PIANI");
  r.ScriviRigheVuote(1);
  ScriviRigaAperta(r, "|N.| N.| N.|  H  | H  | Carichi globali di solaio      | Forza       | Dimensioni            |");
  ScriviRigaSemplice(r, "|  |par|sol|piano|sol.| permanenti e accidentali (kg)  | sismica (kg)| D (max), B (min) (m)  |");
  ScriviRigaSemplice(r, "|  |   |   | (m) |(cm)| G    | Gdef | Q    | Qdef |Rid.| F    | Fdef | D   |Ddef | B   |Bdef |");
  // The rule is two shorter than the border below: the 16 cells take 77 characters and their 17
  // bars bring the row to 94, while 92 leaves out the outer bars.
  ScriviRegola(r, 92);
  // Row 0 is the foundation level, shown as "Fo", so n storeys give n + 1 rows; the second table
  // starts at 1.
  for (int k = 0; k <= n; ++k) {
    const Piano& p = m.Piani(k);
    RigaTabella riga(r);
    riga.Cella(k == 0 ? "Fo" : CellaMaschera(static_cast<float>(k), "##"))
        .Cella(CellaMaschera(p.NumPareti, "###"))
        .Cella(CellaMaschera(p.NumSolai, "###"))
        .Cella(CellaMaschera(p.Altezza, "##.##"))
        .Cella(CellaMaschera(p.SpessoreSolaio, "  ##"));
    for (int32_t carico : {p.CaricoG, p.CaricoGDef, p.CaricoQ, p.CaricoQDef})
      riga.Cella(CellaMaschera(static_cast<float>(carico), "######"));
    riga.Cella(CellaMaschera(p.CoeffS, "#.##"))
        .Cella(CellaMaschera(static_cast<float>(p.ForzaSismica), "######"))
        .Cella(CellaMaschera(static_cast<float>(p.ForzaSismicaDef), "######"))
        .Cella(CellaMaschera(p.DimensioneMax, "##.##"))
        .Cella(CellaMaschera(p.DimensioneMaxDef, "##.##"))
        .Cella(CellaMaschera(p.DimensioneMin, "##.##"))
        .Ultima(CellaMaschera(p.DimensioneMinDef, "##.##"));
  }
  ScriviBordo(r, 94);
  r.ScriviRigheVuote(2);

  ScriviRigaSemplice(r, "|N.| Piano  | Metodo | PressoFl.| Vento | Vento |");
  ScriviRigaSemplice(r, "|  | Rigido |        |  Compl.  | dir.X | dir.Y |");
  ScriviRegola(r, 47);
  for (int k = 1; k <= n; ++k) {
    const Piano& p = m.Piani(k);
    RigaTabella(r)
        .Cella(CellaMaschera(static_cast<float>(k), "##"))
        .Cella(FormattaSegno(p.PianoRigido, 8))
        .Cella(CellaTesto(p.Metodo, 8))
        .Cella(FormattaSegno(p.PressoflessioneComplanare, 10))
        .Cella(FormattaSegno(p.VentoX, 7))
        .Ultima(FormattaSegno(p.VentoY, 7));
  }
  ScriviBordo(r, 49);
  ScriviFine(r);
  r.ScriviRigheVuote(1);
}

}  // namespace rasolt
