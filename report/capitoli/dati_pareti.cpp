/*
 * Prints the entered data of the walls floor by floor, as a series of tables with one row per
 * element: identification, geometry, materials, restraints, then loads and reinforcements where
 * there are some. The geometry table does more than print: it adds each element's volume and
 * lateral surface to a Computo and, in interactive reports, writes the masonry piers to a text
 * file. The bill of materials is printed from those sums, so it has to come after the last floor.
 * Section properties are calculated on copies of the walls, which leaves the session's model as it
 * was entered.
 */
#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "model/acciai.h"
#include "model/armature.h"
#include "model/classificazione_piani.h"
#include "model/formattazione.h"
#include "model/geometria.h"
#include "model/sessione.h"
#include "model/sezione.h"
#include "model/valori_iniziali.h"
#include "platform/file_testo.h"
#include "platform/numeri.h"
#include "platform/testo.h"
#include "report/capitoli/capitoli_dati.h"
#include "report/convenzioni_capitoli.h"
#include "report/relazione_rtf.h"

namespace rasolt {

namespace {

// Arrays indexed by kind have one place more, so the element's code is the index itself and place
// 0 stays unused.
constexpr int kNumTipi = 8;                 // element kinds 1..8
constexpr int16_t kMaterialeAcciaio = 2;    // the steel row of the materials table
constexpr float kPesoAcciaio = 7850;        // kg/m³

// Indexed by CodiceTipologia, so the order must follow the codes. The dots bring each name to 30
// characters, which lines up the quantities of the bill.
constexpr const char* kTipi[kNumTipi + 1] = {
    "",
    "Pareti in muratura (M)........",
    "Pareti in cemento armato (C)..",
    "Pilastri in cemento armato (R)",
    "Pilastri in acciaio (H,L).....",
    "Strisce (S)...................",
    "Travi (T).....................",
    "Pareti in muratura armata (A).",
    "Elementi di sottofinestra (F).",
};

// Volume and lateral surface of each material in use, by element kind, summed in the pass over
// the floors.
struct Computo {
  std::vector<int> posizione;  // by material row: its place in the list of materials in use, or -1
  // The first index is the place given by posizione, the second the element kind.
  std::vector<std::array<float, kNumTipi + 1>> volume, superficie;
};

std::string Numero(int w, int primo, const char* maschera) { return CellaIndice(w, primo, maschera); }

void TabellaIdentificazione(RelazioneRtf& r, const Piano& p) {
  const Modello& m = r.s.modello;
  ScriviRigaAperta(r, "|  N. | - IDENTIFICAZIONE -----------------------------------------|");
  ScriviRigaSemplice(r, "|     |Portante|Controvento|Tipologia| Sigla  |Allineamento|Fondaz.|");
  ScriviRegola(r, 66);
  for (int w = p.PrimaParete; w <= p.UltimaParete; ++w) {
    const Parete& x = m.Pareti(w);
    RigaTabella(r)
        .Cella(Numero(w, p.PrimaParete, "  ###"))
        .Cella(FormattaSegno(x.Portante, 8))
        .Cella(FormattaSegno(x.Controvento, 11))
        .Cella(CellaTesto(x.Tipologia, 9))
        .Cella(CellaTesto(x.Sigla, 8))
        .Cella(CellaTesto(x.Allineamento, 12))
        .Ultima(FormattaSegno(x.ConFondazione, 7));
  }
  ScriviBordo(r, 68);
  r.ScriviRigheVuote(2);
}

// A copy of a wall with the section its polygon gives (vertices in clockwise order) and its
// calculation height, as the geometry table prints them.
Parete SezioneDaPoligono(Parete x) {
  CalcolaProprietaSezione(x);
  CalcolaAltezzaCalcolo(x);
  return x;
}

// The lateral surface of an element: perimeter by height for beams and rectangles, else the
// sides of the polygon (the closing one included) by the mean height of their ends.
float SuperficieLaterale(const Parete& x) {
  // A rectangle of 4 by 0.3 m has a perimeter of 8.6 m; at a height of 3 m it gives 25.8 m².
  if (x.CodiceTipologia == TipoTrave || x.Rettangolare) return ProdottoSingoli(x.Perimetro, x.AltezzaCalcolata);
  float somma = 0;
  const int n = x.Vertici.Conteggio();
  for (int k = 1; k <= n; ++k) {
    // After the last vertex comes the first again, which adds the closing side.
    const int j = k == n ? 1 : k + 1;
    // Each side is a trapezium: 2 m long with ends 3 and 4 m high, it adds 2 * 3.5 = 7 m².
    const float media = QuozienteSingoli(SommaSingoli(x.QuoteVertici(k), x.QuoteVertici(j)), 2);
    somma = SommaSingoli(somma, ProdottoSingoli(CalcolaDistanza(x.Vertici(k), x.Vertici(j)), media));
  }
  return somma;
}

// The line of a masonry pier in DatiPareti.txt: angle, name, three empty fields, length,
// thickness, calculation height twice and 1, separated by tabs; an element along Y is turned.
std::string RigaDatiPareti(const Parete& x) {
  // A capital Y anywhere in the alignment's text counts as along Y. The angle then gains 90 and
  // the two sides change places: angle 0, Lx 0.3 and Ly 4 are written as 90, 4 and 0.3.
  const bool lungoY = x.Allineamento.find('Y') != std::string::npos;
  const int angolo = lungoY ? x.Angolo + 90 : x.Angolo;
  return Testo(angolo) + "\t" + Minuscolo(std::string(Rifila(x.Sigla))) + "\t\t\t\t" + Testo(lungoY ? x.Ly : x.Lx) + "\t" +
         Testo(lungoY ? x.Lx : x.Ly) + "\t" + Testo(x.HCalcolo) + "\t" + Testo(x.HCalcolo) + "\t1";
}

// elenco is null in a silent report, and then no list is written. computo is added to, not reset,
// so calling this twice for a floor would count its elements twice.
void TabellaGeometria(RelazioneRtf& r, const Piano& p, ScrittoreTesto* elenco, Computo& computo) {
  Sessione& s = r.s;
  const Modello& m = s.modello;
  ScriviRigaSemplice(r, "|  N. | - GEOMETRIA -------------------------------------------------------------------------------------|");
  ScriviRigaSemplice(r, "|     | Lx  | Ly  |  Xg   |  Yg   |Ang.|        Altezze (m)     | Area | Mom.Inerzia (m^4) | Vol. |S.lat.|");
  ScriviRigaSemplice(r, "|     | (m) | (m) |  (m)  |  (m)  |(°) |  Hi |  Hf |   Hb |Hcalc| (mq) |   Jcsi  |   Jeta  | (mc) | (mq) |");
  ScriviRegola(r, 104);
  for (int w = p.PrimaParete; w <= p.UltimaParete; ++w) {
    // The element as entered, then its section as its polygon gives it: worked out on a copy, so
    // that printing never changes the model and a report is the same however often it is printed.
    Parete x = m.Pareti(w);
    RigaTabella riga(r);
    riga.Cella(Numero(w, p.PrimaParete, "  ###"))
        .Cella(CellaMaschera(x.Lx, "##.##"))
        .Cella(CellaMaschera(x.Ly, "##.##"))
        .Cella(CellaMaschera(x.Xg, " ##.###"))
        .Cella(CellaMaschera(x.Yg, " ##.###"))
        .Cella(CellaMaschera(x.Angolo, " ###"))
        .Cella(CellaMaschera(x.HInizio, "##.##"))
        .Cella(CellaMaschera(x.HFine, "##.##"))
        .Cella(CellaMaschera(x.HBase, " ##.##"))
        .Cella(CellaMaschera(x.HCalcolo, "##.##"));
    // Has to stay before x is replaced below, so that the list gets the dimensions as they were
    // entered. Just the elements of kind TipoMaschio go into it.
    if (elenco && x.CodiceTipologia == TipoMaschio) elenco->Riga(RigaDatiPareti(x));

    // From here on x holds the calculated section. The row already has its entered values; the
    // rest of it, the surface and the volume come from the polygon.
    x = SezioneDaPoligono(x);
    const float superficie = SuperficieLaterale(x);
    if (x.CodiceTipologia == TipoPilastroAcciaio) {
      const ProfiloAcciaio profilo = LeggiSezioneAcciaio(TabellaAcciaiDi(s), x, true);
      // Without an L in its type the column is shown by its steel section, in cm² and cm^4: 0.0053
      // m² would be lost in a mask with two decimals, but reads as 53 cmq. The units take the
      // place of the column bars, and volume and surface stay blank.
      if (x.Tipologia.find('L') == std::string::npos) {
        // The number of profiles can carry a sign; its absolute value multiplies the inertia of a
        // single profile.
        const float n = static_cast<float>(std::abs(profilo.NumeroProfili));
        riga.Cella(CellaMaschera(static_cast<float>(x.Area * 10000), "###"), "cmq|")
            .Cella(CellaMaschera(ProdottoSingoli(n, profilo.Jx), "######"), " -")
            .Cella(CellaMaschera(ProdottoSingoli(n, profilo.Jy), "######"), " cm^4|")
            .Cella("      ")
            .Ultima("      ");
      } else {
        // With an L in the type, the row shows the enclosing rectangle: sides of 0.3 and 0.2 m at
        // a height of 3 m give 0.06 m², 0.18 m³ and 3 m². The bill doesn't use these figures but
        // the section's own area and surface.
        const float area = ProdottoSingoli(x.Lx, x.Ly);
        riga.Cella(CellaMaschera(area, "###.##"))
            .Cella(CellaMaschera(profilo.Jx, "###.#####"))
            .Cella(CellaMaschera(profilo.Jy, "###.#####"))
            .Cella(CellaMaschera(ProdottoSingoli(area, x.AltezzaCalcolata), "###.##"))
            .Ultima(CellaMaschera(ProdottoSingoli(ProdottoSingoli(SommaSingoli(x.Lx, x.Ly), 2), x.AltezzaCalcolata), "###.##"));
      }
    }
    // The volume of a steel column is that of its profiles, so that the bill weighs the steel.
    const float volume = CSng(x.Area * x.AltezzaCalcolata);
    // The rows of steel columns were already closed by Ultima in the branches above; the other
    // kinds get their last five cells here.
    if (x.CodiceTipologia != TipoPilastroAcciaio)
      riga.Cella(CellaMaschera(static_cast<float>(x.Area), "###.##"))
          .Cella(CellaMaschera(static_cast<float>(x.InerziaMassima), "###.#####"))
          .Cella(CellaMaschera(static_cast<float>(x.InerziaMinima), "###.#####"))
          .Cella(CellaMaschera(volume, "###.##"))
          .Ultima(CellaMaschera(superficie, "###.##"));

    const int mat = x.Materiale;
    const int k = x.CodiceTipologia;
    // An element counts in the bill when its material is a row of the table and in use, and its
    // kind is between 1 and 8. Otherwise it is left out of the sums, though its row has been
    // printed. The range tests come first because they protect the index into posizione.
    if (mat >= 0 && mat < static_cast<int>(computo.posizione.size()) && computo.posizione[mat] >= 0 && k >= 1 &&
        k <= kNumTipi) {
      const int i = computo.posizione[mat];
      // Sums over all the floors, since the same Computo is passed on from one floor to the next.
      computo.volume[i][k] = SommaSingoli(computo.volume[i][k], volume);
      computo.superficie[i][k] = SommaSingoli(computo.superficie[i][k], superficie);
    }
  }
  // Two empty lines part this floor's piers from the next floor's title in the text file.
  if (elenco) {
    elenco->Riga();
    elenco->Riga();
  }
  ScriviBordo(r, 106);
  r.ScriviRigheVuote(2);
}

void Vertici(RelazioneRtf& r, const Piano& p) {
  const Modello& m = r.s.modello;
  bool elencati = false;
  for (int w = p.PrimaParete; w <= p.UltimaParete; ++w) {
    // Rettangolare is read from the calculated copy, the same one the geometry table works with,
    // so both tables agree on which walls are rectangles.
    const Parete x = SezioneDaPoligono(m.Pareti(w));
    if (x.Rettangolare) continue;
    if (!elencati) {
      ScriviRigaSemplice(r, "Coordinate Vertici Pareti Non Rettangolari ");
      ScriviRigaSemplice(r, "[in sequenza: n°par., vert.=(x,y,H) consecutivi]");
      ScriviRigaSemplice(r, std::string(48, '-'));
      elencati = true;
    }
    // Numbers the walls within their floor: wall 12 on a floor that starts at 10 is listed as 3.
    // The heights are passed too, so each vertex shows x, y and H.
    ScriviRigaSemplice(r, RigaVertici(w - p.PrimaParete + 1, x.Vertici, &x.QuoteVertici));
  }
  if (elencati) r.ScriviRigheVuote(2);
}

void TabellaMateriali(RelazioneRtf& r, const Piano& p) {
  const Modello& m = r.s.modello;
  // New and existing buildings have different columns and units. The strengths and moduli are
  // printed as stored, in kg/cm² for a new building and in t/m² for an existing one, with the
  // heading naming the unit; 30 t/m² are 3 kg/cm². No conversion is made here, so any code that
  // shares these fields must look at Edificio.Nuovo first.
  if (m.Edificio.Nuovo) {
    ScriviRigaSemplice(r, "| N. | - MATERIALI ---------------------------------------------------------------|");
    ScriviRigaSemplice(r, "|    |Tipo|  f,bk  |  f',bk |M,i|  f,k   | f,vko  |   E    |   G    |Dutt.|P.spec.|");
    ScriviRigaSemplice(r, "|    |Mat.|(kg/cmq)|(kg/cmq)|   |(kg/cmq)|(kg/cmq)|(kg/cmq)|(kg/cmq)|     |(kg/mc)|");
    ScriviRegola(r, 81);
    for (int w = p.PrimaParete; w <= p.UltimaParete; ++w) {
      const Parete& x = m.Pareti(w);
      RigaTabella(r)
          .Cella(Numero(w, p.PrimaParete, " ###"))
          .Cella(CellaMaschera(x.Materiale, "####"))
          .Cella(CellaMaschera(x.Fbk, "     ###"))
          .Cella(CellaMaschera(x.FbkPrimo, "      ##"))
          .Cella(CellaMaschera(x.ClasseMalta, "  #"))
          .Cella(CellaMaschera(x.ResistenzaCompressione, "     ###"))
          .Cella(CellaMaschera(x.ResistenzaTaglio, "   ###.#"))
          .Cella(CellaMaschera(x.ModuloElastico, " #######"))
          .Cella(CellaMaschera(x.ModuloTaglio, " #######"))
          .Cella(CellaMaschera(x.Duttilita, "  #.#"))
          .Ultima(CellaMaschera(x.PesoSpecifico, "   ####"));
    }
    ScriviBordo(r, 83);
  } else {
    ScriviRigaSemplice(r, "| N. | - MATERIALI --------------------------------------------------------|");
    ScriviRigaSemplice(r, "|    |Tipo| tau,k|   G    |   E    |Dutt.| s,k  | s,tr |P.spec.| s,po| s,pv|");
    ScriviRigaSemplice(r, "|    |Mat.|(t/mq)| (t/mq) | (t/mq) |     |(t/mq)|(t/mq)|(kg/mc)|  (kg/cmq) |");
    ScriviRegola(r, 74);
    // ResistenzaCompressione and ResistenzaTaglio are the fields shown above as f,k and f,vko,
    // here under s,k and tau,k. The block data (f,bk, f',bk) and the mortar class give way to the
    // tensile strength, s,po and s,pv.
    for (int w = p.PrimaParete; w <= p.UltimaParete; ++w) {
      const Parete& x = m.Pareti(w);
      RigaTabella(r)
          .Cella(Numero(w, p.PrimaParete, " ###"))
          .Cella(CellaMaschera(x.Materiale, "####"))
          .Cella(CellaMaschera(x.ResistenzaTaglio, "  ##.#"))
          .Cella(CellaMaschera(x.ModuloTaglio, "########"))
          .Cella(CellaMaschera(x.ModuloElastico, "########"))
          .Cella(CellaMaschera(x.Duttilita, "  #.#"))
          .Cella(CellaMaschera(x.ResistenzaCompressione, "   ###"))
          .Cella(CellaMaschera(x.ResistenzaTrazione, "  ##.#"))
          .Cella(CellaMaschera(x.PesoSpecifico, "   ####"))
          .Cella(CellaMaschera(x.Spo, "  #.#"))
          .Ultima(CellaMaschera(x.Spv, "  #.#"));
    }
    ScriviBordo(r, 76);
  }
  r.ScriviRigheVuote(2);
}

void TabellaVincoli(RelazioneRtf& r, const Piano& p) {
  const Modello& m = r.s.modello;
  ScriviRigaSemplice(r, "|  N. | - VINCOLI E SETTI -------------------------------------------|");
  ScriviRigaSemplice(r, "|     | V.fless. | Az.Ort. |Interasse       | Setto |Vincolo | Tiro  |");
  ScriviRigaSemplice(r, "|     | x*EJ/h^3 | qh^2/x  |irrigidimenti(m)|       |efficace|(kg/ml)|");
  ScriviRegola(r, 68);
  for (int w = p.PrimaParete; w <= p.UltimaParete; ++w) {
    const Parete& x = m.Pareti(w);
    // The first two values are the x of the formulas in the heading: 12 in the first column means
    // a stiffness of 12*EJ/h^3, 8 in the second a moment of q*h^2/8.
    RigaTabella(r)
        .Cella(Numero(w, p.PrimaParete, "  ###"))
        .Cella(CellaMaschera(x.VincoloFlessionale, "      #.#"), " |")
        .Cella(CellaMaschera(x.AzioneOrtogonale, "     #.#"), " |")
        .Cella(CellaMaschera(x.InterasseIrrigidimenti, "           ##.##"))
        .Cella(CellaTesto(x.Setto, 7))
        .Cella(FormattaSegno(x.VincolamentoEfficace, 8))
        .Ultima(CellaMaschera(static_cast<float>(x.Tiro), "   ####"));
  }
  ScriviBordo(r, 70);
  r.ScriviRigheVuote(2);
}

bool ConCarichi(const Parete& x) {
  // One load above zero is enough. Eccentricities and reduction factors are not looked at, since
  // without a load they have no effect to show.
  return x.CaricoGConcentrato > 0 || x.CaricoQConcentrato > 0 || x.CaricoGDistribuito > 0 || x.CaricoQDistribuito > 0 ||
         x.CaricoGSuperficiale > 0 || x.ForzaPermanenteDistribuita > 0 || x.ForzaAccidentaleDistribuita > 0 || x.Sigma0 > 0;
}

void TabellaCarichi(RelazioneRtf& r, const Piano& p, const std::vector<bool>& scelte) {
  const Modello& m = r.s.modello;
  ScriviRigaSemplice(r, "| N. | - CARICHI ------------------------------------------------------------------|");
  ScriviRigaSemplice(r, "|    | Vert.Conc. (kg)       | Vert.Distr. (kg/ml) |Sup.(kg/mq)|Or.(kg/ml)|        |");
  ScriviRigaSemplice(r, "|    |  G  |  Q  |Rid.| Ecc. | G  | Q  |Rid.| Ecc. | G  | Ecc. |  F  | F  |sigma,0 |");
  ScriviRigaSemplice(r, "|    |     |     | s  | (cm) |    |    | s  | (cm) |    | (cm) |perm.|acc.|(kg/cmq)|");
  ScriviRegola(r, 82);
  for (int w = p.PrimaParete; w <= p.UltimaParete; ++w) {
    // scelte has one flag for each wall of the floor, counted from 0, so the caller must fill it
    // over the same range. Skipped walls leave gaps in the numbering, and the printed number still
    // identifies the wall.
    if (!scelte[static_cast<std::size_t>(w - p.PrimaParete)]) continue;
    const Parete& x = m.Pareti(w);
    // sigma,0 of an existing building is in t/m²: the table shows kg/cm².
    const float sigma0 = m.Edificio.Nuovo ? x.Sigma0 : QuozienteSingoli(x.Sigma0, 10);
    RigaTabella(r)
        .Cella(Numero(w, p.PrimaParete, " ###"))
        .Cella(CellaMaschera(static_cast<float>(x.CaricoGConcentrato), "#####"))
        .Cella(CellaMaschera(static_cast<float>(x.CaricoQConcentrato), "#####"))
        .Cella(CellaMaschera(x.CoeffSConcentrato, "#.##"))
        .Cella(CellaMaschera(x.EccentricitaConcentrato, "   #.#"))
        .Cella(CellaMaschera(x.CaricoGDistribuito, "####"))
        .Cella(CellaMaschera(x.CaricoQDistribuito, "####"))
        .Cella(CellaMaschera(x.CoeffSDistribuito, "#.##"))
        .Cella(CellaMaschera(x.EccentricitaDistribuito, "   #.#"))
        .Cella(CellaMaschera(x.CaricoGSuperficiale, "####"))
        .Cella(CellaMaschera(x.EccentricitaSuperficiale, "   #.#"))
        .Cella(CellaMaschera(x.ForzaPermanenteDistribuita, "#####"))
        .Cella(CellaMaschera(x.ForzaAccidentaleDistribuita, "####"))
        .Ultima(CellaMaschera(sigma0, "   ###.#"));
  }
  ScriviBordo(r, 84);
  r.ScriviRigheVuote(2);
}

// A reinforcement is listed when it is marked as effective and has at least a steel area or a
// strip width, as the two are separate columns and either may be zero.
bool ConRinforzo(const Rinforzo& x) { return x.Effettivo && (x.AreaStriscia > 0 || x.LarghezzaStriscia > 0); }

void TabellaRinforzi(RelazioneRtf& r, const Piano& p, const std::vector<bool>& scelte) {
  const Modello& m = r.s.modello;
  ScriviRigaSemplice(r, "| N. | - RINFORZI ---------------------------------------------------------------------------------|");
  ScriviRigaSemplice(r, "|    |Area |Largh.  |N°  di|Passo|Numero|Angolo |Sulle|Percentuale|Increm.|Increm. |Dutt. |Increm. |");
  ScriviRigaSemplice(r, "|    |ferro|striscia|strati|     |totale|con la |due  |di rinforzo|Rigid.K|F. Ult. |finale|F. Ult. |");
  ScriviRigaSemplice(r, "|    |(cmq)|  (cm)  |      | (cm)|      |vert(°)|facce|    (%)    |  (%)  |compl(%)|      |ortog(%)|");
  ScriviRegola(r, 98);
  for (int w = p.PrimaParete; w <= p.UltimaParete; ++w) {
    if (!scelte[static_cast<std::size_t>(w - p.PrimaParete)]) continue;
    // Reinforcements are indexed by wall number, one for each wall, so w finds the right one with
    // no search.
    const Rinforzo& x = m.Rinforzi(w);
    RigaTabella(r)
        .Cella(Numero(w, p.PrimaParete, " ###"))
        .Cella(CellaMaschera(x.AreaStriscia, " #.##"))
        .Cella(CellaMaschera(x.LarghezzaStriscia, "   ##.#"), " |")
        .Cella(CellaMaschera(x.NumeroStrati, "   #"), "  |")
        .Cella(CellaMaschera(x.Passo, "###.#"))
        .Cella(CellaMaschera(x.NumeroRinforzi, "  ##"), "  |")
        .Cella(CellaMaschera(x.AngoloVerticale, "   ##"), "  |")
        .Cella(FormattaSegno(x.EntrambeFacce, 5))
        .Cella(CellaMaschera(x.PercentualeRinforzo, "  #.#####"), "  |")
        .Cella(CellaMaschera(x.IncrementoRigidezza, "  ####"), " |")
        .Cella(CellaMaschera(x.IncrementoFuComplanare, "   ####"), " |")
        .Cella(CellaMaschera(x.DuttilitaFinale, " ##.#"), " |")
        .Ultima(CellaMaschera(x.IncrementoFuOrtogonale, "   ####"), " |");
  }
  ScriviBordo(r, 100);
  r.ScriviRigheVuote(1);
}

void ComputoMateriali(RelazioneRtf& r, const Vettore<int16_t>& usati, const Computo& computo) {
  const Modello& m = r.s.modello;
  ScriviTitolo(r, "COMPUTO MATERIALI PER ELEMENTI STRUTTURALI ");
  ScriviRigaAperta(r, "(Volume V: mc; Superficie laterale complessiva: mq)");
  r.ScriviRigheVuote(1);
  // The list of materials counts from 1, the sums from 0: material i of the list has its sums at i
  // - 1, as set up in posizione.
  for (int i = 1; i <= usati.Conteggio(); ++i) {
    const int16_t mat = usati(i);
    // Material 0 means that none was assigned. It is handled before the materials table is read,
    // and its quantities still appear in the bill.
    const std::string descrizione = mat == 0 ? "non definito" : TestoRtf(m.Materiali(mat).Descrizione);
    ScriviRigaSemplice(r, "  Materiale n." + TestoIntero(mat) + " [" + descrizione + "]");
    const auto& volume = computo.volume[static_cast<std::size_t>(i - 1)];
    const auto& superficie = computo.superficie[static_cast<std::size_t>(i - 1)];
    for (int k = 1; k <= kNumTipi; ++k) {
      // Kinds that don't use this material are left out; one of the two quantities above zero is
      // enough for a line.
      if (volume[k] <= 0 && superficie[k] <= 0) continue;
      const std::string quantita =
          mat == kMaterialeAcciaio
              ? "...: Peso: Kg = " + CellaMaschera(ProdottoSingoli(volume[k], kPesoAcciaio), "######")
              : "...: Vol.= " + CellaMaschera(volume[k], "###.#") + " - Sup.lat.= " + CellaMaschera(superficie[k], "####.#");
      ScriviRigaSemplice(r, std::string("  - ") + kTipi[k] + quantita);
    }
    r.ScriviRigheVuote(1);
  }
  r.ScriviRigheVuote(1);
  ScriviFine(r);
}

}  // namespace

void ScriviCapitoloDatiPareti(RelazioneRtf& r) {
  Sessione& s = r.s;
  const Modello& m = s.modello;
  const Vettore<int16_t> usati = ElencaMaterialiUsati(m);
  Computo computo;
  // One place for each row of the table, row 0 included, all at -1 until the loop below numbers
  // the materials in use. With materials 1 and 4 in use, posizione[1] is 0 and posizione[4] is 1.
  computo.posizione.assign(static_cast<std::size_t>(m.NumMateriali() + 1), -1);
  for (int i = 1; i <= usati.Conteggio(); ++i) computo.posizione[static_cast<std::size_t>(usati(i))] = i - 1;
  // The empty braces give arrays of zeros, so the sums start from 0.
  computo.volume.assign(static_cast<std::size_t>(usati.Conteggio()), {});
  computo.superficie.assign(static_cast<std::size_t>(usati.Conteggio()), {});

  std::unique_ptr<ScrittoreTesto> elenco;
  // Created just for an interactive report. Otherwise the pointer stays null, and that is what the
  // tests on elenco here and in the geometry table go by.
  if (!r.Silenziosa()) elenco = std::make_unique<ScrittoreTesto>(s.PercorsoOutput + s.NomeProgetto + "/DatiPareti.txt");

  for (int i = 1; i <= m.NumPiani(); ++i) {
    const Piano& p = m.Piani(i);
    const std::string titolo = "DATI PARETI - Piano " + TestoIntero(i);
    ScriviTitolo(r, titolo);
    if (elenco) {
      elenco->Riga(titolo);
      elenco->Riga();
    }
    r.ScriviRigheVuote(1);
    TabellaIdentificazione(r, p);
    // The one table that feeds the bill and the text list; it must run once for each floor, after
    // the floor's title has gone into the list.
    TabellaGeometria(r, p, elenco.get(), computo);
    Vertici(r, p);
    TabellaMateriali(r, p);
    TabellaVincoli(r, p);

    std::vector<bool> scelte;
    for (int w = p.PrimaParete; w <= p.UltimaParete; ++w) scelte.push_back(ConCarichi(m.Pareti(w)));
    // The table is printed if at least one wall has loads, which avoids a heading with no rows.
    if (std::find(scelte.begin(), scelte.end(), true) != scelte.end()) TabellaCarichi(r, p, scelte);
    // The vector is used again for the reinforcements. Without clearing it the new flags would
    // land after the old ones, and the table would choose its walls by their loads.
    scelte.clear();
    for (int w = p.PrimaParete; w <= p.UltimaParete; ++w) scelte.push_back(ConRinforzo(m.Rinforzi(w)));
    if (std::find(scelte.begin(), scelte.end(), true) != scelte.end()) TabellaRinforzi(r, p, scelte);
    ScriviFine(r);
  }
  // The list is complete after the last floor; the bill of materials goes into the report alone.
  if (elenco) elenco->Chiudi();
  // With no material in use there are no sums to print, so even the title of the bill is left out.
  if (usati.Conteggio() > 0) ComputoMateriali(r, usati, computo);
}

}  // namespace rasolt
