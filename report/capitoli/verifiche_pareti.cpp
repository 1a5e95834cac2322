/*
 * Reads wall-check records from result groups in file order and turns them into fixed-width rows
 * of the RTF report. A record has to be consumed whole even when nothing of it is printed, because
 * the next read starts where the last one stopped. ScriviVerificaSezioni drives the section
 * tables: it walks the masonry floors, reads wall and combination records and passes the numbers
 * to the cell writer named by the chapter description. The other functions give wall lines,
 * notices, the floor force table and setto headings to their callers, some of them inside an RTF
 * group that a later line closes.
 */
#include "report/capitoli/verifiche_pareti.h"

#include <algorithm>

#include "model/opzioni_calcolo.h"
#include "model/sessione.h"
#include "platform/numeri.h"

namespace rasolt {

namespace {

constexpr float kSenzaRisultati = -9999;

// The cells of a section of chapter 20 (and of chapter 31, which adds Cmax). Items: N and M at
// the top, mid-height and base; e,str; e,acc; then e,ven (e,sisma), e,calc, phi and s of each
// section; s,rif.
void CelleCompressione(RigaTabella& t, const float* v, int n) {
  // The value is whole at the top, half at mid-height and zero at the base: v[6] = 2.4 gives 2.4,
  // 1.2 and 0.
  const float eStr = n == 0 ? v[6] : n == 1 ? v[6] / 2 : 0;
  // N and M are pairs from v[0], and each section has a block of four from v[8]. For n = 1 that is
  // v[2], v[3] and v[12] to v[15]; the base ends at v[19], so v[20] is left to the caller, which
  // must also end the row.
  t.Cella(CellaMaschera(v[2 * n], "######"))
      .Cella(CellaMaschera(v[2 * n + 1] / 100, "#####"))
      .Cella(CellaMaschera(eStr, " ##.##"), " |")
      .Cella(CellaMaschera(v[7], " ##.##"), " |")
      .Cella(CellaMaschera(v[8 + 4 * n], " ##.##"), " |")
      .Cella(CellaMaschera(v[9 + 4 * n], "  ##.##"), " |")
      .Cella(CellaMaschera(v[10 + 4 * n], " #.##"))
      .Cella(CellaMaschera(v[11 + 4 * n], "##.##"));
}

}  // namespace

// Consumes five items: one dropped, three numbers and the flag. Only -1 counts as true.
RecordParete LeggiRecordParete(LettoreTesto& f) {
  RecordParete w;
  f.LeggiSingolo();
  w.B = f.LeggiSingolo();
  w.s = f.LeggiSingolo();
  w.H = f.LeggiSingolo();
  w.risultati = f.LeggiIntero() == -1;
  return w;
}

std::string CellaParete(int w, int primo) { return "|" + CellaIndice(w, primo, "###") + " |"; }

void ScriviRigaParete(RelazioneRtf& r, int w, int primo, const RecordParete& x, bool limiti, int larghezza) {
  std::string riga = CellaParete(w, primo) + "     B=" + CellaMaschera(x.B, "####") + " - s=" + CellaMaschera(x.s, "###") +
                     " - H=" + CellaMaschera(x.H, "####");
  // With B = 120 the limits are 26 and 40; B / 3 is the same as 2*B/6.
  if (limiti)
    riga += " - e,b lim:1.3*B/6=" + CellaMascheraDoppio(1.3 * x.B / 6, "###.##") + ",2*B/6=" +
            CellaMaschera(x.B / 3, "###.##");
  riga += " (cm)";
  // The width includes the closing bar, hence the - 1: width 80 and 60 characters of text give 19
  // blanks. A longer text gets none and pushes the bar to the right.
  const int blank = larghezza - 1 - static_cast<int>(riga.size());
  riga += std::string(static_cast<std::size_t>(blank > 0 ? blank : 0), ' ') + "|";
  ScriviRigaSemplice(r, riga);
}

std::string CelleCdC(const RelazioneRtf& r, SegnoElemento segno, int combinazione) {
  return CelleCombinazione(r.P, segno, CellaMaschera(static_cast<float>(combinazione + 1), "#"));
}

// Stops just after the record of the first wall with results, so a caller that wants the walls
// from the start must reposition or reopen the group.
bool PianoConRisultati(LettoreTesto& f, int pareti) {
  for (int w = 0; w < pareti; ++w)
    if (LeggiRecordParete(f).risultati) return true;
  return false;
}

// The title leaves its bold group open, so the notice is bold too until ScriviFine closes it.
void ScriviAvvisoSnellezza(RelazioneRtf& r, const std::string& titolo, int piano) {
  ScriviTitoloAperto(r, titolo);
  r.ScriviRigheVuote(1);
  ScriviRigaSemplice(r, "* La Verifica del piano " + TestoIntero(piano) + " è automaticamente soddisfatta poichè nessuna parete");
  ScriviRigaSemplice(r, "  è caratterizzata da una snellezza (=altezza/base) superiore a " +
                            FormatoFisso(r.s.ParametriCalcolo(kParametroSnellezza), 1));
  r.ScriviRigheVuote(1);
  ScriviFine(r);
}

// The item is read as text and then put back by position, so the first wall record is still
// complete for the next reader. When the marker is found it stays consumed.
bool GruppoSenzaRisultati(LettoreTesto& f) {
  const std::size_t inizio = f.Posizione();
  if (f.FineFile()) return false;
  const std::string voce = f.LeggiTesto();
  if (!voce.empty() && Val(voce) == kSenzaRisultati) return true;
  f.Riposiziona(inizio);
  return false;
}

// Cuts instead of rounding: 0.4567 becomes 0.456, not 0.457.
float Troncato(float c) { return static_cast<float>(Int(static_cast<double>(c) * 1000) / 1000); }

void ScriviVerificaSezioni(RelazioneRtf& r, const CapitoloSezioni& c) {
  const Sessione& s = r.s;
  const Modello& m = s.modello;
  const std::string colore = ColoreTitolo(s, c.verifica);
  const bool soloMezzeria = s.OpzioniCalcolo(kOpzioneOrtogonaliSoloMezzeria);
  // The clamp keeps the reads below within v; entries past voci stay zero.
  const int voci = std::clamp(c.voci, 0, kVociSezioniMax);
  for (int j : PianiMuratura(m)) {
    const Piano& p = m.Piani(j);
    LettoreTesto f = ApriGruppoCapitolo(s, c.codice, j);
    // A floor the analysis left without results has nothing to show.
    if (GruppoSenzaRisultati(f)) continue;
    ScriviTitolo(r, c.titolo + TestoIntero(j), colore);
    r.ScriviRigheVuote(1);
    ScriviRigaAperta(r, c.intestazione[0]);
    ScriviRigaSemplice(r, c.intestazione[1]);
    ScriviRegola(r, c.regola);
    for (int w = p.PrimaParete; w <= p.UltimaParete; ++w) {
      const RecordParete x = LeggiRecordParete(f);
      // A wall without results has no combination records after it, so the next wall's record
      // follows at once.
      if (!x.risultati) continue;
      ScriviRigaSemplice(r, CellaParete(w, p.PrimaParete) + "     B = " + CellaMaschera(x.B, "####") + " - s = " +
                                CellaMaschera(x.s, "###") + " - H = " + CellaMaschera(x.H, "####") +
                                " - Ecc.lim.= 0.33*s = " + CellaMascheraDoppio(0.33 * x.s, "##.##") + " (cm)" +
                                std::string(static_cast<std::size_t>(std::max(c.bianchiParete, 0)), ' ') + "|");
      for (int k = c.prima; k <= c.ultima; ++k) {
        f.LeggiSingolo();
        const int16_t stato = f.LeggiIntero();
        float v[kVociSezioniMax]{};
        for (int i = 0; i < voci; ++i) v[i] = f.LeggiSingolo();
        // This test comes after the reads because a record with no state to show still holds all
        // its numbers; skipping earlier would misalign the following one.
        if (stato <= 0) continue;
        // CelleCdC adds 1 to the number it gets, so 1 is taken off here: k = 5 becomes 1, is
        // passed as 0 and prints as 1.
        const std::string cdc = CelleCdC(r, stato >= 2 ? SegnoElemento::Fallito : SegnoElemento::Nessuno,
                                         NumeroCombinazione(k) - 1);
        const auto riga = [&](const std::string& apertura, const std::string& sezione, int n) {
          RigaTabella t(r);
          t.Cella(apertura, "").Cella(sezione);
          c.celle(t, v, n);
        };
        if (!soloMezzeria) {
          riga(cdc, " Sommità ", 0);
          riga("    |   |", " Mezzeria", 1);
          riga("    |   |", "   Base  ", 2);
        } else {
          // One row per combination: the section is named only in the first combination's.
          riga(cdc, k == c.prima ? " Mezzeria" : std::string(9, ' '), 1);
        }
      }
    }
    // The border is two longer than the rule's dashes to cover its two bars.
    ScriviBordo(r, c.regola + 2);
    r.ScriviRigheVuote(1);
    ScriviFine(r);
  }
}

void CelleCompressioneStatica(RigaTabella& t, const float* v, int n) {
  CelleCompressione(t, v, n);
  t.Ultima(CellaMaschera(v[20], "##.##"));
}

// v[21] to v[23] hold one Cmax for each section, picked by n.
void CelleCompressioneOrtogonale(RigaTabella& t, const float* v, int n) {
  CelleCompressione(t, v, n);
  t.Cella(CellaMaschera(v[20], "##.##")).Ultima(CellaMaschera(v[21 + n], " #.###"));
}

// Needs a group already open, since its first line closes one, and leaves its own open. The cells
// are 10, 12 and 16 wide; with two inner bars they make the 40 dashes of the rule.
void TabellaForzaPiano(RelazioneRtf& r, bool reattiva, float forza, float rigidezza, float spostamento) {
  ScriviRigaRiaperta(r, reattiva ? "* Forza Reattiva e Rigidezza di piano" : "* Forza Sismica e Rigidezza di piano");
  ScriviBordo(r, 42);
  ScriviRigaSemplice(r, "| Forza    | Rigidezza  | Spostamento    |");
  ScriviRigaSemplice(r, reattiva ? "| reattiva |  globale   | del baricentro |" : "| sismica  |  globale   | del baricentro |");
  ScriviRigaSemplice(r, reattiva ? "| Fr (kg)  |  (kg/cm)   | G (mm)         |" : "|  (kg)    |  (kg/cm)   | G (mm)         |");
  ScriviRegola(r, 40);
  RigaTabella(r)
      .Cella(CellaMaschera(forza, "##########"))
      .Cella(CellaMaschera(rigidezza, "############"))
      .Ultima(CellaMaschera(spostamento * 10, "          ###.##"));
  ScriviBordo(r, 42);
  r.ScriviRigheVuote(1);
}

// The values go into named locals first because C++ does not fix the order in which call arguments
// are evaluated, and the reads must follow the file.
void BloccoForzaPiano(RelazioneRtf& r, LettoreTesto& f) {
  f.LeggiSingolo();
  const float forza = f.LeggiSingolo();
  const float rigidezza = f.LeggiSingolo();
  const float spostamento = f.LeggiSingolo();
  TabellaForzaPiano(r, false, forza, rigidezza, spostamento);
}

// The negative marker of an empty group becomes 0, so a caller looping up to the result does
// nothing.
int ScriviNumeroSetti(RelazioneRtf& r, LettoreTesto& f) {
  // A building without setti, or whose setti could not be checked, has the empty group's -9999.
  const int setti = std::max<int>(f.LeggiIntero(), 0);
  ScriviRigaAperta(r, "Numero totale di setti analizzati = " + TestoIntero(setti) + r.P.Chiudi);
  r.ScriviRigheVuote(1);
  return setti;
}

void ScriviSetto(RelazioneRtf& r, LettoreTesto& f, int i) {
  const ParoleRtf& P = r.P;
  const Modello& m = r.s.modello;
  f.LeggiSingolo();
  const std::string sigla = f.LeggiTesto();
  // The bold group closes on this line and a plain one opens for the floor lines, up to
  // ScriviFine.
  ScriviRigaSemplice(r, P.Apri + P.Font11 + P.Corpo16 + P.Grassetto + P.Spazio + "SETTO n° " + TestoIntero(i) +
                            " - SIGLA IDENTIFICATIVA: " + TestoRtf(sigla) + P.Chiudi + P.Apri + P.Font11 + P.Corpo16 +
                            P.Spazio);
  for (int k = 1; k <= m.NumPiani(); ++k) {
    // Every floor has its pair of items, even where the setto has no wall and the index is 0, so
    // both are read before the test.
    f.LeggiSingolo();
    const int32_t parete = f.LeggiLungo();
    if (parete != 0)
      ScriviRigaSemplice(r, "  piano " + TestoIntero(k) + " - parete n." +
                                Testo(static_cast<int64_t>(parete) - m.Piani(k).PrimaParete + 1));
  }
  ScriviFine(r);
}

}  // namespace rasolt
