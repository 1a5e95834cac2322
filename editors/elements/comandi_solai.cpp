/*
 * Carries out the slab commands on one level of the model at a time, the level held in
 * s_.PianoSolai. The cursor is the 1-based RigaCorrente of PosizioneSolai, and Corrente turns it
 * into an index of the model's slab table, which is then edited directly. Commands that add,
 * remove or replace rows end in Fine, while the unify commands refresh the grid and call Cambia
 * themselves. Selection commands set flags and refresh the drawings without calling Cambia. Undo
 * and redo act on the whole session, so DopoAnnulla then brings level, grid, drawing types and
 * cursor back into agreement.
 */
#include "editors/elements/comandi_solai.h"

#include <algorithm>
#include <cmath>

#include "drawing/piano_grafica.h"
#include "drawing/stato_disegno.h"
#include "editors/elements/griglia_solai.h"
#include "editors/walls/comandi_pareti.h"
#include "editors/walls/valori_comando.h"
#include "model/annulla.h"
#include "model/indici_piani.h"
#include "model/messaggi.h"
#include "model/sessione.h"
#include "model/stato_finestre.h"
#include "model/valori_iniziali.h"
#include "platform/numeri.h"
#include "platform/servizi_ui.h"

namespace rasolt {
ComandiSolai::ComandiSolai(GrigliaSolai& griglia) : g_(griglia), s_(griglia.S()) {}

// The grid row passed on is 0-based, hence the -1. The result indexes the whole slab table, so it
// must be taken again after slabs are inserted or removed.
int ComandiSolai::Corrente() const { return g_.IndiceSolaio(s_.Finestre().PosizioneSolai.RigaCorrente - 1); }

// The flag governs only the 2D redraw; the grid, the drawing types and Cambia are handled either
// way.
void ComandiSolai::Fine(bool ridisegna) {
  g_.ShowSolai();
  g_.Ridisegna2D = ridisegna;
  ControllaDisegnoSolai();
  g_.Cambia(false);
}

// The clipboard holds a slab by value, so deleting the row or moving to another level leaves it
// usable.
void ComandiSolai::Copia() { appunti_ = s_.modello.Solai(Corrente()); }

// Overwrites the current slab whole and adds no row, so refreshing that single grid row is enough.
bool ComandiSolai::Incolla() {
  if (!appunti_) return false;
  s_.modello.Solai(Corrente()) = *appunti_;
  g_.RigaGriglia(s_.Finestre().PosizioneSolai.RigaCorrente - 1);
  g_.Ridisegna2D = true;
  g_.Cambia(false);
  return true;
}

// The only row of a level is not cut, and the clipboard then keeps its earlier content. The copy
// comes before Elimina, since afterwards the same cursor no longer points at the slab removed.
void ComandiSolai::Taglia() {
  if (g_.NumRighe() <= 1) return;
  appunti_ = s_.modello.Solai(Corrente());
  Elimina();
}

void ComandiSolai::Elimina() {
  Modello& m = s_.modello;
  PosizioneGriglia& p = s_.Finestre().PosizioneSolai;
  // Read before the deletion changes the row count. With 5 rows and the cursor on 5, only 4
  // remain, so the cursor must be brought back to the last row; from row 3 it can stay where it
  // is.
  const bool ultima = p.RigaCorrente >= g_.NumRighe();
  // A level keeps at least one slab: the only row is reset to its initial values instead of being
  // removed.
  if (g_.NumRighe() <= 1) {
    InizializzaSolaio(m, Corrente(), s_.PianoSolai);
    Fine();
    VistaSullUltimaRiga(p, g_.NumRighe());
    return;
  }
  EliminaSolaio(m, Corrente());
  Fine();
  if (ultima) VistaSullUltimaRiga(p, g_.NumRighe());
}

void ComandiSolai::Inserisci() {
  Modello& m = s_.modello;
  // The index is fixed before the insertion: the new slab takes the current position and the old
  // one moves down, so the cursor ends up on the new row.
  const int i = Corrente();
  InserisciSolaio(m, s_.PianoSolai, i);
  InizializzaSolaio(m, i, s_.PianoSolai);
  Fine();
}

int ComandiSolai::Aggiungi(int n) {
  if (n == 0) n = ChiediNumeroRighe(s_, 3);
  Modello& m = s_.modello;
  // The limit applies to the slabs of all levels together. A negative count, or one that would
  // pass the limit, adds nothing and returns 0.
  if (n <= 0 || m.NumSolai() + n > kMassimoElementi) return 0;
  for (int k = 0; k < n; ++k) {
    // Read again on each turn because every insertion moves the end of the level: if the last slab
    // is 7, three new ones go to 8, 9 and 10.
    const int i = m.Piani(s_.PianoSolai).UltimoSolaio + 1;
    InserisciSolaio(m, s_.PianoSolai, i);
    InizializzaSolaio(m, i, s_.PianoSolai);
  }
  Fine(false);
  VistaSullUltimaRiga(s_.Finestre().PosizioneSolai, g_.NumRighe());
  return n;
}

void ComandiSolai::EliminaSelezione() {
  Modello& m = s_.modello;
  const int prima = m.Piani(s_.PianoSolai).PrimoSolaio, n = g_.NumRighe();
  int selezionati = 0;
  for (int k = 0; k < n; ++k) selezionati += m.Solai(prima + k).Selezionato ? 1 : 0;
  if (selezionati == 0) {
    MostraCodice(s_, -261);
    return;
  }
  // Deleting every row one by one would leave the level empty, so this case goes to EliminaTutto,
  // which keeps a reset first row.
  if (selezionati == n) {
    EliminaTutto();
    return;
  }
  // Working from the bottom up keeps the indexes still to be visited valid. Going down, deleting
  // row 2 would bring row 3 into its place and the loop would skip it.
  for (int k = n - 1; k >= 0; --k)
    if (m.Solai(prima + k).Selezionato) EliminaSolaio(m, prima + k);
  Fine();
  InizioTabella(s_.Finestre().PosizioneSolai);
}

void ComandiSolai::EliminaTutto() {
  Modello& m = s_.modello;
  const Piano& p = m.Piani(s_.PianoSolai);
  // Stops before the first slab, whose index does not move as the ones after it go; that slab is
  // then reset.
  for (int i = p.UltimoSolaio; i > p.PrimoSolaio; --i) EliminaSolaio(m, i);
  InizializzaSolaio(m, p.PrimoSolaio, s_.PianoSolai);
  Fine();
  InizioTabella(s_.Finestre().PosizioneSolai);
}

// Replaces all the slabs of the current level with those of the level below or above. A source
// level outside 0 to NumPiani leaves everything unchanged.
void ComandiSolai::CopiaPiano(bool inferiore) {
  Modello& m = s_.modello;
  const int l = s_.PianoSolai, o = inferiore ? l - 1 : l + 1;
  if (o < 0 || o > m.NumPiani()) return;
  std::vector<Solaio> copie;
  // The source slabs are copied out first, because resizing the current level can shift the
  // indexes of the other one. For the same reason PrimoSolaio is read after AdeguaElementiPiano.
  for (int i = m.Piani(o).PrimoSolaio; i <= m.Piani(o).UltimoSolaio; ++i) copie.push_back(m.Solai(i));
  m.Piani(l).NumSolai = static_cast<int16_t>(copie.size());
  AdeguaElementiPiano(m, l);
  for (std::size_t k = 0; k < copie.size(); ++k) m.Solai(m.Piani(l).PrimoSolaio + static_cast<int>(k)) = copie[k];
  Fine();
  InizioTabella(s_.Finestre().PosizioneSolai);
}

// Adds to the selection on the level shown; slabs with schema E are left as they are.
void ComandiSolai::SelezionaTutti() {
  Modello& m = s_.modello;
  for (int k = 0; k < g_.NumRighe(); ++k) {
    Solaio& x = m.Solai(g_.IndiceSolaio(k));
    if (x.Schema != 'E') x.Selezionato = true;
  }
  g_.Ridisegna2D = true;
  g_.AggiornaDisegni(false);
}

void ComandiSolai::SelezionaPerTipo() {
  Modello& m = s_.modello;
  // The current slab's type is the criterion, and the current slab gets selected too. Rows already
  // selected stay so, which lets repeated calls gather several types.
  const Solaio c = m.Solai(Corrente());
  if (c.Schema == 'E') return;
  for (int k = 0; k < g_.NumRighe(); ++k) {
    Solaio& x = m.Solai(g_.IndiceSolaio(k));
    if (x.Schema != 'E' && x.TipoSolaio == c.TipoSolaio) x.Selezionato = true;
  }
  g_.Ridisegna2D = true;
  g_.AggiornaDisegni(false);
}

void ComandiSolai::Deseleziona() {
  // Clears the whole table, so selections left on other levels go too, unlike SelezionaTutti,
  // which stays on one level.
  for (Solaio& x : s_.modello.Solai) x.Selezionato = false;
  g_.Ridisegna2D = true;
  g_.AggiornaDisegni(false);
}

// The first M or D row decides the direction and only rows with that schema flip. Schemas M, D, M
// become D, D, D, and the next call turns them all into M.
bool ComandiSolai::MonoBidi() {
  Modello& m = s_.modello;
  char primo = 0;
  for (int k = 0; k < g_.NumRighe() && !primo; ++k) {
    const char sc = m.Solai(g_.IndiceSolaio(k)).Schema;
    if (sc == 'M' || sc == 'D') primo = sc;
  }
  if (!primo) return false;
  for (int k = 0; k < g_.NumRighe(); ++k) {
    Solaio& x = m.Solai(g_.IndiceSolaio(k));
    if (x.Schema != primo) continue;
    x.Schema = primo == 'M' ? 'D' : 'M';
    // A slab turned to D needs a percentage, so zero becomes 20. A value already set is kept, and
    // turning back to M does not clear it.
    if (primo == 'M' && x.PercentualeSchemaD == 0) x.PercentualeSchemaD = 20;
  }
  g_.ShowSolai();
  g_.Ridisegna2D = true;
  g_.Cambia(false);
  return true;
}

bool ComandiSolai::UnificaColonna(int c) {
  Modello& m = s_.modello;
  if (g_.NumRighe() <= 1) return false;
  const int r = s_.Finestre().PosizioneSolai.RigaCorrente - 1;
  const Solaio s = m.Solai(Corrente());
  if (s.Schema == 'E') return false;
  if (Ambito == AmbitoSolai::Selezionati) {
    bool qualcuno = false;
    for (int k = 0; k < g_.NumRighe(); ++k) qualcuno = qualcuno || m.Solai(g_.IndiceSolaio(k)).Selezionato;
    if (!qualcuno) {
      MostraCodice(s_, -261);
      return false;
    }
  }
  for (int k = 0; k < g_.NumRighe(); ++k) {
    Solaio& t = m.Solai(g_.IndiceSolaio(k));
    // With the cursor on row 2 of 5, r is 1: Seguenti reaches rows 3 to 5, Tutti reaches every row
    // but 2, and Selezionati goes by the flag alone, above or below the cursor.
    const bool inScopo = Ambito == AmbitoSolai::Seguenti ? k > r : Ambito == AmbitoSolai::Selezionati ? t.Selezionato
                                                                                                     : k != r;
    if (!inScopo || t.Schema == 'E') continue;
    switch (c) {
      // The type brings its thickness, loads, coefficients and HImposta along; orientation, slope
      // and schema stay those of the target.
      case 1:
        t.TipoSolaio = s.TipoSolaio;
        t.Spessore = s.Spessore;
        t.PesoProprio = s.PesoProprio;
        t.CaricoG = s.CaricoG;
        t.CaricoQ = s.CaricoQ;
        t.CoeffS = s.CoeffS;
        t.CoeffCombinazione = s.CoeffCombinazione;
        t.HImposta = s.HImposta;
        break;
      case 2: t.Spessore = s.Spessore; break;
      case 3: t.PesoProprio = s.PesoProprio; break;
      case 4: t.CaricoG = s.CaricoG; break;
      case 5: t.CaricoQ = s.CaricoQ; break;
      case 6: t.CoeffS = s.CoeffS; break;
      case 7: t.CoeffCombinazione = s.CoeffCombinazione; break;
      case 8: t.Maglia = s.Maglia; break;
      case 9: t.AngoloOrditura = s.AngoloOrditura; break;
      case 10: t.Pendenza = s.Pendenza; break;
      case 11:
        t.Schema = s.Schema;
        t.PercentualeSchemaD = s.PercentualeSchemaD;
        break;
      case 12:
        // The percentage passes only between slabs of equal schema, so it never reaches one with a
        // different scheme.
        if (t.Schema == s.Schema) t.PercentualeSchemaD = s.PercentualeSchemaD;
        break;
      case 13: t.SpintaEliminata = s.SpintaEliminata; break;
      case 14: t.HImposta = s.HImposta; break;
      default: break;
    }
  }
  g_.ShowSolai();
  g_.ControlloUpdate(c);
  g_.Cambia(false);
  return true;
}

bool ComandiSolai::UnificaCarichi() {
  Modello& m = s_.modello;
  if (g_.NumRighe() <= 1) return false;
  const int r = s_.Finestre().PosizioneSolai.RigaCorrente - 1;
  const Solaio s = m.Solai(Corrente());
  if (s.Schema == 'E') return false;
  for (int k = 0; k < g_.NumRighe(); ++k) {
    Solaio& t = m.Solai(g_.IndiceSolaio(k));
    // "Tutti i solai" reaches every slab of the level, as Unifica Colonna does.
    const bool inScopo = Ambito == AmbitoSolai::Seguenti    ? k > r
                         : Ambito == AmbitoSolai::Selezionati ? k > r && t.Selezionato
                                                              : k != r;
    if (!inScopo || t.Schema == 'E') continue;
    t.PesoProprio = s.PesoProprio;
    t.CaricoG = s.CaricoG;
    t.CaricoQ = s.CaricoQ;
    t.CoeffS = s.CoeffS;
    t.CoeffCombinazione = s.CoeffCombinazione;
  }
  g_.ShowSolai();
  g_.Ridisegna2D = false;
  g_.Cambia(false);
  return true;
}

bool ComandiSolai::SpostaSolai(int livello) {
  if (livello < 0 || livello > s_.modello.NumPiani()) return false;
  const int16_t prima = s_.PianoSolai;
  s_.PianoSolai = static_cast<int16_t>(livello);
  g_.ShowSolai();
  int16_t& tipo = s_.Disegno.TipoDisegno2D;
  // The drawing type is converted only when crossing between level 0 and the floors above; moves
  // among upper floors keep it.
  if (prima > 0 && livello == 0) {
    tipo = TipoAlleFondazioni(tipo);
  } else if (prima == 0 && livello > 0) {
    // Default state used when the grid has no drawing attached.
    StatoDisegno senzaFinestre;
    tipo = TipoAlPiano(s_, g_.Disegno() ? *g_.Disegno() : senzaFinestre, static_cast<int16_t>(livello), tipo);
  }
  s_.PianoGrafica2D = static_cast<int16_t>(livello);
  g_.Ridisegna2D = true;
  g_.AggiornaDisegni(true);
  PosizioneGriglia& pos = s_.Finestre().PosizioneSolai;
  if (pos.RigaCorrente > g_.NumRighe()) InizioTabella(pos);
  return true;
}

void ComandiSolai::ControllaDisegnoSolai() {
  int16_t& t2 = s_.Disegno.TipoDisegno2D;
  int16_t& t3 = s_.Disegno.TipoDisegno3D;
  // These two sets of types do not overlap, so a type left from the other kind of level is
  // replaced: 44 on a floor above 0 becomes 41, while 43 stays.
  const auto fondazione = [](int16_t t) { return t == 42 || t == 44 || t == 87; };
  const auto piano = [](int16_t t) { return (t >= 38 && t <= 41) || t == 43; };
  if (s_.PianoSolai == 0) {
    if (!fondazione(t2)) t2 = 42;
    if (!fondazione(t3)) t3 = 42;
  } else {
    if (!piano(t2)) t2 = 41;
    if (!piano(t3)) t3 = 41;
  }
}

bool ComandiSolai::Annulla() {
  // The rasolt:: prefix is needed because the member of the same name hides the free function.
  if (!rasolt::Annulla(s_)) return false;
  DopoAnnulla();
  return true;
}

bool ComandiSolai::Ripristina() {
  if (!rasolt::Ripristina(s_)) return false;
  DopoAnnulla();
  return true;
}

void ComandiSolai::DopoAnnulla() {
  // Cells and cursor are saved before ShowSolai refreshes the grid, so that the changed cell can
  // be found by comparison.
  const CelleGriglia prima = LeggiCelle(g_);
  PosizioneGriglia posizione = s_.Finestre().PosizioneSolai;
  const int16_t pianoPrima = s_.PianoSolai;
  s_.GrigliaFondazioniValida = false;
  s_.GrigliaParetiValida = false;
  s_.GrigliaSolaiValida = false;
  const int16_t n = static_cast<int16_t>(s_.modello.NumPiani());
  // The restored model may have fewer levels: with level 3 shown and 2 left, the grid and both
  // drawings move to 2.
  if (s_.PianoSolai > n) s_.PianoSolai = s_.PianoGrafica2D = s_.PianoGrafica3D = n;
  g_.ShowSolai();
  g_.Ridisegna2D = true;
  ControllaDisegnoSolai();
  g_.Cambia(true);
  // The cursor goes to the cell the undo changed on the floor shown.
  if (s_.PianoSolai == pianoPrima) PosizioneDopoAnnulla(posizione, prima, g_);
  else InizioTabella(posizione);
  s_.Finestre().PosizioneSolai = posizione;
}

std::optional<std::string> ComandiSolai::AvviaSpinta() {
  const Solaio& x = s_.modello.Solai(Corrente());
  if (x.Pendenza == 0) {
    s_.TestoMessaggio = "Il solaio " + std::to_string(s_.Finestre().PosizioneSolai.RigaCorrente) +
                        " non è inclinato (pendenza = 0%).";
    s_.CodiceMessaggio = -1048;
    MostraMessaggio(s_);
    return std::nullopt;
  }
  return std::string("SPINTA: Inserire la luce del solaio sul piano orizzontale (m).");
}

bool ComandiSolai::Spinta(const std::string& testo) {
  const Solaio& x = s_.modello.Solai(Corrente());
  const float l = static_cast<float>(LeggiUnValore(testo).value_or(0));
  const float f = x.Pendenza / 100.0f;
  const float den = f * f * l + l;
  // Text without a number counts as a zero span and ends here, as does a span so large that the
  // denominator overflows.
  if (l == 0 || den == 0 || !std::isfinite(den)) {
    s_.CodiceMessaggio = -1016;
    s_.TestoMessaggio = std::string("Comando non eseguito:") + Cr + "sono stati inseriti valori non corretti";
    MostraMessaggio(s_);
    return false;
  }
  // Thrust per unit of load, equal to l·f / (2·(1 + f²)). With slope 30% and l = 4, f is 0.3, the
  // denominator 4.36 and k about 0.55, so a permanent load of 500 gives 275 kg/ml.
  const float k = (l * l / 2 * f) / den;
  const double permanente = (x.PesoProprio + x.CaricoG) * static_cast<double>(k);
  const double accidentale = x.CaricoQ * static_cast<double>(k);
  const double angolo = std::atan(static_cast<double>(f)) * 180 / PiGreco;
  const std::string n = std::to_string(s_.Finestre().PosizioneSolai.RigaCorrente);
  const std::string t = "La Forza Orizzontale distribuita prodotta dal solaio n°" + n + ",\r\ncon pendenza " +
                        std::to_string(x.Pendenza) + "% (pari a " + Format(angolo, "0.00") +
                        "° )\r\nsulla luce orizzontale l=" + Testo(l) + ", è pari a:\r\n\r\nPermanente = " +
                        Format(permanente, "0") + " kg/ml; Accidentale = " + Format(accidentale, "0") + " kg/ml";
  s_.UI().MostraTesto("Spinta da solaio inclinato", t);
  // The slabs are not changed: the level is shown again without a change recorded.
  g_.ShowSolai();
  g_.Ridisegna2D = false;
  ControllaDisegnoSolai();
  return true;
}

}  // namespace rasolt
