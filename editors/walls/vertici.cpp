/*
 * Edits the polygon of one wall or foundation directly in the model, with a grid of cells that
 * mirrors the record. Each accepted cell is written to the record, the geometry is recomputed and
 * the cells are reloaded. A copy of the record taken at opening serves both to detect changes and
 * to restore them. Both ways of ending pass through Scarica, which does its work once.
 */
#include "editors/walls/vertici.h"

#include <algorithm>
#include <cmath>

#include "model/annulla.h"
#include "model/geometria_elemento.h"
#include "model/sessione.h"
#include "model/stato_finestre.h"
#include "platform/numeri.h"
#include "platform/testo.h"

namespace rasolt {
namespace {

inline constexpr int kCaratteriCoordinata = 7;
inline constexpr float kCoordinataMassima = 99.999f;

ColonnaGriglia Colonna(std::string titolo, int caratteri, std::string formato, int32_t celle, AllineamentoCella a,
                       FiltroTasti tasti) {
  ColonnaGriglia c;
  c.Titolo = std::move(titolo);
  c.MaxCaratteri = caratteri;
  // A fixed margin plus a share per character: 7 characters give 216 + 756 = 972.
  c.Larghezza = 216 + 108 * caratteri;
  c.Formato = std::move(formato);
  c.ColoreTitolo = ColoreRGB(0xE0, 0xE0, 0xE0);
  c.ColoreCelle = celle;
  c.Allinea = a;
  c.Tasti = std::move(tasti);
  return c;
}

}  // namespace

EditorVertici::EditorVertici(Sessione& s, bool diParete, int indice, std::function<void()> ridisegna)
    : s_(s), diParete_(diParete), indice_(indice), ridisegna_(std::move(ridisegna)) {
  // The copy must be taken before the first Aggiornamento below, which may already alter the
  // record; Chiudi can then bring back the state before opening.
  if (diParete_)
    copiaParete_ = s_.modello.Pareti(indice_);
  else
    copiaFondazione_ = s_.modello.Fondazioni(indice_);
  s_.Finestre().VerticiAperta = true;
  const int32_t giallo = ColoreRGB(0xFF, 0xFF, 0xA0);
  colonne_.push_back(Colonna("Vert.", 3, "0", ColoreRGB(255, 255, 255), AllineamentoCella::Centro, {}));
  colonne_.back().Bloccata = true;
  colonne_.push_back(Colonna("X -", kCaratteriCoordinata, "0.000", giallo, AllineamentoCella::Destra,
                             {true, false, "0123456789.+-@"}));
  colonne_.push_back(Colonna("Y (m)", kCaratteriCoordinata, "0.000", giallo, AllineamentoCella::Destra,
                             {true, false, "0123456789.+-@"}));
  if (diParete_)
    colonne_.push_back(Colonna("H (m)", kCaratteriCoordinata, "0.000", giallo, AllineamentoCella::Destra,
                               {true, false, "0123456789.@"}));
  Posizione.Colonna = 1;
  GrigliaDaCoord();
  Aggiornamento(false);
}

std::string EditorVertici::Didascalia() const {
  if (!diParete_) return " Fondazione " + std::to_string(indice_);
  const int piano = s_.PianoPareti;
  return " Parete " + std::to_string(indice_ - s_.modello.Piani(piano).PrimaParete + 1) + ", piano " +
         std::to_string(piano);
}

int EditorVertici::LarghezzaGriglia() const {
  int l = 0;
  for (const ColonnaGriglia& c : colonne_) l += c.Larghezza;
  // For a wall the columns add up to 540 + 3 * 972 = 3456, so the width is 3506 with 4 vertices
  // and 3806 with 5.
  return l + (NumVertici() < 5 ? 50 : 350);
}

int EditorVertici::NumVertici() const {
  return diParete_ ? s_.modello.Pareti(indice_).NumVertici : s_.modello.Fondazioni(indice_).NumVertici;
}

void EditorVertici::RigaGriglia(int32_t j) {
  // Grid rows count from 0 and vertices from 1.
  const Punto& v = diParete_ ? s_.modello.Pareti(indice_).Vertici(j + 1) : s_.modello.Fondazioni(indice_).Vertici(j + 1);
  std::vector<ValoreCella>& r = celle_.at(j);
  r.clear();
  r.emplace_back(static_cast<int16_t>(j + 1));
  r.emplace_back(v.X);
  r.emplace_back(v.Y);
  if (diParete_) r.emplace_back(s_.modello.Pareti(indice_).QuoteVertici(j + 1));
}

void EditorVertici::GrigliaDaCoord() {
  celle_.assign(std::max(0, NumVertici()), {});
  for (int32_t j = 0; j < NumRighe(); ++j) RigaGriglia(j);
}

ValoreCella EditorVertici::Cella(int32_t riga, int colonna) const {
  if (riga < 0 || riga >= NumRighe() || colonna < 0 || colonna >= static_cast<int>(colonne_.size()))
    return std::monostate{};
  return celle_[riga][colonna];
}

// The drawings are redrawn after the recomputation, so that they show the new geometry.
void EditorVertici::Aggiornamento(bool pulisci) {
  AggiornaGeometriaElemento(s_, indice_, diParete_, false, pulisci);
  if (ridisegna_) ridisegna_();
}

EsitoConferma EditorVertici::Conferma(int32_t riga, int colonna, const std::string& grezzo) {
  if (riga < 0 || riga >= NumRighe() || colonna < 1 || colonna >= static_cast<int>(colonne_.size()))
    return EsitoConferma::Invariato;
  const std::string testo = Maiuscolo(std::string(Rifila(grezzo)));
  double v = 0;
  // "@" enters a value relative to the previous vertex; on vertex 1 it is dropped. A text with no
  // number is refused as a value out of range.
  const bool relativo = !testo.empty() && testo[0] == '@';
  // An "@" on its own leaves an empty text, which reads as 0, so the cell repeats the previous
  // vertex's value.
  const bool numero = ValDigitato(relativo ? std::string_view(testo).substr(1) : std::string_view(testo), v);
  // With 2.500 in the row above, "@1.2" gives 3.700. The limit is checked after this sum, so a
  // small step can still be refused.
  if (numero && relativo && riga > 0) v += NumeroCella(celle_[riga - 1][colonna]);
  // The negated comparison also refuses a NaN, for which every comparison is false. The small
  // margin absorbs rounding in a relative sum that ends on the limit.
  if (!numero || !(std::fabs(v) <= kCoordinataMassima + 5e-7)) {
    s_.UI().Segnale();
    s_.UI().BarraDiStato("Vertici: valori ammessi da -99.999 a 99.999", 0, 14, false);
    return EsitoConferma::Rifiutato;
  }
  const float valore = CSng(v);
  if (diParete_) {
    Parete& p = s_.modello.Pareti(indice_);
    if (colonna == 1) p.Vertici(riga + 1).X = valore;
    if (colonna == 2) p.Vertici(riga + 1).Y = valore;
    if (colonna == 3) p.QuoteVertici(riga + 1) = valore;
  } else {
    Punto& q = s_.modello.Fondazioni(indice_).Vertici(riga + 1);
    (colonna == 1 ? q.X : q.Y) = valore;
  }
  RigaGriglia(riga);
  Aggiornamento(false);
  // The recomputation may reorder the vertices (clockwise): the whole grid follows.
  GrigliaDaCoord();
  return EsitoConferma::Accettato;
}

// Only what the grid can edit is compared, so a derived dimension that differs does not count as a
// change.
bool EditorVertici::Modificato() const {
  if (diParete_) {
    const Parete& p = s_.modello.Pareti(indice_);
    return p.NumVertici != copiaParete_.NumVertici || !(p.Vertici == copiaParete_.Vertici) ||
           !(p.QuoteVertici == copiaParete_.QuoteVertici);
  }
  const Fondazione& f = s_.modello.Fondazioni(indice_);
  return f.NumVertici != copiaFondazione_.NumVertici || !(f.Vertici == copiaFondazione_.Vertici);
}

void EditorVertici::RegistraModifica() {
  if (!Modificato()) return;
  // The snapshot depends on AnnullaAttivo, but the project is marked as modified and its results
  // as out of date in either case.
  if (s_.AnnullaAttivo) SalvaProgettoRecuperabile(s_);
  s_.ProgettoModificato = true;
  s_.RisultatiStaticaNonValidi = true;
  s_.RisultatiSismicaNonValidi = true;
  s_.RisultatiEspertoNonValidi = true;
  s_.Osservatore().AggiornaPulsanteAnalisi();
}

void EditorVertici::Chiudi() {
  // The whole record is put back, derived geometry included, and Scarica then recomputes it
  // without the clean-up because pulizia_ is still false.
  if (diParete_)
    s_.modello.Pareti(indice_) = copiaParete_;
  else
    s_.modello.Fondazioni(indice_) = copiaFondazione_;
  Scarica();
}

void EditorVertici::ConfermaModifiche() {
  RegistraModifica();
  // This must be set before Scarica, which hands it to the last recomputation.
  pulizia_ = true;
  Scarica();
}

void EditorVertici::UnificaAltezze(int32_t riga) {
  if (!diParete_ || riga < 0 || riga >= NumRighe()) return;
  Parete& p = s_.modello.Pareti(indice_);
  // The height is taken by value, as the loop also writes over the vertex it comes from.
  const float h = p.QuoteVertici(riga + 1);
  for (int k = 1; k <= p.NumVertici; ++k) p.QuoteVertici(k) = h;
  GrigliaDaCoord();
  RegistraModifica();
  Aggiornamento(false);
}

void EditorVertici::Scarica() {
  // A second call, such as the window unloading after Chiudi or ConfermaModifiche, must not
  // recompute the element again.
  if (scaricato_) return;
  scaricato_ = true;
  s_.Finestre().VerticiAperta = false;
  Aggiornamento(pulizia_);
}

}  // namespace rasolt
