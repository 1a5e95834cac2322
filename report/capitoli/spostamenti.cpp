// The displacement appendix after the seismic chapters that compute displacements (33, 35, 36,
// 39, 41 and 45): per floor, load combination and direction the displacements of the floor and of
// its walls, from the displacement blocks of the chapter's group.
#include <string>

#include "model/file_gruppi.h"
#include "model/sessione.h"
#include "report/capitoli.h"
#include "report/capitoli/capitoli_sismica.h"
#include "report/convenzioni_capitoli.h"
#include "report/relazione_rtf.h"

namespace rasolt {

namespace {

constexpr float kSenzaRapporto = 99999;  // a drift denominator this large has no value

// The three cells of a displacement triple.
std::string CelleTerna(const Terna& t) {
  const auto spostamento = [](float v) { return v != 0 ? CellaMaschera(v, "####.##") + "|" : std::string(5, ' ') + "- |"; };
  return spostamento(t.X) + spostamento(t.Y) +
         (t.Z < kSenzaRapporto ? " 1 / " + CellaMaschera(t.Z, "######") + "|" : std::string(9, ' ') + "- |");
}

// The check of the chapter the appendix follows: a floor where it does not apply has no
// displacement blocks.
int VerificaAppendice(int codice) {
  switch (codice) {
    case 33: return 15;
    case 35: return 17;
    case 36: return 18;
    case 39: return 20;
    case 41: return 22;
    case 44: return 25;
    default: return 0;
  }
}

}  // namespace

void ScriviAppendiceSpostamenti(RelazioneRtf& r, int codice) {
  const Sessione& s = r.s;
  const Modello& m = s.modello;
  const std::string didascalia = DidascaliaCasella(codice == 44 ? 45 : codice);
  r.SpostamentiPiano.Ridimensiona(m.NumPiani());
  r.SpostamentiPareti.Ridimensiona(m.NumPareti());
  const int verifica = VerificaAppendice(codice);
  for (int i = 1; i <= m.NumPiani(); ++i) {
    const Piano& p = m.Piani(i);
    if (codice != 44 && p.SenzaMuratura) continue;
    if (i > s.VerificheAttive.Fine() || !s.VerificheAttive(i)(verifica)) continue;
    LettoreTesto f = ApriFileGruppo(s, std::to_string(codice), i);
    // A floor of chapter 45 that cannot be verified has no displacements.
    if (codice == 44 && !CercaTitolo(f, "SPOSTAMENTI")) continue;
    ScriviTitoloAperto(r, "SPOSTAMENTI secondo " + didascalia + " - PIANO " + TestoIntero(i));
    r.ScriviRigheVuote(1);
    for (int combinazione : {5, 6}) {
      ScriviRigaRiapertaGrassetto(r, "- Combinazione di Carico (" + TestoIntero(combinazione - 4) + ")");
      r.ScriviRigheVuote(1);
      for (const char* direzione : {"X", "Y"}) {
        LeggiSpostamenti(r, f, i, codice, direzione, combinazione);
        ScriviRigaRiaperta(r, std::string("> Direzione ") + direzione);
        r.ScriviRigheVuote(1);
        ScriviRigaSemplice(r, "* Spostamenti del piano (mm)");
        ScriviBordo(r, 29);
        ScriviRigaSemplice(r, "| d,rel | d,ass |Rapp.Spost.|");
        ScriviRegola(r, 27);
        ScriviRigaSemplice(r, "|" + CelleTerna(r.SpostamentiPiano(i)));
        ScriviBordo(r, 29);
        r.ScriviRigheVuote(1);
        ScriviRigaSemplice(r, "* Spostamenti delle pareti (mm)");
        ScriviBordo(r, 34);
        ScriviRigaSemplice(r, "| N. |   d   | d,ass |Rapp.Spost.|");
        ScriviRegola(r, 32);
        for (int w = p.PrimaParete; w <= p.UltimaParete; ++w) {
          const int16_t tipo = m.Pareti(w).CodiceTipologia;
          if (!((tipo >= 1 && tipo <= 4) || tipo == 7 || tipo == 8)) continue;
          ScriviRigaSemplice(r, "|" + CellaIndice(w, p.PrimaParete, " ###") + "|" + CelleTerna(r.SpostamentiPareti(w)));
        }
        ScriviBordo(r, 34);
        r.ScriviRigheVuote(1);
      }
      if (combinazione == 5) r.ScriviRigheVuote(1);
    }
    r.ScriviRigheVuote(1);
    ScriviFine(r);
  }
}

}  // namespace rasolt
