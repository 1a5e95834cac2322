/*
 * Reads an import's data files in a fixed order into a copy of the session's model, and moves the
 * copy into the session once everything has been read. The order matters: the building gives the
 * number of floors, the floors give the wall counts and size the wall array, and the foundations
 * look up walls already read. Values are taken strictly in file order through a small reader
 * class, so a read added or left out shifts every value after it. PresenzaStrisce and
 * PresenzaTravi are written straight into the session while walls are read, so a failed import has
 * to put them back.
 */
#include "exchange/yzv.h"

#include <utility>
#include <vector>

#include "exchange/elementi_importati.h"
#include "model/allineamenti_calcolo.h"
#include "model/avanzamento_modello.h"
#include "model/geometria_elemento.h"
#include "model/indici_piani.h"
#include "model/opzioni_calcolo.h"
#include "model/progetto_formato.h"
#include "model/riferimenti.h"
#include "model/sessione.h"
#include "model/valori.h"
#include "model/valori_iniziali.h"
#include "platform/errori.h"
#include "platform/numeri.h"
#include "platform/testo.h"

namespace rasolt {
namespace {

// Items per group of each file: every item takes at least its delimiter.
constexpr long kVociPiano = 15, kVociParete = 30, kVociFondazione = 8, kVociSolaio = 8;

// A file of the data set, positioned after its first line.
class FileYZV {
 public:
  FileYZV(const Sessione& s, const std::string& estensione)
      : percorso_(PercorsoFileImportato(s, s.NomeFileImportazione, estensione)), f_(percorso_) {
    Errori([&] { f_.Lettore().LeggiRiga(); });
  }
  // The error `e`, found at the line of this file just read.
  ErroreRunTime Errore(const ErroreRunTime& e) { return f_.Lettore().Errore(e); }

  int16_t Intero() { return Errori([&] { return f_.Lettore().LeggiIntero(); }); }
  int32_t Lungo() { return Errori([&] { return f_.Lettore().LeggiLungo(); }); }
  float Singolo() { return Errori([&] { return f_.Lettore().LeggiSingolo(); }); }
  // A Single stored by the program multiplied by `fattore`.
  float Diviso(int fattore) { return QuozienteSingoli(Singolo(), static_cast<float>(fattore)); }
  std::string Testo(int16_t larghezza) {
    std::string t = Errori([&] { return f_.Lettore().LeggiTesto(); });
    // Cleaned before Rifila runs, so a character 250 is already a blank by then.
    PulisciCampoTesto(t, larghezza);
    return std::string(Rifila(t));
  }
  std::string Testo() { return Errori([&] { return f_.Lettore().LeggiTesto(); }); }
  // A count of groups of `voci` items each, checked against the model's limit and the file's rest.
  int Conteggio(long n, long voci, long massimo) { return Errori([&] { return f_.Conteggio(n, voci, massimo); }); }

 private:
  // Every error names the file it comes from and the line.
  template <class F>
  auto Errori(F&& f) -> decltype(f()) {
    // The result of f, if it has one, passes straight through. On failure the error is rebuilt
    // while the reader still stands where the failed read left it, which is what gives the right
    // line.
    try {
      return f();
    } catch (const ErroreRunTime& e) {
      throw Errore(e);
    }
  }
  // Must stay declared before f_, which is constructed from it: members are initialised in
  // declaration order.
  std::string percorso_;
  FileProgetto f_;
};

void LeggiEdificio(Sessione& s, Modello& m, Vettore<float>& parametri) {
  FileYZV f(s, ".DE");
  const int16_t piani = f.Intero();
  // Checked first because this number later sizes the floor array and decides how many wall and
  // slab files are opened.
  if (piani < 1 || piani > kMassimoPiani)
    throw f.Errore(ErroreRunTime(ErrIndice, "piani " + std::to_string(piani)));
  m.Edificio.NumPiani = piani;
  parametri(kParametroGradoSismicita) = f.Singolo();
  parametri(kParametroFondazione) = f.Diviso(100);
  // Read and dropped, to keep the next read on its own value.
  f.Singolo();
  parametri(kParametroProtezione) = f.Diviso(100);
  f.Singolo();
  // The stored value is divided by 100 and then tripled: 150 gives 1.5, then 4.5.
  parametri(kParametroCapacitaPortante) = ProdottoSingoli(f.Diviso(100), 3);
}

void LeggiPiani(Sessione& s, Modello& m) {
  FileYZV f(s, ".DP");
  const int n = m.Edificio.NumPiani;
  // The fifteen items per floor match the fifteen reads in the loop below, the dropped last one
  // included; a change to one must be made to the other.
  f.Conteggio(n, kVociPiano, kMassimoPiani);
  m.Piani = Vettore0<Piano>(n);
  InizializzaPiano(m, 0);
  // Floor 0 stands for the foundations; LeggiFondazioni fills in its count later.
  m.Piani(0).NumPareti = 0;
  long pareti = 0;
  for (int k = 1; k <= n; ++k) {
    InizializzaPiano(m, k);
    Piano& p = m.Piani(k);
    p.NumPareti = f.Intero();
    if (p.NumPareti < 0) throw f.Errore(ErroreRunTime(ErrIndice, "pareti " + std::to_string(p.NumPareti)));
    pareti += p.NumPareti;
    // Tested after each floor on a running long, so the total cast to int below never exceeds
    // kMassimoElementi.
    if (pareti > kMassimoElementi) throw f.Errore(ErroreRunTime(ErrOverflow, "pareti " + std::to_string(pareti)));
    p.Altezza = f.Diviso(100);
    p.SpessoreSolaio = f.Intero();
    p.CaricoG = f.Lungo();
    p.CaricoGDef = f.Lungo();
    p.CaricoQ = f.Lungo();
    p.CaricoQDef = f.Lungo();
    p.CoeffS = f.Diviso(100);
    p.ForzaSismica = f.Lungo();
    p.ForzaSismicaDef = f.Lungo();
    p.DimensioneMax = f.Diviso(100);
    p.DimensioneMaxDef = f.Diviso(100);
    p.DimensioneMin = f.Diviso(100);
    p.DimensioneMinDef = f.Diviso(100);
    f.Singolo();
  }
  // Slabs come later; for now every floor has none.
  for (Piano& p : m.Piani) p.NumSolai = 0;
  // Interventions and reinforcements get one slot per wall, so the three arrays have the same
  // length.
  m.Pareti = Vettore<Parete>(static_cast<int>(pareti));
  m.Interventi = Vettore<Intervento>(static_cast<int>(pareti));
  m.Rinforzi = Vettore<Rinforzo>(static_cast<int>(pareti));
  m.Fondazioni.Svuota();
  m.Solai.Svuota();
  // Has to follow the counts: LeggiPareti and LeggiFondazioni find a floor's walls through these
  // indices.
  RicalcolaIndiciPiani(m);
}

// Reads the thirty items of one wall in file order, then derives the type code, the flags, the
// calculation height and the geometry from them.
void LeggiParete(Sessione& s, Modello& m, FileYZV& f, int indice, int piano) {
  InizializzaParete(m, indice, piano);
  Parete& p = m.Pareti(indice);
  p.Tipologia = f.Testo(9);
  p.Sigla = f.Testo(8);
  p.Allineamento = f.Testo(8);
  // Sides go from centimetres to metres and centres from millimetres to metres: 250 becomes 2.5
  // here, 12500 becomes 12.5 in Xg.
  p.Lx = f.Diviso(100);
  p.Ly = f.Diviso(100);
  p.Xg = f.Diviso(1000);
  p.Yg = f.Diviso(1000);
  p.Angolo = f.Intero();
  p.HInizio = f.Diviso(100);
  p.HFine = f.Diviso(100);
  p.HBase = f.Diviso(100);
  p.Materiale = f.Intero();
  p.ResistenzaTaglio = f.Diviso(10);
  p.ModuloTaglio = f.Singolo();
  p.ModuloElastico = f.Singolo();
  p.Duttilita = f.Diviso(10);
  p.ResistenzaCompressione = f.Singolo();
  p.ResistenzaTrazione = f.Diviso(10);
  p.PesoSpecifico = f.Singolo();
  // Three G and Q pairs, split by the coefficient read between the second and the third. With 100,
  // 50, 200, 70 and then 30, 20, G is 100+200+30 = 330 and Q is 50+70+20 = 140. Declarators are
  // initialised left to right, so the reads stay in file order.
  const float a = f.Singolo(), b = f.Singolo(), c = f.Singolo(), d = f.Singolo();
  p.CoeffSConcentrato = f.Diviso(100);
  const float e = f.Singolo(), g = f.Singolo();
  p.EccentricitaConcentrato = f.Singolo();
  p.Sigma0 = f.Diviso(10);
  p.Spo = f.Diviso(10);
  p.Spv = f.Diviso(10);
  p.CaricoGConcentrato = CLng(SommaSingoli(SommaSingoli(a, c), e));
  p.CaricoQConcentrato = CLng(SommaSingoli(SommaSingoli(b, d), g));

  p.CodiceTipologia = RicavaTipoElemento(p.Tipologia, true);
  // The session flags are only raised here; ImportaDatiYZV clears them before the first wall, so
  // one matching wall on any floor is enough.
  if (p.Tipologia.find('S') != std::string::npos) {
    s.PresenzaStrisce = true;
    p.ConFondazione = false;
  }
  if (p.Tipologia.find('T') != std::string::npos) {
    s.PresenzaTravi = true;
    p.ConFondazione = false;
  }
  // Needs CodiceTipologia, set above. A beam takes its base height, the others the mean of the two
  // ends: 3 and 4 give 3.5.
  p.HCalcolo = p.CodiceTipologia == TipoTrave ? p.HBase : QuozienteSingoli(SommaSingoli(p.HInizio, p.HFine), 2);
  // The four vertices and the section from the rectangle; a steel column's area from its
  // profile, a beam's weight per metre.
  PareteDaRettangolo(s, p);
}

void LeggiPareti(Sessione& s, Modello& m) {
  for (int k = 1; k <= m.NumPiani(); ++k) {
    // Each floor's file must exist, even for a floor without walls.
    FileYZV f(s, ".D" + std::to_string(k));
    const Piano& piano = m.Piani(k);
    f.Conteggio(piano.NumPareti, kVociParete, kMassimoElementi);
    for (int i = piano.PrimaParete; i <= piano.UltimaParete; ++i) LeggiParete(s, m, f, i, k);
  }
}

// The file carries no count, so it is read twice: once to count its lines, once for the values.
void LeggiFondazioni(Sessione& s, Modello& m) {
  long righe = 0;
  {
    // One foundation per line after the first; blank lines hold none.
    LettoreTesto conta = LettoreTesto::DaFile(PercorsoFileImportato(s, s.NomeFileImportazione, ".D0"));
    // The first line is left out of the count, as the FileYZV constructor skips it too.
    if (!conta.FineFile()) conta.LeggiRiga();
    while (!conta.FineFile())
      if (!Rifila(conta.LeggiRiga()).empty()) ++righe;
  }
  FileYZV f(s, ".D0");
  const int n = f.Conteggio(righe, kVociFondazione, kMassimoElementi);
  m.Fondazioni = Vettore<Fondazione>(n);
  // The cast comes after Conteggio has checked the number against kMassimoElementi.
  m.Piani(0).NumPareti = static_cast<int16_t>(n);
  for (int i = 1; i <= n; ++i) {
    InizializzaFondazione(m, i);
    Fondazione& fo = m.Fondazioni(i);
    fo.Piano = f.Intero();
    const int16_t parete = f.Intero();
    fo.Lx = f.Diviso(100);
    fo.Ly = f.Diviso(100);
    fo.Xg = f.Diviso(1000);
    fo.Yg = f.Diviso(1000);
    fo.SpessoreSuola = f.Diviso(100);
    const float pesoAlMetro = f.Singolo();
    // The weight per metre is divided by the thickness and by the smaller side: 1500 with 0.5 and
    // 1.2 gives 3000, then 2500. If either is zero, PesoSpecifico stays as InizializzaFondazione
    // left it.
    const float minimo = CalcolaMinimo(fo.Lx, fo.Ly);
    if (fo.SpessoreSuola > 0 && minimo > 0)
      fo.PesoSpecifico = QuozienteSingoli(QuozienteSingoli(pesoAlMetro, fo.SpessoreSuola), minimo);
    fo.TipoMateriale = 4;
    // These values stand when no wall is found below.
    fo.Angolo = 0;
    fo.Allineamento.clear();
    fo.QuotaEstradosso = 0;
    // The wall it carries gives its direction and level; a number beyond the floor's walls
    // names none.
    if (ControllaPianoFondazione(m, i)) {
      // Reached only after ControllaPianoFondazione has accepted the floor number, which comes
      // straight from the file.
      const Piano& piano = m.Piani(fo.Piano);
      if (parete >= 1 && parete <= piano.NumPareti) {
        // The wall number counts from 1 within its floor: with PrimaParete 11, wall 3 is element
        // 13.
        const Parete& w = m.Pareti(piano.PrimaParete + parete - 1);
        fo.Angolo = w.Angolo;
        fo.Allineamento = w.Allineamento;
        fo.QuotaEstradosso = w.HBase;
      }
    }
    AggiornaGeometriaFondazione(fo, true, false);
    fo.Sigla.clear();
  }
}

// Works in two passes over the slab files: the first adds up the counts so that the array can be
// sized once, the second reads the slabs into it.
void LeggiSolai(Sessione& s, Modello& m) {
  const int n = m.NumPiani();
  // Floor 0 gets one slab that no file describes, so the total starts at 1 and the slabs of floor
  // 1 follow it.
  m.Piani(0).NumSolai = 1;
  long totale = 1;
  for (int k = 1; k <= n; ++k) {
    FileYZV f(s, ".S" + std::to_string(k));
    f.Testo();
    m.Piani(k).NumSolai = static_cast<int16_t>(f.Conteggio(f.Intero(), kVociSolaio, kMassimoElementi));
    totale += m.Piani(k).NumSolai;
    if (totale > kMassimoElementi) throw f.Errore(ErroreRunTime(ErrOverflow, "solai " + std::to_string(totale)));
  }
  m.Solai = Vettore<Solaio>(static_cast<int>(totale));
  // Must come between the counts and the second pass, which walks PrimoSolaio to UltimoSolaio of
  // each floor.
  RicalcolaIndiciPiani(m);
  InizializzaSolaio(m, 1, 0);
  for (int k = 1; k <= n; ++k) {
    FileYZV f(s, ".S" + std::to_string(k));
    // Passes over the same text and count as the first pass; the count is already in the model.
    f.Testo();
    f.Intero();
    for (int i = m.Piani(k).PrimoSolaio; i <= m.Piani(k).UltimoSolaio; ++i) {
      InizializzaSolaio(m, i, k);
      Solaio& so = m.Solai(i);
      so.TipoSolaio = f.Intero();
      so.CaricoG = f.Intero();
      so.CaricoQ = f.Intero();
      so.CoeffS = f.Diviso(100);
      so.Maglia = f.Testo(30);
      so.AngoloOrditura = f.Intero();
      const std::string schema = f.Testo();
      // The scheme is one letter; a field without one keeps the default.
      if (!schema.empty() && static_cast<unsigned char>(schema[0]) < 0x80) so.Schema = schema[0];
      so.HImposta = f.Intero();
    }
  }
}

}  // namespace

// Widths count characters, not bytes: in UTF-8 a continuation byte has the form 10xxxxxx and is
// not counted, so "è" counts once. A text already longer than larghezza is not cut.
void PulisciCampoTesto(std::string& testo, int16_t larghezza) {
  static constexpr std::string_view kCarattere250 = "\xC3\xBA";  // "ú" in memory
  std::string pulito;
  int caratteri = 0;
  for (std::size_t i = 0; i < testo.size(); ++i) {
    if (testo.compare(i, kCarattere250.size(), kCarattere250) == 0) {
      pulito += ' ';
      // The match is two bytes long; this skips the second.
      ++i;
    } else {
      pulito += testo[i];
    }
    if ((static_cast<unsigned char>(pulito.back()) & 0xC0) != 0x80) ++caratteri;
  }
  while (caratteri < larghezza) {
    pulito += ' ';
    ++caratteri;
  }
  testo = std::move(pulito);
}

void ImportaDatiYZV(Sessione& s, AvanzamentoModello& avanzamento) {
  AvanzamentoImportazione av(avanzamento);
  avanzamento.AvanzamentoTotale = 6;
  Modello m = s.modello;
  Vettore<float> parametri = s.ParametriCalcolo;
  // Saved because the wall reader changes these two in the session itself, not in the copy.
  const bool strisce = s.PresenzaStrisce, travi = s.PresenzaTravi;
  s.PresenzaStrisce = false;
  s.PresenzaTravi = false;
  try {
    av.Fase("Lettura Dati Edificio");
    const std::string data = DataArchiviazioneDaFile(PercorsoFileImportato(s, s.NomeFileImportazione, ".DE"));
    LeggiEdificio(s, m, parametri);
    av.Passo(1);
    av.Fase("Lettura Dati Piani");
    LeggiPiani(s, m);
    av.Passo(2);
    av.Fase("Lettura Dati Pareti");
    LeggiPareti(s, m);
    av.Passo(3);
    av.Fase("Lettura Dati Fondazioni");
    LeggiFondazioni(s, m);
    av.Passo(4);
    av.Fase("Lettura Dati Solai");
    LeggiSolai(s, m);
    av.Passo(5);
    ElaboraAllineamenti(m);
    // The session takes the new data only after all the readers and ElaboraAllineamenti have
    // returned.
    s.modello = std::move(m);
    s.ParametriCalcolo = std::move(parametri);
    s.DataArchiviazione = data;
  } catch (...) {
    s.PresenzaStrisce = strisce;
    s.PresenzaTravi = travi;
    throw;
  }
  av.Completa();
  AttendiSecondi(s.UI(), 0.5f);
}

}  // namespace rasolt
