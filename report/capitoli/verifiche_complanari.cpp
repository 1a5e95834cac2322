// Chapters 33, 34, 37 and 39 to 42: the seismic checks of the walls in their plane, shear and
// combined bending by D.M. 20.11.1987 and by Circ. n°21745, for rigid and deformable floors, per
// floor and direction from groups 33, 34, 37 and 39 to 42.
#include <cmath>
#include <string>

#include "model/sessione.h"
#include "platform/numeri.h"
#include "report/capitoli/capitoli_sismica.h"
#include "report/capitoli/verifiche_pareti.h"
#include "report/convenzioni_capitoli.h"
#include "report/relazione_rtf.h"

namespace rasolt {

namespace {

// Prints the tables of several checks through one routine, ScriviComplanare, which the public
// functions call with a ComplanareCapitolo filled in by position. The routine picks the floors by
// check number, walks each floor's result file strictly in sequence and hands the numbers of each
// combination to the chapter's row function. Row functions know a record only by index, so the
// count of numbers read, those indices, the headings and the width have to change together.
// Because reading is sequential, a record is consumed in full even when no row is printed for it.
constexpr float kNonCalcolata = -99999;

// What distinguishes the in-plane chapters: group, check, title, whether the floor-force block
// precedes each direction, whether a floor is first scanned for walls with results, the table's
// heading and width, and how a wall line and a combination row are written.
struct ComplanareCapitolo {
  std::string codice;
  int verifica;
  std::string titolo;
  bool forzaPiano;
  // The scan expects the walls right after the first line of the file, so no chapter sets this
  // together with forzaPiano, whose block would stand in front of them.
  bool scansione;
  const char* intestazione[2];
  int larghezza;
  bool limitiEccentricita;
  // At most 12, the size of the buffer in ScriviComplanare, and large enough for the highest index
  // the row function uses: RigaTaglioDM87 reads v[11], so its chapters give 12.
  int voci;  // numbers of a combination record after its state
  void (*riga)(RelazioneRtf& r, SegnoElemento segno, int combinazione, const float* v);
  bool segnaCa;
};

// M is divided by 100 for the kgm column (125000 prints as 1250) and the displacement multiplied
// by 10 for the mm column (0.35 prints as 3.50). VRd comes last in the record but stands before
// the stiffness in the table, hence v[11] ahead of v[8]. The 16 blanks widen the fvd cell to the
// 21 characters of its heading.
void RigaTaglioDM87(RelazioneRtf& r, SegnoElemento segno, int c, const float* v) {
  // v: drop, N, T, M, ecc, beta, t, fvd, stiffness, displacement, Cmax, VRd.
  RigaTabella(r)
      .Cella(CelleCdC(r, segno, c), "")
      .Cella(CellaMaschera(v[1], "######"))
      .Cella(CellaMaschera(v[2], "######"))
      .Cella(CellaMaschera(v[3] / 100, "######"))
      .Cella(CellaMaschera(v[4], "###.##"))
      .Cella(CellaMaschera(v[5], "#.###"))
      .Cella(CellaMaschera(v[6], "##.##"))
      .Cella(CellaMaschera(v[7], "##.##") + std::string(16, ' '))
      .Cella(CellaMaschera(v[11], "######"))
      .Cella(CellaMaschera(v[8], "############"))
      .Cella(CellaMaschera(v[9] * 10, "####.##"))
      .Ultima(CellaMaschera(v[10], " #.###"));
}

// A stress equal to kNonCalcolata prints as " n.c.", five characters like the ##.## mask, so the
// bars stay aligned. The exact comparison works because a float holds -99999 without rounding.
void RigaPressoFlessioneDM87(RelazioneRtf& r, SegnoElemento segno, int c, const float* v) {
  // v: N, M, e,tra, e,b, phi,t, phi,b, s, f,d, Cmax.
  RigaTabella(r)
      .Cella(CelleCdC(r, segno, c), "")
      .Cella(CellaMaschera(v[0], "######"))
      .Cella(CellaMaschera(v[1] / 100, "######"))
      .Cella(CellaMaschera(v[2], "##.##"))
      .Cella(CellaMaschera(v[3], "###.##"))
      .Cella(CellaMaschera(v[4], "#.##"), " |")
      .Cella(CellaMaschera(v[5], "#.##"), " |")
      .Cella(v[6] == kNonCalcolata ? std::string(" n.c.") : CellaMaschera(v[6], "##.##"))
      .Cella(CellaMaschera(v[7], "##.##") + std::string(20, ' '))
      .Ultima(CellaMaschera(v[8], " #.###"));
}

void RigaPressoFlessioneCirc(RelazioneRtf& r, SegnoElemento segno, int c, const float* v) {
  // v: N, M, e,b, eta, reacting zone, s,max, s,min, s,Compr, s,Traz, Cmax.
  const float sMax = v[5];
  const float sMin = v[6];
  // A value too large for the mask is replaced by a bound of the same width: 120.5 prints as
  // ">99.9", five characters like ##.##.
  const std::string cellaMax =
      sMax == kNonCalcolata ? std::string(" n.c.") : sMax > 99.99f ? std::string(">99.9") : CellaMaschera(sMax, "##.##");
  // This column is six characters wide and bounded on both sides: -150 prints as "<-99.9" and 150
  // as "> 99.9".
  const std::string cellaMin =
      sMin < -99.99f ? std::string("<-99.9") : sMin > 99.99f ? std::string("> 99.9") : CellaMaschera(sMin, " ##.##");
  RigaTabella(r)
      .Cella(CelleCdC(r, segno, c), "")
      .Cella(CellaMaschera(v[0], "######"))
      .Cella(CellaMaschera(v[1] / 100, "######"))
      .Cella(CellaMaschera(v[2], " #####"))
      .Cella(CellaMaschera(v[3], "  #.###"))
      .Cella(CellaMaschera(v[4], "  #####"))
      .Cella(cellaMax)
      .Cella(cellaMin)
      .Cella(CellaMaschera(v[7], " ##.##"))
      .Cella(CellaMaschera(v[8], " ##.##"))
      .Ultima(CellaMaschera(Troncato(v[9]), " #.###"));
}

// The area is divided by 10000 for the mq column, so 8400 prints as 0.840.
void RigaTaglioCirc(RelazioneRtf& r, SegnoElemento segno, int c, const float* v) {
  // v: drop, s,vert, tau,K, tau,ult, A, Fu, Fs, stiffness, displacement, Cmax.
  RigaTabella(r)
      .Cella(CelleCdC(r, segno, c), "")
      .Cella(CellaMaschera(v[1], "###.##"))
      .Cella(CellaMaschera(v[2], " ###.##"))
      .Cella(CellaMaschera(v[3], " ###.##"))
      .Cella(CellaMaschera(v[4] / 10000, "#.###"))
      .Cella(CellaMaschera(v[5], "#######"))
      .Cella(CellaMaschera(v[6], "#######"))
      .Cella(CellaMaschera(v[7], "############"))
      .Cella(CellaMaschera(v[8] * 10, "####.##"))
      .Ultima(CellaMaschera(Troncato(v[9]), " #.###"));
}

void ScriviComplanare(RelazioneRtf& r, const ComplanareCapitolo& c) {
  const Sessione& s = r.s;
  const Modello& m = s.modello;
  const std::string colore = ColoreTitolo(s, c.verifica);
  for (int j : PianiMuraturaVerifica(s, c.verifica)) {
    const Piano& p = m.Piani(j);
    const std::string titolo = c.titolo + TestoIntero(j);
    LettoreTesto f = ApriGruppoCapitolo(s, c.codice, j);
    f.LeggiRiga();
    // The position is taken after the first line, so going back to it after the scan does not
    // require skipping that line again.
    const std::size_t inizio = f.Posizione();
    if (c.scansione) {
      if (!PianoConRisultati(f, p.UltimaParete - p.PrimaParete + 1)) {
        // A floor whose scan finds no results gets this notice in place of the title and both
        // tables.
        ScriviAvvisoSnellezza(r, titolo, j);
        continue;
      }
      f.Riposiziona(inizio);
    }
    ScriviTitolo(r, titolo, colore);
    ScriviRigaAperta(r, "");
    for (const char* direzione : {"X", "Y"}) {
      ScriviRigaSemplice(r, std::string("> Direzione ") + direzione);
      r.ScriviRigheVuote(1);
      if (c.forzaPiano) BloccoForzaPiano(r, f);
      ScriviRigaSemplice(r, c.intestazione[0]);
      ScriviRigaSemplice(r, c.intestazione[1]);
      // The rule is two characters shorter than the border that closes the table: 105 against 107
      // for a width of 107.
      ScriviRegola(r, c.larghezza - 2);
      for (int w = p.PrimaParete; w <= p.UltimaParete; ++w) {
        const RecordParete x = LeggiRecordParete(f);
        // No combination records follow a wall without results; reading on here would consume the
        // record of the next wall.
        if (!x.risultati) continue;
        ScriviRigaParete(r, w, p.PrimaParete, x, c.limitiEccentricita, c.larghezza);
        const int16_t codice = m.Pareti(w).CodiceTipologia;
        for (int k = 0; k < 2; ++k) {
          f.LeggiSingolo();
          const int16_t stato = f.LeggiIntero();
          float v[12];
          for (int i = 0; i < c.voci; ++i) v[i] = f.LeggiSingolo();
          // Tested only after all the numbers are read, so that the next record starts in the
          // right place. A state of 0 or less gives no row, 1 a row that has not failed, 2 or more
          // a failed one.
          if (stato <= 0) continue;
          c.riga(r, SegnoDi(stato >= 2, codice, c.segnaCa), k, v);
        }
      }
      ScriviBordo(r, c.larghezza);
      r.ScriviRigheVuote(1);
      // One line precedes the data of each direction. That of X was skipped on opening the file,
      // so only that of Y is left to skip here.
      if (direzione[0] == 'X') f.LeggiRiga();
    }
    ScriviFine(r);
  }
}

std::string Solai(bool rigidi) { return rigidi ? "RIGIDI" : "DEFORMABILI"; }

}  // namespace

// The group and the check number switch together with the floor type. Without a scan, a floor that
// has no wall results still gets its title and empty tables.
void ScriviCapitoloTaglioSismicaDM87(RelazioneRtf& r, bool rigidi) {
  ScriviComplanare(
      r, {rigidi ? "33" : "39", rigidi ? 15 : 20,
          "D.M.20.11.1987: VERIFICA SISMICA A TAGLIO PER PIANI " + Solai(rigidi) + " - Piano ", true, false,
          {"|    |   | (kg) | (kg) | (kgm)|  (cm)|     | (kg/cmq)                  | (kg) |  Rigidezza | Spost.|      |",
           "| N. |CdC|   N  |   T  |   M  |  ecc |beta |  t  | fvd                 |  VRd |   (kg/cm)  |  (mm) | Cmax |"},
          107, true, 12, RigaTaglioDM87, true});
}

void ScriviCapitoloPressoFlessioneSismicaDM87(RelazioneRtf& r, bool rigidi) {
  ScriviComplanare(
      r, {rigidi ? "34" : "40", rigidi ? 16 : 21,
          "D.M.20.11.1987: VERIFICA SISMICA A PRESSOFLESSIONE PER PIANI " + Solai(rigidi) + " - Piano ", false, true,
          {"|    |   | (kg) | (kgm)|    (cm)    |           |  (kg/cmq)                     |      |",
           "| N. |CdC|   N  |   M  |e,tra|  e,b |phi,t|phi,b|  s  |f,d                      | Cmax |"},
          88, true, 9, RigaPressoFlessioneDM87, false});
}

void ScriviCapitoloPressoFlessioneCirc21745(RelazioneRtf& r, bool rigidi) {
  ScriviComplanare(
      r, {rigidi ? "37" : "42", rigidi ? 19 : 23,
          "Circ.n°21745: VERIFICA SISMICA A PRESSOFLESSIONE PER PIANI " + Solai(rigidi) + " - Piano ", false, true,
          {"|    |   | (kg) | (kgm)| (cm) |       | (cm)  |      (kg/cmq)            |      |",
           "| N. |CdC|   N  |   M  |  e,b |  eta  |z.reag.|s,max| s,min|sCompr| sTraz| Cmax |"},
          81, false, 10, RigaPressoFlessioneCirc, false});
}

void ScriviCapitoloTaglioCirc21745(RelazioneRtf& r) {
  ScriviComplanare(
      r, {"41", 22, "Circ.n°21745: VERIFICA SISMICA A TAGLIO PER PIANI DEFORMABILI - Piano ", true, false,
          {"|    |   |   tensioni (kg/cmq)  | (mq)|   forze (kg)  |  Rigidezza | Spost.|      |",
           "| N. |CdC|s,vert| tau,K |tau,ult|  A  |   Fu  |   Fs  |   (kg/cm)  |  (mm) | Cmax |"},
          83, false, 10, RigaTaglioCirc, true});
}

}  // namespace rasolt
