#pragma once
// The processing report ("Rapporto di Elaborazione"): per check of the 26-check matrix whether
// it applies and is satisfied, the static and seismic verdicts and the seismic coefficients,
// as the contents of the report frame (labels, coloured cells, buttons). The frame itself is the
// shell's; here the contents are a value, and the batch front end and the text window show it
// as lines.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/vettore.h"

namespace rasolt {

class Sessione;

// Colours of the 16-colour palette the frame uses.
inline constexpr int16_t kColoreNero = 0;
inline constexpr int16_t kColoreGrigio = 7;
inline constexpr int16_t kColoreVerde = 10;
inline constexpr int16_t kColoreRosso = 12;
inline constexpr int16_t kColoreGiallo = 14;
inline constexpr int16_t kColoreBianco = 15;

// Modes of the coefficients: 1 absolute, 2 and 3 against C,Sic*C,rif (ratio, percentage),
// 4 and 5 against C,0 (ratio, percentage).
inline constexpr int16_t kNumModalitaCoeff = 5;

// One label of the frame. A line break inside the text is CR LF.
struct EtichettaRapporto {
  std::string Testo;
  bool Abilitata = true;
  int16_t Sfondo = kColoreBianco;
  int16_t ColoreTesto = kColoreNero;
  int16_t Corpo = 8;  // points
  bool Grassetto = false;
};

struct RapportoElaborazione {
  std::string Titolo;  // the dialog's caption
  // lblTitoloReport(0..13): titles, verdicts, coefficient lines, mode texts.
  Vettore0<EtichettaRapporto> Titoli = Vettore0<EtichettaRapporto>(13);
  // lblReport(1..26): the check names; lblRisult(1..26): the result cells (2 and 10 unused).
  Vettore<EtichettaRapporto> NomiVerifiche = Vettore<EtichettaRapporto>(26);
  Vettore<EtichettaRapporto> Risultati = Vettore<EtichettaRapporto>(26);
  // The buttons: mode of the coefficients, Legge 61/98 summary, in-plane summary.
  std::string DidascaliaModalita;
  bool ModalitaAbilitata = true, Legge61Abilitato = true, RiepilogoAbilitato = true;
  bool ModalitaVisibile = true, Legge61Visibile = true;
};

// The frame filled from the check-summary arrays of the session (sized by the analysis or by
// LeggiRiepiloghi), with the coefficients in mode ModalitaCoeffSicurezza.
RapportoElaborazione CompilaRapportoElaborazione(const Sessione& s);

// The caption, the mode texts and the coefficient cells for the current mode.
void AggiornaCoefficientiRapporto(const Sessione& s, RapportoElaborazione& r);

// The mode button: the next mode (5 back to 1) when the seismic results are valid, then the
// coefficients again; nothing otherwise.
void CambiaModalitaCoeffSicurezza(Sessione& s, RapportoElaborazione& r);

// The frame as lines: the caption, then one line per label that has a text and one per check
// with its cell, colours and state, then the buttons.
std::vector<std::string> RigheRapporto(const RapportoElaborazione& r);

// Shows the frame in the text window.
void MostraRapporto(Sessione& s, const RapportoElaborazione& r);

// "Mostra Rapporto di Elaborazione": message -1 when the static results are out of date;
// otherwise the summaries read back from the result files and the frame shown. A summary that
// cannot be read shows its error.
void MostraRapportoElaborazione(Sessione& s);

}  // namespace rasolt
