/*
 * Turns walls and foundations into lines of text and back, item after item, with no names or tags
 * beside the values: position alone gives an item its meaning, so a writer and its reader must
 * change together. Writing knows a single layout, while reading also takes older ones, branching
 * on the version. A wall is read in four steps, head, material, loads and polygon, and the polygon
 * either comes from the file or is rebuilt from the rectangle read before it. The readers fill the
 * caller's record in place, so an error thrown midway leaves it partly filled.
 */
#include "model/progetto_elementi.h"

#include <initializer_list>
#include <string>

#include "model/classificazione_piani.h"
#include "model/geometria_elemento.h"
#include "model/librerie.h"
#include "model/progetto_formato.h"
#include "model/valori_iniziali.h"
#include "platform/file_testo.h"
#include "platform/numeri.h"

namespace rasolt {
namespace {

// The largest value an int16_t holds, so a count that has passed Conteggio fits NumVertici without
// wrapping when it is cast.
constexpr int kMassimoVertici = 32767;

// An area written with 3 decimals: a thousandth rounded to a whole number, halves to the even one.
double Area3(double area) { return Round(area * 1000.0) / 1000.0; }

// The first line of an element: its number when given, then its items.
void PrimaRiga(ScrittoreTesto& w, std::optional<int16_t> numero, std::initializer_list<Voce> voci) {
  // The number shares the line with the first items and does not get one of its own, which is why
  // the element readers start at the item after it.
  if (numero) w.Accoda(*numero);
  for (const Voce& v : voci) w.Accoda(v);
  w.FineRiga();
}

// Sigma0 follows the masonry values in both cases, but Spo and Spv are there for existing
// buildings alone. Taking them for a new one would swallow Portante and ConFondazione and shift
// every later item.
void LeggiMaterialeParete(LettoreTesto& f, Parete& p, bool nuovo) {
  LeggiValoriMuratura(f, p, nuovo);
  p.Sigma0 = f.LeggiSingolo();
  if (!nuovo) {
    p.Spo = f.LeggiSingolo();
    p.Spv = f.LeggiSingolo();
  }
}

void LeggiRigaC(LettoreTesto& f, Parete& p, int32_t versione) {
  p.Portante = f.LeggiFlag();
  p.ConFondazione = f.LeggiFlag();
  // Layouts before 400 carry one more number here. It is read and dropped so that HCalcolo gets
  // its own item.
  if (versione < 400) f.LeggiDoppio();
  p.HCalcolo = f.LeggiSingolo();
  p.VincoloFlessionale = f.LeggiSingolo();
  p.AzioneOrtogonale = f.LeggiSingolo();
  p.InterasseIrrigidimenti = f.LeggiSingolo();
  p.SpintaTerreno = f.LeggiFlag();
  p.CaricoGConcentrato = f.LeggiLungo();
  p.CaricoQConcentrato = f.LeggiLungo();
  p.CoeffSConcentrato = f.LeggiSingolo();
  p.EccentricitaConcentrato = f.LeggiSingolo();
  p.CaricoGDistribuito = f.LeggiIntero();
  p.CaricoQDistribuito = f.LeggiIntero();
  p.CoeffSDistribuito = f.LeggiSingolo();
  p.EccentricitaDistribuito = f.LeggiSingolo();
  p.CaricoGSuperficiale = f.LeggiIntero();
  p.EccentricitaSuperficiale = f.LeggiSingolo();
  p.ForzaPermanenteDistribuita = f.LeggiIntero();
  p.ForzaAccidentaleDistribuita = f.LeggiIntero();
  p.Setto = f.LeggiTesto();
  p.VincolamentoEfficace = f.LeggiFlag();
  p.Tiro = f.LeggiLungo();
}

void LeggiPoligonoParete(FileProgetto& file, Parete& p) {
  LettoreTesto& f = file.Lettore();
  p.Area = f.LeggiDoppio();
  p.Perimetro = f.LeggiSingolo();
  // A vertex takes three items (X, Y and its height), so 1000 vertices need room for 3000 items in
  // the rest of the file. The check comes before the vectors are sized, so a damaged count cannot
  // cause a huge allocation.
  p.NumVertici = static_cast<int16_t>(file.Conteggio(f.LeggiIntero(), 3, kMassimoVertici));
  p.Vertici.Ridimensiona(p.NumVertici);
  // QuoteVertici runs parallel to Vertici: both hold NumVertici entries and are indexed from 1.
  p.QuoteVertici.Ridimensiona(p.NumVertici);
  for (int k = 1; k <= p.NumVertici; ++k) {
    p.Vertici(k).X = f.LeggiSingolo();
    p.Vertici(k).Y = f.LeggiSingolo();
    p.QuoteVertici(k) = f.LeggiSingolo();
  }
  p.Rettangolare = f.LeggiFlag();
}

}  // namespace

void ScriviElemento(ScrittoreTesto& w, const Parete& p, bool nuovo, std::optional<int16_t> numero) {
  PrimaRiga(w, numero,
            {TestoSicuroRifilato(p.Tipologia), p.Sigla, p.Allineamento, p.Controvento, p.Lx, p.Ly, p.Xg, p.Yg,
             p.Angolo, p.HInizio, p.HFine, p.HBase, p.Materiale});
  // Both branches write ten items, but different ones in a different order, so the number of items
  // does not reveal which was used. The reader must be given the same flag.
  if (nuovo) {
    w.Voci({p.Fbk, p.FbkPrimo, p.ClasseMalta, p.ResistenzaCompressione, p.ResistenzaTaglio, p.ModuloElastico,
            p.ModuloTaglio, p.Duttilita, p.PesoSpecifico, p.Sigma0});
  } else {
    w.Voci({p.ResistenzaTaglio, p.ModuloTaglio, p.ModuloElastico, p.Duttilita, p.ResistenzaCompressione,
            p.ResistenzaTrazione, p.PesoSpecifico, p.Sigma0, p.Spo, p.Spv});
  }
  w.Voci({p.Portante, p.ConFondazione, p.HCalcolo, p.VincoloFlessionale, p.AzioneOrtogonale,
          p.InterasseIrrigidimenti, p.SpintaTerreno, p.CaricoGConcentrato, p.CaricoQConcentrato,
          p.CoeffSConcentrato, p.EccentricitaConcentrato, p.CaricoGDistribuito, p.CaricoQDistribuito,
          p.CoeffSDistribuito, p.EccentricitaDistribuito, p.CaricoGSuperficiale, p.EccentricitaSuperficiale,
          p.ForzaPermanenteDistribuita, p.ForzaAccidentaleDistribuita, p.Setto, p.VincolamentoEfficace, p.Tiro});
  // An area of 2.34567 goes out as 2.346: times 1000 it is 2345.67, rounded to 2346, then divided
  // again. The vertex count must precede the vertices, because the reader sizes its vectors from
  // it.
  w.Voci({Area3(p.Area), p.Perimetro, p.NumVertici});
  for (int k = 1; k <= p.NumVertici; ++k) w.Voci({p.Vertici(k).X, p.Vertici(k).Y, p.QuoteVertici(k)});
  w.Voci({p.Rettangolare});
}

void ScriviElemento(ScrittoreTesto& w, const Fondazione& f, std::optional<int16_t> numero) {
  PrimaRiga(w, numero,
            {TestoSicuroRifilato(f.Tipologia), f.Piano, f.Allineamento, f.Lx, f.Ly, f.Xg, f.Yg, f.Angolo,
             f.SpessoreSuola, f.QuotaEstradosso, f.PesoSpecifico, f.AltezzaAnima, f.SpessoreAnima, f.DistanzaAnima,
             f.CaricoGDistribuito, f.CaricoQDistribuito, f.CoeffSDistribuito});
  // Unlike a wall, a foundation has no height per vertex, and its Sigla comes after the polygon,
  // next to the rectangle flag.
  w.Voci({f.TipoMateriale, Area3(f.Area), f.Perimetro, f.NumVertici});
  for (int k = 1; k <= f.NumVertici; ++k) w.Voci({f.Vertici(k).X, f.Vertici(k).Y});
  w.Voci({f.Sigla, f.Rettangolare});
}

void LeggiDatiPiano(LettoreTesto& f, Piano& p) {
  p.NumPareti = f.LeggiIntero();
  p.NumSolai = f.LeggiIntero();
  p.Altezza = f.LeggiSingolo();
  p.SpessoreSolaio = f.LeggiIntero();
  p.CaricoG = f.LeggiLungo();
  p.CaricoGDef = f.LeggiLungo();
  p.CaricoQ = f.LeggiLungo();
  p.CaricoQDef = f.LeggiLungo();
  p.CoeffS = f.LeggiSingolo();
  p.ForzaSismica = f.LeggiLungo();
  p.ForzaSismicaDef = f.LeggiLungo();
  p.DimensioneMax = f.LeggiSingolo();
  p.DimensioneMaxDef = f.LeggiSingolo();
  p.DimensioneMin = f.LeggiSingolo();
  p.DimensioneMinDef = f.LeggiSingolo();
}

void LeggiDatiSolaio(LettoreTesto& f, Solaio& s) {
  s.TipoSolaio = f.LeggiIntero();
  s.CaricoG = f.LeggiIntero();
  s.CaricoQ = f.LeggiIntero();
  s.CoeffS = f.LeggiSingolo();
  s.Maglia = f.LeggiTesto();
  s.AngoloOrditura = f.LeggiIntero();
  const std::string schema = f.LeggiTesto();
  // Keeps the first byte only: "XY" gives 'X', an empty text gives a blank, and a first byte of
  // 0x80 or more gives '?'. The cast matters where char is signed: there a byte such as 0xC3 would
  // compare as negative and slip through as if it were ASCII.
  s.Schema = schema.empty() ? ' ' : static_cast<unsigned char>(schema.front()) < 0x80 ? schema.front() : '?';
  s.HImposta = f.LeggiIntero();
}

void LeggiTestaParete(LettoreTesto& f, Parete& p) {
  p.Tipologia = f.LeggiTesto();
  // The kind code is not stored but derived from the text, and it must be set before
  // PareteDaRettangolo, which uses it to pick out steel columns and beams.
  p.CodiceTipologia = RicavaTipoElemento(p.Tipologia, true);
  p.Sigla = f.LeggiTesto();
  p.Allineamento = f.LeggiTesto();
  p.Controvento = f.LeggiFlag();
  p.Lx = f.LeggiSingolo();
  p.Ly = f.LeggiSingolo();
  p.Xg = f.LeggiSingolo();
  p.Yg = f.LeggiSingolo();
  p.Angolo = f.LeggiIntero();
  p.HInizio = f.LeggiSingolo();
  p.HFine = f.LeggiSingolo();
  p.HBase = f.LeggiSingolo();
  p.Materiale = f.LeggiIntero();
}

void LeggiElemento(ImpostazioniSessione& s, FileProgetto& file, Parete& p, bool nuovo, int32_t versione) {
  LettoreTesto& f = file.Lettore();
  // A wall without material keeps the values stored with it: the materials table in memory
  // belongs to another project.
  LeggiTestaParete(f, p);
  LeggiMaterialeParete(f, p, nuovo);
  p.Disegnato = true;
  p.Selezionato = false;
  LeggiRigaC(f, p, versione);
  // The polygon step stays after the others because rebuilding it uses the kind, the rectangle and
  // the unit weight read above.
  if (versione >= 400)
    LeggiPoligonoParete(file, p);
  else
    PareteDaRettangolo(s, p);
  // Runs for both layouts, once the geometry is known and after LeggiRigaC has put the stored
  // value in HCalcolo.
  CalcolaAltezzaCalcolo(p);
}

void LeggiElemento(FileProgetto& file, Fondazione& fo, int32_t versione) {
  LettoreTesto& f = file.Lettore();
  // Up to version 429 the line has no kind, so nothing is read and "F" is assumed. Reading a text
  // here would take the floor number and shift the rest.
  fo.Tipologia = versione <= 429 ? std::string("F") : f.LeggiTesto();
  fo.CodiceTipologia = RicavaTipoElemento(fo.Tipologia, false);
  fo.Piano = f.LeggiIntero();
  if (versione < 400) {
    f.LeggiDoppio();
    // In these layouts floor 0 is turned into floor 1; from version 400 a stored 0 is kept.
    if (fo.Piano == 0) fo.Piano = 1;
  }
  fo.Allineamento = f.LeggiTesto();
  fo.Lx = f.LeggiSingolo();
  fo.Ly = f.LeggiSingolo();
  fo.Xg = f.LeggiSingolo();
  fo.Yg = f.LeggiSingolo();
  fo.Angolo = f.LeggiIntero();
  fo.SpessoreSuola = f.LeggiSingolo();
  fo.QuotaEstradosso = f.LeggiSingolo();
  fo.PesoSpecifico = f.LeggiSingolo();
  fo.AltezzaAnima = f.LeggiSingolo();
  fo.SpessoreAnima = f.LeggiSingolo();
  fo.DistanzaAnima = f.LeggiSingolo();
  fo.CaricoGDistribuito = f.LeggiIntero();
  fo.CaricoQDistribuito = f.LeggiIntero();
  fo.CoeffSDistribuito = f.LeggiSingolo();
  if (versione >= 400) {
    fo.TipoMateriale = f.LeggiIntero();
    fo.Area = f.LeggiDoppio();
    fo.Perimetro = f.LeggiSingolo();
    // Two items per vertex here, X and Y, against three for a wall.
    fo.NumVertici = static_cast<int16_t>(file.Conteggio(f.LeggiIntero(), 2, kMassimoVertici));
    fo.Vertici.Ridimensiona(fo.NumVertici);
    for (Punto& v : fo.Vertici) {
      v.X = f.LeggiSingolo();
      v.Y = f.LeggiSingolo();
    }
    fo.Sigla = f.LeggiTesto();
    fo.Rettangolare = f.LeggiFlag();
  } else {
    // The rectangle read above is all the old layout gives, so the polygon is made from it. Sigla
    // is not in the file either and is cleared, so that a reused record does not keep an earlier
    // name.
    AggiornaGeometriaFondazione(fo, true, false);
    fo.Sigla.clear();
  }
  fo.Disegnato = true;
  fo.Selezionato = false;
}

}  // namespace rasolt
