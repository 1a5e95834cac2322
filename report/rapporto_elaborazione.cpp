/*
 * Builds the processing report as a plain value and renders it as text lines.
 * MostraRapportoElaborazione is the full path: it refuses stale static results, reads the
 * summaries back with LeggiRiepiloghi, has CompilaRapportoElaborazione fill titles, verdicts and
 * cells, and passes the value to MostraRapporto. The compile step calls
 * AggiornaCoefficientiRapporto for the parts that depend on the coefficient mode, and
 * CambiaModalitaCoeffSicurezza calls it again on a report already built. Several titles are
 * written more than once during the compile, so the later steps deliberately override the earlier
 * ones and their order matters.
 */
#include "report/rapporto_elaborazione.h"

#include <initializer_list>
#include <string>

#include "analysis/verifiche.h"
#include "model/messaggi.h"
#include "model/opzioni_calcolo.h"
#include "model/riepiloghi_risultati.h"
#include "model/sessione.h"
#include "platform/errori.h"
#include "platform/numeri.h"

namespace rasolt {

namespace {

constexpr int16_t kRisultatiStaticaNonValidi = -1;
// Missing minimum: the check found nothing to verify (99998) or no coefficient (99999).
constexpr float kMinimoAssente = 99998;
constexpr float kMinimoNullo = 99999;
// Options: actual state of an existing building; foundation checks count for C,max.
const char* const kACapo = "\r\n";
const char* const kTagModalita = "Modalità Coeff. Sicurezza ( ";

bool In(int i, std::initializer_list<int> valori) {
  for (int v : valori)
    if (v == i) return true;
  return false;
}

bool Attiva(const ProgettoSessione& s, int i) { return VerificaAttiva(s, i); }

void Colori(EtichettaRapporto& e, int16_t sfondo, int16_t testo) {
  e.Sfondo = sfondo;
  e.ColoreTesto = testo;
}

// Truncation to thousandths as the frame compares coefficients: Int(x * 1000) in Single.
double Millesimi(float x) { return Int(ProdottoSingoli(x, 1000)); }

std::string Tre(double x) { return Format(x, "0.000"); }

// A ratio as modes 2 and 4 show it: truncated to hundredths, or ">9.99".
std::string Rapporto(float r) {
  // Truncation keeps a ratio just under the limit from reading as satisfied: 0.999 becomes 99
  // hundredths and shows "0.99", not "1.00".
  if (static_cast<double>(r) > 9.99) return ">9.99";
  return Format(Int(ProdottoSingoli(r, 100)) / 100, "0.00");
}

// A percentage as modes 3 and 5 show it: the integer part right-aligned in 3, then "%".
std::string Percentuale(float p) {
  // Padding keeps the column aligned: 85.7 shows " 85%". Values above 999 would need a fourth
  // digit and show ">999%".
  if (static_cast<double>(p) > 999) return ">999%";
  std::string n = Testo(static_cast<long long>(Int(p)));
  if (n.size() < 3) n.insert(0, 3 - n.size(), ' ');
  return n + "%";
}

// m / riferimento in Single; a reference of 0 gives 10 (m not 0) or 1, as mode 4 reads C,0 = 0.
float Quoziente(float m, float riferimento) {
  // Avoids a division by zero. The 10 lies beyond both display limits, so it comes out as ">9.99"
  // or, times 100, as ">999%"; the 1 comes out as "1.00" or "100%".
  if (riferimento == 0) return m != 0 ? 10.0f : 1.0f;
  return QuozienteSingoli(m, riferimento);
}

std::string CellaCoefficiente(const ProgettoSessione& s, int16_t modo, float m) {
  // Modes 2 and 3 divide by CoefficienteCCalc, modes 4 and 5 by CoefficienteC0. In the actual
  // state modes 4 and 5 give a fixed full ratio and do not look at m. Mode 1 falls to the default
  // and shows thousandths, truncated: 0.1239 gives "0.123".
  const bool statoAttuale = s.OpzioniCalcolo(kOpzioneStatoAttuale);
  switch (modo) {
    case 2: return Rapporto(Quoziente(m, s.CoefficienteCCalc));
    case 3: return Percentuale(ProdottoSingoli(Quoziente(m, s.CoefficienteCCalc), 100));
    case 4: return statoAttuale ? "1.00" : Rapporto(Quoziente(m, s.CoefficienteC0));
    case 5: return statoAttuale ? "100%" : Percentuale(ProdottoSingoli(Quoziente(m, s.CoefficienteC0), 100));
    default: return Tre(Millesimi(m) / 1000);
  }
}

// "> ", "< " or "= " with the colours of a comparison of two truncated coefficients.
std::string Confronto(float a, float b, EtichettaRapporto& e, const char* maggiore, const char* minore,
                      const char* uguale) {
  // Differences that vanish in the truncation count as equality: 0.1234 and 0.1238 both become
  // 123, so the sign is the equal one. Equality is coloured green like a greater value; only a
  // smaller one is red.
  const double ta = Millesimi(a), tb = Millesimi(b);
  if (ta > tb) {
    Colori(e, kColoreVerde, kColoreNero);
    return maggiore;
  }
  if (ta < tb) {
    Colori(e, kColoreRosso, kColoreBianco);
    return minore;
  }
  Colori(e, kColoreVerde, kColoreNero);
  return uguale;
}

std::string Verifica(bool soddisfatta) { return soddisfatta ? "Soddisfatta" : "NON Soddisfatta"; }

// A check that did not apply is reported as not carried out, so its stored outcome is not read.
std::string Semplificato(const ProgettoSessione& s, int c) {
  return Attiva(s, c) ? Verifica(s.VerificheEseguite(c)) : "non eseguita";
}

std::string Esteso(bool soddisfatta) {
  return std::string("Analisi Strutturale estesa: Verifica ") + (soddisfatta ? "" : "NON ") + "Soddisfatta";
}

// Design-time texts of the frame's titles.
const char* const kTitoliProgetto[14] = {
    "ANALISI STATICA",
    "Verifiche D.M. 20.11.1987",
    "ANALISI SISMICA: risultati non disponibili o non aggiornati",
    "",
    "",
    "",
    "Verifiche Generali",
    "Verifiche Sismiche Generali",
    "Azioni Ortogonali al Piano",
    "Azioni nel Piano: Solai Rigidi",
    "Azioni nel Piano: Solai Deformabili",
    "",
    "Analisi Sismica MURATURA ARMATA:",
    "",
};

// The index is the check number, so entries 0, 2 and 10 hold places and must stay. Some names
// occur twice, such as 15 and 20, which belong to the rigid and the deformable floor groups; only
// the number tells them apart in the text lines.
const char* const kNomiVerifiche[27] = {
    "",
    "Tensioni Medie di Compressione",
    "",
    "Fondazioni",
    "Ribaltamento Setti",
    "Dimensionamento Semplificato (D.M. 20.11.1987)",
    "Compressione",
    "PressoFlessione",
    "Taglio",
    "Dimensionamento Semplificato (D.M. 16.1.1996)",
    "",
    "Fondazioni (Sismica)",
    "Ribaltamento Setti (Sismica)",
    "PressoFlessione Ortogonale (D.M. 20.11.1987)",
    "PressoFlessione Ortogonale (Circ. 21745)",
    "Taglio (D.M. 20.11.1987)",
    "PressoFlessione (D.M. 20.11.1987)",
    "Por",
    "PorFlex",
    "PressoFlessione (Circ. 21745)",
    "Taglio (D.M. 20.11.1987)",
    "PressoFlessione (D.M. 20.11.1987)",
    "Taglio (Circ. 21745)",
    "PressoFlessione (Circ. 21745)",
    "VeT",
    "Taglio",
    "PressoFlessione",
};

bool VerificaDelQuadro(int i) { return i >= 1 && i <= 26 && i != 2 && i != 10; }

// Puts a label on one output line: each CR LF becomes a single space. The loop ends because no
// replacement adds a new CR LF.
std::string Righe(const std::string& testo) {
  std::string r = testo;
  for (std::size_t p; (p = r.find(kACapo)) != std::string::npos;) r.replace(p, 2, " ");
  return r;
}

// Colours are written as background/text palette numbers: a satisfied cell gives " [10/0]", a
// disabled grey one " [7/7, disabilitata]".
std::string Stato(const EtichettaRapporto& e) {
  return " [" + std::to_string(e.Sfondo) + "/" + std::to_string(e.ColoreTesto) + (e.Abilitata ? "" : ", disabilitata") +
         (e.Grassetto ? ", grassetto" : "") + "]";
}

}  // namespace

RapportoElaborazione CompilaRapportoElaborazione(const Sessione& s) {
  RapportoElaborazione r;
  const auto& ed = s.modello.Edificio;
  const bool ordinaria = ed.MuraturaOrdinaria;
  const bool sismica = !s.RisultatiSismicaNonValidi;
  // The design texts go in first, and what is not overwritten below keeps them; that is how title
  // 2 says that seismic results are unavailable.
  for (int k = 0; k <= 13; ++k) r.Titoli(k).Testo = kTitoliProgetto[k];
  for (int i = 1; i <= 26; ++i) r.NomiVerifiche(i).Testo = kNomiVerifiche[i];
  r.Titolo = " Rapporto di Elaborazione";

  if (ed.PannelliPortanti || (ordinaria && Attiva(s, 25))) r.Titoli(12).Testo = "Analisi Sismica C.A. / ACCIAIO";
  else r.Titoli(12).Testo = "Analisi Sismica MURATURA ARMATA:";

  // The first matching rule wins, so the order counts. Inactive checks are grey whatever their
  // values, and the two missing-minimum markers are tested before the outcome, so a check with
  // nothing to verify is not shown as failed. Check 24 without the regularity conditions is yellow
  // even when satisfied. Where background and text have the same colour, the cell shows as a plain
  // block. The markers compare exactly because both are whole numbers a float can hold.
  for (int i = 1; i <= 26; ++i) {
    if (!VerificaDelQuadro(i)) continue;
    EtichettaRapporto& c = r.Risultati(i);
    const float m = s.CoefficientiMinimi(i);
    if (!Attiva(s, i)) Colori(c, kColoreGrigio, kColoreGrigio);
    else if (m == kMinimoAssente && In(i, {4, 12, 13, 14})) Colori(c, kColoreGiallo, kColoreGiallo);
    else if (i == 24 && !s.CondizioniRegolarita) Colori(c, kColoreGiallo, kColoreNero);
    else if (m == kMinimoNullo && In(i, {13, 14, 16, 19, 21, 23})) Colori(c, kColoreVerde, kColoreVerde);
    else if (s.VerificheEseguite(i)) Colori(c, kColoreVerde, kColoreNero);
    else Colori(c, kColoreRosso, kColoreBianco);
  }

  const auto qualche = [&s](int da, int a) {
    for (int i = da; i <= a; ++i)
      if (Attiva(s, i)) return true;
    return false;
  };
  // A group title is enabled when at least one check of its group applies.
  r.Titoli(1).Abilitata = qualche(5, 8);
  r.Titoli(9).Abilitata = qualche(15, 19);
  r.Titoli(10).Abilitata = qualche(20, 23);
  r.Titoli(12).Abilitata = qualche(25, 26);

  // Has to run before the block for buildings other than ordinary masonry, which empties titles 11
  // and 13 that this call fills.
  AggiornaCoefficientiRapporto(s, r);

  // Only an active check that failed breaks the verdict. Check 5 is left out because the
  // simplified dimensioning is reported apart on the same title, and check 4 is excused when its
  // minimum is the 99998 marker.
  bool statica = true;
  for (int i : {1, 3, 4, 6, 7, 8})
    if (Attiva(s, i) && !s.VerificheEseguite(i) && !(i == 4 && s.CoefficientiMinimi(i) == kMinimoAssente)) statica = false;
  r.Titoli(0).Testo = "ANALISI STATICA - Dim.Sempl.: Verifica " + Semplificato(s, 5) + " - " + kACapo + Esteso(statica);

  // Starts from the outcome of check 11, then covers checks 12 to 24 for ordinary masonry or 25
  // and 26 for the other buildings. Checks 12 to 14 are excused when their minimum is the 99998
  // marker.
  bool sismicaSoddisfatta = s.VerificheEseguite(11);
  for (int i = ordinaria ? 12 : 25; i <= (ordinaria ? 24 : 26); ++i)
    if (Attiva(s, i) && !s.VerificheEseguite(i) && !(In(i, {12, 13, 14}) && s.CoefficientiMinimi(i) == kMinimoAssente))
      sismicaSoddisfatta = false;
  // Without valid seismic results the seismic verdict keeps the form's own text.
  if (sismica)
    r.Titoli(2).Testo =
        "ANALISI SISMICA - Dim.Sempl.: Verifica " + Semplificato(s, 9) + " - " + kACapo + Esteso(sismicaSoddisfatta);

  const bool statoAttuale = s.OpzioniCalcolo(kOpzioneStatoAttuale);
  const float cSic = s.ParametriCalcolo(kParametroCSic);
  r.Titoli(3).Testo = "C,rif = " + Tre(s.CoefficienteCRif) + " - Coeff.Sic.= " + Tre(cSic) +
                      (statoAttuale ? "" : " - C,0 = " + Tre(s.CoefficienteC0));

  // The coefficient judged is C,0 in the actual state and C,fin in the design state. Confronto
  // also colours title 4 as it returns the sign.
  const float c = statoAttuale ? s.CoefficienteC0 : s.CoefficienteCFin;
  const std::string confronto = Confronto(c, s.CoefficienteCCalc, r.Titoli(4), "> ", "< ", "= ");
  // A zero C,rif shows "-" instead of dividing by it.
  const std::string suRif =
      s.CoefficienteCRif != 0 ? Tre(static_cast<double>(QuozienteSingoli(c, s.CoefficienteCRif))) : std::string("-");
  // With C,fin 0.15, C,rif 0.1, a safety coefficient of 1 and CoefficienteCCalc 0.1 the line reads
  // "C,fin = 0.150 = 1.500 C,rif > 1.000 C,rif = 0.100".
  r.Titoli(4).Testo = std::string(statoAttuale ? "C,0" : "C,fin") + " = " + Tre(c) + " = " + suRif + " C,rif " +
                      confronto + Tre(cSic) + " C,rif = " + Tre(s.CoefficienteCCalc);

  if (!statoAttuale) {
    // The colour follows C,fin against C,0; the sign reads as the line is written, C,0 first.
    const std::string segno = Confronto(s.CoefficienteCFin, s.CoefficienteC0, r.Titoli(5), " < ", " > ", " = ");
    // C,0 0.1 and C,fin 0.12 give "C,0 = 0.100 < C,fin = 0.120" on green.
    r.Titoli(5).Testo = "C,0 = " + Tre(s.CoefficienteC0) + segno + "C,fin = " + Tre(s.CoefficienteCFin);
  } else {
    // There is no C,fin to compare in the actual state; the title keeps its empty design text, so
    // RigheRapporto leaves it out.
    Colori(r.Titoli(5), kColoreGrigio, kColoreGrigio);
  }

  // Follows the two comparisons so that grey replaces the green or red they gave titles 4 and 5.
  // Their texts stay.
  if (!sismica) {
    for (int k : {2, 3, 4, 5, 7, 8, 11, 13}) {
      r.Titoli(k).Abilitata = false;
      r.Titoli(k).Sfondo = kColoreGrigio;
    }
    for (int i : {11, 25, 26}) r.NomiVerifiche(i).Abilitata = false;
    r.ModalitaAbilitata = r.Legge61Abilitato = r.RiepilogoAbilitato = false;
  }

  // Other buildings have no C,rif lines or mode texts, so those titles are emptied and greyed.
  // With bearing panels the verdicts are also rewritten without the simplified dimensioning.
  if (!ordinaria) {
    if (ed.PannelliPortanti) {
      r.Titoli(0).Testo = std::string("ANALISI STATICA - Verifica ") + (statica ? "" : "NON ") + "Soddisfatta";
      r.Titoli(2).Testo = std::string("ANALISI SISMICA - Verifica ") + (sismicaSoddisfatta ? "" : "NON ") + "Soddisfatta";
    }
    for (int k : {1, 7, 9}) r.Titoli(k).Abilitata = false;
    for (int k : {3, 4, 5, 11, 13}) {
      r.Titoli(k).Testo.clear();
      Colori(r.Titoli(k), kColoreGrigio, kColoreGrigio);
    }
    r.RiepilogoAbilitato = false;
  }
  r.ModalitaVisibile = r.Legge61Visibile = ordinaria;
  return r;
}

void AggiornaCoefficientiRapporto(const Sessione& s, RapportoElaborazione& r) {
  const bool statoAttuale = s.OpzioniCalcolo(kOpzioneStatoAttuale);
  // A mode outside 1 to 5 is treated as 1 for display; the session's value is left as it is.
  const int16_t modo = s.ModalitaCoeffSicurezza >= 1 && s.ModalitaCoeffSicurezza <= kNumModalitaCoeff
                           ? s.ModalitaCoeffSicurezza
                           : int16_t{1};
  r.Titolo = " Rapporto di Elaborazione (Progetto " + s.NomeProgetto + ": Stato " +
             (statoAttuale ? "Attuale)" : "di Progetto)");
  r.DidascaliaModalita = std::string(kTagModalita) + std::to_string(modo) + " / 5 )";

  // Title 13 states the criterion in the unit of the cells: absolute in mode 1, "1.00" for the
  // ratios of modes 2 and 4, "100%" for the percentages of modes 3 and 5.
  const std::string testa = "Per le singole verifiche: Coefficienti ";
  if (modo == 1)
    r.Titoli(13).Testo = testa + "sismici assoluti." + kACapo + "Singola Verifica Soddisfatta se: C >=(C,Sic*C,rif)";
  else if (modo <= 3)
    r.Titoli(13).Testo = testa + "in rapporto a (C,Sic*C,rif)." + kACapo +
                         "Singola Verifica Soddisfatta se : C / (C,Sic*C,rif) >= " + (modo == 2 ? "1.00" : "100%");
  else
    r.Titoli(13).Testo = testa + "in rapporto a C,0." + kACapo + "Singola Verifica Soddisfatta se : C / (C,0) >= " +
                         (modo == 4 ? "1.00" : "100%");

  r.Titoli(11).Testo = statoAttuale ? std::string("C,0 = C,minimo. Verifica complessiva Soddisfatta se:") + kACapo +
                                          "C,0 >=(C,Sic*C,rif)"
                                    : std::string("C,fin = C,minimo. Verifica complessiva Soddisfatta se:") + kACapo +
                                          "C,fin >=(C,Sic*C,rif)  e C,fin > C,0";

  // Check 11 stands out in bold and larger type when foundations count for the maximum
  // coefficient.
  const bool fondazioni = s.OpzioniCalcolo(kOpzioneFondazioniCMax);
  r.Risultati(11).Corpo = fondazioni ? 10 : 8;
  r.Risultati(11).Grassetto = fondazioni;

  // Only cells 11 to 24 carry a coefficient; the others speak by colour alone. An inactive check
  // has its text emptied, so no value from an earlier mode remains, and its name disabled.
  for (int i = 11; i <= 24; ++i) {
    if (!Attiva(s, i)) {
      r.Risultati(i).Testo.clear();
      r.NomiVerifiche(i).Abilitata = false;
      continue;
    }
    r.Risultati(i).Testo = CellaCoefficiente(s, modo, s.CoefficientiMinimi(i));
  }
}

void CambiaModalitaCoeffSicurezza(Sessione& s, RapportoElaborazione& r) {
  if (s.RisultatiSismicaNonValidi) return;
  // Mode 4 goes to 5, and 5 goes back to 1. The session is updated first because the refresh reads
  // the mode from it.
  s.ModalitaCoeffSicurezza = s.ModalitaCoeffSicurezza >= kNumModalitaCoeff ? int16_t{1}
                                                                             : static_cast<int16_t>(s.ModalitaCoeffSicurezza + 1);
  AggiornaCoefficientiRapporto(s, r);
}

std::vector<std::string> RigheRapporto(const RapportoElaborazione& r) {
  std::vector<std::string> righe{r.Titolo};
  for (int k = 0; k <= 13; ++k) {
    const EtichettaRapporto& e = r.Titoli(k);
    if (!e.Testo.empty()) righe.push_back("Titolo " + std::to_string(k) + ": " + Righe(e.Testo) + Stato(e));
  }
  for (int i = 1; i <= 26; ++i) {
    if (!VerificaDelQuadro(i)) continue;
    const EtichettaRapporto& n = r.NomiVerifiche(i);
    const EtichettaRapporto& c = r.Risultati(i);
    righe.push_back("Verifica " + std::to_string(i) + " " + n.Testo + (n.Abilitata ? "" : " (disabilitata)") + ": " +
                    (c.Testo.empty() ? "" : c.Testo) + Stato(c));
  }
  const auto pulsante = [](const std::string& testo, bool abilitato, bool visibile) {
    return "Pulsante \"" + testo + "\"" + (visibile ? "" : " nascosto") + (abilitato ? "" : " disabilitato");
  };
  righe.push_back(pulsante(r.DidascaliaModalita, r.ModalitaAbilitata, r.ModalitaVisibile));
  righe.push_back(pulsante("Sismica: Interventi di Ricostruzione", r.Legge61Abilitato, r.Legge61Visibile));
  righe.push_back(pulsante("Riepilogo Risultati Sismici per Azioni Complanari", r.RiepilogoAbilitato, true));
  return righe;
}

void MostraRapporto(Sessione& s, const RapportoElaborazione& r) {
  const std::vector<std::string> righe = RigheRapporto(r);
  std::string testo;
  // Starts at 1 because the caption is passed separately as the window's title.
  for (std::size_t i = 1; i < righe.size(); ++i) testo += (i > 1 ? "\r\n" : "") + righe[i];
  s.UI().MostraTesto(r.Titolo, testo);
}

void MostraRapportoElaborazione(Sessione& s) {
  // Only stale static results stop the report; with stale seismic ones it is still shown, with its
  // seismic part disabled.
  if (s.RisultatiStaticaNonValidi) {
    s.CodiceMessaggio = kRisultatiStaticaNonValidi;
    MostraMessaggio(s, true);
    return;
  }
  try {
    // The compile step reads the summary arrays, so they must be loaded first; when reading fails,
    // the error is shown and no report is built.
    LeggiRiepiloghi(s);
  } catch (const ErroreRunTime& e) {
    MostraErroreRunTime(s, e, false);
    return;
  }
  MostraRapporto(s, CompilaRapportoElaborazione(s));
}

}  // namespace rasolt
