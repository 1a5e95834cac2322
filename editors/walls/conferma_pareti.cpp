// The commit of a typed cell of the wall grid: the unchanged test, each column's rule, the
// values that follow, and the change hook. The wall is changed only by an accepted value; a
// run-time error on the way (a steel table that cannot be read) puts the walls back as they were.
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "analysis/comuni/resistenze_muratura.h"
#include "editors/walls/deriva_materiale.h"
#include "editors/walls/griglia_pareti.h"
#include "model/geometria.h"
#include "model/geometria_elemento.h"
#include "model/messaggi.h"
#include "model/sessione.h"
#include "model/valori_iniziali.h"
#include "platform/errori.h"
#include "platform/numeri.h"
#include "platform/testo.h"

namespace rasolt {
namespace {

// These are the same six columns that open ApplicaRegola's switch. A check column left out here
// would never be found unchanged by Invariato, as its cell holds a bool.
bool Spunta(int c) { return c == 1 || c == 2 || c == 3 || c == 7 || c == 32 || c == 46; }
bool ColonnaTesto(int c) { return c == ColTipologia || c == ColSigla || c == ColAllineamento || c == ColSetto; }

// The number as the window writes it in a range ("99.99", "-999.999").
std::string N(double x) { return Testo(x); }

// The self-weight question of a beam.
int ChiediPesoTrave(Sessione& s) {
  std::string t;
  t += std::string(" Ricordiamo che per le Travi (e solo per esse) ") + Cr;
  t += std::string(" il parametro 'Peso Proprio' corrisponde al peso proprio ") + Cr;
  t += std::string(" per unità di lunghezza ( kg/m ). ") + Cr + Cr;
  t += std::string(" E' così possibile cambiare opportunamente tale valore ") + Cr;
  t += std::string(" anche se riferito a una geometria diversa: per esempio, ") + Cr;
  t += std::string(" si può specificare il peso proprio di una trave in acciaio. ") + Cr + Cr;
  t += " Si desidera modificare il peso proprio della trave ? ";
  return s.UI().Messaggio(t, Stile::SiNo | Stile::Informazione, " Rasolt - Attenzione! ");
}

// A value within [min, max]; `ammessi` says the range otherwise.
bool Entro(double v, double min, double max, std::string& ammessi) {
  // Both ends are accepted. A NaN fails both comparisons and is refused; `ammessi` is left alone
  // when the value passes.
  if (v >= min && v <= max) return true;
  ammessi = "da " + N(min) + " a " + N(max);
  return false;
}

// The value fits the field's type (never wrapped).
bool InIntero(double v, std::string& ammessi) {
  return Entro(v, std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max(), ammessi);
}
bool InLungo(double v, std::string& ammessi) {
  return Entro(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max(), ammessi);
}
bool InSingolo(double v, std::string& ammessi) {
  return Entro(v, -std::numeric_limits<float>::max(), std::numeric_limits<float>::max(), ammessi);
}

}  // namespace

// Compares with the cached cell and not with the wall, by the type the cell holds, so RigaGriglia
// must store each field in its own type. A true result ends Conferma before anything is copied,
// written or redrawn.
bool GrigliaPareti::Invariato(int32_t riga, int c, const std::string& testo, double v) const {
  const ValoreCella& cella = celle_[riga][c];
  // holds_alternative goes first because std::get throws on a cell of another type, such as an
  // empty one.
  if (Spunta(c)) return std::holds_alternative<bool>(cella) && std::get<bool>(cella) == (v != 0);
  if (ColonnaTesto(c)) return std::holds_alternative<std::string>(cella) && std::get<std::string>(cella) == testo;
  // In the field's own type: "0.1" typed over a Single 0.1 is the same value.
  if (const float* f = std::get_if<float>(&cella))
    return std::fabs(v) <= std::numeric_limits<float>::max() && static_cast<float>(v) == *f;
  if (const int16_t* i = std::get_if<int16_t>(&cella)) {
    std::string nulla;
    return InIntero(v, nulla) && CInt(v) == *i;
  }
  if (const int32_t* l = std::get_if<int32_t>(&cella)) {
    std::string nulla;
    return InLungo(v, nulla) && CLng(v) == *l;
  }
  return false;
}

void GrigliaPareti::Rifiuta(int c, const std::string& ammessi) {
  s_.UI().Segnale();
  if (ammessi.empty()) return;
  std::string nome = colonne_[c].Titolo;
  for (char& ch : nome)
    if (ch == '\r') ch = ' ';
  s_.UI().BarraDiStato(std::string(Rifila(nome)) + ": valori ammessi " + ammessi, 0, 14, false);
}

// Runs in a fixed order: the shape question, the text as a number, the unchanged test, a copy of
// the walls, the rule, the beam's weight. Only then are the cache and the drawings brought up to
// date, so an early return leaves them as they were.
EsitoConferma GrigliaPareti::Conferma(int32_t riga, int c, const std::string& grezzo) {
  if (riga < 0 || riga >= NumRighe() || c <= 0 || c >= kNumColonnePareti || c == ColVertici)
    return EsitoConferma::Invariato;
  Modello& m = s_.modello;
  const int w = IndiceParete(riga);
  // Takes the columns from ColLx to ColAngolo as one run, so their numbers must stay adjacent. Any
  // answer but Sì leaves the wall as it is, with no range to name.
  if (c >= ColLx && c <= ColAngolo && !m.Pareti(w).Rettangolare &&
      ChiediTrasformazioneRettangolare(s_, true) != RispSi) {
    Rifiuta(c, "");
    return EsitoConferma::Rifiutato;
  }
  const std::string testo = Maiuscolo(std::string(Rifila(grezzo)));
  double v = 0;
  if (!ColonnaTesto(c) && !ValDigitato(testo, v)) {
    // No number, or one past any field: refused as a value outside the column's range, which
    // the column's rule names when it is given a value that no rule takes.
    std::string ammessi;
    if (!Spunta(c)) {
      // The rule works on the wall itself, so the copy goes back whatever it did.
      const Parete prima = m.Pareti(w);
      try {
        // Infinity lies above every upper limit, the largest float included, so a numeric rule
        // stops at its range test before it writes or asks.
        ApplicaRegola(w, c, testo, std::numeric_limits<double>::infinity(), ammessi);
      } catch (const ErroreRunTime&) {
      }
      m.Pareti(w) = prima;
    }
    Rifiuta(c, ammessi);
    return EsitoConferma::Rifiutato;
  }
  if (Invariato(riga, c, testo, v)) return EsitoConferma::Invariato;
  // An empty type names nothing: the cell keeps the wall's type.
  if (c == ColTipologia && testo.empty()) return EsitoConferma::Invariato;

  // Every wall is copied, not just this one, and with them two session flags, so that ripristina
  // covers what AggiornaList may touch among them.
  const std::vector<Parete> prima(m.Pareti.begin(), m.Pareti.end());
  const bool strisce = s_.PresenzaStrisce, travi = s_.PresenzaTravi;
  const auto ripristina = [&] {
    // Copies into the existing array without resizing it, so a rule may change walls but must not
    // add or remove any.
    std::copy(prima.begin(), prima.end(), m.Pareti.begin());
    s_.PresenzaStrisce = strisce;
    s_.PresenzaTravi = travi;
  };
  try {
    std::string ammessi;
    if (!ApplicaRegola(w, c, testo, v, ammessi)) {
      ripristina();
      Rifiuta(c, ammessi);
      return EsitoConferma::Rifiutato;
    }
    // A beam's weight per metre follows its width, height and material: recomputed only after an
    // accepted change of one of them, so that a weight typed for a steel beam survives the rest.
    Parete& p = m.Pareti(w);
    const bool dipende = c == ColAllineamento || c == ColLx || c == ColLy || c == ColHBase || c == ColMateriale;
    // Materials count from 1: a beam with material 0, or one past the table, keeps its weight
    // instead of indexing outside it.
    if (p.CodiceTipologia == TipoTrave && dipende && p.Materiale >= 1 && p.Materiale <= m.NumMateriali())
      p.PesoSpecifico = PesoTraveAlMetro(p, m.Materiali(p.Materiale).PesoSpecifico);
  } catch (const ErroreRunTime& e) {
    ripristina();
    MostraErroreRunTime(s_, e);
    return EsitoConferma::Rifiutato;
  }
  // The whole row is read again, not one cell, because a rule can move others: a new HInizio may
  // change HFine and HCalcolo.
  RigaGriglia(riga);
  // Sets the redraw flags that Cambia's redraw reads, so it comes first.
  ControlloUpdate(c);
  Cambia(false, c != ColDisegnato);
  return EsitoConferma::Accettato;
}

// Writes the value into the wall and returns true, or returns false with the range in `ammessi`.
// Text rules read `testo`, check rules `flag`, the others `v`, which is tested before it is
// converted to the field's narrower type.
bool GrigliaPareti::ApplicaRegola(int w, int c, const std::string& testo, double v, std::string& ammessi) {
  Modello& m = s_.modello;
  Parete& p = m.Pareti(w);
  const bool hcalc = s_.HCalcoloAutomatica;
  const bool flag = v != 0;
  const auto rettangolo = [&] { AggiornaGeometriaParete(p, true, false, hcalc); };
  // The mean of the two end heights: 3.0 and 2.4 give 2.7. Beams stay out, as the ColHBase rule
  // sets theirs.
  const auto altezzaCalcolo = [&] {
    if (hcalc && p.CodiceTipologia != TipoTrave) p.HCalcolo = (p.HInizio + p.HFine) / 2.0f;
  };
  switch (c) {
    case 1: p.Disegnato = flag; return true;
    case 2: p.Portante = flag; return true;
    case 3: p.Controvento = flag; return true;
    case 7: p.ConFondazione = flag; return true;
    case 32: p.SpintaTerreno = flag; return true;
    case 46: p.VincolamentoEfficace = flag; return true;
    // AggiornaList counts rows of the grid, so the wall's index is turned back into a row: wall 13
    // on a storey that starts at 10 is row 3.
    case ColTipologia: AggiornaList(w - IndiceParete(0), ColTipologia, testo); return true;
    case ColSigla: p.Sigla = testo; return true;
    case ColAllineamento: p.Allineamento = testo; return true;
    case ColSetto: p.Setto = testo; return true;
    case ColNumVertici: {
      // Beams and reinforced masonry have exactly 4 vertices, other walls 4 or more: 5 is refused
      // for a beam and taken for a masonry pier, 3 is refused for both.
      const bool quattro = p.CodiceTipologia == TipoTrave || p.CodiceTipologia == TipoMuraturaArmata;
      if (!InIntero(v, ammessi)) return false;
      const int16_t n = CInt(v);
      if (quattro ? n != 4 : n < 4) {
        ammessi = quattro ? "4 (travi e muratura armata)" : "da 4 in su";
        return false;
      }
      p.NumVertici = n;
      p.Vertici.RidimensionaMantieni(n);
      p.QuoteVertici.RidimensionaMantieni(n);
      AggiornaGeometriaParete(p, false, false, hcalc);
      return true;
    }
    case ColLx:
    case ColLy:
      if (!Entro(v, 0, 99.99, ammessi)) return false;
      (c == ColLx ? p.Lx : p.Ly) = CSng(v);
      rettangolo();
      return true;
    case ColXg:
    case ColYg:
      if (!Entro(v, -999.999, 999.999, ammessi)) return false;
      (c == ColXg ? p.Xg : p.Yg) = CSng(v);
      rettangolo();
      return true;
    case ColAngolo:
      if (!Entro(v, -1e9, 1e9, ammessi)) return false;
      // Normalised before CInt: a typed 40000 would not fit a 16-bit integer as it stands.
      p.Angolo = CInt(NormalizzaAngolo180(double(v)));
      rettangolo();
      return true;
    case ColHInizio:
      if (!Entro(v, 0, 99.99, ammessi)) return false;
      p.HInizio = CSng(v);
      // HFine is settled before the mean is taken: with 3.0 typed over 2.4 and HFine following,
      // HCalcolo becomes 3.0 and not a mean with the old end height.
      if (!p.Rettangolare || opzioni_.HfUgualeHi) p.HFine = p.HInizio;
      altezzaCalcolo();
      AggiornaAltezze(p, p.HInizio, false);
      return true;
    case ColHFine:
      if (!Entro(v, 0, 99.99, ammessi)) return false;
      p.HFine = CSng(v);
      altezzaCalcolo();
      AggiornaAltezze(p, p.HFine, false);
      return true;
    case ColHBase:
      if (!Entro(v, -99.99, 99.99, ammessi)) return false;
      p.HBase = CSng(v);
      if (p.CodiceTipologia == TipoTrave && hcalc) p.HCalcolo = p.HBase;
      return true;
    case ColHCalcolo:
      if (!Entro(v, 0, 99.99, ammessi)) return false;
      p.HCalcolo = CSng(v);
      return true;
    case ColMateriale:
      if (!Entro(v, 1, m.NumMateriali(), ammessi)) return false;
      AggiornaList(w - IndiceParete(0), ColMateriale, Testo(CInt(v)));
      return true;
    case 29:
      if (!Entro(v, 3, 12, ammessi)) return false;
      p.VincoloFlessionale = CSng(v);
      return true;
    case 30:
      // Zero stands apart from the range: 0, 8 and 24 pass, 5 does not.
      if (v != 0 && !(v >= 8 && v <= 24)) {
        ammessi = "0, oppure da 8 a 24";
        return false;
      }
      p.AzioneOrtogonale = CSng(v);
      return true;
    case 31:
      if (!Entro(v, 0, 99.99, ammessi)) return false;
      p.InterasseIrrigidimenti = CSng(v);
      return true;
    case 33:
    case 34:
      if (!InLungo(v, ammessi)) return false;
      (c == 33 ? p.CaricoGConcentrato : p.CaricoQConcentrato) = CLng(v);
      return true;
    case ColCoeffSConcentrato:
    case ColCoeffSDistribuito:
      if (!Entro(v, 0, 99.99, ammessi)) return false;
      (c == ColCoeffSConcentrato ? p.CoeffSConcentrato : p.CoeffSDistribuito) = CSng(v);
      return true;
    case 36:
    case 40:
    case 42:
      if (!InSingolo(v, ammessi)) return false;
      (c == 36 ? p.EccentricitaConcentrato : c == 40 ? p.EccentricitaDistribuito : p.EccentricitaSuperficiale) = CSng(v);
      return true;
    case 37:
    case 38:
    case 41:
    case 43:
    case 44: {
      if (!InIntero(v, ammessi)) return false;
      int16_t& campo = c == 37   ? p.CaricoGDistribuito
                       : c == 38 ? p.CaricoQDistribuito
                       : c == 41 ? p.CaricoGSuperficiale
                       : c == 43 ? p.ForzaPermanenteDistribuita
                                 : p.ForzaAccidentaleDistribuita;
      campo = CInt(v);
      return true;
    }
    case 47:
      if (!InLungo(v, ammessi)) return false;
      p.Tiro = CLng(v);
      return true;
    case 48:
      if (!Entro(v, 0, 999.9, ammessi)) return false;
      p.Sigma0 = CSng(v);
      return true;
    default:
      return RegolaMateriale(p, c, v, ammessi);
  }
}

// f,k (or S,k): concrete 150 to 550 (0 is 300), steel 360, 430 or 510 (0 is 360), any otherwise.
static bool ResistenzaCompressione(Parete& p, double v, std::string& ammessi) {
  // A typed 0 is replaced before the test: at material 1 it is stored as 300, while 100 is
  // refused.
  if (p.Materiale == 1) {
    if (v == 0) v = 300;
    if (!Entro(v, 150, 550, ammessi)) return false;
  } else if (p.Materiale == 2) {
    if (v == 0) v = 360;
    if (v != 360 && v != 430 && v != 510) {
      ammessi = "360, 430 o 510";
      return false;
    }
  } else if (!InSingolo(v, ammessi)) {
    return false;
  }
  p.ResistenzaCompressione = CSng(v);
  return true;
}

// Follows the two column layouts of RigaGriglia, and both places must change together: column 23
// is ResistenzaCompressione in a new building and Duttilita in an existing one. The field is
// written first, then the values derived from it.
bool GrigliaPareti::RegolaMateriale(Parete& p, int c, double v, std::string& ammessi) {
  const Modello& m = s_.modello;
  const bool muratura = p.Materiale >= 3;
  const auto intero = [&](int16_t& campo) {
    if (!InIntero(v, ammessi)) return false;
    campo = CInt(v);
    return true;
  };
  const auto singolo = [&](float& campo, double min = -std::numeric_limits<float>::max(),
                           double max = std::numeric_limits<float>::max()) {
    if (!Entro(v, min, max, ammessi)) return false;
    campo = CSng(v);
    return true;
  };
  const auto duttilita = [&] {
    // The lowest value is 1 from material 3 on and 0 below: 0.5 passes for steel and is refused
    // for masonry.
    return singolo(p.Duttilita, p.Materiale > 2 ? 1 : 0, 9.9);
  };
  const auto peso = [&] {
    // The range is tested before the question, so a value to be refused never opens the message.
    if (!InSingolo(v, ammessi)) return false;
    // For a beam, any answer but Sì drops the typed weight for the one worked out from the beam
    // and its material; the edit still counts as accepted.
    if (p.CodiceTipologia != TipoTrave || ChiediPesoTrave(s_) == RispSi) {
      p.PesoSpecifico = CSng(v);
    } else if (p.Materiale >= 1 && p.Materiale <= m.NumMateriali()) {
      p.PesoSpecifico = PesoTraveAlMetro(p, m.Materiali(p.Materiale).PesoSpecifico);
    }
    return true;
  };
  bool ok = false;
  if (nuovo_) {
    switch (c) {
      case 20: ok = intero(p.Fbk); break;
      case 21: ok = intero(p.FbkPrimo); break;
      case 22: ok = intero(p.ClasseMalta); break;
      case 23: ok = ResistenzaCompressione(p, v, ammessi); break;
      case 24: ok = singolo(p.ResistenzaTaglio, 0, 9.9); break;
      case 25: ok = singolo(p.ModuloElastico); break;
      case 26: ok = singolo(p.ModuloTaglio); break;
      case 27: ok = duttilita(); break;
      case 28: ok = peso(); break;
      default: return false;
    }
    if (!ok) return false;
    // Type 0 stands for no masonry or a material past the table, and stops the f,bk and mortar
    // derivation.
    const int16_t tipo = muratura && p.Materiale <= m.NumMateriali() ? m.Materiali(p.Materiale).TipoMuratura : 0;
    // The derivation runs down a chain, each link under its own switch: with all on, 50 typed in
    // column 23 gives ModuloElastico 50000 and then ModuloTaglio 20000. A change of f,bk or mortar
    // starts one link higher, one of ModuloElastico one lower.
    if ((c == 20 || c == 22) && tipo >= 3) DerivaMateriale(p, CampoMateriale::FbkMalta, opzioni_.Mat, tipo);
    else if (c == 23 && muratura) DerivaMateriale(p, CampoMateriale::Fk, opzioni_.Mat, tipo);
    else if (c == 25 && muratura) DerivaMateriale(p, CampoMateriale::E, opzioni_.Mat, tipo);
    return true;
  }
  switch (c) {
    case 20: ok = singolo(p.ResistenzaTaglio, 0, 99.9); break;
    case 21: ok = singolo(p.ModuloTaglio); break;
    case 22: ok = singolo(p.ModuloElastico); break;
    case 23: ok = duttilita(); break;
    case 24: ok = ResistenzaCompressione(p, v, ammessi); break;
    case 25: ok = singolo(p.ResistenzaTrazione, 0, 99.9); break;
    case 26: ok = peso(); break;
    case 27: ok = singolo(p.Spo, 0, 9.9); break;
    case 28: ok = singolo(p.Spv, 0, 9.9); break;
    default: return false;
  }
  if (!ok) return false;
  // Here the chain starts from the shear strength: with all switches on, 6 gives ModuloTaglio
  // 6600, ModuloElastico 39600 and ResistenzaTrazione 6. Columns 22 to 28 derive nothing.
  if (c == 20 && muratura) DerivaMateriale(p, CampoMateriale::TauK, opzioni_.Mat, 0);
  else if (c == 21 && muratura) DerivaMateriale(p, CampoMateriale::G, opzioni_.Mat, 0);
  return true;
}

}  // namespace rasolt
