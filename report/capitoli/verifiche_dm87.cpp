// Chapters 20, 21 and 22: the D.M. 20.11.1987 static checks of the walls in compression, combined
// compression and bending, and shear, floor by floor from groups 20, 21 and 22.
#include <string>

#include "model/sessione.h"
#include "platform/numeri.h"
#include "report/capitoli/capitoli_statica.h"
#include "report/capitoli/verifiche_pareti.h"
#include "report/convenzioni_capitoli.h"
#include "report/relazione_rtf.h"

namespace rasolt {

// Prints three static checks, one table per floor with masonry. Compression is only a description
// handed to ScriviVerificaSezioni, while the other two functions loop over floors, walls and
// combinations themselves. Both read the file in step with the printing: a wall record, then, only
// if the wall has results, five combination records of eight numbers each. A record has to be read
// whole before its row can be dropped, or the following reads would start in the wrong place.
void ScriviCapitoloCompressioneStatica(RelazioneRtf& r) {
  ScriviVerificaSezioni(
      r, {"20", VerificaCapitolo(20), "D.M.20.11.1987: VERIFICA STATICA A COMPRESSIONE - Piano ",
          {"|    |   |         | (kg) |(kgm)|       Eccentricita' (cm)       |     | (kg/cmq)  |",
           "| N. |CdC| Sezione |   N  |  M  | e,str | e,acc | e,ven | e,calc | phi |  s  |s,rif|"},
          82, 11, 0, 3, 21, CelleCompressioneStatica});
}

// Each floor is read twice: a first pass looks for a wall with results, a second prints. Title and
// headings wait for the outcome of the first pass, so a floor without results shows only the
// notice.
void ScriviCapitoloPressoFlessioneStatica(RelazioneRtf& r) {
  const Sessione& s = r.s;
  const Modello& m = s.modello;
  const std::string colore = ColoreTitolo(s, VerificaCapitolo(21));
  for (int j : PianiMuratura(m)) {
    const Piano& p = m.Piani(j);
    const std::string titolo = "D.M.20.11.1987: VERIFICA STATICA A PRESSOFLESSIONE - Piano " + TestoIntero(j);
    LettoreTesto f = ApriGruppoCapitolo(s, "21", j);
    // Nothing is skipped before this point, so the saved position is that of the first wall
    // record, where the second pass has to start.
    const std::size_t inizio = f.Posizione();
    // Combination records follow only a wall with results, so the walls are read until the first.
    if (!PianoConRisultati(f, p.UltimaParete - p.PrimaParete + 1)) {
      ScriviAvvisoSnellezza(r, titolo, j);
      continue;
    }
    f.Riposiziona(inizio);
    ScriviTitolo(r, titolo, colore);
    r.ScriviRigheVuote(1);
    ScriviRigaAperta(r, "|    |   | (kg) | (kgm)|    (cm)    |           |  (kg/cmq)                     |");
    ScriviRigaSemplice(r, "| N. |CdC|   N  |   M  |e,tra|  e,b |phi,t|phi,b|  s  | s,rif                   |");
    ScriviRegola(r, 79);
    for (int w = p.PrimaParete; w <= p.UltimaParete; ++w) {
      const RecordParete x = LeggiRecordParete(f);
      if (!x.risultati) continue;
      ScriviRigaParete(r, w, p.PrimaParete, x, true, 81);
      for (int c = 0; c <= 4; ++c) {
        // Items: N, M, e,tra, e,b, phi,t, phi,b, s, s,rif.
        const auto k = LeggiCombinazione<8>(f);
        // The record has already been consumed, so skipping here drops only the row. State 1
        // prints unmarked, and 2 or more marks the wall as failed.
        if (k.stato <= 0) continue;
        // The moment is divided by 100 for the kgm column, so 80000 prints as 800. The 20 blanks
        // after s,rif fill the cell to the 25 characters of its heading, which keeps the row at
        // the 81 of the border.
        RigaTabella(r)
            .Cella(CelleCdC(r, k.stato >= 2 ? SegnoElemento::Fallito : SegnoElemento::Nessuno, c), "")
            .Cella(CellaMaschera(k.v[0], "######"))
            .Cella(CellaMaschera(k.v[1] / 100, "######"))
            .Cella(CellaMaschera(k.v[2], "##.##"))
            .Cella(CellaMaschera(k.v[3], "###.##"))
            .Cella(CellaMaschera(k.v[4], "#.##"), " |")
            .Cella(CellaMaschera(k.v[5], "#.##"), " |")
            .Cella(CellaMaschera(k.v[6], "##.##"))
            .Ultima(CellaMaschera(k.v[7], "##.##") + std::string(20, ' '));
      }
    }
    ScriviBordo(r, 81);
    r.ScriviRigheVuote(1);
    ScriviFine(r);
  }
}

// Unlike the bending chapter, this one makes no first pass, so the title and the table frame
// appear even when no wall of the floor has results.
void ScriviCapitoloTaglioStatica(RelazioneRtf& r) {
  const Sessione& s = r.s;
  const Modello& m = s.modello;
  const std::string colore = ColoreTitolo(s, VerificaCapitolo(22));
  for (int j : PianiMuratura(m)) {
    const Piano& p = m.Piani(j);
    LettoreTesto f = ApriGruppoCapitolo(s, "22", j);
    // The centres of masses and stiffness that the analysis writes before the walls (whatever
    // the version of the project file the analysis ran on).
    ScartaNumeri(f, 4);
    ScriviTitolo(r, "D.M.20.11.1987: VERIFICA STATICA A TAGLIO - Piano " + TestoIntero(j), colore);
    r.ScriviRigheVuote(1);
    ScriviRigaAperta(r, "|    |   | (kg) | (kg) | (kgm)|  (cm)|     | (kg/cmq)                  |  (kg)|");
    ScriviRigaSemplice(r, "| N. |CdC|   N  |   T  |   M  |  ecc |beta |  t  | t,rif               |  VRd |");
    ScriviRegola(r, 77);
    for (int w = p.PrimaParete; w <= p.UltimaParete; ++w) {
      const RecordParete x = LeggiRecordParete(f);
      if (!x.risultati) continue;
      ScriviRigaParete(r, w, p.PrimaParete, x, true, 79);
      // The typology code goes to SegnoDi along with the failure test, so the mark of a shear row
      // can depend on the kind of wall as well as on the state.
      const int16_t codice = m.Pareti(w).CodiceTipologia;
      for (int c = 0; c <= 4; ++c) {
        // Items: N, T, M, ecc, beta, t, t,rif, VRd.
        const auto k = LeggiCombinazione<8>(f);
        if (k.stato <= 0) continue;
        // Here the moment is the third number, after N and T, and is again divided by 100. The 16
        // blanks bring t,rif to the 21 characters of its heading, for a row of 79.
        RigaTabella(r)
            .Cella(CelleCdC(r, SegnoDi(k.stato >= 2, codice, true), c), "")
            .Cella(CellaMaschera(k.v[0], "######"))
            .Cella(CellaMaschera(k.v[1], "######"))
            .Cella(CellaMaschera(k.v[2] / 100, "######"))
            .Cella(CellaMaschera(k.v[3], "###.##"))
            .Cella(CellaMaschera(k.v[4], "#.###"))
            .Cella(CellaMaschera(k.v[5], "##.##"))
            .Cella(CellaMaschera(k.v[6], "##.##") + std::string(16, ' '))
            .Ultima(CellaMaschera(k.v[7], "######"));
      }
    }
    ScriviBordo(r, 79);
    r.ScriviRigheVuote(1);
    ScriviFine(r);
  }
}

}  // namespace rasolt
