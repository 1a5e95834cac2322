/*
 * Ties the chapter numbers of the printed report to their captions and to the functions that write
 * them. The same number indexes kDidascalie and the table from ScrittoriCapitoli, so the two must
 * stay aligned, and the numbers left out by CasellaEsiste and CapitoloConTesto have to follow any
 * change. A writer receives the RelazioneRtf being built; several numbers share one writer and
 * differ only in the flag passed to it.
 */
#include "model/sessione.h"
#include "report/capitoli.h"

#include "model/sessione_progetto.h"
#include "report/capitoli/capitoli_dati.h"
#include "report/capitoli/capitoli_sismica.h"
#include "report/capitoli/capitoli_statica.h"
#include "report/relazione_rtf.h"

namespace rasolt {

namespace {

// The position in this list is the chapter number, so a caption inserted or removed in the middle
// would shift all the later ones. The empty captions at 16 and 27 hold the places of numbers that
// CasellaEsiste rejects.
constexpr const char* kDidascalie[kNumCapitoli] = {
    "Introduzioni",
    "Commento",
    "Normativa",
    "Descrizione metodi",
    "Dati",
    "Dati Progetto e Piani",
    "Dati Pareti",
    "Dati Fondazioni",
    "Dati Solai",
    "Parametri di Calcolo",
    "Analisi Statica",
    "Pareti: Carichi da Solai e Pesi propri",
    "Pareti: Carichi dal Piano Sovrastante",
    "Piani: Carichi Verticali e Orizzontali (Vento)",
    "Pareti: Carichi Orizzontali (Vento e Spinte terreno)",
    "Tensioni medie di Compressione",
    "",
    "Verifiche in Fondazione",
    "Verifiche a Ribaltamento",
    "Dimensionamento Semplificato",
    "Verifica a Compressione (Carichi Verticali)",
    "Verifica a PressoFlessione (Forze Orizzontali)",
    "Verifica a Taglio (Forze Orizzontali)",
    "Analisi Sismica",
    "Forze Sismiche",
    "Coefficienti Sismici",
    "Dimensionamento Semplificato (D.M.16.1.1996)",
    "",
    "Verifiche in Fondazione",
    "Caratteristiche dell'Edificio",
    "Verifiche a Ribaltamento",
    "D.M. 20.11.1987: Verifica a PressoFlessione",
    "Circ. n°21745 del 30.7.1981: Verifica a PressoFlessione",
    "D.M. 20.11.1987: Verifica a Taglio",
    "          Verifica a PressoFlessione",
    "Circ. n°21745 del 30.7.1981: Verifica a Taglio: Metodo Por",
    "          Verifica a Taglio: Metodo PorFlex",
    "          Verifica a PressoFlessione",
    "Stampa ridotta (solo Stati Limite Elastico e Ultimo)",
    "D.M. 20.11.1987: Verifica a Taglio",
    "          Verifica a PressoFlessione",
    "Circ. n°21745 del 30.7.1981: Verifica a Taglio",
    "          Verifica a PressoFlessione",
    "Metodo VeT (Verifica a Taglio)",
    ("Analisi delle Condizioni di Regolarità; Calcolo del Coefficiente di Resistenza Convenzionale; "
     "Riepilogo Verifiche Sismiche (Coefficienti \"C\")"),
    "Verifica a Taglio",
    "Verifica a PressoFlessione",
};

}  // namespace

const TabellaCapitoli& ScrittoriCapitoli() {
  // Built on the first call and shared by all later ones; the caller gets a reference to a
  // constant table that lives until the program ends.
  static const TabellaCapitoli tabella = [] {
    // The braces give every entry its default value first, and the numbers not assigned below keep
    // it: 0 to 4, 10, 16, 23, 27 and 38.
    TabellaCapitoli t{};
    t[5] = ScriviCapitoloDatiProgetto;
    t[6] = ScriviCapitoloDatiPareti;
    t[7] = ScriviCapitoloDatiFondazioni;
    t[8] = ScriviCapitoloDatiSolai;
    t[9] = ScriviCapitoloParametri;
    t[11] = ScriviCapitoloCarichiSolai;
    t[12] = ScriviCapitoloCarichiSovrastanti;
    t[13] = ScriviCapitoloCarichiPiani;
    t[14] = ScriviCapitoloVentoTerreno;
    t[15] = ScriviCapitoloTensioniMedie;
    t[17] = ScriviCapitoloFondazioni;
    // The flag separates the two uses of a shared writer: true for 18 and 19, under the static
    // analysis, and false for 30 and 26, under the seismic one.
    t[18] = [](RelazioneRtf& r) { ScriviCapitoloRibaltamento(r, true); };
    t[19] = [](RelazioneRtf& r) { ScriviCapitoloDimensionamento(r, true); };
    t[20] = ScriviCapitoloCompressioneStatica;
    t[21] = ScriviCapitoloPressoFlessioneStatica;
    t[22] = ScriviCapitoloTaglioStatica;
    t[24] = ScriviCapitoloForzeSismiche;
    t[25] = ScriviCapitoloCoefficientiSismici;
    t[26] = [](RelazioneRtf& r) { ScriviCapitoloDimensionamento(r, false); };
    t[28] = ScriviCapitoloFondazioniSismica;
    t[29] = ScriviCapitoloCaratteristicheEdificio;
    t[30] = [](RelazioneRtf& r) { ScriviCapitoloRibaltamento(r, false); };
    // For 31 and 32 the flag picks the rule named in the caption: true for the D.M. 20.11.1987,
    // false for the Circ. n°21745.
    t[31] = [](RelazioneRtf& r) { ScriviCapitoloOrtogonali(r, true); };
    t[32] = [](RelazioneRtf& r) { ScriviCapitoloOrtogonali(r, false); };
    // The chapter is written before its appendix, both on the same report object, so swapping the
    // two calls would swap their order.
    t[33] = [](RelazioneRtf& r) {
      ScriviCapitoloTaglioSismicaDM87(r, true);
      ScriviAppendiceSpostamenti(r, 33);
    };
    t[34] = [](RelazioneRtf& r) { ScriviCapitoloPressoFlessioneSismicaDM87(r, true); };
    t[35] = [](RelazioneRtf& r) {
      ScriviCapitoloPor(r, true);
      // The reduced print option drops the appendix for 35 and 36 only; 33, 39, 41 and 45 call it
      // whatever the option says.
      if (!r.s.OpzioniStampa(kStampaRidotta)) ScriviAppendiceSpostamenti(r, 35);
    };
    t[36] = [](RelazioneRtf& r) {
      ScriviCapitoloPor(r, false);
      if (!r.s.OpzioniStampa(kStampaRidotta)) ScriviAppendiceSpostamenti(r, 36);
    };
    t[37] = [](RelazioneRtf& r) { ScriviCapitoloPressoFlessioneCirc21745(r, true); };
    t[39] = [](RelazioneRtf& r) {
      ScriviCapitoloTaglioSismicaDM87(r, false);
      ScriviAppendiceSpostamenti(r, 39);
    };
    t[40] = [](RelazioneRtf& r) { ScriviCapitoloPressoFlessioneSismicaDM87(r, false); };
    t[41] = [](RelazioneRtf& r) {
      ScriviCapitoloTaglioCirc21745(r);
      ScriviAppendiceSpostamenti(r, 41);
    };
    t[42] = [](RelazioneRtf& r) { ScriviCapitoloPressoFlessioneCirc21745(r, false); };
    t[43] = ScriviCapitoloVeT;
    t[44] = ScriviCapitoloSchede;
    t[45] = [](RelazioneRtf& r) {
      ScriviCapitoloTaglioArmata(r);
      ScriviAppendiceSpostamenti(r, 44);
    };
    t[46] = ScriviCapitoloPressoFlessioneArmata;
    return t;
  }();
  return tabella;
}

// A number out of range gives an empty string, the same answer as 16 and 27, so an empty caption
// does not tell the two cases apart.
std::string DidascaliaCasella(int n) { return n >= 0 && n < kNumCapitoli ? kDidascalie[n] : ""; }

std::string DidascaliaCapitolo(const ProgettoSessione& s, int n) {
  // The captions of 45 and 46 do not name the structure, so the project's PannelliPortanti setting
  // supplies a prefix: with it set, 45 becomes "C.a. / Acciaio: Verifica a Taglio", otherwise
  // "Muratura Armata: Verifica a Taglio".
  if (n == 45 || n == 46)
    return (s.modello.Edificio.PannelliPortanti ? "C.a. / Acciaio: " : "Muratura Armata: ") + DidascaliaCasella(n);
  return DidascaliaCasella(n);
}

bool CasellaEsiste(int n) { return n >= 0 && n < kNumCapitoli && n != 16 && n != 27; }

bool CapitoloConTesto(int n) {
  // Besides the missing boxes this rules out the headings 0, 4, 10 and 23, which only introduce a
  // group, and the two numbers that serve as print options. A writer in the table is a separate
  // matter: 1, 2 and 3 have none there, whatever the answer here.
  return CasellaEsiste(n) && n != 0 && n != 4 && n != 10 && n != 23 && n != kStampaDescrizioni && n != kStampaRidotta;
}

}  // namespace rasolt
