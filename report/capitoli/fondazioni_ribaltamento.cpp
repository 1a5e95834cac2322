// Chapters of whole-building results: the static foundation analysis (17), the overturning of the
// setti (18 static, 30 seismic) and the simplified sizing (19 by D.M. 20.11.1987, 26 by
// D.M. 16.1.1996).
#include <algorithm>
#include <cstdint>
#include <string>

#include "model/opzioni_calcolo.h"
#include "model/sessione.h"
#include "model/sezione.h"
#include "platform/numeri.h"
#include "report/capitoli/capitoli_statica.h"
#include "report/capitoli/verifiche_pareti.h"
#include "report/convenzioni_capitoli.h"
#include "report/relazione_rtf.h"

namespace rasolt {

namespace {

// Used for the title colour; the data group "17" is spelled out separately where it is opened.
constexpr int kCapitoloFondazioni = 17;

// Bold line closed on itself, as a title without colour.
void RigaGrassetto(RelazioneRtf& r, const std::string& testo) { ScriviTitolo(r, testo); }

}  // namespace

// Reads group 17 strictly forwards while it prints, so the numbers that are not shown must still
// be skipped in the exact count: one too many or too few shifts every value after it. The order is
// the scheme, 8 section values, the resultant and stresses, then one block for each foundation.
void ScriviCapitoloFondazioni(RelazioneRtf& r) {
  const Sessione& s = r.s;
  const Modello& m = s.modello;
  float carico;
  {
    // The total load is the fifth number of group 13. The braces end this reader's life before
    // group 17 is opened under the same name.
    LettoreTesto f = ApriGruppoCapitolo(s, "13", -1);
    ScartaNumeri(f, 4);
    carico = f.LeggiSingolo();  // P,tot of the foundation level
  }
  LettoreTesto f = ApriGruppoCapitolo(s, "17", -1);
  const int16_t schema = f.LeggiIntero();
  float edificio[8];
  for (float& x : edificio) x = f.LeggiSingolo();

  ScriviTitoloAperto(r, "ANALISI STATICA FONDAZIONI");
  ScriviRigaRiaperta(r, schema == 1 ? "(Carichi Locali: fondazioni non collaboranti tra loro)"
                                    : "(Fondazioni su Piano Rigido: travi o platea)");
  r.ScriviRigheVuote(1);
  ScriviRigaSemplice(r, "| A,mur |   A,  |A,fond.|   xG,   |   yG,   |   J,  |   J,  | Direz. |");
  ScriviRigaSemplice(r, "|  p.1  | fond. |superf.|  fond.  |  fond.  |  csi  |  eta  | princ. |");
  ScriviRigaSemplice(r, "|  (mq) | (mq)  | (mq)  |   (m)   |   (m)   | (m^4) | (m^4) |  (°)   |");
  ScriviRegola(r, 68);
  RigaTabella(r)
      .Cella(CellaMaschera(edificio[0], "####.##"))
      .Cella(CellaMaschera(edificio[1], "####.##"))
      .Cella(CellaMaschera(edificio[2], "####.##"))
      .Cella(CellaMaschera(edificio[3], " ####.###"))
      .Cella(CellaMaschera(edificio[4], " ####.###"))
      .Cella(CellaMaschera(edificio[5], "#######"))
      .Cella(CellaMaschera(edificio[6], "#######"))
      .Ultima(CellaMaschera(edificio[7], "  ###.##"));
  ScriviBordo(r, 70);

  const float xN = f.LeggiSingolo();
  const float yN = f.LeggiSingolo();
  ScartaNumeri(f, 4);
  float tensioni[4];
  for (float& x : tensioni) x = f.LeggiSingolo();
  const bool locale = schema == 1;
  // The four stresses are two pairs of maximum and minimum: the first for separate foundations
  // (scheme 1), the second for the rigid plane.
  const float sMax = locale ? tensioni[0] : tensioni[2];
  const float sMin = locale ? tensioni[1] : tensioni[3];
  r.ScriviRigheVuote(1);

  // The allowable pressure is a third of the bearing capacity, so a capacity of 6 kg/cmq gives a
  // limit of 2. The same limit decides below which foundations are marked as failed.
  const float limite = s.ParametriCalcolo(kParametroCapacitaPortante) / 3;
  ScriviRigaRiapertaGrassetto(r, "Tensioni statiche sul terreno (kg/cmq)",
                              ColoreTitolo(s, VerificaCapitolo(kCapitoloFondazioni)));
  ScriviRigaSemplice(r, "(tensione ammissibile = " + FormatoFisso(s.ParametriCalcolo(kParametroCapacitaPortante), 2) +
                            " / 3 = " + FormatoFisso(limite, 2) + " kg/cmq)");
  r.ScriviRigheVuote(1);
  ScriviRigaRiaperta(r, "|    N    |   xN    |   yN    |s,max|s,min|");
  ScriviRigaSemplice(r, "|   (kg)  |   (m)   |   (m)   |stat.|stat.|");
  ScriviRegola(r, 41);
  RigaTabella(r)
      .Cella(CellaMaschera(carico, "#########"))
      .Cella(" " + CellaMaschera(xN, "###.###") + " ")
      .Cella(" " + CellaMaschera(yN, "###.###") + " ")
      .Cella(CellaMaschera(sMax, "##.##"))
      .Ultima(CellaMaschera(sMin, "##.##"));
  ScriviBordo(r, 43);
  r.ScriviRigheVuote(1);

  ScriviRigaRiaperta(r, "|    |     Carichi agenti sulle fondazioni (kg)           |Tensioni (kg/cmq)| N (kg) |");
  ScriviRigaSemplice(r, "| N. |Perm.Sup.|Acc.Sup.|Perm.F.| Acc.F.|  P.p. | Totale  |s,max,loc| s,max | su pali|");
  ScriviRegola(r, 84);
  const int n = m.NumFondazioni();
  for (int i = 1; i <= n; ++i) {
    const Fondazione& x = m.Fondazioni(i);
    // Items 0, 1 and 4 to 7 are not printed but are read to keep the reader in step; the secondary
    // loads are sums of three items each, 8 to 10 permanent and 11 to 13 accidental.
    float v[16];
    for (float& c : v) c = f.LeggiSingolo();
    // The pressure points: the corners of each foundation, or the vertices of the only one.
    const int punti = n == 1 ? x.NumVertici : 4;
    // Three numbers are stored for each point: a single foundation with 6 vertices skips 18, while
    // with several foundations each one skips 12 whatever its shape.
    for (int k = 0; k < punti; ++k) ScartaNumeri(f, 3);
    ScartaNumeri(f, 2);
    const float locale1 = f.LeggiSingolo();
    const float rigido = f.LeggiSingolo();
    double pali = f.LeggiSingolo();
    if (locale) {
      // The section of the polygon, as the run worked with it.
      Fondazione sezione = x;
      CalcolaProprietaSezione(sezione);
      // With separate foundations the load on the piles is rebuilt from the local stress,
      // replacing the value just read: 1.5 kg/cmq over 2 mq gives 1.5 * 2 * 10000 = 30000 kg. The
      // value read must still be consumed, even in this case.
      pali = locale1 * sezione.Area * 10000;
    }
    const float tensione = locale ? locale1 : rigido;
    const int16_t codice = x.CodiceTipologia;
    const bool diretta = codice == FondazioneDiretta || codice == FondazioneCordolo;
    // Just direct and kerb foundations are checked against the soil limit; piles and foundations
    // on piles are never marked here. A stress exactly at the limit passes.
    const bool fallita = diretta && tensione > limite;

    RigaTabella riga(r);
    riga.Cella(CellaSegnata(r.P, fallita ? SegnoElemento::Fallito : SegnoElemento::Nessuno,
                            CellaMaschera(static_cast<float>(i), "###")))
        .Cella(CellaMaschera(v[2], "#########"))
        .Cella(CellaMaschera(v[3], "########"))
        .Cella(CellaMaschera(v[8] + v[9] + v[10], "#######"))
        .Cella(CellaMaschera(v[11] + v[12] + v[13], "#######"))
        .Cella(CellaMaschera(v[14], "#######"))
        .Cella(CellaMaschera(v[15], "#########"));
    if (codice == FondazioneSuPali) {
      riga.Cella(CellaMaschera(locale1, "    ##.##"))
          .Cella(CellaMaschera(tensione, "  ##.##"))
          .Ultima(CellaMascheraDoppio(pali, "########"));
    } else if (codice == FondazionePalo) {
      // For a pile the last three columns merge into one reference to the foundation it carries:
      // 26 characters, as the cells of 9, 7 and 8 with their two inner bars. Testing sotto > 0
      // first keeps a missing match from being used as an index; without a suitable foundation the
      // three cells stay blank.
      const int sotto = FondazioneDelPalo(m, x);
      if (sotto > 0 && m.Fondazioni(sotto).CodiceTipologia == FondazioneSuPali)
        riga.Ultima(" palo: vd.fondaz.n° " + CellaMaschera(static_cast<float>(sotto), "###") + "   ");
      else
        riga.Cella("         ").Cella("       ").Ultima("        ");
    } else {
      // The number is padded to its column before the colour is put around it, so the highlighting
      // codes do not enter into the width.
      const std::string cella = CellaMaschera(tensione, "  ##.##");
      riga.Cella(CellaMaschera(locale1, "    ##.##"))
          .Cella(fallita ? Evidenziato(r.P, r.P.Colore6, cella) : cella)
          .Ultima("        ");
    }
  }
  ScriviBordo(r, 86);
  ScriviFine(r);
  r.ScriviRigheVuote(1);
}

// Prints the overturning checks of each setto from one forward reader: for each load combination
// first the walls, then the hinges, and after the last combination five numbers for the worst
// case. The helpers that print the setti receive the same reader, so their calls must keep their
// place among the reads.
void ScriviCapitoloRibaltamento(RelazioneRtf& r, bool statica) {
  const Sessione& s = r.s;
  const ParoleRtf& P = r.P;
  const int capitolo = statica ? 18 : 30;
  ScriviTitolo(r, std::string("VERIFICHE ") + (statica ? "STATICHE" : "SISMICHE") + " A RIBALTAMENTO ",
               ColoreTitolo(s, VerificaCapitolo(capitolo)));
  r.ScriviRigheVuote(1);
  LettoreTesto f = ApriGruppoCapitolo(s, statica ? "18" : "30", -1);
  const int setti = ScriviNumeroSetti(r, f);
  // Static checks cover combinations 0 to 3 and seismic ones 5 and 6; number 4 is in neither
  // range. The stored blocks must follow this order, because the caption is taken from the loop
  // index and the text read from the data is dropped.
  const int prima = statica ? 0 : 5;
  const int ultima = statica ? 3 : 6;
  const std::string apriGrassetto = P.Apri + P.Font11 + P.Corpo16 + P.Grassetto + P.Spazio;
  const std::string apriCorpo = P.Apri + P.Font11 + P.Corpo16 + P.Spazio;
  // Callers scale the value to the unit in the label before passing it, since the result is
  // formatted here directly.
  const auto voce = [&](const std::string& testo, double valore) { ScriviRigaSemplice(r, testo + VoceLungo(valore)); };

  for (int i = 1; i <= setti; ++i) {
    ScriviSetto(r, f, i);

    for (int c = prima; c <= ultima; ++c) {
      f.LeggiTesto();
      RigaGrassetto(r, "  Combinazione di Carico: " + LegendaCombinazione(c));
      r.ScriviRigheVuote(1);
      const int pareti = f.LeggiIntero();
      RigaGrassetto(r, "  Pareti costituenti il setto e Azioni su di esse applicate: ");
      ScriviRigaAperta(r, "");
      for (int w = 1; w <= pareti; ++w) {
        // Items after the text: 1 dropped, span, strip length, thickness, 2 dropped, slab load,
        // eccentricity, 1 dropped, self weight, 1 dropped, seismic load and force, wind load,
        // horizontal force, tie action, vault thrust and its height.
        f.LeggiTesto();
        float v[18];
        for (float& x : v) x = f.LeggiSingolo();
        ScriviRigaSemplice(r, "  Parete n." + TestoIntero(w));
        voce("    luce (altezza).......................... (cm) = ", v[1]);
        // The strip length is scaled from metres to centimetres, 1.2 becoming 120, while span and
        // thickness are printed as read.
        voce("    lunghezza striscia di calcolo........... (cm) = ", v[2] * 100);
        voce("    spessore................................ (cm) = ", v[3]);
        voce("    Peso proprio............................ (kg) = ", v[9] * 100);
        voce("    Carico da Solaio........................ (kg) = ", v[6] * 100);
        voce("      eccentricità.......................... (cm) = ", v[7]);
        voce("    Azione da tirantaggio in sommità........ (kg) = ", v[15] * 100);
        if (!statica) {
          // Concentrated forces are multiplied by 100 to give kg; loads along the height take a
          // further 100 to be given per metre instead of per centimetre, so 0.02 prints as 200
          // kg/ml. The wind load below uses the same factor.
          voce("    Carico sismico distribuito in altezza.(kg/ml) = ", v[11] * 10000);
          voce("    Forza sismica concentrata in sommità.... (kg) = ", v[12] * 100);
        } else {
          voce("    Carico da vento distribuito...........(kg/ml) = ", v[13] * 10000);
        }
        voce("    Forza orizzontale concentrata in sommità (kg) = ", v[14] * 100);
        voce("    Spinta orizzontale da solai a volta..... (kg) = ", v[16] * 100);
        voce("      quota spinta dalla base della parete.. (cm) = ", v[17]);
      }
      ScriviFine(r);
      RigaGrassetto(r, "  Verifica con cerniera al piede di ogni parete: ");
      ScriviRigaAperta(r, "");
      // Hinge blocks are stored from the highest number down: with three walls the first block
      // read is hinge 3. Counting upwards would put the wrong number on each block.
      for (int h = pareti; h >= 1; --h) {
        f.LeggiTesto();
        f.LeggiTesto();
        // The totals and their ratio precede the single moments in the data but are printed after
        // them, so they are kept until the end of the block.
        const float stabilizzante = f.LeggiSingolo();
        const float ribaltante = f.LeggiSingolo();
        const float rapporto = f.LeggiSingolo();
        // Stabilising: self weight, slab, concentrated, distributed and surface input loads, ties;
        // overturning: slab, concentrated, distributed, surface loads, vault thrusts, wind,
        // horizontal input forces, seismic distributed action and concentrated force.
        float v[15];
        for (float& x : v) x = f.LeggiSingolo();
        ScriviRigaSemplice(r, "  Cerniera n." + TestoIntero(h));
        ScriviRigaSemplice(r, "    Momenti Stabilizzanti (kgm):");
        voce("      per peso proprio........................... = ", v[0]);
        voce("      per carico di solaio....................... = ", v[1]);
        voce("      per carichi verticali concentrati in input. = ", v[2]);
        voce("      per carichi verticali distribuiti in input. = ", v[3]);
        voce("      per carichi di superficie in input......... = ", v[4]);
        voce("      per azioni di tirantaggio.................. = ", v[5]);
        ScriviRigaSemplice(r, "    Momenti Ribaltanti (kgm):");
        voce("      per carico di solaio....................... = ", v[6]);
        voce("      per carichi verticali concentrati in input. = ", v[7]);
        voce("      per carichi verticali distribuiti in input. = ", v[8]);
        voce("      per carichi di superficie in input......... = ", v[9]);
        // The print order departs from the read order here: the seismic or wind moments come
        // before items 12 and 10. The items of the other kind of check are read but left out.
        if (!statica) {
          voce("      per azione sismica distribuita............. = ", v[13]);
          voce("      per forza sismica concentrata.............. = ", v[14]);
        } else {
          voce("      per azione del vento....................... = ", v[11]);
        }
        voce("      per forze orizzontali in input............. = ", v[12]);
        voce("      per spinte da solai a volta................ = ", v[10]);
        voce("    Momento Stabilizzante totale  (kgm) =", stabilizzante);
        voce("    Momento Ribaltante totale     (kgm) =", ribaltante);
        // A blank before the ratio, as the Long values above have one.
        ScriviRigaSemplice(r, "    Rapporto Stabilizzante / Ribaltante = " + FormatoFisso(rapporto, 3));
        r.ScriviRigheVuote(1);
      }
      ScriviFine(r);
    }

    ScriviRigaSemplice(r, apriGrassetto + "  Configurazione più sfavorevole: " + P.Chiudi + apriCorpo);
    // These five numbers follow the last combination of the setto, and reading them also brings
    // the reader to the start of the next one.
    const float cerniera = f.LeggiSingolo();
    const float combinazione = f.LeggiSingolo();
    const float stabilizzante = f.LeggiSingolo();
    const float ribaltante = f.LeggiSingolo();
    const float rapporto = f.LeggiSingolo();
    ScriviRigaSemplice(r, "    Cerniera n°........................ = " + VoceSingolo(cerniera));
    // The combination is stored as a real number. Its range is tested before the cast, as
    // converting a double that does not fit an int is undefined; 5 selects legend 5, while 9 is
    // passed on as -1.
    const double cdc = Int(combinazione);
    ScriviRigaSemplice(r, "    Combinazione di Carico............. = " +
                              LegendaCombinazione(cdc >= 0 && cdc <= 6 ? static_cast<int>(cdc) : -1));
    voce("    Momento Stabilizzante.........(kgm) = ", stabilizzante);
    ScriviRigaSemplice(r, "    Momento Ribaltante............(kgm) = " + VoceLungo(ribaltante) + P.Chiudi);
    // A ratio below 1 means that the overturning moment prevails and gets the colour used for
    // failed checks; exactly 1 counts as passed. The group opened here has no P.Chiudi of its own
    // and is left to ScriviFine.
    ScriviRigaSemplice(r, P.Apri + P.Font11 + P.Corpo16 + P.Grassetto + (rapporto < 1 ? P.Colore6 : P.Colore11) +
                              P.Spazio + "    Rapporto Stabilizzante / Ribaltante = " + FormatoFisso(rapporto, 3));
    r.ScriviRigheVuote(1);
    ScriviFine(r);
  }
}

// Prints two tables from the same group by reading it twice: first the storey parameters, then the
// outcome of the five requirements. Both passes must consume the same count for each storey, 23
// numbers for group 19 and 15 for group 26.
void ScriviCapitoloDimensionamento(RelazioneRtf& r, bool dm87) {
  const Sessione& s = r.s;
  const Modello& m = s.modello;
  const std::string norma = dm87 ? "D.M. 20.11.1987" : "D.M. 16.1.1996";
  const char* codice = dm87 ? "19" : "26";
  // Group 19 begins each floor with the 8 numbers of the wind.
  const int vento = dm87 ? 8 : 0;

  LettoreTesto f = ApriGruppoCapitolo(s, codice, -1);
  // Remembered after opening the group, so that the second table can start again from the first
  // storey.
  const std::size_t inizio = f.Posizione();
  ScriviTitolo(r, norma + ": PARAMETRI DI PIANO");
  r.ScriviRigheVuote(1);
  ScriviRigaAperta(r, "|N.|Area Mur.(mq)|Pianta |% Area mur.|%Norm.|Tensione|Rapp.|Snel.|");
  ScriviRigaSemplice(r, "|  |  X   |  Y   |  (mq) |  X  |  Y  |      |(kg/cmq)|dim. | max |");
  ScriviRegola(r, 64);
  for (int i = 1; i <= m.NumPiani(); ++i) {
    ScartaNumeri(f, vento + 1);
    // Items 9 to 13 are the five outcomes printed by the second table; they are read here so that
    // the next storey begins at the right number.
    float v[14];
    for (float& x : v) x = f.LeggiSingolo();
    RigaTabella(r)
        .Cella(CellaMaschera(static_cast<float>(i), "##"))
        .Cella(CellaMaschera(v[0], "###.##"))
        .Cella(CellaMaschera(v[1], "###.##"))
        .Cella(CellaMaschera(v[2], " ####.#"))
        .Cella(CellaMaschera(v[3], "##.##"))
        .Cella(CellaMaschera(v[4], "##.##"))
        .Cella(CellaMaschera(v[5], " ##.##"))
        .Cella(CellaMaschera(v[6], "  ###.##"))
        .Cella(CellaMaschera(v[7], "#.###"))
        .Ultima(CellaMaschera(v[8], "###.#"));
  }
  ScriviBordo(r, 66);
  ScriviFine(r);
  r.ScriviRigheVuote(1);

  f.Riposiziona(inizio);
  ScriviTitolo(r, norma + ": DIMENSIONAMENTO SEMPLIFICATO", ColoreTitolo(s, VerificaCapitolo(dm87 ? 19 : 26)));
  r.ScriviRigheVuote(1);
  ScriviRigaAperta(r, "|  N.|Prescrizioni " + norma + (dm87 ? " ,punti 2.1. e 3.1.,Tit.i" : " ,punto C.5.2."));
  ScriviRigaSemplice(r, dm87 ? "|    |   A   |   B   |   C   |   D   |   E   |" : "|    |   A   |   E   |   E'  |   L   |   L'  |");
  ScriviRegola(r, 44);
  for (int i = 1; i <= m.NumPiani(); ++i) {
    // Skips the wind numbers, the leading number and the nine parameters already printed: 18 for
    // group 19, 10 for group 26. The five reads below then complete the storey.
    ScartaNumeri(f, vento + 10);
    RigaTabella riga(r);
    riga.Cella(CellaMaschera(static_cast<float>(i), "  ##"));
    for (int k = 1; k <= 5; ++k) {
      const bool soddisfatta = f.LeggiSingolo() != 0;
      // Any value other than zero means satisfied. Both texts are 7 characters wide, like the
      // column, so the bars stay aligned whatever the outcome.
      const std::string cella = soddisfatta ? "  si'  " : Evidenziato(r.P, r.P.Colore6, "* no   ");
      if (k < 5)
        riga.Cella(cella);
      else
        riga.Ultima(cella);
    }
  }
  ScriviBordo(r, 46);
  ScriviFine(r);
  r.ScriviRigheVuote(1);
}

}  // namespace rasolt
