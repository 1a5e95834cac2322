/*
 * Works out, without a window, what the text viewer offers: the state of its toolbar and sheet
 * menus, and the file and caption behind a sheet button. StatoDelVisore and ApriScheda build a
 * sheet's path with the same helper, so a button is enabled for the very file that pressing it
 * opens. The session supplies the folder, the project name and the seismic flag.
 */
#include "report/visore_testo.h"

#include <string>

#include "model/messaggi.h"
#include "model/sessione.h"
#include "platform/cartelle.h"

namespace rasolt {

namespace {

constexpr int16_t kSchedaMancante = -270;  // -270, -271, -272 for buttons 5, 6, 7

// Indexed by button number, so entry 0 only fills the place before button 1.
const char* const kSuggerimenti[8] = {"",
                                      "",
                                      "Copia negli Appunti",
                                      "Relazione di Calcolo",
                                      "",
                                      "Condizioni di Regolarità",
                                      "Vulnerabilità: C convenzionale",
                                      "Riepilogo Coefficienti C"};
const char* const kSchede[3] = {"Scheda3.rtf", "Scheda3C.rtf", "Scheda4C.rtf"};

bool PulsanteScheda(int n) { return n >= kPrimoPulsanteScheda && n <= kUltimoPulsanteScheda; }

std::string PercorsoScheda(const Sessione& s, int pulsante) {
  // No separator is added after PercorsoOutput, so it must already end with one.
  return s.PercorsoOutput + s.NomeProgetto + "/" + FileScheda(pulsante);
}

}  // namespace

const char* SuggerimentoPulsanteVisore(int n) { return n >= 1 && n <= 7 ? kSuggerimenti[n] : ""; }

const char* FileScheda(int pulsante) { return PulsanteScheda(pulsante) ? kSchede[pulsante - kPrimoPulsanteScheda] : ""; }

StatoVisore StatoDelVisore(const Sessione& s, bool barraVisibile) {
  StatoVisore v;
  v.MenuOpzioni = s.modello.Edificio.MuraturaOrdinaria;
  for (int n = 2; n <= 7 && barraVisibile; ++n) v.PulsantiVisibili(n) = true;
  for (int n = 2; n <= 4; ++n) v.PulsantiAbilitati(n) = true;
  for (int n = kPrimoPulsanteScheda; n <= kUltimoPulsanteScheda; ++n) {
    // A sheet on disk is not enough: its button stays disabled while the seismic results are
    // marked as not valid.
    const bool abilitato = !s.RisultatiSismicaNonValidi && EsisteFile(PercorsoScheda(s, n));
    v.PulsantiAbilitati(n) = abilitato;
    v.MenuSchede(n) = abilitato;
  }
  return v;
}

std::optional<SchedaVisore> ApriScheda(Sessione& s, int pulsante) {
  if (!PulsanteScheda(pulsante)) return std::nullopt;
  const std::string percorso = PercorsoScheda(s, pulsante);
  if (!EsisteFile(percorso)) {
    // Button 6 gives -270 - (6 - 5) = -271.
    s.CodiceMessaggio = static_cast<int16_t>(kSchedaMancante - (pulsante - kPrimoPulsanteScheda));
    MostraMessaggio(s, true);
    return std::nullopt;
  }
  return SchedaVisore{percorso, std::string(" Legge 61/98: ") + SuggerimentoPulsanteVisore(pulsante), pulsante};
}

}  // namespace rasolt
