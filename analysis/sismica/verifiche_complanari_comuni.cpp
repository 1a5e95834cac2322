/*
 * Holds the steps the in-plane checks share: choosing the piers, finding loads and displacements,
 * writing the lines that precede the results and collecting the coefficients. A check first writes
 * the floor line where it has one, then for each pier the element line with its marker, and after
 * its own result lines hands the coefficient to RiepilogoVerifica. The floor, the direction and
 * the open result group are taken from Calcolo, so they must be set before a check starts.
 */
#include "analysis/sismica/verifiche_complanari_comuni.h"

#include <cmath>
#include <string>

#include "analysis/comuni/tipi_elemento.h"
#include "analysis/sismica/righe_verifiche.h"
#include "model/opzioni_calcolo.h"
#include "model/sessione.h"
#include "platform/errori.h"
#include "platform/numeri.h"

namespace rasolt {

bool MaschioRinforzato(const Modello& m, int w) {
  const Rinforzo& r = m.Rinforzi(w);
  return m.Pareti(w).CodiceTipologia == TipoMaschio && r.Effettivo && (r.AreaStriscia > 0 || r.LarghezzaStriscia > 0);
}

bool EsclusaTaglio(const Parete& p) { return !p.Controvento || !ElementoVerticale(p.CodiceTipologia); }

bool EsclusaPressoFlessione(const ProgettoSessione& s, int w) {
  const Modello& m = s.modello;
  const Parete& p = m.Pareti(w);
  // A strengthened pier is left out of bending, while the shear check keeps it and computes its
  // resistance by another function.
  if (!ElementoMuratura(p.CodiceTipologia) || !p.Controvento || MaschioRinforzato(m, w)) return true;
  // Slenderness is height over length: 300 / 200 = 1.5 is left out when the parameter is 2, and so
  // is a value equal to the parameter.
  return s.OpzioniCalcolo(kOpzioneSoloSnelle) &&
         QuozienteSingoli(p.HCalcolo, p.Lunghezza) <= s.ParametriCalcolo(kParametroSnellezza);
}

float SforzoSommitaSismico(const Parete& p, const CalcoloParete& e, const CombinazioneSismica& k) {
  // The pier's own weight is not included, since this is the force at the top; the bending check
  // of Circ. 21745 adds it for the base.
  const float g = e.CaricoGSovrastante + e.CaricoGSolaiLato1 + e.CaricoGSolaiLato2 + e.CaricoGTraviStrisce;
  const float q = e.CaricoQcSovrastante + e.CaricoQcSolaiLato1 + e.CaricoQcSolaiLato2 + e.CaricoQcTraviStrisce;
  return CSng(k.gammaG * g + k.gammaQ * q + k.gammaP * p.Spv * p.Area);
}

float EccentricitaCarichiSismica(const Parete& p, const CalcoloParete& e, const CombinazioneSismica& k,
                                 float sforzoSommita) {
  if (!(sforzoSommita > 0)) return 0;
  // Floor loads act a sixth of the thickness off the axis, on opposite sides, so they offset each
  // other. In combination 6, a 30 cm wall with permanent floor loads of 3000 and 1000 and no other
  // load has (3000 - 1000) * 5 = 10000 over 4000, that is 2.5 cm. The result carries no sign.
  const float t6 = p.Spessore / 6;
  const double momento = k.gammaG * e.CaricoGSovrastante * e.EccentricitaGApplicata +
                         k.gammaQ * e.CaricoQcSovrastante * e.EccentricitaQcApplicata +
                         (k.gammaG * e.CaricoGSolaiLato1 + k.gammaQ * e.CaricoQcSolaiLato1) * t6 -
                         (k.gammaG * e.CaricoGSolaiLato2 + k.gammaQ * e.CaricoQcSolaiLato2) * t6;
  return CSng(std::fabs(momento) / sforzoSommita);
}

void ScriviElementoVerifica(ScrittoreGruppo& g, int w, const Parete& p, bool conRisultati) {
  ScriviElementoVerifica(g, w, p, p.HCalcolo, conRisultati);
}

void ScriviElementoVerifica(ScrittoreGruppo& g, int w, const Parete& p, float altezza, bool conRisultati) {
  using R = RigaElementoVerifica;
  R::Riga()
      .Intero(R::Indice, w)
      .Singolo(R::Lunghezza, p.Lunghezza)
      .Singolo(R::Spessore, p.Spessore)
      .Singolo(R::Altezza, altezza)
      .Scrivi(g);
  // -1 announces result lines and 0 none. LeggiTaglio relies on it to know how many lines to read,
  // so a shear check that passes true must write both combinations.
  g.Intero(conRisultati ? -1 : 0).FineRiga();
}

void ControllaSezioneVerifica(const Parete& p, int w) {
  if (p.Lunghezza == 0 || p.Spessore == 0 || p.Area == 0)
    throw ErroreRunTime(ErrDivisioneZero, "parete " + std::to_string(w) + " senza sezione");
}

void SpostamentoPianoTaglio(Calcolo& c, bool torsione) {
  DatiStatoCalcolo& st = c.StatoCalcolo;
  const int16_t k = c.PianoCalcolo;
  const float domanda = c.PianiCalcolo(k).TaglioPianoCombinato;
  // Reset first, so a floor without stiffness does not keep the value of an earlier call.
  st.SpostamentoPiano = 0;
  if (st.RigidezzaX > 0) {
    st.SpostamentoPiano = QuozienteSingoli(domanda, st.RigidezzaX);
    if (torsione) st.SpostamentoPiano = ProdottoSingoli(st.SpostamentoPiano, st.FattoreTorsioneX);
  }
  // The displacement above is stored in every direction; only the line is limited to X and Y.
  if (!DirezionePrincipale(c)) return;
  using R = RigaPianoTaglio;
  R::Riga()
      .Intero(R::Piano, k)
      .Singolo(R::TaglioPiano, domanda)
      .Singolo(R::Rigidezza, st.RigidezzaX)
      .Singolo(R::Spostamento, st.SpostamentoPiano)
      .Scrivi(GruppoVerifica(c));
}

float RapportoTaglio(float taglio, float domanda) { return domanda == 0 ? 0.0f : QuozienteSingoli(taglio, domanda); }

float SpostamentoElemento(float taglio, float rigidezza) {
  return rigidezza == 0 ? 0.0f : QuozienteSingoli(taglio, rigidezza);
}

float EccentricitaPiano(float momento, float sforzo, int w) {
  if (sforzo == 0) throw ErroreRunTime(ErrDivisioneZero, "parete " + std::to_string(w) + " senza sforzo normale");
  return QuozienteSingoli(momento, sforzo);
}

void RiepilogoVerifica(Calcolo& c, int verifica, int16_t combinazione, float coefficiente, bool soddisfatta) {
  if (!DirezionePrincipale(c)) return;
  Sessione& s = c.sessione;
  const int16_t k = c.PianoCalcolo;
  const bool x = c.StatoCalcolo.Direzione == 'X';
  // Comb1 belongs to combination 5 and Comb2 to combination 6. A blank direction has already
  // returned, so what is not X is treated as Y.
  auto& tabella = combinazione == 5 ? (x ? s.CoeffXComb1 : s.CoeffYComb1) : (x ? s.CoeffXComb2 : s.CoeffYComb2);
  // An entry already at 0 (or below) stays: it cannot get any smaller.
  const auto minimo = [coefficiente](float& voce) {
    if (voce > 0 && coefficiente < voce) voce = coefficiente;
  };
  minimo(tabella(k)(verifica));
  // The floor's own array is updated even when the check does not apply to the floor; the
  // building's minimum and outcome are not.
  if (!s.VerificheAttive(k)(verifica)) return;
  minimo(s.CoefficientiMinimi(verifica));
  // The flag is only cleared here, so one failed pier is enough and later ones cannot restore it.
  if (!soddisfatta) s.VerificheEseguite(verifica) = false;
}

void MinimoDominio(Calcolo& c, int16_t combinazione, float coefficiente) {
  // Called in every direction, unlike the summary, and without its guard on 0. The entry must hold
  // a high starting value before the first pier.
  float& minimo = (combinazione == 5 ? c.DominioComb5 : c.DominioComb6)(c.NumDirezioniDominio);
  if (coefficiente < minimo) minimo = coefficiente;
}

}  // namespace rasolt
