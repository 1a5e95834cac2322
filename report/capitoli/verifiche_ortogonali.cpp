// Chapters 31 and 32: the seismic checks of the walls for actions orthogonal to their plane, by
// D.M. 20.11.1987 and by Circ. n°21745: the single walls floor by floor (groups 31, 32) and the
// setti as continuous beams over the floors (groups 45, 46).
#include <cstdint>
#include <string>

#include "model/opzioni_calcolo.h"
#include "model/sessione.h"
#include "platform/numeri.h"
#include "report/capitoli/capitoli_sismica.h"
#include "report/capitoli/verifiche_pareti.h"
#include "report/convenzioni_capitoli.h"
#include "report/relazione_rtf.h"

namespace rasolt {

namespace {

// Chapter 32's cells. Items: N and M at the top, mid-height and base; ecc, s,max, s,min of each
// section; s,Comp; s,Traz; Cmax of each section.
void CelleCirc21745(RigaTabella& t, const float* v, int n) {
  t.Cella(CellaMaschera(v[2 * n], "######"))
      .Cella(CellaMaschera(v[2 * n + 1] / 100, "#####"))
      .Cella(CellaMaschera(v[6 + 3 * n], " ##.##"), " |")
      .Cella(CellaMaschera(v[7 + 3 * n], " ##.##"), " |")
      .Cella(CellaMaschera(v[8 + 3 * n], " ##.##"), " |")
      .Cella(CellaMaschera(v[15], "  ##.##"), " |")
      .Cella(CellaMaschera(v[16], "  ##.##"), " |")
      .Ultima(CellaMaschera(Troncato(v[17 + n]), " #.###"));
}

// A whole number joined into a text: the value rounded (halves to the even one).
std::string Arrotondato(float valore) { return Testo(static_cast<int64_t>(Round(valore))); }

// The stresses of one section of a span: its heading (in colour when the section fails), then
// its values.
void SezioneSetto(RelazioneRtf& r, LettoreTesto& f, bool dm87, bool positivo) {
  const ParoleRtf& P = r.P;
  // Items: text, drop, thickness, drop, free height (dropped by Circ. 21745), state, then N, M, e
  // and the stresses: design, phi, compression limit (D.M. 20.11.1987); largest, smallest,
  // compression and tension limits (Circ. 21745).
  f.LeggiTesto();
  f.LeggiSingolo();
  const float spessore = f.LeggiSingolo();
  f.LeggiSingolo();
  const float altezza = f.LeggiSingolo();
  const int16_t stato = f.LeggiIntero();
  float v[7]{};
  for (int i = 0; i < (dm87 ? 6 : 7); ++i) v[i] = f.LeggiSingolo();
  r.Riga(P.Par + P.Apri + P.Font11 + P.Corpo16 + (stato == 2 ? P.Colore6 : std::string()) + P.Spazio +
         (positivo ? "  - Sezione di massimo momento positivo:" : "  - Sezione di massimo momento negativo:") + P.Chiudi);
  const auto lungo = [&](const char* testo, double x) { ScriviRigaSemplice(r, testo + VoceLungo(x)); };
  ScriviRigaAperta(r, "    spessore................................ (cm) = " + VoceLungo(spessore * 100.0f));
  if (dm87) {
    lungo("    altezza libera di inflessione............(cm) = ", altezza * 100.0f);
    lungo("    sforzo normale...........................(kg) = ", v[0]);
    lungo("    momento.................................(kgm) = ", v[1]);
    lungo("    eccentricità.............................(cm) = ", v[2]);
    ScriviRigaSemplice(r, "    coefficiente di riduzione 'phi'.............. = " + FormatoFisso(v[4], 3));
    ScriviRigaSemplice(r, "    tensioni: di calcolo.................(kg/cmq) = " + FormatoFisso(v[3], 1));
    ScriviRigaSemplice(r, "              di confronto a compressione(kg/cmq) = " + FormatoFisso(v[5], 1) + P.Chiudi);
  } else {
    lungo("    sforzo normale...........................(kg) = ", v[0]);
    lungo("    momento.................................(kgm) = ", v[1]);
    lungo("    eccentricità.............................(cm) = ", v[2]);
    ScriviRigaSemplice(r, "    tensioni: massima....................(kg/cmq) = " + FormatoFisso(v[3], 1));
    ScriviRigaSemplice(r, "              minima.....................(kg/cmq) = " + FormatoFisso(v[4], 1));
    ScriviRigaSemplice(r, "              di confronto a compressione(kg/cmq) = " + FormatoFisso(v[5], 1));
    ScriviRigaSemplice(r, "              di confronto a trazione....(kg/cmq) = " + FormatoFisso(v[6], 1) + P.Chiudi);
  }
}

// One load combination of a setto: its spans with their loads, the largest moments of each span
// and the stresses of their sections.
void CombinazioneSetto(RelazioneRtf& r, LettoreTesto& f, bool dm87, int combinazione) {
  const ParoleRtf& P = r.P;
  f.LeggiTesto();
  ScriviTitolo(r, "  Combinazione di Carico: " + LegendaCombinazione(combinazione));
  r.ScriviRigheVuote(1);
  const int campate = f.LeggiIntero();
  ScriviTitolo(r, "  Campate costituenti il setto ('trave continua', b=1.00 ml) e Azioni applicate: ");
  ScriviRigaAperta(r, "");
  // The counts drive the reading of the file item by item: a count larger than the file ends it
  // with the reader's error, nothing is sized by it.
  for (int j = 1; j <= campate; ++j) {
    f.LeggiTesto();
    float v[5];
    for (float& x : v) x = f.LeggiSingolo();
    const int distribuiti = f.LeggiIntero();
    const int concentrati = f.LeggiIntero();
    const int momenti = f.LeggiIntero();
    ScriviRigaSemplice(r, "  Campata n." + TestoIntero(j));
    ScriviRigaSemplice(r, "    piano di inizio campata.......... = " + VoceSingolo(v[0]));
    ScriviRigaSemplice(r, "    piano di fine campata............ = " + VoceSingolo(v[1]));
    ScriviRigaSemplice(r, "    luce (0<=x<=luce)........... (cm) = " + VoceLungo(v[2]));
    ScriviRigaSemplice(r, "    EJ medio..........(kg/cmq x cm^4) = " + VoceLungo(v[4]) + " x " + VoceLungo(v[3] * 100.0f));
    if (distribuiti > 0)
      ScriviRigaSemplice(r, "    Carichi Distribuiti q (kg/ml) [ x(cm)=inizio carico; l(cm)=lunghezza carico ]:");
    for (int k = 1; k <= distribuiti; ++k) {
      const float q = f.LeggiSingolo();
      const float x = f.LeggiSingolo();
      const float l = f.LeggiSingolo();
      ScriviRigaSemplice(r, "    " + TestoIntero(k) + ") q=" + Arrotondato(q * 10000.0f) + ", x=" + TestoSingolo(x) +
                                ", l=" + TestoSingolo(l));
    }
    if (concentrati > 0) ScriviRigaSemplice(r, "    Carichi Concentrati P (kg) [ x(cm)=posizione carico ]:");
    for (int k = 1; k <= concentrati; ++k) {
      const float p = f.LeggiSingolo();
      const float x = f.LeggiSingolo();
      ScriviRigaSemplice(r, "    " + TestoIntero(k) + ") P=" + Arrotondato(p * 100.0f) + ", x=" + TestoSingolo(x));
    }
    if (momenti > 0) ScriviRigaSemplice(r, "    Momenti Concentrati M (kgm) [ x(cm)=posizione carico ]:");
    for (int k = 1; k <= momenti; ++k) {
      const float m = f.LeggiSingolo();
      const float x = f.LeggiSingolo();
      ScriviRigaSemplice(r, "    " + TestoIntero(k) + ") M=" + Arrotondato(m) + ", x=" + TestoSingolo(x));
    }
    r.ScriviRigheVuote(1);
  }

  // The beam's solution stands between the loads and the line that opens the checks.
  while (f.LeggiRiga().find("VERIFICA") == std::string::npos) {
  }
  ScriviRigaSemplice(r, "  Sollecitazioni massime nelle campate (Mom. - = fibre tese esterne): ");
  const auto lungo = [&](const char* testo, double x) { ScriviRigaSemplice(r, testo + VoceLungo(x)); };
  for (int j = 1; j <= campate; ++j) {
    f.LeggiTesto();
    float v[9];
    for (float& x : v) x = f.LeggiSingolo();
    ScriviRigaSemplice(r, "  Campata n." + TestoIntero(j));
    lungo("  - massimo momento positivo M+max.(kgm) = ", v[1]);
    lungo("    ascissa x per M+max.............(cm) = ", v[2] * 100.0f);
    lungo("    sforzo normale corrispondente...(kg) = ", v[3]);
    lungo("  - massimo momento negativo M-max.(kgm) = ", v[5]);
    lungo("    ascissa x per M-max.............(cm) = ", v[6] * 100.0f);
    lungo("    sforzo normale corrispondente...(kg) = ", v[7]);
  }
  f.LeggiRiga();
  r.ScriviRigheVuote(1);
  ScriviRigaSemplice(r, "  Verifica delle Tensioni nelle campate:" + P.Chiudi);
  for (int j = 1; j <= campate; ++j) {
    ScriviTitolo(r, "  Campata n." + TestoIntero(j));
    SezioneSetto(r, f, dm87, true);
    SezioneSetto(r, f, dm87, false);
  }
  r.ScriviRigheVuote(1);
}

}  // namespace

void ScriviCapitoloOrtogonaliDM87(RelazioneRtf& r) {
  ScriviVerificaSezioni(
      r, {"31", VerificaCapitolo(31), "D.M.20.11.1987: VERIFICA PARETI A PRESSOFLESSIONE PER AZIONI ORTOGONALI - Piano ",
          {"|    |   |         | (kg) |(kgm)|       Eccentricita' (cm)       |     | (kg/cmq)  |      |",
           "| N. |CdC| Sezione |   N  |  M  | e,str | e,acc |e,sisma| e,calc | phi |  s  |s,rif| Cmax |"},
          89, 18, 5, 6, 25, CelleCompressioneOrtogonale});
}

void ScriviCapitoloOrtogonaliCirc21745(RelazioneRtf& r) {
  ScriviVerificaSezioni(
      r, {"32", VerificaCapitolo(32),
          "Circ.n°21745 del 30.7.1981: VERIFICA PARETI A PRESSOFLESSIONE PER AZIONI ORTOGONALI - Piano ",
          {"|    |   |         | (kg) |(kgm)|  (cm) |         Tensioni (kg/cmq)       |      |",
           "| N. |CdC| Sezione |   N  |  M  |  ecc  | s,max | s,min | s,Comp | s,Traz | Cmax |"},
          80, 9, 5, 6, 21, CelleCirc21745});
}

void ScriviCapitoloSetti(RelazioneRtf& r, bool dm87) {
  const Sessione& s = r.s;
  ScriviTitolo(r, "VERIFICHE SISMICHE DEI SETTI A PRESSOFLESSIONE PER AZIONI ORTOGONALI",
               ColoreTitolo(s, VerificaCapitolo(dm87 ? 31 : 32)));
  r.ScriviRigheVuote(1);
  LettoreTesto f = ApriGruppoCapitolo(s, dm87 ? "45" : "46", -1);
  const int setti = ScriviNumeroSetti(r, f);
  for (int i = 1; i <= setti; ++i) {
    ScriviSetto(r, f, i);
    for (int c : {5, 6}) CombinazioneSetto(r, f, dm87, c);
  }
}

void ScriviCapitoloOrtogonali(RelazioneRtf& r, bool dm87) {
  const Sessione& s = r.s;
  if (s.OpzioniCalcolo(kOpzioneOrtogonaliFuoriSetti) || s.OpzioniCalcolo(kOpzioneOrtogonaliInSetti)) {
    if (dm87) ScriviCapitoloOrtogonaliDM87(r);
    else ScriviCapitoloOrtogonaliCirc21745(r);
  }
  if (s.OpzioniCalcolo(kOpzioneOrtogonaliSetti)) ScriviCapitoloSetti(r, dm87);
}

}  // namespace rasolt
