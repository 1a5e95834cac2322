// The wall window's column commands (unify a column, the four unify commands, copy columns
// between floors), the copies of walls and floors between floors, the floor moves, and undo.
#include <algorithm>

#include "editors/walls/comandi_pareti.h"
#include "editors/walls/griglia_pareti.h"
#include "model/annulla.h"
#include "model/geometria_elemento.h"
#include "model/indici_piani.h"
#include "model/messaggi.h"
#include "model/sessione.h"
#include "model/stato_finestre.h"
#include "model/valori_iniziali.h"

namespace rasolt {
namespace {

bool Contiene(const std::string& t, char c) { return t.find(c) != std::string::npos; }

// The field of a column that is copied as it is (1 to 6, 20 to 48), by building kind.
void CopiaCampo(const Parete& s, Parete& t, int c, bool nuovo) {
  // Columns 1 to 6 and 29 to 48 mean the same for both building kinds and return from their case;
  // whatever is left drops to the material tables below.
  switch (c) {
    case 1: t.Disegnato = s.Disegnato; return;
    case 2: t.Portante = s.Portante; return;
    case 3: t.Controvento = s.Controvento; return;
    case 4:
      t.Tipologia = s.Tipologia;
      t.CodiceTipologia = s.CodiceTipologia;
      return;
    case 5: t.Sigla = s.Sigla; return;
    case 6: t.Allineamento = s.Allineamento; return;
    case 29: t.VincoloFlessionale = s.VincoloFlessionale; return;
    case 30: t.AzioneOrtogonale = s.AzioneOrtogonale; return;
    case 31: t.InterasseIrrigidimenti = s.InterasseIrrigidimenti; return;
    case 32: t.SpintaTerreno = s.SpintaTerreno; return;
    case 33: t.CaricoGConcentrato = s.CaricoGConcentrato; return;
    case 34: t.CaricoQConcentrato = s.CaricoQConcentrato; return;
    case 35: t.CoeffSConcentrato = s.CoeffSConcentrato; return;
    case 36: t.EccentricitaConcentrato = s.EccentricitaConcentrato; return;
    case 37: t.CaricoGDistribuito = s.CaricoGDistribuito; return;
    case 38: t.CaricoQDistribuito = s.CaricoQDistribuito; return;
    case 39: t.CoeffSDistribuito = s.CoeffSDistribuito; return;
    case 40: t.EccentricitaDistribuito = s.EccentricitaDistribuito; return;
    case 41: t.CaricoGSuperficiale = s.CaricoGSuperficiale; return;
    case 42: t.EccentricitaSuperficiale = s.EccentricitaSuperficiale; return;
    case 43: t.ForzaPermanenteDistribuita = s.ForzaPermanenteDistribuita; return;
    case 44: t.ForzaAccidentaleDistribuita = s.ForzaAccidentaleDistribuita; return;
    case 45: t.Setto = s.Setto; return;
    case 46: t.VincolamentoEfficace = s.VincolamentoEfficace; return;
    case 47: t.Tiro = s.Tiro; return;
    case 48: t.Sigma0 = s.Sigma0; return;
    default: break;
  }
  // Both tables hold nine entries, so this guard keeps c - 20 between 0 and 8; without it a column
  // such as 7 would index before the start.
  if (c < 20 || c > 28) return;
  // The material columns differ by building kind.
  float Parete::*const kNuovo[] = {nullptr, nullptr, nullptr, &Parete::ResistenzaCompressione, &Parete::ResistenzaTaglio,
                                    &Parete::ModuloElastico, &Parete::ModuloTaglio, &Parete::Duttilita,
                                    &Parete::PesoSpecifico};
  float Parete::*const kEsistente[] = {&Parete::ResistenzaTaglio, &Parete::ModuloTaglio, &Parete::ModuloElastico,
                                       &Parete::Duttilita, &Parete::ResistenzaCompressione,
                                       &Parete::ResistenzaTrazione, &Parete::PesoSpecifico, &Parete::Spo, &Parete::Spv};
  // The first three entries of kNuovo are null because these columns are copied by name, so the
  // three tests must stay ahead of the table access. Column 23, for example, copies
  // ResistenzaCompressione when nuovo is true and Duttilita (kEsistente[3]) when it is false.
  if (nuovo && c == 20) t.Fbk = s.Fbk;
  else if (nuovo && c == 21) t.FbkPrimo = s.FbkPrimo;
  else if (nuovo && c == 22) t.ClasseMalta = s.ClasseMalta;
  else if (nuovo) t.*kNuovo[c - 20] = s.*kNuovo[c - 20];
  else t.*kEsistente[c - 20] = s.*kEsistente[c - 20];
}

// The material values of a wall, without the material row itself.
void CopiaValoriMateriale(const Parete& s, Parete& t, bool nuovo) {
  t.ResistenzaCompressione = s.ResistenzaCompressione;
  t.ResistenzaTaglio = s.ResistenzaTaglio;
  t.ModuloTaglio = s.ModuloTaglio;
  t.ModuloElastico = s.ModuloElastico;
  t.Duttilita = s.Duttilita;
  // Only the fields of the given building kind are copied; those of the other kind keep the
  // target's values.
  if (nuovo) {
    t.Fbk = s.Fbk;
    t.FbkPrimo = s.FbkPrimo;
    t.ClasseMalta = s.ClasseMalta;
  } else {
    t.ResistenzaTrazione = s.ResistenzaTrazione;
    t.Spo = s.Spo;
    t.Spv = s.Spv;
  }
  t.PesoSpecifico = s.PesoSpecifico;
  // A beam holds its weight as PesoTraveAlMetro gives it, so a weight from a wall of another type
  // is converted with the target's own data. From beam to beam the value is copied as it stands.
  if (t.CodiceTipologia == TipoTrave && s.CodiceTipologia != TipoTrave) t.PesoSpecifico = PesoTraveAlMetro(t, s.PesoSpecifico);
}

// A wall that is not rectangular gets one height: the source's HInizio fills all three fields and
// the source's HFine is ignored, even when the two differ.
void AltezzeNonRettangolare(const Parete& s, Parete& t) {
  t.HInizio = t.HFine = t.HCalcolo = s.HInizio;
  AggiornaAltezze(t, s.HInizio, false);
}

}  // namespace

// Wall numbers count from 1 within the floor, while the grid's selection counts rows from 0, hence
// the - 1. The source itself is out of scope in each mode. With source 3, Seguenti accepts 4 and
// refuses 2.
bool ComandiPareti::InScopo(int numero, int numeroSorgente) const {
  if (numero == numeroSorgente) return false;
  switch (Ambito) {
    case AmbitoUnifica::Seguenti: return numero > numeroSorgente;
    case AmbitoUnifica::Selezionate: return g_.Selezionata(numero - 1);
    case AmbitoUnifica::Tutte: return true;
  }
  return false;
}

// Applies one column of s to t, where `it` must be the index of t in the model, since the geometry
// is recomputed by index and not through the reference. `unifica` is true when unifying within a
// floor and false when copying between floors, where less is derived and more is taken straight
// from the source.
void ComandiPareti::ColonnaDa(const Parete& s, Parete& t, int it, int c, bool unifica) {
  const bool rett = t.Rettangolare;
  const bool hf = g_.Opzioni().HfUgualeHi, hc = s_.HCalcoloAutomatica;
  const auto ricostruisci = [&] { AggiornaGeometriaElemento(s_, it, true, true); };
  switch (c) {
    case 0: return;
    case 7:
      // Removing the foundation is allowed on any target, but adding it only on types 1 to 4 and
      // 7. A copy between floors leaves the flag alone.
      if (unifica && (!s.ConFondazione || (t.CodiceTipologia >= 1 && t.CodiceTipologia <= 4) || t.CodiceTipologia == 7))
        t.ConFondazione = s.ConFondazione;
      return;
    case 8:
    case 9:
      // The two vertex columns travel together, because the count, the points and their heights
      // describe one polygon. Unifying then recomputes the dimensions from the vertices; a copy
      // between floors takes the source's dimensions instead.
      t.NumVertici = s.NumVertici;
      t.Vertici = s.Vertici;
      t.QuoteVertici = s.QuoteVertici;
      if (unifica) {
        AggiornaGeometriaElemento(s_, it, true, false, true);
      } else {
        t.Lx = s.Lx;
        t.Ly = s.Ly;
        t.Xg = s.Xg;
        t.Yg = s.Yg;
        t.Angolo = s.Angolo;
      }
      return;
    case 10: case 11: case 12: case 13: case 14:
      // Sides, centre and angle define a rectangle, so a target with a free polygon is left
      // unchanged. On a rectangle one value changes and the geometry is then rebuilt from it.
      if (!rett) return;
      if (c == 10) t.Lx = s.Lx;
      if (c == 11) t.Ly = s.Ly;
      if (c == 12) t.Xg = s.Xg;
      if (c == 13) t.Yg = s.Yg;
      if (c == 14) t.Angolo = s.Angolo;
      ricostruisci();
      return;
    case 15:
    case 16:
      if (!rett) {
        AltezzeNonRettangolare(s, t);
        return;
      }
      if (c == 15) {
        t.HInizio = s.HInizio;
        // With HfUgualeHi on, changing the initial height drags the final one along; column 16
        // changes the final height alone.
        if (hf) t.HFine = t.HInizio;
      } else {
        t.HFine = s.HFine;
      }
      // The automatic calculation height is the mean of the two ends: 3.00 and 2.40 give 2.70.
      // Beams are left out because theirs follows HBase, as column 17 does when unifying.
      if (hc && t.CodiceTipologia != TipoTrave) t.HCalcolo = (t.HInizio + t.HFine) / 2;
      ricostruisci();
      return;
    case 17:
      t.HBase = s.HBase;
      if (unifica && hc && t.CodiceTipologia == TipoTrave) t.HCalcolo = t.HBase;
      return;
    case 18: t.HCalcolo = s.HCalcolo; return;
    case 19:
      t.Materiale = s.Materiale;
      // Unifying brings the material's values along with its number. A copy between floors moves
      // the number only, and the values follow if their own columns are among those copied.
      if (unifica) CopiaValoriMateriale(s, t, g_.Nuovo());
      return;
    default: CopiaCampo(s, t, c, g_.Nuovo()); return;
  }
}

// Checks the request first, so that a refusal leaves the walls untouched, then runs ColonnaDa on
// each wall in scope and refreshes the grid once at the end. A floor with a single wall has
// nothing to unify and returns false without a message.
bool ComandiPareti::UnificaColonna(int colonna) {
  Modello& m = s_.modello;
  if (g_.NumRighe() <= 1) return false;
  const int is = Corrente(), ns = NumeroCorrente();
  // The source is held by value, so that its figures stay fixed while records of the same array
  // are rewritten.
  const Parete s = m.Pareti(is);
  if (!s.Rettangolare && colonna >= 10 && colonna <= 14) {
    MostraCodice(s_, -308);
    return false;
  }
  if (Ambito == AmbitoUnifica::Selezionate && g_.PrimaSelezionata() < 0) {
    MostraCodice(s_, -261);
    return false;
  }
  // Walls of all floors share one array, and a floor's wall n sits at PrimaParete + n - 1: with
  // PrimaParete 12, wall 3 is record 14.
  const int prima = m.Piani(s_.PianoPareti).PrimaParete;
  for (int n = 1; n <= g_.NumRighe(); ++n) {
    if (!InScopo(n, ns)) continue;
    Parete& t = m.Pareti(prima + n - 1);
    ColonnaDa(s, t, prima + n - 1, colonna, true);
    // The weight of a beam depends on the beam's own data, which the column may just have changed,
    // so it is worked out again. The range test avoids reading a material row that does not exist.
    if (t.CodiceTipologia == TipoTrave && t.Materiale >= 1 && t.Materiale <= m.NumMateriali())
      t.PesoSpecifico = PesoTraveAlMetro(t, m.Materiali(t.Materiale).PesoSpecifico);
  }
  g_.ShowPareti();
  g_.ControlloUpdate(colonna);
  g_.Cambia(false, colonna != 1);
  return true;
}

// Carries the source's thickness to the other rectangular walls, each along its own thickness
// direction, so a wall aligned along X can pass its thickness to one aligned along Y.
bool ComandiPareti::UnificaSpessori() {
  Modello& m = s_.modello;
  if (g_.NumRighe() <= 1) return false;
  const Parete s = m.Pareti(Corrente());
  if (!s.Rettangolare) {
    MostraCodice(s_, -308);
    return false;
  }
  // The thickness is the side across the alignment: Ly for X, Lx for Y, and the smaller side when
  // neither letter is present. An unaligned wall of 4.00 by 0.30 gives 0.30.
  const float d = Contiene(s.Allineamento, 'X') ? s.Ly : Contiene(s.Allineamento, 'Y') ? s.Lx : std::min(s.Lx, s.Ly);
  const int prima = m.Piani(s_.PianoPareti).PrimaParete;
  for (int n = 1; n <= g_.NumRighe(); ++n) {
    Parete& t = m.Pareti(prima + n - 1);
    if (!InScopo(n, NumeroCorrente()) || !t.Rettangolare || t.CodiceTipologia == TipoTrave) continue;
    // An unaligned target has its smaller side replaced, or Ly when the two are equal. If neither
    // side is positive there is nothing to compare, and the wall is skipped before its geometry is
    // recomputed.
    if (Contiene(t.Allineamento, 'X')) t.Ly = d;
    else if (Contiene(t.Allineamento, 'Y')) t.Lx = d;
    else if (t.Lx > 0 || t.Ly > 0) (t.Lx < t.Ly ? t.Lx : t.Ly) = d;
    else continue;
    AggiornaGeometriaElemento(s_, prima + n - 1, true, true);
  }
  Fine();
  return true;
}

// Moves the walls with the source's alignment onto its axis: along X they take its Yg, along Y its
// Xg. The other coordinate of each wall is not shifted.
bool ComandiPareti::UnificaBaricentri() {
  Modello& m = s_.modello;
  if (g_.NumRighe() <= 1) return false;
  const Parete s = m.Pareti(Corrente());
  if (!s.Rettangolare) {
    MostraCodice(s_, -308);
    return false;
  }
  // Without X or Y in the alignment there is no direction to move along, so the command ends with
  // no message.
  if (!Contiene(s.Allineamento, 'X') && !Contiene(s.Allineamento, 'Y')) return false;
  const bool lungoX = !Contiene(s.Allineamento, 'Y');
  const int prima = m.Piani(s_.PianoPareti).PrimaParete;
  for (int n = 1; n <= g_.NumRighe(); ++n) {
    Parete& t = m.Pareti(prima + n - 1);
    // The alignment text must be equal to the source's in full, not merely share its letter.
    if (!InScopo(n, NumeroCorrente()) || !t.Rettangolare || t.Allineamento != s.Allineamento) continue;
    // The shift is a difference, so that the vertices can follow the centre by the same amount.
    // With the source at Yg 5.00 and the target at 4.80, d is 0.20 and each vertex's Y also grows
    // by 0.20, which keeps the polygon's shape.
    const float d = lungoX ? s.Yg - t.Yg : s.Xg - t.Xg;
    (lungoX ? t.Yg : t.Xg) += d;
    for (int k = 1; k <= t.Vertici.Fine(); ++k) (lungoX ? t.Vertici(k).Y : t.Vertici(k).X) += d;
    AggiornaGeometriaElemento(s_, prima + n - 1, true, true);
  }
  Fine();
  return true;
}

// Works only on walls of the source's type. Rectangles take the four heights separately, while
// other polygons take HInizio as their single height, and then HBase.
bool ComandiPareti::UnificaAltezze() {
  Modello& m = s_.modello;
  if (g_.NumRighe() <= 1) return false;
  const Parete s = m.Pareti(Corrente());
  const int prima = m.Piani(s_.PianoPareti).PrimaParete;
  for (int n = 1; n <= g_.NumRighe(); ++n) {
    Parete& t = m.Pareti(prima + n - 1);
    if (!InScopo(n, NumeroCorrente()) || t.CodiceTipologia != s.CodiceTipologia) continue;
    if (t.Rettangolare) {
      t.HInizio = s.HInizio;
      t.HFine = s.HFine;
      t.HBase = s.HBase;
      t.HCalcolo = s.HCalcolo;
      AggiornaGeometriaElemento(s_, prima + n - 1, true, true);
    } else {
      AltezzeNonRettangolare(s, t);
      t.HBase = s.HBase;
    }
    // This comes after the heights are set, because PesoTraveAlMetro reads the beam record as it
    // now stands.
    if (t.CodiceTipologia == TipoTrave && t.Materiale >= 1 && t.Materiale <= m.NumMateriali())
      t.PesoSpecifico = PesoTraveAlMetro(t, m.Materiali(t.Materiale).PesoSpecifico);
  }
  g_.ShowPareti();
  // A change of heights asks for the 3D drawing only.
  g_.Ridisegna2D = false;
  g_.Ridisegna3D = true;
  g_.Cambia(false, true);
  return true;
}

// Copies the material values to the walls in scope whatever their type or shape, while each keeps
// its own material number.
bool ComandiPareti::UnificaMateriali() {
  Modello& m = s_.modello;
  if (g_.NumRighe() <= 1) return false;
  const Parete s = m.Pareti(Corrente());
  const int prima = m.Piani(s_.PianoPareti).PrimaParete;
  for (int n = 1; n <= g_.NumRighe(); ++n)
    if (InScopo(n, NumeroCorrente())) CopiaValoriMateriale(s, m.Pareti(prima + n - 1), g_.Nuovo());
  Fine();
  return true;
}

// Selected columns restrict the copy to those columns; with none, or with no ColonneSelezionate
// callback, whole walls are copied. True means that the selection was accepted, even if there is
// no floor on the requested side.
bool ComandiPareti::CopiaSelezione(bool inferiore, bool importa) {
  if (!ControlloSelezione()) return false;
  const std::vector<int> colonne = ColonneSelezionate ? ColonneSelezionate() : std::vector<int>{};
  if (colonne.empty()) CopiaParete(inferiore, importa);
  else CopiaColonne(inferiore, importa, colonne);
  return true;
}

// Copies the selected walls of the current floor p to the neighbouring floor o, or with `importa`
// overwrites them with the walls of the same number on o. From floor 1 downwards o would be 0, and
// nothing happens.
void ComandiPareti::CopiaParete(bool inferiore, bool importa) {
  Modello& m = s_.modello;
  const int p = s_.PianoPareti, o = inferiore ? p - 1 : p + 1;
  if (o < 1 || o > m.NumPiani()) return;
  // These read the floor ranges afresh at each call, because inserting a wall on one floor shifts
  // the records after it. If floor 1 holds records 1 to 5 and gains one, floor 2 starts at 7
  // instead of 6, and a saved index would point at the wrong wall.
  const auto indice = [&m](int piano, int n) { return m.Piani(piano).PrimaParete + n - 1; };
  const auto conta = [&m](int piano) { return m.Piani(piano).UltimaParete - m.Piani(piano).PrimaParete + 1; };
  for (int n = 1; n <= conta(p); ++n) {
    if (!m.Pareti(indice(p, n)).Selezionato) continue;
    if (importa) {
      // Numbers only grow, so once o has no wall n the later ones are missing too.
      if (conta(o) < n) break;
      Parete& t = m.Pareti(indice(p, n));
      t = m.Pareti(indice(o, n));
      // A foundation belongs to floor 1 only, so a wall arriving on a higher floor loses the flag.
      if (p > 1) t.ConFondazione = false;
      continue;
    }
    if (StessaNumerazione) {
      // To keep the number, o is filled up to n with initialised walls. If o has 3 walls and n is
      // 5, walls 4 and 5 are added and 5 is then overwritten. The limit is tested for the whole
      // gap beforehand, so the filling never stops halfway.
      if (m.NumPareti() + std::max(0, n - conta(o)) > kMassimoElementi) break;
      while (conta(o) < n) {
        const int nuova = m.Piani(o).UltimaParete + 1;
        InserisciParete(m, o, nuova);
        InizializzaParete(m, nuova, o);
      }
    } else {
      if (m.NumPareti() >= kMassimoElementi) break;
      InserisciParete(m, o, m.Piani(o).UltimaParete + 1);
    }
    // Both indices are taken after the insertions, which may have moved the source as well as the
    // target.
    const int t = StessaNumerazione ? indice(o, n) : m.Piani(o).UltimaParete;
    m.Pareti(t) = m.Pareti(indice(p, n));
    m.Pareti(t).Selezionato = false;
    if (o > 1) m.Pareti(t).ConFondazione = false;
  }
  g_.GrigliaDaPareti();
  g_.Ridisegna2D = g_.Ridisegna3D = true;
  g_.ControllaDisegnoPareti();
  g_.Cambia(false, true);
}

// Pairs walls by their position on the two floors and copies only the given columns. It does not
// look at which walls are selected and adds no walls.
void ComandiPareti::CopiaColonne(bool inferiore, bool importa, const std::vector<int>& colonne) {
  Modello& m = s_.modello;
  const int p = s_.PianoPareti, o = inferiore ? p - 1 : p + 1;
  if (o < 1 || o > m.NumPiani()) return;
  const int da = importa ? o : p, a = importa ? p : o;
  // The shorter floor sets the count: with records 1 to 5 and 6 to 8 it is min(4, 2) + 1 = 3, and
  // the remaining walls stay as they are.
  const int n = std::min(m.Piani(da).UltimaParete - m.Piani(da).PrimaParete,
                         m.Piani(a).UltimaParete - m.Piani(a).PrimaParete) + 1;
  // With no columns given, the column under the cursor is copied.
  const std::vector<int> cc = colonne.empty() ? std::vector<int>{s_.Finestre().PosizionePareti.Colonna} : colonne;
  for (int k = 0; k < n; ++k) {
    const int it = m.Piani(a).PrimaParete + k;
    const Parete s = m.Pareti(m.Piani(da).PrimaParete + k);
    for (int c : cc) ColonnaDa(s, m.Pareti(it), it, c, false);
  }
  Fine();
}

// Replaces the current floor's data and all its walls with those of the neighbour; the direction
// is always from the neighbour to the current floor.
void ComandiPareti::CopiaPiano(bool inferiore) {
  Modello& m = s_.modello;
  const int p = s_.PianoPareti, o = inferiore ? p - 1 : p + 1;
  if (o < 1 || o > m.NumPiani()) return;
  Piano& dest = m.Piani(p);
  const Piano& src = m.Piani(o);
  dest.Altezza = src.Altezza;
  dest.SpessoreSolaio = src.SpessoreSolaio;
  dest.PianoRigido = src.PianoRigido;
  dest.Metodo = src.Metodo;
  dest.PressoflessioneComplanare = src.PressoflessioneComplanare;
  dest.VentoX = src.VentoX;
  dest.VentoY = src.VentoY;
  // The wall count must be set before AdeguaElementiPiano, which fits the floor's records to it;
  // only then is there room for the copies below.
  dest.NumPareti = src.NumPareti;
  AdeguaElementiPiano(m, p);
  for (int j = 0; j < m.Piani(o).NumPareti; ++j) {
    Parete& t = m.Pareti(m.Piani(p).PrimaParete + j);
    t = m.Pareti(m.Piani(o).PrimaParete + j);
    if (p > 1) t.ConFondazione = false;
  }
  Fine();
  // The old row may no longer exist after the replacement, so the cursor goes back to the top.
  s_.Finestre().PosizionePareti.RigaCorrente = 1;
  s_.Finestre().PosizionePareti.PrimaRiga = 0;
  s_.Finestre().PosizionePareti.RigaVisibile = 0;
}

// Shows another floor in the grid and in both drawings. The row count is compared after ShowPareti
// has loaded the new floor, and the cursor returns to the top only if its row is past the end.
bool ComandiPareti::SpostaPareti(int piano) {
  if (piano < 1 || piano > s_.modello.NumPiani()) return false;
  s_.PianoPareti = static_cast<int16_t>(piano);
  g_.ShowPareti();
  s_.PianoGrafica2D = s_.PianoGrafica3D = static_cast<int16_t>(piano);
  g_.Ridisegna2D = g_.Ridisegna3D = true;
  g_.AggiornaDisegni(true);
  PosizioneGriglia& pos = s_.Finestre().PosizionePareti;
  if (pos.RigaCorrente > g_.NumRighe()) {
    pos.RigaCorrente = 1;
    pos.PrimaRiga = 0;
    pos.RigaVisibile = 0;
  }
  return true;
}

// The entries alternate between the floor above and the floor below. With 3 floors, floor 1 gives
// true, false, true, false.
std::array<bool, 4> ComandiPareti::StatoMenuPiani() const {
  const int p = s_.PianoPareti, n = s_.modello.NumPiani();
  return {p < n, p > 1, p < n, p > 1};
}

bool ComandiPareti::Annulla() {
  // The namespace is needed here: a plain Annulla would find this member, which hides the free
  // function.
  if (!rasolt::Annulla(s_)) return false;
  DopoAnnulla();
  return true;
}

bool ComandiPareti::Ripristina() {
  if (!rasolt::Ripristina(s_)) return false;
  DopoAnnulla();
  return true;
}

void ComandiPareti::DopoAnnulla() {
  // The old cells must be read before ShowPareti refills the grid, since comparing the two shows
  // where the undo acted.
  const CelleGriglia prima = LeggiCelle(g_);
  PosizioneGriglia posizione = s_.Finestre().PosizionePareti;
  const int16_t pianoPrima = s_.PianoPareti;
  s_.GrigliaFondazioniValida = false;
  s_.GrigliaSolaiValida = false;
  s_.GrigliaParetiValida = false;
  const int16_t n = static_cast<int16_t>(s_.modello.NumPiani());
  // The undo may have removed the floor on display; the last remaining floor then takes its place
  // in the grid and in both drawings.
  if (s_.PianoPareti > n) s_.PianoPareti = s_.PianoGrafica2D = s_.PianoGrafica3D = n;
  g_.ShowPareti();
  g_.Ridisegna2D = g_.Ridisegna3D = true;
  g_.ControllaDisegnoPareti();
  g_.Cambia(true, true);
  // The cursor goes to the cell the undo changed on the floor shown.
  if (s_.PianoPareti == pianoPrima) PosizioneDopoAnnulla(posizione, prima, g_);
  else InizioTabella(posizione);
  s_.Finestre().PosizionePareti = posizione;
}

}  // namespace rasolt
