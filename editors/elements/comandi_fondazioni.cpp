// The foundation window's commands. Foundations are added and removed through the model's own
// operations; a typed command works on a copy of the model, so a refused text, or a result that
// would not fit its field, leaves the model as it was.
#include "editors/elements/comandi_fondazioni.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "drawing/stato_disegno.h"
#include "editors/elements/fondazioni_da_pareti.h"
#include "editors/elements/griglia_fondazioni.h"
#include "editors/walls/asse_elemento.h"
#include "editors/walls/valori_comando.h"
#include "model/annulla.h"
#include "model/geometria.h"
#include "model/geometria_elemento.h"
#include "model/indici_piani.h"
#include "model/messaggi.h"
#include "model/riferimenti.h"
#include "model/riferimenti_allineamenti.h"
#include "model/sessione.h"
#include "model/stato_finestre.h"
#include "model/valori_iniziali.h"
#include "platform/errori.h"
#include "platform/numeri.h"
#include "platform/servizi_ui.h"
#include "platform/testo.h"

namespace rasolt {
namespace {

bool Contiene(const std::string& t, char c) { return t.find(c) != std::string::npos; }
// The test is for capital X or Y; typed text meets it because Esegui passes it through Maiuscolo
// first.
bool HaDirezione(const std::string& t) { return Contiene(t, 'X') || Contiene(t, 'Y'); }

// Called once sides, centroid or angle have been written by hand, so that the stored geometry
// follows them. SezioneRettangolare also relies on it to turn a foundation of another shape into a
// rectangle.
void Rettangolo(Fondazione& f) { AggiornaGeometriaFondazione(f, true, false); }

// The label of the wall `i`: its kind letter, its number within storey s, the storey (M.3.1).
std::string SiglaParete(const Modello& m, int i, int s) {
  // Wall numbers run through the whole model, so the storey's first wall is taken off: wall 7 in a
  // storey starting at 5 gives 7 - 5 + 1 = 3. An empty type is allowed for and leaves the label
  // starting with the dot.
  const std::string tipo(Rifila(m.Pareti(i).Tipologia));
  return tipo.substr(0, tipo.empty() ? 0 : 1) + "." + std::to_string(i - m.Piani(s).PrimaParete + 1) + "." +
         std::to_string(s);
}

}  // namespace

ComandiFondazioni::ComandiFondazioni(GrigliaFondazioni& griglia) : g_(griglia), s_(griglia.S()) {}

int ComandiFondazioni::Corrente() const {
  // The stored row may lie outside the table after rows have gone, so it is brought back to 1..N.
  // With no foundations the upper bound is still 1, which keeps the clamp valid; the result is
  // then 1 although no such row exists, a case Elimina handles by inserting it.
  return std::clamp<int>(s_.Finestre().PosizioneFondazioni.RigaCorrente, 1, std::max(1, s_.modello.NumFondazioni()));
}

// Shared ending of the commands that change rows: the grid is shown from the model and the redraw
// flags are set before Cambia is called. Passing false overwrites both flags, so an earlier
// request to redraw is dropped too.
void ComandiFondazioni::Fine(bool ridisegna) {
  g_.ShowFondazioni();
  g_.Ridisegna2D = g_.Ridisegna3D = ridisegna;
  ControllaDisegnoFondazioni(s_);
  g_.Cambia(false, true);
}

// --- Rows -------------------------------------------------------------------------------------

void ComandiFondazioni::Copia() { appunti_ = s_.modello.Fondazioni(Corrente()); }

// Pasting overwrites the whole current row and adds none, so the number of foundations stays the
// same. The clipboard keeps its record and can be pasted again on other rows.
bool ComandiFondazioni::Incolla() {
  // Before any copy or cut there is nothing to paste.
  if (!appunti_) return false;
  s_.modello.Fondazioni(Corrente()) = *appunti_;
  Fine();
  return true;
}

// With one row left nothing happens, and the clipboard keeps what it held. Otherwise the record is
// copied first, because Elimina destroys it.
void ComandiFondazioni::Taglia() {
  if (s_.modello.NumFondazioni() <= 1) return;
  appunti_ = s_.modello.Fondazioni(Corrente());
  Elimina();
}

// The table keeps at least one row: the last remaining foundation is reset to its initial values
// instead of being removed, and an empty model gets a row first.
void ComandiFondazioni::Elimina() {
  Modello& m = s_.modello;
  PosizioneGriglia& p = s_.Finestre().PosizioneFondazioni;
  const int c = Corrente();
  // Worked out before the deletion, because the count changes with it: deleting row 5 of 5 leaves
  // 4, and the view then has to move to row 4.
  const bool ultima = c >= m.NumFondazioni();
  if (m.NumFondazioni() <= 1) {
    if (m.NumFondazioni() == 0) InserisciFondazione(m, 1);
    InizializzaFondazione(m, 1);
  } else {
    EliminaFondazione(m, c);
  }
  Fine();
  if (ultima) VistaSullUltimaRiga(p, m.NumFondazioni());
}

void ComandiFondazioni::Inserisci() {
  Modello& m = s_.modello;
  // At the limit the command ends without a message and without touching the grid.
  if (m.NumFondazioni() >= kMassimoElementi) return;
  const int c = Corrente();
  InserisciFondazione(m, c);
  InizializzaFondazione(m, c);
  Fine();
}

// Zero means that the number of rows is asked of the user. The result is the number of rows added,
// and it is all or nothing: a number that is not positive, or that would pass the limit, adds none
// and returns 0.
int ComandiFondazioni::Aggiungi(int n) {
  if (n == 0) n = ChiediNumeroRighe(s_, 2);
  Modello& m = s_.modello;
  if (n <= 0 || m.NumFondazioni() + n > kMassimoElementi) return 0;
  for (int k = 0; k < n; ++k) {
    // Read again on each pass because the count grows: with 5 rows and n = 2 the new ones are 6
    // and 7.
    const int f = m.NumFondazioni() + 1;
    InserisciFondazione(m, f);
    InizializzaFondazione(m, f);
  }
  // New foundations have no size: nothing to redraw.
  Fine(false);
  VistaSullUltimaRiga(s_.Finestre().PosizioneFondazioni, m.NumFondazioni());
  return n;
}

// Counts the selected rows first, since two cases need another path: all selected goes to
// EliminaTutto, which leaves one initial row, and none selected gives message -261. An empty model
// has 0 selected out of 0 and so also takes the first path.
void ComandiFondazioni::EliminaSelezione() {
  Modello& m = s_.modello;
  int scelte = 0;
  for (const Fondazione& f : m.Fondazioni) scelte += f.Selezionato ? 1 : 0;
  if (scelte == m.NumFondazioni()) {
    EliminaTutto();
    return;
  }
  if (scelte == 0) {
    MostraCodice(s_, -261);
    return;
  }
  // Runs from the last row down because a deletion renumbers the rows after it. Going up with 2
  // and 3 selected, deleting 2 would turn 3 into 2 and the loop would pass over it.
  for (int i = m.NumFondazioni(); i >= 1; --i)
    if (m.Fondazioni(i).Selezionato) EliminaFondazione(m, i);
  Fine();
  InizioTabella(s_.Finestre().PosizioneFondazioni);
}

void ComandiFondazioni::EliminaTutto() {
  Modello& m = s_.modello;
  while (m.NumFondazioni() > 1) EliminaFondazione(m, m.NumFondazioni());
  if (m.NumFondazioni() == 0) InserisciFondazione(m, 1);
  InizializzaFondazione(m, 1);
  // Marks the row left behind as a mere placeholder: the ALLINEAMENTO command removes it before
  // adding its own foundations.
  TabellaVuota = true;
  Fine();
  // The grid may have no drawing attached, and the MostraDisegni callback may be unset, hence the
  // two tests.
  if (StatoDisegno* d = g_.Disegno()) AzzeraStatoVista(*d);
  if (MostraDisegni) MostraDisegni();
  InizioTabella(s_.Finestre().PosizioneFondazioni);
}

// --- Selection --------------------------------------------------------------------------------

bool ComandiFondazioni::Seleziona() {
  // A cancelled dialog, or none installed, returns false before the existing selection is touched.
  CriteriScelti scelti;
  if (!DialogoSelezione || !DialogoSelezione(scelti)) return false;
  SelezionaConCriteri(scelti);
  return true;
}

// Rebuilds the selection by testing every row against the ticked criteria, several of which
// compare it with the current row. With AlmenoUna one satisfied criterion is enough; otherwise all
// the ticked ones must hold. With 7 and 15 ticked, that means same type or Lx >= Ly in the first
// mode, and both in the second.
void ComandiFondazioni::SelezionaConCriteri(const CriteriScelti& scelti) {
  Modello& m = s_.modello;
  const auto& cr = scelti.Criteri;
  const int c = Corrente();
  const Fondazione corrente = m.Fondazioni(c);
  // The old flags, kept from index 0 while foundations count from 1, hence the i - 1 when they are
  // read back.
  std::vector<bool> prima;
  for (Fondazione& f : m.Fondazioni) {
    prima.push_back(f.Selezionato);
    f.Selezionato = false;
  }
  // The criteria that have a meaning for foundations; a tick on another index has no part in the
  // test, apart from 24, which is read separately below.
  static constexpr int kCriteri[] = {0, 1, 2, 3, 4, 7, 8, 9, 11, 13, 15, 16};
  const auto soddisfa = [&](int k, int i, const Fondazione& f) {
    switch (k) {
      case 0: return true;
      case 1: return i == c;
      case 2: return i > c;
      case 3: return i < c;
      case 4: return f.Disegnato;
      case 7: return f.CodiceTipologia == corrente.CodiceTipologia;
      case 8: return f.Sigla == corrente.Sigla;
      case 9: return f.Allineamento == corrente.Allineamento;
      case 11: return f.TipoMateriale == corrente.TipoMateriale;
      case 13: return f.CaricoGDistribuito > 0 || f.CaricoQDistribuito > 0;
      case 15: return f.Lx >= f.Ly;
      // In the mode of all criteria a square foundation lies along X only.
      case 16: return scelti.AlmenoUna ? f.Ly >= f.Lx : f.Ly > f.Lx;
      default: return false;
    }
  };
  // Needed by the mode of all criteria: there each row starts as chosen and is ruled out by a
  // failed test, so with nothing ticked the whole table would end up selected.
  const bool qualcuno = std::any_of(std::begin(kCriteri), std::end(kCriteri),
                                    [&](int k) { return cr[static_cast<std::size_t>(k)]; });
  bool trovate = false;
  for (int i = 1; i <= m.NumFondazioni(); ++i) {
    Fondazione& f = m.Fondazioni(i);
    bool scelta = false;
    if (scelti.AlmenoUna) {
      for (int k : kCriteri) scelta = scelta || (cr[static_cast<std::size_t>(k)] && soddisfa(k, i, f));
    } else if (qualcuno) {
      scelta = true;
      for (int k : kCriteri) scelta = scelta && (!cr[static_cast<std::size_t>(k)] || soddisfa(k, i, f));
    }
    f.Selezionato = scelta;
    trovate = trovate || scelta;
  }
  // Judged on this search alone, before the old selection is merged back: the message can appear
  // while rows chosen earlier stay selected.
  if (!trovate) MostraCodice(s_, -203);
  // Adds the result to the previous selection: rows not matched now get their old flag back, so
  // the outcome is the union of the two.
  if (cr[24])
    for (int i = 1; i <= m.NumFondazioni(); ++i)
      if (!m.Fondazioni(i).Selezionato) m.Fondazioni(i).Selezionato = prima[static_cast<std::size_t>(i - 1)];
  s_.Finestre().PosizioneFondazioni.RigaCorrente = c;
  g_.ShowFondazioni();
  g_.Ridisegna2D = g_.Ridisegna3D = true;
  g_.AggiornaDisegni(false);
}

void ComandiFondazioni::InvertiSelezione() {
  for (Fondazione& f : s_.modello.Fondazioni) f.Selezionato = !f.Selezionato;
  g_.ShowFondazioni();
  g_.Ridisegna2D = g_.Ridisegna3D = true;
  g_.Cambia(false, true);
}

void ComandiFondazioni::Deseleziona() {
  for (Fondazione& f : s_.modello.Fondazioni) f.Selezionato = false;
  g_.Ridisegna2D = g_.Ridisegna3D = true;
  g_.AggiornaDisegni(false);
  g_.GrigliaDaFondazioni();
}

// Mode 0 shows all, 1 shows just the selection, 2 adds the selection to what is shown, and other
// values hide the selection. With A and B shown and B and C selected, mode 1 gives B and C, mode 2
// gives A, B and C, mode 3 gives A.
void ComandiFondazioni::Disegna(int modo) {
  for (Fondazione& f : s_.modello.Fondazioni) {
    switch (modo) {
      case 0: f.Disegnato = true; break;
      case 1: f.Disegnato = f.Selezionato; break;
      case 2: f.Disegnato = f.Disegnato || f.Selezionato; break;
      default: f.Disegnato = f.Disegnato && !f.Selezionato; break;
    }
  }
  g_.ShowFondazioni();
  g_.Ridisegna2D = g_.Ridisegna3D = true;
  g_.AggiornaDisegni(false);
}

// --- Unify and references ---------------------------------------------------------------------

bool ComandiFondazioni::InScopo(int i, int c) const {
  // Seguenti leaves out the current row itself, while the default scope takes it in, so the source
  // row can also be one of the targets.
  switch (Ambito) {
    case AmbitoUnifica::Seguenti: return i > c;
    case AmbitoUnifica::Selezionate: return s_.modello.Fondazioni(i).Selezionato;
    default: return true;
  }
}

// Copies one column of the current row onto the rows in scope. False means that nothing was
// changed: a single row, a source that is not rectangular for the size columns 8 to 12, an empty
// selection, or a column that cannot be unified.
bool ComandiFondazioni::UnificaColonna(int k) {
  Modello& m = s_.modello;
  if (m.NumFondazioni() <= 1) return false;
  const int c = Corrente();
  // Held by value, so the source stays fixed while the loop writes to the rows, its own included.
  const Fondazione sorgente = m.Fondazioni(c);
  if (!sorgente.Rettangolare && k >= 8 && k <= 12) {
    MostraCodice(s_, -308);
    return false;
  }
  if (Ambito == AmbitoUnifica::Selezionate &&
      std::none_of(m.Fondazioni.begin(), m.Fondazioni.end(), [](const Fondazione& f) { return f.Selezionato; })) {
    MostraCodice(s_, -261);
    return false;
  }
  if (k < 1 || k == 6 || k == 7 || k >= kNumColonneFondazioni) return false;
  for (int i = 1; i <= m.NumFondazioni(); ++i) {
    if (!InScopo(i, c)) continue;
    Fondazione& t = m.Fondazioni(i);
    const Fondazione& s = sorgente;
    switch (k) {
      case 1: t.Disegnato = s.Disegnato; break;
      case 2: t.Piano = s.Piano; break;
      case 3:
        // The type's text and its code must change together, since selections and wall tests go by
        // the code.
        t.Tipologia = s.Tipologia;
        t.CodiceTipologia = s.CodiceTipologia;
        break;
      case 4: t.Sigla = s.Sigla; break;
      case 5: t.Allineamento = s.Allineamento; break;
      case 8:
      case 9:
      case 10:
      case 11:
      case 12:
        // Rows of another shape are passed over without a message: size, centroid and angle are
        // unified among rectangles.
        if (!t.Rettangolare) break;
        if (k == 8) t.Lx = s.Lx;
        if (k == 9) t.Ly = s.Ly;
        if (k == 10) t.Xg = s.Xg;
        if (k == 11) t.Yg = s.Yg;
        if (k == 12) t.Angolo = s.Angolo;
        Rettangolo(t);
        break;
      case 13: t.SpessoreSuola = s.SpessoreSuola; break;
      case 14:
      case 15:
      case 16:
        if (!t.Rettangolare) break;
        if (k == 14) t.AltezzaAnima = s.AltezzaAnima;
        if (k == 15) t.SpessoreAnima = s.SpessoreAnima;
        if (k == 16) t.DistanzaAnima = s.DistanzaAnima;
        break;
      case 17: t.QuotaEstradosso = s.QuotaEstradosso; break;
      case 18:
        // A material brings its specific weight with it; column 19 below changes the weight and
        // leaves the material alone.
        t.TipoMateriale = s.TipoMateriale;
        t.PesoSpecifico = s.PesoSpecifico;
        break;
      case 19: t.PesoSpecifico = s.PesoSpecifico; break;
      case 20: t.CaricoGDistribuito = s.CaricoGDistribuito; break;
      case 21: t.CaricoQDistribuito = s.CaricoQDistribuito; break;
      case 22: t.CoeffSDistribuito = s.CoeffSDistribuito; break;
      default: break;
    }
  }
  g_.ShowFondazioni();
  g_.ControlloUpdate(k);
  g_.Cambia(false, k != 1);
  return true;
}

// Gives the rectangular foundations in scope the width of the current one. Width is the side
// across the alignment, so it can be read from one side and written to the other.
bool ComandiFondazioni::UnificaLarghezza() {
  Modello& m = s_.modello;
  if (m.NumFondazioni() <= 1) return false;
  const int c = Corrente();
  const Fondazione& s = m.Fondazioni(c);
  if (!s.Rettangolare) {
    MostraCodice(s_, -308);
    return false;
  }
  // Along X the width is Ly, along Y it is Lx, and without a direction it is the shorter side. A
  // source on 1X with Lx 4.00 and Ly 0.60 gives 0.60, which a target on 2Y receives as its Lx. The
  // value is taken before the loop, which may rewrite the source row.
  const float w = Contiene(s.Allineamento, 'X')   ? s.Ly
                  : Contiene(s.Allineamento, 'Y') ? s.Lx
                                                  : std::min(s.Lx, s.Ly);
  for (int i = 1; i <= m.NumFondazioni(); ++i) {
    Fondazione& t = m.Fondazioni(i);
    if (!InScopo(i, c) || !t.Rettangolare) continue;
    // A target without direction takes the width on its shorter side, on Ly when the two are
    // equal. If both sides are zero it has no size yet and is left so.
    if (Contiene(t.Allineamento, 'X')) t.Ly = w;
    else if (Contiene(t.Allineamento, 'Y')) t.Lx = w;
    else if (t.Lx > 0 || t.Ly > 0) (t.Lx < t.Ly ? t.Lx : t.Ly) = w;
    Rettangolo(t);
  }
  Fine();
  return true;
}

// Lines up the foundations of the same alignment by moving them across it; their position along it
// does not change.
bool ComandiFondazioni::UnificaBaricentri() {
  Modello& m = s_.modello;
  if (m.NumFondazioni() <= 1) return false;
  const int c = Corrente();
  const Fondazione s = m.Fondazioni(c);
  if (!s.Rettangolare) {
    MostraCodice(s_, -308);
    return false;
  }
  if (!HaDirezione(s.Allineamento)) return false;
  const bool suX = !Contiene(s.Allineamento, 'Y');
  for (int i = 1; i <= m.NumFondazioni(); ++i) {
    Fondazione& t = m.Fondazioni(i);
    if (!InScopo(i, c) || !t.Rettangolare || t.Allineamento != s.Allineamento) continue;
    // With a source on 1X at Yg 5.00, a target at Yg 5.20 moves by (0, -0.20) and keeps its Xg.
    SpostaElemento(t, suX ? 0.0 : static_cast<double>(s.Xg) - t.Xg, suX ? static_cast<double>(s.Yg) - t.Yg : 0.0);
    Rettangolo(t);
  }
  Fine();
  return true;
}

// Labels each foundation after the nearest wall, centroid to centroid, among those of the same
// alignment that are marked as having a foundation. Walls of all storeys compete. Without a
// candidate the old label is replaced by an empty one.
void ComandiFondazioni::RiferisciSigla() {
  Modello& m = s_.modello;
  for (Fondazione& f : m.Fondazioni) {
    int migliore = 0;
    float minimo = 999999;
    for (int i = 1; i <= m.NumPareti(); ++i) {
      const Parete& w = m.Pareti(i);
      if (!w.ConFondazione || w.Allineamento != f.Allineamento) continue;
      const float d = CalcolaDistanza({w.Xg, w.Yg}, {f.Xg, f.Yg});
      // The strict comparison leaves a tie to the wall with the lower number.
      if (d < minimo) {
        minimo = d;
        migliore = i;
      }
    }
    f.Sigla = migliore == 0 ? "" : SiglaParete(m, migliore, TrovaPianoParete(m, migliore));
  }
  Fine();
}

bool ComandiFondazioni::RiferisciAllineamenti() {
  if (!AssegnaAllineamenti(s_.modello, 0)) {
    MostraCodice(s_, -112);
    return false;
  }
  Fine();
  return true;
}

// Refuses a foundation that is already rectangular. One row changes, so that grid row alone is
// rewritten; RigaGriglia is given an index counted from 0.
bool ComandiFondazioni::SezioneRettangolare() {
  Fondazione& f = s_.modello.Fondazioni(Corrente());
  if (f.Rettangolare) return false;
  Rettangolo(f);
  g_.RigaGriglia(Corrente() - 1);
  g_.Ridisegna2D = g_.Ridisegna3D = true;
  g_.Cambia(false, true);
  return true;
}

void ComandiFondazioni::CreaDaPareti() {
  // The returned flag decides whether a later ALLINEAMENTO treats the present rows as placeholders
  // and deletes them.
  TabellaVuota = CreaFondazioniDaPareti(s_.modello, Continue);
  g_.ShowFondazioni();
  g_.Ridisegna2D = g_.Ridisegna3D = true;
  g_.Cambia(false, true);
  InizioTabella(s_.Finestre().PosizioneFondazioni);
}

// --- Undo -------------------------------------------------------------------------------------

bool ComandiFondazioni::Annulla() {
  // The qualifier is needed: inside the class the bare name would find this method and hide the
  // model's function.
  if (!rasolt::Annulla(s_)) return false;
  DopoAnnulla();
  return true;
}

bool ComandiFondazioni::Ripristina() {
  if (!rasolt::Ripristina(s_)) return false;
  DopoAnnulla();
  return true;
}

// Runs once the model has already been put back, while the grid still shows the old cells. These
// are read first, because ShowFondazioni overwrites them and the changed cell is found by
// comparing before and after.
void ComandiFondazioni::DopoAnnulla() {
  const CelleGriglia prima = LeggiCelle(g_);
  // Worked on as a copy and written back at the end, so the position chosen after the undo
  // replaces whatever the refresh has set.
  PosizioneGriglia posizione = s_.Finestre().PosizioneFondazioni;
  // The undo acts on the whole session, not on foundations alone, so the wall and slab grids are
  // marked out of date as well.
  s_.GrigliaParetiValida = false;
  s_.GrigliaSolaiValida = false;
  s_.GrigliaFondazioniValida = false;
  g_.ShowFondazioni();
  g_.Ridisegna2D = g_.Ridisegna3D = true;
  ControllaDisegnoFondazioni(s_);
  g_.Cambia(true, true);
  // The cursor goes to the cell the undo changed.
  PosizioneDopoAnnulla(posizione, prima, g_);
  s_.Finestre().PosizioneFondazioni = posizione;
}

// --- Typed commands ---------------------------------------------------------------------------

bool ComandiFondazioni::Domanda(const std::string& parola, int numero) {
  const char* verbo = parola == "STIRA" ? "stirando" : parola == "UNISCI" ? "unificando" : "dividendo";
  const std::string testo = "La fondazione " + std::to_string(numero) + " non è rettangolare:" + Cr + "il comando " +
                            parola + " la trasformerà in fondazione rettangolare" + Cr + verbo +
                            " il rettangolo rappresentativo." + Cr + Cr + "Proseguire con l'esecuzione del comando " +
                            parola + " ?";
  // The second button, No, is the default, and any answer other than Yes counts as a refusal.
  return s_.UI().Messaggio(testo, Stile::SiNo | Stile::Predefinito2, "Comando " + parola) == RispSi;
}

// Prepares a typed command: checks that it can start, asks what must be asked beforehand, and
// returns the prompt for the text that Esegui will receive. No value means that the command does
// not start: nothing selected, a refusal, a wrong storey or an unknown word.
std::optional<std::string> ComandiFondazioni::Avvia(const std::string& parola) {
  Modello& m = s_.modello;
  const int c = Corrente();
  const Fondazione& f = m.Fondazioni(c);
  if (parola == "SPOSTA SELEZIONE" || parola == "COPIA SELEZIONE") {
    if (std::none_of(m.Fondazioni.begin(), m.Fondazioni.end(), [](const Fondazione& x) { return x.Selezionato; })) {
      MostraCodice(s_, -261);
      return std::nullopt;
    }
  }
  // For UNISCI this covers the current foundation; the other one is known after the number is
  // typed, so EseguiComando asks about it.
  if ((parola == "STIRA" || parola == "UNISCI" || parola == "DIVIDI") && !f.Rettangolare && !Domanda(parola, c))
    return std::nullopt;
  if (parola.rfind("ALLARGA", 0) == 0) {
    // Reset first because the question is skipped when all foundations are rectangular, and a Yes
    // from an earlier command would otherwise remain. EseguiComando reads the answer later.
    RispostaAllarga = RispNo;
    if (std::any_of(m.Fondazioni.begin(), m.Fondazioni.end(), [](const Fondazione& x) { return !x.Rettangolare; })) {
      const std::string testo = std::string("i comandi di allargamento delle fondazioni agiscono") + Cr +
                                "automaticamente sulle fondazioni rettangolari." + Cr + Cr +
                                "Applicare l'allargamento anche alle eventuali" + Cr +
                                "altre fondazioni, trasformandole in rettangolari ?";
      RispostaAllarga = s_.UI().Messaggio(testo, Stile::SiNo | Stile::Predefinito2, "Comando ALLARGA");
    }
    return parola +
           ": Inserire la variazione di larghezza [metri] (+ = allargamento, - = restringimento), es.: +0.20";
  }
  if (parola == "LEGGI PARETE") {
    if (!ControllaPianoFondazione(m, c)) {
      s_.CodiceMessaggio = -1016;
      s_.TestoMessaggio = "La fondazione " + std::to_string(c) + " non ha piano sovrastante corretto:" + Cr +
                          "impossibile eseguire il comando";
      MostraMessaggio(s_);
      return std::nullopt;
    }
    return "LEGGI PARETE: Inserire il n° della parete del piano " + std::to_string(f.Piano);
  }
  static const std::map<std::string, std::string> prompt = {
      {"SPOSTA", "SPOSTA: Inserire lo spostamento [metri] del baricentro, es.: +0.40,-0.25"},
      {"SPOSTA SELEZIONE",
       "SPOSTA SELEZIONE: Inserire lo spostamento [metri] dei baricentri, secondo X e Y. Es.: +0.40,-0.25"},
      {"STIRA",
       "STIRA: Inserire lo spostamento [metri] dei vertici iniziale e finale (+ = allungamento, - = "
       "accorciamento), es.: +0.15,-0.50"},
      {"COPIA", "COPIA: Inserire la distanza [metri] del baricentro della nuova fondazione, es.: +2.60,-4.10"},
      {"COPIA SELEZIONE",
       "COPIA SELEZIONE: Inserire la distanza [metri] dei baricentri delle nuove fondazioni, es.: +2.60,-4.10"},
      {"UNISCI", "UNISCI: Inserire la fondazione (successiva, sullo stesso allineamento) da unire alla n°"},
      {"DIVIDI", "DIVIDI: Inserire il numero di parti in cui dividere la fondazione n°"},
      {"ALLINEAMENTO",
       "ALLINEAMENTO: Inserire l'allineamento, il piano di appartenenza, la larghezza di fondazione [metri], es.: "
       "1X,1,0.60"},
      {"CERCHIO", "SEZIONE CIRCOLARE (PALO): Inserire il diametro [metri]. Es.: 0.30"},
  };
  const auto p = prompt.find(parola);
  if (p == prompt.end()) return std::nullopt;
  // These two prompts end in "n°" and are completed with the current row's number.
  if (parola == "UNISCI" || parola == "DIVIDI") return p->second + std::to_string(c);
  return p->second;
}

// Commands write straight to the session's model and may stop halfway; on failure the copy taken
// here is put back whole, which is why they can return false after partial changes.
bool ComandiFondazioni::Esegui(const std::string& parola, const std::string& grezzo, bool esci) {
  const std::string testo = Maiuscolo(std::string(Rifila(grezzo)));
  const Modello prima = s_.modello;
  // Saved along with the model because ALLINEAMENTO clears this flag when it removes the
  // placeholder rows.
  const bool vuota = TabellaVuota;
  bool fatto = false;
  try {
    fatto = EseguiComando(parola, testo);
  } catch (const ErroreRunTime&) {
    fatto = false;  // a result past its field: refused like an unusable text
  }
  if (!fatto) {
    s_.modello = prima;
    TabellaVuota = vuota;
    g_.GrigliaDaFondazioni();
    // Set when the user has answered No to the question within UNISCI: the refusal is their own,
    // so no message follows. It is cleared for the next command.
    if (!fermato_) {
      s_.CodiceMessaggio = -1016;
      s_.TestoMessaggio = TestoComandoNonEseguito(parola);
      MostraMessaggio(s_);
    }
    fermato_ = false;
    return false;
  }
  if (esci && parola == "CERCHIO") return true;
  Fine();
  return true;
}

bool ComandiFondazioni::CopiaSpostata(int indice, double dx, double dy) {
  Modello& m = s_.modello;
  if (m.NumFondazioni() >= kMassimoElementi) return false;
  // A copy by value, since inserting a row may move the records and leave a reference dangling.
  // The new row goes to the end, so the numbers of the existing ones still hold for COPIA
  // SELEZIONE.
  Fondazione copia = m.Fondazioni(indice);
  SpostaElemento(copia, dx, dy);
  const int f = m.NumFondazioni() + 1;
  InserisciFondazione(m, f);
  m.Fondazioni(f) = std::move(copia);
  return true;
}

bool ComandiFondazioni::EseguiComando(const std::string& parola, const std::string& testo) {
  Modello& m = s_.modello;
  const int c = Corrente();
  double a = 0, b = 0;
  // Every command of two values moves or stretches by a shift in metres.
  const bool due = LeggiSpostamento(testo, a, b);
  const std::optional<double> letto = LeggiUnValore(testo);
  const double uno = letto.value_or(0);
  // These commands need one number and are refused here without it, so the 0 put in place of a
  // missing value is not used by them.
  const bool unValore = parola == "UNISCI" || parola == "DIVIDI" || parola.rfind("ALLARGA", 0) == 0 ||
                        parola == "LEGGI PARETE" || parola == "CERCHIO";
  if (unValore && !letto) return false;
  // Count and array change together: a foundation about to become a rectangle may have had another
  // number of vertices.
  const auto quattro = [](Fondazione& f) {
    f.NumVertici = 4;
    f.Vertici.Ridimensiona(4);
  };
  if (parola == "SPOSTA" || parola == "SPOSTA SELEZIONE") {
    if (!due) return false;
    for (int i = 1; i <= m.NumFondazioni(); ++i)
      if (parola == "SPOSTA" ? i == c : m.Fondazioni(i).Selezionato) SpostaElemento(m.Fondazioni(i), a, b);
    return true;
  }
  if (parola == "COPIA") return due && CopiaSpostata(c, a, b);
  if (parola == "COPIA SELEZIONE") {
    if (!due) return false;
    // The numbers are gathered before copying because each copy inherits the selected flag and
    // lengthens the table: a single loop would go on to copy its own copies.
    std::vector<int> scelte;
    for (int i = 1; i <= m.NumFondazioni(); ++i)
      if (m.Fondazioni(i).Selezionato) scelte.push_back(i);
    return std::all_of(scelte.begin(), scelte.end(), [&](int i) { return CopiaSpostata(i, a, b); });
  }
  if (parola == "STIRA") {
    Fondazione& f = m.Fondazioni(c);
    // The text is tested first, so an unreadable shift leaves the foundation unstretched.
    if (!due || !StiraElemento(f, AsseSuX(f.Allineamento, f.Lx, f.Ly), a, b)) return false;
    quattro(f);
    Rettangolo(f);
    return true;
  }
  if (parola == "UNISCI") {
    if (!(uno > c && uno <= m.NumFondazioni())) return false;
    const int n = CInt(uno);
    const std::string nome = m.Fondazioni(c).Allineamento;
    if (!HaDirezione(nome) || m.Fondazioni(n).Allineamento != nome) return false;
    if (!m.Fondazioni(n).Rettangolare && !Domanda("UNISCI", n)) {
      fermato_ = true;
      return false;
    }
    Fondazione& f = m.Fondazioni(c);
    quattro(f);
    quattro(m.Fondazioni(n));
    UnisciElementi(f, m.Fondazioni(n), Contiene(nome, 'X'));
    Rettangolo(f);
    // Removed last, once UnisciElementi has taken its geometry into the current foundation.
    EliminaFondazione(m, n);
    return true;
  }
  if (parola == "DIVIDI") {
    if (!(uno > 1 && uno < 32767.5)) return false;
    const int n = CInt(uno);
    Fondazione& f = m.Fondazioni(c);
    // Tested again after rounding: 1.4 passes the first check but becomes 1 part. Splitting adds n
    // - 1 rows, so 10 foundations with one split in 3 make 12, and it is that total which must
    // stay within the limit.
    if (n <= 1 || !HaDirezione(f.Allineamento) || m.NumFondazioni() + n - 1 > kMassimoElementi) return false;
    quattro(f);
    // The parts are computed before the insertions, which may invalidate the reference f. With c =
    // 4 and n = 3 two rows are inserted at 5, the parts fill 4, 5 and 6, and the old row 5 becomes
    // 7.
    std::vector<Fondazione> parti = DividiElemento(f, Contiene(f.Allineamento, 'X'), n);
    for (int k = 1; k < n; ++k) InserisciFondazione(m, c + 1);
    for (int k = 1; k <= n; ++k) {
      Fondazione& p = m.Fondazioni(c + k - 1);
      p = std::move(parti[static_cast<std::size_t>(k - 1)]);
      Rettangolo(p);
    }
    return true;
  }
  if (parola.rfind("ALLARGA", 0) == 0) {
    for (int i = 1; i <= m.NumFondazioni(); ++i) {
      Fondazione& f = m.Fondazioni(i);
      const bool scelta = parola == "ALLARGA TUTTO" || (parola == "ALLARGA SELEZIONE" ? f.Selezionato : i == c);
      if (!scelta || !(f.Rettangolare || RispostaAllarga == RispSi)) continue;
      // A reference to the shorter side, Ly when they are equal. The typed value is added once to
      // the whole width: 0.60 with +0.20 becomes 0.80.
      float& lato = f.Lx < f.Ly ? f.Lx : f.Ly;
      const float nuovo = CSng(lato + uno);
      // A narrowing that would leave no width is skipped for that foundation while the others go
      // on; the command still counts as done.
      if (nuovo > 0) lato = nuovo;
      Rettangolo(f);
    }
    return true;
  }
  if (parola == "ALLINEAMENTO") return Allineamento(testo);
  if (parola == "LEGGI PARETE") {
    Fondazione& f = m.Fondazioni(c);
    // The storey check comes before f.Piano is used as an index, and the bound on the number keeps
    // the rounded value within 16 bits.
    if (!ControllaPianoFondazione(m, c) || !(std::fabs(uno) < 32767.5)) return false;
    const int n = CInt(uno);
    const Piano& p = m.Piani(f.Piano);
    // The number typed is the wall's number in the model, not its place in the storey: for a
    // storey holding walls 5 to 9, 5 is accepted and 1 is not.
    if (n < p.PrimaParete || n > p.UltimaParete || !m.Pareti(n).ConFondazione) return false;
    const Parete& w = m.Pareti(n);
    f.Allineamento = w.Allineamento;
    f.Lx = w.Lx;
    f.Ly = w.Ly;
    f.Xg = w.Xg;
    f.Yg = w.Yg;
    f.Angolo = w.Angolo;
    // The top of the foundation is set at the base of the wall.
    f.QuotaEstradosso = w.HBase;
    Rettangolo(f);
    return true;
  }
  if (parola == "CERCHIO") return SezioneCircolare(m.Fondazioni(c), uno);
  return false;
}

// Reads name, storey and width, as in "1X,1,0.60", and creates a foundation under each suitable
// wall of that alignment on that storey. On false it may already have added rows; Esegui takes
// them away.
bool ComandiFondazioni::Allineamento(const std::string& t) {
  Modello& m = s_.modello;
  // Val reads the leading digits, so the name has to begin with a number: "1X" gives 1, while "X1"
  // gives 0 and is refused.
  if (Val(t) == 0 || !HaDirezione(t)) return false;
  const std::size_t v1 = t.find(',');
  if (v1 == std::string::npos || v1 + 1 >= t.size()) return false;
  const std::size_t v2 = t.find(',', v1 + 1);
  if (v2 == std::string::npos || v2 + 1 >= t.size()) return false;
  const double larghezza = Val(std::string_view(t).substr(v2 + 1));
  if (!(larghezza > 0)) return false;
  const std::string nome = t.substr(0, v1);
  const double piano = Val(std::string_view(t).substr(v1 + 1, v2 - v1 - 1));
  if (!(piano >= 1 && piano <= m.NumPiani())) return false;
  // A fraction is cut off, not rounded: 1.9 means storey 1.
  const int s = static_cast<int>(piano);
  const bool suX = Contiene(nome, 'X');
  int primo = 0;
  for (int i = m.Piani(s).PrimaParete; i <= m.Piani(s).UltimaParete; ++i) {
    Parete& w = m.Pareti(i);
    const int16_t k = w.CodiceTipologia;
    if (w.Allineamento != nome || !((k >= 1 && k <= 4) || k == 7)) continue;
    // The placeholder rows go when the first suitable wall is found, not before. Clearing the flag
    // at once keeps the next pass from deleting the foundations just created.
    if (TabellaVuota) {
      while (m.NumFondazioni() > 0) EliminaFondazione(m, m.NumFondazioni());
      TabellaVuota = false;
    }
    if (m.NumFondazioni() >= kMassimoElementi) return false;
    const int f = m.NumFondazioni() + 1;
    InserisciFondazione(m, f);
    InizializzaFondazione(m, f);
    if (primo == 0) primo = f;
    Fondazione& x = m.Fondazioni(f);
    x.Piano = static_cast<int16_t>(s);
    x.Allineamento = nome;
    // The wall's sides are copied first, then the one across the alignment is replaced by the
    // typed width: a wall of 4.00 by 0.30 on 1X with 0.60 gives a foundation of 4.00 by 0.60.
    x.Lx = w.Lx;
    x.Ly = w.Ly;
    x.Xg = w.Xg;
    x.Yg = w.Yg;
    x.Angolo = w.Angolo;
    (suX ? x.Ly : x.Lx) = CSng(larghezza);
    x.SpessoreSuola = 0;
    x.QuotaEstradosso = 0;
    x.PesoSpecifico = 0;
    Rettangolo(x);
    // From now on RiferisciSigla and LEGGI PARETE, which pass over walls without this mark, take
    // this one into account.
    w.ConFondazione = true;
  }
  if (primo == 0) return false;
  // New rows are appended, so those from primo to the end are exactly the ones made here, and
  // joining needs at least two. The count is read again in the loop below because joining can
  // reduce it.
  if (Continue && m.NumFondazioni() > primo) {
    UnisciFondazioni(m, primo, m.NumFondazioni(), nome);
    for (int f = primo; f <= m.NumFondazioni(); ++f) Rettangolo(m.Fondazioni(f));
  }
  return true;
}

}  // namespace rasolt
