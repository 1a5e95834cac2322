/*
 * Rebuilds a project from its text file item by item, in file order, and gives it to the session
 * only once the whole file has been read and checked. A reader object fills a private project
 * state and the calculation-parameter block, with version tests choosing between an item of the
 * file and a fixed value. The finished state is then swapped with the session's and the block goes
 * to its own file; a failure there swaps the old state back. The entry function turns exceptions
 * into pending messages, using the section and line the reader keeps, and returns the replaced
 * state.
 */
#include "model/progetto_lettura.h"

#include <exception>
#include <new>
#include <optional>
#include <string>

#include "model/classificazione_piani.h"
#include "model/file_gruppi.h"
#include "model/geometria_elemento.h"
#include "model/indici_piani.h"
#include "model/interventi.h"
#include "model/librerie.h"
#include "model/messaggi.h"
#include "model/opzioni_calcolo.h"
#include "model/opzioni_esportazione.h"
#include "model/parametri_calcolo.h"
#include "model/progetto_elementi.h"
#include "model/progetto_formato.h"
#include "model/progetto_parametri.h"
#include "model/riferimenti.h"
#include "model/sessione.h"
#include "model/valori_iniziali.h"
#include "platform/cartelle.h"
#include "platform/errori.h"
#include "platform/file_testo.h"
#include "platform/numeri.h"

namespace rasolt {

namespace {

// The fewest items of each element as the versions write them (vertices apart).
constexpr int kVociPiano = 21;
// These minimums go to Conteggio together with a count just read, so that a damaged count is
// refused before a vector is sized by it.
constexpr int kVociParete = 50;
constexpr int kVociPareteVecchia = 47;
constexpr int kVociFondazione = 24;
constexpr int kVociFondazioneSenzaCodice = 23;
constexpr int kVociFondazioneVecchia = 18;
// ScriviSolai writes these 15 items for a slab, from its index to SpintaEliminata.
constexpr int kVociSolaio = 15;
// The largest int16_t, the type in which table counts and row numbers are stored.
constexpr int kMassimoRighe = 32767;

// The older numbering of the masonry types of the new-building materials table.
int16_t TipoMuraturaAttuale(int16_t tipo) {
  // Must be applied once per row: an old 3 becomes 4, and a second pass would make it 5. Old types
  // 1 and 2 both become 0, so the mapping cannot be undone. Values outside 1 to 9 stay as they
  // are.
  switch (tipo) {
    case 1:
    case 2: return 0;
    case 3: return 4;
    case 4: return 5;
    case 5: return 6;
    case 6: return 7;
    case 7: return 3;
    case 8: return 2;
    case 9: return 1;
    default: return tipo;
  }
}

// One object serves one reading: construct it, call Leggi, then Applica, then take Precedente.
// Each section method starts where the one before left the reader, so their order is the file's
// layout and cannot be changed.
class LetturaProgetto {
 public:
  // The state starts from the session's own, so whatever is not read, such as the archive date of
  // a snapshot, keeps its present value. The initialisers follow the order of the fields: f_ is
  // obtained from file_, which must exist first.
  LetturaProgetto(Sessione& s, const std::string& percorso, int32_t versione, bool istantanea)
      : s_(s), percorso_(percorso), file_(percorso), f_(file_.Lettore()), v_(versione),
        istantanea_(istantanea), st_(StatoSenzaModello(s)) {}

  void Leggi() {
    sezione_ = "intestazione";
    LeggiIntestazione();
    LeggiPiani();
    LeggiPareti();
    LeggiFondazioni();
    LeggiSolai();
    sezione_ = kTitoloParametriCalcolo;
    // The block is kept in memory until Applica, so a file that proves damaged further on leaves
    // the parameter file untouched. LeggiEsportazione also needs a value from it.
    blocco_ = LeggiBloccoParametri(f_, v_);
    // Below version 320 the block reader has already consumed this title while looking for option
    // 27; reading it again here would swallow the first item of the table.
    if (v_ >= 320) f_.LeggiTesto();  // the materials title
    LeggiTabelle();
    LeggiDisegno();
    LeggiStampa();
    LeggiInterventi();
    LeggiRinforzi();
    LeggiEsportazione();
    sezione_ = "controllo dei dati letti";
    // From here on an error concerns the data as a whole, so Riga() gives 0 instead of the last
    // line read.
    riga_ = false;
    std::string motivo;
    if (!ModelloCoerente(st_.modello, &motivo)) throw ErroreRunTime(ErrIndice, motivo);
    // A block that the loader's reading of Pc.txt would refuse for this building is damage too.
    ControllaParametriCalcolo(st_.modello, blocco_.Parametri);
  }

  // Puts what was read in place of the session's project; on a failure of these last steps the
  // previous project goes back. After it the previous project is what Precedente() holds.
  void Applica() {
    sezione_ = "scrittura dei parametri";
    riga_ = false;
    // A swap rather than a copy: st_ now holds the previous project, and the same call made again
    // restores it.
    ScambiaStato(s_, st_);
    try {
      // Works on the session, hence only after the swap has put the new project there.
      if (aggiungiStandard_) AggiungiMaterialiStandard(s_);
      ScriviParametri();
    } catch (...) {
      // The error goes on to the entry function for its message, after the session has its old
      // project again.
      ScambiaStato(s_, st_);
      throw;
    }
  }

  StatoProgetto& Precedente() { return st_; }
  // Where reading stands, for a message: the section and the line of the last item read.
  const std::string& Sezione() const { return sezione_; }
  // Zero means that no line can be named.
  std::size_t Riga() const { return riga_ ? f_.RigaCorrente() : 0; }

  // The windows learn of the project read: its comment, its drawing types, the toolbars.
  static void Aggiorna(Sessione& s) {
    OsservatoreProgramma& o = s.Osservatore();
    o.MostraCommento(s.modello.CommentoProgetto);
    o.AdeguaTipoDisegno(s.Disegno.TipoDisegno2D);
    o.AdeguaTipoDisegno(s.Disegno.TipoDisegno3D);
    o.AggiornaBarraElaborazioni();
    o.AggiornaBarraVisualizzazione2();
  }

 private:
  Modello& m() { return st_.modello; }
  double Numero() { return f_.LeggiDoppio(); }
  // Skips an index or floor number: elements are placed by their position in the file, not by the
  // number written beside them.
  void Salta() { f_.LeggiDoppio(); }

  void LeggiIntestazione() {
    if (v_ >= 400) {
      // The line is consumed for a snapshot too, although its date is then ignored; otherwise the
      // header lines below would be read one line off.
      const std::string riga = f_.LeggiRiga();
      // The date starts after the first 29 characters. A line of 29 characters or fewer gives an
      // empty date instead of an out-of-range error from substr.
      if (!istantanea_) st_.DataArchiviazione = riga.size() > 29 ? riga.substr(29) : std::string();
    } else if (!istantanea_) {
      st_.DataArchiviazione = DataArchiviazioneDaFile(percorso_);
    }
    f_.LeggiRiga();  // the version line
    // Matches the empty line that the writer puts after the version line.
    if (v_ > 200800) f_.LeggiRiga();
    // If the text is not found, the line just read was already the comment title and nothing more
    // is skipped.
    if (f_.LeggiRiga().find("Sistema operativo") != std::string::npos)
      for (int i = 0; i < 4; ++i) f_.LeggiRiga();  // system lines 5 to 7 and "COMMENTO"
    // LeggiPiani goes straight on to the building flag, so the building title that ends the
    // comment must be consumed here as well.
    m().CommentoProgetto = LeggiCommento(f_);
  }

  // Expects the floor number to have been read already, since LeggiPiani needs it to choose the
  // index.
  void LeggiPiano(Piano& p) {
    LeggiDatiPiano(f_, p);
    p.VentoX = f_.LeggiFlag();
    p.VentoY = f_.LeggiFlag();
    p.PianoRigido = f_.LeggiFlag();
    p.Metodo = f_.LeggiTesto();
    // Before version 400 the flag was stored negated.
    p.PressoflessioneComplanare = v_ < 400 ? Numero() == 0 : f_.LeggiFlag();
    // Checked floor by floor, because a sum could hide it: counts of -3 and 5 would add up to a
    // plausible 2.
    if (p.NumPareti < 0 || p.NumSolai < 0) throw ErroreRunTime(ErrIndice, "conteggio negativo");
  }

  void LeggiPiani() {
    sezione_ = kTitoloEdificio;
    m().Edificio.Nuovo = f_.LeggiFlag();
    const int n = file_.Conteggio(f_.LeggiIntero(), kVociPiano, kMassimoPiani);
    m().Edificio.NumPiani = static_cast<int16_t>(n);
    f_.LeggiRiga();
    sezione_ = kTitoloPiani;
    m().Piani.Ridimensiona(n);
    // A file whose first floor line is floor 0 holds floors 0..N, one that starts with floor 1
    // holds floors 1..N and leaves floor 0 clear.
    int k = 1;
    // With n = 2, a file starting at floor 0 gives three passes (0, 1, 2) and one starting at
    // floor 1 gives two (1, 2). The loop tests at the end because at least one floor line is read
    // even when n is 0.
    do {
      if (Numero() == 0) k = 0;
      LeggiPiano(m().Piani(k));
      ++k;
    } while (k <= n);
    // Summed as long, since each floor's count may fit 16 bits while the total does not.
    long pareti = 0;
    long solai = 0;
    // Floor 0 adds its slabs but not its walls: its NumPareti stands for the foundations, which
    // have a count of their own further on.
    for (int i = 0; i <= n; ++i) {
      if (i > 0) pareti += m().Piani(i).NumPareti;
      solai += m().Piani(i).NumSolai;
    }
    // Called for the check alone, the result being dropped: impossible totals are refused before
    // the wall and slab vectors are sized.
    file_.Conteggio(pareti, v_ < 400 ? kVociPareteVecchia : kVociParete, kMassimoElementi);
    file_.Conteggio(solai, kVociSolaio, kMassimoElementi);
    // Needs the counts of all floors and must come before LeggiPareti and LeggiSolai, which walk
    // the first-to-last ranges of each floor.
    RicalcolaIndiciPiani(m());
  }

  void LeggiParete(Parete& p) {
    Salta();
    LeggiElemento(s_, file_, p, m().Edificio.Nuovo, v_);
    // A single S or F anywhere in the type is enough. The flags are only ever raised here, so one
    // such wall marks the whole project.
    if (p.Tipologia.find_first_of("SF") != std::string::npos) st_.PresenzaStrisce = true;
    if (p.Tipologia.find('T') != std::string::npos) st_.PresenzaTravi = true;
  }

  void LeggiPareti() {
    // Cleared first because the state was started from the session and could carry the flags of
    // the previous project.
    st_.PresenzaStrisce = false;
    st_.PresenzaTravi = false;
    f_.LeggiRiga();
    sezione_ = kTitoloPareti;
    int totale = 0;
    for (int k = 1; k <= m().NumPiani(); ++k) totale += m().Piani(k).NumPareti;
    m().Pareti.Ridimensiona(totale);
    for (int k = 1; k <= m().NumPiani(); ++k) {
      // Each floor has a number line of its own, present even when the floor has no walls.
      Salta();
      for (int i = m().Piani(k).PrimaParete; i <= m().Piani(k).UltimaParete; ++i) LeggiParete(m().Pareti(i));
    }
  }

  void LeggiFondazione(Fondazione& f) {
    Salta();
    LeggiElemento(file_, f, v_);
  }

  void LeggiFondazioni() {
    f_.LeggiRiga();
    sezione_ = kTitoloFondazioni;
    // Below 400 a foundation has at least 18 items, from 400 to 429 it has 23, and from 430 on 24.
    const int voci = v_ < 400 ? kVociFondazioneVecchia : v_ <= 429 ? kVociFondazioneSenzaCodice : kVociFondazione;
    const int n = file_.Conteggio(f_.LeggiIntero(), voci, kMassimoElementi);
    // The foundations are counted as the walls of floor 0, replacing whatever its floor line said.
    m().Piani(0).NumPareti = static_cast<int16_t>(n);
    m().Fondazioni.Ridimensiona(n);
    for (Fondazione& f : m().Fondazioni) LeggiFondazione(f);
  }

  void LeggiSolaio(Solaio& s) {
    Salta();
    LeggiDatiSolaio(f_, s);
    s.Spessore = f_.LeggiIntero();
    s.PesoProprio = f_.LeggiIntero();
    s.CoeffCombinazione = f_.LeggiSingolo();
    s.Pendenza = f_.LeggiIntero();
    s.PercentualeSchemaD = f_.LeggiIntero();
    s.SpintaEliminata = f_.LeggiFlag();
  }

  void LeggiSolai() {
    f_.LeggiRiga();
    sezione_ = kTitoloSolaiProgetto;
    // Starts at floor 0, unlike the walls, because that floor can carry slabs.
    int totale = 0;
    for (int k = 0; k <= m().NumPiani(); ++k) totale += m().Piani(k).NumSolai;
    m().Solai.Ridimensiona(totale);
    for (int k = 0; k <= m().NumPiani(); ++k) {
      Salta();
      for (int i = m().Piani(k).PrimoSolaio; i <= m().Piani(k).UltimoSolaio; ++i) LeggiSolaio(m().Solai(i));
    }
  }

  void LeggiTabelle() {
    const bool nuovo = m().Edificio.Nuovo;
    sezione_ = nuovo ? kTitoloMaterialiNuovi : kTitoloMaterialiEsistenti;
    // A row has at least 13 items for a new building and 10 for an existing one, so the building
    // flag must have been read before.
    const int nm = file_.Conteggio(f_.LeggiIntero(), nuovo ? 13 : 10, kMassimoRighe);
    m().Materiali.Ridimensiona(nm);
    for (Materiale& r : m().Materiali) {
      LeggiRigaMateriale(f_, r, nuovo);
      if (v_ < 400) r.Colore = ColoreTavolozza(r.Colore);
      if (!nuovo) CorreggiPesoTufo(r);
    }
    // Only files of the releases before the year-and-month versions can use the older
    // numbering of the masonry types; a current table may well start with such a row.
    if (nuovo && v_ < 200605 && nm > 0 && m().Materiali(1).Fbk == 0 && m().Materiali(1).TipoMuratura > 0)
      for (Materiale& r : m().Materiali) r.TipoMuratura = TipoMuraturaAttuale(r.TipoMuratura);
    // Only noted here; Applica adds the materials once the project is in the session.
    aggiungiStandard_ = v_ < 320 && !nuovo;

    f_.LeggiRiga();
    sezione_ = kTitoloSolai;
    const int nt = file_.Conteggio(f_.LeggiIntero(), 9, kMassimoRighe);
    m().TipiSolaio.Ridimensiona(nt);
    for (TipoSolaio& t : m().TipiSolaio) LeggiRigaTipoSolaio(f_, t);
  }

  void LeggiDisegno() {
    OpzioniDisegnoProgetto& d = st_.Disegno;
    f_.LeggiRiga();
    sezione_ = kTitoloDisegno;
    // Each option line is an index and a value. The value goes to the k asked for, and any nonzero
    // number counts as true.
    const auto flag = [&](int k) {
      Salta();
      d.OpzioniDisegno(k) = Numero() != 0;
    };
    // With the six lines read below for versions before 401, version 310 has 52 option lines,
    // version 320 has 53 and version 400 has 56; from 401 on there are 61, all read here.
    const int ultimo = v_ >= 401 ? 60 : v_ == 400 ? 49 : v_ == 310 ? 45 : 46;
    for (int k = 0; k <= ultimo; ++k) flag(k);
    if (v_ < 401) {
      // In these files the lines of options 55 to 60 follow directly, with nothing stored for 50
      // to 54.
      for (int k = 55; k <= 60; ++k) flag(k);
      for (int k = 50; k <= 54; ++k) d.OpzioniDisegno(k) = false;
    }
    // Must follow the reading loop: most versions before 400 do hold a line for option 46, which
    // has to be consumed but is then overridden.
    if (v_ < 400)
      for (int k = 46; k <= 49; ++k) d.OpzioniDisegno(k) = true;

    d.PassoGriglia = f_.LeggiIntero();
    if (d.PassoGriglia == 0) d.PassoGriglia = 50;
    if (v_ >= 400) {
      d.RettificaRettangoli = f_.LeggiIntero();
      d.RettificaPoligoni = f_.LeggiIntero();
    } else {
      // The older value is a hundredth of the current one, so 2 becomes 200. CInt raises an error
      // when the product does not fit 16 bits, as with 400.
      d.PassoGriglia = CInt(d.PassoGriglia * 100.0);
      d.RettificaRettangoli = 20;
      d.RettificaPoligoni = 5;
    }
    ImpostaGruppo(d.OpzioniCarichiVerticali, f_.LeggiIntero());
    ImpostaGruppo(d.OpzioniSpinte, f_.LeggiIntero());
    d.CombinazioneCarico = f_.LeggiIntero();
    d.DirezioneSismicaX = Numero() == -1;
    ImpostaGruppo(d.OpzioniRappresentazione, f_.LeggiIntero());
    d.AmplificazioneSpostamenti = f_.LeggiIntero();
    d.EffettiAzioniOrtogonali = Numero() == -1;
    d.EntrambiMetodi = Numero() == -1;
    // Kept in a variable because one item of the file sets both the option group and its letter.
    const int16_t statoLimite = f_.LeggiIntero();
    ImpostaGruppo(d.OpzioniStatoLimite, statoLimite);
    ImpostaLetteraStatoLimite(d.LetteraStatoLimite, statoLimite);
    ImpostaGruppo(d.OpzioniOrtogonali, f_.LeggiIntero());
    d.RappresentaValori = v_ <= 399 ? true : Numero() == -1;
    if (v_ <= 409) {
      d.RappresentaRigidezze = false;
      d.DisegnaDeformata = true;
    } else {
      d.RappresentaRigidezze = Numero() == -1;
      d.DisegnaDeformata = Numero() == -1;
    }
  }

  void LeggiStampa() {
    f_.LeggiRiga();
    sezione_ = kTitoloStampa;
    // The vector counts from 0 and is sized by its last index, hence the minus one.
    st_.OpzioniStampa.Ridimensiona(kNumOpzioniStampa - 1);
    for (int k = 0; k < kNumOpzioniStampa; ++k) {
      Salta();
      st_.OpzioniStampa(k) = Numero() != 0;
    }
  }

  // The line after a section title: -1 when the section's data follow.
  bool SezionePresente() {
    // Consumes the title line as well as the marker, so it may be called only for versions that
    // have the section.
    f_.LeggiRiga();
    return Val(f_.LeggiTesto()) == kSezionePresente;
  }

  void LeggiInterventi() {
    sezione_ = kTitoloInterventi;
    // One entry per wall in every version, so that walls and interventions share their index even
    // when the file has no such section.
    m().Interventi.Ridimensiona(m().NumPareti());
    // The version test comes first and stops the evaluation: for a file up to 409 SezionePresente
    // must not run, as it would take lines of what follows.
    if (v_ > 409 && SezionePresente()) {
      for (int k = 0; k < kNumInterventiGlobali; ++k) m().InterventiGlobali(k) = f_.LeggiIntero();
      for (Intervento& v : m().Interventi) {
        Salta();
        v.IncrementoSpessore = f_.LeggiFlag();
        v.Spessore = f_.LeggiSingolo();
        v.IncrementoTau = f_.LeggiFlag();
        v.ResistenzaTaglio = f_.LeggiSingolo();
        v.Iniezioni = f_.LeggiFlag();
        v.IntonacoArmato = f_.LeggiFlag();
        v.IncrementoDuttilita = f_.LeggiFlag();
        v.Duttilita = f_.LeggiSingolo();
        v.PrecompressioneOrizzontale = f_.LeggiFlag();
        v.Spo = f_.LeggiSingolo();
        v.PrecompressioneVerticale = f_.LeggiFlag();
        v.Spv = f_.LeggiSingolo();
        v.IncrementoAzioneOrtogonale = f_.LeggiFlag();
        v.AzioneOrtogonale = f_.LeggiSingolo();
        v.VariazioneHCalcolo = f_.LeggiFlag();
        v.HCalcolo = f_.LeggiSingolo();
      }
    }
    // Runs whether or not values were read, after them; the writer makes the same call before
    // saving.
    InizializzaInterventi(m());
  }

  void LeggiRinforzi() {
    sezione_ = kTitoloRinforzi;
    m().Rinforzi.Ridimensiona(m().NumPareti());
    // Comes before the reading, so that values from the file replace the initial ones and walls
    // without data keep them.
    for (int i = 1; i <= m().NumPareti(); ++i) InizializzaRinforzo(m(), i);
    if (v_ > 429 && SezionePresente()) {
      for (Rinforzo& r : m().Rinforzi) {
        Salta();
        r.Effettivo = f_.LeggiFlag();
        r.Proposto = f_.LeggiFlag();
        r.AreaStriscia = f_.LeggiSingolo();
        r.LarghezzaStriscia = f_.LeggiSingolo();
        r.NumeroStrati = f_.LeggiIntero();
        r.Passo = f_.LeggiSingolo();
        r.NumeroRinforzi = f_.LeggiIntero();
        r.AngoloVerticale = f_.LeggiIntero();
        r.EntrambeFacce = f_.LeggiFlag();
        r.PercentualeRinforzo = f_.LeggiSingolo();
        r.IncrementoRigidezza = f_.LeggiIntero();
        r.IncrementoFuComplanare = f_.LeggiIntero();
        r.DuttilitaFinale = f_.LeggiSingolo();
        r.IncrementoFuOrtogonale = f_.LeggiIntero();
      }
    }
    AdeguaDuttilitaRinforzi(m());
  }

  // One line of the export section: its label, then its value.
  int16_t OpzioneEsportazione() {
    f_.LeggiTesto();
    return f_.LeggiIntero();
  }

  void LeggiEsportazione() {
    sezione_ = kTitoloEsportazione;
    Vettore<int16_t>& o = st_.OpzioniEsportazione;
    // The defaults depend on the seismicity grade, calculation parameter 4 of this same file.
    if (v_ < 200605 || f_.FineFile()) {
      // Nothing is consumed on this path: the options and the node distance both come from the
      // defaults.
      InizializzaParametriEsportazione(o, st_.DistanzaUnificazioneNodi, blocco_.Parametri(kParametroGradoSismicita));
      return;
    }
    o.Ridimensiona(kNumOpzioniEsportazione);
    f_.LeggiRiga();
    // The first eight options are required once the section exists; what follows may be cut short
    // at the points tested below.
    for (int i = 1; i <= 8; ++i) o(i) = OpzioneEsportazione();
    if (f_.FineFile()) {
      o(9) = -1;
      st_.DistanzaUnificazioneNodi = kDistanzaUnificazioneNodi;
    } else {
      // The distance stands between options 9 and 10, so the tenth line of the section is not an
      // option and the eleventh gives option 10.
      o(9) = OpzioneEsportazione();
      f_.LeggiTesto();
      st_.DistanzaUnificazioneNodi = f_.LeggiSingolo();
    }
    // Each of the last two is tested by itself, so a file may end after either; an absent option
    // becomes -1.
    o(10) = f_.FineFile() ? int16_t{-1} : OpzioneEsportazione();
    o(11) = f_.FineFile() ? int16_t{-1} : OpzioneEsportazione();
  }

  // The block goes to the parameter file only now that the whole project has been read; a
  // folder or file that cannot be written is passed over, as by every step of reading.
  void ScriviParametri() {
    std::string percorso;
    try {
      if (istantanea_) {
        // The same path from which ScriviProgetto takes the block of a snapshot.
        percorso = s_.PercorsoServizio + s_.NomeProgetto + ".Pc";
      } else {
        CreaCartella(CartellaGruppi(s_));
        percorso = ComponiPercorsoGruppo(s_, "Pc", -1);
      }
      ScrittoreTesto w(percorso, ModoScrittura::Sostituisci);
      ScriviBloccoParametri(w, blocco_);
      w.Chiudi();
    } catch (const ErroreRunTime& e) {
      // Only these two path errors are tolerated. Any other goes up to Applica, which puts the
      // previous project back.
      if (e.Numero() != ErrAccessoPercorso && e.Numero() != ErrPercorsoNonTrovato) throw;
    }
  }

  Sessione& s_;
  std::string percorso_;
  FileProgetto file_;
  // Bound to the reader of file_, so file_ must stay declared above it.
  LettoreTesto& f_;
  int32_t v_;
  bool istantanea_;
  // The project being read until Applica, the one it replaced afterwards.
  StatoProgetto st_;
  BloccoParametri blocco_;
  bool aggiungiStandard_ = false;
  std::string sezione_ = "intestazione";
  // The line of the last item read says where an error was met, up to the checks of what was read.
  bool riga_ = true;
};

}  // namespace

std::optional<StatoProgetto> LeggiProgettoSenzaAggiornare(Sessione& s, const std::string& percorsoSenzaEstensione) {
  const std::string percorso = percorsoSenzaEstensione + ".rsl";
  const bool istantanea = ProgettoIstantanea(s);
  // Done before the reading, because the project is to be saved again under the same name.
  if (SolaLettura(percorso)) {
    s.TestoMessaggio = percorso + Cr + "è in sola lettura: viene reso scrivibile.";
    s.CodiceMessaggio = kCodiceProgettoNonScrivibile;
    MostraMessaggio(s);
    RendiScrivibile(percorso);
  }
  std::optional<LetturaProgetto> lettura;
  // Evaluated when an error is caught, so it gives the section reached by then. If the constructor
  // itself failed there is no reader yet, and the header is named.
  const auto sezione = [&] { return lettura ? lettura->Sezione() : std::string("intestazione"); };
  try {
    ControllaNomeProgetto(s);
    // Built inside the try block, so that a file that cannot be opened is reported like any other
    // reading error.
    lettura.emplace(s, percorso, istantanea ? VersioneCorrente : s.VersioneFile, istantanea);
    lettura->Leggi();
    lettura->Applica();
    // Moved out because the reader, and the state in it, end with this function.
    return std::move(lettura->Precedente());
  } catch (const ErroreRunTime& e) {
    ErroreLetturaProgetto(s, percorso, sezione(), lettura ? lettura->Riga() : 0, e);
  } catch (const std::bad_alloc&) {
    // This handler must stay above the one for std::exception, from which bad_alloc derives.
    MemoriaEsauritaLettura(s, percorso);
  } catch (const std::exception& e) {
    ErroreInattesoLettura(s, percorso, "sezione " + sezione(), e);
  }
  return std::nullopt;
}

void AggiornaDopoLettura(Sessione& s) { LetturaProgetto::Aggiorna(s); }

void LeggiProgetto(Sessione& s, const std::string& percorsoSenzaEstensione) {
  if (LeggiProgettoSenzaAggiornare(s, percorsoSenzaEstensione)) AggiornaDopoLettura(s);
}

}  // namespace rasolt
