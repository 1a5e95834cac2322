#include "analysis/sismica/caratteristiche_edificio.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "analysis/calcolo.h"
#include "analysis/posizione_relativa.h"
#include "analysis/verifiche.h"
#include "model/file_gruppi.h"
#include "model/geometria.h"
#include "model/opzioni_calcolo.h"
#include "model/sessione.h"
#include "platform/numeri.h"

namespace rasolt {

namespace {

constexpr int kVerificaPor = 17;
constexpr int kVerificaPorFlex = 18;
constexpr int kVerificaVeT = 24;

// The smallest of the ratios entered, and whether any was.
struct Minimo {
  float valore = kCoefficienteNullo;
  bool trovato = false;
  void Entra(float r) {
    valore = std::min(valore, r);
    trovato = true;
  }
};

// Searches forward for a line holding `titolo`; when the file has none, the reader stays where it
// was and nothing is read.
bool Cerca(LettoreTesto& l, std::string_view titolo) {
  const std::size_t prima = l.Posizione();
  if (CercaTitolo(l, titolo)) return true;
  l.Riposiziona(prima);
  return false;
}

// The n-th of the numbers that follow a record's line.
float Numero(LettoreTesto& l, int n) {
  float v = 0;
  for (int i = 0; i < n; ++i) v = l.LeggiSingolo();
  return v;
}

// The ratio R of a limit-state record ("SLU X"...): the sixth number after its line.
std::optional<float> RapportoStato(LettoreTesto& l, const std::string& record) {
  if (!Cerca(l, record)) return std::nullopt;
  return Numero(l, 6);
}

using Tabella = Vettore0<Vettore0<float>>;

Tabella& TabellaDi(ProgettoSessione& s, int16_t combinazione, bool x) {
  return combinazione == 5 ? (x ? s.CoeffXComb1 : s.CoeffYComb1) : (x ? s.CoeffXComb2 : s.CoeffYComb2);
}

void CoefficienteSenzaMuratura(ProgettoSessione& s, int k, int verifica) {
  for (Tabella* t : {&s.CoeffXComb1, &s.CoeffYComb1, &s.CoeffXComb2, &s.CoeffYComb2}) (*t)(k)(verifica) = s.CoefficienteCCalc;
}

struct Passata {
  const char* gruppo;
  const char* stato;
  int verifica;
  const char* metodo;  // the floor method whose ultimate ratios enter the check
};

// One storey-method pass over groups 35 or 36: the smallest ratio at the pass's state, the
// smallest ultimate ratio, and the check's ratios and per-floor coefficients.
void PassataMetodo(Calcolo& c, const Passata& p, Minimo& stato, Minimo& ultimo, Minimo& verifica) {
  Sessione& s = c.sessione;
  const Modello& m = s.modello;
  const bool dm87 = s.OpzioniCalcolo(kOpzioneNormaDM87);
  const bool passataPor = p.verifica == kVerificaPor;
  for (const int16_t combinazione : {int16_t{5}, int16_t{6}}) {
    const std::string cdc = "CDC " + std::to_string(combinazione);
    for (int k = 1; k <= m.NumPiani(); ++k) {
      const Piano& piano = m.Piani(k);
      if (piano.SenzaMuratura) {
        CoefficienteSenzaMuratura(s, k, kVerificaPor);
        CoefficienteSenzaMuratura(s, k, kVerificaPorFlex);
        continue;
      }
      {
        LettoreTesto l = ApriFileGruppo(s, p.gruppo, k);
        if (Cerca(l, cdc))
          for (const char* dir : {" X", " Y"})
            if (const auto r = RapportoStato(l, p.stato + std::string(dir))) stato.Entra(*r);
      }
      LettoreTesto l = ApriFileGruppo(s, p.gruppo, k);
      if (!Cerca(l, cdc)) continue;
      const bool metodo = passataPor ? (piano.Metodo == "Por" || piano.Metodo == "VeT") : piano.Metodo == p.metodo;
      const bool entra = metodo && piano.PianoRigido && !dm87;
      for (const bool x : {true, false}) {
        const auto r = RapportoStato(l, x ? "SLU X" : "SLU Y");
        if (!r) continue;
        ultimo.Entra(*r);
        if (!entra) continue;
        verifica.Entra(*r);
        TabellaDi(s, combinazione, x)(k)(p.verifica) = ProdottoSingoli(*r, s.CoefficienteCCalc);
      }
    }
  }
}

// The VeT ratios of group 43: the third number after each "DIR. X" / "DIR. Y" record.
void PassataVeT(Calcolo& c, Minimo& vet, Minimo& verifica) {
  Sessione& s = c.sessione;
  const Modello& m = s.modello;
  const bool dm87 = s.OpzioniCalcolo(kOpzioneNormaDM87);
  for (const int16_t combinazione : {int16_t{5}, int16_t{6}}) {
    const std::string cdc = "CDC " + std::to_string(combinazione);
    for (int k = 1; k <= m.NumPiani(); ++k) {
      const Piano& piano = m.Piani(k);
      if (piano.SenzaMuratura) {
        CoefficienteSenzaMuratura(s, k, kVerificaVeT);
        continue;
      }
      LettoreTesto l = ApriFileGruppo(s, "43", k);
      if (!Cerca(l, cdc)) continue;
      const bool entra = piano.Metodo == "VeT" && piano.PianoRigido && !dm87;
      for (const bool x : {true, false}) {
        if (!Cerca(l, x ? "DIR. X" : "DIR. Y")) continue;
        const float r = Numero(l, 3);
        vet.Entra(r);
        if (!entra) continue;
        verifica.Entra(r);
        TabellaDi(s, combinazione, x)(k)(kVerificaVeT) = ProdottoSingoli(r, s.CoefficienteCCalc);
      }
    }
  }
}

// T = 0.0628 · H / √B · √(H / (2B + H)), 0 without a side.
float Periodo(float h, float lato) {
  if (lato <= 0) return 0;
  return CSng(0.0628 * h / Sqr(lato) * Sqr(h / (2.0 * lato + h)));
}

// Whether a check applies, floor by floor, and its summary from its smallest ratio (option 3
// keeps every masonry ratio out, so it ends here as a check without ratios).
void ChiudiVerifica(ProgettoSessione& s, int verifica, const char* metodo, const Minimo& r) {
  const Modello& m = s.modello;
  s.VerificheAttive(0)(verifica) = r.trovato;
  for (int k = 1; k <= m.NumPiani(); ++k) {
    const Piano& p = m.Piani(k);
    s.VerificheAttive(k)(verifica) = r.trovato && p.Metodo == metodo && p.PianoRigido;
  }
  const float minimo = r.trovato ? r.valore : 0.0f;
  s.CoefficientiMinimi(verifica) = ProdottoSingoli(minimo, s.CoefficienteCCalc);
  s.VerificheEseguite(verifica) = minimo >= 1;
}

}  // namespace

void CalcolaCaratteristicheEdificio(Calcolo& c) {
  Sessione& s = c.sessione;
  const Modello& m = s.modello;

  Minimo slf, por, verificaPor;
  PassataMetodo(c, {"35", "SLF", kVerificaPor, "Por"}, slf, por, verificaPor);
  Minimo slc, porFlex, verificaPorFlex;
  if (s.EspertoInCorso && !s.EspertoConPorFlex) {
    slc = slf;
    porFlex = por;
  } else {
    PassataMetodo(c, {"36", "SLC", kVerificaPorFlex, "PorFlex"}, slc, porFlex, verificaPorFlex);
  }
  Minimo vet, verificaVeT;
  PassataVeT(c, vet, verificaVeT);

  // The storey heights are in centimetres during the run, the slab thicknesses always are.
  float h = 0;
  for (int k = 1; k <= m.NumPiani(); ++k)
    h = CSng(h + (QuozienteSingoli(m.Piani(k).Altezza, 100) + m.Piani(k).SpessoreSolaio / 100.0));
  const float tb = Periodo(h, m.Piani(1).DimensioneMinDef);
  const float td = Periodo(h, m.Piani(1).DimensioneMaxDef);

  const float k = s.CoefficienteK;
  const DatiSezioneFondazioni& f = c.SezioneFondazioni;
  ScrittoreGruppo g(s, "RE", -1);
  g.Singolo(vet.valore)
      .Singolo(por.valore)
      .Singolo(porFlex.valore)
      .Singolo(k)
      .Singolo(ProdottoSingoli(vet.valore, k))
      .Singolo(ProdottoSingoli(slf.valore, k))
      .Singolo(ProdottoSingoli(por.valore, k))
      .Singolo(ProdottoSingoli(slc.valore, k))
      .Singolo(ProdottoSingoli(porFlex.valore, k))
      .Singolo(f.PressioneVerifica)
      .Singolo(c.PressioneSismica)
      .Singolo(std::min(tb, td))
      .Singolo(std::max(tb, td))
      .Doppio(ConvertiInGradi(f.AngoloPrincipaleFondazioni))
      .Singolo(CoordinataModello(f.BaricentroFondazioni.X, c.Traslazione.Riferimento.X))
      .Singolo(CoordinataModello(f.BaricentroFondazioni.Y, c.Traslazione.Riferimento.Y))
      .FineRiga();
  g.Chiudi();

  ChiudiVerifica(s, kVerificaVeT, "VeT", verificaVeT);
  ChiudiVerifica(s, kVerificaPor, "Por", verificaPor);
  ChiudiVerifica(s, kVerificaPorFlex, "PorFlex", verificaPorFlex);
}

}  // namespace rasolt
