// Chapters 35, 36 and 43: the storey-mechanism analyses of Circ. n°21745, the Por and PorFlex
// methods (groups 35, 36) with the limit states each floor reaches, and the VeT method (group 43),
// per floor, load combination and direction.
#include <string>

#include "model/sessione.h"
#include "platform/numeri.h"
#include "platform/testo.h"
#include "report/capitoli.h"
#include "report/capitoli/capitoli_sismica.h"
#include "report/capitoli/verifiche_pareti.h"
#include "report/convenzioni_capitoli.h"
#include "report/relazione_rtf.h"

namespace rasolt {

namespace {

constexpr int kVerificaPor = 17;
constexpr int kVerificaPorFlex = 18;
constexpr int kVerificaVeT = 24;

// The table of a floor's shear walls at the start of the analysis: area, stiffness, t,ult, Fult
// and d,0 of each. Every wall's numbers are read; a wall that is not a shear wall has no row.
// The index cell is made by `indice`; the result says whether a shear wall is of RC or steel.
template <typename Indice>
bool TabellaValoriIniziali(RelazioneRtf& r, LettoreTesto& f, const Piano& p, Indice indice) {
  const Modello& m = r.s.modello;
  bool ca = false;
  ScriviBordo(r, 55);
  ScriviRigaSemplice(r, "| N. |  Area  |  Rigidezza | t,ult |   Fult   |  d,0  |");
  ScriviRigaSemplice(r, "|    |  (cmq) |   (kg/cm)  | (t/mq)|   (kg)   |  (mm) |");
  ScriviRegola(r, 53);
  for (int w = p.PrimaParete; w <= p.UltimaParete; ++w) {
    float v[6];
    for (float& x : v) x = f.LeggiSingolo();
    const Parete& parete = m.Pareti(w);
    if (!parete.Controvento) continue;
    const SegnoElemento segno = SegnoDi(false, parete.CodiceTipologia, true);
    ca = ca || segno == SegnoElemento::CaAcciaio;
    RigaTabella(r)
        .Cella(indice(w, segno))
        .Cella(CellaMaschera(v[1], "########"))
        .Cella(CellaMaschera(v[2], "############"))
        .Cella(CellaMaschera(v[3] * 10, "####.##"))
        .Cella(CellaMaschera(v[4], "##########"))
        .Ultima(CellaMaschera(v[5] * 10, "####.##"));
  }
  ScriviBordo(r, 55);
  r.ScriviRigheVuote(1);
  return ca;
}

// The wall table of a limit state: the walls' forces, stiffness, displacements and cracks (and,
// for PorFlex, the reacting section and the stresses of the strips).
void TabellaPareti(RelazioneRtf& r, LettoreTesto& f, const Piano& p, bool por) {
  const Modello& m = r.s.modello;
  const int larghezza = por ? 68 : 94;
  ScriviBordo(r, larghezza);
  if (por) {
    ScriviRigaSemplice(r, "| N. |Forza   |Rigidezza |Spost.|Rapp. |Sforzo |Momento|Tipo|Schema|");
    ScriviRigaSemplice(r, "|    |reattiva|    K     |  d   |d/d,0 |Normale|   M   |di  |      |");
    ScriviRigaSemplice(r, "|    |F (kg)  | (kg/cm)  | (mm) |      |N (kg) | (kg*m)|les.|      |");
  } else {
    ScriviRigaSemplice(r, "| N. |Forza   |Rigidezza |Spost.|Rapp. |Sforzo |Momento|Tipo|Schema|Sez. |Zona | Tens.strisce|");
    ScriviRigaSemplice(r, "|    |reattiva|    K     |  d   |d/d,0 |Normale|   M   |di  |      |reag.|reag.|   (kg/cmq)  |");
    ScriviRigaSemplice(r, "|    |F (kg)  | (kg/cm)  | (mm) |      |N (kg) |(kg*cm)|les.|      |     | (cm)|  t   |  s,t |");
  }
  ScriviRegola(r, larghezza - 2);
  for (int w = p.PrimaParete; w <= p.UltimaParete; ++w) {
    float v[13];
    for (int i = 0; i < (por ? 9 : 13); ++i) v[i] = f.LeggiSingolo();
    const Parete& parete = m.Pareti(w);
    if (!parete.Controvento) continue;
    RigaTabella riga(r);
    riga.Cella(CellaSegnata(r.P, SegnoDi(false, parete.CodiceTipologia, true), CellaIndice(w, p.PrimaParete, "###")))
        .Cella(CellaMaschera(v[1], "########"))
        .Cella(CellaMaschera(v[2], "##########"))
        .Cella(CellaMaschera(v[3] * 10, "###.##"))
        .Cella(CellaMaschera(v[4], "###.##"))
        .Cella(CellaMaschera(v[5], "#######"))
        .Cella(CellaMaschera(v[6], "#######"))
        .Cella(CellaMaschera(v[7], " ###"));
    if (por) {
      riga.Ultima(CellaMaschera(v[8], "    ##"));
    } else {
      riga.Cella(CellaMaschera(v[8], "    ##"))
          .Cella(CellaMaschera(v[9], "   ##"))
          .Cella(CellaMaschera(v[10], " ####"))
          .Cella(CellaMaschera(v[11], " ##.##"))
          .Ultima(CellaMaschera(v[12], " ##.##"));
    }
  }
  ScriviBordo(r, larghezza);
}

// A limit state the floor reached: its reactive force and stiffness, the safety coefficients and
// the walls' results.
void StatoLimite(RelazioneRtf& r, LettoreTesto& f, const Piano& p, bool por, const std::string& titolo) {
  ScriviRigaRiapertaGrassetto(r, "- " + titolo);
  r.ScriviRigheVuote(1);
  float v[9];
  for (float& x : v) x = f.LeggiSingolo();
  TabellaForzaPiano(r, true, v[0], v[1], v[2]);
  ScriviRigaSemplice(r, "* Forze e Coefficienti di Sicurezza");
  ScriviBordo(r, 59);
  ScriviRigaSemplice(r, "| Forza    | Forza    | Coeff. di | Coeff.    | Coeff.    |");
  ScriviRigaSemplice(r, "| reattiva | sismica  | sicurezza | calcolato | Normativa |");
  ScriviRigaSemplice(r, "| Fr (kg)  | Fs (kg)  |  Fr / Fs  |           |           |");
  ScriviRegola(r, 57);
  RigaTabella(r)
      .Cella(CellaMaschera(v[3], "##########"))
      .Cella(CellaMaschera(v[4], "##########"))
      .Cella(CellaMaschera(v[5], "     ##.###"))
      .Cella(CellaMaschera(v[6], "     ##.###"))
      .Ultima(CellaMaschera(v[7], "     ##.###"));
  ScriviBordo(r, 59);
  r.ScriviRigheVuote(1);
  ScriviRigaSemplice(r, "* Valori relativi alle pareti");
  TabellaPareti(r, f, p, por);
  r.ScriviRigheVuote(1);
}

// The title of a limit-state code, or empty for a code the chapter does not know.
std::string TitoloStatoLimite(const std::string& codice) {
  if (codice == "SLE") return "STATO LIMITE ELASTICO";
  if (codice == "SLF") return "STATO LIMITE DI FESSURAZIONE";
  if (codice == "SLU") return "STATO LIMITE ULTIMO";
  if (codice == "SLV") return "STATO LIMITE DI VERIFICA";
  if (codice == "SLC") return "STATO LIMITE DI COLLASSO PRIMA PARETE";
  return {};
}

// Whether a limit state is reported: the elastic one always; the cracking one unless the print
// is reduced; the others only when the floor reached them, and with reduced print only the
// ultimate one and, on a floor with RC or steel shear walls, the check state.
bool StatoLimiteScritto(const std::string& codice, bool raggiunto, bool ridotta, bool ca) {
  if (codice == "SLE") return true;
  if (codice == "SLF") return !ridotta;
  if (codice == "SLU") return raggiunto || ridotta;
  if (codice == "SLV") return raggiunto && (!ridotta || ca);
  if (codice == "SLC") return raggiunto && !ridotta;
  return false;
}

void SaltaRighe(LettoreTesto& f, int n) {
  for (int i = 0; i < n; ++i) f.LeggiRiga();
}

// The heading of a load combination's block, over the combination's line of the group.
void TitoloCombinazione(RelazioneRtf& r, LettoreTesto& f, int combinazione) {
  r.ScriviRigheVuote(1);
  ScriviRigaRiapertaGrassetto(r, "- Combinazione di Carico (" + TestoIntero(combinazione - 4) + ")");
  f.LeggiRiga();
  r.ScriviRigheVuote(1);
}

}  // namespace

void ScriviCapitoloPor(RelazioneRtf& r, bool por) {
  const Sessione& s = r.s;
  const Modello& m = s.modello;
  const int verifica = por ? kVerificaPor : kVerificaPorFlex;
  const std::string colore = ColoreTitolo(s, verifica);
  const bool ridotta = s.OpzioniStampa(kStampaRidotta);
  for (int j : PianiMuraturaVerifica(s, verifica)) {
    const Piano& p = m.Piani(j);
    LettoreTesto f = ApriGruppoCapitolo(s, por ? "35" : "36", j);
    ScriviTitoloAperto(r, std::string("ANALISI SISMICA con METODO ") + (por ? "POR" : "PORFLEX") + " - Piano " + TestoIntero(j),
                       colore);
    bool ca = false;
    for (int combinazione : {5, 6}) {
      TitoloCombinazione(r, f, combinazione);
      for (const char* direzione : {"X", "Y"}) {
        ScriviRigaRiapertaGrassetto(r, std::string("> Direzione ") + direzione);
        r.ScriviRigheVuote(1);
        f.LeggiRiga();
        // Weight, barycentre, centre of stiffness, the accidental eccentricities, polar moment.
        float v[9];
        for (float& x : v) x = f.LeggiSingolo();
        ScriviRigaRiaperta(r, "* Parametri caratteristici del piano");
        ScriviBordo(r, 80);
        ScriviRigaSemplice(r, "|Peso | Mom.Polare |   xG    |   yG    |   xR    |   yR    |   Ea°   | Ea°+90° |");
        ScriviRigaSemplice(r, "|(t)  |   (t*m)    |   (m)   |   (m)   |   (m)   |   (m)   |   (m)   |   (m)   |");
        ScriviRegola(r, 78);
        {
          RigaTabella riga(r);
          riga.Cella(CellaMaschera(v[0] / 1000, "#####")).Cella(CellaMaschera(v[7] / 100000, "  ##########"));
          for (int i = 1; i <= 5; ++i) riga.Cella(CellaMaschera(v[i], " ####.###"));
          riga.Ultima(CellaMaschera(v[6], " ####.###"));
        }
        ScriviBordo(r, 80);
        r.ScriviRigheVuote(1);
        ScriviRigaSemplice(r, "* Valori iniziali relativi alle pareti");
        const bool caPiano = TabellaValoriIniziali(r, f, p, [&](int w, SegnoElemento segno) {
          return CellaSegnata(r.P, segno, CellaIndice(w, p.PrimaParete, "###"));
        });
        ca = ca || caPiano;
        for (int b = 0; b < (por ? 5 : 3); ++b) {
          f.LeggiTesto();
          const std::string codice(Rifila(f.LeggiTesto()).substr(0, 3));
          const bool raggiunto = f.LeggiIntero() != 0;
          if (!StatoLimiteScritto(codice, raggiunto, ridotta, ca)) {
            SaltaRighe(f, p.NumPareti + 3);
            continue;
          }
          StatoLimite(r, f, p, por, TitoloStatoLimite(codice));
        }
      }
    }
    ScriviFine(r);
  }
}

void ScriviCapitoloVeT(RelazioneRtf& r) {
  const Sessione& s = r.s;
  const Modello& m = s.modello;
  const std::string colore = ColoreTitolo(s, kVerificaVeT);
  for (int i : PianiMuraturaVerifica(s, kVerificaVeT)) {
    const Piano& p = m.Piani(i);
    LettoreTesto f = ApriGruppoCapitolo(s, "43", i);
    ScriviTitoloAperto(r, "ANALISI SISMICA con METODO VeT - Piano " + TestoIntero(i), colore);
    for (int combinazione : {5, 6}) {
      TitoloCombinazione(r, f, combinazione);
      for (const char* direzione : {"X", "Y"}) {
        f.LeggiTesto();
        f.LeggiTesto();
        const float forza = f.LeggiSingolo();
        const float rigidezza = f.LeggiSingolo();
        const float reattiva = f.LeggiSingolo();
        const float rapporto = f.LeggiSingolo();
        ScriviRigaRiaperta(r, std::string("> Direzione ") + direzione);
        r.ScriviRigheVuote(1);
        ScriviRigaSemplice(r, "Forza sismica di piano.........(kg) = " + VoceLungo(forza));
        ScriviRigaSemplice(r, "Rigidezza complessiva.......(kg/cm) = " + VoceLungo(rigidezza));
        ScriviRigaSemplice(r, "Forza Reattiva.................(kg) = " + VoceLungo(reattiva));
        ScriviRigaSemplice(r, "Rapporto Reattiva/Sismica.......... = " + FormatoFisso(rapporto, 3));
        r.ScriviRigheVuote(1);
        ScriviRigaSemplice(r, "* Parametri caratteristici delle pareti");
        TabellaValoriIniziali(r, f, p, [&](int w, SegnoElemento) { return CellaIndice(w, p.PrimaParete, " ###"); });
      }
    }
    ScriviFine(r);
  }
}

}  // namespace rasolt
