/*
 * Reduces a seismic run's smallest coefficients per check to an overall minimum and three partial
 * ones, stores them in the session and prints them with a verdict on a regional sheet. The run
 * counts as initial or final state by an option; a final state also reads its initial state's
 * figures back from the summary group of another bundle. That reading is all or nothing, so a
 * malformed group gives no figures at all. The checks must have filled CoefficientiMinimi, and
 * CoefficienteCRif and CoefficienteCCalc must be set, before the sheet is compiled, since they are
 * only read here.
 */
#include "analysis/sismica/schede_regionali.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "analysis/calcolo.h"
#include "analysis/sismica/schede_rtf.h"
#include "analysis/verifiche.h"
#include "model/archivio_risultati.h"
#include "model/file_gruppi.h"
#include "model/messaggi.h"
#include "model/opzioni_calcolo.h"
#include "model/parametri_calcolo.h"
#include "model/riepiloghi_risultati.h"
#include "model/sessione.h"
#include "platform/cartelle.h"
#include "platform/errori.h"
#include "platform/file_testo.h"
#include "platform/numeri.h"

namespace rasolt {

namespace {

constexpr int kPrimaVerificaRiepilogo = 9, kUltimaVerificaRiepilogo = 26;
constexpr std::size_t kLimiteArchivio = 256u << 20;

// The numbers of a line; nothing when an item is not a finite number.
std::optional<std::vector<float>> Numeri(const std::string& riga) {
  std::vector<float> v;
  std::size_t inizio = 0;
  for (;;) {
    const std::size_t fine = riga.find(',', inizio);
    float x = 0;
    try {
      // On the last item fine is npos, so the length passed is huge and substr cuts it at the end
      // of the line.
      if (!InterpretaNumero(std::string_view(riga).substr(inizio, fine - inizio), x) || !std::isfinite(x))
        return std::nullopt;
    } catch (const ErroreRunTime&) {
      return std::nullopt;  // a number too large for a Single
    }
    v.push_back(x);
    if (fine == std::string::npos) return v;
    inizio = fine + 1;
  }
}

float Arrotondato(float x) { return CSng(ArrotondaCoefficiente(x)); }

std::string Tre(double x) { return Format(x, "0.000"); }

// The initial state's coefficients from its bundle, when there is a whole one.
std::optional<CoefficientiStatoAttuale> StatoAttuale(const Sessione& s) {
  const std::string& nome = s.NomeStatoAttuale;
  // The name becomes part of a file path, so it must pass the validity test before any lookup.
  if (nome.empty() || !NomeStatoAttualeValido(nome)) return std::nullopt;
  const std::string percorso = TrovaFileSenzaMaiuscole(s.PercorsoProgetti, nome + ".asm");
  if (percorso.empty()) return std::nullopt;
  LettoreTesto f = LettoreTesto::DaFile(percorso, kLimiteArchivio);
  return LeggiStatoAttuale(f);
}

}  // namespace

std::optional<CoefficientiStatoAttuale> LeggiStatoAttuale(LettoreTesto& f) {
  if (!CercaTitolo(f, "GRUPPO RS")) return std::nullopt;
  std::vector<std::vector<float>> righe;
  while (!f.FineFile()) {
    const std::string riga = f.LeggiRiga();
    // The next group's title closes this one; a group that is last in the bundle ends with the
    // file instead.
    if (ContieneTitolo(riga, "GRUPPO ")) break;
    const auto v = Numeri(riga);
    // One unreadable line rejects the whole group, because skipping it would shift the positions
    // checked below.
    if (!v) return std::nullopt;
    righe.push_back(*v);
  }
  // Each check: its line of three items, then one line of five per floor 0..F.
  std::size_t i = 0;
  std::size_t piani = 0;
  for (int verifica = kPrimaVerificaRiepilogo; verifica <= kUltimaVerificaRiepilogo; ++verifica) {
    // The check number must match too, so a missing or reordered check is caught even when the
    // line lengths fit.
    if (i >= righe.size() || righe[i].size() != 3 || righe[i][0] != verifica) return std::nullopt;
    ++i;
    std::size_t n = 0;
    while (i < righe.size() && righe[i].size() == 5) ++i, ++n;
    // The first check sets the floor count and the others must repeat it. With 2 floor lines each,
    // 18 checks take 18 × 3 = 54 lines, and the two closing lines make 56.
    if (n == 0 || (verifica > kPrimaVerificaRiepilogo && n != piani)) return std::nullopt;
    piani = n;
  }
  // Exactly two lines of six items must remain; this also guards the indexing below.
  if (i + 2 != righe.size() || righe[i].size() != 6 || righe[i + 1].size() != 6) return std::nullopt;
  CoefficientiStatoAttuale c;
  // C,0 is the fifth item of the first closing line; the partial coefficients are the first three
  // of the second.
  c.c0 = righe[i][4];
  for (std::size_t j = 0; j < 3; ++j) c.regionali[j] = righe[i + 1][j];
  return c;
}

void CompilaSchedaRegionale(Calcolo& c) {
  Sessione& s = c.sessione;
  auto& r = s.CoefficientiRegionali;

  // The coefficients of this run: the smallest over the checks that apply, and the partial ones.
  for (int i = 4; i <= 6; ++i) r(i) = kCoefficienteNullo;
  float minimo = kCoefficienteNullo;
  bool verificato = false;
  // Check 11 enters only with its option, and then lowers the overall minimum without touching a
  // partial coefficient.
  for (int j = s.OpzioniCalcolo(kOpzioneFondazioniCMax) ? 11 : 12; j <= 24; ++j) {
    if (!VerificaAttiva(s, j)) continue;
    const float v = s.CoefficientiMinimi(j);
    // Connections come from check 12, out-of-plane from 13 and 14, in-plane from 15 to 24. With
    // 0.8 at 13 and 0.6 at 15, r(5) is 0.8, r(4) is 0.6 and the minimum 0.6.
    if (j == 12) r(6) = v;
    else if (j == 13 || j == 14) r(5) = std::min(r(5), v);
    else if (j >= 15) r(4) = std::min(r(4), v);
    minimo = std::min(minimo, v);
    verificato = true;
  }
  minimo = Arrotondato(minimo);
  // A partial coefficient that no check lowered still holds the null value, and becomes 0 on the
  // sheet.
  for (int i = 4; i <= 6; ++i) r(i) = r(i) >= 99998 ? 0.0f : Arrotondato(r(i));

  bool iniziale = false, finale = false;
  if (s.OpzioniCalcolo(kOpzioneStatoAttuale)) {
    s.CoefficienteC0 = minimo;
    s.CoefficienteCFin = 0;
    // The loop above always fills positions 4 to 6, the final state's; an initial state moves them
    // to 1 to 3 and clears the source.
    for (int i = 1; i <= 3; ++i) {
      r(i) = r(i + 3);
      r(i + 3) = 0;
    }
    iniziale = true;
  } else {
    s.CoefficienteCFin = minimo;
    finale = true;
    if (const auto st = StatoAttuale(s)) {
      s.CoefficienteC0 = st->c0;
      for (int i = 1; i <= 3; ++i) r(i) = st->regionali[static_cast<std::size_t>(i - 1)];
      iniziale = true;
    } else {
      s.CoefficienteC0 = 0;
      for (int i = 1; i <= 3; ++i) r(i) = 0;
      // The session's message code is put back after the notice, so a missing initial state does
      // not replace the code already there.
      const int16_t codice = s.CodiceMessaggio;
      MostraCodice(s, kCodiceStatoAttualeMancante);
      s.CodiceMessaggio = codice;
    }
  }

  SchedaRtf scheda(c, iniziale && finale ? "S4C.rtf" : iniziale ? "S4CE.rtf" : "S4CN.rtf", "RIEPILOGO", "Scheda4C.rtf");
  const auto righe = [&scheda](std::initializer_list<std::string> l) {
    for (const std::string& x : l) scheda.Riga(x);
  };
  const std::string c0 = Tre(s.CoefficienteC0), cfin = Tre(s.CoefficienteCFin);
  const auto v = [&r](int i) { return Tre(r(i)); };
  righe({"\\par Regioni UMBRIA (DGR 5180/1998), MARCHE (DGR 78/1999):", "\\par "});
  if (iniziale) righe({"\\par C,1 = " + v(1), "\\par C,2 = " + v(2), "\\par C,3 = " + v(3), "\\par ", "\\par C,0 = " + c0, "\\par "});
  if (finale)
    righe({"\\par C,4 = " + v(4), "\\par C,5 = " + v(5), "\\par C,6 = " + v(6), "\\par ", "\\par C,fin = " + cfin, "\\par "});
  righe({"\\par ", "\\par Regione BASILICATA (DGR 203/2001):"});
  // Basilicata lists out-of-plane before in-plane, hence positions 2, 1, 3 here and 5, 4, 6 below.
  if (iniziale)
    righe({"\\par - C,0:", "\\par ", "\\par 1) " + v(2), "\\par 2) " + v(1), "\\par 3) " + v(3), "\\par ", "\\par C,0 = " + c0,
           "\\par "});
  if (finale)
    righe({"\\par - C,fin:", "\\par ", "\\par 1) " + v(5), "\\par 2) " + v(4), "\\par 3) " + v(6), "\\par ",
           "\\par C,fin = " + cfin, "\\par "});
  righe({"\\par ", "\\par Regione MOLISE (DGR 10/2006):"});
  // da is the first of three consecutive positions: 1 for the initial state, 4 for the final one.
  const auto molise = [&](const char* stato, int da, const std::string& valore, const char* nome) {
    righe({std::string("\\par - ") + stato, "\\par   Coefficiente sismico sopportabile:", "\\par ",
           "\\par Verifiche per azioni nel piano) " + v(da), "\\par Verifiche per azioni fuori dal piano) " + v(da + 1),
           "\\par Crisi dei collegamenti) " + v(da + 2), "\\par ", std::string("\\par ") + nome + " = " + valore, "\\par "});
  };
  if (iniziale) molise("Struttura non danneggiata:", 1, c0, "C,0");
  if (finale) molise("Struttura consolidata:", 4, cfin, "C,fin");
  righe({"\\par ", "\\par Riepilogo applicazione Direttive tecniche:", "\\par C,Rif [ C ] = " + Tre(s.CoefficienteCRif),
         "\\par C,Sic [ l.p.s.=livello di protezione sismica ] = " + Tre(s.ParametriCalcolo(kParametroCSic)),
         "\\par C,Sic*C,Rif [ C,V ]= " + Tre(s.CoefficienteCCalc), "\\par "});

  // The verdict, only on coefficients that some check gave.
  const float cv = s.CoefficienteCCalc;
  // With both states, an initial C,0 still at the null value leaves nothing to compare the final
  // one with, so no verdict is given.
  const bool confronto = verificato && !(iniziale && finale && s.CoefficienteC0 >= 99998);
  if (!confronto) {
    scheda.Riga("\\par Nessuna verifica sismica applicata: nessun giudizio.");
    const int16_t codice = s.CodiceMessaggio;
    MostraCodice(s, kCodiceSchedaSenzaVerifiche);
    s.CodiceMessaggio = codice;
  } else if (iniziale && finale) {
    // The final state must reach C,V and also strictly exceed C,0. With C,V 0.65 and C,0 0.70, a
    // C,fin of 0.70 reaches C,V but is not verified, for lack of improvement.
    const bool soddisfatto = cv <= s.CoefficienteCFin && s.CoefficienteCFin > s.CoefficienteC0;
    scheda.ApriGruppo(!soddisfatto);
    righe({std::string("\\par C,fin") + (cv <= s.CoefficienteCFin ? " >= " : " < ") + " C,Sic*C,Rif [ C,V ]   -   C,fin " +
               (s.CoefficienteCFin > s.CoefficienteC0 ? " > " : " <= ") + " C,0 :",
           std::string("\\par Intervento") + (soddisfatto ? "" : " NON") + " verificato."});
    scheda.ChiudiGruppo();
  } else {
    const float cx = iniziale ? s.CoefficienteC0 : s.CoefficienteCFin;
    // With one state alone only C,V counts, and equality satisfies it.
    const bool soddisfatto = cv <= cx;
    scheda.ApriGruppo(!soddisfatto);
    righe({std::string("\\par ") + (iniziale ? "C,0" : "C,fin") + (soddisfatto ? " >= " : " < ") +
               (iniziale ? " C,Sic*C,Rif [ C,V] :" : " C,Sic*C,Rif [ C,V ] :"),
           std::string("\\par Verifica Sismica") + (soddisfatto ? "" : " NON") + " soddisfatta."});
    scheda.ChiudiGruppo();
  }
  scheda.Riga("\\par ");
  scheda.Scrivi();
}

}  // namespace rasolt
