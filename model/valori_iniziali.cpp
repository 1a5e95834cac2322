/*
 * Fills model records in place with starting values, reads element kinds from code letters and
 * copies material rows into walls. Floors come first: walls, slabs and foundations take CoeffS
 * from a floor record when they are reset, and walls take their heights from it too. A wall's
 * reset ends in AssegnaMateriale, and a reinforcement record reads the ductility that call left in
 * the wall. These are copies, so a later change to a floor or a material row does not reach them.
 */
#include "model/valori_iniziali.h"

#include <algorithm>
#include <limits>
#include <string>

#include "platform/numeri.h"
#include "platform/testo.h"

namespace rasolt {

// Clears the same eleven fields that AssegnaMateriale fills; a field added to one belongs in the
// other, or a wall without material keeps an old value.
void AzzeraMateriale(Parete& w) {
  w.Materiale = 0;
  w.ResistenzaTaglio = 0;
  w.ModuloTaglio = 0;
  w.ModuloElastico = 0;
  w.Duttilita = 0;
  w.ResistenzaCompressione = 0;
  w.ResistenzaTrazione = 0;
  w.PesoSpecifico = 0;
  w.Fbk = 0;
  w.FbkPrimo = 0;
  w.ClasseMalta = 0;
}

// Area, Perimetro, the inertias and the axis points are not reset: they keep the slot's values
// until CalcolaProprietaSezione works them out.
void InizializzaParete(Modello& modello, int parete, int piano) {
  Parete& w = modello.Pareti(parete);
  const Piano& p = modello.Piani(piano);
  // Storey height in m plus the slab thickness given in cm.
  const float h = CSng(static_cast<double>(p.Altezza) + p.SpessoreSolaio / 100.0);

  w.Tipologia = "M";
  // Set before AssegnaMateriale reads it: a slot that still said TipoTrave would get weight 0,
  // because Lx, Ly and HBase are 0 by then.
  w.CodiceTipologia = TipoMaschio;
  w.Sigla.clear();
  w.Allineamento.clear();
  w.Setto.clear();
  w.Disegnato = true;
  w.Controvento = true;
  w.Portante = true;
  w.VincolamentoEfficace = true;
  w.ConFondazione = piano == 1;
  w.Rettangolare = true;
  w.Lx = 0;
  w.Ly = 0;
  w.Xg = 0;
  w.Yg = 0;
  w.Angolo = 0;
  w.HBase = 0;
  // With Altezza 3.0 and a slab of 20 cm, h is 3.2 for these four heights and for each vertex
  // level below.
  w.HInizio = h;
  w.HFine = h;
  w.HCalcolo = h;
  w.AltezzaCalcolata = h;
  w.VincoloFlessionale = 12;
  w.AzioneOrtogonale = 8;
  w.CoeffSConcentrato = p.CoeffS;
  w.CoeffSDistribuito = p.CoeffS;
  w.CaricoGConcentrato = 0;
  w.CaricoQConcentrato = 0;
  w.EccentricitaConcentrato = 0;
  w.CaricoGDistribuito = 0;
  w.CaricoQDistribuito = 0;
  w.EccentricitaDistribuito = 0;
  w.CaricoGSuperficiale = 0;
  w.EccentricitaSuperficiale = 0;
  w.ForzaPermanenteDistribuita = 0;
  w.ForzaAccidentaleDistribuita = 0;
  w.Tiro = 0;
  w.SpintaTerreno = false;
  w.Selezionato = false;
  w.Sigma0 = 0;
  w.Spo = 0;
  w.Spv = 0;
  AzzeraMateriale(w);
  w.NumeroBarre = 0;
  w.DiametroBarre = 0;
  w.Copriferro = 0;
  w.AreaArmatura = 0;
  // The count and both arrays must agree: CalcolaProprietaSezione fails when NumVertici exceeds
  // the vertices held, and reorders the levels only if there is one for each vertex. The corner
  // coordinates are not assigned here.
  w.NumVertici = 4;
  w.Vertici.Ridimensiona(4);
  w.QuoteVertici.Ridimensiona(4);
  for (float& quota : w.QuoteVertici) quota = h;

  // A table with fewer than three rows leaves the wall without material instead of raising an
  // error.
  AssegnaMateriale(modello, parete, kMaterialeNuovaParete);
}

void InizializzaPiano(Modello& modello, int piano) {
  Piano& p = modello.Piani(piano);
  const bool fondazione = piano == 0;
  p.NumPareti = 1;
  p.NumSolai = 1;
  p.Altezza = 3.0f;
  p.SpessoreSolaio = 0;
  p.PianoRigido = true;
  p.PressoflessioneComplanare = true;
  p.Metodo = fondazione ? "" : "Por";
  p.VentoX = !fondazione;
  p.VentoY = !fondazione;
  p.CaricoG = 0;
  p.CaricoGDef = 0;
  p.CaricoQ = 0;
  p.CaricoQDef = 0;
  p.CoeffS = 0;
  p.ForzaSismica = 0;
  p.ForzaSismicaDef = 0;
  p.DimensioneMax = 0;
  p.DimensioneMaxDef = 0;
  p.DimensioneMin = 0;
  p.DimensioneMinDef = 0;
}

void InizializzaFondazione(Modello& modello, int fondazione) {
  Fondazione& f = modello.Fondazioni(fondazione);
  const bool nuovo = modello.Edificio.Nuovo;
  f.Tipologia = "F";
  f.CodiceTipologia = FondazioneDiretta;
  f.Piano = 1;
  f.Sigla.clear();
  f.Allineamento.clear();
  f.Disegnato = true;
  f.Rettangolare = true;
  f.Lx = 0;
  f.Ly = 0;
  f.Xg = 0;
  f.Yg = 0;
  f.Angolo = 0;
  f.QuotaEstradosso = 0;
  f.AltezzaAnima = 0;
  f.SpessoreAnima = 0;
  f.DistanzaAnima = 0;
  f.CaricoGDistribuito = 0;
  f.CaricoQDistribuito = 0;
  f.SpessoreSuola = 0.5f;
  f.CoeffSDistribuito = modello.Piani(0).CoeffS;
  f.TipoMateriale = nuovo ? 1 : 2;  // concrete, or solid brick in an existing building
  // Goes with the TipoMateriale chosen above, so the two must change together.
  f.PesoSpecifico = nuovo ? 2500.0f : 1800.0f;
  f.NumVertici = 4;
  f.Vertici.Ridimensiona(4);
}

void InizializzaSolaio(Modello& modello, int solaio, int piano) {
  Solaio& s = modello.Solai(solaio);
  s.TipoSolaio = 0;
  s.CaricoG = 0;
  s.CaricoQ = 0;
  s.CoeffS = modello.Piani(piano).CoeffS;
  s.Maglia.clear();
  s.AngoloOrditura = 0;
  s.Schema = 'M';
  s.HImposta = 0;
  s.Spessore = 0;
  s.PesoProprio = 0;
  s.CoeffCombinazione = 1.0f;
  s.Pendenza = 0;
  s.PercentualeSchemaD = 0;
  s.SpintaEliminata = false;
  s.Selezionato = false;
}

void InizializzaMateriale(Modello& modello, int riga) {
  Materiale& m = modello.Materiali(riga);
  m.Descrizione.clear();
  m.ResistenzaTaglio = 0;
  m.ModuloTaglio = 0;
  m.ModuloElastico = 0;
  m.Duttilita = 0;
  m.ResistenzaCompressione = 0;
  m.ResistenzaTrazione = 0;
  m.PesoSpecifico = 0;
  m.Fbk = 0;
  m.FbkPrimo = 0;
  m.ClasseMalta = 0;
  m.TipoMuratura = 5;
}

void InizializzaTipoSolaio(Modello& modello, int riga) {
  TipoSolaio& t = modello.TipiSolaio(riga);
  t.Descrizione.clear();
  t.Spessore = 0;
  t.PesoProprio = 0;
  t.CaricoG = 0;
  t.CaricoQ = 0;
  t.HImposta = 0;
  t.CoeffS = 0.33f;
  t.CoeffCombinazione = 1.0f;
}

// Rinforzi and Pareti share one index. Both lookups come before the first write, so an index
// outside either array changes nothing.
void InizializzaRinforzo(Modello& modello, int parete) {
  Rinforzo& r = modello.Rinforzi(parete);
  const float duttilita = modello.Pareti(parete).Duttilita;
  r.Effettivo = false;
  r.Proposto = false;
  r.AreaStriscia = 0;
  r.LarghezzaStriscia = 0;
  r.NumeroStrati = 1;
  r.Passo = 0;
  r.NumeroRinforzi = 0;
  r.AngoloVerticale = 90;
  r.EntrambeFacce = true;
  r.PercentualeRinforzo = 0;
  r.IncrementoRigidezza = 0;
  r.IncrementoFuComplanare = 0;
  r.IncrementoFuOrtogonale = 0;
  r.DuttilitaFinale = duttilita;
}

// A letter can differ by table: C is TipoSettoCA for a wall and FondazioneCordolo for a
// foundation. A lower-case "t" falls to the default, TipoMaschio.
int16_t RicavaTipoElemento(std::string_view codice, bool parete) {
  const char iniziale = codice.empty() ? '\0' : codice.front();
  if (parete) {
    switch (iniziale) {
      case 'C': return TipoSettoCA;
      case 'R': return TipoPilastroCA;
      case 'H':
      case 'L': return TipoPilastroAcciaio;
      case 'S': return TipoStriscia;
      case 'T': return TipoTrave;
      case 'A': return TipoMuraturaArmata;
      case 'F': return TipoSottofinestra;
      default: return TipoMaschio;
    }
  }
  switch (iniziale) {
    case 'S': return FondazioneSuPali;
    case 'P': return FondazionePalo;
    case 'C': return FondazioneCordolo;
    default: return FondazioneDiretta;
  }
}

void AssegnaMateriale(Modello& modello, int parete, int riga) {
  Parete& w = modello.Pareti(parete);
  // The last test protects the narrowing to int16_t below: row 32768 would be stored as a negative
  // number.
  if (riga < 1 || riga > modello.NumMateriali() || riga > std::numeric_limits<int16_t>::max()) {
    AzzeraMateriale(w);
    return;
  }
  const Materiale& m = modello.Materiali(riga);
  w.Materiale = static_cast<int16_t>(riga);
  w.ResistenzaTaglio = m.ResistenzaTaglio;
  w.ModuloTaglio = m.ModuloTaglio;
  w.ModuloElastico = m.ModuloElastico;
  w.Duttilita = m.Duttilita;
  w.ResistenzaCompressione = m.ResistenzaCompressione;
  // A beam's weight depends on its Lx or Ly, HBase and Allineamento as they stand now, so this
  // must run again after one of them changes.
  if (w.CodiceTipologia == TipoTrave) {
    w.PesoSpecifico = PesoTraveAlMetro(w, m.PesoSpecifico);
  } else {
    w.PesoSpecifico = m.PesoSpecifico;
  }
  w.Fbk = m.Fbk;
  w.FbkPrimo = m.FbkPrimo;
  w.ClasseMalta = m.ClasseMalta;
  w.ResistenzaTrazione = m.ResistenzaTrazione;
}

float PesoTraveAlMetro(const Parete& trave, float pesoSpecifico) {
  // A capital Y anywhere in the name selects Lx. With 2500, a width of 0.3 and HBase 0.5 the
  // result is 375.
  const float larghezza = trave.Allineamento.find('Y') != std::string::npos ? trave.Lx : trave.Ly;
  return CSng(static_cast<double>(pesoSpecifico) * larghezza * trave.HBase);
}

void CorreggiPesoTufo(Materiale& materiale) {
  // 2000 becomes 1800 and 1999 stays; a second call changes nothing, since 1800 is below the
  // limit.
  if (ContieneSenzaMaiuscole(materiale.Descrizione, "tufo") && materiale.PesoSpecifico >= 2000)
    materiale.PesoSpecifico = 1800;
}

Vettore<int16_t> ElencaMaterialiUsati(const Modello& modello) {
  Vettore<int16_t> usati;
  for (const Parete& w : modello.Pareti) {
    // 0 passes this test, so walls with materials 3, 0, 3 and 7 in a table of five rows give 3, 0.
    if (w.Materiale < 0 || w.Materiale > modello.NumMateriali()) continue;
    if (std::find(usati.begin(), usati.end(), w.Materiale) == usati.end()) usati.Aggiungi(w.Materiale);
  }
  return usati;
}

}  // namespace rasolt
