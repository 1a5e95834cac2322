/*
 * Keeps one storey's walls in the grid cache and provides the moves, colours, selection and commit
 * helpers for the windows derived from it. Mostra rebuilds the cache by asking the derived class
 * for each wall's values, so a derived constructor has to show the first storey itself. The
 * selection lives in the walls of the model and not in the grid, and the session's
 * GrigliaParetiValida tells whether it and the position still hold.
 */
#include "editors/elements/pareti_del_piano.h"

#include <algorithm>

#include "editors/walls/comandi_pareti.h"
#include "editors/walls/griglia_pareti.h"
#include "model/messaggi.h"
#include "model/sessione.h"
#include "model/stato_finestre.h"
#include "platform/numeri.h"

namespace rasolt {

ColonnaGriglia ColonnaPareti(std::string titolo, int larghezza, std::string formato, int32_t titoloColore,
                             int32_t celle, TipoColonna tipo, std::string tasti, bool bloccata) {
  const bool spunta = tipo == TipoColonna::Spunta;
  ColonnaGriglia c = NuovaColonna(std::move(titolo), larghezza, 0, std::move(formato), titoloColore, celle,
                                  spunta ? AllineamentoCella::Centro : AllineamentoCella::Destra, tipo, std::move(tasti));
  c.Bloccata = bloccata;
  return c;
}

GrigliaPianoPareti::GrigliaPianoPareti(Sessione& s, std::string titolo, std::vector<ColonnaGriglia> colonne)
    : GrigliaCelle(std::move(colonne)), s_(s), titolo_(std::move(titolo)) {
  InizioTabella(Posizione);
}

std::string GrigliaPianoPareti::Didascalia() const {
  const Modello& m = s_.modello;
  // A storey holding walls 5 to 12 counts 8, and one whose last wall is just before its first
  // counts 0.
  const int n = m.Piani(piano_).UltimaParete - m.Piani(piano_).PrimaParete + 1;
  return " " + titolo_ + " p." + std::to_string(piano_) + "° (" + std::to_string(n) + ")";
}

int GrigliaPianoPareti::IndiceParete(int32_t riga) const { return s_.modello.Piani(piano_).PrimaParete + riga; }

bool GrigliaPianoPareti::Maschio(int32_t riga) const {
  return riga >= 0 && riga < NumRighe() && s_.modello.Pareti(IndiceParete(riga)).CodiceTipologia == TipoMaschio;
}

void GrigliaPianoPareti::RigaGriglia(int32_t j) {
  std::vector<ValoreCella> r = Riga(IndiceParete(j));
  // The values from Riga start at column 1; the number inserted in front moves them to their
  // places.
  r.emplace(r.begin(), static_cast<int32_t>(j + 1));
  celle_.at(static_cast<std::size_t>(j)) = std::move(r);
}

void GrigliaPianoPareti::Mostra() {
  Modello& m = s_.modello;
  Piano& p = m.Piani(piano_);
  p.NumPareti = static_cast<int16_t>(p.UltimaParete - p.PrimaParete + 1);
  // The validity flag is read twice: the position is reset before the rows are built, and the
  // selection on every storey is cleared after them, when the flag is set again.
  if (!s_.GrigliaParetiValida) InizioTabella(Posizione);
  celle_.assign(static_cast<std::size_t>(std::max<int>(0, p.NumPareti)), {});
  for (int32_t j = 0; j < NumRighe(); ++j) RigaGriglia(j);
  if (!s_.GrigliaParetiValida) {
    for (Parete& w : m.Pareti) w.Selezionato = false;
    s_.GrigliaParetiValida = true;
  }
}

bool GrigliaPianoPareti::SpostaPiano(int piano) {
  if (piano < 1 || piano > s_.modello.NumPiani()) return false;
  piano_ = piano;
  Mostra();
  // The position counts rows from 1; a row 9 carried to a storey of 8 walls goes back to the
  // start.
  if (Posizione.RigaCorrente > NumRighe()) InizioTabella(Posizione);
  return true;
}

std::array<bool, 4> GrigliaPianoPareti::StatoPiani() const {
  const int n = s_.modello.NumPiani();
  return {piano_ < n, piano_ > 1, piano_ != n, piano_ != 1};
}

StileCella GrigliaPianoPareti::Stile(int32_t riga, int colonna) const {
  StileCella st = AdattatoreGriglia::Stile(riga, colonna);
  if (riga < 0 || riga >= NumRighe()) return st;
  if (!Maschio(riga)) {
    st.Sfondo = kGrigioRiga;
    if (colonna != 0) st.Testo = kTestoGrigio;
  }
  // The selection is applied last, so its blue text wins over the grey of a wall that is not a
  // pier.
  if (Selezionata(riga)) {
    st.Grassetto = true;
    st.Testo = ColoreRGB(0, 0, 255);
  }
  return st;
}

bool GrigliaPianoPareti::Selezionata(int32_t riga) const {
  return riga >= 0 && riga < NumRighe() && s_.modello.Pareti(IndiceParete(riga)).Selezionato;
}

void GrigliaPianoPareti::InvertiSelezione(const std::vector<int32_t>& righe) {
  for (int32_t r : righe)
    if (r >= 0 && r < NumRighe()) {
      Parete& w = s_.modello.Pareti(IndiceParete(r));
      w.Selezionato = !w.Selezionato;
    }
}

void GrigliaPianoPareti::Deseleziona() {
  for (Parete& w : s_.modello.Pareti) w.Selezionato = false;
}

bool GrigliaPianoPareti::Seleziona() {
  if (NumRighe() == 0) return false;
  // The wall window's selection on this storey and row; its own place is given back after.
  const int16_t pianoPareti = s_.PianoPareti;
  const PosizioneGriglia posizionePareti = s_.Finestre().PosizionePareti;
  // No return may come between here and the restoring lines below, or the wall window would keep
  // this window's storey and row.
  s_.PianoPareti = static_cast<int16_t>(piano_);
  s_.Finestre().PosizionePareti.RigaCorrente = Posizione.RigaCorrente;
  GrigliaPareti g(s_, nullptr);
  ComandiPareti k(g);
  CriteriScelti scelti;
  // The criteria are copied out because the current wall's selection is corrected from them after
  // the command. With no dialog set the answer is false, like a cancel.
  k.DialogoSelezione = [this, &scelti](CriteriScelti& c) {
    if (!DialogoSelezione || !DialogoSelezione(c)) return false;
    scelti = c;
    return true;
  };
  Parete& corrente = s_.modello.Pareti(IndiceParete(Posizione.RigaCorrente - 1));
  // Read before the command, which may change it.
  const bool primaCorrente = corrente.Selezionato;
  const bool fatto = k.Seleziona();
  // Following and preceding walls leave out the current one unless it is asked for itself.
  if (fatto && (scelti.Criteri[2] || scelti.Criteri[3]) && !scelti.Criteri[1] && !scelti.Criteri[0])
    corrente.Selezionato = primaCorrente && scelti.Criteri[24];
  s_.PianoPareti = pianoPareti;
  s_.Finestre().PosizionePareti = posizionePareti;
  return fatto;
}

std::vector<int> GrigliaPianoPareti::AmbitoUnifica(bool seguenti) {
  std::vector<int> v;
  if (NumRighe() <= 1) return v;
  if (seguenti) {
    // The current row counts from 1, so as an index from 0 it is already the next one: from row 3
    // the scope starts at index 3, the fourth wall.
    for (int32_t r = Posizione.RigaCorrente; r < NumRighe(); ++r) v.push_back(IndiceParete(r));
    return v;
  }
  for (int32_t r = 0; r < NumRighe(); ++r)
    if (Selezionata(r)) v.push_back(IndiceParete(r));
  if (v.empty()) MostraCodice(s_, -261);
  return v;
}

EsitoConferma GrigliaPianoPareti::Rifiuta() {
  s_.UI().Segnale();
  return EsitoConferma::Rifiutato;
}

bool GrigliaPianoPareti::Invariato(int32_t riga, int colonna, double v) const {
  return v == NumeroCella(Cella(riga, colonna));
}

}  // namespace rasolt
