// The wall window's row commands: copy, cut, paste, insert, append, delete, delete the selection
// and delete all. Walls are added and removed through the model's own operations, so the
// interventions and reinforcements move with their walls and the floor ranges follow.
#include <algorithm>
#include <cmath>

#include "editors/walls/comandi_pareti.h"
#include "editors/walls/griglia_pareti.h"
#include "model/indici_piani.h"
#include "model/messaggi.h"
#include "model/riferimenti.h"
#include "model/sessione.h"
#include "model/stato_finestre.h"
#include "model/valori_iniziali.h"
#include "platform/numeri.h"
#include "platform/servizi_ui.h"

namespace rasolt {

// Returns 0 when the prompt is cancelled or refused. The sign is dropped, so "-3" adds 3 rows, and
// the limit is tested in the negated form so that a NaN is refused as well.
int ChiediNumeroRighe(Sessione& s, int tipo) {
  const std::string parola = tipo == 1 ? "Pareti" : tipo == 2 ? "Fondazioni" : "Solai";
  const std::string domanda = " Specificare il numero N di " + parola + " da aggiungere " + std::string(1, Cr) +
                              " nella tabella correntemente visualizzata. ";
  const std::optional<std::string> risposta = s.UI().Inserimento(domanda, "Aggiungi " + parola, "2");
  if (!risposta) return 0;
  double n = 0;
  // No number, or one past an Integer: nothing is added.
  if (!ValDigitato(*risposta, n) || !(std::fabs(n) < 32767.5)) return 0;
  n = std::fabs(n);
  return CInt(n);
}

ComandiPareti::ComandiPareti(GrigliaPareti& griglia) : g_(griglia), s_(griglia.S()) {}

// RigaCorrente counts from 1 and IndiceParete takes a row counted from 0, hence the -1. The result
// indexes the whole model, unlike NumeroCorrente, which is the row on the floor.
int ComandiPareti::Corrente() const { return g_.IndiceParete(s_.Finestre().PosizionePareti.RigaCorrente - 1); }
int ComandiPareti::NumeroCorrente() const { return s_.Finestre().PosizionePareti.RigaCorrente; }

void ComandiPareti::Fine(bool ridisegna) {
  g_.ShowPareti();
  g_.Ridisegna2D = g_.Ridisegna3D = ridisegna;
  g_.ControllaDisegnoPareti();
  g_.Cambia(false, true);
}

void ComandiPareti::Copia() { appunti_ = s_.modello.Pareti(Corrente()); }

// The copy must come before Elimina, which removes or resets the record. With a single row the
// clipboard keeps what it held.
void ComandiPareti::Taglia() {
  if (g_.NumRighe() <= 1) return;
  appunti_ = s_.modello.Pareti(Corrente());
  Elimina();
}

// Overwrites the current wall without adding a row. The clipboard stays filled, so the same wall
// can be pasted again.
bool ComandiPareti::Incolla() {
  // Before any copy or cut there is nothing to paste.
  if (!appunti_) return false;
  s_.modello.Pareti(Corrente()) = *appunti_;
  Fine();
  return true;
}

// A floor keeps at least one wall: its only row is reset instead of removed. Whether the row is
// the last is noted before the deletion, because NumRighe changes with it.
void ComandiPareti::Elimina() {
  Modello& m = s_.modello;
  PosizioneGriglia& p = s_.Finestre().PosizionePareti;
  const int i = Corrente();
  const bool ultima = p.RigaCorrente >= g_.NumRighe();
  if (g_.NumRighe() <= 1) {
    InizializzaParete(m, i, s_.PianoPareti);
    Fine();
    VistaSullUltimaRiga(p, g_.NumRighe());
    return;
  }
  EliminaParete(m, i);
  // Removing the last row shifts no other row of the floor, so only an inner deletion renumbers.
  if (!ultima) RinumeraRiferimenti(s_, i, -1);
  Fine();
  if (ultima) VistaSullUltimaRiga(p, g_.NumRighe());
}

// The new wall takes the current index and the old one moves down by one, so references move by +1
// here where Elimina moves them by -1.
void ComandiPareti::Inserisci() {
  Modello& m = s_.modello;
  const int i = Corrente();
  InserisciParete(m, s_.PianoPareti, i);
  InizializzaParete(m, i, s_.PianoPareti);
  RinumeraRiferimenti(s_, i - 1, 1);
  Fine();
}

// All or nothing: the limit is checked against the walls of the whole model before the first
// insertion. With n 0 the user is asked for the number.
int ComandiPareti::Aggiungi(int n) {
  if (n == 0) n = ChiediNumeroRighe(s_, 1);
  Modello& m = s_.modello;
  if (n <= 0 || m.NumPareti() + n > kMassimoElementi) return 0;
  for (int k = 0; k < n; ++k) {
    // Read again at each turn, since every insertion moves the end of the floor's range.
    const int i = m.Piani(s_.PianoPareti).UltimaParete + 1;
    InserisciParete(m, s_.PianoPareti, i);
    InizializzaParete(m, i, s_.PianoPareti);
  }
  Fine(false);
  VistaSullUltimaRiga(s_.Finestre().PosizionePareti, g_.NumRighe());
  return n;
}

// Maps each old row to its new number, 0 meaning deleted: with row 2 of 4 selected the map is 1,
// 0, 2, 3.
void ComandiPareti::EliminaSelezione() {
  Modello& m = s_.modello;
  const int prima = m.Piani(s_.PianoPareti).PrimaParete;
  const int n = g_.NumRighe();
  std::vector<int> nuovoNumero(static_cast<std::size_t>(n), 0);
  int tenute = 0;
  for (int k = 1; k <= n; ++k)
    if (!m.Pareti(prima + k - 1).Selezionato) nuovoNumero[static_cast<std::size_t>(k - 1)] = ++tenute;
  if (tenute == 0) {
    EliminaTutto();
    return;
  }
  if (tenute == n) {
    MostraCodice(s_, -261);
    return;
  }
  // Backwards, so that the indexes still to be visited are not shifted.
  for (int k = n; k >= 1; --k)
    if (nuovoNumero[static_cast<std::size_t>(k - 1)] == 0) EliminaParete(m, prima + k - 1);
  // The pointers are taken only after the deletions, when the kept walls have their final places.
  std::vector<Parete*> pareti;
  for (int k = 0; k < tenute; ++k) pareti.push_back(&m.Pareti(prima + k));
  RiportaRiferimenti(pareti, nuovoNumero);
  Fine();
  InizioTabella(s_.Finestre().PosizionePareti);
}

// Deletes from the end down to the second wall. The first one stays and is reset, so the floor's
// range never becomes empty.
void ComandiPareti::EliminaTutto() {
  Modello& m = s_.modello;
  const Piano& piano = m.Piani(s_.PianoPareti);
  for (int i = piano.UltimaParete; i > piano.PrimaParete; --i) EliminaParete(m, i);
  InizializzaParete(m, piano.PrimaParete, s_.PianoPareti);
  Fine();
  InizioTabella(s_.Finestre().PosizionePareti);
}

}  // namespace rasolt
