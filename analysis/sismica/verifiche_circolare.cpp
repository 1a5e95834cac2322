/*
 * Checks each masonry pier of the current floor for shear and for compression with in-plane
 * bending, in combinations 5 and 6. Both checks write an element line with a marker, then a result
 * line per combination, and pass the coefficient to RiepilogoVerifica. The shear check also runs
 * in directions where it writes nothing, and there it only updates the element's values and the
 * domain's minima. The bending check finds the stress state from the eccentricity ratio, then
 * scales the moment up to the ratio at which the section reaches its limit.
 */
#include <algorithm>
#include <cmath>

#include "analysis/calcolo.h"
#include "analysis/sismica/righe_verifiche.h"
#include "analysis/sismica/verifiche_complanari.h"
#include "analysis/sismica/verifiche_complanari_comuni.h"
#include "analysis/taglio_resistente.h"
#include "model/opzioni_calcolo.h"
#include "model/sessione.h"
#include "platform/numeri.h"

namespace rasolt {

namespace {

constexpr float kEccentricitaMinima = 0.01f;
constexpr float kTensioneFuoriSezione = -99999;
// The largest coefficient of a partialised section.
constexpr float kCoefficienteMassimo = 9998;

// The section of a pier under N and M: the reacting share of its length, the edge stresses and
// whether it holds.
struct SezionePressoInflessa {
  // Stays 1 while the whole length reacts.
  float rho = 1;
  // Compression is positive, so a negative minima is a tension.
  float massima = 0, minima = 0;
  bool rotta = false;
  bool compressione = false, trazione = false;
};

}  // namespace

void VerificaTaglioCirc21745(Calcolo& c) {
  Sessione& s = c.sessione;
  const Modello& m = s.modello;
  const int16_t k = c.PianoCalcolo;
  const Piano& piano = m.Piani(k);
  DatiStatoCalcolo& st = c.StatoCalcolo;
  const bool scrive = DirezionePrincipale(c);
  const float domanda = c.PianiCalcolo(k).TaglioPianoCombinato;
  const float ccalc = s.CoefficienteCCalc;

  // Must come before the loop: in X and Y it writes the floor line, which LeggiTaglio in
  // spostamenti.cpp expects ahead of the elements.
  SpostamentoPianoTaglio(c, false);

  using R = RigaTaglioCircolare;
  for (int w = piano.PrimaParete; w <= piano.UltimaParete; ++w) {
    const Parete& p = m.Pareti(w);
    CalcoloParete& e = c.ParetiCalcolo(w);
    const bool esclusa = EsclusaTaglio(p);
    if (scrive) ScriviElementoVerifica(GruppoVerifica(c), w, p, !esclusa);
    if (esclusa) continue;
    const bool caAcciaio = CaOAcciaio(p.CodiceTipologia);
    for (const CombinazioneSismica& comb : kCombinazioniSismiche) {
      e.TensioneNormale = TensioneCombinazione(e, comb.numero);
      const float sigma = e.TensioneNormale;
      const float v = e.TaglioSismico;
      R::Riga riga;
      riga.Intero(R::Combinazione, comb.numero)
          .Singolo(R::RapportoTaglio, RapportoTaglio(v, domanda))
          .Singolo(R::TensioneNormale, sigma)
          .Doppio(R::Area, p.Area)
          .Singolo(R::Taglio, v)
          .Singolo(R::Rigidezza, e.RigidezzaX)
          .Singolo(R::Spostamento, SpostamentoElemento(v, e.RigidezzaX));
      // RC and steel elements get no resistance here: they are written as satisfied, with their
      // own shear as the ultimate one, and enter neither the domain's minima nor the summary.
      if (caAcciaio) {
        if (!scrive) continue;
        riga.Intero(R::Verdetto, 1)
            .Intero(R::TaglioUnitario, 0)
            .Intero(R::TaglioUltimoUnitario, 0)
            .Singolo(R::TaglioUltimo, v)
            .Lungo(R::Coefficiente, kCoefficienteNullo)
            .Scrivi(GruppoVerifica(c));
        continue;
      }
      const float taud = QuozienteSingoli(p.ResistenzaTaglio, st.Divisore);
      e.TaglioUltimoUnitario = CalcolaTaglioUltimoUnitario(c, p, sigma);
      e.TaglioUltimo = MaschioRinforzato(m, w) ? CalcolaTaglioResistente(c, static_cast<int16_t>(w), sigma)
                                                : CalcolaTaglioUltimoMuratura(c, p, sigma);
      // The seismic coefficient of the calculation scaled by the reserve: an ultimate shear of
      // 12000 against 8000 with ccalc 0.07 gives 1.5 * 0.07 = 0.105. Without a positive shear
      // there is nothing to scale.
      const float coefficiente = v > 0 ? ProdottoSingoli(QuozienteSingoli(e.TaglioUltimo, v), ccalc) : kCoefficienteNullo;
      const bool soddisfatta = v <= e.TaglioUltimo;
      if (scrive) {
        riga.Intero(R::Verdetto, soddisfatta ? 1 : 2)
            .Singolo(R::TaglioUnitario, taud)
            .Singolo(R::TaglioUltimoUnitario, e.TaglioUltimoUnitario)
            .Singolo(R::TaglioUltimo, e.TaglioUltimo)
            .Singolo(R::Coefficiente, coefficiente)
            .Scrivi(GruppoVerifica(c));
      }
      MinimoDominio(c, comb.numero, coefficiente);
      RiepilogoVerifica(c, 22, comb.numero, coefficiente, soddisfatta);
    }
  }
}

void VerificaPressoFlessioneCirc21745(Calcolo& c) {
  Sessione& s = c.sessione;
  const Modello& m = s.modello;
  const Piano& piano = m.Piani(c.PianoCalcolo);
  const DatiStatoCalcolo& st = c.StatoCalcolo;
  const int verifica = st.PianiRigidi ? 19 : 23;
  const float ccalc = s.CoefficienteCCalc;
  const bool interamenteReagente = s.OpzioniCalcolo(kOpzioneInteramenteReagente);
  ScrittoreGruppo& g = GruppoVerifica(c);
  using R = RigaPressoFlessioneCircolare;
  for (int w = piano.PrimaParete; w <= piano.UltimaParete; ++w) {
    const Parete& p = m.Pareti(w);
    const CalcoloParete& e = c.ParetiCalcolo(w);
    const bool esclusa = EsclusaPressoFlessione(s, w);
    ScriviElementoVerifica(g, w, p, !esclusa);
    if (esclusa) continue;
    // Length and area are divisors below, so a missing section must stop here.
    ControllaSezioneVerifica(p, w);
    const float l = p.Lunghezza;
    const float fc = QuozienteSingoli(p.ResistenzaCompressione, st.Divisore);
    const float ft = QuozienteSingoli(s.modello.Edificio.Nuovo ? p.ResistenzaTaglio : p.ResistenzaTrazione, st.Divisore);
    for (const CombinazioneSismica& comb : kCombinazioniSismiche) {
      // Own weight is included because N is taken at the base, like the moment. With g0 = 10000,
      // q0 = 2000 and no prestress, N is 14000 + 3000 = 17000 in combination 5 and 10000 in
      // combination 6.
      const float g0 = e.CaricoGSovrastante + e.CaricoGSolaiLato1 + e.CaricoGSolaiLato2 + e.CaricoGTraviStrisce +
                       e.PesoProprio;
      const float q0 =
          e.CaricoQcSovrastante + e.CaricoQcSolaiLato1 + e.CaricoQcSolaiLato2 + e.CaricoQcTraviStrisce;
      const float n = CSng(comb.gammaG * g0 + comb.gammaQ * q0 + comb.gammaP * p.Spv * p.Area);
      const float sigma0 = CSng(n / p.Area);
      const float momento = e.MomentoBase;
      // Raises an error for N = 0, so the divisions by a and r below do not meet a section without
      // load.
      const float ecc = EccentricitaPiano(momento, n, w);
      const float eps = ecc / l;
      const float r = QuozienteSingoli(sigma0, fc);
      const float a = ft != 0 ? sigma0 / ft : 0.0f;
      // 1/6 and 4/3 are divisions of whole numbers, which give Doubles.
      const double sesto = 1.0 / 6;
      // The ratio at which the minimum stress sigma0 * (1 - 6 * eps) reaches -ft. With sigma0 = 4
      // and ft = 2, a is 2 and the limit 1.5 / 6 = 0.25, where the stress is 4 * (1 - 1.5) = -2.
      // Without tensile strength it is 1/6, where the stress is 0.
      const double limiteTrazione = ft != 0 ? sesto * (1 / a + 1) : sesto;

      SezionePressoInflessa sez;
      // Edge stresses of a fully reacting section; the partialised cases below replace them.
      sez.massima = sigma0 * (1 + 6 * eps);
      sez.minima = sigma0 * (1 - 6 * eps);
      float rPrimo = 0;
      double limiteParzializzata = 0;
      if (ft != 0 && eps > limiteTrazione) {
        // rPrimo is the reacting share at which the compressed edge reaches fc, and the next line
        // turns it into an eccentricity ratio by inverting the formula of sez.rho. With a = 2 and
        // r = 0.2 they are 0.444 and 0.368.
        rPrimo = CSng(Dividi(2 * a * r, a - r));
        limiteParzializzata = (Dividi((a - rPrimo) * (a - rPrimo) - a * a, 3 * a) + 1) / 2;
      }
      if (interamenteReagente) {
        sez.compressione = sez.massima <= fc;
        sez.trazione = sez.minima >= 0 || std::fabs(sez.minima) <= ft;
      } else {
        // Tension cannot fail in this branch: the part beyond the tensile strength stops reacting,
        // so the verdict is 1 or 3.
        sez.trazione = true;
        if (ft != 0 && eps > limiteTrazione) {
          if (eps <= limiteParzializzata) {
            // Equilibrium of a stress running from -ft to the maximum over the share rho. With a =
            // 2, ft = 2 and eps = 0.3, rho is 2 - 1.265 = 0.735 and the maximum (4 / 0.735 + 1) *
            // 2 = 12.9.
            sez.rho = CSng(a - Sqr(a * a + 3 * a * (2 * eps - 1)));
            sez.minima = -ft;
            sez.massima = (QuozienteSingoli(2 * a, sez.rho) + 1) * ft;
          } else {
            sez.rotta = true;
          }
        } else if (ft == 0 && eps > sesto) {
          // Without tension the stress is a triangle over rho = 3 * (1/2 - eps), and this limit is
          // where its peak equals fc. With sigma0 = 4 and fc = 20, r is 0.2 and the limit 0.367;
          // there rho is 0.4 and the peak 8 / 0.4 = 20.
          if (eps <= (1 - 4.0 / 3 * r) / 2) {
            sez.rho = CSng(1.5 - 3 * eps);
            sez.minima = 0;
            sez.massima = QuozienteSingoli(2 * sigma0, sez.rho);
          } else {
            sez.rotta = true;
          }
        }
        if (sez.rotta) {
          sez.minima = 0;
          sez.massima = kTensioneFuoriSezione;
        }
        sez.compressione = !sez.rotta && sez.massima <= fc;
      }
      // 1 both hold, 2 tension fails, 3 compression fails, 4 both fail; only 1 counts as satisfied
      // in the summary.
      const int16_t verdetto = sez.compressione ? (sez.trazione ? 1 : 2) : (sez.trazione ? 3 : 4);

      float coefficiente;
      // With almost no eccentricity there is no moment to scale, and momento would be a divisor
      // near 0.
      if (!(ecc > kEccentricitaMinima)) {
        coefficiente = kCoefficienteNullo;
      } else if (r >= 1) {
        // The normal force alone already uses up the compressive strength.
        coefficiente = 0;
      } else {
        const double limiteCompressione = sesto * (1 / r - 1);
        // The eccentricity ratio ε times l·N / M: the coefficient at which the pier reaches it.
        const auto aLimite = [&](double rapporto) { return Dividi(rapporto * l * n, momento); };
        double valore;
        if (interamenteReagente) {
          // Whichever edge reaches its strength first governs.
          valore = std::min(aLimite(limiteCompressione), aLimite(limiteTrazione)) * ccalc;
        } else {
          double limite = limiteCompressione;
          if (ft == 0)
            limite = (1 - 4.0 / 3 * r) / 2;
          else if (eps > limiteTrazione)
            limite = limiteParzializzata;
          valore = std::min(aLimite(limite) * ccalc, static_cast<double>(kCoefficienteMassimo));
        }
        // The limit ratio can be negative: with ft = 0 and r = 0.9 it is (1 - 1.2) / 2 = -0.1,
        // which means no capacity and is stored as 0.
        coefficiente = valore < 0 ? 0.0f : CSng(valore);
      }

      R::Riga()
          .Intero(R::Combinazione, comb.numero)
          .Intero(R::Verdetto, verdetto)
          .Singolo(R::SforzoNormale, n)
          .Singolo(R::Momento, momento)
          .Singolo(R::Eccentricita, ecc)
          .Singolo(R::RapportoEccentricita, eps)
          .Singolo(R::LunghezzaReagente, ProdottoSingoli(sez.rho, l))
          .Singolo(R::TensioneMassima, sez.massima)
          .Singolo(R::TensioneMinima, sez.minima)
          .Singolo(R::ResistenzaCompressione, fc)
          .Singolo(R::ResistenzaTrazione, -ft)
          .Singolo(R::Coefficiente, coefficiente)
          .Scrivi(g);
      RiepilogoVerifica(c, verifica, comb.numero, coefficiente, verdetto == 1);
    }
  }
}

}  // namespace rasolt
