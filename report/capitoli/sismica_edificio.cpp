// Chapters of the seismic analysis's whole-building results: the floor forces (24), the seismic
// foundation analysis (28) and the building's seismic characteristics (29).
#include <string>

#include "model/opzioni_calcolo.h"
#include "model/sessione.h"
#include "platform/numeri.h"
#include "report/capitoli/capitoli_sismica.h"
#include "report/convenzioni_capitoli.h"
#include "report/relazione_rtf.h"

namespace rasolt {

namespace {

// One table of chapter 24: the floor records with (or without) the limit-state factors, the
// second (or first) number of each pair.
void TabellaForze(RelazioneRtf& r, LettoreTesto& f, bool conFattori) {
  // In a record the pairs start at v[1], v[3], v[5], v[7], v[9] and v[11], the value without
  // factors first. Adding k picks the column: W is v[1] for k = 0 and v[2] for k = 1. The last
  // three columns, v[13] to v[15], are the same in both tables.
  const int k = conFattori ? 1 : 0;
  ScriviBordo(r, 73);
  ScriviRigaSemplice(r, "|N.|   W    |  W,tot |  Gamma |   F    |  F,tot |Torc,agg|Ec,a|Hp,f|H,qr|");
  ScriviRigaSemplice(r, "|  |  (kg)  |        |  (kg)  |  (kg)  |  (kg)  | (t*m)  |(cm)|(cm)|(cm)|");
  ScriviRegola(r, 71);
  for (int i = 1; i <= r.s.modello.NumPiani(); ++i) {
    float v[18];
    // All 18 numbers are read although some are not printed, so that the next floor's record
    // starts in the right place. The closing border is left to the caller.
    for (float& x : v) x = f.LeggiSingolo();
    RigaTabella(r)
        .Cella(CellaMaschera(static_cast<float>(i), "##"))
        .Cella(CellaMaschera(v[1 + k], "########"))
        .Cella(CellaMaschera(v[3 + k], "########"))
        .Cella(CellaMaschera(v[5 + k], "   #.###"))
        .Cella(CellaMaschera(v[7 + k], "########"))
        .Cella(CellaMaschera(v[9 + k], "########"))
        .Cella(CellaMaschera(v[11 + k] / 1000, "########"))
        .Cella(CellaMaschera(v[13], "####"))
        .Cella(CellaMaschera(v[14], "####"))
        .Ultima(CellaMaschera(v[15], "####"));
  }
}

// The lines on the coefficients the forces were computed with.
void RigheCoefficienti(RelazioneRtf& r) {
  const Sessione& s = r.s;
  ScriviRigaSemplice(r, "  calcolati per: C*R*eps*(beta,1)*(beta,2)*i = " + FormatoFisso(s.CoefficienteK, 3));
  ScriviRigaSemplice(r, "  dove: (beta,1) = " + TestoSingolo(s.ParametriCalcolo(kParametroBeta1)) +
                            " - (beta,2) = " + TestoSingolo(s.ParametriCalcolo(kParametroBeta2)));
}

// The lines on the RC and steel floors of a mixed building.
void RighePianiCaAcciaio(RelazioneRtf& r) {
  // The substitution of the beta coefficients is explained only while the option is clear; the 50%
  // increase below is stated in either case.
  if (!r.s.OpzioniCalcolo(kOpzioneBetaMisteComeMuratura)) {
    ScriviRigaSemplice(r, "  Per i piani integralmente in c.a. e/o acciaio, inseriti ");
    ScriviRigaSemplice(r, "  in un edificio in muratura ordinaria (struttura mista), i coefficienti (beta,1) e (beta,2)");
    ScriviRigaSemplice(r, "  vengono sostituiti: da (beta) = 1.4 se tutti gli elementi resistenti sono pareti in c.a.;");
    ScriviRigaSemplice(r, "  da (beta) = 1.2 se esiste almeno un pilastro in c.a. o acciaio.");
  }
  ScriviRigaSemplice(r, "  Per i piani in c.a. e/o acciaio costruiti in sopraelevazione, ");
  ScriviRigaSemplice(r, "  la forza sismica viene incrementata del 50%.");
}

}  // namespace

// The session is taken as non-const because the chapter stores a coefficient in it at the end. An
// ordinary masonry building gets two tables from the same records, other buildings only the one
// without factors.
void ScriviCapitoloForzeSismiche(RelazioneRtf& r) {
  Sessione& s = r.s;
  const DatiEdificio& e = s.modello.Edificio;
  ScriviTitolo(r, "FORZE SISMICHE");
  r.ScriviRigheVuote(1);
  LettoreTesto f = ApriGruppoCapitolo(s, "24", -1);
  // Marks the first floor record before anything is read, so the second table can start there
  // again. When the first table is skipped, the later return to this point changes nothing.
  const std::size_t piani = f.Posizione();
  if (e.MuraturaOrdinaria) {
    ScriviRigaAperta(r, std::string("EDIFICIO IN MURATURA ORDINARIA") +
                            (e.PianiCaAcciaio ? " con uno o più piani in c.a./acciaio" : ""));
    r.ScriviRigheVuote(1);
    ScriviRigaSemplice(r, "* Valori affetti dai coefficienti di Comb. agli Stati Limite");
    if (e.PianiCaAcciaio) ScriviRigaSemplice(r, "  (Forze Sismiche da considerare per i piani in muratura),");
    RigheCoefficienti(r);
    if (e.PianiCaAcciaio) RighePianiCaAcciaio(r);
    TabellaForze(r, f, true);
    ScriviBordo(r, 73);
  } else {
    ScriviRigaAperta(r, e.PannelliPortanti ? "EDIFICIO IN C.A./ACCIAIO" : "EDIFICIO IN MURATURA ARMATA");
  }
  r.ScriviRigheVuote(1);
  // The same records again, from memory.
  f.Riposiziona(piani);
  ScriviRigaSemplice(r, "* Valori NON affetti dai coefficienti di Comb. agli Stati Limite");
  if (e.MuraturaOrdinaria && e.PianiCaAcciaio) {
    ScriviRigaSemplice(r, "  (Forze Sismiche da considerare per i piani in c.a./acciaio,");
    ScriviRigaSemplice(r, "   per i quali pilastri e pareti sono verificati alle Tensioni Ammissibili),");
  }
  RigheCoefficienti(r);
  // When PannelliPortanti is set the heading already names the whole building as RC or steel, so
  // the notes on single floors of that kind are left out.
  if (e.PianiCaAcciaio && !e.PannelliPortanti) RighePianiCaAcciaio(r);
  // This pass must consume the floor records to the end: the coefficient read next stands right
  // after the last one.
  TabellaForze(r, f, false);
  // The coefficient the analysis used becomes the session's, once the group has been read whole.
  const float coefficiente = f.LeggiSingolo();
  // The two numbers after the coefficient are passed over before it is stored, so a read that
  // throws leaves the session's value as it was. The coefficient lines above were written with the
  // value held on entry.
  ScartaNumeri(f, 2);
  s.CoefficienteK = coefficiente;
  // Closes the table left open by TabellaForze.
  ScriviBordo(r, 73);
  ScriviFine(r);
  r.ScriviRigheVuote(1);
}

// The group is read strictly in sequence, and the values for one table row lie apart in it, so the
// head is gathered before the title is written. A change to any read or skip count shifts all the
// numbers after it.
void ScriviCapitoloFondazioniSismica(RelazioneRtf& r) {
  const Sessione& s = r.s;
  const Modello& m = s.modello;
  const bool locale = s.OpzioniCalcolo(kOpzioneCarichiLocali);
  LettoreTesto f = ApriGruppoCapitolo(s, "28", -1);
  // The head: H,Fs, the overturning moment, the centres of pressure and the stresses of both
  // schemes for Csi, then for Eta.
  float testa[6];
  // The first two numbers are the height and the moment; the other four are the x and y of the
  // centres for +Csi and -Csi.
  for (float& x : testa) x = f.LeggiSingolo();
  float centri[8] = {testa[2], testa[3], testa[4], testa[5]};
  float tensioni[8];
  // Consumes 12 numbers whichever scheme is chosen: four for local loads, four skipped, four for
  // the rigid plane. The four kept are max and min for the positive sense, then for the negative
  // one.
  const auto tensioniDirezione = [&](float* t) {
    float localiDir[4], rigide[4];
    for (float& x : localiDir) x = f.LeggiSingolo();
    ScartaNumeri(f, 4);
    for (float& x : rigide) x = f.LeggiSingolo();
    for (int i = 0; i < 4; ++i) t[i] = locale ? localiDir[i] : rigide[i];
  };
  ScartaNumeri(f, 12);
  tensioniDirezione(tensioni);
  // The Eta half repeats the layout of the Csi half and fills the second four places of both
  // arrays.
  for (int i = 4; i < 8; ++i) centri[i] = f.LeggiSingolo();
  ScartaNumeri(f, 12);
  tensioniDirezione(tensioni + 4);

  ScriviTitoloAperto(r, "ANALISI SISMICA FONDAZIONI");
  ScriviRigaRiaperta(r, locale ? "(Carichi Locali: fondazioni non collaboranti tra loro)"
                               : "(Fondazioni su Piano Rigido: travi o platea)");
  r.ScriviRigheVuote(1);
  ScriviRigaSemplice(r, "|   H,  | Mom.   |   xN    |   yN    |   xN    |   yN    |   xN    |   yN    |   xN    |   yN    |");
  ScriviRigaSemplice(r, "|   Fs  | Ribalt.|  +Csi   |  +Csi   |  -Csi   |  -Csi   |  +Eta   |  +Eta   |  -Eta   |  -Eta   |");
  ScriviRigaSemplice(r, "|  (m)  | (t*m)  |   (m)   |   (m)   |   (m)   |   (m)   |   (m)   |   (m)   |   (m)   |   (m)   |");
  ScriviRegola(r, 96);
  {
    RigaTabella riga(r);
    // The moment is divided by 1000 to suit the t*m column.
    riga.Cella(" " + CellaMaschera(testa[0], "###.##")).Cella(CellaMaschera(testa[1] / 1000, "########"));
    for (int i = 0; i < 7; ++i) riga.Cella(" " + CellaMaschera(centri[i], "###.###") + " ");
    riga.Ultima(" " + CellaMaschera(centri[7], "###.###") + " ");
  }
  ScriviBordo(r, 98);

  // The seismic maximum comes from the file after five skipped numbers; it is not derived from the
  // eight stresses above.
  ScartaNumeri(f, 5);
  const float massimaSismica = f.LeggiSingolo();
  r.ScriviRigheVuote(1);
  const bool nuovo = m.Edificio.Nuovo;
  // With q = 6 the limit is 2.00 for a new building and 2.50 for an existing one. The precision
  // matters in the test below: for q = 1 a Single stress of 1/3 equals the Single limit and
  // passes, but would exceed a limit divided as a Double.
  const float q = s.ParametriCalcolo(kParametroCapacitaPortante);
  // New buildings divide the limit stress by 3 (a Single), existing ones by 2.4 (a Double).
  const double limite = nuovo ? static_cast<double>(q / 3) : q / 2.4;
  ScriviRigaRiapertaGrassetto(r, "Tensioni totali (statiche + sismiche) sul terreno (kg/cmq)",
                              ColoreTitolo(s, VerificaCapitolo(28)));
  // The limit is rounded for print only. For q = 5 in a new building the line shows 1.67, while
  // walls of figures below are tested against about 1.6667.
  ScriviRigaSemplice(r, "(tensione ammissibile = " + FormatoFisso(q, 2) + " / " + (nuovo ? "3" : "2.4") + " = " +
                            FormatoFisso(limite, 2) + " kg/cmq)");
  if (!nuovo) ScriviRigaSemplice(r, "(per edifici esistenti: riduzione 20% coeff.sicurezza, punto C.9.3.3. D.M.16.1.1996)");
  r.ScriviRigheVuote(1);
  ScriviRigaRiaperta(r, "|s,max|s,min|s,max|s,min|s,max|s,min|s,max|s,min|s,max|");
  ScriviRigaSemplice(r, "|+Csi |+Csi |-Csi |-Csi |+Eta |+Eta |-Eta |-Eta |sism.|");
  ScriviRegola(r, 53);
  {
    RigaTabella riga(r);
    for (float t : tensioni) riga.Cella(CellaMaschera(t, "##.##"));
    riga.Ultima(CellaMaschera(massimaSismica, "##.##"));
  }
  ScriviBordo(r, 55);
  r.ScriviRigheVuote(1);

  ScriviRigaRiaperta(r, "| N. |s,max|s,max|s,max|s,max|Pali: Azioni max in sommità|");
  ScriviRigaSemplice(r, "|    |+Csi |-Csi |+Eta |-Eta |    N (kg)   |    T (kg)   |");
  ScriviRegola(r, 56);
  const int n = m.NumFondazioni();
  // Each foundation's record is read completely before its type is looked at, so foundations
  // without a full row still leave the reader at the next record.
  for (int i = 1; i <= n; ++i) {
    const Fondazione& x = m.Fondazioni(i);
    // s,max, N and T of the chosen scheme for +Csi, -Csi, +Eta, -Eta.
    float sensi[4][3];
    f.LeggiSingolo();
    for (int d = 0; d < 2; ++d) {
      // The number of pairs to skip depends on the model: a lone foundation has one per vertex,
      // otherwise there are four. A lone one with 6 vertices skips 12 numbers per direction, the
      // others 8.
      const int punti = n == 1 ? x.NumVertici : 4;
      for (int k = 0; k < punti; ++k) ScartaNumeri(f, 2);
      // Nine numbers for the positive sense, then nine for the negative. Within each nine, 0 to 2
      // belong to local loads and 6 to 8 to the rigid plane. With d = 1, h = 1 and the rigid
      // plane, v[15] to v[17] go to sensi[3], which is -Eta.
      float v[18];
      for (float& c : v) c = f.LeggiSingolo();
      for (int h = 0; h < 2; ++h)
        for (int c = 0; c < 3; ++c) sensi[2 * d + h][c] = v[9 * h + (locale ? 0 : 6) + c];
    }
    const int16_t codice = x.CodiceTipologia;
    // A pile gets no stresses of its own, just a reference to its foundation, and no row at all if
    // that foundation is not found or is not of the type on piles.
    if (codice == FondazionePalo) {
      const int sotto = FondazioneDelPalo(m, x);
      if (sotto > 0 && m.Fondazioni(sotto).CodiceTipologia == FondazioneSuPali)
        RigaTabella(r)
            .Cella(" " + CellaMaschera(static_cast<float>(i), "###"))
            .Ultima(" palo: vd.fondaz.n° " + CellaMaschera(static_cast<float>(sotto), "###") + std::string(28, ' '));
      continue;
    }
    // Only these two types are compared with the limit; other types are never marked as failed.
    // One sense above the limit is enough, and a stress equal to it passes.
    bool fallita = false;
    if (codice == FondazioneDiretta || codice == FondazioneCordolo)
      for (const auto& senso : sensi) fallita = fallita || senso[0] > limite;
    RigaTabella riga(r);
    riga.Cella(CellaSegnata(r.P, fallita ? SegnoElemento::Fallito : SegnoElemento::Nessuno,
                            CellaMaschera(static_cast<float>(i), "###")));
    for (const auto& senso : sensi) riga.Cella(CellaMaschera(senso[0], "##.##"));
    if (codice == FondazioneSuPali) {
      // N and T are taken from the same sense, the one with the largest N, so T need not be the
      // largest T. On a tie the earlier sense stays: N of 100, 300, 300, 200 selects index 1,
      // -Csi.
      int massimo = 0;
      for (int d = 1; d < 4; ++d)
        if (sensi[d][1] > sensi[massimo][1]) massimo = d;
      // The 11-character mask and two spaces fill 13 columns, the width of the blank cells used
      // for the other types.
      riga.Cella(CellaMaschera(sensi[massimo][1], "   ########"), "  |")
          .Ultima(CellaMaschera(sensi[massimo][2], "   ########"), "  |");
    } else {
      riga.Cella(std::string(13, ' ')).Ultima(std::string(13, ' '));
    }
  }
  ScriviBordo(r, 58);
  r.ScriviRigheVuote(1);
  ScriviFine(r);
}

void ScriviCapitoloCaratteristicheEdificio(RelazioneRtf& r) {
  LettoreTesto f = ApriGruppoCapitolo(r.s, "RE", -1);
  float v[14];
  // All 14 values are read first because they are not printed in file order: the direction, v[13],
  // comes before the periods, v[11] and v[12].
  for (float& x : v) x = f.LeggiSingolo();
  ScriviTitoloAperto(r, "CARATTERISTICHE SISMICHE DELL'EDIFICIO");
  r.ScriviRigheVuote(1);
  ScriviRigaRiaperta(r, "COEFFICIENTI DI SICUREZZA:");
  ScriviRigaSemplice(r, "- secondo metodo VeT     : " + CellaMaschera(v[0], "##.###"));
  ScriviRigaSemplice(r, "- secondo metodo Por     : " + CellaMaschera(v[1], "##.###"));
  ScriviRigaSemplice(r, "- secondo metodo PorFlex : " + CellaMaschera(v[2], "##.###"));
  r.ScriviRigheVuote(1);
  ScriviRigaSemplice(r, "ACCELERAZIONE STRUTTURALE (mm/sec^2):");
  const char* accelerazioni[] = {
      "- per sollecitazione in input       : ", "- secondo VeT: collasso             : ",
      "- secondo Por: prima lesione        : ", "-              collasso globale     : ",
      "- secondo PorFlex: primo collasso   : ", "-                  collasso globale : ",
  };
  // The six labels match v[3] to v[8] in order. The file holds fractions of g, and the factor 9810
  // turns them into mm/sec^2: 0.1 g gives 981.
  for (int i = 0; i < 6; ++i)
    ScriviRigaSemplice(r, accelerazioni[i] + CellaMaschera(v[3 + i], "##.###") + " g = " +
                              CellaMaschera(v[3 + i] * 9810, "#####"));
  r.ScriviRigheVuote(1);
  ScriviRigaSemplice(r, "TENSIONE MAX SUL TERRENO (kg/cmq):");
  ScriviRigaSemplice(r, "- statica : " + CellaMaschera(v[9], "###.##"));
  ScriviRigaSemplice(r, "- sismica : " + CellaMaschera(v[10], "###.##"));
  r.ScriviRigheVuote(1);
  ScriviRigaSemplice(r, "DIREZIONE SISMICA PIU' SFAVOREVOLE (°): " + CellaMaschera(v[13], " ###.###"));
  r.ScriviRigheVuote(1);
  ScriviRigaSemplice(r, "PERIODO PROPRIO DI OSCILLAZIONE (sec):");
  ScriviRigaSemplice(r, "- minimo  : " + CellaMaschera(v[11], "##.####"));
  ScriviRigaSemplice(r, "- massimo : " + CellaMaschera(v[12], "##.####"));
  r.ScriviRigheVuote(1);
  ScriviFine(r);
}

}  // namespace rasolt
