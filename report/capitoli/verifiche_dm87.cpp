// Chapters 20, 21 and 22: the D.M. 20.11.1987 static checks of the walls in compression, combined
// compression and bending, and shear, floor by floor from groups 20, 21 and 22.
#include <string>

#include "model/sessione.h"
#include "platform/numeri.h"
#include "report/capitoli/capitoli_statica.h"
#include "report/convenzioni_capitoli.h"
#include "report/relazione_rtf.h"

namespace rasolt {

namespace {

constexpr int kSoloMezzeria = 21;        // checks at mid-height only
constexpr int kSnellezzaLimite = 16;     // slenderness above which combined bending is checked

// The record that opens each wall of a check group: section B, s, H (cm) and whether the
// combination records follow.
struct RecordParete {
  float B = 0, s = 0, H = 0;
  bool risultati = false;
};

RecordParete LeggiRecordParete(LettoreTesto& f) {
  RecordParete w;
  f.LeggiSingolo();
  w.B = f.LeggiSingolo();
  w.s = f.LeggiSingolo();
  w.H = f.LeggiSingolo();
  w.risultati = f.LeggiIntero() == -1;
  return w;
}

// A combination record: its state and the numbers after it (the first item is dropped).
template <std::size_t N>
struct Combinazione {
  int16_t stato = 0;
  float v[N]{};
};

template <std::size_t N>
Combinazione<N> LeggiCombinazione(LettoreTesto& f) {
  Combinazione<N> c;
  f.LeggiSingolo();
  c.stato = f.LeggiIntero();
  for (float& x : c.v) x = f.LeggiSingolo();
  return c;
}

std::string CellaParete(int w, int primo) { return "|" + CellaIndice(w, primo, "###") + " |"; }

// The wall line of chapters 21 and 22: the section and the limits of the eccentricity along the
// wall, closed at the table's width.
void RigaPareteEccentricita(RelazioneRtf& r, int w, int primo, const RecordParete& x, int larghezza) {
  std::string riga = CellaParete(w, primo) + "     B=" + CellaMaschera(x.B, "####") + " - s=" + CellaMaschera(x.s, "###") +
                     " - H=" + CellaMaschera(x.H, "####") + " - e,b lim:1.3*B/6=" +
                     CellaMascheraDoppio(1.3 * x.B / 6, "###.##") + ",2*B/6=" + CellaMaschera(x.B / 3, "###.##") + " (cm)";
  const int blank = larghezza - 1 - static_cast<int>(riga.size());
  riga += std::string(static_cast<std::size_t>(blank > 0 ? blank : 0), ' ') + "|";
  ScriviRigaSemplice(r, riga);
}

// The two cells that open a combination row: the mark and the combination's number.
std::string CelleCdC(const RelazioneRtf& r, SegnoElemento segno, int combinazione) {
  return CelleCombinazione(r.P, segno, CellaMaschera(static_cast<float>(combinazione + 1), "#"));
}

}  // namespace

void ScriviCapitoloCompressioneStatica(RelazioneRtf& r) {
  const Sessione& s = r.s;
  const Modello& m = s.modello;
  const std::string colore = ColoreTitolo(s, VerificaCapitolo(20));
  const bool soloMezzeria = s.OpzioniCalcolo(kSoloMezzeria);
  for (int j : PianiMuratura(m)) {
    const Piano& p = m.Piani(j);
    LettoreTesto f = ApriGruppoCapitolo(s, "20", j);
    ScriviTitolo(r, "D.M.20.11.1987: VERIFICA STATICA A COMPRESSIONE - Piano " + TestoIntero(j), colore);
    r.ScriviRigheVuote(1);
    ScriviRigaAperta(r, "|    |   |         | (kg) |(kgm)|       Eccentricita' (cm)       |     | (kg/cmq)  |");
    ScriviRigaSemplice(r, "| N. |CdC| Sezione |   N  |  M  | e,str | e,acc | e,ven | e,calc | phi |  s  |s,rif|");
    ScriviRegola(r, 82);
    for (int w = p.PrimaParete; w <= p.UltimaParete; ++w) {
      const RecordParete x = LeggiRecordParete(f);
      if (!x.risultati) continue;
      ScriviRigaSemplice(r, CellaParete(w, p.PrimaParete) + "     B = " + CellaMaschera(x.B, "####") + " - s = " +
                                CellaMaschera(x.s, "###") + " - H = " + CellaMaschera(x.H, "####") +
                                " - Ecc.lim.= 0.33*s = " + CellaMascheraDoppio(0.33 * x.s, "##.##") + " (cm)" +
                                std::string(11, ' ') + "|");
      bool primaRiga = true;
      for (int c = 0; c <= 3; ++c) {
        // Items: N and M at the top, mid-height and base; e,str; e,acc; then e,ven, e,calc, phi
        // and s of each section; s,rif.
        const auto k = LeggiCombinazione<21>(f);
        if (k.stato <= 0) continue;
        const std::string cdc = CelleCdC(r, k.stato >= 2 ? SegnoElemento::Fallito : SegnoElemento::Nessuno, c);
        const float* v = k.v;
        const auto riga = [&](const std::string& apertura, const std::string& sezione, int sezioneN, float eStr,
                              int sezioneE) {
          RigaTabella(r)
              .Cella(apertura, "")
              .Cella(sezione)
              .Cella(CellaMaschera(v[sezioneN], "######"))
              .Cella(CellaMaschera(v[sezioneN + 1] / 100, "#####"))
              .Cella(CellaMaschera(eStr, " ##.##"), " |")
              .Cella(CellaMaschera(v[7], " ##.##"), " |")
              .Cella(CellaMaschera(v[sezioneE], " ##.##"), " |")
              .Cella(CellaMaschera(v[sezioneE + 1], "  ##.##"), " |")
              .Cella(CellaMaschera(v[sezioneE + 2], " #.##"))
              .Cella(CellaMaschera(v[sezioneE + 3], "##.##"))
              .Ultima(CellaMaschera(v[20], "##.##"));
        };
        if (!soloMezzeria) {
          riga(cdc, " Sommità ", 0, v[6], 8);
          riga("    |   |", " Mezzeria", 2, v[6] / 2, 12);
          riga("    |   |", "   Base  ", 4, 0, 16);
        } else {
          // One row per combination: the section is named only in the wall's first.
          riga(cdc, primaRiga ? " Mezzeria" : std::string(9, ' '), 2, v[6] / 2, 12);
        }
        primaRiga = false;
      }
    }
    ScriviBordo(r, 84);
    r.ScriviRigheVuote(1);
    ScriviFine(r);
  }
}

void ScriviCapitoloPressoFlessioneStatica(RelazioneRtf& r) {
  const Sessione& s = r.s;
  const Modello& m = s.modello;
  const std::string colore = ColoreTitolo(s, VerificaCapitolo(21));
  for (int j : PianiMuratura(m)) {
    const Piano& p = m.Piani(j);
    const std::string titolo = "D.M.20.11.1987: VERIFICA STATICA A PRESSOFLESSIONE - Piano " + TestoIntero(j);
    LettoreTesto f = ApriGruppoCapitolo(s, "21", j);
    const std::size_t inizio = f.Posizione();
    // Combination records follow only a wall with results, so the walls are read until the first.
    bool risultati = false;
    for (int w = p.PrimaParete; w <= p.UltimaParete && !risultati; ++w) risultati = LeggiRecordParete(f).risultati;
    if (!risultati) {
      ScriviTitoloAperto(r, titolo);
      r.ScriviRigheVuote(1);
      ScriviRigaSemplice(r, "* La Verifica del piano " + TestoIntero(j) +
                                " è automaticamente soddisfatta poichè nessuna parete");
      ScriviRigaSemplice(r, "  è caratterizzata da una snellezza (=altezza/base) superiore a " +
                                FormatoFisso(s.ParametriCalcolo(kSnellezzaLimite), 1));
      r.ScriviRigheVuote(1);
      ScriviFine(r);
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
      RigaPareteEccentricita(r, w, p.PrimaParete, x, 81);
      for (int c = 0; c <= 4; ++c) {
        // Items: N, M, e,tra, e,b, phi,t, phi,b, s, s,rif.
        const auto k = LeggiCombinazione<8>(f);
        if (k.stato <= 0) continue;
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
      RigaPareteEccentricita(r, w, p.PrimaParete, x, 79);
      const int16_t codice = m.Pareti(w).CodiceTipologia;
      for (int c = 0; c <= 4; ++c) {
        // Items: N, T, M, ecc, beta, t, t,rif, VRd.
        const auto k = LeggiCombinazione<8>(f);
        if (k.stato <= 0) continue;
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
