/*
 * Builds the contents of two drawing dialogs as plain structures and applies the choice confirmed
 * in the first. The type dialog is prepared by walking the option table and turning the active
 * checks into enabled flags, first for the options and then for the headings above them.
 * Confirming writes the chosen code through a reference, may put the previous code back, and then
 * asks the program observer to refresh bars and windows. The parameter window is derived from the
 * type code, the session's angle and its current combination, and a combination the type does not
 * allow is replaced in the returned structure, not in the session.
 */
#include "drawing/dialoghi_disegno.h"

#include "model/file_gruppi.h"
#include "model/messaggi.h"
#include "model/opzioni_calcolo.h"
#include "model/sessione.h"
#include "platform/cartelle.h"
#include "platform/errori.h"
#include "platform/numeri.h"

namespace rasolt {

namespace {

constexpr int16_t kNessunGruppoRibaltamento = -210;

// Passes 0 as the floor, so the answer does not depend on which floor is being shown.
bool Attiva(const ProgettoSessione& s, int k) { return VerificaAttivaSuPiano(s, 0, k); }

bool Qualcuna(const ProgettoSessione& s, std::initializer_list<int> verifiche) {
  for (int k : verifiche)
    if (Attiva(s, k)) return true;
  return false;
}

// The building's overturning groups (group 18 static, 30 seismic) exist: the number after the
// title line is not -9999. A file that is missing or cannot be read counts as none.
bool GruppiRibaltamento(const Sessione& s, const char* gruppo) {
  try {
    LettoreTesto f = ApriFileGruppo(s, gruppo, -1);
    f.LeggiRiga();
    return f.LeggiDoppio() != -9999;
  } catch (const ErroreRunTime&) {
    return false;
  }
}

}  // namespace

const std::vector<OpzioneTipoDisegno>& OpzioniTipoDisegno() {
  // Built once, on the first call, and returned by reference. Captions repeat (40 and 87 are both
  // "Tipologia"), so an option must be identified by its code, never by its text.
  static const std::vector<OpzioneTipoDisegno> opzioni = {
      {40, "Tipologia"},
      {41, "Materiali (numero identificativo)"},
      {38, "Resistenza a Taglio"},
      {43, "Allineamenti"},
      {39, "Snellezza ( H / L )"},
      {87, "Tipologia"},
      {42, "Materiali"},
      {44, "Allineamenti"},
      {1, "Tensioni medie di Compressione"},
      {3, "Verifiche in Fondazione"},
      {4, "Verifiche a Ribaltamento"},
      {6, "Verifica a Compressione (Carichi Verticali)"},
      {7, "Verifica a PressoFlessione (Forze Orizzontali)"},
      {8, "Verifica a Taglio (Forze Orizzontali)"},
      {11, "Verifiche in Fondazione"},
      {12, "Verifiche a Ribaltamento"},
      {13, "D.M. 20.11.1987: Verifica a PressoFlessione"},
      {14, "Circ. n°21745 del 30.7.1981: Verifica a PressoFlessione"},
      {15, "D.M. 20.11.1987: Verifica a Taglio"},
      {16, "D.M. 20.11.1987: Verifica a PressoFlessione"},
      {17, "Circ. n°21745 del 30.7.1981: Verifica a Taglio: Metodo Por"},
      {18, "Circ. n°21745 del 30.7.1981: Verifica a Taglio: Metodo PorFlex"},
      {19, "Circ. n°21745 del 30.7.1981: Verifica a PressoFlessione"},
      {20, "D.M. 20.11.1987: Verifica a Taglio"},
      {21, "D.M. 20.11.1987: Verifica a PressoFlessione"},
      {22, "Circ. n°21745 del 30.7.1981: Verifica a Taglio"},
      {23, "Circ. n°21745 del 30.7.1981: Verifica a PressoFlessione"},
      {24, "Metodo VeT (Verifica a Taglio)"},
      {25, "Verifica a Taglio"},
      {26, "Verifica a PressoFlessione"},
      {86, "SISTEMA ESPERTO: Analisi degli Interventi"},
  };
  return opzioni;
}

SceltaTipoDisegno PreparaSceltaTipoDisegno(const Sessione& s, const StatoDisegno& d, int16_t tipo) {
  SceltaTipoDisegno c;
  c.didascalia = std::string(" Tipo di disegno [Grafica ") + (d.FinestraGraficaAttiva == kFinestra3D ? "3D" : "2D") + "]";
  for (const OpzioneTipoDisegno& o : OpzioniTipoDisegno()) {
    const int16_t k = o.codice;
    // Data drawings (38 to 44 and 87) need no results and are always enabled. Option 86 follows
    // the validity flag of its own results, and the remaining codes need their check to be active.
    if ((k >= 38 && k <= 44) || k == 87) c.abilitata[k] = true;
    else if (k == 86) c.abilitata[k] = !s.RisultatiEspertoNonValidi;
    else c.abilitata[k] = Attiva(s, k);
  }
  static constexpr const char* kEtichette[kNumEtichetteTipo] = {
      " ANALISI STATICA",
      " ANALISI SISMICA",
      "Verifiche secondo D.M. 20.11.1987:",
      "Verifica di resistenza alle Azioni Ortogonali:",
      "Verifica di resistenza alle Azioni nel Piano:",
      "- Piani Rigidi:",
      "- Piani Deformabili:",
      "- Verifica Semplificata:",
      "Analisi Sismica MURATURA ARMATA",
      " DATI",
      "(obbligatorie per Edifici nuovi, facoltative per Edifici esistenti)",
      "Pareti :",
      "Fondazioni :",
  };
  for (int i = 0; i < kNumEtichetteTipo; ++i) c.etichette[i].testo = kEtichette[i];
  auto& e = c.etichette;
  e[2].abilitata = e[10].abilitata = Qualcuna(s, {6, 7, 8});
  // The text changes only when check 25 is active; otherwise the heading keeps the default from
  // the table above.
  if (Attiva(s, 25))
    e[8].testo = s.modello.Edificio.MuraturaOrdinaria || s.modello.Edificio.PannelliPortanti
                     ? "Analisi Sismica C.A./ACCIAIO"
                     : "Analisi Sismica MURATURA ARMATA";
  e[5].abilitata = Qualcuna(s, {15, 16, 17, 18, 19});
  e[6].abilitata = Qualcuna(s, {20, 21, 22, 23});
  e[0].abilitata = Qualcuna(s, {1, 3, 4, 6, 7, 8});
  // Must come after the flags and the static heading have been computed, because it overrides
  // them. Without the .ast file options 1, 3 and 4 and the static heading go off, while 6, 7 and 8
  // keep the state of their checks.
  if (!EsisteFile(s.PercorsoProgetti + s.NomeProgetto + ".ast")) {
    c.abilitata[1] = c.abilitata[3] = c.abilitata[4] = false;
    e[0].abilitata = false;
  }
  // One active check from 11 to 26, both ends included, is enough for the three seismic headings
  // set below.
  bool sismica = false;
  for (int k = 11; k <= 26; ++k) sismica = sismica || Attiva(s, k);
  e[1].abilitata = e[3].abilitata = e[4].abilitata = sismica;
  e[7].abilitata = Attiva(s, 24);
  // This heading needs both of its checks, unlike the groups above, where one is enough.
  e[8].abilitata = Attiva(s, 25) && Attiva(s, 26);
  c.selezionata = TipoDisegnoBase(tipo);
  return c;
}

void ConfermaSceltaTipoDisegno(Sessione& s, StatoDisegno& d, int16_t& tipo, int16_t scelta) {
  // Saved before the overwrite because it is used twice: to go back when the overturning test
  // fails, and to let ControllaCambioGruppo compare the old type with the new.
  const int16_t precedente = tipo;
  tipo = scelta;
  // The test looks at the code as chosen, before AdeguaTipoDisegno can turn it into another one.
  // Static type 4 reads group 18, seismic type 12 reads group 30.
  if ((tipo == 4 && !GruppiRibaltamento(s, "18")) || (tipo == 12 && !GruppiRibaltamento(s, "30"))) {
    s.CodiceMessaggio = kNessunGruppoRibaltamento;
    MostraMessaggio(s, true);
    tipo = precedente;
  }
  // Runs after a refused choice too, so the restored type is resolved and the bars are refreshed
  // in the same way.
  AdeguaTipoDisegno(s, d, tipo);
  ControllaCambioGruppo(d, tipo, precedente);
  OsservatoreProgramma& o = s.Osservatore();
  o.AggiornaBarraVisualizzazione2();
  o.AggiornaBarraElaborazioni();
  o.AggiornaNavigatore();
  o.AggiornaBarreStrumenti();
  o.AggiornaFinestre();
}

SchedaParametriDisegno PreparaParametriDisegno(const ProgettoSessione& s, int16_t t, int16_t finestra) {
  SchedaParametriDisegno p;
  p.didascalia = std::string("Parametri di Disegno [") + NomeTipoDisegno(t) + " - " +
                 (finestra == kFinestra3D ? "3D]" : "2D]");
  static constexpr const char* kCombinazioni[7] = {
      "(1)    ( G + Q ) + W",
      "(2)    G + W",
      "(A)   1.5 G+1.5 (Q+0.75 W)",
      "(B)   1.5 G+1.5 (W+0.60 Q)",
      "(C)   G+1.5 W",
      "(1)   ( 1.4 G + 1.5 Q ) + S (Massimo carico)",
      "(2)   G + S (Minimo carico verticale)",
  };
  for (int i = 0; i < 7; ++i) p.combinazioni[i] = {kCombinazioni[i], true};
  // For these four types the maximum-load caption loses the factors 1.4 and 1.5; the combination
  // keeps index 5.
  if (t == 25 || t == 26 || t == 49 || t == 54) p.combinazioni[5].testo = "(1)   ( G + Q ) + S (Massimo carico)";

  const float angolo = s.ParametriCalcolo(kParametroAngolo);
  p.direzioni = {"X", "Y"};
  // A positive angle replaces the axis names with the two perpendicular directions: 30 gives 30°
  // and 120°. Zero or a negative angle leaves X and Y.
  if (angolo > 0) p.direzioni = {Testo(angolo) + "°", Testo(static_cast<float>(angolo + 90)) + "°"};

  int16_t c = s.Disegno.CombinazioneCarico;
  const auto tra = [t](int a, int b) { return t >= a && t <= b; };
  // These types accept only combinations 0 to 4, so a current 5 or 6 falls back to 0. Types 4 and
  // 6 also lose combination 4, so for them a current 4 becomes 0 as well.
  if (t == 4 || t == 6 || t == 7 || t == 8 || t == 48 || t == 72) {
    p.combinazioni[5].abilitata = p.combinazioni[6].abilitata = false;
    if (c > 4) c = 0;
    if (t == 4 || t == 6) {
      p.combinazioni[4].abilitata = false;
      if (c == 4) c = 0;
    }
  } else if (t == 11) {
    // Type 11 keeps all seven combinations and replaces the direction names, even those just
    // derived from the angle.
    p.direzioni = {"+ Csi", "- Csi"};
  } else if (tra(12, 37) || tra(45, 47) || tra(49, 52) || tra(54, 69) || tra(73, 78) || tra(80, 85)) {
    // The mirror case: only 5 and 6 stay enabled, so a current 2 becomes 5 while a 6 is kept.
    for (int i = 0; i <= 4; ++i) p.combinazioni[i].abilitata = false;
    if (c < 5) c = 5;
  } else {
    // No combination can be chosen here, but the current index is still returned unchanged.
    for (auto& v : p.combinazioni) v.abilitata = false;
  }
  p.combinazione = c;

  if (t == 4 || t == 12)
    p.grandezze = {"Momento Stabilizzante (kgm)", "Momento Ribaltante (kgm)", "Coefficiente di Sicurezza"};
  else
    p.grandezze = {"Sforzo Normale N (kg)", "Taglio T (kg)", "Momento M (kgm)"};
  return p;
}

}  // namespace rasolt
