/*
 * Prints the entered data of the foundations and of the slabs as fixed-width text tables, straight
 * from the model and with no result group. Each chapter goes over the same elements once per
 * table, because the columns don't fit in one row, and the shared row number ties the tables
 * together. The foundations are numbered through the whole model and make one chapter text, while
 * the slabs are grouped by floor, starting from floor 0, the foundation level. Section properties
 * are calculated on local copies, so the chapters can be printed in any order and more than once.
 */
#include <string>

#include "model/formattazione.h"
#include "model/sessione.h"
#include "model/sezione.h"
#include "report/capitoli/capitoli_dati.h"
#include "report/convenzioni_capitoli.h"
#include "report/relazione_rtf.h"

namespace rasolt {

void ScriviCapitoloDatiFondazioni(RelazioneRtf& r) {
  const Modello& m = r.s.modello;
  const int n = m.NumFondazioni();
  ScriviTitolo(r, "DATI FONDAZIONI");
  r.ScriviRigheVuote(1);

  ScriviRigaAperta(r, "| N. | - IDENTIFICAZIONE ------------------|");
  ScriviRigaSemplice(r, "|    |Piano|Tipologia| Sigla  |Allineamento|");
  // The rule takes the width between the outer bars, the border below the whole line: 42 and 44
  // here. Changing a column means changing the heading, the mask and both numbers.
  ScriviRegola(r, 42);
  for (int f = 1; f <= n; ++f) {
    const Fondazione& x = m.Fondazioni(f);
    // A mask narrower than its column is made up by the separator: " ##" and "  |" together fill
    // the five places of Piano and its bar.
    RigaTabella(r)
        .Cella(CellaMaschera(static_cast<float>(f), " ###"))
        .Cella(CellaMaschera(x.Piano, " ##"), "  |")
        .Cella(CellaTesto(x.Tipologia, 9))
        .Cella(CellaTesto(x.Sigla, 8))
        .Ultima(CellaTesto(x.Allineamento, 12));
  }
  ScriviBordo(r, 44);
  r.ScriviRigheVuote(2);

  ScriviRigaSemplice(r, "| N. | - GEOMETRIA --------------------------------------------------------------------------------|");
  ScriviRigaSemplice(r, "|    | Lx  | Ly  |  Xg   |  Yg   |Ang.|H  s.|H a.|s a.| d a. |Q.estr.|  Area |   Mom.Inerzia (m^4) |");
  ScriviRigaSemplice(r, "|    | (m) | (m) |  (m)  |  (m)  |(°) |  (m)| (m)| (m)|  (m) |  (m)  |  (mq) |    Jcsi  |    Jeta  |");
  ScriviRegola(r, 98);
  for (int f = 1; f <= n; ++f) {
    // Worked out on a copy, as the walls' geometry: printing never changes the model.
    Fondazione x = m.Fondazioni(f);
    RigaTabella riga(r);
    riga.Cella(CellaMaschera(static_cast<float>(f), " ###"))
        .Cella(CellaMaschera(x.Lx, "##.##"))
        .Cella(CellaMaschera(x.Ly, "##.##"))
        .Cella(CellaMaschera(x.Xg, " ##.###"))
        .Cella(CellaMaschera(x.Yg, " ##.###"))
        .Cella(CellaMaschera(x.Angolo, " ###"))
        .Cella(CellaMaschera(x.SpessoreSuola, "##.##"))
        .Cella(CellaMaschera(x.AltezzaAnima, "#.##"))
        .Cella(CellaMaschera(x.SpessoreAnima, "#.##"))
        .Cella(CellaMaschera(x.DistanzaAnima, " ##.##"))
        .Cella(CellaMaschera(x.QuotaEstradosso, "  ##.##"));
    // Called after the entered dimensions have gone into the row and before the area and the
    // inertias, which are read from its result.
    CalcolaProprietaSezione(x);
    riga.Cella(CellaMaschera(static_cast<float>(x.Area), "####.##"))
        .Cella(CellaMaschera(static_cast<float>(x.InerziaMassima), "####.#####"))
        .Ultima(CellaMaschera(static_cast<float>(x.InerziaMinima), "####.#####"));
  }
  ScriviBordo(r, 100);
  r.ScriviRigheVuote(2);

  // Set at the first foundation that isn't rectangular, so the heading is written once, and not at
  // all when every foundation is a rectangle.
  bool elencate = false;
  for (int f = 1; f <= n; ++f) {
    // Calculated again on a new copy, since the copies of the geometry table ended with their rows
    // and the rectangle test follows the calculation.
    Fondazione x = m.Fondazioni(f);
    CalcolaProprietaSezione(x);
    if (x.Rettangolare) continue;
    if (!elencate) {
      ScriviRigaSemplice(r, "Coordinate Vertici Fondazioni Non Rettangolari ");
      ScriviRigaSemplice(r, "[in sequenza: n°fon., vert.=(x,y) consecutivi]");
      ScriviRigaSemplice(r, std::string(46, '-'));
      elencate = true;
    }
    // Foundations have no heights at their vertices: the null pointer stands in the place where
    // the walls' chapter passes them, and the heading announces (x,y) pairs.
    ScriviRigaSemplice(r, RigaVertici(f, x.Vertici, nullptr));
  }
  if (elencate) r.ScriviRigheVuote(2);

  ScriviRigaSemplice(r, "| N. | - CARICHI ----------------------|");
  ScriviRigaSemplice(r, "|    |Peso pr.| G distr.| Q distr.|Rid.|");
  ScriviRigaSemplice(r, "|    |(kg/mc) |         |         | s  |");
  ScriviRegola(r, 38);
  for (int f = 1; f <= n; ++f) {
    // Nothing is calculated for the loads, so a reference to the model is enough here.
    const Fondazione& x = m.Fondazioni(f);
    RigaTabella(r)
        .Cella(CellaMaschera(static_cast<float>(f), " ###"))
        .Cella(CellaMaschera(x.PesoSpecifico, "    ####"))
        .Cella(CellaMaschera(x.CaricoGDistribuito, "     ####"))
        .Cella(CellaMaschera(x.CaricoQDistribuito, "     ####"))
        .Ultima(CellaMaschera(x.CoeffSDistribuito, "#.##"));
  }
  ScriviBordo(r, 40);
  ScriviFine(r);
  r.ScriviRigheVuote(1);
}

void ScriviCapitoloDatiSolai(RelazioneRtf& r) {
  const Modello& m = r.s.modello;
  for (int b = 0; b <= m.NumPiani(); ++b) {
    const Piano& p = m.Piani(b);
    ScriviTitolo(r, b == 0 ? std::string("DATI SOLAI di Fondazione") : "DATI SOLAI - Piano " + TestoIntero(b));
    r.ScriviRigheVuote(1);
    ScriviRigaAperta(r, "| N. | - CARICHI E DEFINIZIONE MAGLIE -------------------------------------------------------|");
    ScriviRigaSemplice(r, "|    |Tipo|Sp. |Peso pr.|Perm.G | Acc.Q |Rid.|Comb|   Maglia per Allineamenti                |");
    ScriviRigaSemplice(r, "|    |    |(cm)|(kg/mq) |(kg/mq)|(kg/mq)| s  |    |                                          |");
    ScriviRegola(r, 92);
    // A floor without slabs still gets its title, headings and borders, with no rows. The second
    // table below runs over the same range, so equal numbers mean the same slab.
    for (int i = p.PrimoSolaio; i <= p.UltimoSolaio; ++i) {
      const Solaio& x = m.Solai(i);
      RigaTabella(r)
          .Cella(CellaIndice(i, p.PrimoSolaio, " ###"))
          .Cella(CellaMaschera(x.TipoSolaio, " ###"))
          .Cella(CellaMaschera(x.Spessore, "  ##"))
          .Cella(CellaMaschera(x.PesoProprio, "    ####"))
          .Cella(CellaMaschera(x.CaricoG, "   ####"))
          .Cella(CellaMaschera(x.CaricoQ, "   ####"))
          .Cella(CellaMaschera(x.CoeffS, "#.##"))
          .Cella(CellaMaschera(x.CoeffCombinazione, "#.##"))
          .Ultima(CellaTesto(x.Maglia, 42));
    }
    ScriviBordo(r, 94);
    r.ScriviRigheVuote(2);

    ScriviRigaSemplice(r, "| N. | - ALTRE CARATTERISTICHE --------------|");
    ScriviRigaSemplice(r, "|    | Ang.|Pend.|Schema|Perc.%|Spinta|H imp.|");
    ScriviRigaSemplice(r, "|    | (°) |  %  | stat.| sch.D|elim. | (m)  |");
    ScriviRegola(r, 44);
    for (int i = p.PrimoSolaio; i <= p.UltimoSolaio; ++i) {
      const Solaio& x = m.Solai(i);
      // Schema is a single character, made into a string of length 1 so that CellaTesto can fit it
      // to the six places of its column.
      RigaTabella(r)
          .Cella(CellaIndice(i, p.PrimoSolaio, " ###"))
          .Cella(CellaMaschera(x.AngoloOrditura, "  ###"))
          .Cella(CellaMaschera(x.Pendenza, "   ##"))
          .Cella(CellaTesto(std::string(1, x.Schema), 6))
          .Cella(CellaMaschera(x.PercentualeSchemaD, "   ###"))
          .Cella(FormattaSegno(x.SpintaEliminata, 6))
          .Ultima(CellaMaschera(x.HImposta, "   ###"));
    }
    ScriviBordo(r, 46);
    r.ScriviRigheVuote(2);
    ScriviFine(r);
  }
}

}  // namespace rasolt
