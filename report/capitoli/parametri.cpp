/*
 * Writes a session's calculation parameters into the RTF report, as a full chapter and as a short
 * one holding the seismic coefficients alone. A helper object keeps the report and its session and
 * turns label, parameter and option numbers and caption names into text or flags, which the
 * chapter functions join and send out line by line. Nothing is collected first, so the order of
 * the calls is the order on the page, and the session is only read. A title starts a chapter;
 * ScriviFine and a blank line end it.
 */
#include <string>
#include <string_view>

#include "model/didascalie_parametri.h"
#include "model/opzioni_calcolo.h"
#include "model/sessione.h"
#include "platform/numeri.h"
#include "report/capitoli/capitoli_dati.h"
#include "report/convenzioni_capitoli.h"
#include "report/relazione_rtf.h"

namespace rasolt {

namespace {

// The chapter's lines, worded with the captions of the calculation-parameter window.
class Parametri {
 public:
  // Both members are references, so the object must not outlive the report it is built on; the two
  // chapters keep it as a local.
  explicit Parametri(RelazioneRtf& r) : r_(r), s_(r.s) {}

  // The text goes through TestoRtf here, so callers pass plain captions and values, not RTF codes.
  void Riga(std::string_view testo) { ScriviRigaSemplice(r_, TestoRtf(testo)); }
  void Vuota() { r_.ScriviRigheVuote(1); }
  std::string L(int k) const { return EtichettaParametri(s_, k); }
  std::string P(int n) const { return FormattaParametro(s_, n); }
  static std::string C(std::string_view nome, int elemento = -1) { return DidascaliaParametri(nome, elemento); }
  bool O(int i) const { return s_.OpzioniCalcolo(i); }
  // The element of an option group shown selected: the last of options da..a that is set,
  // counted from 0 (0 when none is).
  int Ultima(int da, int a) const {
    // The scan does not stop at the first hit, so a later option overrides an earlier one: with da
    // and da+2 set the result is 2. A result of 0 does not tell "da alone" from "none set".
    int e = 0;
    for (int i = da; i <= a; ++i)
      if (O(i)) e = i - da;
    return e;
  }
  // Labels 6 to 21 of the seismic coefficients, each with the parameter its tag names.
  void Coefficienti() {
    // Sixteen label numbers less 11 and 12 leave 14 lines.
    for (int k = 6; k <= 21; ++k) {
      if (k == 11 || k == 12) continue;
      const int p = ParametroEtichetta(k);
      // A parameter number of 0 means the label has no value, so it is written without a trailing
      // space.
      Riga(p ? L(k) + " " + P(p) : L(k));
    }
  }
  // The FRP product of parameter 30 as its entry of the product list.
  std::string ProdottoFRP() const {
    // The stored number is a float. It is tested against 1 and the list's count before conversion,
    // so a 0 (no choice) or a number past the end gives empty text and label 62 stands alone.
    const float n = s_.ParametriCalcolo(kParametroTipoLaminato);
    if (n < 1 || n > s_.ProdottiFRP.Conteggio()) return {};
    const int i = CInt(n);
    return VoceProdottoFRP(i, s_.ProdottiFRP(i).Nome);
  }

 private:
  RelazioneRtf& r_;
  const Sessione& s_;
};

}  // namespace

void ScriviCapitoloParametri(RelazioneRtf& r) {
  Parametri x(r);
  const bool nuovo = r.s.modello.Edificio.Nuovo;
  ScriviTitolo(r, "PARAMETRI DI CALCOLO");
  r.ScriviRigheVuote(1);
  ScriviRigaAperta(r, "ANALISI STATICA");
  r.Testo(r.P.Par);

  // A pair of option buttons is held as one flag: set selects caption element 0, clear selects
  // element 1. The other two-way groups below follow the same rule.
  x.Riga("* " + x.C("fraFondazione") + ": " + x.C("optFondazione", x.O(kOpzioneCarichiLocali) ? 0 : 1));
  // The uniform-stress note depends on both flags; that option alone, without local loads, prints
  // nothing.
  if (x.O(kOpzioneCarichiLocali) && x.O(kOpzioneTensioniUniformi)) x.Riga("  (" + x.C("chkTensUnif") + ")");
  x.Vuota();
  x.Riga("* " + x.C("fraPiano") + ": " + x.C("optPiano", x.O(kOpzioneCarichiPianoAggiuntivi) ? 0 : 1));
  x.Vuota();
  x.Riga("* " + x.C("fraCSic"));
  x.Riga(x.L(63));
  x.Riga(x.L(61) + x.P(kParametroDivisoreTensione) + x.L(60));
  x.Riga(x.L(59));
  x.Vuota();
  // Three outcomes: with the option clear the wind values are printed; with it set an existing
  // building gets the caption, and a new one gets neither line nor the blank after it.
  if (!x.O(kOpzioneTrascurabilitaDM87)) {
    x.Riga("* Azione del Vento: Pressione=" + x.P(kParametroPressioneVento) +
           " kg/mq, Depressione=" + x.P(kParametroDepressioneVento) + " kg/mq");
    x.Vuota();
  } else if (!nuovo) {
    x.Riga("* " + x.C("chkTrascDM87"));
    x.Vuota();
  }

  x.Riga("ANALISI SISMICA");
  x.Vuota();
  x.Riga("* " + x.C("fraNormaSismica") + ": " + x.C("optNormaSismica", x.O(kOpzioneNormaDM87) ? 0 : 1));
  x.Vuota();
  x.Riga("* Coefficienti Sismici:");
  x.Coefficienti();
  x.Riga(x.L(56) + " " + x.P(kParametroQuotaRiferimento));
  x.Vuota();
  x.Riga("* " + x.C("fraMasse") + ": " +
         x.C("optMasse", x.Ultima(kOpzioneMassePianiCompleti, kOpzioneMasseFasceMedieC)));
  if (x.O(kOpzioneTrascuraMasseFondazione)) x.Riga(" - " + x.C("chkTrascFond"));
  x.Vuota();
  x.Riga("* " + x.C("fraTaglioVarie") + ":");
  x.Vuota();
  x.Riga("  * " + x.C("fraTensNorm") + ": " +
         x.C("optTensNorm", x.Ultima(kOpzioneSezioneSommita, kOpzioneSezioneBase)));
  x.Riga("    " + x.L(54));
  x.Vuota();
  x.Riga("  * " + x.C("fraCirc21745"));
  if (x.O(kOpzioneMoltiplicatore09)) x.Riga("  - " + x.C("chkMolt09"));
  if (x.O(kOpzioneCollassoPrimaParete)) x.Riga("  - " + x.C("chkSLU"));
  x.Vuota();
  x.Riga("  * " + x.C("fraDirezSism"));
  x.Riga("    " + x.L(22));
  x.Riga("    " + x.L(23) + x.P(kParametroAngolo));
  x.Vuota();

  x.Riga("PARAMETRI VARI");
  x.Vuota();
  x.Riga("* " + x.C("fraNord"));
  x.Riga("  " + x.L(30) + x.P(kParametroNord));
  x.Vuota();
  x.Riga("* " + x.C("fraAzOrizz"));
  // The counter advances in the condition whether or not the option is set, so the captions stand
  // for options 14, 15, 16 and 17 in this order. Reordering or inserting a name shifts the ones
  // after it.
  int opzione = 14;
  for (const char* casella : {"chkRigidezza", "chkCaAcciaio", "chkAssembla", "chkMensoleAccopp"})
    if (x.O(opzione++)) x.Riga("- " + x.C(casella));
  x.Vuota();
  x.Riga("* " + x.C("fraTaglio") + ": prescindere dalla parzializzazione: " +
         x.C("optTaglio", x.Ultima(kOpzioneParzializzataSempre, kOpzioneNonParzializzataTutte)));
  x.Vuota();
  x.Riga("* " + x.C("fraAzOrtog"));
  // Label 40 introduces both choices, so it is written once if either is set.
  if (x.O(kOpzioneOrtogonaliSoloMezzeria) || x.O(kOpzionePiastra)) {
    x.Riga(x.L(40));
    if (x.O(kOpzioneOrtogonaliSoloMezzeria)) {
      x.Riga(x.C("chkAzOrtog"));
      x.Riga(x.L(41));
    }
    if (x.O(kOpzionePiastra)) x.Riga("- " + x.C("chkPiastraOrtog"));
  }
  x.Riga("* " + x.C("fraOrtogSism"));
  // The caption element and the option number advance together, which needs the three options to
  // stay consecutive.
  for (int e = 0; e <= 2; ++e)
    if (x.O(kOpzioneOrtogonaliFuoriSetti + e)) x.Riga("- " + x.C("chkOrtogSism", e));
  x.Vuota();
  x.Riga("* " + x.C("fraPressCompl") + ": " + x.C("optPressCompl", x.O(kOpzioneInteramenteReagente) ? 0 : 1));
  if (x.O(kOpzioneSoloSnelle)) x.Riga("- " + x.C("chkSoloSnelle") + x.P(kParametroSnellezza));
  x.Vuota();
  x.Riga("* " + x.C("fraSfalsati") + ": ");
  x.Riga("  " + x.L(55));
  x.Riga("  " + x.C("optSfalsati", x.O(kOpzioneForzePianiSovrastanti) ? 0 : 1));
  x.Vuota();
  // Here the heading depends on the option too, so the whole group disappears when it is clear,
  // unlike the neighbouring groups.
  if (x.O(kOpzioneAnnullaForzaSolaio)) {
    x.Riga("* " + x.C("fraRibaltamento"));
    x.Riga(x.L(50));
    x.Riga(x.C("chkRibaltamento"));
    x.Vuota();
  }
  x.Riga("* " + x.C("fraSempl"));
  x.Riga(x.L(46));
  x.Riga(x.L(43) + " X(m)=" + x.P(kParametroDimensioneX) + " - Y(m)=" + x.P(kParametroDimensioneY));
  x.Riga(x.L(47) + " b1(m)=" + x.P(kParametroScostamentoB1) + " - b2(m)=" + x.P(kParametroScostamentoB2));
  x.Vuota();
  x.Riga("* " + x.C("fraConv"));
  x.Riga(x.L(0) + x.P(kParametroCConvenzionale));
  x.Riga("  " + x.C("optCconv", x.O(kOpzioneCConvQSemplice) ? 0 : 1));
  if (x.O(kOpzioneTrascuraSnelle)) x.Riga("* " + x.C("chkConv"));
  x.Vuota();
  x.Riga("* " + x.C("fraTerreno"));
  x.Riga("- " + x.C("fraGeotecniche"));
  for (int k = 32; k <= 35; ++k) x.Riga(x.L(k) + x.P(ParametroEtichetta(k)));
  x.Riga("- " + x.C("fraGeometriche"));
  x.Riga(x.L(36) + x.P(kParametroQuotaCampagna));
  if (x.O(kOpzioneFondazioniCMax)) x.Riga("- " + x.C("chkCmaxFond"));
  x.Vuota();
  x.Riga("* Per Muratura Armata / C.a.-Acciaio: tipo di armatura:");
  x.Riga(x.L(73));
  // Number and diameter are joined by a "d": the texts 4 and 16 read 4d16.
  x.Riga(x.L(37) + x.P(kParametroBarre) + "d" + x.P(kParametroDiametroBarre));
  x.Riga(x.L(39) + x.P(kParametroCopriferro));
  if (x.O(kOpzioneArmaturaDiffusa)) x.Riga(" - " + x.C("chkArmDiffusa"));
  x.Vuota();
  x.Riga("* " + x.C("fraLaminatiFRP"));
  x.Riga("- " + x.C("fraParametriFibre"));
  x.Riga(x.L(62) + x.ProdottoFRP());
  x.Riga(x.L(66) + x.P(kParametroDensitaFrp));
  x.Riga(x.L(64) + x.P(kParametroSpessoreFrp));
  x.Riga("  - " + x.L(69));
  x.Riga(x.L(65) + x.P(kParametroModuloFrp));
  x.Riga("  - " + x.L(68));
  x.Riga(x.L(70) + x.P(kParametroResistenzaFrp));
  x.Riga("  - " + x.L(71));
  x.Riga(x.L(72) + x.P(kParametroDeformazioneFrp));
  x.Riga("- " + x.C("fraTeoriaFibre"));
  // The theory of the first of options 40 to 43 that is set; with none the label stands alone.
  std::string teoria;
  // The first set option wins, the reverse of Ultima: with 41 and 43 set, k stops at 2. Caption
  // elements count from 1 here. The first two characters of the caption are cut off, so it must
  // have at least two, or substr throws.
  for (int k = 1; k <= 4 && teoria.empty(); ++k)
    if (x.O(kOpzioneFrpEuroCodice6 - 1 + k)) teoria = x.C("optTaglioFRP", k).substr(2);
  x.Riga(x.L(67) + teoria);
  x.Vuota();
  ScriviFine(r);
  r.ScriviRigheVuote(1);
}

void ScriviCapitoloCoefficientiSismici(RelazioneRtf& r) {
  Parametri x(r);
  ScriviTitolo(r, "COEFFICIENTI SISMICI");
  ScriviRigaAperta(r, "");
  x.Coefficienti();
  x.Vuota();
  ScriviFine(r);
  r.ScriviRigheVuote(1);
}

}  // namespace rasolt
