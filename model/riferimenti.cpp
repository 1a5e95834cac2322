/*
 * Keeps the wall numbers inside connector codes such as S3/5 in step when the walls of a floor are
 * renumbered. The numbers count from 1 within the floor, so a change in the wall list shifts them.
 * RinumerazionePiano reads the codes once, applies one or more shifts in memory and writes the
 * codes at the end, while RiportaRiferimenti works from a table of new numbers. The remaining
 * functions look after floor counts, index ranges and the interventions and reinforcements that
 * run parallel to the walls.
 */
#include "model/riferimenti.h"

#include <algorithm>
#include <cmath>

#include "model/indici_piani.h"
#include "model/sessione_progetto.h"
#include "model/valori_iniziali.h"
#include "platform/errori.h"
#include "platform/numeri.h"

namespace rasolt {
namespace {

bool Connettore(const Parete& p) {
  return p.CodiceTipologia == TipoStriscia || p.CodiceTipologia == TipoTrave ||
         p.CodiceTipologia == TipoSottofinestra;
}

// A wall number of a code: rounded to a whole number, 0 beyond what the codes can hold.
int16_t NumeroRiferimento(std::string_view testo) {
  const double v = Val(testo);
  // The test comes before CInt so that the rounded value fits an int16_t.
  if (std::fabs(v) > 31999) return 0;
  return CInt(v);
}

// The walls of floor `piano` in order, within the array.
std::vector<Parete*> ParetiDelPiano(Modello& m, int piano) {
  std::vector<Parete*> pareti;
  if (piano < 1 || piano > m.Piani.Fine()) return pareti;
  const Piano& p = m.Piani(piano);
  // Clamping keeps a range from reaching outside Pareti: with 10 walls, a range 8 to 12 yields
  // walls 8, 9 and 10.
  const int prima = std::max<int>(p.PrimaParete, 1);
  const int ultima = std::min<int>(p.UltimaParete, m.NumPareti());
  for (int i = prima; i <= ultima; ++i) pareti.push_back(&m.Pareti(i));
  return pareti;
}

}  // namespace

void LeggiRiferimentiCodice(std::string_view codice, int16_t& primo, int16_t& secondo) {
  primo = 0;
  secondo = 0;
  // Without this exit, substr(1) below would throw on an empty code.
  if (codice.empty()) return;
  const auto barra = codice.find('/');
  if (barra == std::string_view::npos) {
    // The first character is the type letter and is skipped: S3 gives 3 and 0, S3/5 gives 3 and 5.
    primo = NumeroRiferimento(codice.substr(1));
  } else {
    primo = NumeroRiferimento(codice.substr(1, barra - 1));
    secondo = NumeroRiferimento(codice.substr(barra + 1));
  }
  if (primo == 0) secondo = 0;
}

std::string ComponiCodiceConnettore(int16_t tipo, int16_t primo, int16_t secondo) {
  std::string codice = tipo == TipoStriscia ? "S" : tipo == TipoTrave ? "T" : "F";
  if (primo > 0) codice += Testo(primo);
  // A second number without a first would read back as two zeros, so the callers here move a lone
  // reference into the first place.
  if (secondo > 0) {
    codice += '/';
    codice += Testo(secondo);
  }
  return codice;
}

RinumerazionePiano::RinumerazionePiano(const std::vector<Parete*>& pareti) {
  for (Parete* c : pareti) {
    if (!Connettore(*c)) continue;
    int16_t r1 = 0, r2 = 0;
    LeggiRiferimentiCodice(c->Tipologia, r1, r2);
    voci_.push_back({c, r1, r2});
  }
}

void RinumerazionePiano::Applica(const std::vector<Parete*>& pareti, int posizione, int spostamento) {
  const int n = static_cast<int>(pareti.size());
  for (Voce& v : voci_) {
    // The numbers as they would read back from the code written by the previous change.
    if (applicata_) {
      for (int* r : {&v.r1, &v.r2})
        if (*r > 31999) *r = 0;
      if (v.r1 == 0) v.r2 = 0;
    }
    for (int* r : {&v.r1, &v.r2}) {
      if (*r == 0) continue;
      // Only references beyond posizione move: with posizione 2 and spostamento 1, 3 becomes 4 and
      // 2 stays.
      if (posizione < *r) *r += spostamento;
      // A reference outside the floor would name a wall of another floor or none at all.
      if (*r < 1 || *r > n) {
        *r = 0;
        continue;
      }
      // The list is indexed with the shifted number, so it must already hold the floor's walls in
      // their order after the change. A reference to a wall of another alignment, or to another
      // connector, is dropped.
      const Parete& w = *pareti[static_cast<std::size_t>(*r - 1)];
      if (w.Allineamento != v.connettore->Allineamento || Connettore(w)) *r = 0;
    }
    if (v.r1 == v.r2) v.r2 = 0;
    if (v.r1 == 0) {
      v.r1 = v.r2;
      v.r2 = 0;
    }
  }
  applicata_ = true;
}

void RinumerazionePiano::Scrivi() {
  // Until Applica has run, the codes keep their original spelling.
  if (!applicata_) return;
  for (const Voce& v : voci_)
    v.connettore->Tipologia = ComponiCodiceConnettore(v.connettore->CodiceTipologia, static_cast<int16_t>(v.r1),
                                                      static_cast<int16_t>(v.r2));
}

void RinumeraRiferimentiPareti(const std::vector<Parete*>& pareti, int posizione, int spostamento) {
  RinumerazionePiano rinumerazione(pareti);
  rinumerazione.Applica(pareti, posizione, spostamento);
  rinumerazione.Scrivi();
}

void RinumeraRiferimentiPiano(Modello& modello, int piano, int indice, int spostamento) {
  if (piano < 1 || piano > modello.Piani.Fine()) return;
  const int prima = modello.Piani(piano).PrimaParete;
  // Turns the model-wide index into a position on the floor: with the first wall at 11, index 13
  // becomes position 3.
  RinumeraRiferimentiPareti(ParetiDelPiano(modello, piano), indice - prima + 1, spostamento);
}

void RinumeraRiferimenti(ProgettoSessione& sessione, int indice, int spostamento) {
  if (!sessione.PresenzaStrisce && !sessione.PresenzaTravi) return;
  RinumeraRiferimentiPiano(sessione.modello, sessione.PianoPareti, indice, spostamento);
}

void RiportaRiferimenti(const std::vector<Parete*>& pareti, const std::vector<int>& nuovoNumero) {
  const int n = static_cast<int>(nuovoNumero.size());
  for (Parete* c : pareti) {
    if (!Connettore(*c)) continue;
    int16_t r1 = 0, r2 = 0;
    LeggiRiferimentiCodice(c->Tipologia, r1, r2);
    auto nuovo = [&](int16_t r) {
      return r >= 1 && r <= n ? static_cast<int16_t>(nuovoNumero[static_cast<std::size_t>(r - 1)]) : r;
    };
    int16_t n1 = nuovo(r1), n2 = nuovo(r2);
    if (n1 == r1 && n2 == r2) continue;
    // A wall that is gone (0) leaves its place to the other reference; one wall named twice
    // is named once.
    if (n1 == n2) n2 = 0;
    if (n1 == 0) std::swap(n1, n2);
    // For S2/5 with wall 2 gone and wall 5 now 4, the numbers are 0 and 4, swapped to 4 and 0, and
    // the code becomes S4.
    c->Tipologia = ComponiCodiceConnettore(c->CodiceTipologia, n1, n2);
  }
}

void PreparaIndiciPareti(Modello& modello) {
  if (modello.Piani.Vuoto() || modello.Piani.Fine() != modello.Edificio.NumPiani)
    throw ErroreRunTime(ErrIndice, "piani non coerenti");
  long somma = 0;
  for (int k = 1; k <= modello.Piani.Fine(); ++k) {
    // Checked floor by floor, since a negative count could cancel out against another floor in the
    // sum.
    if (modello.Piani(k).NumPareti < 0) throw ErroreRunTime(ErrIndice, "piano " + std::to_string(k));
    somma += modello.Piani(k).NumPareti;
  }
  if (somma != modello.NumPareti()) throw ErroreRunTime(ErrIndice, "pareti dei piani");
  RicalcolaIndiciPiani(modello);
  modello.Interventi.RidimensionaMantieni(modello.NumPareti());
  modello.Rinforzi.RidimensionaMantieni(modello.NumPareti());
}

// An empty floor range has its last index below its first and so matches nothing. An index found
// on no floor gives the number after the last floor, and a model without floors gives 1.
int16_t TrovaPianoParete(const Modello& modello, int indice) {
  const int n = std::min<int>(modello.Edificio.NumPiani, modello.Piani.Fine());
  if (n < 1) return 1;
  for (int k = 1; k <= n; ++k) {
    const Piano& p = modello.Piani(k);
    if (p.PrimaParete <= indice && indice <= p.UltimaParete) return static_cast<int16_t>(k);
  }
  return static_cast<int16_t>(n + 1);
}

bool ControllaPianoFondazione(const Modello& modello, int indice) {
  if (indice < 1 || indice > modello.NumFondazioni()) return false;
  const int16_t piano = modello.Fondazioni(indice).Piano;
  return piano >= 1 && piano <= modello.Edificio.NumPiani;
}

void AzzeraRinforziNonMaschi(Modello& modello) {
  modello.Rinforzi.RidimensionaMantieni(modello.NumPareti());
  for (int i = 1; i <= modello.NumPareti(); ++i)
    if (modello.Pareti(i).CodiceTipologia != TipoMaschio) InizializzaRinforzo(modello, i);
}

void AdeguaDuttilitaRinforzi(Modello& modello) {
  modello.Rinforzi.RidimensionaMantieni(modello.NumPareti());
  for (int i = 1; i <= modello.NumPareti(); ++i) {
    Rinforzo& r = modello.Rinforzi(i);
    const float duttilita = modello.Pareti(i).Duttilita;
    // The value is only raised: for a wall with ductility 2, a final value of 1.5 becomes 2 while
    // 3 stays.
    if (r.DuttilitaFinale < duttilita) r.DuttilitaFinale = duttilita;
  }
}

}  // namespace rasolt
