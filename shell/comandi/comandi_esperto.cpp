/*
 * Guards the expert system's result commands and turns the project's .ase file into chart series.
 * The guards look only at session state, while the drawing command also reads the file. Both the
 * drawing check and the chart reader go through ContaInterventiScelti, which rewrites
 * NumInterventiScelti in the session at each call, so each reads the file afresh and can show its
 * own notices. The GraficoEsperto read from the file is what SerieGraficoEsperto spreads into
 * labelled series.
 */
#include "shell/comandi/comandi_esperto.h"

#include "analysis/comuni/file_ase.h"
#include "model/messaggi.h"
#include "model/sessione.h"
#include "platform/cartelle.h"
#include "platform/errori.h"
#include "platform/file_testo.h"
#include "platform/numeri.h"
#include "platform/testo.h"
#include "report/risultati_esperto.h"

namespace rasolt {

namespace {

constexpr const char* kTitoloEsperto = " Sistema Esperto di Rasolt ";

// Gives false so that a check can show its message and stop in a single return statement.
bool Controlla(Sessione& s, int16_t codice) {
  MostraCodice(s, codice);
  return false;
}

// Rounds by way of text: a float 0.1 widened to double is about 0.10000000149, while reading back
// "0.100" gives plain 0.1.
double Tre(double v) { return Val(Format(v, "0.000")); }

}  // namespace

bool ControlliProposteEsperto(Sessione& s) {
  const DatiEdificio& e = s.modello.Edificio;
  // The kind is tested first, so an unsuitable building gets -80 even when its seismic results are
  // out of date too.
  if (!e.MuraturaOrdinaria || e.PannelliPortanti) return Controlla(s, -80);
  if (s.RisultatiSismicaNonValidi) return Controlla(s, -78);
  return true;
}

bool ControlliRisultatiEsperto(Sessione& s) {
  const DatiEdificio& e = s.modello.Edificio;
  if (!e.MuraturaOrdinaria || e.PannelliPortanti) return Controlla(s, -80);
  if (s.RisultatiEspertoNonValidi) return Controlla(s, -5);
  return true;
}

std::vector<std::string> ContaInterventiScelti(Sessione& s) {
  const std::string percorso = s.PercorsoProgetti + s.NomeProgetto + ".ase";
  std::vector<std::string> righe;
  if (EsisteFile(percorso)) {
    try {
      righe = RigheFileAse(percorso);
    } catch (const FileAseDanneggiato& e) {
      // Set before the early return, so callers that test for at least 1 stop here without the
      // second notice below.
      s.NumInterventiScelti = -1;
      MostraFileAseDanneggiato(s, e);
      return {};
    }
  }
  // The first line is the initial state, so 4 lines mean 3 interventions. An existing file without
  // lines gives 0 - 1 = -1, the same as a missing one.
  s.NumInterventiScelti = EsisteFile(percorso) ? static_cast<int16_t>(righe.size()) - 1 : int16_t(-1);
  if (s.NumInterventiScelti < 1)
    s.UI().Messaggio(" Non risultano scelti interventi migliorativi. \r Controllare le proposte di intervento,  \r"
                     " ed eseguire nuovamente l'analisi del Sistema Esperto. ",
                     Stile::Esclamativo, kTitoloEsperto);
  return righe;
}

bool ControlliDisegnoEsperto(Sessione& s) {
  if (!ControlliRisultatiEsperto(s)) return false;
  try {
    // The file's first line is the initial state: a drawing needs a chosen intervention after it.
    ContaInterventiScelti(s);
    return s.NumInterventiScelti >= 1;
  } catch (const ErroreRunTime& e) {
    MostraErroreRunTime(s, e);
    return false;
  }
}

std::optional<GraficoEsperto> LeggiGraficoEsperto(Sessione& s) {
  const std::string percorso = s.PercorsoProgetti + s.NomeProgetto + ".ase";
  std::vector<std::string> righe;
  try {
    righe = ContaInterventiScelti(s);
    // Empty covers a missing, damaged or blank file, whose message is already shown. A file with
    // the initial state alone passes, and gives a chart of one row after the notice.
    if (righe.empty()) return std::nullopt;
    GraficoEsperto g;
    g.CCalc = s.CoefficienteCCalc;
    for (std::size_t i = 0; i < righe.size(); ++i) {
      LettoreTesto f(righe[i]);
      const int salta = i == 0 ? 6 : 11;
      // These reads only move past the leading items; C1 and C2 must then be read in this order.
      for (int k = 0; k < salta; ++k) f.LeggiDoppio();
      g.C1.push_back(f.LeggiSingolo());
      g.C2.push_back(f.LeggiSingolo());
    }
    return g;
  } catch (const ErroreRunTime& e) {
    // Rebuilt with the same number plus the path, so that the error carries the file it concerns.
    MostraErroreRunTime(s, ErroreRunTime(e.Numero(), percorso));
    return std::nullopt;
  }
}

std::vector<SerieGrafico> SerieGraficoEsperto(const GraficoEsperto& g) {
  // The order of the labels must match that of valori below, as the two are paired by index. The
  // last five series are constants repeated on every row, which makes them horizontal lines as
  // long as the two curves.
  std::vector<SerieGrafico> serie = {{"C,1", {}},
                                     {"C,2", {}},
                                     {Format(g.CCalc, "0.000"), {}},
                                     {"0.100 (S=12) ", {}},
                                     {"0.070 (S=9) ", {}},
                                     {"0.040 (S=6) ", {}},
                                     {"0.000", {}}};
  for (std::size_t r = 0; r < g.C1.size(); ++r) {
    const double valori[] = {g.C1[r], g.C2[r], g.CCalc, 0.1, 0.07, 0.04, 0};
    for (std::size_t c = 0; c < serie.size(); ++c) serie[c].Valori.push_back(Tre(valori[c]));
  }
  return serie;
}

bool RisultatiEspertoDisponibili(Sessione& s) {
  if (EsisteFile(s.PercorsoOutput + s.NomeProgetto + "/" + kFileRisultatiEsperto)) {
    // Set only once the file is known to exist; a missing report leaves the previous name in
    // place.
    s.NomeRelazione = "Risultati_Esperto";
    return true;
  }
  s.UI().Messaggio("File dei Risultati non disponibile", Stile::Esclamativo, kTitoloEsperto);
  return false;
}

}  // namespace rasolt
