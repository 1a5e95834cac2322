#include <string>
#include <string_view>

#include "model/didascalie_parametri.h"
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
  explicit Parametri(RelazioneRtf& r) : r_(r), s_(r.s) {}

  void Riga(std::string_view testo) { ScriviRigaSemplice(r_, TestoRtf(testo)); }
  void Vuota() { r_.ScriviRigheVuote(1); }
  std::string L(int k) const { return EtichettaParametri(s_, k); }
  std::string P(int n) const { return FormattaParametro(s_, n); }
  static std::string C(std::string_view nome, int elemento = -1) { return DidascaliaParametri(nome, elemento); }
  bool O(int i) const { return s_.OpzioniCalcolo(i); }
  // The element of an option group shown selected: the last of options da..a that is set,
  // counted from 0 (0 when none is).
  int Ultima(int da, int a) const {
    int e = 0;
    for (int i = da; i <= a; ++i)
      if (O(i)) e = i - da;
    return e;
  }
  // Labels 6 to 21 of the seismic coefficients, each with the parameter its tag names.
  void Coefficienti() {
    for (int k = 6; k <= 21; ++k) {
      if (k == 11 || k == 12) continue;
      const int p = ParametroEtichetta(k);
      Riga(p ? L(k) + " " + P(p) : L(k));
    }
  }
  // The FRP product of parameter 30 as its entry of the product list.
  std::string ProdottoFRP() const {
    const float n = s_.ParametriCalcolo(30);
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

  x.Riga("* " + x.C("fraFondazione") + ": " + x.C("optFondazione", x.O(0) ? 0 : 1));
  if (x.O(0) && x.O(30)) x.Riga("  (" + x.C("chkTensUnif") + ")");
  x.Vuota();
  x.Riga("* " + x.C("fraPiano") + ": " + x.C("optPiano", x.O(1) ? 0 : 1));
  x.Vuota();
  x.Riga("* " + x.C("fraCSic"));
  x.Riga(x.L(63));
  x.Riga(x.L(61) + x.P(1) + x.L(60));
  x.Riga(x.L(59));
  x.Vuota();
  if (!x.O(2)) {
    x.Riga("* Azione del Vento: Pressione=" + x.P(2) + " kg/mq, Depressione=" + x.P(3) + " kg/mq");
    x.Vuota();
  } else if (!nuovo) {
    x.Riga("* " + x.C("chkTrascDM87"));
    x.Vuota();
  }

  x.Riga("ANALISI SISMICA");
  x.Vuota();
  x.Riga("* " + x.C("fraNormaSismica") + ": " + x.C("optNormaSismica", x.O(3) ? 0 : 1));
  x.Vuota();
  x.Riga("* Coefficienti Sismici:");
  x.Coefficienti();
  x.Riga(x.L(56) + " " + x.P(11));
  x.Vuota();
  x.Riga("* " + x.C("fraMasse") + ": " + x.C("optMasse", x.Ultima(4, 6)));
  if (x.O(7)) x.Riga(" - " + x.C("chkTrascFond"));
  x.Vuota();
  x.Riga("* " + x.C("fraTaglioVarie") + ":");
  x.Vuota();
  x.Riga("  * " + x.C("fraTensNorm") + ": " + x.C("optTensNorm", x.Ultima(8, 10)));
  x.Riga("    " + x.L(54));
  x.Vuota();
  x.Riga("  * " + x.C("fraCirc21745"));
  if (x.O(11)) x.Riga("  - " + x.C("chkMolt09"));
  if (x.O(12)) x.Riga("  - " + x.C("chkSLU"));
  x.Vuota();
  x.Riga("  * " + x.C("fraDirezSism"));
  x.Riga("    " + x.L(22));
  x.Riga("    " + x.L(23) + x.P(12));
  x.Vuota();

  x.Riga("PARAMETRI VARI");
  x.Vuota();
  x.Riga("* " + x.C("fraNord"));
  x.Riga("  " + x.L(30) + x.P(15));
  x.Vuota();
  x.Riga("* " + x.C("fraAzOrizz"));
  int opzione = 14;
  for (const char* casella : {"chkRigidezza", "chkCaAcciaio", "chkAssembla", "chkMensoleAccopp"})
    if (x.O(opzione++)) x.Riga("- " + x.C(casella));
  x.Vuota();
  x.Riga("* " + x.C("fraTaglio") + ": prescindere dalla parzializzazione: " + x.C("optTaglio", x.Ultima(18, 20)));
  x.Vuota();
  x.Riga("* " + x.C("fraAzOrtog"));
  if (x.O(21) || x.O(29)) {
    x.Riga(x.L(40));
    if (x.O(21)) {
      x.Riga(x.C("chkAzOrtog"));
      x.Riga(x.L(41));
    }
    if (x.O(29)) x.Riga("- " + x.C("chkPiastraOrtog"));
  }
  x.Riga("* " + x.C("fraOrtogSism"));
  for (int e = 0; e <= 2; ++e)
    if (x.O(22 + e)) x.Riga("- " + x.C("chkOrtogSism", e));
  x.Vuota();
  x.Riga("* " + x.C("fraPressCompl") + ": " + x.C("optPressCompl", x.O(27) ? 0 : 1));
  if (x.O(28)) x.Riga("- " + x.C("chkSoloSnelle") + x.P(16));
  x.Vuota();
  x.Riga("* " + x.C("fraSfalsati") + ": ");
  x.Riga("  " + x.L(55));
  x.Riga("  " + x.C("optSfalsati", x.O(31) ? 0 : 1));
  x.Vuota();
  if (x.O(25)) {
    x.Riga("* " + x.C("fraRibaltamento"));
    x.Riga(x.L(50));
    x.Riga(x.C("chkRibaltamento"));
    x.Vuota();
  }
  x.Riga("* " + x.C("fraSempl"));
  x.Riga(x.L(46));
  x.Riga(x.L(43) + " X(m)=" + x.P(17) + " - Y(m)=" + x.P(18));
  x.Riga(x.L(47) + " b1(m)=" + x.P(19) + " - b2(m)=" + x.P(20));
  x.Vuota();
  x.Riga("* " + x.C("fraConv"));
  x.Riga(x.L(0) + x.P(21));
  x.Riga("  " + x.C("optCconv", x.O(32) ? 0 : 1));
  if (x.O(37)) x.Riga("* " + x.C("chkConv"));
  x.Vuota();
  x.Riga("* " + x.C("fraTerreno"));
  x.Riga("- " + x.C("fraGeotecniche"));
  for (int k = 32; k <= 35; ++k) x.Riga(x.L(k) + x.P(ParametroEtichetta(k)));
  x.Riga("- " + x.C("fraGeometriche"));
  x.Riga(x.L(36) + x.P(26));
  if (x.O(39)) x.Riga("- " + x.C("chkCmaxFond"));
  x.Vuota();
  x.Riga("* Per Muratura Armata / C.a.-Acciaio: tipo di armatura:");
  x.Riga(x.L(73));
  x.Riga(x.L(37) + x.P(27) + "d" + x.P(28));
  x.Riga(x.L(39) + x.P(29));
  if (x.O(26)) x.Riga(" - " + x.C("chkArmDiffusa"));
  x.Vuota();
  x.Riga("* " + x.C("fraLaminatiFRP"));
  x.Riga("- " + x.C("fraParametriFibre"));
  x.Riga(x.L(62) + x.ProdottoFRP());
  x.Riga(x.L(66) + x.P(31));
  x.Riga(x.L(64) + x.P(32));
  x.Riga("  - " + x.L(69));
  x.Riga(x.L(65) + x.P(33));
  x.Riga("  - " + x.L(68));
  x.Riga(x.L(70) + x.P(34));
  x.Riga("  - " + x.L(71));
  x.Riga(x.L(72) + x.P(35));
  x.Riga("- " + x.C("fraTeoriaFibre"));
  // The theory of the first of options 40 to 43 that is set; with none the label stands alone.
  std::string teoria;
  for (int k = 1; k <= 4 && teoria.empty(); ++k)
    if (x.O(39 + k)) teoria = x.C("optTaglioFRP", k).substr(2);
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
