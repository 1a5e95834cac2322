/*
 * Keeps the look of the seven toolbars as plain data: it loads and saves the bar settings, reads
 * images and tooltips from the button files, and works out which buttons are enabled, visible,
 * pressed or gaps. A look starts in BarreCostruite; each refresh passes it through functions that
 * write indicators and pressed states from the session and the drawing state, and
 * ImpostaPulsantiBarre then applies the enable tables, files and settings. The finished look goes
 * back to the caller, and no widget is touched here. Bars and buttons count from 1, and the fixed
 * button numbers in the tables and switches depend on that numbering.
 */
#include "shell/barre.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

#include "drawing/stato_disegno.h"
#include "model/sessione.h"
#include "model/stato_finestre.h"
#include "platform/cartelle.h"
#include "platform/errori.h"
#include "platform/file_testo.h"

namespace rasolt {

namespace {

// Eleven short lines, or a few dozen: anything larger is not ours.
constexpr std::size_t kLimiteImpostazioni = 16u << 10;
constexpr std::size_t kLimiteFileBarra = 64u << 10;

// These labels are written for a human reader only: loading skips them and goes by position. Their
// order must therefore match both the list of option pointers in the reader and the array of flags
// in the writer.
constexpr const char* kEtichetteOpzioni[] = {"Visualizza soltanto i pulsanti abilitati", "Disabilitati in luminosità ridotta",
                                             "Stile (0=Flat, -1=effetto 3D)",
                                             "Stile separatori (0=spazio pulsante, -1=lineetta)"};

bool In(int v, std::initializer_list<int> valori) { return std::find(valori.begin(), valori.end(), v) != valori.end(); }

// Toggle buttons of the drawing bars and the drawing option each one shows.
constexpr std::pair<int, int> kOpzioniVisualizzazione2[] = {{7, 0},   {8, 1},   {9, 50},  {10, 2},  {11, 3},
                                                             {12, 4},  {13, 51}, {14, 5},  {15, 6},  {17, 7},
                                                             {18, 8},  {19, 9},  {20, 10}, {22, 26}, {23, 30}};
// Buttons 15 to 20 and 22 are toggles too but are missing here, because their state comes from
// OpzioniRappresentazione and RappresentaValori, not from a drawing option.
constexpr std::pair<int, int> kOpzioniElaborazioni[] = {{1, 21},  {2, 22},  {3, 23},  {4, 19},  {5, 28},
                                                         {7, 35},  {8, 36},  {9, 37},  {10, 42}, {11, 43},
                                                         {12, 38}, {13, 54}, {23, 48}};

void Premi(AspettoBarre& a, int barra, int pulsante, bool premuto) { a[barra](pulsante).Premuto = premuto; }

}  // namespace

// Reads label and flag pairs in the order ScriviImpostazioniBarre writes them. A failure while
// reading ends in the deletion of the file, so the caller gets settings in every case where the
// deletion itself succeeds.
ImpostazioniBarre LeggiImpostazioniBarre(const std::string& percorsoFiles) {
  const std::string percorso = percorsoFiles + kFileImpostazioniBarre;
  ImpostazioniBarre letti;
  if (!EsisteFile(percorso)) return letti;
  try {
    LettoreTesto f = LettoreTesto::DaFile(percorso, kLimiteImpostazioni);
    for (int b = 1; b <= kNumBarre; ++b) {
      // The label is read only to move on to the flag; it is not compared with kNomiBarre, so the
      // position alone decides which bar gets the value.
      f.LeggiTesto();
      letti.BarreVisibili[b] = f.LeggiFlag();
    }
    // Pointers to the members let one loop fill the four options in file order; changing this
    // order would assign the flags of existing files to the wrong options.
    for (bool* opzione :
         {&letti.SoloPulsantiAbilitati, &letti.DisabilitatiAttenuati, &letti.StilePulsanti3D, &letti.SeparatoriLineetta}) {
      f.LeggiTesto();
      *opzione = f.LeggiFlag();
    }
    return letti;
  } catch (const ErroreRunTime&) {
  }
  // A damaged file goes, so the next exit writes a sound one.
  CancellaFile(percorso);
  // A fresh value, not `letti`: if the fifth pair was unreadable, the first four bars would
  // already carry flags from the damaged file.
  return {};
}

void ScriviImpostazioniBarre(const std::string& percorsoFiles, const ImpostazioniBarre& impostazioni) {
  ScrittoreTesto f(percorsoFiles + kFileImpostazioniBarre);
  // Bars first, options after: the reader relies on this sequence.
  for (int b = 1; b <= kNumBarre; ++b) f.Voci({kNomiBarre[b], impostazioni.BarreVisibili[b]});
  const bool opzioni[] = {impostazioni.SoloPulsantiAbilitati, impostazioni.DisabilitatiAttenuati,
                          impostazioni.StilePulsanti3D, impostazioni.SeparatoriLineetta};
  for (int i = 0; i < 4; ++i) f.Voci({kEtichetteOpzioni[i], opzioni[i]});
  f.Chiudi();
}

// Each bar has its own try block, so a bad file costs only the rest of its own bar and the
// following bars are still read.
void LeggiFileBarre(const std::string& percorsoFiles, BarreStrumenti& barre) {
  for (int b = 1; b <= kNumBarre; ++b) {
    Vettore<PulsanteFile>& tabella = barre.Tabelle[b];
    // Replacing the table before opening the file drops the entries of an earlier load, so a
    // failed read cannot leave old images behind.
    tabella = Vettore<PulsanteFile>(kRigheTabellaBarra[b]);
    try {
      LettoreTesto f = LettoreTesto::DaFile(percorsoFiles + kFileBarre[b], kLimiteFileBarra);
      for (int i = 1; i <= tabella.Fine(); ++i) {
        f.LeggiIntero();  // the button number: the lines stand in order
        // The line is built aside and stored only when complete: if the tooltip cannot be read,
        // the button keeps neither the image nor the text.
        PulsanteFile letto;
        letto.Immagine = f.LeggiIntero();
        letto.Suggerimento = f.LeggiTesto();
        tabella(i) = std::move(letto);
      }
    } catch (const ErroreRunTime&) {
      // Missing or cut short: the buttons not read stay without image or tooltip.
    }
  }
}

// Gaps take up button numbers like real buttons, so the numbers after them depend on them: in
// Gestione Finestre, 13 and 20 are gaps and 14 to 19 are buttons. No number here is also accepted
// by PulsanteSpunta.
bool Intervallo(int barra, int pulsante) {
  switch (barra) {
    case BarraStandard: return In(pulsante, {4, 8, 12, 14, 17, 24});
    case BarraModifica: return In(pulsante, {5, 10, 19, 27});
    case BarraVisualizzazione1: return In(pulsante, {16, 19, 25, 29});
    case BarraVisualizzazione2: return In(pulsante, {6, 16, 21, 24});
    case BarraElaborazioni: return In(pulsante, {6, 14, 21});
    case BarraGestioneFinestre: return In(pulsante, {13, 20});
    case BarraVarie: return In(pulsante, {4, 7, 10, 14});
    default: return false;
  }
}

// For the four bars listed, these are the same buttons the AggiornaBarra functions press or
// release; a toggle added there needs its number here as well.
bool PulsanteSpunta(int barra, int pulsante) {
  const int p = pulsante;
  switch (barra) {
    case BarraVisualizzazione1: return p == 1 || (p >= 7 && p <= 15) || p == 27 || p == 28;
    case BarraVisualizzazione2:
      return (p >= 7 && p <= 15) || (p >= 17 && p <= 20) || In(p, {22, 23, 25, 26});
    case BarraElaborazioni: return (p >= 1 && p <= 5) || (p >= 7 && p <= 13) || (p >= 15 && p <= 20) || p == 22 || p == 23;
    case BarraVarie: return (p >= 11 && p <= 13) || (p >= 15 && p <= 21);
    default: return false;
  }
}

// Looks the button up in the tables that also drive the pressed states, so a click and its display
// refer to the same option. In Visualizzazione II, button 9 gives 50 and button 25 gives -1.
// Option 0 is valid (button 7), so callers must test for -1 and not for zero.
int OpzioneDisegnoPulsante(int barra, int pulsante) {
  // Generic because the two tables are arrays of different lengths, hence different types.
  const auto cerca = [pulsante](const auto& tabella) {
    for (const auto& [p, opzione] : tabella)
      if (p == pulsante) return opzione;
    return -1;
  };
  if (barra == BarraVisualizzazione2) return cerca(kOpzioniVisualizzazione2);
  if (barra == BarraElaborazioni) return cerca(kOpzioniElaborazioni);
  return -1;
}

AspettoBarre BarreCostruite() {
  AspettoBarre a;
  for (int b = 1; b <= kNumBarre; ++b) {
    a[b] = Vettore<AspettoPulsante>(kPulsantiBarra[b]);
    for (int i = 1; i <= kPulsantiBarra[b]; ++i) {
      AspettoPulsante& p = a[b](i);
      const PulsanteFile c = AspettoCostruito(b, i);
      p.Immagine = c.Immagine;
      p.Suggerimento = c.Suggerimento;
      // Gaps are marked as toggles too, which matches how ImpostaPulsantiBarre sets them when
      // separators are not drawn as lines.
      p.Spunta = PulsanteSpunta(b, i) || Intervallo(b, i);
      p.Abilitato = !Intervallo(b, i);
    }
  }
  return a;
}

// Works on its own copy of the look and returns it. Hidden bars are skipped, so they keep what
// they came in with until a refresh finds them visible.
AspettoBarre ImpostaPulsantiBarre(const BarreStrumenti& barre, AspettoBarre a) {
  const ImpostazioniBarre& imp = barre.Impostazioni;
  for (int b = 1; b <= kNumBarre; ++b) {
    if (!imp.BarreVisibili[b]) continue;
    // Bars whose images and tooltips follow the button files (Standard past its indicators).
    const bool daTabelle = b == BarraStandard || b == BarraModifica || b == BarraElaborazioni || b == BarraGestioneFinestre;
    // Varie has 22 buttons but tables of 20 rows, so the loop stops at 20; buttons 21 and 22 keep
    // the look they came in with.
    const int ultimo = b == BarraVarie ? kRigheTabellaBarra[b] : kPulsantiBarra[b];
    for (int i = 1; i <= ultimo; ++i) {
      AspettoPulsante& p = a[b](i);
      // Gaps are settled before the enable table is consulted, so whatever it holds at their
      // numbers has no effect.
      if (Intervallo(b, i)) {
        p.Abilitato = false;
        p.Visibile = !imp.SoloPulsantiAbilitati;
        p.Suggerimento.clear();
        p.Separatore = imp.SeparatoriLineetta;
        p.Spunta = !imp.SeparatoriLineetta;
        p.Immagine = imp.SeparatoriLineetta ? 0 : kImmagineVuota;
        continue;
      }
      if (b == BarraStandard && i <= 3) {
        // The indicators stay as they are, always shown.
        p.Abilitato = true;
        p.Visibile = true;
        continue;
      }
      // Visualizzazione I and II, Elaborazioni and Varie offer every button in every window:
      // the handlers refuse what does not apply.
      const bool sempre = b == BarraVisualizzazione1 || b == BarraVisualizzazione2 || b == BarraElaborazioni ||
                          b == BarraVarie;
      // For the bars in `sempre` the enable table is not even read.
      p.Abilitato = sempre || barre.Abilitati[b](i);
      if (daTabelle) {
        const PulsanteFile& t = barre.Tabelle[b](i);
        // With dimming on, only the image is restored and the tooltip stays as it came in. With
        // dimming off, image and tooltip follow the enabled state, and a disabled button is also
        // released so that no blank tile looks pressed.
        if (imp.DisabilitatiAttenuati) {
          p.Immagine = t.Immagine;
        } else if (p.Abilitato) {
          p.Immagine = t.Immagine;
          p.Suggerimento = t.Suggerimento;
        } else {
          p.Immagine = kImmagineVuota;
          p.Suggerimento.clear();
          p.Premuto = false;
        }
      }
      // Must follow the line that sets Abilitato: with SoloPulsantiAbilitati on, a disabled button
      // disappears, while the bars in `sempre` stay complete.
      p.Visibile = !imp.SoloPulsantiAbilitati || p.Abilitato;
    }
  }
  return a;
}

// Writes buttons 2 and 3 of Standard, which ImpostaPulsantiBarre leaves with their image and
// tooltip. The seismic flag counts only when the static results are valid; otherwise the analysis
// shows as not done whatever that flag says.
void AggiornaPulsanteAnalisi(const Sessione& s, const BarreStrumenti& b, AspettoBarre& a) {
  if (!b.Impostazioni.BarreVisibili[BarraStandard]) return;
  a[BarraStandard](2).Immagine = s.SistemaMisuraSI ? kImmagineSistemaSI : kImmagineSistemaTecnico;
  AspettoPulsante& stato = a[BarraStandard](3);
  if (s.RisultatiStaticaNonValidi) {
    stato.Immagine = kImmagineAnalisiNonEseguita;
    stato.Suggerimento = "Analisi NON eseguita";
  } else {
    stato.Immagine = kImmagineAnalisiEseguita;
    stato.Suggerimento = s.RisultatiSismicaNonValidi ? "Analisi Statica eseguita" : "Analisi Sismica eseguita";
  }
}

void AggiornaPulsanteNavigatore(const Sessione& s, const BarreStrumenti& b, AspettoBarre& a) {
  if (!b.Impostazioni.BarreVisibili[BarraModifica]) return;
  const bool aperto = s.Finestre().StatiFinestre(FinNavigatore).Aperta;
  AspettoPulsante& p = a[BarraModifica](4);
  p.Premuto = aperto;
  p.Suggerimento = aperto ? "Chiudi Navigatore" : "Apri Navigatore";
}

// Takes the zoom and pan states of the active drawing window, since 2D and 3D keep separate ones.
// Any value other than kFinestra2D is treated as 3D.
void AggiornaBarraVisualizzazione1(const StatoDisegno& d, const BarreStrumenti& barre, AspettoBarre& a) {
  if (!barre.Impostazioni.BarreVisibili[BarraVisualizzazione1]) return;
  constexpr int b = BarraVisualizzazione1;
  if (d.FinestraGraficaAttiva == kFinestra2D) {
    Premi(a, b, 1, d.ZoomFinestra2D);
    Premi(a, b, 7, d.PanSpostamento2D);
    Premi(a, b, 8, d.PanOrtogonale2D);
    Premi(a, b, 9, d.PanTempoReale2D);
    Premi(a, b, 10, d.PanAutomatico);
    Premi(a, b, 11, d.DistanzaFraPunti);
    Premi(a, b, 12, d.DistanzaFraBaricentri);
    Premi(a, b, 13, d.DistanzaOrtogonale);
    // Area measurement is one mode with two shapes, so each button needs both the mode and its own
    // shape to appear pressed.
    Premi(a, b, 14, d.MisuraArea && d.SezioneRettangolare);
    Premi(a, b, 15, d.MisuraArea && d.SezionePoligonale);
  } else {
    Premi(a, b, 1, d.ZoomFinestra3D);
    Premi(a, b, 7, d.PanSpostamento3D);
    Premi(a, b, 8, d.PanOrtogonale3D);
    Premi(a, b, 9, d.PanTempoReale3D);
    // Automatic pan and the measuring tools are shown for the 2D window only; releasing them here
    // clears what a 2D refresh left pressed.
    for (int i = 10; i <= 15; ++i) Premi(a, b, i, false);
  }
  Premi(a, b, 27, d.MostraCinematismi);
  Premi(a, b, 28, d.MostraSchemaTelaio);
}

void AggiornaBarraVisualizzazione2(const ProgettoSessione& s, const StatoDisegno& d, const BarreStrumenti& b, AspettoBarre& a) {
  if (!b.Impostazioni.BarreVisibili[BarraVisualizzazione2]) return;
  for (const auto& [p, opzione] : kOpzioniVisualizzazione2)
    Premi(a, BarraVisualizzazione2, p, s.Disegno.OpzioniDisegno(opzione));
  // Buttons 25 and 26 exclude each other: exactly one is pressed, 25 when Prospettiva3D is zero.
  Premi(a, BarraVisualizzazione2, 25, d.Prospettiva3D == 0);
  Premi(a, BarraVisualizzazione2, 26, d.Prospettiva3D != 0);
}

void AggiornaBarraElaborazioni(const ProgettoSessione& s, const BarreStrumenti& b, AspettoBarre& a) {
  if (!b.Impostazioni.BarreVisibili[BarraElaborazioni]) return;
  for (const auto& [p, opzione] : kOpzioniElaborazioni) Premi(a, BarraElaborazioni, p, s.Disegno.OpzioniDisegno(opzione));
  // Maps representation options 0 to 5 onto buttons 15 to 20.
  for (int i = 0; i <= 5; ++i) Premi(a, BarraElaborazioni, 15 + i, s.Disegno.OpzioniRappresentazione(i));
  Premi(a, BarraElaborazioni, 22, s.Disegno.RappresentaValori);
}

void AggiornaBarraVarie(const Sessione& s, const StatoDisegno& d, AspettoBarre& a) {
  constexpr int b = BarraVarie;
  Premi(a, b, 11, d.DisegnaTutto);
  Premi(a, b, 12, d.DisegnaSoloSelezione);
  Premi(a, b, 13, d.VistaProspetto);
  // The order is that of buttons 15 to 21: the third entry, OpzioneRicorsi, drives button 17.
  const bool opzioni[] = {s.Finestre().OpzioneMaltaBuona,    s.Finestre().OpzioneGiuntiSottili, s.Finestre().OpzioneRicorsi,       s.Finestre().OpzioneConnessione,
                          s.Finestre().OpzioneNucleoScadente, s.Finestre().OpzioneIniezioni,     s.Finestre().OpzioneIntonacoArmato};
  for (int i = 0; i < 7; ++i) Premi(a, b, 15 + i, opzioni[i]);
}

// The tables come last because they may release a disabled button: run earlier, the navigator
// update could press button 4 of Modifica again.
AspettoBarre AggiornaBarreStrumenti(const Sessione& s, const StatoDisegno& d, const BarreStrumenti& b, AspettoBarre a) {
  AggiornaPulsanteAnalisi(s, b, a);
  AggiornaPulsanteNavigatore(s, b, a);
  AggiornaBarraVisualizzazione1(d, b, a);
  AggiornaBarraVisualizzazione2(s, d, b, a);
  AggiornaBarraElaborazioni(s, b, a);
  AggiornaBarraVarie(s, d, a);
  return ImpostaPulsantiBarre(b, std::move(a));
}

// Reports what differs before taking the choice over. The three results are independent: hiding a
// bar and switching to raised buttons sets Cambiate and Misurate together. A change of
// SeparatoriLineetta alone is stored but sets none of them.
EsitoSceltaBarre ApplicaSceltaBarre(ImpostazioniBarre& attuali, const ImpostazioniBarre& scelta) {
  EsitoSceltaBarre e;
  e.Cambiate = attuali.BarreVisibili != scelta.BarreVisibili;
  e.Misurate = attuali.StilePulsanti3D != scelta.StilePulsanti3D;
  e.Pulsanti = attuali.SoloPulsantiAbilitati != scelta.SoloPulsantiAbilitati ||
               attuali.DisabilitatiAttenuati != scelta.DisabilitatiAttenuati;
  // Must stay after the comparisons, which would otherwise find no difference.
  attuali = scelta;
  return e;
}

}  // namespace rasolt
