/*
 * Moves the calculation parameters between the session and a text file and derives the seismic
 * coefficients from them. Writer and reader go through the same sequence of items, so a change in
 * one needs the same change in the other. Reading gathers the values in local variables, corrects
 * and tests them there, and then moves them into the session. DerivaCoefficienti and
 * ParetiConArmatura raise the errors of unusable parameters, and ControllaParametriCalcolo runs
 * just these two to test values without storing them.
 */
#include "model/parametri_calcolo.h"

#include "model/armature.h"
#include "model/classificazione_piani.h"
#include "model/file_gruppi.h"
#include "model/messaggi.h"
#include "model/opzioni_calcolo.h"
#include "model/sessione.h"
#include "platform/cartelle.h"
#include "platform/errori.h"
#include "platform/file_testo.h"
#include "platform/numeri.h"

namespace rasolt {

namespace {

constexpr const char* kTitoloPc = "PARAMETRI DI CALCOLO";
// Far above the 81 short lines of the file: anything larger is no parameter file.
constexpr std::size_t kLimitePc = 1u << 20;

std::string PercorsoLettura(const Sessione& s, int modo) {
  if (modo == 0) return ComponiPercorsoGruppo(s, "Pc", -1);
  return s.PercorsoServizio + s.NomeProgetto + ".Pc";
}

void AzzeraArmatura(Parete& p) {
  p.NumeroBarre = 0;
  p.DiametroBarre = 0;
  p.Copriferro = 0;
  p.AreaArmatura = 0;
}

// The walls with their reinforcement parsed again with the parameters' defaults, worked out on a
// copy: a default bar count or diameter beyond an Integer raises error 6 with nothing changed.
Vettore<Parete> ParetiConArmatura(const Modello& m, const Vettore<float>& parametri) {
  Vettore<Parete> pareti = m.Pareti;
  // A wall of neither reinforced typology has its four reinforcement figures zeroed, so none are
  // left over from an earlier typology.
  for (Parete& p : pareti) {
    if (p.CodiceTipologia == TipoMuraturaArmata || p.CodiceTipologia == TipoSettoCA)
      LeggiArmaturaParete(p, parametri);
    else
      AzzeraArmatura(p);
  }
  return pareti;
}

}  // namespace

void ControllaParametriCalcolo(const Modello& m, const Vettore<float>& parametri) {
  DerivaCoefficienti(parametri);
  ParetiConArmatura(m, parametri);
}

CoefficientiSismici DerivaCoefficienti(const Vettore<float>& p) {
  CoefficientiSismici c;
  // Worked in Double and rounded to Single after each step: degree 9 gives (9 - 2) / 100 = 0.07.
  c.CRif = CSng(CSng(static_cast<double>(p(kParametroGradoSismicita)) - 2.0) / 100.0);
  c.CCalc = ProdottoSingoli(c.CRif, p(kParametroCSic));
  c.K = c.CCalc;
  for (int i = kParametroRisposta; i <= kParametroProtezione; ++i) c.K = ProdottoSingoli(c.K, p(i));
  return c;
}

bool NomeStatoAttualeValido(std::string_view nome) {
  if (nome.empty()) return true;
  if (!NomeSemplice(nome)) return false;
  // The cast matters where char is signed: the bytes of an accented letter would be negative there
  // and count as control characters.
  for (char c : nome)
    if (c == '"' || static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return false;
  return true;
}

bool ScriviParametriCalcolo(Sessione& s) {
  try {
    CreaCartella(CartellaGruppi(s));
  } catch (const ErroreRunTime&) {
    // A folder that cannot be made shows up below, when the file cannot be written in it.
  }
  try {
    ScrittoreTesto w(ComponiPercorsoGruppo(s, "Pc", -1), ModoScrittura::Sostituisci);
    w.Riga(kTitoloPc);
    for (int i = 1; i <= kNumParametriCalcolo; ++i) w.Voci({Voce(static_cast<int16_t>(i)), Voce(s.ParametriCalcolo(i))});
    w.Voci({Voce(s.NomeStatoAttuale)});
    for (int i = 0; i < kNumOpzioniCalcolo; ++i)
      w.Voci({Voce(static_cast<int16_t>(i)), Voce(static_cast<int16_t>(s.OpzioniCalcolo(i) ? -1 : 0))});
    // Closing stays inside the try, so a failure while finishing the file also gives a message and
    // false.
    w.Chiudi();
    return true;
  } catch (const ErroreRunTime& e) {
    MostraErroreRunTime(s, e, true);
    return false;
  }
}

void CalcolaCoefficientiSismici(ProgettoSessione& s) {
  const CoefficientiSismici c = DerivaCoefficienti(s.ParametriCalcolo);
  s.CoefficienteCRif = c.CRif;
  s.CoefficienteCCalc = c.CCalc;
  s.CoefficienteK = c.K;
}

void LeggiParametriCalcolo(Sessione& s, int modo) {
  LettoreTesto l = LettoreTesto::DaFile(PercorsoLettura(s, modo), kLimitePc);
  l.LeggiRiga();
  Vettore<float> parametri(kNumParametriCalcolo);
  for (int i = 1; i <= kNumParametriCalcolo; ++i) {
    l.LeggiTesto();  // the index, by position
    parametri(i) = l.LeggiSingolo();
  }
  std::string nome = l.LeggiTesto();
  Vettore0<bool> opzioni(kNumOpzioniCalcolo - 1);
  for (int i = 0; i < kNumOpzioniCalcolo; ++i) {
    l.LeggiTesto();
    opzioni(i) = l.LeggiFlag();
  }

  const int numFrp = s.ProdottiFRP.Conteggio();
  // The fallback is row 1 even when the catalogue is empty, so the value alone does not prove that
  // the row exists.
  if (parametri(kParametroTipoLaminato) > numFrp || parametri(kParametroTipoLaminato) < 1)
    parametri(kParametroTipoLaminato) = 1;
  if (!NomeStatoAttualeValido(nome)) nome.clear();
  // These two calls need `parametri` before it is moved away below, and an error raised here still
  // finds the session untouched.
  const CoefficientiSismici c = DerivaCoefficienti(parametri);
  Vettore<Parete> pareti = ParetiConArmatura(s.modello, parametri);

  s.ParametriCalcolo = std::move(parametri);
  s.OpzioniCalcolo = std::move(opzioni);
  s.NomeStatoAttuale = std::move(nome);
  if (s.NomeStatoAttuale.empty()) s.StatoAttualeDisponibile = false;
  s.CoefficienteCRif = c.CRif;
  s.CoefficienteCCalc = c.CCalc;
  s.CoefficienteK = c.K;

  Modello& m = s.modello;
  // One side of 0.1 or less replaces both: 12 by 0 takes both the building's X and its Y, not 12
  // and the building's Y.
  if (s.ParametriCalcolo(kParametroDimensioneX) <= 0.1f || s.ParametriCalcolo(kParametroDimensioneY) <= 0.1f) {
    CalcolaDimensioniPiano(m, -1);
    s.ParametriCalcolo(kParametroDimensioneX) = m.Edificio.DimensioneX;
    s.ParametriCalcolo(kParametroDimensioneY) = m.Edificio.DimensioneY;
  }
  // This copy was taken before the steps above, so a change made to m.Pareti in between would be
  // lost here.
  m.Pareti = std::move(pareti);
}

}  // namespace rasolt
