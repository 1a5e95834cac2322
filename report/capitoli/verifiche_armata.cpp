// Chapters 45 and 46: the seismic checks of the elements that are not plain masonry (the walls
// of a reinforced-masonry building, the elements of a building of RC panels, the RC and steel
// elements of the floors without masonry), shear and combined bending, from group 44.
#include <string>

#include "model/sessione.h"
#include "model/sezione.h"
#include "report/capitoli/capitoli_sismica.h"
#include "report/capitoli/verifiche_pareti.h"
#include "report/convenzioni_capitoli.h"
#include "report/relazione_rtf.h"

namespace rasolt {

namespace {

constexpr int kVerificaTaglio = 25;
constexpr int kVerificaPressoFlessione = 26;

// The element table of a direction: per element of the floor its flag line (-1: nothing
// follows), then two records; a row for the flags above 0.
void TabellaElementi(RelazioneRtf& r, LettoreTesto& f, const Piano& p, bool taglio) {
  const Sessione& s = r.s;
  const Modello& m = s.modello;
  if (taglio) {
    ScriviRigaSemplice(r, "|    |    (cm)     | (kg) | (kgm)| (kg) |    (cmq)    | Tensioni (kg/cmq) |");
    ScriviRigaSemplice(r, "| N. |  B | s |  H |  F   |  M   |  N   |Area Reagente|s,n,med|  t  |t,amm|");
    ScriviRegola(r, 73);
  } else {
    ScriviRigaSemplice(r, "|    |    (cm)     | (kg/cm) |   Armatura       | (kg) | (kgm)| (kg) | Tensioni (kg/cmq) |(cm)|");
    ScriviRigaSemplice(r, std::string("| N. |  B | s |  H |Rigid. K |n° d.   %  coprif.|  F   |  M   |  N   |") +
                              (m.Edificio.PannelliPortanti ? "s,c " : "s,m ") + "|amm |s,f |amm |  x |");
    ScriviRegola(r, 93);
  }
  for (int w = p.PrimaParete; w <= p.UltimaParete; ++w) {
    f.LeggiTesto();
    const int16_t flag = f.LeggiIntero();
    if (flag == -1) continue;
    // B, s, H, K, bars, diameter, percentage, cover, F, M, N, compressive stress and its limit,
    // steel stress and its limit, x; then the shear check: state, M, N, drop, reacting area,
    // s,n,med, t, t,amm, drop.
    float a[16];
    for (float& x : a) x = f.LeggiSingolo();
    const int16_t stato = f.LeggiIntero();
    float b[8];
    for (float& x : b) x = f.LeggiSingolo();
    if (flag <= 0) continue;
    Parete sezione = m.Pareti(w);
    CalcolaProprietaSezione(sezione);
    const bool rettangolare = sezione.Rettangolare;
    const bool fallito = taglio ? stato >= 2 : flag >= 2;
    RigaTabella riga(r);
    riga.Cella(CellaSegnata(r.P, fallito ? SegnoElemento::Fallito : SegnoElemento::Nessuno,
                            CellaIndice(w, p.PrimaParete, "###")))
        .Cella(CellaMaschera(a[0], "####"))
        .Cella(CellaMaschera(a[1], "###"))
        .Cella(CellaMaschera(a[2], "####"));
    if (taglio) {
      riga.Cella(CellaMaschera(a[8], "######")).Cella(CellaMaschera(b[0] / 100, "######")).Cella(CellaMaschera(b[1], "######"));
      if (!rettangolare) {
        riga.Cella(std::string(13, ' ')).Cella(std::string(7, ' ')).Cella(std::string(5, ' ')).Ultima(std::string(5, ' '));
      } else {
        riga.Cella("    " + CellaMaschera(b[3], "#######") + "  ")
            .Cella(" " + CellaMaschera(b[4], "##.##") + " ")
            .Cella(CellaMaschera(b[5], "##.##"))
            .Ultima(CellaMaschera(b[6], "##.##"));
      }
      continue;
    }
    riga.Cella(CellaMaschera(a[3], "#########"));
    if (rettangolare)
      riga.Cella(CellaMaschera(a[4], "##"), " ")
          .Cella(CellaMaschera(a[5], "##"), " ")
          .Cella(CellaMaschera(a[6], "#.####"), " ")
          .Cella(CellaMaschera(a[7], "###.#"));
    else
      riga.Cella(std::string(18, ' '));
    riga.Cella(CellaMaschera(a[8], "######")).Cella(CellaMaschera(a[9] / 100, "######")).Cella(CellaMaschera(a[10], "######"));
    if (!rettangolare) {
      for (int i = 0; i < 4; ++i) riga.Cella(std::string(4, ' '));
      riga.Ultima(std::string(4, ' '));
    } else {
      riga.Cella(CellaMaschera(a[11], "##.#"))
          .Cella(CellaMaschera(a[12], "##.#"))
          .Cella(CellaMaschera(a[13], "####"))
          .Cella(CellaMaschera(a[14], "####"))
          .Ultima(CellaMaschera(a[15], "####"));
    }
  }
  ScriviBordo(r, taglio ? 75 : 95);
  r.ScriviRigheVuote(1);
}

void ScriviCapitoloArmata(RelazioneRtf& r, bool taglio) {
  const Sessione& s = r.s;
  const Modello& m = s.modello;
  const int verifica = taglio ? kVerificaTaglio : kVerificaPressoFlessione;
  const std::string colore = ColoreTitolo(s, verifica);
  for (int i = 1; i <= m.NumPiani(); ++i) {
    const Piano& p = m.Piani(i);
    if (i > s.VerificheAttive.Fine() || !s.VerificheAttive(i)(verifica)) continue;
    // In an ordinary-masonry building only the floors without masonry have such elements.
    if (m.Edificio.MuraturaOrdinaria && !p.SenzaMuratura) continue;
    LettoreTesto f = ApriGruppoCapitolo(s, "44", i);
    ScriviTitolo(r,
                 std::string(p.SenzaMuratura ? "C.A./ACCIAIO: " : "MURATURA ARMATA: ") +
                     (taglio ? "Verifiche a Taglio - Piano " : "Verifiche a PressoFlessione - Piano ") + TestoIntero(i),
                 colore);
    ScriviRigaAperta(r, "");
    bool verificabile = true;
    for (int combinazione = 5; combinazione <= 6 && verificabile; ++combinazione) {
      ScriviRigaSemplice(r, "- Combinazione di Carico (" + TestoIntero(combinazione - 4) + ")");
      f.LeggiRiga();
      r.ScriviRigheVuote(1);
      for (const char* direzione : {"X", "Y"}) {
        f.LeggiRiga();
        if (f.LeggiSingolo() == 0) {
          if (taglio) {
            ScriviRigaSemplice(r, " *** Attenzione: piano non verificabile");
            r.ScriviRigheVuote(1);
          }
          verificabile = false;
          break;
        }
        ScriviRigaSemplice(r, std::string("> Direzione ") + direzione);
        ScartaNumeri(f, 4);
        if (taglio) {
          BloccoForzaPiano(r, f);
        } else {
          ScartaNumeri(f, 4);
          r.ScriviRigheVuote(1);
        }
        TabellaElementi(r, f, p, taglio);
      }
      if (combinazione == 5 && verificabile) r.ScriviRigheVuote(1);
    }
    ScriviFine(r);
  }
}

}  // namespace

void ScriviCapitoloTaglioArmata(RelazioneRtf& r) { ScriviCapitoloArmata(r, true); }

void ScriviCapitoloPressoFlessioneArmata(RelazioneRtf& r) { ScriviCapitoloArmata(r, false); }

}  // namespace rasolt
