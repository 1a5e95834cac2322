/*
 * Checks the project's walls, foundations and slabs, lists the errors in a text file and repairs
 * what it can in the model. EseguiCheckUpDati drives the run: ControllaErroriDati sends each
 * finding through one ElencoErrori, which writes the line and leaves its code in the session's
 * CodiceMessaggio. A non-zero code ends the run with the file read back into the text window; with
 * zero, coincident elements are removed and, from the command, anomalies are searched. Walls come
 * before slabs because a missing perimeter slab is built from the walls, and only when their
 * section wrote no error. The check therefore changes the model as well as reading it.
 */
#include "analysis/statica/check_up.h"

#include <algorithm>
#include <string>
#include <vector>

#include "analysis/comuni/poligono_solaio.h"
#include "analysis/statica/anomalie_dati.h"
#include "analysis/statica/carichi_solai.h"
#include "analysis/statica/distribuzione_solai.h"
#include "model/allineamenti_calcolo.h"
#include "model/annulla.h"
#include "model/armature.h"
#include "model/comando_comune.h"
#include "model/duplicati.h"
#include "model/geometria.h"
#include "model/indici_piani.h"
#include "model/messaggi.h"
#include "model/progetto_carica.h"
#include "model/sessione.h"
#include "model/valori_iniziali.h"
#include "platform/errori.h"
#include "platform/file_testo.h"
#include "platform/numeri.h"
#include "platform/servizi_ui.h"
#include "platform/testo.h"

namespace rasolt {

namespace {

// Code given to notices that report a change made to the data, as opposed to an error found in
// them.
constexpr int16_t kNotifica = -1064;
// The command's check-up found anomalies and showed them.
constexpr int16_t kAnomalieTrovate = -9999;
constexpr const char* kNessunErrore = "Nessun errore rilevato";

// Material rows of the table: 1 reinforced concrete, 2 steel, 3 and above masonry.
constexpr int16_t kMaterialeCa = 1;
constexpr int16_t kMaterialeAcciaio = 2;

bool Contiene(const std::string& nome, char c) { return nome.find(c) != std::string::npos; }

// The error texts and element words of Check.txt.
struct VoceErrore {
  // Key of the lookup in ElencoErrori::Elemento, and the value left in CodiceMessaggio.
  int16_t codice;
  const char* testo;
  // Carries its own spaces on both sides, because it is joined directly between the text and the
  // number.
  const char* elemento;
};

// Codes -501, -502, -520 and -526 have no row here: their lines name a floor or the whole building
// and go straight to Scrivi. A new code passed to Elemento needs a row, or the lookup throws.
constexpr VoceErrore kErrori[] = {
    {-500, "Allineamento", " parete "},
    {-503, "Geometria: Lx o Ly", " parete "},
    {-505, "Geometria: Trave: Altezza Hb", " trave "},
    {-506, "Geometria: Altezze iniz.Hi e fin.Hf", " parete "},
    {-507, "Geometria: Trave: pianta non rettangolare", " trave "},
    {-508, "Geometria: Altezza di calcolo Hcalc", " parete "},
    {-509, "Materiali: Tau,k", " parete "},
    {-510, "Materiali: G", " parete "},
    {-511, "Materiali: E", " parete "},
    {-512, "Materiali: Duttilità", " parete "},
    {-513, "Materiali: Sigma,K", " parete "},
    {-514, "Materiali: Peso Specifico", " parete "},
    {-515, "Acciaio: sezione inesistente in Files\\Acciaio.dat per il", " pilastro "},
    {-516, "Geometria: Lx", " fondazione "},
    {-517, "Geometria: Ly", " fondazione "},
    {-518, "Geometria: Hsuola", " fondazione "},
    {-519, "Materiali: Peso Specifico", " fondazione "},
    {-521, "Materiale non valido per la Tipologia:", " parete "},
    {-522, "Pareti Armate: Copriferro non corretto per la", " parete "},
    {-523, "Solaio a Volta: Altezza di Imposta non corretta per il", " solaio "},
    {-524, "Solaio biDirezionale: Perc. di carico non corretta per il", " solaio "},
    {-525, "Uno o più Allineamenti assenti nel piano per il", " solaio "},
    {-527, "Definizione non corretta degli allineamenti del", " solaio "},
};

// The open Check.txt and the error lines written to it.
class ElencoErrori {
 public:
  explicit ElencoErrori(Sessione& s) : s_(s), file_(s.PercorsoFiles + kFileCheckUp) {}

  // Starts a section by clearing the section flag; scritti_ is left alone, so it still covers the
  // sections before.
  void Titolo(const char* titolo) {
    file_.Riga(titolo);
    errori_ = false;
  }
  // Some error has been written in any section.
  bool ErroriScritti() const { return scritti_; }
  // Ends a section: "Nessun errore rilevato" when it wrote no error.
  void FineSezione(bool ultima) {
    if (!errori_) file_.Riga(kNessunErrore);
    if (!ultima) file_.Riga();
  }
  bool Errori() const { return errori_; }
  bool ErroriPareti() const { return erroriPareti_; }
  // Keeps the result of the wall section. It must run before the next Titolo, which clears
  // errori_.
  void FinePareti() { erroriPareti_ = errori_; }

  // An element's line: text, element word, its number and, for walls and slabs, its floor.
  void Elemento(int16_t codice, int numero, int piano, const std::string& dettaglio = {}) {
    for (const VoceErrore& v : kErrori)
      if (v.codice == codice) {
        std::string riga = std::string(v.testo) + v.elemento + std::to_string(numero);
        // Floor 0 gets words instead of a number, for slabs only: code -525 for slab 2 on floor 0
        // ends in "solaio 2, piano di fondazione", on floor 3 in "solaio 2, piano 3". A negative
        // floor adds nothing.
        if (piano == 0 && std::string(v.elemento) == " solaio ")
          riga += ", piano di fondazione";
        else if (piano >= 0)
          riga += ", piano " + std::to_string(piano);
        Scrivi(codice, riga + dettaglio);
        return;
      }
    // Reached when no row of kErrori has the code; EseguiCheckUpDati catches it as a run-time
    // error.
    throw ErroreRunTime(ErrChiamataNonValida, "codice di controllo " + std::to_string(codice));
  }
  // A line of its own layout (floor and building errors).
  void Scrivi(int16_t codice, const std::string& riga) {
    file_.Riga(riga);
    // Each error overwrites the code of the one before, so the session ends up with the last one,
    // while the file keeps them all.
    s_.CodiceMessaggio = codice;
    errori_ = true;
    scritti_ = true;
  }
  void Chiudi() { file_.Chiudi(); }

 private:
  // Held by reference: the session must outlive this object.
  Sessione& s_;
  ScrittoreTesto file_;
  bool errori_ = false;
  bool erroriPareti_ = false;
  bool scritti_ = false;
};

// Negative, so that Elemento leaves the floor out of a foundation's line.
constexpr int kSenzaPiano = -1;

// The tests are independent, so one wall can write several lines. `numero` is the wall's position
// within its floor, not its index in the model.
void ControllaParete(Sessione& s, ElencoErrori& e, const Parete& p, int numero, int piano) {
  const auto errore = [&](int16_t codice) { e.Elemento(codice, numero, piano); };
  if (!Contiene(p.Allineamento, 'X') && !Contiene(p.Allineamento, 'Y')) errore(-500);
  const int16_t tipo = p.CodiceTipologia;
  // Beams skip the material values here; their own height and plan shape are tested further down.
  if (tipo != TipoTrave) {
    // Ductility and the shear and compression strengths are required of masonry rows only, that is
    // from 3 up; concrete and steel still need both moduli and the specific weight.
    if (p.Materiale > kMaterialeAcciaio) {
      if (p.Duttilita == 0) errore(-512);
      if (p.ResistenzaTaglio == 0) errore(-509);
      if (p.ResistenzaCompressione == 0) errore(-513);
    }
    if (p.ModuloTaglio == 0) errore(-510);
    if (p.ModuloElastico == 0) errore(-511);
    if (p.PesoSpecifico == 0) errore(-514);
  }
  bool materialeValido = true;
  // Types not listed, beams among them, accept whatever material row they have.
  switch (tipo) {
    case TipoMaschio:
    case TipoMuraturaArmata: materialeValido = p.Materiale > kMaterialeAcciaio; break;
    case TipoSettoCA:
    case TipoPilastroCA: materialeValido = p.Materiale == kMaterialeCa; break;
    case TipoPilastroAcciaio: materialeValido = p.Materiale == kMaterialeAcciaio; break;
    default: break;
  }
  if (!materialeValido) errore(-521);
  if (tipo == TipoTrave) {
    if (p.HBase == 0) errore(-505);
    if (!p.Rettangolare) errore(-507);
  } else if (p.HInizio == 0 && p.HFine == 0) {
    // Reported only when both heights are zero: a wall that starts at 0 and ends at 2 passes.
    errore(-506);
  }
  if (p.HCalcolo == 0) errore(-508);
  if (p.Lx == 0 || p.Ly == 0) errore(-503);
  // The designations are read on a copy: the check-up only looks.
  if (tipo == TipoMuraturaArmata || tipo == TipoSettoCA) {
    Parete copia = p;
    LeggiArmaturaParete(copia, s.ParametriCalcolo);
    // The limit is 100 times the longer plan side: with Lx 0.3 and Ly 2 it is 200, and a cover
    // equal to the limit is already an error.
    if (copia.Copriferro >= ProdottoSingoli(100, std::max(p.Lx, p.Ly))) errore(-522);
  }
  if (tipo == TipoPilastroAcciaio) {
    Parete copia = p;
    // The section is read into the copy, so p keeps its values; an area of zero after the reading
    // is reported as a section not found.
    LeggiSezioneAcciaio(s, copia, true);
    if (copia.Area == 0) errore(-515);
  }
}

// At least one load-bearing and one bracing vertical element in each direction.
void ControllaControventi(ElencoErrori& e, const Modello& m, int piano) {
  bool portanteX = false, portanteY = false, controventoX = false, controventoY = false;
  const Piano& pi = m.Piani(piano);
  for (int i = pi.PrimaParete; i <= pi.UltimaParete; ++i) {
    const Parete& p = m.Pareti(i);
    const int16_t tipo = p.CodiceTipologia;
    // Beams and the other types outside these ranges don't count as vertical elements.
    if (!((tipo >= TipoMaschio && tipo <= TipoPilastroAcciaio) || tipo == TipoMuraturaArmata)) continue;
    // An element counts for X when its alignment names X, otherwise for Y when it names Y.
    const bool x = Contiene(p.Allineamento, 'X');
    // A name with neither letter serves no direction; ControllaParete has already reported it as
    // -500. A name with both letters counts for X alone.
    if (!x && !Contiene(p.Allineamento, 'Y')) continue;
    // The two roles are separate: a wall marked both load-bearing and bracing satisfies both for
    // its direction.
    if (p.Portante) (x ? portanteX : portanteY) = true;
    if (p.Controvento) (x ? controventoX : controventoY) = true;
  }
  const std::string piano_ = "Piano " + std::to_string(piano);
  // One line covers both directions, so a floor lacking X and Y together still writes -501 once.
  if (!portanteX || !portanteY)
    e.Scrivi(-501, piano_ + ": occorre almeno un elemento verticale portante (parete o pilastro) per ognuna delle due "
                            "direzioni X e Y");
  if (!controventoX || !controventoY)
    e.Scrivi(-502, piano_ + ": occorre almeno un elemento verticale di controvento (parete o pilastro) per ognuna delle "
                            "due direzioni X e Y");
}

void ControllaFondazione(ElencoErrori& e, const Fondazione& f, int numero) {
  if (f.PesoSpecifico == 0) e.Elemento(-519, numero, kSenzaPiano);
  if (f.Lx == 0) e.Elemento(-516, numero, kSenzaPiano);
  if (f.Ly == 0) e.Elemento(-517, numero, kSenzaPiano);
  if (f.SpessoreSuola == 0) e.Elemento(-518, numero, kSenzaPiano);
}

// Tells whether an element of the floor lies on the named alignment: foundations for floor 0,
// walls for the floors above. The names must match exactly.
bool NomePortatoDalPiano(const Modello& m, int piano, const std::string& nome) {
  if (piano == 0) {
    for (const Fondazione& f : m.Fondazioni)
      if (f.Allineamento == nome) return true;
    return false;
  }
  const Piano& p = m.Piani(piano);
  for (int i = p.PrimaParete; i <= p.UltimaParete; ++i)
    if (m.Pareti(i).Allineamento == nome) return true;
  return false;
}

// Takes the model as non-const because a perimeter slab has its load fields cleared here. `indice`
// is the slab's place in the model, `numero` its place within the floor, used in the messages.
void ControllaSolaio(ElencoErrori& e, Modello& m, int indice, int numero, int piano) {
  Solaio& sl = m.Solai(indice);
  switch (sl.Schema) {
    case 'B':
    case 'P':
      // The zero height is handled first, so the vault's geometry is computed only for a height
      // that was given.
      if (sl.HImposta == 0) {
        e.Elemento(-523, numero, piano);
      } else if (const auto volta = VoltaDelSolaio(m, indice, piano); volta && volta->oltre) {
        // A rise beyond the half span cannot be built: the slab stage would refuse it.
        e.Elemento(-523, numero, piano, ": " + TestoVoltaIrrealizzabile(volta->freccia, volta->semicorda));
      }
      break;
    case 'D':
      if (sl.PercentualeSchemaD == 0) e.Elemento(-524, numero, piano);
      break;
    case 'E':
      // A floor perimeter carries no load of its own.
      sl.TipoSolaio = 0;
      sl.CaricoG = 0;
      sl.CaricoQ = 0;
      sl.CoeffS = 0;
      sl.AngoloOrditura = 0;
      sl.HImposta = 0;
      sl.Spessore = 0;
      sl.PesoProprio = 0;
      sl.CoeffCombinazione = 0;
      sl.Pendenza = 0;
      sl.PercentualeSchemaD = 0;
      sl.SpintaEliminata = false;
      break;
    default: break;
  }
  int16_t n = 0;
  Vettore0<std::string> nomi;
  LeggiListaAllineamenti(m, sl.Maglia, n, nomi);
  // Writes one line per absent name, so a slab with two of them appears twice.
  for (int j = 1; j <= n; ++j)
    if (!NomePortatoDalPiano(m, piano, nomi(j))) e.Elemento(-525, numero, piano);
  // The polygon is tried only for a slab that is not a perimeter and has alignments listed; a
  // blank list writes no -527.
  if (sl.Schema != 'E' && !Rifila(sl.Maglia).empty()) {
    Punto baricentro;
    bool ok = false;
    Vettore0<Punto> vertici;
    int16_t nv = 0;
    CalcolaPoligonoSolaio(m, indice, piano, baricentro, ok, vertici, nv);
    if (!ok) e.Elemento(-527, numero, piano);
  }
}

bool HaPerimetro(const Modello& m, int piano) {
  const Piano& p = m.Piani(piano);
  for (int i = p.PrimoSolaio; i <= p.UltimoSolaio; ++i)
    if (m.Solai(i).Schema == 'E') return true;
  return false;
}

// The check-up's status line and its end, as the data windows' status bar shows them.
std::string TestoStato(const ProgettoSessione& s, bool daAnalisi) {
  if (!daAnalisi) return "Check-up Dati in corso.";
  return std::string("Analisi ") + (s.SismicaRichiesta ? "Sismica" : "Statica") + ": Controllo dati.";
}

// Reads the list back from disk, so the file must have been closed first; ControllaErroriDati does
// that before it returns.
std::string LeggiElenco(const ImpostazioniSessione& s) {
  LettoreTesto f = LettoreTesto::DaFile(s.PercorsoFiles + kFileCheckUp);
  std::string testo;
  while (!f.FineFile()) testo += f.LeggiRiga() + "\r\n";
  return testo;
}

}  // namespace

// Collects the wall vertices, takes their convex hull, names an alignment for each hull edge and
// stores the names as the new slab's Maglia. The model is touched only after the last test that
// can return false.
bool CreaPerimetroPiano(ProgettoSessione& s, int piano) {
  Modello& m = s.modello;
  const Piano& pi = m.Piani(piano);
  Vettore0<Punto> punti(0);
  int n = 0;
  for (int i = pi.PrimaParete; i <= pi.UltimaParete; ++i)
    for (int v = 1; v <= m.Pareti(i).NumVertici && v <= m.Pareti(i).Vertici.Conteggio(); ++v) {
      punti.Aggiungi(m.Pareti(i).Vertici(v));
      ++n;
    }
  if (n == 0) return false;
  Vettore0<Punto> inviluppo;
  // h counts the edges; the points read run from 0 to h, edge k going from point k to point k + 1.
  const int h = CalcolaInviluppoConvesso(n, punti, inviluppo);
  if (h < 1) return false;
  // Each hull point is the first wall vertex at exactly its place, when there is one.
  for (int k = 0; k <= h; ++k)
    for (int i = 1; i <= n; ++i)
      if (punti(i) == inviluppo(k)) {
        inviluppo(k) = punti(i);
        break;
      }

  // Alignments no wall of this floor lies on are left out, since ControllaSolaio would report them
  // as absent (-525).
  std::vector<const Allineamento*> candidati;
  for (const Allineamento& a : m.Allineamenti)
    if (NomePortatoDalPiano(m, piano, a.Nome)) candidati.push_back(&a);

  // One name per hull edge; an edge on the same alignment as the one before (collinear hull
  // points) adds none, since two equal consecutive lines have no corner between them.
  std::vector<std::string> nomi;
  for (int k = 0; k < h; ++k) {
    const Punto& p1 = inviluppo(k);
    const Punto& p2 = inviluppo(k + 1);
    const Allineamento* scelto = nullptr;
    double minimo = 999999;
    for (const Allineamento* a : candidati) {
      const Linea& l = a->Linee(piano);
      // Adding the distances of both ends favours a line that follows the whole edge: one 0.1 away
      // at each end (0.2) beats one that passes through the first point but is 3 from the second.
      const double somma = static_cast<double>(CalcolaDistanzaPuntoRetta(p1, l)) + CalcolaDistanzaPuntoRetta(p2, l);
      // Strictly less, so on a tie the alignment met first stays.
      if (somma < minimo) {
        minimo = somma;
        scelto = a;
      }
    }
    if (scelto && (nomi.empty() || nomi.back() != scelto->Nome)) nomi.push_back(scelto->Nome);
  }
  // The hull is a ring, so its last and first edges can share an alignment too: X1 Y2 X3 Y4 X1
  // becomes X1 Y2 X3 Y4.
  if (nomi.size() > 1 && nomi.back() == nomi.front()) nomi.pop_back();
  if (nomi.size() < 3) return false;

  std::string maglia;
  for (const std::string& nome : nomi) maglia += (maglia.empty() ? "" : " ") + nome;
  // Taken before the insertion, which can move the floor's slab bounds.
  const int indice = pi.UltimoSolaio + 1;
  InserisciSolaio(m, piano, indice);
  InizializzaSolaio(m, indice, piano);
  // The names and the scheme are set after InizializzaSolaio, so that its starting values can't
  // replace them.
  m.Solai(indice).Maglia = maglia;
  m.Solai(indice).Schema = 'E';
  return true;
}

void ControllaErroriDati(Sessione& s, bool daAnalisi) {
  Modello& m = s.modello;
  // Starts from zero because the caller reads a non-zero code as errors found.
  s.CodiceMessaggio = 0;
  ElencoErrori e(s);

  e.Titolo("ERRORI NEI DATI PARETI:");
  for (int k = 1; k <= m.NumPiani(); ++k) {
    const Piano& p = m.Piani(k);
    // Numbers restart on each floor: with PrimaParete 11, the wall at index 13 is reported as
    // number 3.
    for (int i = p.PrimaParete; i <= p.UltimaParete; ++i) ControllaParete(s, e, m.Pareti(i), i - p.PrimaParete + 1, k);
    ControllaControventi(e, m, k);
  }
  // Runs after ControllaControventi, so a floor short of load-bearing or bracing elements also
  // stops the building of perimeters.
  e.FinePareti();
  e.FineSezione(false);

  e.Titolo("ERRORI NEI DATI FONDAZIONI:");
  // One foundation of either accepted type in the whole building is enough.
  bool superficiale = false;
  for (int i = 1; i <= m.NumFondazioni(); ++i) {
    const Fondazione& f = m.Fondazioni(i);
    ControllaFondazione(e, f, i);
    superficiale |= f.CodiceTipologia == FondazioneDiretta || f.CodiceTipologia == FondazioneSuPali;
  }
  if (!superficiale)
    e.Scrivi(-526, "Fondazioni: occorre almeno una fondazione di tipo F (superficiale) o S (su pali)");
  e.FineSezione(false);

  e.Titolo("ERRORI NEI DATI SOLAI:");
  bool perimetriCreati = false;
  // Starts at floor 0, whose slabs are checked like the others but which needs no perimeter.
  for (int k = 0; k <= m.NumPiani(); ++k) {
    // A wall error on whichever floor blocks the building on all of them, and -520 is not written
    // then: the perimeter would rest on wall data already found wrong.
    if (k >= 1 && !HaPerimetro(m, k) && !e.ErroriPareti()) {
      if (CreaPerimetroPiano(s, k))
        perimetriCreati = true;
      else
        e.Scrivi(-520, "Perimetro di Piano non definito al piano " + std::to_string(k));
    }
    // The bounds are read after a perimeter may have been inserted, so the new slab is checked in
    // the same pass.
    const Piano& p = m.Piani(k);
    for (int i = p.PrimoSolaio; i <= p.UltimoSolaio; ++i) ControllaSolaio(e, m, i, i - p.PrimoSolaio + 1, k);
  }
  if (perimetriCreati && !daAnalisi) {
    // Taken from the list's own flag, because the notice below overwrites CodiceMessaggio.
    const bool erroriScritti = e.ErroriScritti();
    s.TestoMessaggio = " Sono stati creati automaticamente i Perimetri di Piano mancanti. ";
    s.CodiceMessaggio = kNotifica;
    MostraMessaggio(s, true);
    // Puts back a result the caller can test: -1 if an error was written, whatever its code,
    // otherwise 0, so that the notice alone doesn't count as an error.
    s.CodiceMessaggio = erroriScritti ? -1 : 0;
    s.GrigliaSolaiValida = false;
  }
  e.FineSezione(true);
  // Closed before the save and before EseguiCheckUpDati reads the file back.
  e.Chiudi();
  // Done for an analysis as well, and even when errors were found, since the new slabs are already
  // in the model.
  if (perimetriCreati) SalvaDopoModifiche(s);
}

void EseguiCheckUpDati(Sessione& s, bool daAnalisi) {
  try {
    StatoInCorso(s, TestoStato(s, daAnalisi));
    ControllaErroriDati(s, daAnalisi);
    if (s.CodiceMessaggio != 0) {
      // The list in the text window is the message of the data errors.
      s.UI().MostraTesto(kTitoloCheckUp, LeggiElenco(s));
      s.UltimoCodiceMostrato = s.CodiceMessaggio;
      if (daAnalisi) s.SismicaRichiesta = false;
      StatoVuoto(s);
      return;
    }
    s.UI().ChiudiTesto();
    s.Osservatore().AggiornaVista();
    // Both removals are called on their own lines; joined in one || expression, the second would
    // be skipped whenever the first found something.
    const bool fondazioni = EliminaFondazioniDoppie(s);
    const bool pareti = EliminaParetiDoppie(s);
    // An analysis stops here: it gives no notice of the removals, doesn't save them and runs no
    // anomaly search.
    if (daAnalisi) return;
    if (fondazioni || pareti) {
      s.TestoMessaggio = std::string(" Sono stati rilevati e rimossi alcuni elementi coincidenti ") +
                         (fondazioni && pareti ? " nelle fondazioni e nelle pareti. "
                          : fondazioni         ? " nelle fondazioni. "
                                               : " nelle pareti. ");
      s.CodiceMessaggio = kNotifica;
      MostraMessaggio(s, false);
      SalvaDopoModifiche(s);
    }
    // Comes after the notice, so when elements were removed and anomalies are found too, the
    // anomaly code replaces kNotifica.
    if (CercaAnomalieDati(s, false).Trovate()) s.CodiceMessaggio = kAnomalieTrovate;
    StatoVuoto(s);
  } catch (const ErroreRunTime& errore) {
    // The error may have interrupted a step with the hourglass on, so it is switched off before
    // the message.
    s.UI().Clessidra(false);
    StatoInCorso(s, "Check-Up Dati interrotto. ");
    // A code already set, such as that of a data error written before the interruption, is kept
    // rather than replaced by the run-time number.
    if (s.CodiceMessaggio == 0) {
      s.CodiceMessaggio = static_cast<int16_t>(errore.Numero());
      s.TestoMessaggio = TestoErroreRunTime(errore);
    }
    MostraMessaggio(s, false);
    StatoVuoto(s);
  }
}

}  // namespace rasolt
