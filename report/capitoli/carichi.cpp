// Chapters 11 to 15: the loads of slabs and walls, the floor totals, wind and earth actions and
// the mean compressive stresses, from groups 11 to 15 and 19.
#include <array>
#include <string>
#include <vector>

#include "analysis/comuni/tipi_elemento.h"
#include "model/opzioni_calcolo.h"
#include "model/sessione.h"
#include "model/sezione.h"
#include "platform/numeri.h"
#include "report/capitoli/capitoli_statica.h"
#include "report/convenzioni_capitoli.h"
#include "report/relazione_rtf.h"

namespace rasolt {

namespace {

// The next n numbers of a record.
template <std::size_t N>
std::array<float, N> LeggiRecord(LettoreTesto& f) {
  // A record's numbers keep their place in the file: v[0] is the first, v[N-1] the last. The
  // tables of these chapters print from v[1] on and take the row number from their own loop.
  std::array<float, N> v{};
  // Reads exactly N numbers and leaves the reader after them, so N has to match what the group
  // holds for each element. One number too few or too many would shift every later row of the
  // table.
  for (float& x : v) x = f.LeggiSingolo();
  return v;
}

constexpr int kVerificaTensioniMedie = 1;

// Chapter 11, the walls of floor k in two tables: slab loads, then thrusts, strips and weights.
void TabellePareti(RelazioneRtf& r, LettoreTesto& f, int k, std::size_t pareti) {
  const Piano& p = r.s.modello.Piani(k);
  ScriviTitolo(r, "CARICHI DAI SOLAI E PESI PROPRI (kg) - Pareti del piano " + TestoIntero(k));
  r.ScriviRigheVuote(1);
  ScriviRigaAperta(r, "| N. | G,dx | Q,dx | Qc,dx|sQ,dx |sQc,dx| G,sx | Q,sx | Qc,sx|sQ,sx |sQc,sx|");
  ScriviRegola(r, 74);
  // The caller noted where the floor's wall records begin. Both tables return there, so neither
  // depends on where the previous reading stopped.
  f.Riposiziona(pareti);
  for (int w = p.PrimaParete; w <= p.UltimaParete; ++w) {
    // One record of 23 numbers feeds both tables: 1 to 10 are printed here, 11 to 22 in the
    // second. It is still read whole in each pass, so that the reader lands on the next wall.
    const auto v = LeggiRecord<23>(f);
    RigaTabella riga(r);
    riga.Cella(CellaIndice(w, p.PrimaParete, " ###"));
    for (int j = 1; j < 10; ++j) riga.Cella(CellaMaschera(v[j], "######"));
    riga.Ultima(CellaMaschera(v[10], "######"));
  }
  ScriviBordo(r, 76);
  r.ScriviRigheVuote(2);

  ScriviRigaSemplice(r, "| N. |Sp,dx |Sa,dx |Sac,dx|Sp,sx |Sa,sx |Sac,sx|hS(cm)| G,st | Q,st | Qc,st|  Pp  |Ec(cm)|");
  ScriviRegola(r, 88);
  // Second pass over the same records, for the other half of their columns.
  f.Riposiziona(pareti);
  for (int w = p.PrimaParete; w <= p.UltimaParete; ++w) {
    auto v = LeggiRecord<23>(f);
    // This table starts at v[11], so v[17] is its seventh column after the number. A height of 2.8
    // is printed as 280, which fits the whole-number mask.
    v[17] *= 100;  // hS: m to cm
    RigaTabella riga(r);
    riga.Cella(CellaIndice(w, p.PrimaParete, " ###"));
    for (int j = 11; j < 22; ++j) riga.Cella(CellaMaschera(v[j], "######"));
    riga.Ultima(CellaMaschera(v[22], "######"));
  }
  ScriviBordo(r, 90);
  r.ScriviRigheVuote(1);
  ScriviFine(r);
}

// Chapter 11, the foundation level: the loads the slabs of floor 0 bring to each foundation.
void TabellaFondazioni(RelazioneRtf& r, LettoreTesto& f, std::size_t fondazioni) {
  ScriviTitolo(r, "CARICHI DAI SOLAI E PESI PROPRI (kg) - Fondazioni");
  r.ScriviRigheVuote(1);
  ScriviRigaAperta(r, "| N. | G,dx | Q,dx | Qc,dx|sQ,dx |sQc,dx| G,sx | Q,sx | Qc,sx|sQ,sx |sQc,sx|  Pp  |");
  ScriviRegola(r, 81);
  f.Riposiziona(fondazioni);
  // Goes through the foundations of the whole model, not a range held by floor 0, so the row
  // number is the foundation's own index. Their records are shorter than the walls': 12 numbers,
  // of which 1 to 11 are printed.
  for (int i = 1; i <= r.s.modello.NumFondazioni(); ++i) {
    const auto v = LeggiRecord<12>(f);
    RigaTabella riga(r);
    riga.Cella(CellaMaschera(static_cast<float>(i), " ###"));
    for (int j = 1; j < 11; ++j) riga.Cella(CellaMaschera(v[j], "######"));
    riga.Ultima(CellaMaschera(v[11], "######"));
  }
  ScriviBordo(r, 83);
  r.ScriviRigheVuote(1);
  ScriviFine(r);
}

// Chapter 12, one table of floor j: the loads from the walls above as calculated, or the totals.
void TabellaSovrastanti(RelazioneRtf& r, int j, bool totali) {
  const Piano& p = r.s.modello.Piani(j);
  // Each call opens the floor's group again, so the calculated and the total table both start from
  // the first wall without any repositioning.
  LettoreTesto f = ApriGruppoCapitolo(r.s, "12", j);
  if (totali) {
    ScriviRigaSemplice(r, "| N. | Carichi totali        | Eccentricità tot. (cm)|");
    ScriviRigaSemplice(r, "|    |   G   |   Q   | Q,comb|  e,G  |  e,Q  |  e,Qc |");
  } else {
    ScriviRigaAperta(r, "| N. | Carichi calcolati     | Eccentricità (cm)     |");
    ScriviRigaSemplice(r, "|    |   G   |   Q   | Q,comb|  e,G  |  e,Q  |  e,Qc |");
  }
  ScriviRegola(r, 52);
  // A record holds two blocks of six columns in the same order: 1 to 6 as calculated, 7 to 12 the
  // totals. For the totals the loop prints v[7] to v[11], and v[12] closes the row.
  const int primo = totali ? 7 : 1;
  for (int w = p.PrimaParete; w <= p.UltimaParete; ++w) {
    const auto v = LeggiRecord<13>(f);
    RigaTabella riga(r);
    riga.Cella(CellaIndice(w, p.PrimaParete, " ###"));
    for (int c = primo; c < primo + 5; ++c) riga.Cella(CellaMaschera(v[c], "#######"));
    riga.Ultima(CellaMaschera(v[primo + 5], "#######"));
  }
  ScriviBordo(r, 54);
}

}  // namespace

void ScriviCapitoloCarichiSolai(RelazioneRtf& r) {
  const Modello& m = r.s.modello;
  // Floor 0 is the foundation level and has slabs too, so the loop starts from it and the building
  // has NumPiani + 1 passes.
  for (int k = 0; k <= m.NumPiani(); ++k) {
    const Piano& p = m.Piani(k);
    // The file is read once: the slab lines, then the element records twice from where they begin.
    LettoreTesto f = ApriGruppoCapitolo(r.s, "11", k);
    // Taken before anything is read: it is the way back to the first slab line once the slab table
    // is done.
    const std::size_t solai = f.Posizione();
    ScriviTitolo(r, k == 0 ? std::string("CARICHI DEI SOLAI di Fondazione") : "CARICHI DEI SOLAI - Piano " + TestoIntero(k));
    r.ScriviRigheVuote(1);
    ScriviRigaAperta(r, "| N. | Area | Perm.Tot. | Acc.Tot. |Perimetro|");
    ScriviRigaSemplice(r, "|    | (mq) |   (kg)    |   (kg)   |   (m)   |");
    ScriviRegola(r, 44);
    // A floor without slabs (last index below the first) gets the headings and the border with no
    // rows. The same range must be used below to skip the slab lines.
    for (int i = p.PrimoSolaio; i <= p.UltimoSolaio; ++i) {
      const auto v = LeggiRecord<5>(f);
      RigaTabella(r)
          .Cella(CellaIndice(i, p.PrimoSolaio, " ###"))
          .Cella(CellaMaschera(v[1], "####.#"))
          .Cella(CellaMaschera(v[2], "  #########"))
          .Cella(CellaMaschera(v[3], " #########"))
          .Ultima(CellaMaschera(v[4], "   ####.#"));
    }
    ScriviBordo(r, 46);
    r.ScriviRigheVuote(2);
    ScriviFine(r);

    // The element records begin on the line after the slabs' lines.
    f.Riposiziona(solai);
    // Skips by lines, not by numbers, so the reader ends at the start of a line wherever the
    // number reading had stopped. This relies on one line for each slab: with slabs 5 to 7, three
    // lines are skipped.
    for (int i = p.PrimoSolaio; i <= p.UltimoSolaio; ++i) f.LeggiRiga();
    // Start of the element records, which the table functions below go back to before each of
    // their passes.
    const std::size_t elementi = f.Posizione();
    if (k == 0)
      TabellaFondazioni(r, f, elementi);
    else
      TabellePareti(r, f, k, elementi);
  }
}

void ScriviCapitoloCarichiSovrastanti(RelazioneRtf& r) {
  const Modello& m = r.s.modello;
  const int n = m.NumPiani();
  // The top floor is printed only when some wall of it carries a load from above.
  bool ultimoCaricato = false;
  // A model with no floors opens no group here; ultimo then becomes -1 and the chapter comes down
  // to the message below.
  if (n >= 1) {
    LettoreTesto f = ApriGruppoCapitolo(r.s, "12", n);
    const Piano& p = m.Piani(n);
    for (int w = p.PrimaParete; w <= p.UltimaParete && !ultimoCaricato; ++w) {
      const auto v = LeggiRecord<13>(f);
      // Tests G and Q, both as calculated (1, 2) and as totals (7, 8). The combined load and the
      // eccentricities don't count, and the loop ends at the first loaded wall.
      ultimoCaricato = v[1] != 0 || v[2] != 0 || v[7] != 0 || v[8] != 0;
    }
  }
  // Just the top floor is tested; the floors below it are printed whatever their loads. With 3
  // floors and an unloaded top one, tables come out for floors 1 and 2; with a single unloaded
  // floor, ultimo is 0 and the message replaces them.
  const int ultimo = ultimoCaricato ? n : n - 1;
  if (ultimo < 1) {
    ScriviRigaAperta(r, "*** Nessun carico sovrastante significativo ***");
    r.ScriviRigheVuote(1);
    ScriviFine(r);
    return;
  }
  for (int j = 1; j <= ultimo; ++j) {
    ScriviTitolo(r, "CARICHI DALLE PARETI SOVRASTANTI (kg) - Piano " + TestoIntero(j));
    r.ScriviRigheVuote(1);
    TabellaSovrastanti(r, j, false);
    r.ScriviRigheVuote(2);
    TabellaSovrastanti(r, j, true);
    ScriviFine(r);
    r.ScriviRigheVuote(1);
  }
}

void ScriviCapitoloCarichiPiani(RelazioneRtf& r) {
  const Modello& m = r.s.modello;
  {
    // The inner block limits the life of this reader to the first table; the second table has its
    // own reader on another group.
    LettoreTesto f = ApriGruppoCapitolo(r.s, "13", -1);
    ScriviTitolo(r, "CARICHI DI PIANO: Aree resistenti, Pesi e Tensioni");
    r.ScriviRigheVuote(1);
    ScriviRigaAperta(r, "|N.|A res.|A mur.|   P    | P,comb | P,tot  |Ptot,com|s,med|s,mur| Centro geom.| Baricentro  |");
    ScriviRigaSemplice(r, "|  | (mq) | (mq) |  (kg)  |  (kg)  |  (kg)  |  (kg)  | (kg/cmq)  | x (m)| y (m)| x(m) | y(m) |");
    ScriviRegola(r, 92);
    // Group 13 opens with the foundation's record, shorter than the floors' (7 numbers against
    // 14), so it must be read before the loop. The columns it has no value for are filled with
    // blanks of the column's width, which keeps the bars aligned.
    const auto fo = LeggiRecord<7>(f);
    RigaTabella(r)
        .Cella("Fo")
        .Cella(CellaMaschera(fo[1], "###.##"))
        .Cella("      ")
        .Cella(CellaMaschera(fo[2], "########"))
        .Cella(CellaMaschera(fo[3], "########"))
        .Cella(CellaMaschera(fo[4], "########"))
        .Cella(CellaMaschera(fo[5], "########"))
        .Cella(CellaMaschera(fo[6], "###.#"))
        .Cella("     ")
        .Cella("      ")
        .Cella("      ")
        .Cella("      ")
        .Ultima("      ");
    for (int i = 1; i <= m.NumPiani(); ++i) {
      // Of the 14 numbers, v[9] is read but not printed: the columns pass from s,mur in v[8] to
      // the centres in v[10] to v[13].
      const auto v = LeggiRecord<14>(f);
      RigaTabella riga(r);
      riga.Cella(CellaMaschera(static_cast<float>(i), "##"))
          .Cella(CellaMaschera(v[1], "###.##"))
          .Cella(CellaMaschera(v[2], "###.##"));
      for (int c = 3; c <= 6; ++c) riga.Cella(CellaMaschera(v[c], "########"));
      riga.Cella(CellaMaschera(v[7], "###.#"))
          .Cella(CellaMaschera(v[8], "###.#"))
          .Cella(CellaMaschera(v[10], "###.##"))
          .Cella(CellaMaschera(v[11], "###.##"))
          .Cella(CellaMaschera(v[12], "###.##"))
          .Ultima(CellaMaschera(v[13], "###.##"));
    }
    ScriviBordo(r, 94);
    ScriviFine(r);
    r.ScriviRigheVuote(1);
  }

  // This table comes from group 19, whose records have 23 numbers for each floor; it picks its
  // columns from v[3] to v[17].
  LettoreTesto f = ApriGruppoCapitolo(r.s, "19", -1);
  ScriviTitolo(r, "CARICHI DI PIANO: Vento e Parametri D.M.20.11.1987");
  r.ScriviRigheVuote(1);
  ScriviRigaAperta(r, "|N.| Vento (kg)  | M.v sup(kgm)|Area Mur.(mq)|Pianta |% Area mur.|%Norm.|Tensione|Rapp.|Snel.|");
  ScriviRigaSemplice(r, "|  |  X   |  Y   |  X   |   Y  |  X   |  Y   |  (mq) |  X  |  Y  |      |(kg/cmq)|dim. | max |");
  ScriviRegola(r, 92);
  for (int i = 1; i <= m.NumPiani(); ++i) {
    // v[7] and v[8], like the numbers after v[17], are read just to keep the reader in step. The
    // moments v[5] and v[6] are divided by 100 to suit the kgm of the heading, so 12500 is printed
    // as 125.
    const auto v = LeggiRecord<23>(f);
    RigaTabella(r)
        .Cella(CellaMaschera(static_cast<float>(i), "##"))
        .Cella(CellaMaschera(v[3], "######"))
        .Cella(CellaMaschera(v[4], "######"))
        .Cella(CellaMaschera(v[5] / 100, "######"))
        .Cella(CellaMaschera(v[6] / 100, "######"))
        .Cella(CellaMaschera(v[9], "###.##"))
        .Cella(CellaMaschera(v[10], "###.##"))
        .Cella(CellaMaschera(v[11], " ####.#"))
        .Cella(CellaMaschera(v[12], "##.##"))
        .Cella(CellaMaschera(v[13], "##.##"))
        .Cella(CellaMaschera(v[14], " ##.##"))
        .Cella(CellaMaschera(v[15], "  ###.##"))
        .Cella(CellaMaschera(v[16], "#.###"))
        .Ultima(CellaMaschera(v[17], "###.#"));
  }
  ScriviBordo(r, 94);
  ScriviFine(r);
  r.ScriviRigheVuote(1);
}

void ScriviCapitoloVentoTerreno(RelazioneRtf& r) {
  const Modello& m = r.s.modello;
  for (int i = 1; i <= m.NumPiani(); ++i) {
    const Piano& p = m.Piani(i);
    LettoreTesto f = ApriGruppoCapitolo(r.s, "14", i);
    ScriviTitolo(r, "AZIONI DEL VENTO E DEL TERRENO - Piano " + TestoIntero(i));
    r.ScriviRigheVuote(1);
    ScriviRigaAperta(r, "| N. |  Vento normale  |     Vento parallelo              | Spinte del terreno (kg)     |");
    ScriviRigaSemplice(r, "|    |v(kg/ml)| M (kgm)| V (kg) | Ms(kgm)| Mi(kgm)| a°max |Statica|h (cm)|Sismica|h (cm)|");
    ScriviRegola(r, 87);
    for (int w = p.PrimaParete; w <= p.UltimaParete; ++w) {
      // v[2], v[4] and v[5] are moments, divided by 100 for the kgm columns; forces, angle and
      // heights are printed as read.
      const auto v = LeggiRecord<11>(f);
      RigaTabella(r)
          .Cella(CellaIndice(w, p.PrimaParete, " ###"))
          .Cella(CellaMaschera(v[1], "   #####"))
          .Cella(CellaMaschera(v[2] / 100, "   #####"))
          .Cella(CellaMaschera(v[3], "   #####"))
          .Cella(CellaMaschera(v[4] / 100, "   #####"))
          .Cella(CellaMaschera(v[5] / 100, "   #####"))
          .Cella(CellaMaschera(v[6], "   ###"), " |")
          .Cella(CellaMaschera(v[7], " ######"))
          .Cella(CellaMaschera(v[8], "   ###"))
          .Cella(CellaMaschera(v[9], " ######"))
          .Ultima(CellaMaschera(v[10], "   ###"));
    }
    ScriviBordo(r, 89);
    ScriviFine(r);
    r.ScriviRigheVuote(1);
  }
}

void ScriviCapitoloTensioniMedie(RelazioneRtf& r) {
  const Sessione& s = r.s;
  const Modello& m = s.modello;
  // Worked out once, before the floors, so the titles of both tables have the same colour on each
  // floor, whichever floor holds the walls marked below.
  const std::string colore = ColoreTitolo(s, kVerificaTensioniMedie);
  // What the second table needs from the group's record, kept from the first pass so that the file
  // isn't read again.
  struct Tensioni {
    int parete;
    float pesoProprio, verticale;
  };
  for (int i = 1; i <= m.NumPiani(); ++i) {
    const Piano& p = m.Piani(i);
    LettoreTesto f = ApriGruppoCapitolo(s, "15", i);
    ScriviTitolo(r, "TENSIONI MEDIE DI COMPRESSIONE (kg/cmq) - Piano " + TestoIntero(i), colore);
    r.ScriviRigheVuote(1);
    ScriviRigaAperta(r, "| N. |s,Gsup|s,Qsup|s,Gsol|s,Qsol|s,pp |s,calc| s,v | s,vc | N (kg)|N,c(kg)|");
    ScriviRegola(r, 74);
    // Started afresh on each floor: it lists the walls that got a row in the first table, and the
    // second prints just those, in the same order.
    std::vector<Tensioni> scritte;
    for (int w = p.PrimaParete; w <= p.UltimaParete; ++w) {
      // The record is read before the wall's kind is tested. If a skipped wall left its 17 numbers
      // unread, the next wall would be printed with them.
      const auto v = LeggiRecord<17>(f);
      const Parete& x = m.Pareti(w);
      const int16_t codice = x.CodiceTipologia;
      // Keeps the codes from TipoMaschio to TipoPilastroAcciaio, plus TipoMuraturaArmata. The
      // range test rests on the order of the codes in tipi_elemento.h, so a new code placed
      // between the two would be let in.
      if (!(codice >= TipoMaschio && codice <= TipoPilastroAcciaio) && codice != TipoMuraturaArmata) continue;
      scritte.push_back({w, v[7], v[13]});
      bool oltre = false;
      // The limit is tested just for masonry, plain or reinforced; the other kinds get a row
      // without a mark.
      if (codice == TipoMaschio || codice == TipoMuraturaArmata) {
        // The compressive strength divided by the parameter gives the limit in the unit of the
        // strength.
        float limite = QuozienteSingoli(x.ResistenzaCompressione, s.ParametriCalcolo(kParametroDivisoreTensione));
        // The strengths of an existing building are in t/m², and 10 t/m² make 1 kg/cm². A strength
        // of 300 with a divisor of 3 gives 100, then a limit of 10 kg/cm² to compare with the
        // stresses.
        if (!m.Edificio.Nuovo) limite /= 10;
        // Either stress, s,v or s,vc, is enough to mark the wall; a stress equal to the limit
        // passes.
        oltre = v[13] > limite || v[14] > limite;
      }
      RigaTabella(r)
          .Cella(CellaSegnata(r.P, oltre ? SegnoElemento::Fallito : SegnoElemento::Nessuno,
                              CellaIndice(w, p.PrimaParete, "###")))
          .Cella(CellaMaschera(v[1], " ##.##"))
          .Cella(CellaMaschera(v[2], " ##.##"))
          .Cella(CellaMaschera(v[4], " ##.##"))
          .Cella(CellaMaschera(v[5], " ##.##"))
          .Cella(CellaMaschera(v[7], "##.##"))
          .Cella(CellaMaschera(v[8], " ##.##"))
          .Cella(CellaMaschera(v[13], "##.##"))
          .Cella(CellaMaschera(v[14], " ##.##"))
          .Cella(CellaMaschera(v[15], "#######"))
          .Ultima(CellaMaschera(v[16], "#######"));
    }
    ScriviBordo(r, 76);

    // The stress and the normal force along the height, from the top (s,v less the whole self
    // weight) to the base (s,v).
    r.Testo(r.P.Chiudi);
    ScriviTitolo(r, "Tensione (kg/cmq) e Sforzo Normale (kg) lungo l'altezza delle pareti - Piano " + TestoIntero(i),
                 colore);
    ScriviRigaAperta(r, "| N. | s,h  |s,3/4h|s,h/2 |s,h/4 | s,0 |  N,h  |N,3/4h | N,h/2 | N,h/4 |  N,0  |");
    ScriviRegola(r, 78);
    for (const Tensioni& t : scritte) {
      // The section of the polygon, as the run worked with it.
      Parete sezione = m.Pareti(t.parete);
      CalcolaProprietaSezione(sezione);
      // From m² to cm², so that stress by area gives kg directly.
      const double area = sezione.Area * 10000;
      // Each height takes away the self weight of the wall below it. With s,v = 4 and s,pp = 0.8
      // the columns from top to base are 3.2, 3.4, 3.6, 3.8 and 4.0; on 0.3 m² (3000 cm²) the
      // forces go from 9600 to 12000 kg.
      const float sv = t.verticale;
      const float spp = t.pesoProprio;
      // Single arithmetic but for 3/4, a Double.
      const double tensioni[4] = {sv - spp, sv - 3.0 / 4 * spp, sv - spp / 2, sv - spp / 4};
      RigaTabella riga(r);
      riga.Cella(" " + CellaIndice(t.parete, p.PrimaParete, "###"));
      for (double x : tensioni) riga.Cella(CellaMascheraDoppio(x, " ##.##"));
      riga.Cella(CellaMaschera(sv, "##.##"));
      // The forces use the unrounded stresses, so they can differ slightly from the product of the
      // two printed decimals and the area.
      for (double x : tensioni) riga.Cella(CellaMascheraDoppio(x * area, "#######"));
      riga.Ultima(CellaMascheraDoppio(sv * area, "#######"));
    }
    ScriviBordo(r, 80);
    r.ScriviRigheVuote(1);
    ScriviFine(r);
  }
}

}  // namespace rasolt
