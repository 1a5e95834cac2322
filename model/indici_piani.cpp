/*
 * Keeps the model's element arrays and the counts and index ranges stored in the floors in
 * agreement while elements or floors come and go. The counts are the source and the ranges are
 * running sums over them. Inserting or deleting a wall or slab first goes through Prepara, which
 * refuses contradictory counts and refreshes the ranges, then checks the index, changes the arrays
 * and the count, and recomputes the ranges. AdeguaElementiPiano works the other way round: the
 * count is already new, and the old ranges tell what the arrays still hold. ModelloCoerente only
 * reads and compares the stored ranges with the same running sums.
 */
#include "model/indici_piani.h"

#include <cstdint>
#include <limits>

#include "platform/errori.h"

namespace rasolt {
namespace {

// Being noreturn, it lets the lookup functions below end in a call to it without a return value.
[[noreturn]] void Rifiuta(int numero, const std::string& dettaglio) {
  throw ErroreRunTime(numero, dettaglio);
}

// Narrows to the 16-bit type of the floor fields, raising an overflow error where a plain cast
// would silently change the value.
int16_t Intero(int valore) {
  if (valore < std::numeric_limits<int16_t>::min() || valore > std::numeric_limits<int16_t>::max())
    Rifiuta(ErrOverflow, "indice " + std::to_string(valore));
  return static_cast<int16_t>(valore);
}

// An interval with aPiano below daPiano sums to 0, which AdeguaElementiPiano relies on when it
// asks for the floors before the first one.
int SommaPareti(const Modello& m, int daPiano, int aPiano) {
  int somma = 0;
  for (int k = daPiano; k <= aPiano; ++k) somma += m.Piani(k).NumPareti;
  return somma;
}

int SommaSolai(const Modello& m, int daPiano, int aPiano) {
  int somma = 0;
  for (int k = daPiano; k <= aPiano; ++k) somma += m.Piani(k).NumSolai;
  return somma;
}

// The first disagreement between the floors' counts and the arrays, or an empty text.
std::string DisaccordoConteggi(const Modello& m) {
  if (m.Piani.Vuoto()) return "nessun piano";
  if (m.Piani.Fine() != m.Edificio.NumPiani)
    return "piani " + std::to_string(m.Piani.Fine()) + " invece di " +
           std::to_string(m.Edificio.NumPiani);
  // Negative counts are ruled out before summing, because a -1 on one floor could cancel a surplus
  // on another and leave the total looking right.
  for (int k = 0; k <= m.Piani.Fine(); ++k) {
    if (m.Piani(k).NumPareti < 0 || m.Piani(k).NumSolai < 0)
      return "piano " + std::to_string(k) + ": conteggio negativo";
  }
  // Walls are summed from floor 1, since floor 0's NumPareti counts foundations and is compared
  // with their array further down; slabs are summed from floor 0.
  const int pareti = SommaPareti(m, 1, m.Piani.Fine());
  if (pareti != m.NumPareti())
    return "pareti dei piani " + std::to_string(pareti) + ", in archivio " +
           std::to_string(m.NumPareti());
  const int solai = SommaSolai(m, 0, m.Piani.Fine());
  if (solai != m.NumSolai())
    return "solai dei piani " + std::to_string(solai) + ", in archivio " +
           std::to_string(m.NumSolai());
  if (m.Piani(0).NumPareti != m.NumFondazioni())
    return "fondazioni del piano 0 " + std::to_string(m.Piani(0).NumPareti) + ", in archivio " +
           std::to_string(m.NumFondazioni());
  return {};
}

// Every operation starts from coherent counts and current ranges.
void Prepara(Modello& m) {
  const std::string disaccordo = DisaccordoConteggi(m);
  // Refusing here, before the caller has touched an array, is what leaves the model unchanged on
  // error. The ranges are recomputed only from counts that passed.
  if (!disaccordo.empty()) Rifiuta(ErrIndice, disaccordo);
  RicalcolaIndiciPiani(m);
}

// One intervention and one reinforcement record per wall, keeping those already there.
void AllineaCompagniPareti(Modello& m) {
  m.Interventi.RidimensionaMantieni(m.NumPareti());
  m.Rinforzi.RidimensionaMantieni(m.NumPareti());
}

void VerificaPiano(const Modello& m, int piano, int primo) {
  if (piano < primo || piano > m.Piani.Fine()) Rifiuta(ErrIndice, "piano " + std::to_string(piano));
}

// Relies on fresh ranges, so callers run Prepara first. A floor without walls has a range such as
// 3..2, which no index satisfies, so it is passed over and the floor that really holds the wall is
// found.
int PianoDellaParete(const Modello& m, int indice) {
  for (int k = 1; k <= m.Piani.Fine(); ++k) {
    if (indice >= m.Piani(k).PrimaParete && indice <= m.Piani(k).UltimaParete) return k;
  }
  Rifiuta(ErrIndice, "parete " + std::to_string(indice));
}

int PianoDelSolaio(const Modello& m, int indice) {
  for (int k = 0; k <= m.Piani.Fine(); ++k) {
    if (indice >= m.Piani(k).PrimoSolaio && indice <= m.Piani(k).UltimoSolaio) return k;
  }
  Rifiuta(ErrIndice, "solaio " + std::to_string(indice));
}

// Inserts `quanti` empty records before index `prima` (1-based) of a model array.
template <class T>
void InserisciVuoti(Vettore<T>& v, int prima, int quanti) {
  // The 1-based index becomes a 0-based offset. A `prima` one past the last element gives the end
  // position, so the records are appended.
  v.Dati().insert(v.Dati().begin() + (prima - 1), static_cast<std::size_t>(quanti), T{});
}

// Removes the records prima..ultima (1-based) of a model array.
template <class T>
void RimuoviIntervallo(Vettore<T>& v, int prima, int ultima) {
  // Erase takes a half-open interval, so only the first bound is lowered by one: removing 5..6
  // erases offsets 4 and 5.
  v.Dati().erase(v.Dati().begin() + (prima - 1), v.Dati().begin() + ultima);
}

}  // namespace

// Only the counts are read, so they must be right beforehand. With 2, 0 and 3 walls on floors 1 to
// 3 the ranges become 1..2, 3..2 and 3..5: the empty floor advances nothing and still records
// where its first wall would go.
void RicalcolaIndiciPiani(Modello& modello) {
  if (modello.Piani.Vuoto()) return;
  int prima = 1;
  for (int k = 1; k <= modello.Piani.Fine(); ++k) {
    Piano& p = modello.Piani(k);
    p.PrimaParete = Intero(prima);
    p.UltimaParete = Intero(prima + p.NumPareti - 1);
    prima += p.NumPareti;
  }
  // Floor 0 has no walls in Pareti, so its range is fixed at 0..0 instead of following the running
  // sum; its NumPareti is not added to it either.
  modello.Piani(0).PrimaParete = 0;
  modello.Piani(0).UltimaParete = 0;
  int primo = 1;
  for (int k = 0; k <= modello.Piani.Fine(); ++k) {
    Piano& p = modello.Piani(k);
    p.PrimoSolaio = Intero(primo);
    p.UltimoSolaio = Intero(primo + p.NumSolai - 1);
    primo += p.NumSolai;
  }
}

void InserisciParete(Modello& modello, int piano, int indice) {
  Prepara(modello);
  VerificaPiano(modello, piano, 1);
  Piano& p = modello.Piani(piano);
  // One past the end is allowed, which is also the only position an empty floor offers. With
  // ranges 3..2 and 3..5 on floors 2 and 3, index 3 suits both, so the floor has to be given by
  // the caller and cannot be derived from the index.
  if (indice < p.PrimaParete || indice > p.UltimaParete + 1)
    Rifiuta(ErrIndice, "parete " + std::to_string(indice));
  if (modello.NumPareti() >= kMassimoElementi) Rifiuta(ErrOverflow, "troppe pareti");
  // The companions must have one record per wall before the insertion; were they shorter, the same
  // index could lie outside them.
  AllineaCompagniPareti(modello);
  modello.Pareti.Inserisci(indice);
  modello.Interventi.Inserisci(indice);
  modello.Rinforzi.Inserisci(indice);
  // The reference is still good because Piani itself is not resized. The count must rise before
  // the recomputation, which then shifts the ranges of the later floors by one.
  ++p.NumPareti;
  RicalcolaIndiciPiani(modello);
}

void EliminaParete(Modello& modello, int indice) {
  Prepara(modello);
  // The owning floor has to be found while the ranges still describe the array, before the wall is
  // removed.
  const int piano = PianoDellaParete(modello, indice);
  AllineaCompagniPareti(modello);
  modello.Pareti.Rimuovi(indice);
  modello.Interventi.Rimuovi(indice);
  modello.Rinforzi.Rimuovi(indice);
  --modello.Piani(piano).NumPareti;
  RicalcolaIndiciPiani(modello);
}

void InserisciSolaio(Modello& modello, int piano, int indice) {
  Prepara(modello);
  VerificaPiano(modello, piano, 0);
  Piano& p = modello.Piani(piano);
  if (indice < p.PrimoSolaio || indice > p.UltimoSolaio + 1)
    Rifiuta(ErrIndice, "solaio " + std::to_string(indice));
  if (modello.NumSolai() >= kMassimoElementi) Rifiuta(ErrOverflow, "troppi solai");
  modello.Solai.Inserisci(indice);
  ++p.NumSolai;
  RicalcolaIndiciPiani(modello);
}

void EliminaSolaio(Modello& modello, int indice) {
  Prepara(modello);
  const int piano = PianoDelSolaio(modello, indice);
  modello.Solai.Rimuovi(indice);
  --modello.Piani(piano).NumSolai;
  RicalcolaIndiciPiani(modello);
}

void InserisciFondazione(Modello& modello, int indice) {
  Prepara(modello);
  // Foundations have no range in the floors, so the index is checked against their number alone
  // and no recomputation follows.
  if (indice < 1 || indice > modello.NumFondazioni() + 1)
    Rifiuta(ErrIndice, "fondazione " + std::to_string(indice));
  if (modello.NumFondazioni() >= kMassimoElementi) Rifiuta(ErrOverflow, "troppe fondazioni");
  modello.Fondazioni.Inserisci(indice);
  // Floor 0's count is copied from the array, which keeps the foundation check in
  // DisaccordoConteggi satisfied for the next operation.
  modello.Piani(0).NumPareti = Intero(modello.NumFondazioni());
}

void EliminaFondazione(Modello& modello, int indice) {
  Prepara(modello);
  if (indice < 1 || indice > modello.NumFondazioni())
    Rifiuta(ErrIndice, "fondazione " + std::to_string(indice));
  modello.Fondazioni.Rimuovi(indice);
  modello.Piani(0).NumPareti = Intero(modello.NumFondazioni());
}

void ImpostaNumeroPiani(Modello& modello, int numeroPiani) {
  if (numeroPiani < 0 || numeroPiani > kMassimoPiani) Rifiuta(ErrIndice, "piani " + std::to_string(numeroPiani));
  const bool vuoto = modello.Piani.Vuoto() && modello.Pareti.Vuoto() && modello.Solai.Vuoto() &&
                     modello.Fondazioni.Vuoto();
  // A wholly empty model has no floor yet and Prepara would refuse it, so it goes straight to
  // creating the floors.
  if (!vuoto) Prepara(modello);
  if (numeroPiani < modello.Piani.Fine()) {
    // The elements of the removed floors lie at the end of the arrays, so cutting before the first
    // removed floor is enough. With wall ranges 1..2, 3..2 and 3..5, going down to one floor reads
    // 3 from floor 2 and keeps 2 walls. The reference points into Piani, so it must be used before
    // Piani shrinks. Floor 0 always stays, and the foundations with it.
    const Piano& primoTolto = modello.Piani(numeroPiani + 1);
    const int ultimaParete = primoTolto.PrimaParete - 1;
    AllineaCompagniPareti(modello);
    modello.Pareti.RidimensionaMantieni(ultimaParete);
    modello.Interventi.RidimensionaMantieni(ultimaParete);
    modello.Rinforzi.RidimensionaMantieni(ultimaParete);
    modello.Solai.RidimensionaMantieni(primoTolto.PrimoSolaio - 1);
  }
  modello.Piani.RidimensionaMantieni(numeroPiani);
  modello.Edificio.NumPiani = Intero(numeroPiani);
  RicalcolaIndiciPiani(modello);
}

void AdeguaElementiPiano(Modello& modello, int piano) {
  // Prepara cannot be used here: the counts differ from the arrays on purpose, and recomputing the
  // ranges would erase the only record of the old extent.
  if (modello.Piani.Vuoto() || modello.Piani.Fine() != modello.Edificio.NumPiani)
    Rifiuta(ErrIndice, "piani non coerenti");
  VerificaPiano(modello, piano, 0);
  const Piano& p = modello.Piani(piano);
  const int ultimoPiano = modello.Piani.Fine();

  // What the arrays hold for this floor now: its ranges, which must sit where the other floors'
  // counts put them.
  const int solaiAttuali = p.UltimoSolaio - p.PrimoSolaio + 1;
  const int solaiAltri = SommaSolai(modello, 0, ultimoPiano) - p.NumSolai;
  // The old range must start right after the slabs of the floors below, and its length plus the
  // other floors' counts must give the array size. This shows that only this floor's count was
  // changed. All checks for slabs and walls come before the first change to an array.
  if (solaiAttuali < 0 || p.PrimoSolaio != 1 + SommaSolai(modello, 0, piano - 1) ||
      solaiAltri + solaiAttuali != modello.NumSolai())
    Rifiuta(ErrIndice, "solai del piano " + std::to_string(piano));
  if (p.NumSolai < 0 || solaiAltri + p.NumSolai > kMassimoElementi)
    Rifiuta(ErrOverflow, "solai del piano " + std::to_string(piano));

  int pareteAttuali = 0;
  if (piano == 0) {
    pareteAttuali = modello.NumFondazioni();
    if (p.NumPareti < 0 || p.NumPareti > kMassimoElementi)
      Rifiuta(ErrOverflow, "fondazioni");
  } else {
    pareteAttuali = p.UltimaParete - p.PrimaParete + 1;
    const int pareteAltre = SommaPareti(modello, 1, ultimoPiano) - p.NumPareti;
    if (pareteAttuali < 0 || p.PrimaParete != 1 + SommaPareti(modello, 1, piano - 1) ||
        pareteAltre + pareteAttuali != modello.NumPareti())
      Rifiuta(ErrIndice, "pareti del piano " + std::to_string(piano));
    if (p.NumPareti < 0 || pareteAltre + p.NumPareti > kMassimoElementi)
      Rifiuta(ErrOverflow, "pareti del piano " + std::to_string(piano));
  }

  // The ranges in `p` stay the old ones until the final recomputation. For an old range 4..6, a
  // new count of 5 inserts two records before 7, and a new count of 1 removes 5..6.
  const int dopoSolai = p.UltimoSolaio + 1;
  if (p.NumSolai > solaiAttuali)
    InserisciVuoti(modello.Solai, dopoSolai, p.NumSolai - solaiAttuali);
  else if (p.NumSolai < solaiAttuali)
    RimuoviIntervallo(modello.Solai, p.PrimoSolaio + p.NumSolai, p.UltimoSolaio);

  if (piano == 0) {
    modello.Fondazioni.RidimensionaMantieni(p.NumPareti);
  } else {
    // The same positions are used for all three arrays, so the companions are first brought to the
    // old number of walls.
    AllineaCompagniPareti(modello);
    const int dopoPareti = p.UltimaParete + 1;
    const int differenza = p.NumPareti - pareteAttuali;
    if (differenza > 0) {
      InserisciVuoti(modello.Pareti, dopoPareti, differenza);
      InserisciVuoti(modello.Interventi, dopoPareti, differenza);
      InserisciVuoti(modello.Rinforzi, dopoPareti, differenza);
    } else if (differenza < 0) {
      const int daTogliere = p.PrimaParete + p.NumPareti;
      RimuoviIntervallo(modello.Pareti, daTogliere, p.UltimaParete);
      RimuoviIntervallo(modello.Interventi, daTogliere, p.UltimaParete);
      RimuoviIntervallo(modello.Rinforzi, daTogliere, p.UltimaParete);
    }
  }
  RicalcolaIndiciPiani(modello);
}

bool ModelloCoerente(const Modello& modello, std::string* motivo) {
  // Passes the text on when the caller asked for it and turns an empty text into success, so
  // `motivo` is emptied when the model is coherent.
  auto esito = [motivo](const std::string& testo) {
    if (motivo) *motivo = testo;
    return testo.empty();
  };
  // The counts come first because the later loops index Piani and the element arrays by them.
  std::string disaccordo = DisaccordoConteggi(modello);
  if (!disaccordo.empty()) return esito(disaccordo);
  if (modello.NumPiani() > kMassimoPiani) return esito("piani oltre " + std::to_string(kMassimoPiani));

  if (modello.Piani(0).PrimaParete != 0 || modello.Piani(0).UltimaParete != 0)
    return esito("piano 0: intervallo di pareti non vuoto");
  // The same running sums as in RicalcolaIndiciPiani, here compared with the stored ranges instead
  // of written into them.
  int prima = 1;
  int primo = 1;
  for (int k = 0; k <= modello.Piani.Fine(); ++k) {
    const Piano& p = modello.Piani(k);
    if (k >= 1) {
      if (p.PrimaParete != prima || p.UltimaParete != prima + p.NumPareti - 1)
        return esito("piano " + std::to_string(k) + ": pareti " + std::to_string(p.PrimaParete) +
                     ".." + std::to_string(p.UltimaParete) + " invece di " + std::to_string(prima) +
                     ".." + std::to_string(prima + p.NumPareti - 1));
      prima += p.NumPareti;
    }
    if (p.PrimoSolaio != primo || p.UltimoSolaio != primo + p.NumSolai - 1)
      return esito("piano " + std::to_string(k) + ": solai " + std::to_string(p.PrimoSolaio) + ".." +
                   std::to_string(p.UltimoSolaio) + " invece di " + std::to_string(primo) + ".." +
                   std::to_string(primo + p.NumSolai - 1));
    primo += p.NumSolai;
  }
  if (modello.NumPareti() > kMassimoElementi || modello.NumSolai() > kMassimoElementi ||
      modello.NumFondazioni() > kMassimoElementi)
    return esito("troppi elementi");

  if (modello.Interventi.Conteggio() != modello.NumPareti())
    return esito("interventi " + std::to_string(modello.Interventi.Conteggio()) + " per " +
                 std::to_string(modello.NumPareti()) + " pareti");
  if (modello.Rinforzi.Conteggio() != modello.NumPareti())
    return esito("rinforzi " + std::to_string(modello.Rinforzi.Conteggio()) + " per " +
                 std::to_string(modello.NumPareti()) + " pareti");
  if (modello.InterventiGlobali.Conteggio() != kNumInterventiGlobali)
    return esito("interventi globali " + std::to_string(modello.InterventiGlobali.Conteggio()));

  for (int i = 1; i <= modello.NumPareti(); ++i) {
    const Parete& w = modello.Pareti(i);
    if (w.NumVertici < 0 || w.Vertici.Conteggio() != w.NumVertici ||
        w.QuoteVertici.Conteggio() != w.NumVertici)
      return esito("parete " + std::to_string(i) + ": vertici non coerenti con NumVertici " +
                   std::to_string(w.NumVertici));
  }
  for (int i = 1; i <= modello.NumFondazioni(); ++i) {
    const Fondazione& f = modello.Fondazioni(i);
    if (f.NumVertici < 0 || f.Vertici.Conteggio() != f.NumVertici)
      return esito("fondazione " + std::to_string(i) + ": vertici non coerenti con NumVertici " +
                   std::to_string(f.NumVertici));
  }
  return esito({});
}

}  // namespace rasolt
