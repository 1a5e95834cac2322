/*
 * Keeps the calculation parameters as singles in a working copy while they are edited, and writes
 * them back to the sheet as text in Conferma. Typed text enters through Convalida, which tests it,
 * stores it and then updates what depends on that box: derived coefficients, an option or the FRP
 * boxes. Etichetta builds its labels from the same values and coefficients, so these must be
 * refreshed after an edit. Value edits set a shared changed flag, while options and the comparison
 * name are compared with the opening copy.
 */
#include "shell/comandi/finestra_parametri_stato.h"

#include <cmath>
#include <limits>

#include "analysis/comuni/direzioni.h"
#include "model/classificazione_piani.h"
#include "model/didascalie_parametri.h"
#include "model/limiti_parametri.h"
#include "model/messaggi.h"
#include "model/opzioni_calcolo.h"
#include "model/parametri_calcolo.h"
#include "model/sessione.h"
#include "platform/numeri.h"
#include "platform/servizi_ui.h"
#include "platform/testo.h"

namespace rasolt {

namespace {

constexpr int16_t kBeta2NuovoOrdinario = -263;
constexpr int16_t kBeta2EsistenteOrdinario = -264;
constexpr int16_t kArmaturaDiffusaNecessaria = -202;

// The boxes of each tab in Enter order.
struct Intervallo {
  int primo, ultimo;
};
// Indexed by tab. Box 15 has the last tab to itself, so tab order does not follow box order and
// SchedaCasella has to search the ranges, which must not overlap.
constexpr Intervallo kCaselleScheda[kNumSchedeParametri] = {{1, 3}, {4, 14}, {16, 16}, {17, 26}, {27, 35}, {15, 15}};

void Messaggio(Sessione& s, int16_t codice) {
  s.CodiceMessaggio = codice;
  MostraMessaggio(s, true);
}

}  // namespace

StatoFinestraParametri::StatoFinestraParametri(Sessione& s, const SchedaParametri& scheda)
    : s_(s), aperta_(scheda), valori_(kNumParametriCalcolo), opzioni_(scheda.Opzioni), confronto_(scheda.StatoAttuale) {
  for (int i = 1; i <= kNumParametriCalcolo; ++i) valori_(i) = CSng(Val(scheda.Parametri(i)));
  AggiornaCoefficienti();
  kModificato_ = false;
}

// Call this after writing any of boxes 4 to 10: Etichetta reads the stored coefficients and does
// not derive them again.
void StatoFinestraParametri::AggiornaCoefficienti() {
  const CoefficientiSismici c = DerivaCoefficienti(valori_);
  cRif_ = c.CRif;
  cCalc_ = c.CCalc;
  k_ = c.K;
}

std::string StatoFinestraParametri::TestoCasella(int d) const {
  return Format(valori_(d), LimiteParametroCalcolo(s_, d).formato);
}

// Only filters keys, with no minus sign or comma; the range is left to Convalida. A selection
// lifts the length limit because the key replaces the selected text.
bool StatoFinestraParametri::TastoAccettato(int d, char tasto, int lunghezza, bool selezione) const {
  if (tasto == '\b') return true;
  const LimiteParametro l = LimiteParametroCalcolo(s_, d);
  const bool ammesso = (tasto >= '0' && tasto <= '9') || (tasto == '.' && l.punto);
  return ammesso && (selezione || lunghezza < l.caratteri);
}

int StatoFinestraParametri::SchedaCasella(int d) {
  for (int t = 0; t < kNumSchedeParametri; ++t)
    if (d >= kCaselleScheda[t].primo && d <= kCaselleScheda[t].ultimo) return t;
  // A box outside all the ranges counts as tab 0, so Successiva(40) gives box 1.
  return 0;
}

int StatoFinestraParametri::Successiva(int d) {
  const Intervallo r = kCaselleScheda[SchedaCasella(d)];
  // Box 13 leads to 14 and box 14 back to 4; box 15, alone on its tab, leads to itself.
  return d >= r.ultimo ? r.primo : d + 1;
}

EsitoValore StatoFinestraParametri::Convalida(int d, std::string_view testo) {
  double v = 0;
  const bool numero = ValDigitato(testo, v) && std::fabs(v) <= std::numeric_limits<float>::max();
  // Compared through text because a single widened to double differs from the typed decimal: 0.1
  // held as a single is about 0.1000000015. This test precedes the range check, so an unchanged
  // value is never refused.
  const double vecchio = Val(Testo(valori_(d)));
  if (numero && v == vecchio) return EsitoValore::Invariato;
  const LimiteParametro l = LimiteParametroCalcolo(s_, d);
  if (!numero) {
    // No number, or one past a Single: refused as a value out of range.
    s_.UI().Segnale();
    return EsitoValore::Rifiutato;
  }
  // The range compares as the window's Singles do.
  const float valore = CSng(v);
  if (valore < l.minimo || valore > l.massimo) {
    s_.UI().Segnale();
    return EsitoValore::Rifiutato;
  }
  // These messages only warn: a 2 typed for a new ordinary-masonry building shows -263 and is
  // still stored below.
  if (d == 9 && s_.modello.Edificio.MuraturaOrdinaria) {
    if (s_.modello.Edificio.Nuovo && valore != 1) Messaggio(s_, kBeta2NuovoOrdinario);
    else if (!s_.modello.Edificio.Nuovo && valore != 2) Messaggio(s_, kBeta2EsistenteOrdinario);
  }
  valori_(d) = valore;
  if (d >= 4 && d <= 10) {
    AggiornaCoefficienti();
    kModificato_ = true;
  }
  if (d == 10 && valore > 1) opzioni_(kOpzioneArmaturaDiffusa) = true;
  if (d == 30) ScegliProdottoFRP(CInt(valore));
  cambiati_ = true;
  return EsitoValore::Accettato;
}

std::string StatoFinestraParametri::Etichetta(int k) const {
  if (k == 24) {
    const float nord = valori_(15);
    const auto a = static_cast<int16_t>(CInt(valori_(12)));
    return "[a°=" + DescriviDirezione(nord, a) + "; a°+90°=" + DescriviDirezione(nord, static_cast<int16_t>(a + 90)) + "]";
  }
  return EtichettaParametriValori(k, valori_, cRif_, cCalc_, k_, kModificato_);
}

bool StatoFinestraParametri::ImpostaOpzione(int i, bool valore) {
  if (i == kOpzioneArmaturaDiffusa && !valore && valori_(9) > 1) {
    Messaggio(s_, kArmaturaDiffusaNecessaria);
    opzioni_(i) = true;
    return false;
  }
  opzioni_(i) = valore;
  return true;
}

void StatoFinestraParametri::ScegliProdottoFRP(int n) {
  // A number outside the product list leaves boxes 31 to 35 as they were.
  if (n < 1 || n > s_.ProdottiFRP.Fine()) return;
  const ProdottoFRP& p = s_.ProdottiFRP(n);
  valori_(30) = static_cast<float>(n);
  valori_(31) = p.Densita;
  valori_(32) = p.Spessore;
  valori_(33) = static_cast<float>(p.ModuloElastico);
  valori_(34) = static_cast<float>(p.ResistenzaTrazione);
  valori_(35) = p.DeformazioneUltima;
  cambiati_ = true;
}

void StatoFinestraParametri::ImpostaRettangoloVeT() {
  // Must run before the two sizes are read from the building.
  CalcolaDimensioniPiano(s_.modello, -1);
  valori_(17) = s_.modello.Edificio.DimensioneX;
  valori_(18) = s_.modello.Edificio.DimensioneY;
  valori_(19) = 0;
  valori_(20) = 0;
  cambiati_ = true;
}

bool StatoFinestraParametri::ImpostaConfronto(std::string_view nome) {
  // The name already held passes without the validity test.
  if (nome == confronto_) return true;
  if (!NomeStatoAttualeValido(nome)) {
    s_.UI().Segnale();
    return false;
  }
  confronto_ = std::string(nome);
  return true;
}

void StatoFinestraParametri::Conferma(SchedaParametri& scheda) const {
  for (int i = 1; i <= kNumParametriCalcolo; ++i) scheda.Parametri(i) = Testo(valori_(i));
  scheda.Opzioni = opzioni_;
  scheda.StatoAttuale = confronto_;
  scheda.Confermata = true;
  // A difference in case alone does not count as a change, though the new spelling is still stored
  // above.
  const bool confrontoCambiato = !UgualiSenzaMaiuscole(confronto_, aperta_.StatoAttuale) &&
                                 !UgualiSenzaMaiuscole(aperta_.StatoAttuale, s_.NomeProgetto);
  // A value changed and then typed back still counts as modified; an option toggled twice does
  // not.
  scheda.Modificata = cambiati_ || opzioni_ != aperta_.Opzioni || confrontoCambiato;
}

}  // namespace rasolt
